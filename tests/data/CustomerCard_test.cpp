#include "app/App.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/modDBE_party_ui.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using modDataType::Customer_Master_Structure;

// The card as its open event leaves it: "N/A" and the currency names.
frmCustomerCard* freshCard()
{
    if (frmCustomerCard* old = frmCustomerCard::existing())
        delete old;
    frmCustomerCard* card = frmCustomerCard::instance();
    card->pmCurrencyName->AddRows({"N/A", "US$", "HK$"});
    card->pmCurrencyName->setListIndex(0);
    return card;
}

void insertCustomer(int id, const QString& currencySymbol)
{
    Customer_Master_Structure c;
    c.Customer_ID = id;
    c.Customer_Code = QStringLiteral("CUC%1").arg(id);
    c.Customer_Name = "Ann O'Neil";
    c.Customer_Address = "1 Road\nTown";
    c.Customer_City = "City";
    c.Customer_Email = "ann@example.com";
    c.Customer_Contact_Phone = "555";
    c.customer_Discount = 2.5;
    c.customer_credit_Limit = 1500000;
    c.customer_Balance = 10;
    c.customer_FC_Balance = 12.75;
    c.Currency_Symbol = currencySymbol;
    c.Customer_Comments = "note";
    c.Customer_Shipping_Address = "Dock 4";
    c.Customer_Shipping_State = "Bay";
    ASSERT_EQ(modDBE::Insert_Customer_Master(c), 1);
}

}  // namespace

TEST(CustomerCard, FillShowsTheRowAndChoosesTheCurrencyIgnoringCase)
{
    TempInstall install;
    LogWatch log(install);
    insertCustomer(1000, "hk$");
    ASSERT_TRUE(App::RSysDB().execScript("UPDATE customer_master SET last_update = '2026-01-02 03:04:05';"));
    frmCustomerCard* card = freshCard();
    EXPECT_EQ(modDBE::setCustomer_Master_Form(1000), 1);
    EXPECT_EQ(card->txtCustID->text(), "1000");
    EXPECT_EQ(card->txtCustName->text(), "Ann O'Neil");
    EXPECT_EQ(card->txtCustAddress->toPlainText(), "1 Road\nTown");
    EXPECT_EQ(card->txtCustCity->text(), "City");
    EXPECT_EQ(card->txtCustEmail->text(), "ann@example.com");
    EXPECT_EQ(card->txtContactPhone->text(), "555");
    EXPECT_EQ(card->txtCustDiscount->text(), "2.5");
    EXPECT_EQ(card->txtCustCreditLimit->text(), "1500000");
    EXPECT_EQ(card->txtCustBalance->text(), "12.75");  // customer_FC_Balance
    EXPECT_EQ(card->txtCustComments->toPlainText(), "note");
    EXPECT_EQ(card->pmCurrencyName->Text(), "HK$");
    EXPECT_EQ(card->txtCustShippingAddress->toPlainText(), "Dock 4");
    EXPECT_EQ(card->txtCustShippingState->text(), "Bay");
    EXPECT_EQ(card->lbLast_Update->text(), "2026-01-02 03:04:05");
    EXPECT_EQ(log.text(), "");
    delete card;
}

TEST(CustomerCard, UnknownCurrencySelectsNA)
{
    TempInstall install;
    LogWatch log(install);
    insertCustomer(1000, "");
    frmCustomerCard* card = freshCard();
    card->pmCurrencyName->setListIndex(2);
    EXPECT_EQ(modDBE::setCustomer_Master_Form(1000), 1);
    EXPECT_EQ(card->pmCurrencyName->ListIndex(), 0);
    EXPECT_EQ(card->pmCurrencyName->Text(), "N/A");
    delete card;
}

TEST(CustomerCard, MissingRowOrDatabaseErrorLeavesTheCardAsItWas)
{
    TempInstall install;
    LogWatch log(install);
    insertCustomer(1000, "US$");
    frmCustomerCard* card = freshCard();
    card->txtCustID->setText("77");
    card->txtCustName->setText("typed");
    EXPECT_EQ(modDBE::setCustomer_Master_Form(1001), 1);
    EXPECT_EQ(card->txtCustID->text(), "77");
    EXPECT_EQ(card->txtCustName->text(), "typed");
    EXPECT_EQ(log.text(), "");

    ASSERT_TRUE(App::RSysDB().execScript("DROP TABLE customer_master;"));
    EXPECT_EQ(modDBE::setCustomer_Master_Form(1000), 0);
    EXPECT_EQ(card->txtCustID->text(), "77");
    EXPECT_EQ(card->txtCustName->text(), "typed");
    EXPECT_TRUE(log.text().contains("\tmodDBE.setCustomer_Master_Form() : Database Error: 1\n\n"));
    delete card;
}

TEST(CustomerCard, LoadAndSaveUnchangedKeepsAnApostropheOnce)
{
    TempInstall install;
    LogWatch log(install);
    insertCustomer(1000, "US$");
    frmCustomerCard* card = freshCard();
    ASSERT_EQ(modDBE::setCustomer_Master_Form(1000), 1);
    // What the card's save hands the update.
    Customer_Master_Structure edit;
    edit.Customer_ID = card->txtCustID->text().toInt();
    edit.Customer_Name = card->txtCustName->text();
    edit.Currency_Symbol = card->pmCurrencyName->Text();
    ASSERT_EQ(modDBE::Update_Customer_Master(edit), 1);
    EXPECT_EQ(modDBE::getCustomerName(1000), "Ann O'Neil");
    delete card;
}
