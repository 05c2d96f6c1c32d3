#pragma once
// The visible part of the report engine: a canvas that shows the engine's stacked preview at
// the zoom last asked, with two scroll bars. It owns one engine (VedozAzuzov) and draws only
// the visible part of the preview, page by page, from the engine's display lists.
//
// Windows place one of these (frmShowReport::VedozAzuzov1, the report window's TBReport) and
// hand `engine()` to the document builders.
#include <QWheelEvent>
#include <QWidget>
#include <functional>

class QScrollBar;
class VedozAzuzov;

class ReportPreviewCanvas : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreviewCanvas(QWidget* parent = nullptr);
    std::function<void(QPainter&)> painter;
    std::function<void(QWheelEvent*)> wheel;

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

class ReportPreview : public QWidget {
    Q_OBJECT
public:
    explicit ReportPreview(QWidget* parent = nullptr);
    ~ReportPreview() override;

    VedozAzuzov& engine() const { return *engine_; }

    ReportPreviewCanvas* MyCanvas = nullptr;
    QScrollBar* ScrollBarY = nullptr;
    QScrollBar* ScrollBarX = nullptr;

    // Where the preview picture is drawn on the canvas (x0 centres a narrow picture).
    int pictureLeft() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void MyCanvas_Paint(QPainter& g);
    void MyCanvas_Wheel(QWheelEvent* event);
    void ScrollBarY_ValueChanged();
    void ScrollBarX_ValueChanged();
    void internUpdateReport();
    void onPreviewShown();
    void onPreviewGrown();
    void setScrollRanges();
    void layoutChildren();

    VedozAzuzov* engine_ = nullptr;
};
