// Opening the sales screen, its default rows, starting a document over, the three modes, log-out,
// navigation, rights and the window layout.
#include "ShellFixture.h"

#include "app/MenuBar1_ui.h"
#include "app/Startup_ui.h"
#include "backoffice/frmCalendarEvent.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/frmDeDelivery_RentedItem.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmPurchaseReceive.h"
#include "backoffice/frmUserMaster.h"
#include "backoffice/frmVendorMaster.h"
#include "backoffice/frmCompanyMaster.h"
#include "data/TaxTestData.h"
#include "exchange/frmDataExport.h"
#include "exchange/frmDataImport.h"
#include "mail/frmEmailConfig.h"
#include "mail/frmSendMail.h"
#include "reports/window/frmReport.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>

using namespace shelltest;

namespace {

void setCompanyCurrency(const QString& symbol)
{
    SqlStatement q = App::RSysDB().prepare("INSERT INTO company_master (company_ID, Currency_symbol) VALUES (100, ?1)");
    q.bind(1, symbol);
    ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
}

QStringList labelTexts(std::initializer_list<QLabel*> labels)
{
    QStringList out;
    for (QLabel* l : labels)
        out << l->text();
    return out;
}

}  // namespace

// ---- opening -------------------------------------------------------------------------------------

TEST_F(ShellTest, OpeningACurrentDatabaseLogsOnlySystemStartAndPreparesThreeEmptyDocuments)
{
    setCompanyCurrency("BD");
    testdata::addGroup(testdata::group(1000, "VAT", 10, 1), {testdata::member(1, "VAT", 10)});
    const QStringList log = openScreen();
    ASSERT_EQ(log.size(), 1);
    EXPECT_TRUE(log[0].endsWith("\tfrmSalesInvoice.EventHandler : System Start"));
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_FALSE(exitStatus.has_value());
    EXPECT_FALSE(screen->endedAtOpen());

    EXPECT_EQ(screen->Current_Form_Type, "INVOICE");
    EXPECT_EQ(screen->lbUserName->text(), "");
    EXPECT_EQ(labelTexts({screen->lbInv_No, screen->lbBkg_No, screen->lbPO_No, screen->lbInv_Ref_No, screen->lbInv_Date}),
              QStringList({"", "", "", "", ""}));
    EXPECT_EQ(screen->lbInv_Detail->ListCount() + screen->lbBooking_Detail_List->ListCount() +
                  screen->lbPO_Detail_List->ListCount(),
              0);
    EXPECT_EQ(labelTexts({screen->lbCust_ID, screen->lbCust_Name, screen->lbVendor_No, screen->lbVendor_Name,
                          screen->lbPaymentTermID, screen->lbPaymentTermName, screen->lbCurrency}),
              QStringList({"1000", "CASH", "1000", "Default Company Name", "1000", "COD", "BD"}));
    EXPECT_EQ(labelTexts({screen->lbTaxID, screen->lbTaxDesc, screen->lbTaxRate}), QStringList({"1000", "VAT", "10.00"}));
    // An empty list: the fixed zeros, the tax the money text of 0 (the group has an authority).
    EXPECT_EQ(labelTexts({screen->lbSubTotal, screen->lbTaxableSubTotal, screen->lbTaxAmt, screen->lbTotalAmt,
                          screen->lbDiscRate, screen->lbDiscAmt, screen->lbBalanceAmt}),
              QStringList({"0.00", "0.00", ".00", ".00", "0.00", "0.00", "0.00"}));
    EXPECT_FALSE(screen->lbInv_By->isVisibleTo(screen));
    EXPECT_FALSE(screen->lbInv_By_emplyee->isVisibleTo(screen));

    ASSERT_EQ(screen->pmByItem->ListCount(), 5);
    QStringList modes;
    for (int i = 0; i < 5; ++i)
        modes << screen->pmByItem->List(i);
    EXPECT_EQ(modes, QStringList({"By Barcode", "By Serial", "By Part No", "by Name", "By Item ID"}));
    EXPECT_EQ(screen->pmByItem->ListIndex(), 3);
    EXPECT_EQ(screen->tmrCallLoginForm->Mode(), Timer::Single);
    EXPECT_EQ(screen->tmrCallLoginForm->Period(), 300);
    EXPECT_TRUE(screen->windowState() & Qt::WindowMaximized);

    // The second start is silent and writes nothing.
    const QStringList again = openScreen();
    EXPECT_EQ(again.size(), 1);
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(ShellTest, WithoutASingleDefaultTaxGroupTheTaxLabelsKeepTheirTexts)
{
    screen->lbTaxID->setText("XXX");
    screen->lbTaxRate->setText("#.00");
    openScreen();
    EXPECT_EQ(labelTexts({screen->lbTaxID, screen->lbTaxRate}), QStringList({"XXX", "#.00"}));
    // Two defaults are no single default either.
    testdata::addGroup(testdata::group(1000, "A", 5, 1));
    exec("INSERT INTO TaxCodeMaster (TaxCodeMaster_ID, Tax_Code, DefaultCode, Tax_Rate, Tax_Description) "
         "VALUES (1001, 'TCM1001', '1', 7, 'B');");
    openScreen();
    EXPECT_EQ(labelTexts({screen->lbTaxID, screen->lbTaxRate}), QStringList({"XXX", "#.00"}));
    EXPECT_EQ(screen->lbTaxAmt->text(), "0.00");  // group "XXX" reads as 0, which has no authority
}

TEST_F(ShellTest, TheLogInTimerOpensTheLogInWindowOnceAndSwitchesItselfOff)
{
    openScreen();
    EXPECT_EQ(frmLogin::existing(), nullptr);
    screen->tmrCallLoginForm_Action();
    ASSERT_NE(frmLogin::existing(), nullptr);
    EXPECT_EQ(frmLogin::existing()->callerType(), "salesInvoice");
    EXPECT_TRUE(frmLogin::existing()->isVisible());
    EXPECT_EQ(screen->tmrCallLoginForm->Mode(), Timer::Off);
}

TEST_F(ShellTest, StartUpShowsTheScreenAndLeavesTheLogInToTheScreensTimer)
{
    AppStartup::prepare();
    ASSERT_TRUE(AppStartup::open());
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(screen->tmrCallLoginForm->Mode(), Timer::Single);
    EXPECT_EQ(frmLogin::existing(), nullptr);
    screen->hide();
    QApplication::setQuitOnLastWindowClosed(false);
}

// ---- default rows ------------------------------------------------------------------------------------

TEST_F(ShellTest, ANewDatabaseGetsTheFourDefaultRowsOnceEach)
{
    openScreen();
    EXPECT_EQ(value("select currency_ID || '|' || currency_code || '|' || currency_name || '|' || currency_description "
                    "from currency_master")
                  .toString(),
              "1000|CUR1000|US$|US Dollar");
    EXPECT_EQ(value("select Customer_ID || '|' || Customer_Code || '|' || Customer_Name || '|' || customer_company || '|' "
                    "|| Customer_Address || '|' || customer_currency_code || '|' || currency_code || '|' || "
                    "currency_symbol || '|' || Currency_name || '|' || customer_comments || '|' || Payment_Term_ID "
                    "from customer_master")
                  .toString(),
              "1000|CUC1000|CASH|CASH Company|Default Cash Pay Customer|CUR1000|CUR1000|US$|US$|"
              "This is default walk in Customer who pay cash|0");
    EXPECT_EQ(value("select payment_terms_ID || '|' || payment_terms_name || '|' || payment_days from payment_terms")
                  .toString(),
              "1000|COD|1");
    EXPECT_EQ(value("select vendor_id || '|' || vendor_name || '|' || payment_terms_id from vendor_master").toString(),
              "1000|Default Company Name|1000");
    for (const char* table : {"currency_master", "customer_master", "payment_terms", "vendor_master"})
        EXPECT_EQ(count(table), 1) << table;
    EXPECT_FALSE(value("select Last_Update from currency_master").toString().isEmpty());

    openScreen();
    for (const char* table : {"currency_master", "customer_master", "payment_terms", "vendor_master"})
        EXPECT_EQ(count(table), 1) << table;
}

TEST_F(ShellTest, ATableWithAnyRowGetsNoDefaultRowAndAMissingCurrencyLeavesTheSymbolEmpty)
{
    exec("INSERT INTO currency_master (currency_ID, currency_code, currency_name) VALUES (2000, 'CUR2000', 'EUR');"
         "INSERT INTO vendor_master (vendor_id, vendor_name) VALUES (1500, 'Supplier');");
    openScreen();
    EXPECT_EQ(count("currency_master"), 1);
    EXPECT_EQ(count("vendor_master"), 1);
    EXPECT_EQ(value("select currency_symbol || '|' || Currency_name from customer_master").toString(), "|");
    // The purchase order shows vendor 1000, which this database does not have.
    EXPECT_EQ(screen->lbVendor_Name->text(), "");
}

TEST_F(ShellTest, ACountErrorLogsOnceAndSkipsTheTablesAfterIt)
{
    exec("DROP TABLE customer_master;");
    const QStringList log = openScreen();
    EXPECT_EQ(count("currency_master"), 1);
    EXPECT_EQ(count("payment_terms"), 0);
    EXPECT_EQ(count("vendor_master"), 0);
    EXPECT_EQ(log.filter("frmsalesInvoice.Prepare_Default_Database_Records() : Database Error: 1").size(), 1);
    EXPECT_TRUE(messages.dialogs().empty());
}

// ---- starting over -----------------------------------------------------------------------------------

class ShellStartOver : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        setCompanyCurrency("BD");
        openAs(0);
    }
};

