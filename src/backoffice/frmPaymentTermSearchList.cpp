#include "backoffice/frmPaymentTermSearchList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "backoffice/frmPaymentTermsMaster.h"
#include "pos/modDBE_purchase_ui.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace DialogParts;

namespace {
const QString kOpenTag = QStringLiteral("frmPaymentTermSearchList.Event.Open()");
}

frmPaymentTermSearchList::frmPaymentTermSearchList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPaymentTermSearchList"));
    setWindowTitle(QStringLiteral("Payment Term List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(561, 510);

    StaticText1 = label(this, "StaticText1", QStringLiteral("Payment Term List"), QRect(20, 10, 521, 24), Qt::black);
    setTextPixels(StaticText1, 16, true);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 42, 521, 400), QColor(0x40, 0x00, 0x80));
    lbPaymentTermSearchList = named(new ListBox(3, this), "lbPaymentTermSearchList", QRect(30, 52, 501, 380));
    lbPaymentTermSearchList->setHeadings(QStringLiteral("ID\tDescription\tPayment Days"));
    lbPaymentTermSearchList->setColumnWidths(QStringLiteral("10%,60%,30%"));
    lbPaymentTermSearchList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lbPaymentTermSearchList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbPaymentTermSearchList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cmdPaymentTermEdit = button(this, "cmdPaymentTermEdit", QStringLiteral("Go to modify term"), QRect(20, 460, 170, 30));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(411, 460, 130, 30));

    lbPaymentTermSearchList->onDoubleClick = [this] {
        guardedRun("frmPaymentTermSearchList.lbPaymentTermSearchList_DoubleClick",
                   [this] { lbPaymentTermSearchList_DoubleClick(); });
    };
    lbPaymentTermSearchList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbPaymentTermSearchList_CellBackgroundPaint(g, row, column, cell);
    };
    // The orange fill is the selection mark: the row is painted again when the selection moves.
    lbPaymentTermSearchList->onChange = [this] { lbPaymentTermSearchList->viewport()->update(); };
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmPaymentTermSearchList.cmdExit_Action", [this] { cmdExit_Action(); }); });
    connect(cmdPaymentTermEdit, &QPushButton::clicked, this, [this] {
        guardedRun("frmPaymentTermSearchList.cmdPaymentTermEdit_Action", [this] { cmdPaymentTermEdit_Action(); });
    });
    Event_Open();
}

void frmPaymentTermSearchList::Event_Open()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from payment_terms"));
    if (!count.next()) {
        db.logError(kOpenTag);
        return;
    }
    if (count.intAt(0) <= 0)
        return;
    SqlStatement rs = db.prepare(
        QStringLiteral("select payment_terms_id, payment_terms_name, payment_days from payment_terms"));
    App::populateListBox(lbPaymentTermSearchList, rs);
    if (!rs.isValid() || rs.failed()) {
        db.logError(kOpenTag);
        lbPaymentTermSearchList->DeleteAllRows();
    }
}

int frmPaymentTermSearchList::setPaymentSearchListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

void frmPaymentTermSearchList::lbPaymentTermSearchList_DoubleClick()
{
    const int row = lbPaymentTermSearchList->ListIndex();
    if (lbPaymentTermSearchList->ListCount() == 0 || row < 0)
        return;
    modDBE::setPO_Form_Payment_Terms(int(modGlobal::leadingNumber(lbPaymentTermSearchList->Cell(row, 0))));
    closeWindow();
}

QColor frmPaymentTermSearchList::rowBackground(int row) const
{
    if (row == lbPaymentTermSearchList->ListIndex())
        return QColor(0xFF, 0x80, 0x00);
    return row % 2 == 0 ? QColor(0xF3, 0xF3, 0xF3) : QColor(0xFF, 0xFF, 0xFE);
}

bool frmPaymentTermSearchList::lbPaymentTermSearchList_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    g.fillRect(QRect(QPoint(0, 0), cell), rowBackground(row));
    return true;
}

void frmPaymentTermSearchList::cmdPaymentTermEdit_Action()
{
    frmPaymentTermsMaster* terms = frmPaymentTermsMaster::instance();
    terms->show();
    terms->raise();
    terms->activateWindow();
    terms->setPayment_Terms_MasterCallerType(QStringLiteral("PO_MASTER_FORM"));
}

void frmPaymentTermSearchList::cmdExit_Action()
{
    closeWindow();
}

bool frmPaymentTermSearchList::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmPaymentTermSearchList::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmPaymentTermSearchList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        ClosableDialog::keyPressEvent(event);
}
