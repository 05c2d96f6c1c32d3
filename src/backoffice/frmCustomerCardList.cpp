#include "backoffice/frmCustomerCardList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/DeDeliveryPicks.h"
#include "pos/modDBE_invoice_ui.h"
#include "backoffice/modDBE_party_ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace DialogParts;

namespace {

const QString kColumns =
    QStringLiteral("customer_Id, Customer_Name, Customer_Phone, Customer_Email from Customer_Master");

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

void noRecordFound()
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("Ok"), QString(), QString(),
                                 QStringLiteral("No record found"), QString(), 0, 1);
}

}  // namespace

frmCustomerCardList::frmCustomerCardList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmCustomerCardList"));
    setWindowTitle(QStringLiteral("Customer Listing"));
    // No close, minimise or maximise button: a pick, Exit and Esc close it.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(629, 473);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    setFont(f);
    buildLayout();
    Event_Open();
}

void frmCustomerCardList::buildLayout()
{
    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(20, 20, 400, 30), Qt::white);
    RoundRectangle2->setBorder(Qt::black, 1);
    StaticText1 = named(new QLabel(QStringLiteral("Search :"), RoundRectangle2), "StaticText1", QRect(8, 3, 56, 24));
    EditField1 = named(new QLineEdit(RoundRectangle2), "EditField1", QRect(68, 3, 322, 24));
    EditField1->setFrame(false);
    EditField1->installEventFilter(this);
    pmSearchCustomerBy = named(new PopupMenu(this), "pmSearchCustomerBy", QRect(432, 22, 177, 26));
    pmSearchCustomerBy->onChange = [this] {
        guardedRun("frmCustomerCardList.pmSearchCustomerBy_Change", [this] { pmSearchCustomerBy_Change(); });
    };

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 62, 589, 360), QColor(0x33, 0x33, 0x33));
    lbCustomerListing = named(new ListBox(4, RoundRectangle1), "lbCustomerListing", QRect(14, 14, 561, 332));
    lbCustomerListing->setHeadings(QStringLiteral("ID\tName\tPhone\tEmail"));
    lbCustomerListing->setColumnWidths(QStringLiteral("10%,31%,25%,35%"));
    lbCustomerListing->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbCustomerListing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbCustomerListing->setShowGrid(true);
    lbCustomerListing->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbCustomerListing_CellBackgroundPaint(g, row, column, cell);
    };
    lbCustomerListing->onDoubleClick = [this] {
        guardedRun("frmCustomerCardList.lbCustomerListing_DoubleClick", [this] { lbCustomerListing_DoubleClick(); });
    };
    lbCustomerListing->onGotFocus = [this] { lbCustomerListing_GotFocus(); };
    lbCustomerListing->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmCustomerCardList.lbCustomerListing_KeyDown", e,
                          [this](int key) { return lbCustomerListing_KeyDown(key); });
    };

    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(459, 432, 150, 28));
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmCustomerCardList.cmdExit_Action", [this] { cmdExit_Action(); }); });

    setTabOrder(EditField1, lbCustomerListing);
    setTabOrder(lbCustomerListing, cmdExit);
    setTabOrder(cmdExit, pmSearchCustomerBy);
}

// ---- opening -----------------------------------------------------------------------------------------

void frmCustomerCardList::Event_Open()
{
    // The customers written from 100 days ago through today, the bounds compared as date texts.
    const double today = modGlobal::toSeconds(modGlobal::dateOfSeconds(modGlobal::nowSeconds()));
    const QString from = modGlobal::toSqlDate(today - 100 * 86400.0);
    const QString to = modGlobal::toSqlDate(today + 86400.0);
    SqlConnection& db = App::RSysDB();
    const QString where = QStringLiteral(" where last_update >= ?1 and last_update <= ?2");
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from Customer_Master") + where);
    count.bindAll(from, to);
    if (!count.next()) {
        db.logError(QStringLiteral("frmCustomerCardList.Event_Open()"));
    } else if (count.intAt(QStringLiteral("counter")) > 0) {
        SqlStatement q = db.prepare(QStringLiteral("select ") + kColumns + where);
        q.bindAll(from, to);
        App::populateListBox(lbCustomerListing, q);
        if (!q.isValid() || q.failed()) {
            lbCustomerListing->DeleteAllRows();
            db.logError(QStringLiteral("frmCustomerCardList.Event_Open()"));
        }
    }
    App::populatePopupMenu(pmSearchCustomerBy, QStringLiteral("By ID,By Name,By Phone,By Email,All"), 1);
    EditField1->clear();
    EditField1->setFocus();
}

int frmCustomerCardList::setCustomerListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    setWindowModality(Qt::ApplicationModal);
    show();
    EditField1->setFocus();
    ModalRunner::run(this);
    return 0;
}