TEST_F(ShellStartOver, EscInBookingModeClearsOnlyTheBookingAndIsNotConsumed)
{
    screen->lbInv_Detail->AddRow(line("7", "STOCK_SALES", "1", "5.00"));
    screen->lbInv_Ref_No->setText("1003");
    screen->lbPO_Detail_List->AddRow({"0", "", "9", "", "", "", "1", "2.00", "2.00", "TAXABLE", "STOCK_SALES"});
    screen->Current_Form_Type = "Booking";
    for (int i = 0; i < 3; ++i)
        screen->lbBooking_Detail_List->AddRow(line(QString::number(i + 1), "RENT_SALES", "1", "10.00"));
    screen->lbBkg_No->setText("1005");
    screen->lbCust_ID->setText("1007");
    screen->lbCust_Name->setText("Ann");
    screen->lbDiscRate->setText("10.00");
    screen->lbInv_By->show();

    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(27)));
    EXPECT_FALSE(screen->Event_KeyDown(&esc));

    EXPECT_EQ(screen->lbBooking_Detail_List->ListCount(), 0);
    EXPECT_EQ(screen->lbBkg_No->text(), "");
    EXPECT_EQ(labelTexts({screen->lbCust_ID, screen->lbCust_Name}), QStringList({"1000", "CASH"}));
    EXPECT_EQ(labelTexts({screen->lbDiscRate, screen->lbDiscAmt, screen->lbBalanceAmt, screen->lbSubTotal,
                          screen->lbTotalAmt}),
              QStringList({"0.00", "0.00", "0.00", "0.00", ".00"}));
    EXPECT_FALSE(screen->lbInv_By->isVisibleTo(screen));
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(screen->lbInv_Ref_No->text(), "1003");
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->Current_Form_Type, "Booking");
}

