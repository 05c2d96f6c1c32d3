// The mail texts written into the send-mail window: exactly the fields each text names, nothing
// into a window that closed itself for want of a mail account, nothing on a missing document.
#include "MailTextsTestData.h"
#include "data/modDBE_mail.h"
#include "mail/frmSendMail.h"
#include "mail/modDBE_mailtexts_ui.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

using namespace mailtexts_test;

namespace {

class MailTextsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        company();
        customer(1001);
        invoice(1005, "CUC1001");
        receipt(1001, "INV1005", "2024-03-05", "Cash", "", "", "US$", 40);
    }

    void TearDown() override
    {
        delete frmSendMail::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        install.reset();
    }

    static void addAccount()
    {
        modDataType::Email_Account_Config_Structure a;
        a.EAC_ID = 1000;
        a.Server_Name = "127.0.0.1";
        a.server_port = 25;
        a.From_Email = "shop@example.com";
        ASSERT_EQ(modDBE::Insert_Email_Account_Config(a), 1);
    }

    static frmSendMail* openedByUser()
    {
        frmSendMail* w = frmSendMail::instance();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
        QTest::mouseClick(w->toAddressFld->viewport(), Qt::LeftButton);
        QTest::keyClicks(w->toAddressFld, "typed@example.com");
        QTest::mouseClick(w->ccAddressFld->viewport(), Qt::LeftButton);
        QTest::keyClicks(w->ccAddressFld, "boss@example.com");
        return w;
    }

    std::unique_ptr<TempInstall> install;
    ScriptedMessages messages;
};

TEST_F(MailTextsWindowTest, ATextFillsExactlyItsFieldsOfTheOpenWindow)
{
    addAccount();
    frmSendMail* w = openedByUser();

    EXPECT_EQ(modDBE::setSendEmailForm_Receipt_Invoice(1005), 1);
    EXPECT_EQ(frmSendMail::instance(), w);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->toAddressFld->toPlainText(), "ann@example.com");  // the typed address replaced
    EXPECT_EQ(w->ccAddressFld->toPlainText(), "boss@example.com");
    EXPECT_EQ(w->subjectFld->text(), "Acme Invoice Receipt Acknowledgment (1005)");
    EXPECT_EQ(w->bodyFld->toPlainText(), MailTexts::invoiceReceipts(1005).body);

    // A memo keeps the recipient and replaces subject and body.
    EXPECT_EQ(modDBE::setSendEmailForm_CRDR_Invoice(1005), 0);
    EXPECT_EQ(w->toAddressFld->toPlainText(), "ann@example.com");
    EXPECT_EQ(w->subjectFld->text(), "Acme Invoice Credit And Debit (1005)");
    EXPECT_TRUE(w->bodyFld->toPlainText().startsWith("Acme" + QString(16, ' ') + "Invoice: INV1005\n"));

    // A missing document: the order and receipt texts leave every field; the memo empties subject.
    const QString body = w->bodyFld->toPlainText();
    EXPECT_EQ(modDBE::setSendEmailForm_Invoice(9), 0);
    EXPECT_EQ(modDBE::setSendEmailForm_Receipt_Booking(9), 0);
    EXPECT_EQ(w->subjectFld->text(), "Acme Invoice Credit And Debit (1005)");
    EXPECT_EQ(w->bodyFld->toPlainText(), body);
    EXPECT_EQ(modDBE::setSendEmailForm_CRDR_PO(9), 0);
    EXPECT_EQ(w->subjectFld->text(), "");
    EXPECT_EQ(w->bodyFld->toPlainText(), "");
    EXPECT_EQ(w->toAddressFld->toPlainText(), "ann@example.com");

    // A list: subject and body from the search's set, the recipient kept.
    SqlStatement customers = App::RSysDB().prepare("select * from customer_master where Customer_ID = 1001");
    EXPECT_EQ(modDBE::setSendEmailForm_Customer_List(customers), 0);
    EXPECT_EQ(w->toAddressFld->toPlainText(), "ann@example.com");
    EXPECT_EQ(w->subjectFld->text(), "Acme Customer List");
    EXPECT_TRUE(w->bodyFld->toPlainText().endsWith("ID: 1001     Company Name: Ann AG     Contact Name: Ann     "
                                                   "Phone:      Fax:      Email: ann@example.com\n"));
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(MailTextsWindowTest, ATextOpensTheWindowWhenItIsNotOpen)
{
    addAccount();
    ASSERT_EQ(frmSendMail::existing(), nullptr);
    EXPECT_EQ(modDBE::setSendEmailForm_Invoice_With_Receipt(1005), 1);
    frmSendMail* w = frmSendMail::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Send Mail");
    EXPECT_EQ(w->toAddressFld->toPlainText(), "ann@example.com");
    EXPECT_EQ(w->subjectFld->text(), "Acme Invoice Order Acknowledgment (1005)");
    EXPECT_TRUE(w->bodyFld->toPlainText().endsWith("\n\nReceipt ID: 1001     2024-03-05     Cash          US$40.00\n"));
}

TEST_F(MailTextsWindowTest, WithoutAMailAccountNothingIsWrittenAndTheResultIs0)
{
    EXPECT_EQ(modDBE::setSendEmailForm_Invoice(1005), 0);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Please set the email SMTP config first"}));
    EXPECT_EQ(modDBE::setSendEmailForm_Receipt_Invoice(1005), 0);
    EXPECT_EQ(modDBE::setSendEmailForm_CRDR_Invoice(1005), 0);
    EXPECT_EQ(messages.dialogs().size(), 1u);  // the closing window is not opened again
    frmSendMail* closed = frmSendMail::instance();
    EXPECT_FALSE(closed->isOpen());
    EXPECT_EQ(closed->subjectFld->text(), "");
    EXPECT_EQ(closed->bodyFld->toPlainText(), "");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->objectName() == "frmSendMail");
}

}  // namespace
