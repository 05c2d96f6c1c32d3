// The memo lists of an invoice and of a purchase order, as drawn on the report engine.
#include "SettlementFixture.h"
#include "data/GoodsReceiveTestData.h"
#include "data/LogWatch.h"
#include "reports/ReportTestSupport.h"
#include "reports/documents/CreditDebitMemoReport.h"

namespace {

class CreditDebitMemoReport : public SettlementTest {
protected:
    void SetUp() override
    {
        SettlementTest::SetUp();
        testdata::exec("INSERT INTO company_master (company_ID, company_name, Currency_symbol, defaultpapertype) "
                       "VALUES (100, 'Tavlora Rentals', 'EUR', 'A4');");
    }

    static void addArRow(int id, const QString& documentNo, const char* type, double before, double adjusted)
    {
        modDataType::AR_Adjustment_Master_Structure a;
        a.adjustment_id = id;
        a.Adj_Document_Type = type;
        a.Adj_Document_No = documentNo;
        a.adj_document_amount = a.adj_document_FC_Amount = before;
        a.adj_document_adjusted_amount = a.adj_document_adjusted_FC_amount = adjusted;
        a.adj_document_bal_amount = a.adj_document_bal_fc_amount = before - adjusted;
        ASSERT_EQ(modDBE::Insert_AR_Adjustment_Master(a), 1);
    }

    // The texts of the page that lie on one line with `first` (the table row it starts).
    static QStringList rowOf(const ReportPage& page, const QString& first)
    {
        int top = -1;
        for (const ReportTextItem& t : page.texts()) {
            if (t.text == first) {
                top = t.top;
                break;
            }
        }
        QStringList out;
        for (const ReportTextItem& t : page.texts()) {
            if (top >= 0 && t.top == top)
                out << t.text;
        }
        return out;
    }
};

}  // namespace

TEST_F(CreditDebitMemoReport, TheInvoiceListShowsReceiptsThenItsOwnMemos)
{
    storeInvoice(1000, 100, 100);
    // Two receipts taken on the invoice (the second has two rows: only its first shows), and two memos.
    receipttest::addReceipt(receipttest::receipt(2001, "INV1000", 10, 100));
    receipttest::addReceipt(receipttest::receipt(2000, "INV1000", 20, 90));
    receipttest::addReceipt(receipttest::receipt(2002, "INV1001", 5, 5));  // another invoice's
    addArRow(1004, "INV1000", "Debit", 70, -12.5);
    addArRow(1000, "REC2001", "Credit", 90, 20);
    addArRow(1001, "REC2000", "Credit", 100, 10);
    addArRow(1002, "REC2001", "Credit", 1, 1);
    addArRow(1003, "INV1000", "Credit", 82.5, 1234.5);
    addArRow(1005, "REC2002", "Credit", 5, 5);

    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_CRDR_Invoice_A4(1000, false, report, 5), 0);
    ASSERT_EQ(report.pagesCount(), 1);
    EXPECT_EQ(report.preview().zoom, 50);
    EXPECT_EQ(report.state().PaperHeight, report.mm2px(297));
    const ReportPage& page = report.page(0);
    const QString text = page.plainText();
    for (const char* expected : {"Tavlora Rentals", "Invoice (CR/DR)", "INV1000", "Customer: Ann Lee", "Date",
                                 "Document", "Type", "Balance", "Adjusted", "Final Balance"})
        EXPECT_TRUE(text.contains(expected)) << expected;

    // Receipts in ascending id, then the invoice's memos in ascending id.
    QStringList documents;
    for (const ReportTextItem& t : page.texts()) {
        if (t.text.startsWith("REC") || t.text.startsWith("INV"))
            documents << t.text;
    }
    EXPECT_EQ(documents, (QStringList{"INV1000", "REC2000", "REC2001", "INV1000", "INV1000"}));
    EXPECT_FALSE(text.contains("REC2002"));
    EXPECT_EQ(rowOf(page, "REC2001").mid(1), (QStringList{"REC2001", "Credit", "90.00", "20.00", "70.00"}));
    EXPECT_TRUE(text.contains("1234.50"));
    EXPECT_TRUE(text.contains("-12.50"));
    // 10 + 20 + 1234.5 - 12.5
    EXPECT_TRUE(text.contains("Total Adjusted: 1252.00")) << text.toStdString();
}

TEST_F(CreditDebitMemoReport, ThePurchaseOrderListOnA5AndADirectPrint)
{
    RecordingOutput output;
    grtest::addOrder(1007, "VEC1004", "Acme", 10, 100);
    modDataType::AP_Adjustment_Master_Structure a;
    a.adjustment_Id = 1000;
    a.Adj_Document_Type = "Credit";
    a.Adj_Document_No = "LPO1007";
    a.adj_document_amount = 100;
    a.adj_document_adjusted_amount = 20;
    a.adj_document_bal_amount = 80;
    ASSERT_EQ(modDBE::Insert_AP_Adjustment_Master(a), 1);
    a.adjustment_Id = 1001;
    a.Adj_Document_No = "LPO1008";
    ASSERT_EQ(modDBE::Insert_AP_Adjustment_Master(a), 1);

    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_CRDR_PO_A5(1007, true, report, 100), 0);
    EXPECT_EQ(report.state().PaperHeight, report.mm2px(148));
    const QString text = report.page(0).plainText();
    EXPECT_TRUE(text.contains("PO (CR/DR)"));
    EXPECT_TRUE(text.contains("Vendor: Acme"));
    EXPECT_EQ(text.count("LPO1007"), 2);  // the code in the header and the one row
    EXPECT_FALSE(text.contains("LPO1008"));
    EXPECT_TRUE(text.contains("Total Adjusted: 20.00"));
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.printed[0].job.pageCount, report.pagesCount());
}

TEST_F(CreditDebitMemoReport, AMissingDocumentIsLoggedAndDrawsNothing)
{
    LogWatch log(*install);
    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_CRDR_Invoice_A5(4242, false, report, 100), 0);
    EXPECT_EQ(modDBE::setReport_CRDR_PO_A4(4242, true, report, 100), 0);
    EXPECT_FALSE(report.state().created);
    EXPECT_EQ(testdata::logged(log.text(), "modDBE.setReport_CRDR_Invoice_A5()"),
              QStringList{"AR_Adjustment_Master not found with Invoice ID: 4242"});
    EXPECT_EQ(testdata::logged(log.text(), "modDBE.setReport_CRDR_PO_A4()"),
              QStringList{"AP_Adjustment_Master not found with PO ID: 4242"});

    // A database error is logged under the builder's tag too.
    testdata::dropTable("AR_Adjustment_master");
    storeInvoice(1000, 100, 100);
    EXPECT_EQ(modDBE::setReport_CRDR_Invoice_A4(1000, false, report, 100), 0);
    EXPECT_FALSE(report.state().created);
    EXPECT_TRUE(log.text().contains("\tmodDBE.setReport_CRDR_Invoice_A4() : Database Error: "));
}
