// SPDX-License-Identifier: GPL-3.0-or-later
#include "paint_box.h"

#include <QMouseEvent>

namespace vakkoor {

TPaintBox::TPaintBox(QWidget* parent, const QRect& bounds, bool withCanvas) : QWidget(parent) {
    setGeometry(bounds);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    if (withCanvas) {
        makeCanvas();
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

// The canvas has the screen's own pixels, so what is drawn on it stays sharp at any scaling;
// its coordinates stay those of the box.
void TPaintBox::makeCanvas() {
    const qreal ratio = devicePixelRatioF();
    canvas = QImage(size() * ratio, QImage::Format_RGB32);
    canvas.setDevicePixelRatio(ratio);
    canvas.fill(Qt::white);
}

TPaintBox::Drawing::Drawing(TPaintBox& box) : box_(box) {
    if (box_.drawings_++ == 0) {
        box_.painter_ = std::make_unique<QPainter>(&box_.canvas);
        box_.painter_->setRenderHint(QPainter::Antialiasing, false);
    }
}

TPaintBox::Drawing::~Drawing() {
    if (--box_.drawings_ == 0) {
        box_.painter_.reset();
        box_.update();
    }
}

void TPaintBox::paintEvent(QPaintEvent*) {
    if (!canvas.isNull() && canvas.devicePixelRatio() != devicePixelRatioF()) {
        makeCanvas();
        if (OnCanvasRenewed) {
            OnCanvasRenewed();
        }
    }
    QPainter painter(this);
    if (!canvas.isNull()) {
        painter.drawImage(0, 0, canvas);
    } else if (OnPaint) {
        OnPaint(painter);
    }
}

void TPaintBox::mousePressEvent(QMouseEvent* event) {
    if (OnMouseDown) {
        const QPoint at = event->position().toPoint();
        OnMouseDown(event->button(), at.x(), at.y());
    }
}

void TPaintBox::mouseMoveEvent(QMouseEvent* event) {
    if (OnMouseMove) {
        const QPoint at = event->position().toPoint();
        OnMouseMove(at.x(), at.y());
    }
}

void TPaintBox::mouseReleaseEvent(QMouseEvent* event) {
    if (OnMouseUp) {
        const QPoint at = event->position().toPoint();
        OnMouseUp(event->button(), at.x(), at.y());
    }
}

}  // namespace vakkoor
