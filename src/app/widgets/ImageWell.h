#pragma once
// An image well: shows one picture, centred, at its own size (no picture: empty). The picture it
// holds is what the data layer stores when a window saves it.
#include <QImage>
#include <QLabel>
#include <functional>

class ImageWell : public QLabel {
    Q_OBJECT
public:
    explicit ImageWell(QWidget* parent = nullptr);

    QImage Image() const { return image_; }
    void setImage(const QImage& image);  // a null image clears the well
    bool hasImage() const { return !image_.isNull(); }

    // A press on the well, with the position relative to it (acts on the press, not the release).
    std::function<bool(int x, int y)> onMouseDown;

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    QImage image_;
};
