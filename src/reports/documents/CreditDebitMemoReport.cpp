#include "reports/documents/CreditDebitMemoReport.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "reports/engine/ReportPaper.h"
#include "reports/engine/VedozAzuzov.h"

#include <QDate>

namespace modDBE {

namespace {

const QString kRowColumns = QStringLiteral(
    "adj_document_date, adj_document_no, adj_document_type, adj_document_amount, adj_document_adjusted_amount, "
    "adj_document_bal_amount");

CreditDebitMemoRow rowOf(const SqlStatement& q)
{
    CreditDebitMemoRow r;
    r.date = q.textAt(0);
    r.documentNo = q.textAt(1);
    r.type = q.textAt(2);
    r.before = q.doubleAt(3);
    r.adjusted = q.doubleAt(4);
    r.after = q.doubleAt(5);
    return r;
}

// Appends every row of a prepared and bound statement. False after a database error (logged).
bool appendRows(SqlStatement& q, std::vector<CreditDebitMemoRow>& rows, const QString& tag)
{
    while (q.next())
        rows.push_back(rowOf(q));
    if (q.failed())
        return App::RSysDB().logError(tag);
    return true;
}

// The party name of the document, when it exists. 1 found, 0 none, -1 database error (logged).
int readParty(const QString& sql, int id, QString& name, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    q.bind(1, id);
    if (q.next()) {
        name = q.textAt(0);
        return 1;
    }
    if (q.failed()) {
        db.logError(tag);
        return -1;
    }
    return 0;
}

// The letterhead's company name: the first company row ("" when there is none).
bool readCompanyName(QString& name, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select company_name from company_master order by company_ID limit 1"));
    if (q.next())
        name = q.textAt(0);
    if (q.failed())
        return db.logError(tag);
    return true;
}

QString amountText(double amount)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(amount);
}

// ---- the page -----------------------------------------------------------------------------------

// Columns of the adjustment table; together the printable width of both sheets (170 mm).
struct Column {
    const char* heading;
    double width;
    const char* align;
};
const Column kColumns[] = {
    {"Date", 38.0, "left"},      {"Document", 28.0, "left"},  {"Type", 22.0, "left"},
    {"Balance", 27.0, "right"},  {"Adjusted", 27.0, "right"}, {"Final Balance", 28.0, "right"},
};

CellStyle tableDefaults()
{
    return CellStyle{{"width", 20.0},
                     {"halign", "left"},
                     {"valign", "top"},
                     {"text", ""},
                     {"font", "Arial"},
                     {"size", 9},
                     {"color", QColor(0, 0, 0)},
                     {"background", QColor(255, 255, 255)},
                     {"is_bold", false},
                     {"is_italic", false},
                     {"is_underline", false},
                     {"min_height", 1.0},
                     {"border_left", false},
                     {"border_right", false},
                     {"border_top", false},
                     {"border_bottom", false}};
}

void writeRow(VedozAzuzov& report, const QStringList& texts, bool bold)
{
    QList<CellStyle> row;
    for (int i = 0; i < texts.size(); ++i) {
        row.append(CellStyle{{"text", texts.at(i)},
                             {"width", kColumns[i].width},
                             {"halign", QString::fromLatin1(kColumns[i].align)},
                             {"is_bold", bold}});
    }
    report.writeTableMM(row);
}

void gapRuleGap(VedozAzuzov& report)
{
    report.writeBreakMM(2, false);
    report.writeLineMM(Qt::black, 0.5);
    report.writeBreakMM(2, false);
}

void layOut(VedozAzuzov& report, const ReportPaper& paper, const CreditDebitMemoList& list, bool printDirect)
{
    paper.start(report);
    report.writeBreakMM(2, false);

    // Letterhead and document.
    if (!list.companyName.isEmpty())
        report.writeTextMM(list.companyName, Qt::black, 14, "Arial", "left", true, false, false);
    report.writeTextMM(list.title, Qt::black, 12, "Arial", "right", true, false, false);
    report.writeTextMM(list.documentCode, Qt::black, 10, "Arial", "right", false, false, false);
    report.writeTextMM(list.partyLabel + QStringLiteral(": ") + list.partyName, Qt::black, 10, "Arial", "left", false,
                       false, false);
    report.writeTextMM(QStringLiteral("Printed: ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")),
                       Qt::black, 9, "Arial", "left", false, false, false);
    gapRuleGap(report);

    // The adjustment table.
    const CellStyle defaults = tableDefaults();
    report.TableStartMM(paper.tablePadding, paper.tableBorder, Qt::black, defaults);
    QStringList headings;
    for (const Column& c : kColumns)
        headings << QString::fromLatin1(c.heading);
    writeRow(report, headings, true);
    report.TableEndMM();
    gapRuleGap(report);
    report.TableStartMM(paper.tablePadding, paper.tableBorder, Qt::black, defaults);
    for (const CreditDebitMemoRow& r : list.rows) {
        writeRow(report,
                 {r.date, r.documentNo, r.type, amountText(r.before), amountText(r.adjusted), amountText(r.after)},
                 false);
    }
    report.TableEndMM();
    gapRuleGap(report);

