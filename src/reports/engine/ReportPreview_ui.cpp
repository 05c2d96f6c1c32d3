#include "reports/engine/ReportPreview_ui.h"

#include "app/widgets/HandlerGuard.h"
#include "reports/engine/ReportOutput_ui.h"
#include "reports/engine/VedozAzuzov.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>

namespace {
const QColor kPreviewGrey(0x99, 0x99, 0x99);
constexpr int kScrollBarThickness = 15;
}  // namespace

ReportPreviewCanvas::ReportPreviewCanvas(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void ReportPreviewCanvas::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    HandlerGuard::run("ReportPreview.MyCanvas_Paint", painter, g);
}

void ReportPreviewCanvas::wheelEvent(QWheelEvent* event)
{
    event->ignore();
    if (wheel)
        wheel(event);
}

ReportPreview::ReportPreview(QWidget* parent) : QWidget(parent)
{
    DesktopReportOutput::install();
    setFocusPolicy(Qt::NoFocus);
    resize(481, 418);

    engine_ = new VedozAzuzov(this);

    MyCanvas = new ReportPreviewCanvas(this);
    MyCanvas->setObjectName(QStringLiteral("MyCanvas"));
    MyCanvas->painter = [this](QPainter& g) { MyCanvas_Paint(g); };
    MyCanvas->wheel = [this](QWheelEvent* event) { MyCanvas_Wheel(event); };

    auto setUp = [this](QScrollBar* bar, const char* name) {
        bar->setObjectName(QString::fromLatin1(name));
        bar->setRange(0, 0);
        bar->setValue(0);
        bar->setSingleStep(20);
        bar->setPageStep(100);
        bar->setTracking(true);
        bar->setFocusPolicy(Qt::NoFocus);
    };
    ScrollBarY = new QScrollBar(Qt::Vertical, this);
    setUp(ScrollBarY, "ScrollBarY");
    ScrollBarX = new QScrollBar(Qt::Horizontal, this);
    setUp(ScrollBarX, "ScrollBarX");

    connect(ScrollBarY, &QScrollBar::valueChanged, this, [this] { ScrollBarY_ValueChanged(); });
    connect(ScrollBarX, &QScrollBar::valueChanged, this, [this] { ScrollBarX_ValueChanged(); });
    connect(engine_, &VedozAzuzov::previewShown, this, [this] { onPreviewShown(); });
    connect(engine_, &VedozAzuzov::previewGrown, this, [this] { onPreviewGrown(); });
    connect(engine_, &VedozAzuzov::previewChanged, MyCanvas, qOverload<>(&QWidget::update));

    setTabOrder(MyCanvas, ScrollBarY);
    setTabOrder(ScrollBarY, ScrollBarX);
    layoutChildren();
}

ReportPreview::~ReportPreview() = default;

void ReportPreview::layoutChildren()
{
    // The design layout (481 x 418) with the canvas anchored to all sides and the scroll bars
    // to the right and bottom edges.
    const int w = width();
    const int h = height();
    MyCanvas->setGeometry(1, 1, std::max(0, w - 17), std::max(0, h - 18));
    ScrollBarY->setGeometry(w - 16, 1, kScrollBarThickness, std::max(0, h - 17));
    ScrollBarX->setGeometry(1, h - 17, std::max(0, w - 2), kScrollBarThickness);
}

// The wheel over the pages scrolls them (sideways with Shift or a sideways wheel), as the scroll
// bars would.
void ReportPreview::MyCanvas_Wheel(QWheelEvent* event)
{
    const QPoint delta = event->angleDelta();
    const bool sideways = delta.y() == 0 || event->modifiers().testFlag(Qt::ShiftModifier);
    QScrollBar* bar = sideways ? ScrollBarX : ScrollBarY;
    if (bar->maximum() <= bar->minimum()) {
        event->ignore();
        return;
    }
    QCoreApplication::sendEvent(bar, event);
}

void ReportPreview::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    layoutChildren();
}

void ReportPreview::paintEvent(QPaintEvent*)
{
    // A 1-pixel frame around the whole control, around the canvas and the scroll bars.
    QPainter g(this);
    g.setPen(QPen(Qt::black, 1));
    g.setBrush(Qt::NoBrush);
    g.drawRect(QRect(0, 0, width() - 1, height() - 1));
}

int ReportPreview::pictureLeft() const
{
    const VedozAzuzov::Preview& preview = engine_->preview();
    if (!preview.exists || preview.size.width() >= MyCanvas->width())
        return 0;
    return (MyCanvas->width() - preview.size.width()) / 2;
}

void ReportPreview::MyCanvas_Paint(QPainter& g)
{
    g.fillRect(MyCanvas->rect(), kPreviewGrey);
    if (!engine_->preview().exists)
        return;
    const QRect source(ScrollBarX->value(), ScrollBarY->value(), MyCanvas->width(), MyCanvas->height());
    engine_->paintPreview(g, source, QPoint(pictureLeft(), 0));
}

void ReportPreview::internUpdateReport()
{
    MyCanvas->update();
    update();
}

void ReportPreview::ScrollBarY_ValueChanged()
{
    internUpdateReport();
}

void ReportPreview::ScrollBarX_ValueChanged()
{
    internUpdateReport();
}

void ReportPreview::setScrollRanges()
{
    const QSize picture = engine_->preview().size;
    ScrollBarY->setMaximum(MyCanvas->height() < picture.height() ? picture.height() - MyCanvas->height() : 0);
    ScrollBarX->setMaximum(MyCanvas->width() < picture.width() ? picture.width() - MyCanvas->width() : 0);
}

void ReportPreview::onPreviewShown()
{
    setScrollRanges();
    ScrollBarY->setValue(0);
    ScrollBarX->setValue(0);
    internUpdateReport();
}

// Pages were added below those shown: the person stays where they scrolled to.
void ReportPreview::onPreviewGrown()
{
    setScrollRanges();
    internUpdateReport();
}