TEST_F(ShellStartOver, EachModeLeavesTheOtherPartyAlone)
{
    screen->lbVendor_No->setText("1500");
    screen->lbPaymentTermID->setText("1200");
    screen->lbCust_ID->setText("1007");
    screen->cmdStartOver_MouseDown(0, 0);  // invoice mode
    EXPECT_EQ(labelTexts({screen->lbCust_ID, screen->lbVendor_No, screen->lbPaymentTermID}),
              QStringList({"1000", "1500", "1200"}));

    screen->Current_Form_Type = "PO";
    screen->lbCust_ID->setText("1007");
    screen->txtComment->setPlainText("notes");
    screen->lbCurrency->setText("x");
    screen->set_Form_Start_Over();
    EXPECT_EQ(labelTexts({screen->lbCust_ID, screen->lbVendor_No, screen->lbVendor_Name, screen->lbPaymentTermID,
                          screen->lbPaymentTermName, screen->lbCurrency}),
              QStringList({"1007", "1000", "Default Company Name", "1000", "COD", "BD"}));
    EXPECT_EQ(screen->txtComment->toPlainText(), "");

    // A mode text that names none of the three starts nothing over.
    screen->Current_Form_Type = "OTHER";
    screen->lbCust_ID->setText("1007");
    screen->set_Form_Start_Over();
    EXPECT_EQ(screen->lbCust_ID->text(), "1007");
}

