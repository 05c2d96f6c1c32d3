#include "pos/frmSalesInvoiceList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "pos/modDBE_invoice_ui.h"
#include "pos/modDBE_receipt_ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace DialogParts;

namespace {

const QString kModes =
    QStringLiteral("By Invoice No,By Customer Name,By Customer ID,Last 100 Records,Unbalance Invoice");

const QString kColumns = QStringLiteral("select Sales_Inv_Id, Last_Update, Customer_Name from Sales_Invoice_Master");

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

frmSalesInvoiceList::frmSalesInvoiceList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmSalesInvoiceList"));
    setWindowTitle(QStringLiteral("Sales Invoice Search"));
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(559, 484);
    buildLayout();
    Event_Open();
}

void frmSalesInvoiceList::buildLayout()
{
    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(28, 24, 322, 29), Qt::white);
    StaticText1 = named(new QLabel(QStringLiteral("Search :"), RoundRectangle2), "StaticText1", QRect(6, 2, 50, 23));
    txtInvoiceSearch = named(new QLineEdit(RoundRectangle2), "txtInvoiceSearch", QRect(68, 5, 249, 23));
    txtInvoiceSearch->setFrame(false);
    txtInvoiceSearch->setAttribute(Qt::WA_MacShowFocusRect, false);
    txtInvoiceSearch->installEventFilter(this);

    pmSearchInvoiceBy = named(new PopupMenu(this), "pmSearchInvoiceBy", QRect(362, 28, 177, 23));
    pmSearchInvoiceBy->onChange = [this] { pmSearchInvoiceBy_Change(); };

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(28, 67, 511, 367), QColor(0x33, 0x33, 0x33));
    lbSalesInvoiceList = named(new ListBox(3, RoundRectangle1), "lbSalesInvoiceList", QRect(16, 14, 478, 338));
    lbSalesInvoiceList->setHeadings(QStringLiteral("Invoice No\tInvoice Date\tCustomer Name"));
    lbSalesInvoiceList->setColumnWidths(QStringLiteral("90,160,228"));
    lbSalesInvoiceList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbSalesInvoiceList->setShowGrid(true);
    lbSalesInvoiceList->setGridStyle(Qt::DotLine);
    lbSalesInvoiceList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbSalesInvoiceList_CellBackgroundPaint(g, row, column, cell);
    };
    lbSalesInvoiceList->onDoubleClick = [this] { lbSalesInvoiceList_DoubleClick(); };
    lbSalesInvoiceList->onGotFocus = [this] { lbSalesInvoiceList_GotFocus(); };
    lbSalesInvoiceList->onKeyDown = [this](QKeyEvent* e) { return lbSalesInvoiceList_KeyDown(characterCode(e)); };

    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(383, 447, 148, 21));
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmSalesInvoiceList.cmdExit_Action", [this] { cmdExit_Action(); }); });

    setTabOrder(txtInvoiceSearch, lbSalesInvoiceList);
    setTabOrder(lbSalesInvoiceList, cmdExit);
    setTabOrder(cmdExit, pmSearchInvoiceBy);
}

// ---- opening ---------------------------------------------------------------------------------------

void frmSalesInvoiceList::Event_Open()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(kColumns + QStringLiteral(" order by sales_inv_date desc limit 20"));
    App::populateListBox(lbSalesInvoiceList, q);  // a failed query leaves the list empty
    if (q.failed())
        db.logError(QStringLiteral("frmSalesInvoiceList.EventHandlers()"));
    App::populatePopupMenu(pmSearchInvoiceBy, kModes, 0);
    txtInvoiceSearch->setFocus();
}

int frmSalesInvoiceList::setSalesInvoiceListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txtInvoiceSearch->setFocus();
    ModalRunner::run(this);
    return 0;
}

// ---- search ------------------------------------------------------------------------------------------

