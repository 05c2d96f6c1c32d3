// The sales invoice on A5 and both rolls, the invoice with receipts on every paper, long
// invoices over several pages, and the value helpers of the document blocks.
#include "SalesDocumentFixture.h"

#include "reports/documents/DocumentBlocks.h"
#include "reports/documents/SalesInvoiceDocuments.h"

#include <QDir>
#include <QRegularExpression>

using namespace salesdoc;

namespace {

class SalesInvoicePapers : public SalesDocumentTest {
protected:
    void addReceipts()
    {
        addReceipt(3001, "INV1000", "Cash", "Processed", "", 10);
        addReceipt(3002, "INV1000", "Card", "Refunded", "REC9", -4.125);
        addReceipt(3003, "BKG1000", "Cash", "Processed", "", 99);  // a booking's, not the invoice's
    }
};

}  // namespace

TEST(DocumentValues, MasksDatesCodesAndNetPrices)
{
    using namespace DocumentBlocks;
    struct Case {
        double value;
        const char* unsignedText;
        const char* signedText;
    };
    for (const Case& c : {Case{0, ".00", ".00"}, Case{0.5, ".50", ".50"}, Case{-0.5, ".50", "-.50"},
                          Case{5, "5.00", "5.00"}, Case{1234.5, "1234.50", "1234.50"}, Case{-12.5, "12.50", "-12.50"},
                          Case{2.675, "2.68", "2.68"}, Case{-2.675, "2.68", "-2.68"}, Case{0.004, ".00", ".00"}}) {
        EXPECT_EQ(maskUnsigned(c.value), c.unsignedText) << c.value;
        EXPECT_EQ(maskSigned(c.value), c.signedText) << c.value;
    }
    EXPECT_EQ(sqlDate("2026-03-05 14:22:10"), "2026-03-05");
    EXPECT_EQ(sqlDate(""), "");
    EXPECT_EQ(sqlDate("soon"), "");
    EXPECT_EQ(codeWithoutPrefix("ITE1000"), "1000");
    EXPECT_EQ(codeWithoutPrefix("ITE"), "");
    EXPECT_EQ(codeWithoutPrefix("IT"), "");
    EXPECT_DOUBLE_EQ(netUnitPrice(10, 6, 4), 8.5);
    EXPECT_DOUBLE_EQ(netUnitPrice(10, 6, 0), 10);
    EXPECT_DOUBLE_EQ(netUnitPrice(25, 0, -1), 25);
}

TEST_F(SalesInvoicePapers, A5PrintsTheGreetingInTheLetterheadAndSignsEveryLineAmount)
{
    exec("UPDATE sales_invoice_detail SET Sales_Inv_Dtl_FC_Disc_Amount = -1 WHERE Item_No = 'ITE2001';");
    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_Invoice_A5(1000, false, report, 100), 0);
    const ReportPage& page = report.page(0);
    EXPECT_EQ(rowOf(page, "Phone: 555-1      Fax: 555-2"),
              (QStringList{"Phone: 555-1      Fax: 555-2", "Thanks for your order !"}));
    EXPECT_EQ(rowOf(page, "2001"), (QStringList{"2001", "Tent", "2", "10.00", "-1.00", "19.00"}));
    EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "Chair (Refund)", "1", "12.50", ".00", "-12.50"}));
    EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "30.00"}));  // "#.00" on A5
    EXPECT_FALSE(allTexts(report).contains("Bill To :"));
    EXPECT_EQ(allTexts(report).last(), "Thanks for your order !");
    EXPECT_EQ(find(report.page(report.pagesCount() - 1), "Thanks for your order !") != nullptr, true);
    EXPECT_EQ(report.preview().zoom, 50);
    EXPECT_EQ(report.state().PaperHeight, report.mm2px(148));
}

TEST_F(SalesInvoicePapers, RollsPrintNetPricesAndTheirOwnSizes)
{
    exec("UPDATE sales_invoice_detail SET Sales_Inv_Qty = 4, Sales_Inv_Dtl_FC_Disc_Amount = 6 "
         "WHERE Item_No = 'ITE2001';");
    addLine(1000, "ITE2003", "Lamp", 0, 20, 3, 0);          // quantity 0: the unit price
    addLine(1000, "ITE2004", "Cup", 1, 0.5, 0, 0.5);        // below 1: no leading zero
    struct Paper {
        modDBE::DocumentBuilder build;
        int nameSize, size, zoomWidth;
    };
    for (const Paper& p : {Paper{&modDBE::setReport_Invoice_72, 10, 8, 80}, Paper{&modDBE::setReport_Invoice_60, 8, 6, 57}}) {
        VedozAzuzov report;
        EXPECT_EQ(p.build(1000, false, report, 100), 0);
        ASSERT_TRUE(report.state().finished);
        const ReportPage& page = report.page(0);
        expectRollHead(report, p.zoomWidth, p.nameSize, "Invoice", "INV1000");
        EXPECT_EQ(rowOf(page, "Tent"), (QStringList{"Tent", "4", "8.50", "19.00"}));
        EXPECT_EQ(rowOf(page, "Lamp"), (QStringList{"Lamp", "0", "20.00", ".00"}));
        EXPECT_EQ(rowOf(page, "Cup"), (QStringList{"Cup", "1", ".50", ".50"}));
        EXPECT_EQ(find(page, "Tent")->points, p.size);
        EXPECT_FALSE(find(page, "Tent")->bold);
        EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "-30.00"}));
        EXPECT_EQ(rowOf(page, "Tax % (5.00,2.50): "), (QStringList{"Tax % (5.00,2.50): ", ".49"}));
        const QStringList texts = allTexts(report);
        EXPECT_FALSE(texts.contains("Ada Berg"));  // nothing of the customer on a roll
        EXPECT_EQ(texts.value(texts.indexOf("Notes :") + 1), "Return by Friday");
        EXPECT_EQ(texts.last(), "Thanks for your order !");
        EXPECT_TRUE(find(page, "Thanks for your order !")->bold);
    }
}