TEST_F(ShellStartOver, ADiscountRateDoesNotSurviveAndASavedInvoiceIsOnlyDroppedFromTheScreen)
{
    testdata::addGroup(testdata::group(1000, "VAT", 10, 1), {testdata::member(1, "VAT", 10)});
    screen->lbInv_No->setText("1000");
    screen->lbInv_Detail->AddRow(line("7", "STOCK_SALES", "1", "100.00"));
    screen->lbDiscRate->setText("50.00");
    screen->set_Form_Start_Over();
    EXPECT_EQ(labelTexts({screen->lbInv_No, screen->lbTaxID, screen->lbDiscRate, screen->lbDiscAmt, screen->lbTaxAmt}),
              QStringList({"", "1000", "0.00", "0.00", ".00"}));
}

// ---- modes and log-out ----------------------------------------------------------------------------------

class ShellModes : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        openAs(0);
    }
    QList<int> pages() const
    {
        return {screen->PagePanel1->Value(), screen->PagePanel3->Value(), screen->PagePanel2->Value()};
    }
};

TEST_F(ShellModes, SwitchingTurnsThePagesAndCaptionAndStartsTheLeftDocumentOver)
{
    screen->lbCust_ID->setText("1007");
    screen->cmdBkg_Form_MouseDown(0, 0);
    EXPECT_EQ(screen->Current_Form_Type, "BOOKING");
    EXPECT_EQ(pages(), QList<int>({1, 1, 0}));
    EXPECT_EQ(screen->lbFormName->text(), "BKG/QUO");
    EXPECT_EQ(screen->lbCust_ID->text(), "1000");  // the invoice was started over on the way out

    screen->lbVendor_No->setText("1500");
    screen->cmdPO_Form_MouseDown(0, 0);
    EXPECT_EQ(screen->Current_Form_Type, "PO");
    EXPECT_EQ(pages(), QList<int>({2, 2, 1}));
    EXPECT_EQ(screen->lbFormName->text(), "PO");
    EXPECT_EQ(screen->lbVendor_No->text(), "1500");  // the vendor page keeps what it held

    screen->cmdInvoice_Form_MouseDown(0, 0);
    EXPECT_EQ(screen->Current_Form_Type, "INVOICE");
    EXPECT_EQ(pages(), QList<int>({0, 0, 0}));
    EXPECT_EQ(screen->lbFormName->text(), "Invoice");
    EXPECT_EQ(screen->lbVendor_No->text(), "1000");
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(ShellModes, ADocumentInProgressRefusesEverySwitchAndTheLogOut)
{
    struct Case {
        const char* mode;
        std::function<void()> fill;
        const char* refusal;
    };
    const Case cases[] = {
        {"INVOICE", [&] { screen->lbInv_Detail->AddRow(line("7", "STOCK_SALES", "1", "5.00")); },
         "Please start over the invoice first"},
        {"BOOKING", [&] { screen->lbBooking_Detail_List->AddRow(line("7", "RENT_SALES", "1", "5.00")); },
         "Please start over the booking first"},
        // Saved, no lines left: still in progress.
        {"PO", [&] { screen->lbPO_No->setText("1002"); }, "Please start over the PO first"},
    };
    for (const Case& c : cases) {
        screen->Current_Form_Type = c.mode;
        screen->set_Form_Start_Over();
        c.fill();
        messages.clear();
        screen->cmdInvoice_Form_MouseDown(0, 0);
        screen->cmdBkg_Form_MouseDown(0, 0);
        screen->cmdPO_Form_MouseDown(0, 0);
        screen->lbLogout_MouseDown(0, 0);
        // The mode of the document itself does nothing; the other two and the log-out refuse.
        EXPECT_EQ(messages.boxes(), QStringList({c.refusal, c.refusal, c.refusal})) << c.mode;
        EXPECT_EQ(screen->Current_Form_Type, c.mode);
        EXPECT_TRUE(messages.dialogs().empty()) << c.mode;
        EXPECT_TRUE(Session::isLoggedIn());
        screen->lbPO_No->clear();
        screen->set_Form_Start_Over();
    }
}

TEST_F(ShellModes, LogOutStartsOverFirstThenAsksAndOnlyLogoutEndsTheSession)
{
    screen->txtComment->setPlainText("notes");
    messages.answer(2);
    screen->lbLogout_MouseDown(0, 0);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    const MessageDialogRequest& d = messages.dialogs()[0];
    EXPECT_EQ(d.message, "Are you sure to logout ?");
    EXPECT_EQ(d.actionCaption, "Logout");
    EXPECT_EQ(d.cancelCaption, "Cancel");
    EXPECT_TRUE(d.showCancel);
    EXPECT_FALSE(d.showAlternate);
    EXPECT_EQ(d.defaultButton, 1);
    EXPECT_EQ(screen->txtComment->toPlainText(), "");
    EXPECT_TRUE(Session::isLoggedIn());
    EXPECT_EQ(screen->lbUserName->text(), "Owner");
    EXPECT_EQ(frmLogin::existing(), nullptr);

    screen->cmdPO_Form_MouseDown(0, 0);
    messages.answer(1);
    screen->lbLogout_MouseDown(0, 0);
    EXPECT_FALSE(Session::isLoggedIn());
    EXPECT_EQ(screen->lbUserName->text(), "");
    ASSERT_NE(frmLogin::existing(), nullptr);
    EXPECT_EQ(frmLogin::existing()->callerType(), "SalesInvoice");
    EXPECT_EQ(screen->Current_Form_Type, "PO");  // the next user finds the mode as it was left
    // Logged out, the screen takes no presses.
    EXPECT_FALSE(screen->cmdInvoice_Form->onMouseDown(0, 0));
    EXPECT_EQ(screen->Current_Form_Type, "PO");
}

// ---- rights ---------------------------------------------------------------------------------------------

TEST_F(ShellTest, OnlyAnAdministratorCreatesPurchaseOrdersOrOpensTheItemCard)
{
    openAs(1);
    // The label claims the owner; the session's id decides.
    screen->lbUserName->setText("Owner");
    screen->cmdPO_Form_MouseDown(0, 0);
    screen->cmdItem_MouseDown(0, 0);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Only administrator can create PO.",
                                                      "Only administrator can change the item information."}));
    EXPECT_EQ(messages.dialogs()[0].actionCaption, "ok");
    EXPECT_FALSE(messages.dialogs()[0].showCancel);
    EXPECT_EQ(screen->Current_Form_Type, "INVOICE");
    EXPECT_TRUE(!frmItemMaster::existing() || !frmItemMaster::existing()->isVisible());

    // An id without an account is no administrator either, also while a PO is shown.
    Session::logIn(1000, "Owner");
    screen->cmdPO_Form_MouseDown(0, 0);
    ASSERT_EQ(screen->Current_Form_Type, "PO");
    Session::logIn(4242, "Owner");
    messages.clear();
    screen->cmdPO_Form_MouseDown(0, 0);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Only administrator can create PO."}));
}

