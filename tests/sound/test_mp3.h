#pragma once

#include <string>

namespace torlin::sound {

// A real MP3 file of a sine tone, `seconds` long (44.1 kHz stereo, 64 kbit/s), encoded by
// GStreamer's LAME element. Throws when the encoder cannot run.
std::string makeTestMp3(int seconds);

// Without a sound card GStreamer's automatic audio sink falls back to a fake sink that still
// runs by the clock. The device sinks are ranked out before GStreamer starts, so that streams
// play the same way, silently, on every machine.
void useClockedFakeAudioSink();

}  // namespace torlin::sound
