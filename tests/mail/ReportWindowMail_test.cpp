// "Send to mail" of the report window with a document chosen: the send-mail window opens with the
// mail text of the chosen type, as the user sees it.
#include "MailTextsTestData.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "data/modDBE_mail.h"
#include "mail/frmSendMail.h"
#include "reports/window/frmReport.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace mailtexts_test;

namespace {

void pick(PopupMenu* menu, const QString& text)
{
    for (int i = 0; i < menu->ListCount(); ++i) {
        if (menu->List(i) == text) {
            menu->setListIndex(i);
            return;
        }
    }
    FAIL() << text.toStdString();
}

class ReportWindowMailTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        company();
        customer(1001);
        invoice(1005, "CUC1001");
        receipt(1001, "INV1005", "2024-03-05", "Cash", "", "", "US$", 40);
        vendor(3001);
        purchaseOrder(4001, "VEC3001");
        modDataType::Email_Account_Config_Structure a;
        a.EAC_ID = 1000;
        a.Server_Name = "127.0.0.1";
        a.server_port = 25;
        a.From_Email = "shop@example.com";
        ASSERT_EQ(modDBE::Insert_Email_Account_Config(a), 1);
    }

    void TearDown() override
    {
        for (QWidget* w : {static_cast<QWidget*>(frmReport::existing()), static_cast<QWidget*>(frmSendMail::existing())})
            if (w)
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        install.reset();
    }

    std::unique_ptr<TempInstall> install;
    ScriptedMessages messages;
};

TEST_F(ReportWindowMailTest, SendToMailPutsTheChosenDocumentsTextIntoTheSendMailWindow)
{
    frmReport* w = frmReport::instance();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // A receipt chosen as such: the acknowledgment of the invoice it was paid to.
    pick(w->pmReportType, "Receipt");
    pick(w->pmReceiptDocumentType, "Receipt");
    w->lbReceiptDocumentList->AddRow({"1001", "INV1005"});
    w->lbReceiptDocumentList->setListIndex(0);
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    frmSendMail* mail = frmSendMail::existing();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_TRUE(QTest::qWaitForWindowActive(mail));
    EXPECT_EQ(mail->toAddressFld->toPlainText(), "ann@example.com");
    EXPECT_EQ(mail->subjectFld->text(), "Acme Invoice Receipt Acknowledgment (1005)");
    EXPECT_TRUE(mail->bodyFld->toPlainText().endsWith("Receipt ID: 1001     2024-03-05     Cash          US$40.00\n"));

    // A purchase order's memos: subject and body replaced, the recipient kept.
    pick(w->pmReportType, "Credit/Debit Report");
    pick(w->pmCRDRDocumentType, "Purchase Order");
    w->lbCRDRList->AddRow({"4001", "Supply Ltd"});
    w->lbCRDRList->setListIndex(0);
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    EXPECT_EQ(frmSendMail::existing(), mail);
    EXPECT_EQ(mail->toAddressFld->toPlainText(), "ann@example.com");
    EXPECT_EQ(mail->subjectFld->text(), "Acme Purchase Order Credit And Debit (4001)");
    EXPECT_EQ(mail->bodyFld->toPlainText(), acmeHeader("PO: LPO4001"));

    // The purchase order itself goes to the vendor.
    pick(w->pmReportType, "Purchase Order");
    w->lbPOList->AddRow({"4001", "Supply Ltd"});
    w->lbPOList->setListIndex(0);
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    EXPECT_EQ(mail->toAddressFld->toPlainText(), "sales@supply.test");
    EXPECT_EQ(mail->subjectFld->text(), "Acme Purchase Order Acknowledgment (4001)");
    EXPECT_TRUE(messages.dialogs().empty());
}

}  // namespace
