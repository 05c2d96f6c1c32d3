// The mail texts built as strings: one worked example per family, the variants of each family,
// and the paths of a missing document, an empty company, a missing party and a failing statement.
#include "MailTextsTestData.h"
#include "data/LogWatch.h"
#include "mail/MailTexts.h"

using namespace mailtexts_test;
using MailTexts::MailText;

namespace {

class MailTextsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        company();
        customer(1001);
        taxGroup(7, {5, 2.5});
    }
    void TearDown() override { install.reset(); }

    std::unique_ptr<TempInstall> install;
};

const QString kRule(88, '-');

TEST_F(MailTextsTest, TheInvoiceOrderMailReadsAsTheWorkedExample)
{
    invoice(1005, "CUC1001");
    invoiceLine(1005, "ITE1000", "Mug", 2, 10, 0, 20);
    invoiceLine(1005, "ITE1001", "Pot", 1, 100.5, 0.5, 100);

    const MailText m = MailTexts::invoiceOrder(1005);
    EXPECT_TRUE(m.write);
    EXPECT_TRUE(m.writesTo);
    EXPECT_EQ(m.result, 1);
    EXPECT_EQ(m.to, "ann@example.com");
    EXPECT_EQ(m.subject, "Acme Invoice Order Acknowledgment (1005)");
    EXPECT_EQ(m.body.toStdString(),
              (acmeHeader("Invoice: INV1005") + kAnnBlock +
               "ITE1000     Mug\nQty: 2   Unit Price: 10.00   Disc. Amt: .00   Line Total: 20.00\n\n"
               "ITE1001     Pot\nQty: 1   Unit Price: 100.50   Disc. Amt: .50   Line Total: 100.00\n\n"
               "\nSubtotal: 120.00\nDiscount % (10.00): 12.00\nTax % (5.00,2.50): 8.10\nTotal: US$116.10\n")
                  .toStdString());
}

