#include "exchange/frmDataExport.h"

#include "app/FileTypes.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/Calendar.h"
#include "exchange/DataExport.h"
#include "exchange/ExchangeRights.h"
#include "exchange/FileDialogs_ui.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace DialogParts;

namespace {

const QColor kWhite(255, 255, 255);

// Places a control given in window coordinates on a parent that may itself sit on a frame.
template <typename W>
W* placed(W* w, const char* name, QWidget* window, const QRect& inWindow)
{
    QWidget* parent = w->parentWidget();
    const QPoint origin = parent == window ? QPoint(0, 0) : parent->mapTo(window, QPoint(0, 0));
    return named(w, name, inWindow.translated(-origin));
}

PaintedFrame* frame(QWidget* parent, QWidget* window, const char* name, const QRect& inWindow, const QColor& fill)
{
    auto* f = placed(new PaintedFrame(parent), name, window, inWindow);
    f->setFillColor(fill);
    f->setBorder(QColor(), 0);
    f->setCornerOval(16, 16);
    return f;
}

}  // namespace

frmDataExport::frmDataExport(QWidget* parent)
    : ClosableWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmDataExport"));
    setWindowTitle(QStringLiteral("Data Export"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(361, 291);
    setFont(DialogParts::textFont(13));

    StaticText3 = placed(new QLabel(QStringLiteral("Data Export"), this), "StaticText3", this, QRect(139, 9, 80, 23));
    setTextColor(StaticText3, Qt::black);
    setTextPixels(StaticText3, 14, true);

    RoundRectangle1 = frame(this, this, "RoundRectangle1", QRect(19, 39, 321, 33), QColor(230, 230, 230));
    RoundRectangle1->setBorder(Qt::black, 1);
    pmExportType = placed(new PopupMenu(RoundRectangle1), "pmExportType", this, QRect(28, 44, 303, 23));

    RoundRectangle2 = frame(this, this, "RoundRectangle2", QRect(19, 85, 321, 140), QColor(76, 76, 76));
    StaticText4 = placed(new QLabel(QStringLiteral("Last Update"), RoundRectangle2), "StaticText4", this,
                         QRect(28, 95, 124, 20));
    setTextColor(StaticText4, kWhite);
    setTextPixels(StaticText4, 13, true);
    StaticText1 = placed(new QLabel(QStringLiteral("From :"), RoundRectangle2), "StaticText1", this,
                         QRect(28, 134, 65, 23));
    setTextColor(StaticText1, kWhite);
    RoundRectangle3 = frame(RoundRectangle2, this, "RoundRectangle3", QRect(103, 132, 225, 25), QColor(0, 64, 128));
    lbStartDate = placed(new ClickableLabel(QStringLiteral("YYYY-MM-DD"), RoundRectangle3), "lbStartDate", this,
                         QRect(111, 134, 194, 22));
    setTextColor(lbStartDate, kWhite);
    StaticText2 = placed(new QLabel(QStringLiteral("To :"), RoundRectangle2), "StaticText2", this,
                         QRect(28, 169, 65, 23));
    setTextColor(StaticText2, kWhite);
    RoundRectangle4 = frame(RoundRectangle2, this, "RoundRectangle4", QRect(102, 167, 225, 25), QColor(0, 64, 128));
    lbEndDate = placed(new ClickableLabel(QStringLiteral("YYYY-MM-DD"), RoundRectangle4), "lbEndDate", this,
                       QRect(112, 168, 203, 22));
    setTextColor(lbEndDate, kWhite);

    cmdExport = button(this, "cmdExport", QStringLiteral("Export"), QRect(19, 244, 144, 22));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(196, 244, 144, 22));

    lbStartDate->onMouseDown = [this](int x, int y) { return lbStartDate_MouseDown(x, y); };
    lbEndDate->onMouseDown = [this](int x, int y) { return lbEndDate_MouseDown(x, y); };
    connect(cmdExport, &QPushButton::clicked, this,
            [this] { guardedRun("frmDataExport.cmdExport", [this] { cmdExport_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmDataExport.cmdExit", [this] { cmdExit_Action(); }); });

    Event_Open();
}

void frmDataExport::Event_Open()
{
    const double now = modGlobal::nowSeconds();
    pmExportType->DeleteAllRows();
    pmExportType->AddRows(QStringLiteral("Item,Invoice,Booking,PO,Sale Detail,Booking Detail,PO Detail,Customer,User,Vendor")
                              .split(QLatin1Char(',')));
    pmExportType->setListIndex(0);
    lbStartDate->setText(modGlobal::toSqlDate(now));
    lbEndDate->setText(modGlobal::toSqlDate(now));
}

bool frmDataExport::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

bool frmDataExport::lbStartDate_MouseDown(int, int)
{
    pickDate(lbStartDate);
    return false;
}

bool frmDataExport::lbEndDate_MouseDown(int, int)
{
    pickDate(lbEndDate);
    return false;
}

void frmDataExport::pickDate(ClickableLabel* label)
{
    // The picker opens on the current month whatever the label shows.
    const double day = Calendar::GetDate(modGlobal::nowSeconds());
    label->setText(modGlobal::toSqlDate(day));
}

void frmDataExport::cmdExport_Action()
{
    if (busy_)
        return;
    if (!ExchangeRights::administratorAtPress(QStringLiteral("Only administrator can export data.")))
        return;
    busy_ = true;
    cmdExport->setEnabled(false);
    const QString kind = pmExportType->Text();
    const QString path = FileDialogs::saveFileName(this, kind + QStringLiteral(".csv"), FileTypes::pText);
    if (!path.isEmpty()) {
        const DataExport::Outcome outcome = DataExport::exportKind(kind, lbStartDate->text(), lbEndDate->text(), path);
        switch (outcome.status) {
        case DataExport::Outcome::Done:
            modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("Ok"), QString(), QString(),
                                         QStringLiteral("Data export success !"), QString(), 3, 1);
            break;
        case DataExport::Outcome::FileFailed:
            modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("Ok"), QString(), QString(),
                                         QStringLiteral("The data could not be exported."),
                                         QStringLiteral("The file could not be written: ") + outcome.detail, 1, 1);
            break;
        case DataExport::Outcome::QueryFailed:
        case DataExport::Outcome::UnknownKind:
            modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("Ok"), QString(), QString(),
                                         QStringLiteral("The data could not be exported."),
                                         QStringLiteral("The data could not be read; the file was left as it was."),
                                         1, 1);
            break;
        }
    }
    busy_ = false;
    if (cmdExport)
        cmdExport->setEnabled(true);
}

void frmDataExport::cmdExit_Action()
{
    closeWindow();
}

void frmDataExport::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmDataExport.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    ClosableWindow::keyPressEvent(event);
}