void frmSalesInvoiceList::SearchInvoice()
{
    const QString text = modGlobal::EscapeSQLDataWithTrim(txtInvoiceSearch->text());
    txtInvoiceSearch->setText(text);

    SqlConnection& db = App::RSysDB();
    const QString mode = pmSearchInvoiceBy->Text();
    SqlStatement q;
    if (sameText(mode, "By Invoice No")) {
        // The search text is compared with the bare invoice number; a text that is not a number
        // matches nothing.
        q = db.prepare(kColumns + QStringLiteral(" where Sales_Inv_Id = ?1"));
        q.bind(1, text);
    } else if (sameText(mode, "By Customer Name")) {
        q = db.prepare(kColumns
                       + QStringLiteral(" where fold(Customer_Name) like ?1 order by sales_inv_date desc limit 100"));
        q.bind(1, QStringLiteral("%") + modGlobal::foldCase(text) + QStringLiteral("%"));
    } else if (sameText(mode, "By Customer ID")) {
        q = db.prepare(kColumns + QStringLiteral(" where Customer_Code = ?1"));
        q.bind(1, QStringLiteral("CUC") + text);
    } else if (sameText(mode, "Last 100 Records")) {
        q = db.prepare(kColumns + QStringLiteral(" order by sales_inv_date desc limit 100"));
    } else if (sameText(mode, "Unbalance Invoice")) {
        q = db.prepare(kColumns + QStringLiteral(" where balance_amount<>0 order by sales_inv_date desc"));
    } else {
        lbSalesInvoiceList->DeleteAllRows();  // no mode chosen
        txtInvoiceSearch->setFocus();
        return;
    }
    App::populateListBox(lbSalesInvoiceList, q);  // a failed query leaves the list empty
    if (q.failed())
        db.logError(QStringLiteral("frmSalesInvoiceList.SearchInvoice()"));
    txtInvoiceSearch->setFocus();
}

void frmSalesInvoiceList::pmSearchInvoiceBy_Change()
{
    const QString mode = pmSearchInvoiceBy->Text();
    if (sameText(mode, "Last 100 Records") || sameText(mode, "Unbalance Invoice"))
        SearchInvoice();
    txtInvoiceSearch->setFocus();
}

// ---- keys, clicks and focus -----------------------------------------------------------------------------

void frmSalesInvoiceList::txtInvoiceSearch_GotFocus()
{
    txtInvoiceSearch->selectAll();
}

bool frmSalesInvoiceList::txtInvoiceSearch_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        SearchInvoice();
    return false;
}

bool frmSalesInvoiceList::lbSalesInvoiceList_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
    return false;
}

void frmSalesInvoiceList::lbSalesInvoiceList_GotFocus()
{
    if (lbSalesInvoiceList->ListCount() > 0)
        lbSalesInvoiceList->setListIndex(0);
}

bool frmSalesInvoiceList::lbSalesInvoiceList_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        pick();
    return false;
}

void frmSalesInvoiceList::lbSalesInvoiceList_DoubleClick()
{
    pick();
}

void frmSalesInvoiceList::pick()
{
    const int row = lbSalesInvoiceList->ListIndex();
    if (row < 0)
        return;
    const int invoiceId = static_cast<int>(modGlobal::leadingNumber(lbSalesInvoiceList->Cell(row, 0)));
    if (sameText(CallerTypeDesc, "SalesInvoice"))
        modDBE::setSalesInvoiceForm_Master(invoiceId);
    else if (sameText(CallerTypeDesc, "CreditDebitMemo"))
        modDBE::setCreditDebitMemoForm_From_Sales_Invoice_Master(invoiceId);
    else
        return;  // no pick for another caller: the list stays open
    closeWindow();
}

void frmSalesInvoiceList::cmdExit_Action()
{
    closeWindow();
}

bool frmSalesInvoiceList::Event_KeyDown(int key)
{
    if (key == kEsc) {
        closeWindow();
        return true;
    }
    return false;
}

void frmSalesInvoiceList::keyPressEvent(QKeyEvent* event)
{
    if (!guardedKey("frmSalesInvoiceList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        QDialog::keyPressEvent(event);
}

bool frmSalesInvoiceList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtInvoiceSearch) {
        if (event->type() == QEvent::KeyPress) {
            guardedKey("frmSalesInvoiceList.txtInvoiceSearch_KeyDown", static_cast<QKeyEvent*>(event),
                       [this](int key) { return txtInvoiceSearch_KeyDown(key); });
        } else if (event->type() == QEvent::FocusIn) {
            guardedRun("frmSalesInvoiceList.txtInvoiceSearch_GotFocus", [this] { txtInvoiceSearch_GotFocus(); });
        }
    }
    return QDialog::eventFilter(watched, event);
}
