// "Send to mail" of the report window with a document chosen: the send-mail window opens with the
// mail text of the chosen type, as the user sees it.
#include "MailTextsTestData.h"
#include "app/widgets/ClickableLabel.h"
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

TEST_F(ReportWindowMailTest, SendToMailPutsThePeriodAndStatisticTextsIntoTheSendMailWindow)
{
    exec("insert into user_master (user_identity, user_name) values (1000, 'Anna')");
    exec("insert into item_master (Item_ID, item_code, item_name, item_type) values (1, 'ITE1', 'Tent', '1')");
    exec("update sales_invoice_master set Employee_ID = '1000', Employee_Name = 'Anna', "
         "Sales_Inv_Date = '2024-03-05 10:00:00', last_update = '2024-03-05 10:00:00' where Sales_Inv_Id = 1005");
    invoiceLine(1005, "ITE1", "Tent", 2, 60, 0, 120);
    exec("update sales_invoice_detail set last_update = '2024-03-05 10:00:00', item_Rent_Flag = 0, Return_Qty = 0");

    frmReport* w = frmReport::instance();
    w->show();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    pick(w->pmReportType, "End Of Shift Report");
    w->lbEndOfShiftStartDate->setText("2024-03-05 00:00:00");
    w->lbEndOfShiftEndDate->setText("2024-03-05 23:59:59");
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    frmSendMail* mail = frmSendMail::existing();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(QTest::qWaitForWindowActive(mail));
    EXPECT_EQ(mail->toAddressFld->toPlainText(), "");
    EXPECT_EQ(mail->subjectFld->text(), "Acme End Of Shift : 2024-03-05 - 2024-03-05");
    EXPECT_EQ(mail->bodyFld->toPlainText(),
              acmeHeader("End Of Shift : 2024-03-05 - 2024-03-05") +
                  "Shift Staff : Anna     Subtotal : 120.00     Discount : 12.00     Tax : 8.10     Total : 116.10     "
                  "Net Sale : 108.00\n");

    // The client statistic of the customer chosen by name; the typed recipient stays.
    QTest::mouseClick(mail->toAddressFld->viewport(), Qt::LeftButton);
    QTest::keyClicks(mail->toAddressFld, "boss@example.com");
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    pick(w->pmReportType, "Client Sales Statistic Report");
    pick(w->pmCustomerName, "Ann");
    w->lbClientSalesStatisticStartDate->setText("2024-03-01 00:00:00");
    w->lbClientSalesStatisticEndDate->setText("2024-03-31 23:59:59");
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    EXPECT_EQ(frmSendMail::existing(), mail);
    EXPECT_EQ(mail->toAddressFld->toPlainText(), "boss@example.com");
    EXPECT_EQ(mail->subjectFld->text(), "Acme Client Sales Statistic Report");
    EXPECT_EQ(mail->bodyFld->toPlainText(),
              acmeHeader("Client Sales Statistic Report") + "Customer Name: Ann\nItem Sold (Non-rental)\n" +
                  QString(88, '-') + "\nItem No: ITE1     Sold: 2    Tent\n\n\nItem Sold (Rental)\n" + QString(88, '-') +
                  "\n");
    EXPECT_TRUE(messages.dialogs().empty());
}

}  // namespace
