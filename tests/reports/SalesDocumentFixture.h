#pragma once
// A shop with one sales invoice (1000, two lines, a refund line among them), its customer, the
// company row and a tax group of two authorities, for the document builders' tests; and readers
// of what a document drew.
#include "ReportTestSupport.h"
#include "support/TestEnv.h"

#include "app/App.h"
#include "reports/engine/VedozAzuzov.h"

#include <QStringList>
#include <deque>
#include <gtest/gtest.h>
#include <memory>

namespace salesdoc {

inline void exec(const QString& sql)
{
    ASSERT_TRUE(App::RSysDB().execScript(sql)) << App::RSysDB().errorText().toStdString() << " in "
                                               << sql.toStdString();
}

// Every text line of every page, in drawing order.
inline QStringList allTexts(const VedozAzuzov& report)
{
    QStringList out;
    for (int i = 0; i < report.pagesCount(); ++i)
        for (const ReportTextItem& t : report.page(i).texts())
            out << t.text;
    return out;
}

// The texts drawn on one line with the first text equal to `first` (one table row).
inline QList<ReportTextItem> rowItems(const ReportPage& page, const QString& first)
{
    int top = -1;
    for (const ReportTextItem& t : page.texts())
        if (t.text == first) {
            top = t.top;
            break;
        }
    QList<ReportTextItem> out;
    for (const ReportTextItem& t : page.texts())
        if (top >= 0 && t.top == top)
            out << t;
    return out;
}

inline QStringList rowOf(const ReportPage& page, const QString& first)
{
    QStringList out;
    for (const ReportTextItem& t : rowItems(page, first))
        out << t.text;
    return out;
}

inline const ReportTextItem* find(const ReportPage& page, const QString& text)
{
    // texts() hands out a copy: keep the item found alive for the caller.
    static std::deque<ReportTextItem> kept;
    for (const ReportTextItem& t : page.texts())
        if (t.text == text) {
            kept.push_back(t);
            return &kept.back();
        }
    return nullptr;
}

// The log lines written under a tag, without the time and tag.
inline QStringList taggedLines(const TempInstall& install, const QString& tag)
{
    QStringList out;
    for (const QString& line : install.logLines())
        if (line.contains(QStringLiteral("\t") + tag + QStringLiteral(" : ")))
            out << line.mid(line.indexOf(tag) + tag.size() + 3);
    return out;
}

// The page on which `text` is drawn (the first page when none).
inline const ReportPage& pageWith(const VedozAzuzov& report, const QString& text)
{
    for (int i = 0; i < report.pagesCount(); ++i)
        if (find(report.page(i), text))
            return report.page(i);
    return report.page(0);
}

// What every roll document draws first: the roll's width at 100 %, the company name in the roll's
// size, the bold title beside its number, the date and the columns of the lines.
inline void expectRollHead(const VedozAzuzov& report, double widthMm, int nameSize, const QString& title,
                           const QString& number)
{
    const ReportPage& page = report.page(0);
    EXPECT_EQ(report.state().PaperWidth, report.mm2px(widthMm));
    EXPECT_EQ(report.preview().zoom, 100);
    EXPECT_EQ(find(page, "Tavlora Rentals")->points, nameSize);
    EXPECT_EQ(rowOf(page, title), (QStringList{title, QStringLiteral("No.: ") + number}));
    EXPECT_TRUE(find(page, title)->bold);
    EXPECT_EQ(rowOf(page, "Date : 2026-03-05"), QStringList{"Date : 2026-03-05"});
    EXPECT_EQ(rowOf(page, "Description"), (QStringList{"Description", "Qty", "Price", "Amt(US$)"}));
}

class SalesDocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        exec("INSERT INTO company_master (company_ID, company_name, company_Address, company_postal, company_city, "
             "company_state, company_country, company_email, company_phone, company_fax, defaultpapertype) VALUES "
             "(100, 'Tavlora Rentals', 'Quay 4', '1010', 'Vienna', 'W', 'Austria', 'shop@tavlora.test', '555-1', "
             "'555-2', 'A4');");
        exec("INSERT INTO customer_master (customer_id, customer_code, customer_name, customer_company, "
             "customer_address, customer_postal, customer_city, customer_state, customer_country, "
             "customer_shipping_name, customer_shipping_company, customer_shipping_address, customer_shipping_postal, "
             "customer_shipping_city, customer_shipping_state, customer_shipping_country) VALUES (1001, 'CUC1001', "
             "'Ada Berg', 'Berg GmbH', 'Main 1', '4020', 'Linz', 'OOE', 'Austria', 'Ben Berg', 'Berg Depot', "
             "'Dock 9', '5020', 'Salzburg', 'SBG', 'Austria');");
        exec("INSERT INTO TaxCodeDetails (TaxCodeDetails_ID, TaxCode, TaxAuthorityRate) VALUES (1, 'TCM7', 5);"
             "INSERT INTO TaxCodeDetails (TaxCodeDetails_ID, TaxCode, TaxAuthorityRate) VALUES (2, 'TCM7', 2.5);");
        addInvoice(1000, "7", -30);
        addLine(1000, "ITE2001", "Tent", 2, 10, 1, 19);
        addLine(1000, "ITE2002", "Chair (Refund)", 1, 12.5, 0, -12.5);
    }

    static void addInvoice(int id, const char* taxCode, double total, const char* lastUpdate = "2026-03-05 14:22:10")
    {
        exec(QStringLiteral("INSERT INTO sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Customer_Code, "
                            "Sales_Inv_Date, Last_Update, Currency_Symbol, Sales_Inv_FC_SubTotal, "
                            "Sales_Inv_Disc_Percent, Sales_Inv_Disc_Amount, TaxCode, Sales_Inv_FC_Tax_Amount, "
                            "Sales_Inv_FC_Total_Amount, Sales_Inv_Comments) VALUES (%1, 'INV%1', 'CUC1001', "
                            "'2026-03-01 09:00:00', '%4', 'US$', 6.5, 10, 0.5, '%2', 0.49, %3, 'Return by Friday');")
                 .arg(id)
                 .arg(QLatin1String(taxCode))
                 .arg(total)
                 .arg(QLatin1String(lastUpdate)));
    }

    static void addLine(int invoice, const char* item, const QString& name, int qty, double price, double discount,
                        double amount)
    {
        exec(QStringLiteral("INSERT INTO sales_invoice_detail (Sales_Inv_No, Item_No, Item_Name, Sales_Inv_Qty, "
                            "Sales_Inv_FC_Unit_Price, Sales_Inv_Dtl_FC_Disc_Amount, Sales_Inv_FC_Item_Amount) VALUES "
                            "('INV%1', '%2', '%3', %4, %5, %6, %7);")
                 .arg(invoice)
                 .arg(QLatin1String(item), name)
                 .arg(qty)
                 .arg(price)
                 .arg(discount)
                 .arg(amount));
    }

    static void addReceipt(int id, const char* toCode, const char* type, const char* status, const char* ref,
                           double amount)
    {
        exec(QStringLiteral("INSERT INTO receipt_master (Receipt_Identity, receipt_to_code, last_update, "
                            "receipt_comments, receipt_type, receipt_status, adj_ref_no, receipt_FC_amount) VALUES "
                            "(%1, '%2', '2026-03-06 10:00:00', 'Deposit', '%3', '%4', '%5', %6);")
                 .arg(id)
                 .arg(QLatin1String(toCode), QLatin1String(type), QLatin1String(status), QLatin1String(ref))
                 .arg(amount));
    }

    QStringList taggedLines(const QString& tag) const { return salesdoc::taggedLines(*install, tag); }
    static QStringList taggedLines(const TempInstall& in, const QString& tag) { return salesdoc::taggedLines(in, tag); }

    std::unique_ptr<TempInstall> install;
};

}  // namespace salesdoc