TEST_F(MailTextsTest, OrderFamilyVariantsCarryTheirLabelsBlocksAndRecipients)
{
    invoice(1005, "CUC1001");
    receipt(1003, "INV1005", "2024-03-05 14:20:00", "Cash", "", "(Deposit)", "US$", 12.5);
    receipt(1004, "BKG2001", "2024-03-01 09:00:00", "VisaCard", "REC1003", "(Deposit)", "$", 20);
    receipt(1006, "INV10050", "2024-03-06 09:00:00", "Cash", "", "", "US$", 99);  // another invoice
    booking(2001, "CUC1001");
    vendor(3001);
    purchaseOrder(4001, "VEC3001");
    const QString invoiceTotals =
        "\nSubtotal: 120.00\nDiscount % (10.00): 12.00\nTax % (5.00,2.50): 8.10\nTotal: US$116.10\n";
    const QString bookingBody = acmeHeader("Booking: BKG2001") + kAnnBlock +
                                "ITE1003     Tent\nQty: 1   Unit Price: 50.00   Disc. Amt: .00   Line Total: 50.00\n\n"
                                "\nSubtotal: 50.00\nDiscount % (.00): .00\nTax % (0.00): .00\nTotal: $50.00\n";

    struct Case {
        const char* name;
        MailText mail;
        QString to, subject, body;
    } cases[] = {
        {"invoice with receipts", MailTexts::invoiceOrderWithReceipts(1005), "ann@example.com",
         "Acme Invoice Order Acknowledgment (1005)",
         acmeHeader("Invoice: INV1005") + kAnnBlock + invoiceTotals +
             "\nReceipt ID: 1003     2024-03-05     Cash          US$12.50\n"},
        {"booking", MailTexts::bookingOrder(2001), "ann@example.com", "Acme Booking Order Acknowledgment (2001)",
         bookingBody},
        {"booking with receipts", MailTexts::bookingOrderWithReceipts(2001), "ann@example.com",
         "Acme Booking Order Acknowledgment (2001)",
         bookingBody + "\nReceipt ID: 1004     2024-03-01     VisaCard     REC1003(Deposit)     $20.00\n"},
        {"purchase order", MailTexts::purchaseOrder(4001), "sales@supply.test",
         "Acme Purchase Order Acknowledgment (4001)",
         acmeHeader("PO: LPO4001") + "To:\nSupply Ltd\n9 Mill Ln\n3000 Bern\nBE CH\n\nShip To:\nAcme\n1 Main St\n"
                                     "8000 Zurich\nZH CH\n" + kRule + "\n\n"
                                     "ITE1005     Rope 10 m\nQty: 4   Unit Price: 10.00   Disc. Amt: .00   Line "
                                     "Total: 40.00\n\n\nSubtotal: 40.00\nDiscount % (.00): .00\nTax % (0.00): .00\n"
                                     "Total: CHF40.00\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.mail.result, 1);
        EXPECT_TRUE(c.mail.writesTo);
        EXPECT_EQ(c.mail.to, c.to);
        EXPECT_EQ(c.mail.subject, c.subject);
        EXPECT_EQ(c.mail.body.toStdString(), c.body.toStdString());
    }
}

TEST_F(MailTextsTest, TheInvoiceReceiptMailReadsAsTheWorkedExampleAndTheBookingAddsTheComment)
{
    invoice(1005, "CUC1001");
    receipt(1001, "INV1005", "2024-03-05 10:00:00", "Cash", "", "", "US$", 40);
    receipt(1002, "INV1005", "2024-03-06", "Cheque", "", "", "US$", -0.5);
    booking(2001, "CUC1001");
    receipt(1004, "BKG2001", "2024-03-01 09:00:00", "VisaCard", "", "(Deposit) cash first", "$", 20);

    const MailText inv = MailTexts::invoiceReceipts(1005);
    EXPECT_EQ(inv.result, 1);
    EXPECT_TRUE(inv.writesTo);
    EXPECT_EQ(inv.to, "ann@example.com");
    EXPECT_EQ(inv.subject, "Acme Invoice Receipt Acknowledgment (1005)");
    EXPECT_EQ(inv.body.toStdString(), (acmeHeader("Invoice: INV1005") + kAnnBlock +
                                       "Receipt ID: 1001     2024-03-05     Cash          US$40.00\n"
                                       "Receipt ID: 1002     2024-03-06     Cheque          US$-.50\n")
                                          .toStdString());

    const MailText bkg = MailTexts::bookingReceipts(2001);
    EXPECT_EQ(bkg.result, 1);
    EXPECT_EQ(bkg.subject, "Acme Booking Order Acknowledgment (2001)");
    EXPECT_EQ(bkg.body.toStdString(),
              (acmeHeader("Booking: BKG2001") + kAnnBlock +
               "Receipt ID: 1004     2024-03-01     VisaCard     (Deposit) cash first     $20.00\n")
                  .toStdString());
}

TEST_F(MailTextsTest, TheInvoiceMemoMailReadsAsTheWorkedExampleWithReceiptsInIdOrderThenMemos)
{
    invoice(1005, "CUC1001");
    receipt(1002, "INV1005", "2024-03-06", "Cash", "", "", "US$", 10);
    receipt(1001, "INV1005", "2024-03-05", "Cash", "", "", "US$", 40);
    adjustment("AR_Adjustment_master", "Credit", "REC1002", 60, 10, 50, 1002);
    adjustment("AR_Adjustment_master", "Credit", "REC1001", 100, 40, 60, 0);
    adjustment("AR_Adjustment_master", "Debit", "INV1005", 50, -10, 60, -1);
    adjustment("AR_Adjustment_master", "Credit", "INV10050", 9, 9, 0);  // another invoice's memo
    adjustment("AR_Adjustment_master", "Credit", "REC10010", 9, 9, 0);  // another receipt's row

    const MailText m = MailTexts::invoiceMemos(1005);
    EXPECT_TRUE(m.write);
    EXPECT_FALSE(m.writesTo);
    EXPECT_EQ(m.result, 0);
    EXPECT_EQ(m.subject, "Acme Invoice Credit And Debit (1005)");
    const QString gap(5, ' ');
    EXPECT_EQ(m.body.toStdString(),
              (acmeHeader("Invoice: INV1005") +
               "Type: Credit" + gap + "Doc. No.: REC1001" + gap + "Bef. Bal.: 100.00" + gap + "Adj. Amt.: 40.00" + gap +
               "Final Bal.: 60.00" + gap + "Status: 0\n" +
               "Type: Credit" + gap + "Doc. No.: REC1002" + gap + "Bef. Bal.: 60.00" + gap + "Adj. Amt.: 10.00" + gap +
               "Final Bal.: 50.00" + gap + "Status: 1002\n" +
               "Type: Debit" + gap + "Doc. No.: INV1005" + gap + "Bef. Bal.: 50.00" + gap + "Adj. Amt.: 10.00" + gap +
               "Final Bal.: 60.00" + gap + "Status: -1\n" +
               "\n\n* Status : 0=Valid, -1=Refunded, Other e.g. : 1002 mean this amount is transfered to receipt ID 1002")
                  .toStdString());
}

TEST_F(MailTextsTest, MemoFamilyVariantsBookingAndPurchaseOrder)
{
    booking(2001, "CUC1001");
    vendor(3001);
    purchaseOrder(4001, "VEC3001");
    adjustment("AP_Adjustment_master", "Credit", "LPO4001", 100, 25, 75);
    adjustment("AP_Adjustment_master", "Debit", "LPO4001", 75, -10, 85);
    adjustment("AP_Adjustment_master", "Credit", "LPO40010", 1, 1, 0);
    const QString gap(5, ' ');
    const QString legend =
        "* Status : 0=Valid, -1=Refunded, Other e.g. : 1002 mean this amount is transfered to receipt ID 1002";

    const MailText bkg = MailTexts::bookingMemos(2001);
    EXPECT_TRUE(bkg.write);
    EXPECT_FALSE(bkg.writesTo);
    EXPECT_EQ(bkg.subject, "Acme Booking Credit And Debit (2001)");
    EXPECT_EQ(bkg.body.toStdString(), (acmeHeader("Booking: BKG2001") + "\n\n" + legend).toStdString());

    const MailText po = MailTexts::purchaseOrderMemos(4001);
    EXPECT_TRUE(po.write);
    EXPECT_FALSE(po.writesTo);
    EXPECT_EQ(po.result, 0);
    EXPECT_EQ(po.subject, "Acme Purchase Order Credit And Debit (4001)");
    EXPECT_EQ(po.body.toStdString(),
              (acmeHeader("PO: LPO4001") + "Type: Credit" + gap + "Doc. No.: LPO4001" + gap + "Bef. Bal.: 100.00" +
               gap + "Adj. Amt.: 25.00" + gap + "Final Bal.: 75.00\n" + "Type: Debit" + gap + "Doc. No.: LPO4001" +
               gap + "Bef. Bal.: 75.00" + gap + "Adj. Amt.: 10.00" + gap + "Final Bal.: 85.00\n")
                  .toStdString());
}

TEST_F(MailTextsTest, AMissingDocumentLeavesTheWindowAloneOrEmptiesTheMemoFields)
{
    LogWatch log(*install);
    for (const MailText& m : {MailTexts::invoiceOrder(9), MailTexts::bookingOrder(9), MailTexts::purchaseOrder(9),
                              MailTexts::invoiceOrderWithReceipts(9), MailTexts::bookingOrderWithReceipts(9),
                              MailTexts::invoiceReceipts(9), MailTexts::bookingReceipts(9)}) {
        EXPECT_FALSE(m.write);
        EXPECT_EQ(m.result, 0);
    }
    const QString legend =
        "\n\n* Status : 0=Valid, -1=Refunded, Other e.g. : 1002 mean this amount is transfered to receipt ID 1002";
    for (const MailText& m : {MailTexts::invoiceMemos(9), MailTexts::bookingMemos(9)}) {
        EXPECT_TRUE(m.write);
        EXPECT_FALSE(m.writesTo);
        EXPECT_EQ(m.subject, "");
        EXPECT_EQ(m.body, legend);
    }
    const MailText po = MailTexts::purchaseOrderMemos(9);
    EXPECT_TRUE(po.write);
    EXPECT_EQ(po.subject, "");
    EXPECT_EQ(po.body, "");
    EXPECT_EQ(log.entries(), QStringList());
}

TEST_F(MailTextsTest, AnEmptyCompanyTableGivesEmptyCompanyTextsWithTheirLabels)
{
    exec("delete from company_master");
    invoice(1005, "CUC1001");
    const MailText m = MailTexts::invoiceReceipts(1005);
    EXPECT_EQ(m.result, 1);
    EXPECT_EQ(m.subject, " Invoice Receipt Acknowledgment (1005)");
    EXPECT_TRUE(m.body.startsWith(QString(16, ' ') + "Invoice: INV1005\n\n \n \nEmail: \nPhone:    Fax: \n\n" + kRule +
                                  "\n\n"))
        << m.body.toStdString();
}

TEST_F(MailTextsTest, AMissingPartyLeavesOutTheAddressBlockAndGivesAnEmptyTo)
{
    invoice(1005, "CUC4242");
    purchaseOrder(4001, "VEC9999");
    purchaseOrder(4002, "VEC");
    exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name) values (1002, 'CUC1002', 'Bo')");
    invoice(1006, "CUC1002");

    const MailText inv = MailTexts::invoiceOrder(1005);
    EXPECT_EQ(inv.result, 1);
    EXPECT_EQ(inv.to, "");
    EXPECT_TRUE(inv.body.startsWith(acmeHeader("Invoice: INV1005") + "\nSubtotal: ")) << inv.body.toStdString();
    const MailText rec = MailTexts::invoiceReceipts(1005);
    EXPECT_EQ(rec.to, "");
    EXPECT_EQ(rec.body, acmeHeader("Invoice: INV1005"));
    for (int po : {4001, 4002}) {
        const MailText m = MailTexts::purchaseOrder(po);
        EXPECT_EQ(m.result, 1);
        EXPECT_EQ(m.to, "");
        EXPECT_FALSE(m.body.contains("To:"));
        EXPECT_TRUE(m.body.contains(kRule + "\n\nITE1005     Rope 10 m\n"));
    }
    // A customer without an address, and a failing address lookup: an empty To, never "0".
    EXPECT_EQ(MailTexts::invoiceReceipts(1006).to, "");
    exec("alter table customer_master rename to customer_rows");
    exec("create view customer_master as select Customer_ID, Customer_Code, Customer_Name from customer_rows");
    LogWatch log(*install);
    const MailText failed = MailTexts::invoiceOrder(1006);
    EXPECT_EQ(failed.result, 1);
    EXPECT_EQ(failed.to, "");
    EXPECT_TRUE(log.text().contains("modDBE.getCustomerEmail() : Database Error: "));
}

