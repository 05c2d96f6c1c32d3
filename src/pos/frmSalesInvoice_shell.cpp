// The sales screen's shell: default rows, start-over, the three document modes, log-out,
// navigation, quit, the log-in timer and full screen.
#include "pos/frmSalesInvoice.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "backoffice/frmCalendarEvent.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/frmDeDelivery_RentedItem.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmLogin.h"
#include "backoffice/frmPurchaseReceive.h"
#include "backoffice/frmVendorMaster.h"
#include "data/modDBE_company.h"
#include "data/modDBE_item_search.h"
#include "data/modDBE_party.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_reference.h"
#include "backoffice/modDBE_tax_ui.h"
#include "data/modDBE_users.h"
#include "pos/modDBE_purchase_ui.h"
#include "reports/window/frmReport.h"

#include <QMenuBar>

namespace {

constexpr int kDefaultId = 1000;     // the default customer, vendor, payment term and currency
constexpr int kCompanyRow = 100;     // the company settings row
const QString kZero = QStringLiteral("0.00");

// ---- rights ----

// An administrator is a logged-in user whose account says so; an unknown account or a failed
// lookup counts as a cashier.
bool currentUserIsAdministrator()
{
    const int userId = Session::currentUserId();
    return userId != 0 && modDBE::getUserMaster_CashierFlag(userId) == 0;
}

void showOk(const QString& message)
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message, QString(), 0,
                                 1);
}

