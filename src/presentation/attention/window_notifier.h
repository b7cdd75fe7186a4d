#pragma once

// Shows the catalogue's fallback messages in the attention window.
//
// Usage: WidgetAttentionNotifier notifier(mainWindow); Catalogue catalogue(..., notifier);

#include "presentation/catalogue/notifier.h"

#include <QPointer>
#include <QWidget>

namespace torlin::presentation {

class WidgetAttentionNotifier : public AttentionNotifier {
public:
    explicit WidgetAttentionNotifier(QWidget* parent) : parent_(parent) {}

    // The first three lines are shown; further ones have no place in the window.
    void showAttention(const std::vector<std::string>& lines) override;

private:
    QPointer<QWidget> parent_;
};

}  // namespace torlin::presentation