TEST_F(MailTextsTest, AFailingStatementIsLoggedUnderTheTextsTagAndLeavesTheWindowAlone)
{
    invoice(1005, "CUC1001");
    {
        exec("alter table receipt_master rename to receipt_master_gone");
        LogWatch log(*install);
        EXPECT_FALSE(MailTexts::invoiceOrderWithReceipts(1005).write);
        EXPECT_FALSE(MailTexts::invoiceReceipts(1005).write);
        EXPECT_TRUE(MailTexts::invoiceOrder(1005).write);  // reads no receipt
        const QStringList e = log.entries();
        ASSERT_EQ(e.size(), 2);
        EXPECT_TRUE(e[0].contains("\tmodDBE.setSendEmailForm_Invoice_with Receipt() : Database Error: "));
        EXPECT_TRUE(e[1].contains("\tmodDBE.setSendEmailForm_Receipt_Invoice() : Database Error: "));
        exec("alter table receipt_master_gone rename to receipt_master");
    }
    {
        exec("alter table sales_invoice_master rename to sales_invoice_master_gone");
        LogWatch log(*install);
        const MailText m = MailTexts::invoiceMemos(1005);
        EXPECT_FALSE(m.write);
        const QStringList e = log.entries();
        ASSERT_EQ(e.size(), 2);
        EXPECT_TRUE(e[0].contains("\tmodDBE.setSendEmailForm_CRDR_Invoice() : SQL: select count(*) counter from "
                                  "sales_invoice_master where Sales_Inv_Id = 1005"));
        EXPECT_TRUE(e[1].contains("\tmodDBE.setSendEmailForm_CRDR_Invoice() : Database Error: "));
    }
    {
        exec("alter table AP_Adjustment_master rename to ap_gone");
        purchaseOrder(4001, "VEC3001");
        LogWatch log(*install);
        EXPECT_FALSE(MailTexts::purchaseOrderMemos(4001).write);
        ASSERT_EQ(log.entries().size(), 2);
        EXPECT_TRUE(log.entries()[1].contains("\tmodDBE.setSendEmailForm_CRDR_PO() : Database Error: "));
    }
}

}  // namespace

