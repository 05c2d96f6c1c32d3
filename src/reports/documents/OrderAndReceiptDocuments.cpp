#include "reports/documents/OrderAndReceiptDocuments.h"

#include "reports/documents/DocumentBlocks_orders.h"
#include "reports/engine/VedozAzuzov.h"

#include <QDate>

using namespace DocumentBlocks;

namespace modDBE {

namespace {

// ---- purchase orders ------------------------------------------------------------------------------

struct OrderRead {
    DocumentRow order, vendor, company;
    QList<OrderLine> lines;

    QString currency() const { return order.text("currency_symbol"); }
    QString number() const { return order.text("lpo_no"); }
    QString date() const { return sqlDate(order.text("last_update")); }
    QString notes() const { return order.text("LPO_comments"); }
    DocumentTotals totals() const
    {
        return {order.number("lpo_fc_subtotal"), order.number("lpo_discount_percent"),
                order.number("lpo_fc_discount_amount"), order.text("taxcode"),
                order.number("LPO_TaxAmount"), order.number("LPO_fc_total_Amount")};
    }
};

// The order, its vendor, the company row and the lines. False when the builder ends here: a
// database error (logged by the frame), no order (logged) or no lines.
bool readOrder(DocumentFrame& frame, int orderId, OrderRead& doc)
{
    const qint64 orders =
        frame.count(QStringLiteral("select count(*) as counter from LPO_master where LPO_identity = ?1"), {orderId});
    if (orders < 0)
        return false;
    if (orders == 0) {
        frame.log(QStringLiteral("PO_Master not found with ID: ") + QString::number(orderId));
        return false;
    }
    if (!frame.readFirst(QStringLiteral("select * from LPO_master where LPO_identity = ?1"), {orderId}, doc.order))
        return false;
    // The vendor id is the code less its "VEC"; a shorter code names no vendor.
    if (!frame.readFirst(QStringLiteral("select * from vendor_master where vendor_id = ?1"),
                         {codeWithoutPrefix(doc.order.text("vendor_code"))}, doc.vendor)
        || !frame.readFirst(QStringLiteral("select * from company_master"), {}, doc.company))
        return false;

    const QString code = QStringLiteral("LPO") + QString::number(orderId);
    if (frame.count(QStringLiteral("select count(*) as counter from LPO_Detail where lpo_no = ?1"), {code}) < 1)
        return false;
    QList<DocumentRow> rows;
    if (!frame.readRows(QStringLiteral("select * from LPO_Detail where lpo_no = ?1"), {code}, rows))
        return false;
    for (const DocumentRow& r : rows) {
        doc.lines.append({r.text("item_code"), r.text("item_part_no"), r.text("item_desc"), r.text("item_type"),
                          r.whole("lpo_qty"), r.number("LPO_unit_price"), r.number("LPO_fc_item_amount")});
    }
    return true;
}


int sheetOrder(const QString& tag, int orderId, bool printDirect, VedozAzuzov& report, bool a4)
{
    DocumentFrame frame(report, tag);
    OrderRead doc;
    if (!readOrder(frame, orderId, doc))
        return 0;
    frame.start(a4 ? ReportPaper::A4() : ReportPaper::A5());
    sheetLetterhead(frame, doc.company,
                    {QStringLiteral("Purchase Order"), doc.date(), QStringLiteral("Purchase Order No :"), doc.number(),
                     doc.order.text("LPO_PaymentTerm_Name"), QStringLiteral("left"), QStringLiteral("Date : ")},
                    QStringLiteral("Payment Term :"));
    orderPartyBlock(frame, doc.vendor, doc.company, a4 ? OrderPartyForm::A4 : OrderPartyForm::A5);
    orderSheetLineTable(frame, doc.lines, doc.currency());
    orderTotalsRows(frame, doc.totals(), doc.currency(), OrderTotalsLook::sheets());
    buyerNotesBlock(frame, doc.notes(), a4 ? BuyerNotesLook::a4() : BuyerNotesLook::a5());
    frame.finish(printDirect);
    return 0;
}

int rollOrder(const QString& tag, int orderId, bool printDirect, VedozAzuzov& report, bool roll80)
{
    DocumentFrame frame(report, tag);
    OrderRead doc;
    if (!readOrder(frame, orderId, doc))
        return 0;
    frame.start(roll80 ? ReportPaper::Roll80() : ReportPaper::Roll57());
    rollLetterhead(frame, doc.company, {QStringLiteral("Purchase Order"), doc.number(), doc.date()},
                   roll80 ? RollHeadLook::roll80() : RollHeadLook::roll57());
    orderRollLineTable(frame, doc.lines, doc.currency(),
                       roll80 ? OrderRollLineLook::roll80() : OrderRollLineLook::roll57());
    orderTotalsRows(frame, doc.totals(), doc.currency(), roll80 ? OrderTotalsLook::roll80() : OrderTotalsLook::roll57());
    buyerNotesBlock(frame, doc.notes(), roll80 ? BuyerNotesLook::roll80() : BuyerNotesLook::roll57());
    frame.finish(printDirect);
    return 0;
}

// ---- official receipts ------------------------------------------------------------------------------

// The paid document: an invoice or a booking, and where its rows live.
struct PaidDocument {
    const char* table;
    const char* key;
    const char* numberColumn;
    const char* prefix;
    const char* notFound;
};
const PaidDocument kInvoice{"sales_invoice_master", "sales_inv_id", "sales_inv_no", "INV",
                            "Sales_Invoice_Master not found with ID: "};
const PaidDocument kBooking{"booking_master", "booking_id", "booking_no", "BKG", "Booking_Master not found with ID: "};

struct ReceiptRead {
    DocumentRow document, company;
    DocumentReceipts receipts;