void showWindow(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

// ---- the three documents ----

struct Mode {
    const char* name;      // Current_Form_Type
    const char* caption;   // lbFormName
    int linesPage;         // PagePanel1
    int numberPage;        // PagePanel3
    int partyPage;         // PagePanel2
    const char* refusal;   // shown while the document is in progress
};

const Mode kInvoice{"INVOICE", "Invoice", 0, 0, 0, "Please start over the invoice first"};
const Mode kBooking{"BOOKING", "BKG/QUO", 1, 1, 0, "Please start over the booking first"};
const Mode kPurchase{"PO", "PO", 2, 2, 1, "Please start over the PO first"};

bool isMode(const frmSalesInvoice* s, const Mode& m)
{
    return s->Current_Form_Type.compare(QLatin1String(m.name), Qt::CaseInsensitive) == 0;
}

QLabel* numberLabel(frmSalesInvoice* s, const Mode& m)
{
    if (&m == &kInvoice)
        return s->lbInv_No;
    if (&m == &kBooking)
        return s->lbBkg_No;
    return s->lbPO_No;
}

ListBox* lineList(frmSalesInvoice* s, const Mode& m)
{
    if (&m == &kInvoice)
        return s->lbInv_Detail;
    if (&m == &kBooking)
        return s->lbBooking_Detail_List;
    return s->lbPO_Detail_List;
}

// Saved (a number is shown) or holding lines.
bool inProgress(frmSalesInvoice* s, const Mode& m)
{
    return !numberLabel(s, m)->text().isEmpty() || lineList(s, m)->ListCount() > 0;
}

void zeroTotals(frmSalesInvoice* s)
{
    for (QLabel* l : {s->lbSubTotal, s->lbDiscRate, s->lbDiscAmt, s->lbTaxableSubTotal, s->lbTaxAmt, s->lbTotalAmt,
                      s->lbBalanceAmt})
        l->setText(kZero);
}

// Shared by every document: currency, default tax group, totals, and no discount or balance left.
void freshSharedLabels(frmSalesInvoice* s, void (*recompute)())
{
    s->lbCurrency->setText(modDBE::getCompany_Master_Currency_Symbol(kCompanyRow));
    modDBE::setSalesInvoiceFormDefaultTaxRate();
    recompute();
    s->lbDiscAmt->setText(kZero);
    s->lbDiscRate->setText(kZero);
    s->lbBalanceAmt->setText(kZero);
}

void defaultCustomer(frmSalesInvoice* s)
{
    s->lbCust_ID->setText(QString::number(kDefaultId));
    s->lbCust_Name->setText(modDBE::getCustomerName(kDefaultId));
}

void startOverInvoice(frmSalesInvoice* s)
{
    for (QLabel* l : {static_cast<QLabel*>(s->lbInv_No), s->lbInv_Date, static_cast<QLabel*>(s->lbInv_Ref_No),
                      s->lbCust_ID, static_cast<QLabel*>(s->lbCust_Name)})
        l->clear();
    s->txtComment->clear();
    s->lbInv_Detail->DeleteAllRows();
    zeroTotals(s);
    defaultCustomer(s);
    freshSharedLabels(s, &modGlobal::setSaleInvAllAmtAndRate);
}

void startOverBooking(frmSalesInvoice* s)
{
    for (QLabel* l : {static_cast<QLabel*>(s->lbBkg_No), s->lbInv_Date, s->lbBkg_Ref_No, s->lbCust_ID,
                      static_cast<QLabel*>(s->lbCust_Name)})
        l->clear();
    s->txtComment->clear();
    s->lbBooking_Detail_List->DeleteAllRows();
    zeroTotals(s);
    defaultCustomer(s);
    freshSharedLabels(s, &modGlobal::setBookingAllAmtAndRate);
}

void startOverPurchaseOrder(frmSalesInvoice* s)
{
    for (QLabel* l : {static_cast<QLabel*>(s->lbPO_No), s->lbInv_Date, static_cast<QLabel*>(s->lbVendor_No),
                      static_cast<QLabel*>(s->lbVendor_Name)})
        l->clear();
    s->txtComment->clear();
    s->lbPO_Detail_List->DeleteAllRows();
    zeroTotals(s);
    s->lbVendor_No->setText(QString::number(kDefaultId));
    s->lbVendor_Name->setText(modDBE::getVendorMaster_CompanyName(kDefaultId));
    modDBE::setPO_Form_Payment_Terms(kDefaultId);
    freshSharedLabels(s, &modGlobal::setPO_AllAmtAndRate);
}

// Switches to mode `target` when the document left behind is empty; `others` are the modes to
// look for, in order.
void switchMode(frmSalesInvoice* s, const Mode& target, std::initializer_list<const Mode*> others)
{
    const Mode* current = nullptr;
    for (const Mode* m : others)
        if (isMode(s, *m)) {
            current = m;
            break;
        }
    if (!current)
        return;  // the target mode is shown already
    if (inProgress(s, *current)) {
        MessageService::showBox(QString::fromLatin1(current->refusal));
        return;
    }
    s->set_Form_Start_Over();
    s->Current_Form_Type = QString::fromLatin1(target.name);
    s->PagePanel1->setValue(target.linesPage);
    s->PagePanel3->setValue(target.numberPage);
    s->PagePanel2->setValue(target.partyPage);
    s->lbFormName->setText(QString::fromLatin1(target.caption));
}

}  // namespace

// ---- default rows ----------------------------------------------------------------------------------