namespace {

DocumentBlocks::DocumentRow statisticRow(const QString& item, const QString& name, const QVariant& quantity)
{
    DocumentBlocks::DocumentRow row;
    row.set("item_no", item);
    row.set("ITEM_NAME", name);
    row.set("sales_quality", quantity);
    return row;
}

TEST(MailTextFrame, TheStatisticBlockListsSoldThenRentedItemsUnderTheirHeadings)
{
    const QString rule(88, '-');
    EXPECT_EQ(MailTexts::statisticBlock({}, {}),
              "Item Sold (Non-rental)\n" + rule + "\n\n\nItem Sold (Rental)\n" + rule + "\n");
    EXPECT_EQ(MailTexts::statisticBlock({statisticRow("ITE1000", "Mug", 3), statisticRow("ITE12", "Pot", -2)},
                                        {statisticRow("ITE1003", "Tent", QVariant())}),
              "Item Sold (Non-rental)\n" + rule +
                  "\nItem No: ITE1000     Sold: 3    Mug\nItem No: ITE12     Sold: -2    Pot\n\n\n"
                  "Item Sold (Rental)\n" + rule + "\nItem No: ITE1003     Count: 0    Tent\n");
    EXPECT_EQ(MailTexts::fieldRow({"ID: 7", "Name: ", "Part No: "}), "ID: 7     Name:      Part No: \n");
}

}  // namespace
