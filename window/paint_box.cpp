#include "paint_box.h"

#include <QMouseEvent>
#include <QPainter>

namespace vakkoor {

TPaintBox::TPaintBox(QWidget* parent, const QRect& bounds, bool withCanvas) : QWidget(parent) {
    setGeometry(bounds);
    setFocusPolicy(Qt::NoFocus);
    setMouseTracking(true);
    if (withCanvas) {
        canvas = QImage(bounds.size(), QImage::Format_RGB32);
        canvas.fill(Qt::white);
        setAttribute(Qt::WA_OpaquePaintEvent);
    }
}

void TPaintBox::paintEvent(QPaintEvent*) {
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
