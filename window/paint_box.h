// SPDX-License-Identifier: GPL-3.0-or-later
// A plain drawing area that hands its paint and mouse events to the form's handlers.
#ifndef VAKKOOR_WINDOW_PAINT_BOX_H
#define VAKKOOR_WINDOW_PAINT_BOX_H

#include <QImage>
#include <QPainter>
#include <QWidget>
#include <functional>
#include <memory>

namespace vakkoor {

class TPaintBox : public QWidget {
  public:
    // With a canvas, the box shows the canvas and everything drawn on the box goes to it at
    // once; without one, OnPaint draws the box on every paint event.
    TPaintBox(QWidget* parent, const QRect& bounds, bool withCanvas);

    // One painter on the canvas for a drawing operation and the operations it calls; the
    // outermost one ends painting and asks for the box to be shown again.
    class Drawing {
      public:
        explicit Drawing(TPaintBox& box);
        ~Drawing();
        Drawing(const Drawing&) = delete;
        Drawing& operator=(const Drawing&) = delete;

        QPainter& painter() const { return *box_.painter_; }

      private:
        TPaintBox& box_;
    };

    // In the box's coordinates, with a pixel for every pixel of the screen.
    QImage canvas;
    std::function<void(QPainter&)> OnPaint;
    // The window moved to a screen of another pixel density: the canvas is new and empty.
    std::function<void()> OnCanvasRenewed;
    std::function<void(Qt::MouseButton, int, int)> OnMouseDown;
    std::function<void(int, int)> OnMouseMove;
    std::function<void(Qt::MouseButton, int, int)> OnMouseUp;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void makeCanvas();

    int drawings_ = 0;  // Drawing objects alive
    std::unique_ptr<QPainter> painter_;
};

}  // namespace vakkoor

#endif