    QString currency() const { return document.text("currency_symbol"); }
};

// The document, the company row and the document's receipts. False when the builder ends here:
// a database error (logged by the frame), no document (logged) or no receipt.
bool readReceiptDocument(DocumentFrame& frame, const PaidDocument& kind, int documentId, ReceiptRead& doc)
{
    const QString table = QLatin1String(kind.table), key = QLatin1String(kind.key);
    const qint64 documents = frame.count(
        QStringLiteral("select count(*) as counter from %1 where %2 = ?1").arg(table, key), {documentId});
    if (documents < 0)
        return false;
    if (documents == 0) {
        frame.log(QLatin1String(kind.notFound) + QString::number(documentId));
        return false;
    }
    if (!frame.readFirst(QStringLiteral("select * from %1 where %2 = ?1").arg(table, key), {documentId}, doc.document)
        || !frame.readFirst(QStringLiteral("select * from company_master"), {}, doc.company))
        return false;
    return readReceipts(frame, QLatin1String(kind.prefix) + QString::number(documentId), doc.receipts)
        && doc.receipts.count > 0;
}

int sheetReceipt(const QString& tag, const PaidDocument& kind, int documentId, bool printDirect, VedozAzuzov& report,
                 bool a4)
{
    // The print date is the day the build starts.
    const QString printDate = QDate::currentDate().toString(Qt::ISODate);
    DocumentFrame frame(report, tag);
    ReceiptRead doc;
    if (!readReceiptDocument(frame, kind, documentId, doc))
        return 0;
    frame.start(a4 ? ReportPaper::A4() : ReportPaper::A5());
    sheetLetterhead(frame, doc.company,
                    {QStringLiteral("Official Receipt"), printDate, QStringLiteral("Document No :"),
                     doc.document.text(QLatin1String(kind.numberColumn)),
                     a4 ? QString() : QStringLiteral("Thanks for your order !"), QStringLiteral("left"),
                     QStringLiteral("Print Date : ")});
    officialSheetReceiptsTable(frame, doc.receipts, doc.currency());
    stampField(frame, StampLook::sheet());
    closingBand(frame, ClosingLook::a4(),
                a4 ? QStringLiteral("Thanks for your order !") : QStringLiteral("Thank for your business!"));
    frame.finish(printDirect);
    return 0;
}

int rollReceipt(const QString& tag, const PaidDocument& kind, int documentId, bool printDirect, VedozAzuzov& report,
                bool roll80)
{
    DocumentFrame frame(report, tag);
    ReceiptRead doc;
    if (!readReceiptDocument(frame, kind, documentId, doc))
        return 0;
    const bool invoice = &kind == &kInvoice;
    frame.start(roll80 ? ReportPaper::Roll80() : ReportPaper::Roll57());
    const RollHeadLook head = roll80 ? RollHeadLook::roll80() : RollHeadLook::roll57();
    rollCompanyBlock(frame, doc.company, head);
    rollReceiptTitle(frame, doc.document.text(QLatin1String(kind.numberColumn)), head);
    const OfficialRollReceiptsLook table =
        invoice ? (roll80 ? OfficialRollReceiptsLook::invoice80() : OfficialRollReceiptsLook::invoice57())
                : (roll80 ? OfficialRollReceiptsLook::booking80() : OfficialRollReceiptsLook::booking57());
    officialRollReceiptsTable(frame, doc.receipts, doc.currency(), table);
    stampField(frame, roll80 ? StampLook::roll80() : StampLook::roll57());
    closingBand(frame, roll80 ? ClosingLook::roll80() : ClosingLook::roll57());
    // The invoice receipts leave a little paper after the band.
    if (invoice)
        report.writeBreakMM(0.5, false);
    frame.finish(printDirect);
    return 0;
}

}  // namespace

int setReport_PO_A4(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetOrder(builderTag("setReport_PO_A4"), orderId, printDirect, report, true);
}

int setReport_PO_A5(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetOrder(builderTag("setReport_PO_A5"), orderId, printDirect, report, false);
}

int setReport_PO_72(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return rollOrder(builderTag("setReport_PO_72"), orderId, printDirect, report, true);
}

int setReport_PO_60(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return rollOrder(builderTag("setReport_PO_60"), orderId, printDirect, report, false);
}

int setReport_Receipt_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetReceipt(builderTag("setReport_Receipt_Invoice_A4"), kInvoice, invoiceId, printDirect, report, true);
}

int setReport_Receipt_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetReceipt(builderTag("setReport_Receipt_Invoice_A5"), kInvoice, invoiceId, printDirect, report, false);
}

int setReport_Receipt_Invoice_72(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollReceipt(builderTag("setReport_Receipt_Invoice_72"), kInvoice, invoiceId, printDirect, report, true);
}

int setReport_Receipt_Invoice_60(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollReceipt(builderTag("setReport_Receipt_Invoice_60"), kInvoice, invoiceId, printDirect, report, false);
}

int setReport_Receipt_Booking_A4(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetReceipt(builderTag("setReport_Receipt_Booking_A4"), kBooking, bookingId, printDirect, report, true);
}

int setReport_Receipt_Booking_A5(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetReceipt(builderTag("setReport_Receipt_Booking_A5"), kBooking, bookingId, printDirect, report, false);
}

int setReport_Receipt_Booking_72(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollReceipt(builderTag("setReport_Receipt_Booking_72"), kBooking, bookingId, printDirect, report, true);
}

int setReport_Receipt_Booking_60(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollReceipt(builderTag("setReport_Receipt_Booking_60"), kBooking, bookingId, printDirect, report, false);
}

}  // namespace modDBE
