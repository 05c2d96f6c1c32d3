// The customer card and the customer list as a user drives them.
#include "UserTestSupport.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/Timer.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/frmCustomerCardList.h"
#include "data/LogWatch.h"
#include "data/modDBE.h"
#include "records/modDataType_reference.h"
#include "pos/frmSalesInvoice.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <functional>

namespace {

QVariant value(const QString& sql, const QVariant& p1 = QVariant())
{
    SqlStatement q = App::RSysDB().prepare(sql);
    if (p1.isValid())
        q.bindVariant(1, p1);
    return q.next() ? q.valueAt(0) : QVariant();
}

void exec(const QString& sql)
{
    ASSERT_TRUE(App::RSysDB().execScript(sql)) << sql.toStdString();
}

// Types any text, letters beyond ASCII included (as an input method delivers them).
void typeText(QWidget* field, const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 128)
            QTest::keyClick(field, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void addCustomer(int id, const QString& name, const QString& phone, const QString& email, int daysAgo = 0)
{
    modDataType::Customer_Master_Structure c;
    c.Customer_ID = id;
    c.Customer_Code = QStringLiteral("CUC%1").arg(id);
    c.Customer_Name = name;
    c.Customer_Phone = phone;
    c.Customer_Email = email;
    ASSERT_EQ(modDBE::Insert_Customer_Master(c), 1);
    const double day = modGlobal::toSeconds(modGlobal::dateOfSeconds(modGlobal::nowSeconds()));
    SqlStatement q = App::RSysDB().prepare("update customer_master set last_update = ?1 where customer_id = ?2");
    q.bindAll(modGlobal::toSqlDateTime(day - daysAgo * 86400.0 + 8 * 3600), id);
    ASSERT_TRUE(q.exec());
}

}  // namespace

class CustomerWindows : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        ModalRunner::setHook([this](QWidget* w) {
            modal.push_back(w);
            if (onModal)
                onModal(static_cast<frmCustomerCardList*>(w));
        });
    }
    void TearDown() override
    {
        delete frmCustomerCardList::existing();
        delete frmCustomerCard::existing();
        if (frmSalesInvoice* screen = frmSalesInvoice::existing()) {
            screen->tmrCallLoginForm->setMode(Timer::Off);
            delete screen;
        }
        flushDeletes();
    }
    frmCustomerCard* openCard()
    {
        frmCustomerCard* card = frmCustomerCard::instance();
        card->activateWindow();
        QApplication::processEvents();
        return card;
    }
    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static QStringList ids(frmCustomerCardList* list)
    {
        QStringList out;
        for (int r = 0; r < list->lbCustomerListing->ListCount(); ++r)
            out << list->lbCustomerListing->Cell(r, 0);
        return out;
    }
    // Types the search text and presses Return in the search field.
    static void search(frmCustomerCardList* list, const QString& mode, const QString& text)
    {
        list->pmSearchCustomerBy->setListIndex(list->pmSearchCustomerBy->findText(mode));
        list->EditField1->clear();
        typeText(list->EditField1, text);
        QTest::keyClick(list->EditField1, Qt::Key_Return);
    }

    UserSeams seams;
    ScriptedMessages messages;
    TempInstall install;
    std::vector<QWidget*> modal;
    std::function<void(frmCustomerCardList*)> onModal;
};

