#include "reports/engine/frmShowReport.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/HandlerGuard.h"
#include "pos/frmSalesInvoice.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/engine/VedozAzuzov.h"

#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <functional>

namespace {

QPointer<frmShowReport> g_instance;

constexpr int kWidth = 746;
constexpr int kLayoutHeight = 550;

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

void guarded(const char* tag, const std::function<void()>& handler)
{
    HandlerGuard::run(tag, handler);
}

}  // namespace

frmShowReport* frmShowReport::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmShowReport();
        g_instance->Event_Open();
        g_instance->show();
    }
    return g_instance;
}

frmShowReport* frmShowReport::existing()
{
    // The closing window is discarded: the next use meets a fresh one at once.
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

VedozAzuzov& frmShowReport::report() const
{
    return VedozAzuzov1->engine();
}

frmShowReport::frmShowReport(QWidget* parent) : ClosableWindow(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmShowReport"));
    setWindowTitle(QStringLiteral("Show Report"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(kWidth, kLayoutHeight);

    VedozAzuzov1 = named(new ReportPreview(this), "VedozAzuzov1");
    VedozAzuzov1->setGeometry(20, 79, 706, 451);

    PushButton1 = named(new QPushButton(QStringLiteral("Print"), this), "PushButton1");
    PushButton1->setGeometry(395, 18, 337, 20);
    PushButton3 = named(new QPushButton(QStringLiteral("Open as pdf"), this), "PushButton3");
    PushButton3->setGeometry(20, 17, 146, 22);
    cmdExit = named(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");
    cmdExit->setGeometry(232, 17, 151, 22);
    for (QPushButton* button : {PushButton1, PushButton3, cmdExit}) {
        button->setAutoDefault(false);
        button->setDefault(false);
    }

    lbScaleTip = named(new QLabel(QStringLiteral("(Remember to set the Scale to 50% on Page Setup Dialog)"), this),
                       "lbScaleTip");
    lbScaleTip->setGeometry(395, 47, 337, 20);
    lbScaleTip->setAlignment(Qt::AlignCenter);
    DialogParts::setTextPixels(lbScaleTip, 10);
    QPalette tipPalette = lbScaleTip->palette();
    tipPalette.setColor(QPalette::WindowText, QColor(255, 0, 0));
    lbScaleTip->setPalette(tipPalette);

    connect(PushButton1, &QPushButton::clicked, this,
            [this] { guarded("frmShowReport.PushButton1_Action", [this] { PushButton1_Action(); }); });
    connect(PushButton3, &QPushButton::clicked, this,
            [this] { guarded("frmShowReport.PushButton3_Action", [this] { PushButton3_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guarded("frmShowReport.cmdExit_Action", [this] { cmdExit_Action(); }); });

    // A direct print hides the window; a close asked during printing or export waits for it.
    connect(&report(), &VedozAzuzov::hostHideRequested, this, &QWidget::hide);
    connect(&report(), &VedozAzuzov::workEnded, this, [this] {
        if (closePending_)
            closeWindow();
    });
    connect(&report(), &VedozAzuzov::buildingChanged, this, [this](bool building) {
        PushButton1->setEnabled(!building);
        PushButton3->setEnabled(!building);
    });
}

void frmShowReport::Event_Open()
{
    lbScaleTip->setVisible(true);
    // As high as the sales screen at this moment; the engine area follows the bottom edge.
    if (frmSalesInvoice* sales = frmSalesInvoice::existing(); sales && sales->height() > 0)
        setFixedSize(kWidth, sales->height());
}

void frmShowReport::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    VedozAzuzov1->setGeometry(20, 79, std::max(0, width() - 40), std::max(0, height() - 99));
}

void frmShowReport::PushButton1_Action()
{
    report().printReportDialogMM();
}

void frmShowReport::PushButton3_Action()
{
    report().openPDFMM();
}

void frmShowReport::cmdExit_Action()
{
    closeWindow();
}

bool frmShowReport::Event_KeyDown(int key)
{
    if (key == Qt::Key_Escape)
        closeWindow();
    return false;
}

void frmShowReport::keyPressEvent(QKeyEvent* event)
{
    const bool handled = HandlerGuard::call("frmShowReport.Event_KeyDown",
                                            std::function<bool(int)>([this](int key) { return Event_KeyDown(key); }),
                                            false, event->key());
    if (!handled)
        event->ignore();
}

// A report still drawing keeps the window; it closes once the drawing ends.
bool frmShowReport::mayClose()
{
    closePending_ = report().isBusy();
    if (!closePending_)
        report().cancelBuild();  // a report still being laid out is dropped
    return !closePending_;
}