// A new database gets one currency, the walk-in customer "CASH", the payment term "COD" and a
// placeholder vendor, each with id 1000, in every table that is still empty. Always 0.
int frmSalesInvoice::Prepare_Default_Database_Records()
{
    const QString tag = QStringLiteral("frmsalesInvoice.Prepare_Default_Database_Records()");
    SqlConnection& db = App::RSysDB();
    // -1 on a database error (logged), 0 for an empty table, else 1: one row is enough to know, so the
    // customer table is not counted through at every start.
    const auto rowCount = [&](const char* sql) {
        SqlStatement q = db.prepare(QString::fromLatin1(sql));
        if (!q.next()) {
            db.logError(tag);
            return -1;
        }
        return q.intAt(QStringLiteral("counter"));
    };

    const int currencies = rowCount("select exists(select 1 from Currency_Master) counter");
    if (currencies < 0)
        return 0;
    if (currencies == 0) {
        CurrencyMaster.currency_ID = kDefaultId;
        CurrencyMaster.Currency_Code = "CUR1000";
        CurrencyMaster.Currency_Name = "US$";
        CurrencyMaster.Currency_Description = "US Dollar";
        CurrencyMaster.Last_Update = modGlobal::nowSeconds();
        modDBE::Insert_Currency_Master(CurrencyMaster);
    }

    const int customers = rowCount("select exists(select 1 from Customer_Master) counter");
    if (customers < 0)
        return 0;
    if (customers == 0) {
        // Read after the currency step, so a currency written just now is found.
        const QString currencyName = modDBE::getCurrency_Name(kDefaultId);
        CustMaster.Customer_ID = kDefaultId;
        CustMaster.Customer_Code = "CUC1000";
        CustMaster.Customer_Name = "CASH";
        CustMaster.Customer_Company = "CASH Company";
        CustMaster.Customer_Address = "Default Cash Pay Customer";
        CustMaster.Customer_Currency_Code = "CUR1000";
        CustMaster.Currency_Code = "CUR1000";
        CustMaster.Currency_Symbol = currencyName;
        CustMaster.Currency_Name = currencyName;
        CustMaster.Customer_Comments = "This is default walk in Customer who pay cash";
        CustMaster.last_update = modGlobal::nowSeconds();
        modDBE::Insert_Customer_Master(CustMaster);
    }

    const int terms = rowCount("select exists(select 1 from payment_terms) counter");
    if (terms < 0)
        return 0;
    if (terms == 0) {
        PaymentTerm.payment_terms_ID = kDefaultId;
        PaymentTerm.Payment_Terms_Name = "COD";
        PaymentTerm.payment_days = 1;
        PaymentTerm.Last_Update = modGlobal::nowSeconds();
        modDBE::Insert_Payment_Terms_Master(PaymentTerm);
    }

    const int vendors = rowCount("select exists(select 1 from vendor_master) counter");
    if (vendors < 0)
        return 0;
    if (vendors == 0) {
        // The insert takes the vendor table's next id itself: 1000 for the empty table.
        VendorMaster.vendor_id = kDefaultId;
        VendorMaster.Vendor_Name = "Default Company Name";
        VendorMaster.payment_terms_id = kDefaultId;
        VendorMaster.last_update = modGlobal::nowSeconds();
        modDBE::Insert_Vendor_Master(VendorMaster);
    }
    return 0;
}

// ---- starting over -----------------------------------------------------------------------------------

// Drops the document of the current mode from the screen (nothing stored changes) and shows a
// fresh one with the default party, currency and tax group.
void frmSalesInvoice::set_Form_Start_Over()
{
    lbInv_By->hide();
    lbInv_By_emplyee->hide();
    if (isMode(this, kInvoice))
        startOverInvoice(this);
    else if (isMode(this, kBooking))
        startOverBooking(this);
    else if (isMode(this, kPurchase))
        startOverPurchaseOrder(this);
}

void frmSalesInvoice::set_All_Form_StartOver()
{
    startOverInvoice(this);
    lbInv_By->hide();
    lbInv_By_emplyee->hide();
    startOverBooking(this);
    startOverPurchaseOrder(this);
}

bool frmSalesInvoice::cmdStartOver_MouseDown(int, int)
{
    set_Form_Start_Over();
    return false;
}

// ---- modes and log-out -------------------------------------------------------------------------------

bool frmSalesInvoice::cmdInvoice_Form_MouseDown(int, int)
{
    switchMode(this, kInvoice, {&kBooking, &kPurchase});
    return false;
}

bool frmSalesInvoice::cmdBkg_Form_MouseDown(int, int)
{
    switchMode(this, kBooking, {&kInvoice, &kPurchase});
    return false;
}

bool frmSalesInvoice::cmdPO_Form_MouseDown(int, int)
{
    // Rights first, also when a purchase order is shown already.
    if (!currentUserIsAdministrator()) {
        showOk(QStringLiteral("Only administrator can create PO."));
        return false;
    }
    switchMode(this, kPurchase, {&kBooking, &kInvoice});
    return false;
}

