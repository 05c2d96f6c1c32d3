#include "reports/documents/SalesInvoiceDocuments.h"

#include "reports/documents/DocumentBlocks.h"
#include "reports/engine/VedozAzuzov.h"

using namespace DocumentBlocks;

namespace modDBE {

namespace {

// What every sales invoice document prints.
struct SalesInvoiceRead {
    DocumentRow invoice, customer, company;
    QList<DocumentLine> lines;

    QString currency() const { return invoice.text("currency_symbol"); }
    QString number() const { return invoice.text("sales_inv_no"); }
    QString date() const { return sqlDate(invoice.text("last_update")); }
    QString notes() const { return invoice.text("sales_inv_comments"); }
    DocumentTotals totals() const
    {
        return {invoice.number("sales_inv_fc_subtotal"), invoice.number("sales_inv_disc_percent"),
                invoice.number("sales_inv_disc_amount"),  invoice.text("taxcode"),
                invoice.number("sales_inv_fc_tax_amount"), invoice.number("sales_inv_fc_total_amount")};
    }
};

// The invoice, its customer (sheets with parties), the company row and the lines. False when the
// builder ends here: a database error (logged by the frame), no invoice (logged) or no lines.
bool readSalesInvoice(DocumentFrame& frame, int invoiceId, bool withCustomer, SalesInvoiceRead& doc)
{
    const qint64 invoices = frame.count(
        QStringLiteral("select count(*) as counter from sales_invoice_master where sales_inv_id = ?1"), {invoiceId});
    if (invoices < 0)
        return false;
    if (invoices == 0) {
        frame.log(QStringLiteral("Sales_Invoice_Master not found with ID: ") + QString::number(invoiceId));
        return false;
    }
    if (!frame.readFirst(QStringLiteral("select * from sales_invoice_master where sales_inv_id = ?1"), {invoiceId},
                         doc.invoice))
        return false;
    if (withCustomer
        && !frame.readFirst(QStringLiteral("select * from customer_master where customer_code = ?1"),
                            {doc.invoice.text("customer_code")}, doc.customer))
        return false;
    if (!frame.readFirst(QStringLiteral("select * from company_master"), {}, doc.company))
        return false;

    const QString code = QStringLiteral("INV") + QString::number(invoiceId);
    const qint64 lineCount = frame.count(
        QStringLiteral("select count(*) as counter from sales_invoice_detail where sales_inv_no = ?1"), {code});
    if (lineCount < 1)
        return false;
    QList<DocumentRow> rows;
    if (!frame.readRows(QStringLiteral("select * from sales_invoice_detail where sales_inv_no = ?1"), {code}, rows))
        return false;
    for (const DocumentRow& r : rows) {
        doc.lines.append({r.text("item_no"), r.text("item_name"), r.whole("sales_inv_qty"),
                          r.number("sales_inv_fc_unit_price"), r.number("sales_inv_dtl_fc_disc_amount"),
                          r.number("sales_inv_fc_item_amount")});
    }
    return true;
}

SheetLetterhead sheetHead(const SalesInvoiceRead& doc, const QString& title, const QString& row6Right = QString(),
                          const QString& row6Align = QStringLiteral("left"))
{
    return {title, doc.date(), QStringLiteral("Invoice No :"), doc.number(), row6Right, row6Align};
}

const QString kInvoice = QStringLiteral("Invoice");
const QString kInvoiceAndReceipt = QStringLiteral("Invoice & Receipt");
const QString kThanks = QStringLiteral("Thanks for your order !");

// The rolls' invoice.
int rollInvoice(const QString& tag, int invoiceId, bool printDirect, VedozAzuzov& report, const ReportPaper& paper,
                const RollHeadLook& head, const RollLineLook& lines, const TotalsLook& totals, const NotesLook& notes,
                const ClosingLook& closing)
{
    DocumentFrame frame(report, tag);
    SalesInvoiceRead doc;
    if (!readSalesInvoice(frame, invoiceId, false, doc))
        return 0;
    frame.start(paper);
    rollLetterhead(frame, doc.company, {kInvoice, doc.number(), doc.date()}, head);
    rollLineTable(frame, doc.lines, doc.currency(), lines);
    totalsRows(frame, doc.totals(), totals);
    notesBlock(frame, doc.notes(), notes);
    closingBand(frame, closing);
    frame.finish(printDirect);
    return 0;
}

// The rolls' invoice with receipts: notes close with a 0.5 mm break, the receipts follow.
int rollWithReceipts(const QString& tag, int invoiceId, bool printDirect, VedozAzuzov& report, const ReportPaper& paper,
                     const RollHeadLook& head, const RollLineLook& lines, const TotalsLook& totals, NotesLook notes,
                     const RollReceiptLook& receiptsLook, const ClosingLook& closing)
{
    DocumentFrame frame(report, tag);
    SalesInvoiceRead doc;
    if (!readSalesInvoice(frame, invoiceId, false, doc))
        return 0;
    frame.start(paper);
    rollLetterhead(frame, doc.company, {kInvoiceAndReceipt, doc.number(), doc.date()}, head);
    rollLineTable(frame, doc.lines, doc.currency(), lines);
    totalsRows(frame, doc.totals(), totals);
    notes.breakAfter = 0.5;
    notesBlock(frame, doc.notes(), notes);
    DocumentReceipts receipts;
    if (!readReceipts(frame, QStringLiteral("INV") + QString::number(invoiceId), receipts))
        return 0;
    rollReceiptsTable(frame, receipts, doc.currency(), receiptsLook);
    closingBand(frame, closing);
    frame.finish(printDirect);
    return 0;
}

// The sheets' invoice with receipts.
int sheetWithReceipts(const QString& tag, int invoiceId, bool printDirect, VedozAzuzov& report,
                      const ReportPaper& paper, bool a4)
{
    DocumentFrame frame(report, tag);
    SalesInvoiceRead doc;
    if (!readSalesInvoice(frame, invoiceId, a4, doc))
        return 0;
    frame.start(paper);
    if (a4) {
        sheetLetterhead(frame, doc.company, sheetHead(doc, kInvoiceAndReceipt));
        billToShipTo(frame, customerBillTo(doc.customer), customerShipTo(doc.customer));
    } else {
        sheetLetterhead(frame, doc.company, sheetHead(doc, kInvoiceAndReceipt, kThanks, QStringLiteral("right")));
    }
    sheetLineTable(frame, doc.lines, doc.currency(), SheetLineMasks::allSigned());
    totalsRows(frame, doc.totals(), TotalsLook::sheetWithReceipts());
    notesBlock(frame, doc.notes(), NotesLook::sheet());
    DocumentReceipts receipts;
    if (!readReceipts(frame, QStringLiteral("INV") + QString::number(invoiceId), receipts))
        return 0;
    sheetReceiptsTable(frame, receipts, doc.currency(), a4);
    if (a4)
        closingBand(frame, ClosingLook::a4());
    frame.finish(printDirect);
    return 0;
}

}  // namespace

int setReport_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    DocumentFrame frame(report, builderTag("setReport_Invoice_A4"));
    SalesInvoiceRead doc;
    if (!readSalesInvoice(frame, invoiceId, true, doc))
        return 0;
    frame.start(ReportPaper::A4());
    sheetLetterhead(frame, doc.company, sheetHead(doc, kInvoice));
    billToShipTo(frame, customerBillTo(doc.customer), customerShipTo(doc.customer));
    sheetLineTable(frame, doc.lines, doc.currency(), SheetLineMasks::invoiceA4());
    totalsRows(frame, doc.totals(), TotalsLook::a4Invoice());
    notesBlock(frame, doc.notes(), NotesLook::sheet());
    closingBand(frame, ClosingLook::a4());
    frame.finish(printDirect);
    return 0;
}

