// The invoice with its receipts on the 80 mm roll: company block, title, line table, totals,
// notes, the receipts paid against the invoice with their total, and the closing line.
//
// Safety: a line of quantity 0 prints its unit price (no division by 0); a missing company row
// prints empty company texts; a failed receipt sum counts as 0 (logged); the logo is read from the
// database in memory when "companylogo.jpg" cannot be written.
#include "reports/documents/InvoiceWithReceipt80Report.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_company.h"
#include "data/modDBE_tax.h"
#include "reports/engine/CellStyle.h"
#include "reports/engine/VedozAzuzov.h"

#include <QDir>
#include <QImage>
#include <cmath>
#include <vector>

namespace modDBE {

namespace {

const QString kTag = QStringLiteral("modDBE.setReport_InvoiceWithReceipt_72()");

// "#.00": the magnitude rounded to two decimals; "-#.00" keeps the sign.
QString mask(double value)
{
    const double rounded = std::round(std::fabs(value) * 100.0) / 100.0;
    return QString::number(rounded, 'f', 2);
}

QString signedMask(double value)
{
    const QString text = mask(value);
    return value < 0 && text != QLatin1String("0.00") ? QStringLiteral("-") + text : text;
}

// The statement's text with its value, then the database error, under the builder's tag.
void logFailure(SqlConnection& db, const QString& sql, const QVariant& value)
{
    modGlobal::WriteLog(kTag, QStringLiteral("SQL: ") + DbeSupport::statementWithValues(sql, {value}));
    db.logError(kTag);
}

// The logo of company 100 through "companylogo.jpg"; straight from the database when the file
// cannot be written.
QImage companyLogo()
{
    const QString path = QDir(App::programFolder()).filePath(QStringLiteral("companylogo.jpg"));
    if (ExportCompanyPicuture(100, QStringLiteral("companylogo.jpg")) == 1)
        return QImage(path);
    SqlStatement q = App::RSysDB().prepare(
        QStringLiteral("select company_logo from company_master where company_ID = ?1 order by rowid limit 1"));
    q.bind(1, 100);
    if (!q.next())
        return QImage();
    return QImage::fromData(q.blobAt(0));
}

QString taxRatesText(const QString& taxCode)
{
    std::vector<int> ids;
    if (getTaxCodeDetail_TaxCodeDetail_ID(DbeSupport::wholeNumber(taxCode), ids) != 1 || ids.empty())
        return QStringLiteral("0.00");
    QStringList rates;
    for (int id : ids)
        rates << modGlobal::getRoundedAndFormatedWith2DigitString(getTaxCodeDetail_TaxAuthorityRate(id));
    return rates.join(QLatin1Char(','));
}

void fillDefault(CellStyle& def)
{
    for (const auto& [key, value] : std::initializer_list<std::pair<QString, QVariant>>{
             {"width", 20.0}, {"halign", "left"}, {"valign", "top"}, {"text", ""}, {"font", "Arial"}, {"size", 10},
             {"color", QColor(0, 0, 0)}, {"background", QColor(255, 255, 255)}, {"is_bold", false},
             {"is_italic", false}, {"is_underline", false}, {"min_height", 1.0}, {"border_left", false},
             {"border_right", false}, {"border_top", false}, {"border_bottom", false}})
        def.set(key, value);
}

void rule(VedozAzuzov& report)
{
    report.writeBreakMM(0.5, false);
    report.writeLineMM(Qt::black, 0.5);
    report.writeBreakMM(0.5, false);
}

void setCell(CellStyle& cell, double width, const QString& text, const QString& halign = QString(),
             bool plain = true)
{
    cell.set("width", width);
    cell.set("text", text);
    cell.set("size", 8);
    cell.set("is_bold", "false");
    if (!halign.isEmpty())
        cell.set("halign", halign);
    if (plain) {
        cell.set("background", QColor(255, 255, 255));
        for (const char* side : {"border_left", "border_right", "border_top", "border_bottom"})
            cell.set(side, false);
    }
}

}  // namespace

int setReport_InvoiceWithReceipt_72(int invoiceId, bool printDirectly, VedozAzuzov& report, int)
{
    SqlConnection& db = App::RSysDB();
    const QImage logo = companyLogo();

    // ---- queries -------------------------------------------------------------------------------
    const QString idText = QString::number(invoiceId);
    const QString countSql = QStringLiteral("select count(*) as counter from sales_invoice_master where sales_inv_id=?1");
    SqlStatement count = db.prepare(countSql);
    count.bind(1, idText);
    if (!count.next()) {
        logFailure(db, countSql, idText);
        return 0;
    }
    if (count.int64At(0) < 1) {
        modGlobal::WriteLog(kTag, QStringLiteral("Sales_Invoice_Master not found with ID: ") + idText);
        return 0;
    }
    SqlStatement invoice = db.prepare(QStringLiteral("select * from sales_invoice_master where sales_inv_id=?1"));
    invoice.bind(1, idText);
    if (!invoice.next()) {
        logFailure(db, QStringLiteral("select * from sales_invoice_master where sales_inv_id=?1"), idText);
        return 0;
    }

    // A missing company row leaves every company text empty.
    SqlStatement company = db.prepare(QStringLiteral("select * from company_master"));
    const bool haveCompany = company.next();
    const auto companyText = [&](const char* column) {
        return haveCompany ? company.textAt(QString::fromLatin1(column)) : QString();
    };

    const QString code = QStringLiteral("INV") + idText;
    const QString lineCountSql =
        QStringLiteral("select count(*) as counter from sales_invoice_detail where sales_inv_no=?1");
    SqlStatement lineCount = db.prepare(lineCountSql);
    lineCount.bind(1, code);
    if (!lineCount.next()) {
        logFailure(db, lineCountSql, code);
        return 0;
    }
    if (lineCount.int64At(0) < 1)
        return 0;
    const QString linesSql = QStringLiteral("select * from sales_invoice_detail where sales_inv_no=?1");
    SqlStatement lines = db.prepare(linesSql);
    lines.bind(1, code);
    const bool firstLine = lines.next();
    if (lines.failed() || !firstLine) {
        logFailure(db, linesSql, code);
        return 0;
    }

    // ---- page and company block --------------------------------------------------------------------
    const QImage footer(QDir(App::programFolder()).filePath(QStringLiteral("footer.jpg")));
    report.createReportMM(144, 80, 200, 2, 4.5, 0.3, 2, logo, footer);
    report.writeBreakMM(2, false);

    CellStyle def;
    CellStyle a, b, c, d;
    fillDefault(def);
    const QColor white(255, 255, 255);
    report.TableStartMM(0.1, 0.2, white, def);
    const QStringList companyRows{
        companyText("company_name"),
        companyText("company_Address"),
        companyText("company_postal") + QStringLiteral(" ") + companyText("company_city"),
        companyText("company_state") + QStringLiteral(" ") + companyText("company_country"),
        QStringLiteral("Email: ") + companyText("company_email"),
        QStringLiteral("Phone: ") + companyText("company_phone"),
        QStringLiteral("Fax: ") + companyText("company_fax")};
    for (int i = 0; i < companyRows.size(); ++i) {
        a.set("width", 67.0);
        a.set("text", companyRows[i]);
        a.set("size", i == 0 ? 10 : 8);
        a.set("is_bold", "false");
        report.writeTableMM(a);
    }

    // ---- title and date -------------------------------------------------------------------------------
    report.TableStartMM(0.1, 0.2, white, def);
    a.set("width", 37.0);
    a.set("text", "Invoice & Receipt");
    a.set("size", 8);
    a.set("is_bold", "true");
    b.set("width", 30.0);
    b.set("text", QStringLiteral("No.: ") + invoice.textAt(QStringLiteral("Sales_Inv_No")));
    b.set("size", 8);
    b.set("is_bold", "true");
    report.writeTableMM(a, b);
    report.TableStartMM(0.1, 0.2, white, def);
    a.set("width", 67.0);
    a.set("text", QStringLiteral("Date : ") + invoice.textAt(QStringLiteral("Last_Update")).left(10));
    a.set("is_bold", "false");
    report.writeTableMM(a);
    rule(report);

    // ---- lines ---------------------------------------------------------------------------------------------
    fillDefault(def);
    const QColor black(0, 0, 0);
    const QString currency = invoice.textAt(QStringLiteral("Currency_Symbol"));
    report.TableStartMM(0.1, 0.2, black, def);
    setCell(a, 29, QStringLiteral("Description"));
    setCell(b, 9, QStringLiteral("Qty"), QStringLiteral("right"));
    setCell(c, 13, QStringLiteral("Price"), QStringLiteral("right"));
    setCell(d, 16, QStringLiteral("Amt(") + currency + QStringLiteral(")"), QStringLiteral("right"));
    report.writeTableMM(a, b, c, d);
    rule(report);
    for (bool more = firstLine; more; more = lines.next()) {
        const int qty = lines.intAt(QStringLiteral("Sales_Inv_Qty"));
        const double unitPrice = lines.doubleAt(QStringLiteral("Sales_Inv_FC_Unit_Price"));
        const double discount = lines.doubleAt(QStringLiteral("Sales_Inv_Dtl_FC_Disc_Amount"));
        // Net of the line's discount per unit; without a quantity the unit price stands.
        const double price = qty != 0 ? unitPrice - discount / double(qty) : unitPrice;
        setCell(a, 29, lines.textAt(QStringLiteral("Item_Name")));
        setCell(b, 9, QString::number(qty), QStringLiteral("right"));
        setCell(c, 13, mask(price), QStringLiteral("right"));
        setCell(d, 16, signedMask(lines.doubleAt(QStringLiteral("Sales_Inv_FC_Item_Amount"))), QStringLiteral("right"));
        report.writeTableMM(a, b, c, d);
    }
    rule(report);

    // ---- totals -----------------------------------------------------------------------------------------
    const auto totalsRow = [&](const QString& label, const QString& amount, bool boolBold) {
        a = CellStyle();
        b = CellStyle();
        a.set("width", 51.0);
        a.set("text", label);
        a.set("size", 8);
        a.set("halign", "right");
        a.set("border_left", false);
        a.set("border_top", false);
        b.set("width", 16.0);
        b.set("text", amount);
        b.set("size", 8);
        b.set("halign", "right");
        if (boolBold) {
            a.set("is_bold", false);
            b.set("is_bold", false);
        } else {
            a.set("is_bold", "false");
            b.set("is_bold", "false");
        }
        report.writeTableMM(a, b);
    };
    totalsRow(QStringLiteral("Subtotal: "), mask(invoice.doubleAt(QStringLiteral("Sales_Inv_FC_SubTotal"))), false);
    totalsRow(QStringLiteral("Discount % (") + mask(invoice.doubleAt(QStringLiteral("Sales_Inv_Disc_Percent")))
                  + QStringLiteral("): "),
              QStringLiteral("-") + mask(invoice.doubleAt(QStringLiteral("Sales_Inv_Disc_Amount"))), false);
    totalsRow(QStringLiteral("Tax % (") + taxRatesText(invoice.textAt(QStringLiteral("TaxCode"))) + QStringLiteral("): "),
              mask(invoice.doubleAt(QStringLiteral("Sales_Inv_FC_Tax_Amount"))), false);
    totalsRow(QStringLiteral("Total: "), signedMask(invoice.doubleAt(QStringLiteral("Sales_Inv_FC_Total_Amount"))), true);
    report.TableEndMM();
    report.writeBreakMM(0.5, false);

    // ---- notes -----------------------------------------------------------------------------------------------
    report.TableStartMM(0.1, 0.2, black, def);
    for (const QString& text :
         {QStringLiteral("Notes :"), invoice.textAt(QStringLiteral("Sales_Inv_Comments"))}) {
        a = CellStyle();
        setCell(a, 67, text, QStringLiteral("left"));
        report.writeTableMM(a);
    }
    report.TableEndMM();
    report.writeBreakMM(0.5, false);

    // ---- receipts ------------------------------------------------------------------------------------------
    const QString receiptCountSql = QStringLiteral("select count(*) as counter from receipt_master where receipt_to_code=?1");
    SqlStatement receiptCount = db.prepare(receiptCountSql);
    receiptCount.bind(1, code);
    if (!receiptCount.next()) {
        logFailure(db, receiptCountSql, code);
        return 0;
    }
    if (receiptCount.int64At(0) > 0) {
        const QString sumSql = QStringLiteral(
            "select sum(receipt_fc_amount) as TotalReceiptAmount from receipt_master where receipt_to_code=?1");
        SqlStatement sum = db.prepare(sumSql);
        sum.bind(1, code);
        double total = 0;
        if (sum.next())
            total = sum.doubleAt(QStringLiteral("totalreceiptamount"));
        else
            logFailure(db, sumSql, code);  // the total then prints as 0

        const QString receiptsSql = QStringLiteral("select * from receipt_master where receipt_to_code=?1");
        SqlStatement receipts = db.prepare(receiptsSql);
        receipts.bind(1, code);
        bool more = receipts.next();
        if (receipts.failed()) {
            logFailure(db, receiptsSql, code);
            return 0;
        }
        fillDefault(def);
        report.TableStartMM(0.1, 0.2, black, def);
        setCell(a, 67, QStringLiteral("Receipt"), QStringLiteral("left"), false);
        report.writeTableMM(a);
        rule(report);
        report.TableStartMM(0.1, 0.2, black, def);
        setCell(a, 17, QStringLiteral("Pay Media"), QStringLiteral("left"), false);
        setCell(b, 16, QStringLiteral("Status"), QStringLiteral("left"), false);
        setCell(c, 14, QStringLiteral("Ref. No"), QStringLiteral("left"), false);
        setCell(d, 20, QStringLiteral("Amt(") + currency + QStringLiteral(")"), QStringLiteral("right"), false);
        report.writeTableMM(a, b, c, d);
        rule(report);
        for (; more; more = receipts.next()) {
            setCell(a, 17, receipts.textAt(QStringLiteral("receipt_type")), QStringLiteral("left"), false);
            setCell(b, 16, receipts.textAt(QStringLiteral("receipt_status")), QStringLiteral("left"), false);
            setCell(c, 14, receipts.textAt(QStringLiteral("adj_ref_no")), QStringLiteral("left"), false);
            setCell(d, 20, mask(receipts.doubleAt(QStringLiteral("receipt_FC_amount"))), QStringLiteral("right"), false);
            report.writeTableMM(a, b, c, d);
        }
        rule(report);
        a = CellStyle();
        b = CellStyle();
        setCell(a, 35, QStringLiteral("Total: "), QStringLiteral("right"), false);
        setCell(b, 32, mask(total), QStringLiteral("right"), false);
        report.writeTableMM(a, b);
        report.TableEndMM();
        report.writeBreakMM(1.0, false);
    }

    // ---- closing -----------------------------------------------------------------------------------------------
    report.TableStartMM(0.1, 0.2, black, def);
    a = CellStyle();
    a.set("width", 67.0);
    a.set("text", "Thanks for your order !");
    a.set("size", 8);
    a.set("is_bold", true);
    a.set("halign", "center");
    a.set("valign", "middle");
    a.set("min_height", 20.0);
    a.set("background", QColor(230, 230, 230));
    report.writeTableMM(a);

    report.finishReportMM();
    report.showReportMM(100);
    if (printDirectly) {
        report.hideHostWindow();
        report.printReportMM();
    }
    return 0;
}

}  // namespace modDBE