TEST_F(CustomerWindows, ANewCustomerIsStoredWithTheFixedValuesThenUpdatedKeepingTheBalance)
{
    frmCustomerCard* card = openCard();
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->windowTitle(), "Customer Information");
    EXPECT_EQ(card->size(), QSize(783, 517));
    EXPECT_EQ(card->TabPanel1->tabText(0), "Billing Info");
    EXPECT_EQ(card->TabPanel1->currentIndex(), 0);
    EXPECT_EQ(card->txtCustID->text(), "");
    EXPECT_EQ(card->lbLast_Update->text(), "");
    EXPECT_EQ(card->txtCustBalance->text(), "0");
    EXPECT_FALSE(card->txtCustBalance->isVisibleTo(card));
    EXPECT_FALSE(card->pmCurrencyName->isVisibleTo(card));
    EXPECT_EQ(card->pmCurrencyName->ListCount(), 0);  // no currency yet: not even "N/A"
    EXPECT_EQ(QApplication::focusWidget(), card->txtCustName);

    // An empty name: the message, the focus back in the name, nothing stored.
    click(card->cmdSave);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Customer name cannot be blank"});
    EXPECT_EQ(QApplication::focusWidget(), card->txtCustName);
    EXPECT_EQ(value("select count(*) from customer_master").toInt(), 0);

    typeText(card->txtCustName, QStringLiteral("Zoë Åberg"));
    typeText(card->txtCustCity, "Lund");
    click(card->cmdSave);
    EXPECT_EQ(messages.dialogMessages().last(), "Add new customer complete");
    EXPECT_EQ(card->txtCustID->text(), "1000");
    const QString row = QStringLiteral("select %1 from customer_master where customer_id = 1000");
    EXPECT_EQ(value(row.arg("customer_name")).toString(), QStringLiteral("Zoë Åberg"));
    EXPECT_EQ(value(row.arg("customer_code")).toString(), "CUC1000");
    EXPECT_EQ(value(row.arg("Payment_Term_ID")).toInt(), 1);
    EXPECT_EQ(value(row.arg("Country_ID")).toInt(), 1);
    EXPECT_EQ(value(row.arg("foreign_currency_flag")).toInt(), 1);
    EXPECT_EQ(value(row.arg("allow_delete_flag")).toInt(), 1);
    EXPECT_EQ(value(row.arg("sales_person_name")).toString(), "NOT DEFINE YET");
    EXPECT_EQ(value(row.arg("customer_owner_CPRNO")).toString(), "NOT DEFINE YET");
    EXPECT_EQ(value(row.arg("currency_code")).toString(), "CUR0");  // an empty pop-up saves CUR0
    EXPECT_EQ(value(row.arg("customer_currency_code")).toString(), "CUR0");
    EXPECT_EQ(value(row.arg("currency_symbol")).toString(), "");

    // The second Save rewrites the same row; the stored balances stay whatever the card shows.
    exec("update customer_master set customer_Balance = 50, customer_FC_Balance = 60 where customer_id = 1000;");
    card->txtCustBalance->setText("999");
    typeText(card->txtCustCity, " Nord");
    click(card->cmdSave);
    EXPECT_EQ(messages.dialogMessages().last(), "Save complete");
    EXPECT_EQ(value("select count(*) from customer_master").toInt(), 1);
    EXPECT_EQ(value(row.arg("customer_city")).toString(), "Lund Nord");
    EXPECT_DOUBLE_EQ(value(row.arg("customer_Balance")).toDouble(), 50);
    EXPECT_DOUBLE_EQ(value(row.arg("customer_FC_Balance")).toDouble(), 60);
    EXPECT_EQ(value(row.arg("customer_code")).toString(), "CUC1000");

    // Esc closes the card; a fresh one is blank.
    QTest::keyClick(card->txtCustName, Qt::Key_Escape);
    EXPECT_EQ(frmCustomerCard::existing(), nullptr);
    flushDeletes();
    EXPECT_EQ(openCard()->txtCustName->text(), "");
}