    // Totals.
    report.writeTextMM(QStringLiteral("Adjustments: ") + QString::number(list.rows.size()), Qt::black, 10, "Arial",
                       "left", false, false, false);
    report.writeTextMM(QStringLiteral("Total Adjusted: ") + amountText(list.totalAdjusted()), Qt::black, 10, "Arial",
                       "right", true, false, false);
    report.writeBreakMM(2, false);

    report.finishReportMM();
    report.showReportMM(paper.zoom);
    if (printDirect) {
        report.hideHostWindow();
        report.printReportMM();
    }
}

using Reader = int (*)(int, CreditDebitMemoList&, const QString&);

int build(const char* name, Reader read, int documentId, const ReportPaper& paper, bool printDirect,
          VedozAzuzov& report)
{
    const QString tag = QStringLiteral("modDBE.") + QLatin1String(name) + QStringLiteral("()");
    CreditDebitMemoList list;
    if (read(documentId, list, tag) != 1)
        return 0;
    layOut(report, paper, list, printDirect);
    return 0;
}

}  // namespace

double CreditDebitMemoList::totalAdjusted() const
{
    double total = 0;
    for (const CreditDebitMemoRow& r : rows)
        total += r.adjusted;
    return total;
}

int readCreditDebitMemoList_Invoice(int invoiceId, CreditDebitMemoList& list, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    const int found = readParty(
        QStringLiteral("select customer_name from sales_invoice_master where Sales_Inv_Id = ?1"), invoiceId,
        list.partyName, tag);
    if (found == 0)
        modGlobal::WriteLog(tag, QStringLiteral("AR_Adjustment_Master not found with Invoice ID: ")
                                     + QString::number(invoiceId));
    if (found != 1)
        return found;
    list.title = QStringLiteral("Invoice (CR/DR)");
    list.documentCode = QStringLiteral("INV") + QString::number(invoiceId);
    list.partyLabel = QStringLiteral("Customer");
    if (!readCompanyName(list.companyName, tag))
        return -1;

    // The first row of each receipt taken on the invoice, in ascending receipt id.
    std::vector<int> receipts;
    {
        SqlStatement q = db.prepare(QStringLiteral(
            "select receipt_identity from receipt_master where receipt_to_code = ?1 order by receipt_identity"));
        q.bind(1, list.documentCode);
        while (q.next())
            receipts.push_back(q.intAt(0));
        if (q.failed()) {
            db.logError(tag);
            return -1;
        }
    }
    for (int receiptId : receipts) {
        SqlStatement q = db.prepare(QStringLiteral("select ") + kRowColumns
                                    + QStringLiteral(" from AR_Adjustment_master where adj_document_no = ?1 "
                                                     "order by adjustment_id limit 1"));
        q.bind(1, QStringLiteral("REC") + QString::number(receiptId));
        if (!appendRows(q, list.rows, tag))
            return -1;
    }

    // Then the invoice's own memos.
    SqlStatement q = db.prepare(QStringLiteral("select ") + kRowColumns
                                + QStringLiteral(" from AR_Adjustment_master where adj_document_no = ?1 "
                                                 "order by adjustment_id"));
    q.bind(1, list.documentCode);
    return appendRows(q, list.rows, tag) ? 1 : -1;
}

int readCreditDebitMemoList_PO(int orderId, CreditDebitMemoList& list, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    const int found = readParty(QStringLiteral("select vendor_name from LPO_master where LPO_identity = ?1"), orderId,
                                list.partyName, tag);
    if (found == 0)
        modGlobal::WriteLog(tag, QStringLiteral("AP_Adjustment_Master not found with PO ID: ") + QString::number(orderId));
    if (found != 1)
        return found;
    list.title = QStringLiteral("PO (CR/DR)");
    list.documentCode = QStringLiteral("LPO") + QString::number(orderId);
    list.partyLabel = QStringLiteral("Vendor");
    if (!readCompanyName(list.companyName, tag))
        return -1;

    SqlStatement q = db.prepare(QStringLiteral("select ") + kRowColumns
                                + QStringLiteral(" from AP_Adjustment_master where adj_document_no = ?1 "
                                                 "order by adjustment_Id"));
    q.bind(1, list.documentCode);
    return appendRows(q, list.rows, tag) ? 1 : -1;
}

int setReport_CRDR_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return build("setReport_CRDR_Invoice_A4", readCreditDebitMemoList_Invoice, invoiceId, ReportPaper::A4(),
                 printDirect, report);
}

int setReport_CRDR_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return build("setReport_CRDR_Invoice_A5", readCreditDebitMemoList_Invoice, invoiceId, ReportPaper::A5(),
                 printDirect, report);
}

int setReport_CRDR_PO_A4(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return build("setReport_CRDR_PO_A4", readCreditDebitMemoList_PO, orderId, ReportPaper::A4(), printDirect, report);
}

int setReport_CRDR_PO_A5(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return build("setReport_CRDR_PO_A5", readCreditDebitMemoList_PO, orderId, ReportPaper::A5(), printDirect, report);
}

}  // namespace modDBE