// ---- search --------------------------------------------------------------------------------------------

void frmCustomerCardList::listWhere(const QString& condition, const QString& order, const QString& value,
                                    bool bindValue)
{
    SqlConnection& db = App::RSysDB();
    const QString tag = QStringLiteral("frmCustomerCardList.EditField1_KeyDown()");
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from Customer_Master") + condition);
    if (bindValue)
        count.bind(1, value);
    if (!count.next()) {
        lbCustomerListing->DeleteAllRows();
        db.logError(tag);
        return;
    }
    if (count.intAt(QStringLiteral("counter")) <= 0) {
        noRecordFound();
        return;
    }
    SqlStatement q = db.prepare(QStringLiteral("select ") + kColumns + condition + order);
    if (bindValue)
        q.bind(1, value);
    App::populateListBox(lbCustomerListing, q);
    if (!q.isValid() || q.failed()) {
        lbCustomerListing->DeleteAllRows();
        db.logError(tag);
    }
}

void frmCustomerCardList::searchAll()
{
    listWhere(QString(), QStringLiteral(" order by customer_name"), QString(), false);
}

bool frmCustomerCardList::EditField1_KeyDown(int key)
{
    if (!isReturnOrEnter(key))
        return false;
    const QString text = modGlobal::EscapeSQLDataWithTrim(EditField1->text());
    EditField1->setText(text);
    // Contains, ignoring case: both sides folded the same way, the pattern bound.
    const QString pattern = QStringLiteral("%") + modGlobal::foldCase(text) + QStringLiteral("%");
    const QString mode = pmSearchCustomerBy->Text();
    if (sameText(mode, "By ID"))
        listWhere(QStringLiteral(" where customer_Id = ?1"), QString(), text, true);
    else if (sameText(mode, "By Name"))
        listWhere(QStringLiteral(" where fold(Customer_Name) like ?1"), QString(), pattern, true);
    else if (sameText(mode, "By Phone"))
        listWhere(QStringLiteral(" where fold(Customer_Phone) like ?1"), QString(), pattern, true);
    else if (sameText(mode, "By Email"))
        listWhere(QStringLiteral(" where fold(Customer_Email) like ?1"), QString(), pattern, true);
    else if (sameText(mode, "All"))
        searchAll();
    EditField1->selectAll();
    return false;
}

void frmCustomerCardList::pmSearchCustomerBy_Change()
{
    if (sameText(pmSearchCustomerBy->Text(), "All"))
        searchAll();
}

// ---- focus, paint, pick --------------------------------------------------------------------------------

void frmCustomerCardList::EditField1_GotFocus()
{
    EditField1->selectAll();
}

bool frmCustomerCardList::lbCustomerListing_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
    return false;
}

void frmCustomerCardList::lbCustomerListing_GotFocus()
{
    if (lbCustomerListing->ListCount() > 0)
        lbCustomerListing->setListIndex(0);
}

void frmCustomerCardList::lbCustomerListing_DoubleClick()
{
    if (DeDeliveryPicks::customerPicked(CallerTypeDesc, lbCustomerListing))
        return closeWindow();  // the batch return window's pick (double click only)
    pick();
}

bool frmCustomerCardList::lbCustomerListing_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        pick();
    return false;
}

void frmCustomerCardList::pick()
{
    const int row = lbCustomerListing->ListIndex();
    if (row < 0)
        return;  // nothing selected: no pick
    const int customerId = int(modGlobal::leadingNumber(lbCustomerListing->Cell(row, 0)));
    if (sameText(CallerTypeDesc, "CustomerMaster"))
        modDBE::setCustomer_Master_Form(customerId);
    else if (sameText(CallerTypeDesc, "BOOKING") || sameText(CallerTypeDesc, "INVOICE"))
        modDBE::setSalesInvoiceForm_Customer(customerId);
    else
        return;  // no pick for another caller: the list stays open
    closeWindow();
}

// ---- keys and closing ------------------------------------------------------------------------------------

void frmCustomerCardList::cmdExit_Action()
{
    closeWindow();
}

bool frmCustomerCardList::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmCustomerCardList::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmCustomerCardList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}

bool frmCustomerCardList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == EditField1) {
        if (event->type() == QEvent::KeyPress)
            guardedKey("frmCustomerCardList.EditField1_KeyDown", static_cast<QKeyEvent*>(event),
                       [this](int key) { return EditField1_KeyDown(key); });
        else if (event->type() == QEvent::FocusIn)
            guardedRun("frmCustomerCardList.EditField1_GotFocus", [this] { EditField1_GotFocus(); });
    }
    return QDialog::eventFilter(watched, event);
}