TEST_F(CustomerWindows, CurrencyPopupSameAsBillingAndNew)
{
    modDataType::Currency_Master_Structure euro;
    euro.currency_ID = 1001;
    euro.Currency_Name = "EUR";
    ASSERT_EQ(modDBE::Insert_Currency_Master(euro), 1);
    modDataType::Currency_Master_Structure dollar;
    dollar.currency_ID = 1000;
    dollar.Currency_Name = "US$";
    ASSERT_EQ(modDBE::Insert_Currency_Master(dollar), 1);
    frmCustomerCard* card = openCard();
    EXPECT_EQ(card->pmCurrencyName->ListCount(), 3);
    EXPECT_EQ(card->pmCurrencyName->List(1), "US$");  // by id, not by name
    EXPECT_EQ(card->pmCurrencyName->Text(), "N/A");

    typeText(card->txtCustName, "Bo");
    typeText(card->txtCustomerCompany, "Bo AB");
    typeText(card->txtCustPhone, "555");
    card->TabPanel1->setCurrentIndex(1);
    typeText(card->txtCustShippingAddress, "old dock");
    click(card->cmdSameAsBilling);
    EXPECT_EQ(card->txtCustShippingName->text(), "Bo");
    EXPECT_EQ(card->txtCustShippingCompany->text(), "Bo AB");
    EXPECT_EQ(card->txtCustShippingAddress->toPlainText(), "");  // an empty billing address empties it
    EXPECT_EQ(card->TabPanel1->currentIndex(), 1);

    card->pmCurrencyName->setListIndex(1);
    click(card->cmdSave);
    EXPECT_EQ(value("select currency_code from customer_master").toString(), "CUR1000");
    EXPECT_EQ(value("select currency_name from customer_master").toString(), "US$");
    EXPECT_EQ(value("select customer_shipping_name from customer_master").toString(), "Bo");

    click(card->cmdAddNew);
    EXPECT_EQ(card->txtCustID->text(), "");
    EXPECT_EQ(card->txtCustName->text(), "");
    EXPECT_EQ(card->txtCustShippingName->text(), "");
    EXPECT_EQ(card->txtCustDiscount->text(), "0");
    EXPECT_EQ(card->pmCurrencyName->Text(), "US$");  // kept
    EXPECT_EQ(card->TabPanel1->currentIndex(), 1);   // kept
}

TEST_F(CustomerWindows, TheListSearchesByEachModeWithNonAsciiNames)
{
    addCustomer(1000, "Joanna", "555-100", "jo@example.com");
    addCustomer(1001, "ANNE", "555-200", "anne@example.com", 100);
    addCustomer(1002, QStringLiteral("Ölaf Östberg"), "777", QStringLiteral("olaf@exämple.se"), 101);
    addCustomer(1003, "o brien", "888", "ob@example.com", -1);  // tomorrow

    onModal = [&](frmCustomerCardList* list) {
        EXPECT_EQ(QApplication::activeModalWidget(), list);
        EXPECT_EQ(list->windowTitle(), "Customer Listing");
        EXPECT_EQ(list->pmSearchCustomerBy->Text(), "By Name");
        EXPECT_EQ(list->lbCustomerListing->Heading(3), "Email");
        QStringList opening = ids(list);
        opening.sort();
        EXPECT_EQ(opening, (QStringList{"1000", "1001"}));  // 100 days back through today

        search(list, "By Name", "ann");
        QStringList found = ids(list);
        found.sort();
        EXPECT_EQ(found, (QStringList{"1000", "1001"}));
        search(list, "By Name", QStringLiteral("öST"));
        EXPECT_EQ(ids(list), QStringList{"1002"});
        search(list, "By Email", QStringLiteral("EXÄMPLE"));
        EXPECT_EQ(ids(list), QStringList{"1002"});
        search(list, "By Phone", "555-2");
        EXPECT_EQ(ids(list), QStringList{"1001"});
        search(list, "By ID", "1003");
        EXPECT_EQ(ids(list), QStringList{"1003"});
        // A percent sign is a wildcard of the bound pattern, never part of the statement.
        search(list, "By Name", "o b%n");
        EXPECT_EQ(ids(list), QStringList{"1003"});

        // The text is cleaned of apostrophes and outer blanks, and stays selected.
        messages.clear();
        search(list, "By Name", "o'brien ");
        EXPECT_EQ(list->EditField1->text(), "o brien");
        EXPECT_EQ(list->EditField1->selectedText(), "o brien");
        EXPECT_EQ(ids(list), QStringList{"1003"});
        // No match: the message, and the rows of the last search stay.
        search(list, "By Name", "nobody");
        EXPECT_EQ(messages.dialogMessages(), QStringList{"No record found"});
        EXPECT_EQ(messages.dialogs().back().actionCaption, "Ok");
        EXPECT_EQ(ids(list), QStringList{"1003"});
        search(list, "By ID", "abc");
        EXPECT_EQ(messages.dialogMessages().size(), 2);

        // "All" lists every customer by name at once.
        list->pmSearchCustomerBy->setListIndex(list->pmSearchCustomerBy->findText("All"));
        EXPECT_EQ(ids(list), (QStringList{"1001", "1000", "1003", "1002"}));
        QTest::keyClick(list->EditField1, Qt::Key_Escape);
        EXPECT_EQ(frmCustomerCardList::existing(), nullptr);
    };
    EXPECT_EQ(frmCustomerCardList::instance()->setCustomerListCallerType("CustomerMaster"), 0);
    EXPECT_EQ(modal.size(), 1u);
}

