/*
 * Shows flight frames through a child overlay widget placed over the target widget. The overlay
 * keeps a copy of the latest frame; present() patches only the dirty piece into it and repaints
 * just that piece. The first present after the overlay was hidden shows and raises it over the
 * whole target. endFlight hides the overlay and drops its copy so the target shows itself again,
 * and grabClientArea calls endFlight first so its grab never contains the overlay.
 */
#include "presentation/flights/surface.h"

#include <QPaintEvent>
#include <QPainter>

namespace torlin::presentation {

class WidgetFlightSurface::Overlay : public QWidget {
public:
    explicit Overlay(QWidget* parent) : QWidget(parent) {
        // Mouse events pass through to the target. The opaque-paint attribute tells Qt that
        // paintEvent covers every pixel it is asked for, so Qt skips erasing the area first.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_OpaquePaintEvent);
        hide();
    }

    void copyPiece(const QImage& picture, const QRect& dirty) {
        // A first use or a change of size takes a full copy. Otherwise only the piece is copied,
        // in Source mode so its alpha replaces the old pixels.
        if (shown_.size() != picture.size()) {
            shown_ = picture.copy();
        } else {
            QPainter painter(&shown_);
            painter.setCompositionMode(QPainter::CompositionMode_Source);
            painter.drawImage(dirty.topLeft(), picture, dirty);
        }
    }

    // An empty copy forces the next present to take a full copy again.
    void forget() { shown_ = QImage(); }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.drawImage(event->rect().topLeft(), shown_, event->rect());
    }

private:
    QImage shown_;
};

WidgetFlightSurface::WidgetFlightSurface(QWidget* target) : target_(target), overlay_(new Overlay(target)) {}

WidgetFlightSurface::~WidgetFlightSurface() {
    delete overlay_.data();
}

QImage WidgetFlightSurface::grabClientArea() {
    endFlight();
    if (target_ == nullptr) {
        return {};
    }
    // The grab is converted to premultiplied ARGB, the format that the flights' working pictures
    // and sprites use.
    return target_->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

void WidgetFlightSurface::present(const QImage& picture, const QRect& dirty) {
    if (overlay_ == nullptr || target_ == nullptr) {
        return;
    }
    // Clipping to the picture keeps margins that reach past its edges, such as negative
    // coordinates, from reading outside it.
    const QRect piece = dirty.intersected(picture.rect());
    overlay_->copyPiece(picture, piece);
    if (overlay_->isHidden()) {
        overlay_->setGeometry(target_->rect());
        overlay_->raise();
        overlay_->show();
        // The whole overlay is painted on the first frame, because its copy has just been taken in
        // full.
        overlay_->repaint();
        return;
    }
    overlay_->repaint(piece);
}

void WidgetFlightSurface::endFlight() {
    if (overlay_ != nullptr) {
        overlay_->hide();
        overlay_->forget();
    }
}

}  // namespace torlin::presentation
