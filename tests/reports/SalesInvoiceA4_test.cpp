// The sales invoice on A4, read from what it drew.
#include "SalesDocumentFixture.h"

#include "reports/documents/SalesInvoiceDocuments.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

using namespace salesdoc;

namespace {

class SalesInvoiceA4 : public SalesDocumentTest {};

const QString kTag = QStringLiteral("modDBE.setReport_Invoice_A4()");

}  // namespace

TEST_F(SalesInvoiceA4, AWorkedExampleFromLetterheadToClosingBand)
{
    VedozAzuzov report;
    EXPECT_EQ(modDBE::setReport_Invoice_A4(1000, false, report, 5), 0);
    ASSERT_EQ(report.pagesCount(), 1);
    const ReportPage& page = report.page(0);

    EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", "Invoice"}));
    EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", "Date : 2026-03-05"}));
    EXPECT_EQ(rowOf(page, "1010 Vienna"), (QStringList{"1010 Vienna", "Invoice No :"}));
    EXPECT_EQ(rowOf(page, "W Austria"), (QStringList{"W Austria", "INV1000"}));
    EXPECT_EQ(rowOf(page, "Email: shop@tavlora.test"), QStringList{"Email: shop@tavlora.test"});
    EXPECT_EQ(rowOf(page, "Phone: 555-1      Fax: 555-2"), QStringList{"Phone: 555-1      Fax: 555-2"});
    const ReportTextItem* name = find(page, "Tavlora Rentals");
    const ReportTextItem* date = find(page, "Date : 2026-03-05");
    ASSERT_TRUE(name && date);
    EXPECT_EQ(name->points, 15);
    EXPECT_FALSE(name->bold);
    EXPECT_EQ(date->points, 11);
    EXPECT_TRUE(date->bold);

    EXPECT_EQ(rowOf(page, "Bill To :"), (QStringList{"Bill To :", "Ship To :"}));
    EXPECT_EQ(rowOf(page, "Ada Berg"), (QStringList{"Ada Berg", "Ben Berg"}));
    EXPECT_EQ(rowOf(page, "4020 Linz"), (QStringList{"4020 Linz", "5020 Salzburg"}));
    EXPECT_FALSE(allTexts(report).contains("OOE"));  // states are not printed

    EXPECT_EQ(rowOf(page, "ID"),
              (QStringList{"ID", "Description", "Qty", "Unit/Period Price", "Disc. Amount", "Line Total(US$)"}));
    EXPECT_EQ(rowOf(page, "2001"), (QStringList{"2001", "Tent", "2", "10.00", "1.00", "19.00"}));
    // A refund line prints its stored values: only the amount is negative.
    EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "Chair (Refund)", "1", "12.50", ".00", "-12.50"}));
    EXPECT_TRUE(find(page, "Tent")->bold);

    EXPECT_EQ(rowOf(page, "Subtotal: "), (QStringList{"Subtotal: ", "6.50"}));
    EXPECT_EQ(rowOf(page, "Discount % (10.00): "), (QStringList{"Discount % (10.00): ", "-.50"}));
    EXPECT_EQ(rowOf(page, "Tax % (5.00,2.50): "), (QStringList{"Tax % (5.00,2.50): ", ".49"}));
    EXPECT_EQ(rowOf(page, "Total: "), (QStringList{"Total: ", "-30.00"}));

    const QStringList texts = allTexts(report);
    const int notes = texts.indexOf("Notes :");
    ASSERT_GT(notes, texts.indexOf("Total: "));
    EXPECT_EQ(texts.value(notes + 1), "Return by Friday");
    EXPECT_EQ(texts.last(), "Thanks for your order !");
    const ReportTextItem* band = find(page, "Thanks for your order !");
    EXPECT_EQ(band->points, 12);
    EXPECT_TRUE(band->bold);

    EXPECT_TRUE(report.state().finished);
    EXPECT_EQ(report.preview().zoom, 50);
    // The line table runs 2 mm into the right margin: its right edge stands at 20 + 172 mm.
    const ReportTextItem* lineTotal = find(page, "Line Total(US$)");
    EXPECT_GT(lineTotal->x + lineTotal->width, report.mm2px(20 + 170));
}

TEST_F(SalesInvoiceA4, ATaxGroupWithoutAuthoritiesShowsZeroRates)
{
    for (const char* code : {"", "TCM7", "8"}) {
        exec("DELETE FROM sales_invoice_master; DELETE FROM sales_invoice_detail;");
        addInvoice(1000, code, 12);
        addLine(1000, "ITE2001", "Tent", 1, 12, 0, 12);
        VedozAzuzov report;
        modDBE::setReport_Invoice_A4(1000, false, report, 100);
        EXPECT_EQ(rowOf(report.page(0), "Tax % (0.00): "), (QStringList{"Tax % (0.00): ", ".49"})) << code;
    }
}

TEST_F(SalesInvoiceA4, NothingIsDrawnForAMissingInvoiceNoLinesOrADatabaseError)
{
    // A company logo to export: the file is written before the invoice is looked up.
    QImage logo(30, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "JPG");
    SqlStatement q = App::RSysDB().prepare("update company_master set company_logo = ?1 where company_id = 100");
    q.bind(1, bytes);
    ASSERT_TRUE(q.exec());

    addInvoice(1001, "7", 0);  // no lines
    VedozAzuzov report;
    createA4(report);
    report.writeTextMM("earlier report", Qt::black, 10, "Arial", "left", false, false, false);
    report.finishReportMM();
    report.showReportMM(50);

    EXPECT_EQ(modDBE::setReport_Invoice_A4(999, true, report, 100), 0);
    EXPECT_TRUE(QFileInfo::exists(QDir(install->folder()).filePath("companylogo.jpg")));
    EXPECT_EQ(taggedLines(*install, kTag), QStringList{"Sales_Invoice_Master not found with ID: 999"});

    EXPECT_EQ(modDBE::setReport_Invoice_A4(1001, true, report, 100), 0);
    EXPECT_EQ(taggedLines(*install, kTag).size(), 1);

    exec("DROP TABLE sales_invoice_detail;");
    EXPECT_EQ(modDBE::setReport_Invoice_A4(1000, true, report, 100), 0);
    const QStringList lines = taggedLines(*install, kTag);
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines.at(1), "SQL: select count(*) as counter from sales_invoice_detail where sales_inv_no = 'INV1000'");
    EXPECT_TRUE(lines.at(2).startsWith("Database Error: "));

    // The engine still holds the earlier report.
    EXPECT_EQ(allTexts(report), QStringList{"earlier report"});
    EXPECT_TRUE(report.state().finished);
}

TEST_F(SalesInvoiceA4, MissingRowsPrintEmptyTexts)
{
    exec("DELETE FROM company_master; DELETE FROM customer_master;"
         "UPDATE sales_invoice_master SET Last_Update = 'not a date';");
    VedozAzuzov report;
    modDBE::setReport_Invoice_A4(1000, false, report, 100);
    ASSERT_TRUE(report.state().finished);
    const QStringList texts = allTexts(report);
    EXPECT_TRUE(texts.contains("Invoice"));
    EXPECT_TRUE(texts.contains("Date : ") || texts.contains("Date :"));
    EXPECT_TRUE(texts.contains("Email: ") || texts.contains("Email:"));
    EXPECT_TRUE(texts.contains("Bill To :"));
    EXPECT_TRUE(texts.contains("2001"));
    EXPECT_TRUE(texts.contains("Thanks for your order !"));
}