TEST_F(SalesInvoicePapers, WithReceiptsEveryPaperListsTheInvoicesReceiptsAndTheirSum)
{
    addReceipts();
    {
        VedozAzuzov report;
        EXPECT_EQ(modDBE::setReport_InvoiceWithReceipt_A4(1000, false, report, 100), 0);
        const ReportPage& page = report.page(report.pagesCount() - 1);
        const QStringList texts = allTexts(report);
        EXPECT_TRUE(texts.contains("Invoice & Receipt"));
        EXPECT_TRUE(texts.contains("Bill To :"));
        EXPECT_EQ(rowOf(report.page(0), "2001"), (QStringList{"2001", "Tent", "2", "10.00", "1.00", "19.00"}));
        EXPECT_EQ(rowOf(report.page(0), "Total: "), (QStringList{"Total: ", "30.00"}));
        EXPECT_GT(texts.indexOf("Receipt"), texts.indexOf("Notes :"));
        EXPECT_EQ(rowOf(page, "Rec. ID"), (QStringList{"Rec. ID", "Date", "Doc. No", "Desc.", "Pay Media", "Status",
                                                       "Ref. No", "Amt(US$)"}));
        EXPECT_EQ(rowOf(page, "3002"),
                  (QStringList{"3002", "2026-03-06", "INV1000", "Deposit", "Card", "Refunded", "REC9", "4.13"}));
        EXPECT_FALSE(texts.contains("3003"));
        EXPECT_EQ(texts.value(texts.lastIndexOf("Total: ") + 1), "5.88");  // the database's sum, refund included
        EXPECT_EQ(texts.last(), "Thanks for your order !");
        EXPECT_EQ(report.preview().zoom, 50);
    }
    {
        VedozAzuzov report;
        EXPECT_EQ(modDBE::setReport_InvoiceWithReceipt_A5(1000, false, report, 100), 0);
        const QStringList texts = allTexts(report);
        EXPECT_EQ(rowOf(report.page(0), "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "Invoice & Receipt"}));
        EXPECT_FALSE(texts.contains("Receipt"));
        EXPECT_FALSE(texts.contains("Bill To :"));
        EXPECT_TRUE(texts.contains("3001"));
        EXPECT_EQ(texts.last(), "5.88");  // no closing band: the greeting stands in the letterhead
        EXPECT_EQ(texts.count("Thanks for your order !"), 1);
        const ReportPage& first = report.page(0);
        const ReportTextItem* greeting = find(first, "Thanks for your order !");
        // Right-aligned in its 50 mm column, which ends at the right margin.
        EXPECT_NEAR(greeting->x + greeting->width, report.mm2px(190) - report.mm2px(1.5), 3);
    }
    for (modDBE::DocumentBuilder build : {&modDBE::setReport_InvoiceWithReceipt_72,
                                          &modDBE::setReport_InvoiceWithReceipt_60}) {
        VedozAzuzov report;
        EXPECT_EQ(build(1000, false, report, 100), 0);
        const QStringList texts = allTexts(report);
        const ReportPage& page = report.page(0);
        EXPECT_TRUE(texts.contains("Invoice & Receipt"));
        EXPECT_EQ(rowOf(page, "Pay Media"), (QStringList{"Pay Media", "Status", "Ref. No", "Amt(US$)"}));
        EXPECT_EQ(rowOf(page, "Card"), (QStringList{"Card", "Refunded", "REC9", "4.13"}));
        EXPECT_EQ(texts.value(texts.lastIndexOf("Total: ") + 1), "5.88");
        EXPECT_EQ(texts.last(), "Thanks for your order !");
        EXPECT_EQ(report.preview().zoom, 100);
    }
}

TEST_F(SalesInvoicePapers, WithoutReceiptsTheTitleStaysAndTheClosingFollowsTheNotes)
{
    for (modDBE::DocumentBuilder build : {&modDBE::setReport_InvoiceWithReceipt_A4, &modDBE::setReport_InvoiceWithReceipt_A5,
                                          &modDBE::setReport_InvoiceWithReceipt_72, &modDBE::setReport_InvoiceWithReceipt_60}) {
        VedozAzuzov report;
        build(1000, false, report, 100);
        const QStringList texts = allTexts(report);
        EXPECT_TRUE(texts.contains("Invoice & Receipt"));
        EXPECT_FALSE(texts.contains("Receipt"));
        EXPECT_FALSE(texts.contains("Pay Media"));
        EXPECT_FALSE(texts.contains("Rec. ID"));
        EXPECT_TRUE(report.state().finished);
    }
}

TEST_F(SalesInvoicePapers, AReceiptReadErrorLeavesTheReportUnfinishedAndUnprinted)
{
    exec("ALTER TABLE receipt_master RENAME TO receipts_away;");
    struct Builder {
        modDBE::DocumentBuilder build;
        const char* tag;
    };
    for (const Builder& b : {Builder{&modDBE::setReport_InvoiceWithReceipt_A4, "modDBE.setReport_InvoiceWithReceipt_A4()"},
                             Builder{&modDBE::setReport_InvoiceWithReceipt_A5, "modDBE.setReport_InvoiceWithReceipt_A5()"},
                             Builder{&modDBE::setReport_InvoiceWithReceipt_72, "modDBE.setReport_InvoiceWithReceipt_72()"},
                             Builder{&modDBE::setReport_InvoiceWithReceipt_60, "modDBE.setReport_InvoiceWithReceipt_60()"}}) {
        RecordingOutput output;
        VedozAzuzov report;
        EXPECT_EQ(b.build(1000, true, report, 100), 0);
        EXPECT_TRUE(report.state().created);
        EXPECT_FALSE(report.state().finished);
        EXPECT_FALSE(report.preview().exists);
        EXPECT_TRUE(output.printed.empty());
        const QStringList lines = taggedLines(*install, b.tag);
        ASSERT_EQ(lines.size(), 2) << b.tag;
        EXPECT_EQ(lines.at(0), "SQL: select count(*) as counter from receipt_master where receipt_to_code = 'INV1000'");
        EXPECT_TRUE(lines.at(1).startsWith("Database Error: "));
    }
}

TEST_F(SalesInvoicePapers, LongInvoicesRunOverPagesWithoutSplittingARowOrTouchingTheFooter)
{
    // A footer picture: rows must stop above it.
    ASSERT_TRUE(solidPicture(60, 40).save(QDir(install->folder()).filePath("footer.jpg")));
    exec("DELETE FROM sales_invoice_detail;");
    for (int i = 1; i <= 60; ++i)
        addLine(1000, "ITE3000", QStringLiteral("Item number %1 with a name long enough to wrap in its cell").arg(i),
                1, 1, 0, 1);
    addReceipt(3001, "INV1000", "Cash", "Processed", "", 10);

    for (modDBE::DocumentBuilder build : {&modDBE::setReport_Invoice_A5, &modDBE::setReport_Invoice_60,
                                          &modDBE::setReport_InvoiceWithReceipt_A5,
                                          &modDBE::setReport_InvoiceWithReceipt_60}) {
        VedozAzuzov report;
        build(1000, false, report, 100);
        ASSERT_GT(report.pagesCount(), 2);
        const auto& s = report.state();
        const int footerTop = s.PaperHeight - s.MarginBottom - s.FooterHeight;
        ASSERT_GT(s.FooterHeight, 0);
        for (int i = 1; i <= 60; ++i) {
            const QString first = QStringLiteral("Item number %1 with").arg(i);
            int seen = 0;
            for (int p = 0; p < report.pagesCount(); ++p)
                for (const ReportTextItem& t : report.page(p).texts())
                    seen += t.text.startsWith(first + QLatin1Char(' ')) || t.text == first ? 1 : 0;
            EXPECT_EQ(seen, 1) << first.toStdString();
        }
        for (int p = 0; p < report.pagesCount(); ++p)
            for (const ReportTextItem& t : report.page(p).texts())
                EXPECT_LE(t.top + t.height, footerTop) << t.text.toStdString();
        // Every name's words are on one page: no row was split.
        for (int p = 0; p < report.pagesCount(); ++p) {
            int starts = 0, ends = 0;
            for (const ReportTextItem& t : report.page(p).texts()) {
                starts += t.text.startsWith(QStringLiteral("Item number")) ? 1 : 0;
                ends += t.text.endsWith(QStringLiteral("cell")) ? 1 : 0;
            }
            EXPECT_EQ(starts, ends) << p;
        }
        const QStringList texts = allTexts(report);
        const int lastLine = texts.lastIndexOf(QRegularExpression("^Item number 60 .*"));
        EXPECT_GT(texts.indexOf("Subtotal: "), lastLine);
        EXPECT_GT(texts.indexOf("Notes :"), texts.indexOf("Subtotal: "));
        if (build == &modDBE::setReport_InvoiceWithReceipt_A5) {
            EXPECT_GT(texts.indexOf("Rec. ID"), texts.indexOf("Notes :"));
        }
        if (build == &modDBE::setReport_InvoiceWithReceipt_60) {
            EXPECT_GT(texts.indexOf("Pay Media"), texts.indexOf("Notes :"));
        }
    }
}
