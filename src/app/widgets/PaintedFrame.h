#pragma once
// A frame that draws a rounded rectangle (fill, border, corner ovals; none by default) and then
// hands its painter to a paint callback. It serves as canvas, framed box and rounded rectangle.
#include <QColor>
#include <QFrame>
#include <functional>

class QPainter;

class PaintedFrame : public QFrame {
    Q_OBJECT
public:
    explicit PaintedFrame(QWidget* parent = nullptr);

    void setFillColor(const QColor& color);  // invalid: no fill
    QColor FillColor() const { return fill_; }
    void setBorder(const QColor& color, int width);  // width 0: no border
    QColor BorderColor() const { return borderColor_; }
    int BorderWidth() const { return borderWidth_; }
    void setCornerOval(int width, int height);

    // Called on every paint after the rectangle is drawn; the painter covers the whole frame.
    std::function<void(QPainter& g, const QSize& size)> onPaint;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor fill_;
    QColor borderColor_;
    int borderWidth_ = 0;
    int ovalWidth_ = 0;
    int ovalHeight_ = 0;
};