int setReport_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    DocumentFrame frame(report, builderTag("setReport_Invoice_A5"));
    SalesInvoiceRead doc;
    if (!readSalesInvoice(frame, invoiceId, false, doc))
        return 0;
    frame.start(ReportPaper::A5());
    sheetLetterhead(frame, doc.company, sheetHead(doc, kInvoice, kThanks));
    sheetLineTable(frame, doc.lines, doc.currency(), SheetLineMasks::allSigned());
    totalsRows(frame, doc.totals(), TotalsLook::a5Invoice());
    notesBlock(frame, doc.notes(), NotesLook::sheet());
    closingBand(frame, ClosingLook::a5());
    frame.finish(printDirect);
    return 0;
}

int setReport_Invoice_72(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollInvoice(builderTag("setReport_Invoice_72"), invoiceId, printDirect, report, ReportPaper::Roll80(),
                       RollHeadLook::roll80(), RollLineLook::roll80(), TotalsLook::roll80(), NotesLook::roll80(),
                       ClosingLook::roll80());
}

int setReport_Invoice_60(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollInvoice(builderTag("setReport_Invoice_60"), invoiceId, printDirect, report, ReportPaper::Roll57(),
                       RollHeadLook::roll57(), RollLineLook::roll57(), TotalsLook::roll57(), NotesLook::roll57(),
                       ClosingLook::roll57());
}

int setReport_InvoiceWithReceipt_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetWithReceipts(builderTag("setReport_InvoiceWithReceipt_A4"), invoiceId, printDirect, report,
                             ReportPaper::A4(), true);
}

int setReport_InvoiceWithReceipt_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetWithReceipts(builderTag("setReport_InvoiceWithReceipt_A5"), invoiceId, printDirect, report,
                             ReportPaper::A5(), false);
}

int setReport_InvoiceWithReceipt_72(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollWithReceipts(builderTag("setReport_InvoiceWithReceipt_72"), invoiceId, printDirect, report,
                            ReportPaper::Roll80(), RollHeadLook::roll80(), RollLineLook::roll80(),
                            TotalsLook::roll80(), NotesLook::roll80(), RollReceiptLook::roll80(),
                            ClosingLook::roll80());
}

int setReport_InvoiceWithReceipt_60(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollWithReceipts(builderTag("setReport_InvoiceWithReceipt_60"), invoiceId, printDirect, report,
                            ReportPaper::Roll57(), RollHeadLook::roll57(), RollLineLook::roll57(),
                            TotalsLook::roll57(), NotesLook::roll57(), RollReceiptLook::roll57(),
                            ClosingLook::roll57());
}

DocumentBuilder salesInvoiceBuilderFor(const QString& kind, const QString& paper)
{
    static const KindAndPaper<DocumentBuilder> entries[] = {
        {"Invoice", "A4", &setReport_Invoice_A4},
        {"Invoice", "A5", &setReport_Invoice_A5},
        {"Invoice", "72mm", &setReport_Invoice_72},
        {"Invoice", "60mm", &setReport_Invoice_60},
        {"Invoice With Receipt", "A4", &setReport_InvoiceWithReceipt_A4},
        {"Invoice With Receipt", "A5", &setReport_InvoiceWithReceipt_A5},
        {"Invoice With Receipt", "72mm", &setReport_InvoiceWithReceipt_72},
        {"Invoice With Receipt", "60mm", &setReport_InvoiceWithReceipt_60},
    };
    return builderOf(entries, kind, paper);
}

}  // namespace modDBE