TEST_F(ShellTest, TheCompanyMenuWindowsThatExposeTheDataNeedAnAdministrator)
{
    openAs(1);
    MenuBar1* bar = MenuBar1::instance();
    const std::pair<QAction*, const char*> guarded[] = {
        {bar->mSubCompanyMaster, "Only administrator can change the company information."},
        {bar->mSubEmailConfig, "Only administrator can change the SMTP configuration."},
        {bar->mSubDataExport, "Only administrator can export data."},
        {bar->mSubDataImport, "Only administrator can import data."},
        {bar->mSubUser, "Only administrator can change the user information."},
    };
    for (const auto& [action, refusal] : guarded) {
        messages.clear();
        action->trigger();
        EXPECT_EQ(messages.dialogMessages(), QStringList({refusal})) << refusal;
    }
    EXPECT_TRUE(!frmCompanyMaster::existing() || !frmCompanyMaster::existing()->isVisible());
    EXPECT_TRUE(!frmEmailConfig::existing() || !frmEmailConfig::existing()->isVisible());
    EXPECT_TRUE(!frmDataExport::existing() || !frmDataExport::existing()->isVisible());
    EXPECT_TRUE(!frmDataImport::existing() || !frmDataImport::existing()->isVisible());
    EXPECT_TRUE(modal.empty());
    // Sending a mail needs no rights beyond a log-in (and a mail account).
    shelltest::exec("insert into Email_Account_Config (EAC_ID, Server_Name, server_Port, Authenticate_flag, "
                    "User_Name, User_Password, From_Email) values (1000, '127.0.0.1', 25, 0, '', '', 'a@b.c')");
    messages.clear();
    bar->mSubSendEmail->trigger();
    EXPECT_TRUE(messages.dialogs().empty());
    ASSERT_NE(frmSendMail::existing(), nullptr);
    frmSendMail::existing()->hide();

    Session::logIn(1000, "Owner");
    for (const auto& [action, refusal] : guarded) {
        messages.clear();
        action->trigger();
        EXPECT_TRUE(messages.dialogs().empty()) << refusal;
    }
    EXPECT_TRUE(frmCompanyMaster::existing()->isVisible());
    EXPECT_TRUE(frmEmailConfig::existing()->isVisible());
    EXPECT_EQ(modal.size(), 1u);  // the user window, modally
    for (QWidget* w : std::initializer_list<QWidget*>{frmCompanyMaster::existing(), frmEmailConfig::existing(),
                                                      frmDataExport::existing(), frmDataImport::existing()})
        w->hide();
}