TEST_F(CustomerWindows, PicksFillTheCardAndTheSalesScreen)
{
    addCustomer(1000, "Joanna", "555-100", "jo@example.com");
    addCustomer(1001, "ANNE", "555-200", "anne@example.com");
    exec("update customer_master set customer_FC_Balance = 12.5 where customer_id = 1001;");

    // From the card's id label: the picked customer is loaded into the card.
    frmCustomerCard* card = openCard();
    onModal = [&](frmCustomerCardList* list) {
        EXPECT_EQ(list->callerType(), "CustomerMaster");
        search(list, "By Name", "anne");
        list->lbCustomerListing->setListIndex(0);
        list->lbCustomerListing_DoubleClick();
        EXPECT_EQ(frmCustomerCardList::existing(), nullptr);
    };
    QTest::mouseClick(card->txtCustID, Qt::LeftButton);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(card->txtCustID->text(), "1001");
    EXPECT_EQ(card->txtCustName->text(), "ANNE");
    EXPECT_EQ(card->txtCustBalance->text(), "12.5");
    flushDeletes();

    // From the sales screen, "Invoice" and "Booking" both fill its customer labels; Enter picks.
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    for (const char* caller : {"Invoice", "Booking"}) {
        screen->lbCust_ID->clear();
        onModal = [&](frmCustomerCardList* list) {
            search(list, "By Name", "joanna");
            list->activateWindow();
            QApplication::processEvents();
            QTest::keyClick(list->EditField1, Qt::Key_Tab);
            EXPECT_EQ(list->lbCustomerListing->ListIndex(), 0);  // the list took the focus
            QTest::keyClick(list->lbCustomerListing, Qt::Key_Enter, Qt::KeypadModifier);
            EXPECT_EQ(frmCustomerCardList::existing(), nullptr);
        };
        frmCustomerCardList::instance()->setCustomerListCallerType(caller);
        EXPECT_EQ(screen->lbCust_ID->text(), "1000") << caller;
        EXPECT_EQ(screen->lbCust_Name->text(), "Joanna") << caller;
        flushDeletes();
    }

    // Exit writes nothing into the opener.
    screen->lbCust_ID->setText("kept");
    onModal = [&](frmCustomerCardList* list) {
        list->lbCustomerListing->setListIndex(0);
        click(list->cmdExit);
    };
    frmCustomerCardList::instance()->setCustomerListCallerType("Invoice");
    EXPECT_EQ(screen->lbCust_ID->text(), "kept");
}

TEST_F(CustomerWindows, AFailedListStatementLeavesTheListEmptyWithALogLine)
{
    LogWatch log(install);
    addCustomer(1000, "Joanna", "555", "jo@example.com");
    exec("ALTER TABLE customer_master RENAME TO customer_master_gone;");
    onModal = [&](frmCustomerCardList* list) {
        EXPECT_EQ(list->lbCustomerListing->ListCount(), 0);
        search(list, "By Name", "jo");
        EXPECT_EQ(list->lbCustomerListing->ListCount(), 0);
        click(list->cmdExit);
    };
    frmCustomerCardList::instance()->setCustomerListCallerType("Invoice");
    EXPECT_TRUE(log.text().contains("frmCustomerCardList.Event_Open() : Database Error"));
    EXPECT_TRUE(log.text().contains("frmCustomerCardList.EditField1_KeyDown() : Database Error"));
}