void frmSalesInvoice::PagePanel1_Change()
{
    // A change of page needs no handling.
}

bool frmSalesInvoice::lbLogout_MouseDown(int, int)
{
    for (const Mode* m : {&kInvoice, &kPurchase, &kBooking}) {
        if (!isMode(this, *m))
            continue;
        if (inProgress(this, *m)) {
            MessageService::showBox(QString::fromLatin1(m->refusal));
            return false;
        }
        break;
    }
    set_Form_Start_Over();
    const int answer =
        modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Logout"), QStringLiteral("Cancel"), QString(),
                                     QStringLiteral("Are you sure to logout ?"), QString(), 0, 1);
    if (answer != 1)
        return false;
    lbUserName->clear();
    // Rights end with the session, not with the label.
    Session::logOut();
    frmLogin::showLogin(QStringLiteral("SalesInvoice"));
    return false;
}

// ---- log-in timer ---------------------------------------------------------------------------------------

void frmSalesInvoice::tmrCallLoginForm_Action()
{
    // While the cashier logs in, the search thread reads the item names its type-ahead matches.
    ItemSearchThread->Start([](const WorkerThread::Run&) -> WorkerThread::Finish {
        modDBE::prepareItemNameSearch();
        return {};
    });
    frmLogin::showLogin(QStringLiteral("salesInvoice"));
    tmrCallLoginForm->setMode(Timer::Off);
}

// ---- navigation ------------------------------------------------------------------------------------------

bool frmSalesInvoice::cmdItem_MouseDown(int, int)
{
    if (!currentUserIsAdministrator()) {
        showOk(QStringLiteral("Only administrator can change the item information."));
        return false;
    }
    showWindow(frmItemMaster::instance());
    return false;
}

bool frmSalesInvoice::cmdReport_MouseDown(int, int)
{
    showWindow(frmReport::instance());
    return false;
}

bool frmSalesInvoice::cmdCustomer_MouseDown(int, int)
{
    showWindow(frmCustomerCard::instance());
    return false;
}

bool frmSalesInvoice::cmdDeDelivery_MouseDown(int, int)
{
    showWindow(frmDeDelivery_RentedItem::instance());
    return false;
}

bool frmSalesInvoice::cmdPurchaseReceive_MouseDown(int, int)
{
    showWindow(frmPurchaseReceive::instance());
    return false;
}

bool frmSalesInvoice::cmdVendor_MouseDown(int, int)
{
    showWindow(frmVendorMaster::instance());
    return false;
}

bool frmSalesInvoice::lbCalendar_MouseDown(int, int)
{
    showWindow(frmCalendarEvent::instance());
    return false;
}

bool frmSalesInvoice::lbQuit_MouseDown(int, int)
{
    App::_mSubQuit_Action();
    return false;
}

// The hidden user label does what the Company menu's "User" does.
bool frmSalesInvoice::lbUser_MouseDown(int, int)
{
    App::_mSubUser_Action();
    return false;
}

void frmSalesInvoice::cmdPrint_Action()
{
    // The hidden print button does nothing.
}

void frmSalesInvoice::cmdInital_Action()
{
    // The hidden data-reset button is not wired to the reset: nothing on the screen may empty the
    // database.
}

// ---- full screen -------------------------------------------------------------------------------------------

bool frmSalesInvoice::lbMaxNormal_MouseDown(int, int)
{
    if (lbMaxNormal->text().compare(QLatin1String("Full Screen"), Qt::CaseInsensitive) == 0) {
        showFullScreen();
        lbMaxNormal->setText(QStringLiteral("Min. Screen"));
        menuBar()->hide();
    } else {
        showNormal();
        resize(1024, height());
        lbMaxNormal->setText(QStringLiteral("Full Screen"));
        menuBar()->show();
    }
    // The tile count follows the new width once the resize has arrived.
    tmrRefreshPagePanel->setMode(Timer::Single);
    return false;
}