// ---- navigation and quit --------------------------------------------------------------------------------

TEST_F(ShellTest, NavigationLabelsOpenTheirWindowOnceEach)
{
    openAs(0);
    const std::pair<bool (frmSalesInvoice::*)(int, int), std::function<QWidget*()>> labels[] = {
        {&frmSalesInvoice::cmdItem_MouseDown, [] { return frmItemMaster::existing(); }},
        {&frmSalesInvoice::cmdReport_MouseDown, [] { return frmReport::existing(); }},
        {&frmSalesInvoice::cmdCustomer_MouseDown, [] { return frmCustomerCard::existing(); }},
        {&frmSalesInvoice::cmdDeDelivery_MouseDown, [] { return frmDeDelivery_RentedItem::existing(); }},
        {&frmSalesInvoice::cmdPurchaseReceive_MouseDown, [] { return frmPurchaseReceive::existing(); }},
        {&frmSalesInvoice::cmdVendor_MouseDown, [] { return frmVendorMaster::existing(); }},
        {&frmSalesInvoice::lbCalendar_MouseDown, [] { return frmCalendarEvent::existing(); }},
    };
    for (const auto& [handler, window] : labels) {
        EXPECT_FALSE((screen->*handler)(0, 0));
        QWidget* first = window();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        (screen->*handler)(0, 0);
        EXPECT_EQ(window(), first);
        first->hide();
    }
    EXPECT_TRUE(messages.dialogs().empty());

    // The hidden user label is the menu's "User".
    screen->lbUser_MouseDown(0, 0);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(modal[0], frmUserMaster::instance());
}

