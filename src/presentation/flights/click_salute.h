#pragma once

// The short animation at the mouse pointer after a click on a button or a card.
//
// Usage: when the matching setting is on, a click handler calls
// runClickSalute(programDir, pacer) before it acts; the call returns after the 30 frames.

#include "presentation/flights/pacer.h"

#include <QImage>
#include <QPoint>
#include <filesystem>
#include <optional>

namespace torlin::presentation {

inline constexpr int SaluteFrameSize = 100;
inline constexpr int SaluteFrames = 30;
inline constexpr int SaluteFramePauseMs = 12;

// The strip of 100 × 100 frames side by side from the design library; nothing when the
// library or the picture is missing.
std::optional<QImage> loadSaluteStrip(const std::filesystem::path& programDir);

// Shows the strip's frames one after the other in a borderless see-through window centred
// on `pointer` (screen coordinates), pausing after each.
void playClickSalute(const QImage& strip, QPoint pointer, FlightPacer& pacer);

// The salute at the current pointer position; does nothing without the library.
void runClickSalute(const std::filesystem::path& programDir, FlightPacer& pacer);

}  // namespace torlin::presentation