TEST_F(ShellTest, QuitAsksAndOnlyYesEndsTheProgramEvenWithAnUnsavedInvoice)
{
    openAs(1);
    screen->show();
    screen->lbInv_Detail->AddRow(line("7", "STOCK_SALES", "1", "5.00"));
    messages.answer(2);
    screen->lbQuit_MouseDown(0, 0);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Are you sure to quit the Tavlora system ?"}));
    EXPECT_FALSE(exitStatus.has_value());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    messages.answer(1);
    screen->lbQuit_MouseDown(0, 0);
    EXPECT_EQ(exitStatus, std::optional<int>(0));
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(count("sales_invoice_master"), 0);
}

TEST_F(ShellTest, TheHiddenDataResetButtonResetsNothing)
{
    openAs(0);
    screen->cmdInital_Action();
    EXPECT_EQ(count("customer_master"), 1);
    EXPECT_EQ(count("currency_master"), 1);
}

// ---- window size ----------------------------------------------------------------------------------------

TEST_F(ShellTest, TheExtraWidthIsSharedBetweenTheTwoColumns)
{
    struct Case {
        int width, canvas1, canvas6, canvas3, checkOut, canvas7, canvas7Left;
    };
    const Case cases[] = {
        {1024, 728, 423, 228, 403, 274, 742},
        {1025, 728, 423, 228, 403, 275, 743},
        {1026, 729, 424, 229, 404, 275, 743},
        {1437, 934, 629, 434, 609, 481, 949},
        {1920, 1176, 871, 676, 851, 722, 1190},
    };
    for (const Case& c : cases) {
        screen->resize(c.width, screen->height());
        screen->contentArea()->resize(c.width, screen->contentArea()->height());
        screen->Event_Resizing();
        EXPECT_EQ(screen->Canvas1->width(), c.canvas1) << c.width;
        EXPECT_EQ(screen->Canvas6->width(), c.canvas6) << c.width;
        EXPECT_EQ(screen->Canvas3->width(), c.canvas3) << c.width;
        EXPECT_EQ(screen->RR_CheckOver_1->width(), c.checkOut) << c.width;
        EXPECT_EQ(screen->Canvas7->width(), c.canvas7) << c.width;
        EXPECT_EQ(screen->Canvas7->x(), c.canvas7Left) << c.width;
        EXPECT_EQ(screen->Canvas1->x(), 8);
    }
}

TEST_F(ShellTest, FullScreenTogglesTheCaptionAndMenuBarAndArmsTheTileRefresh)
{
    openAs(0);
    screen->show();
    screen->lbMaxNormal->setText("full screen");  // any letter case counts
    screen->lbMaxNormal_MouseDown(0, 0);
    EXPECT_EQ(screen->lbMaxNormal->text(), "Min. Screen");
    EXPECT_TRUE(screen->windowState() & Qt::WindowFullScreen);
    EXPECT_FALSE(screen->menuBar()->isVisible());
    EXPECT_EQ(screen->tmrRefreshPagePanel->Mode(), Timer::Single);

    screen->tmrRefreshPagePanel->setMode(Timer::Off);
    screen->lbMaxNormal_MouseDown(0, 0);
    EXPECT_EQ(screen->lbMaxNormal->text(), "Full Screen");
    EXPECT_FALSE(screen->windowState() & Qt::WindowFullScreen);
    EXPECT_EQ(screen->width(), 1024);
    EXPECT_TRUE(screen->menuBar()->isVisible());
    EXPECT_EQ(screen->tmrRefreshPagePanel->Mode(), Timer::Single);
    screen->hide();
}
