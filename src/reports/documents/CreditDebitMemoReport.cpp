#include "reports/documents/CreditDebitMemoReport.h"

#include "reports/documents/DocumentBlocks.h"
#include "reports/documents/DocumentBlocks_memo.h"
#include "reports/engine/VedozAzuzov.h"

using namespace DocumentBlocks;

namespace modDBE {

namespace {

enum class MemoKind { Invoice, Booking, Order };

// What differs between the three memos besides their rows.
struct MemoSource {
    const char* countSql;
    const char* headSql;
    const char* notFound;
    const char* title;
    const char* numberLabel;
    const char* numberColumn;
};

const MemoSource& sourceOf(MemoKind kind)
{
    static const MemoSource invoice{
        "select count(*) as counter from sales_invoice_master where sales_inv_id = ?1",
        "select * from sales_invoice_master where sales_inv_id = ?1",
        "AR_Adjustment_Master not found with Invoice ID: ",
        "Invoice (CR/DR)",
        "Invoice No :",
        "sales_inv_no"};
    static const MemoSource booking{
        "select count(*) as counter from booking_master where booking_id = ?1",
        "select * from booking_master where booking_id = ?1",
        "AR_Adjustment_Master not found with Booking ID: ",
        "BKG/QUO(CR/DR)",
        "Booking No :",
        "booking_no"};
    static const MemoSource order{
        "select count(*) as counter from LPO_master where LPO_identity = ?1",
        "select * from LPO_master where LPO_identity = ?1",
        "AP_Adjustment_Master not found with PO ID: ",
        "PO (CR/DR)",
        "PO No :",
        "lpo_no"};
    switch (kind) {
    case MemoKind::Invoice:
        return invoice;
    case MemoKind::Booking:
        return booking;
    case MemoKind::Order:
        break;
    }
    return order;
}

struct MemoRead {
    DocumentRow head, company;
    QList<AdjustmentRow> rows;

    QString currency() const { return head.text("currency_symbol"); }
    QString date() const { return sqlDate(head.text("last_update")); }
};

// Every adjustment row of one document code, in ascending adjustment id.
bool readCodeRows(DocumentFrame& frame, bool vendor, const QString& code, QList<AdjustmentRow>& rows)
{
    QList<DocumentRow> read;
    const QString sql = vendor ? QStringLiteral("select * from AP_Adjustment_master where adj_document_no = ?1 "
                                                "order by adjustment_Id")
                               : QStringLiteral("select * from AR_Adjustment_master where adj_document_no = ?1 "
                                                "order by adjustment_id");
    if (!frame.readRows(sql, {code}, read))
        return false;
    for (const DocumentRow& r : read)
        rows.append(adjustmentRowOf(r, !vendor));
    return true;
}

// The first adjustment row of each receipt paid to `documentCode`, in ascending receipt id. A
// receipt without an adjustment row adds nothing. `boldStatus` marks the rows' status cells.
bool readReceiptRows(DocumentFrame& frame, const QString& documentCode, bool boldStatus, QList<AdjustmentRow>& rows)
{
    QList<DocumentRow> receipts;
    if (!frame.readRows(QStringLiteral("select receipt_identity from receipt_master where receipt_to_code = ?1 "
                                       "order by receipt_identity"),
                        {documentCode}, receipts))
        return false;
    for (const DocumentRow& receipt : receipts) {
        DocumentRow first;
        if (!frame.readFirst(QStringLiteral("select * from AR_Adjustment_master where adj_document_no = ?1 "
                                            "order by adjustment_id limit 1"),
                             {QStringLiteral("REC") + QString::number(receipt.whole("receipt_identity"))}, first))
            return false;
        if (first.isEmpty())
            continue;
        AdjustmentRow row = adjustmentRowOf(first, true);
        row.boldStatus = boldStatus;
        rows.append(row);
    }
    return true;
}

// The memo's document, the company row and the rows in their order. False when the builder ends
// here: a database error (logged by the frame) or no such document (logged). Nothing is drawn
// before this has read everything.
bool readMemo(DocumentFrame& frame, MemoKind kind, int id, bool boldReceiptStatusAfterOwnRows, MemoRead& memo)
{
    const MemoSource& source = sourceOf(kind);
    const qint64 found = frame.count(QLatin1String(source.countSql), {id});
    if (found < 0)
        return false;
    if (found == 0) {
        frame.log(QLatin1String(source.notFound) + QString::number(id));
        return false;
    }
    if (!frame.readFirst(QLatin1String(source.headSql), {id}, memo.head)
        || !frame.readFirst(QStringLiteral("select * from company_master"), {}, memo.company))
        return false;

    const QString digits = QString::number(id);
    switch (kind) {
    case MemoKind::Invoice:
        return readReceiptRows(frame, QStringLiteral("INV") + digits, false, memo.rows)
               && readCodeRows(frame, false, QStringLiteral("INV") + digits, memo.rows);
    case MemoKind::Booking:
        if (!readCodeRows(frame, false, QStringLiteral("BKG") + digits, memo.rows))
            return false;
        return readReceiptRows(frame, QStringLiteral("BKG") + digits,
                               boldReceiptStatusAfterOwnRows && !memo.rows.isEmpty(), memo.rows);
    case MemoKind::Order:
        break;
    }
    return readCodeRows(frame, true, QStringLiteral("LPO") + digits, memo.rows);
}

int sheetMemo(const QString& tag, MemoKind kind, int id, bool printDirect, VedozAzuzov& report,
              const ReportPaper& paper)
{
    DocumentFrame frame(report, tag);
    MemoRead memo;
    if (!readMemo(frame, kind, id, false, memo))
        return 0;
    const MemoSource& source = sourceOf(kind);
    frame.start(paper);
    sheetLetterhead(frame, memo.company,
                    {QLatin1String(source.title), memo.date(), QLatin1String(source.numberLabel),
                     memo.head.text(QLatin1String(source.numberColumn)), QString()});
    const SheetAdjustmentLook look = kind == MemoKind::Invoice   ? SheetAdjustmentLook::invoice()
                                     : kind == MemoKind::Booking ? SheetAdjustmentLook::booking()
                                                                 : SheetAdjustmentLook::order();
    sheetAdjustmentTable(frame, memo.rows, memo.currency(), look);
    if (kind != MemoKind::Order)
        statusLegend(frame, StatusLegendLook::sheet());
    adjustmentClosing(frame);
    frame.finish(printDirect);
    return 0;
}

int rollMemo(const QString& tag, MemoKind kind, int id, bool printDirect, VedozAzuzov& report, bool roll80)
{
    DocumentFrame frame(report, tag);
    MemoRead memo;
    // On the 57 mm booking memo the status of a receipt that follows the booking's own rows is bold.
    if (!readMemo(frame, kind, id, kind == MemoKind::Booking && !roll80, memo))
        return 0;
    const MemoSource& source = sourceOf(kind);
    frame.start(roll80 ? ReportPaper::Roll80() : ReportPaper::Roll57(), 0.5);
    rollLetterhead(frame, memo.company,
                   {QLatin1String(source.title), memo.head.text(QLatin1String(source.numberColumn)), memo.date()},
                   roll80 ? RollHeadLook::roll80() : RollHeadLook::roll57());
    RollAdjustmentLook look;
    switch (kind) {
    case MemoKind::Invoice:
        look = roll80 ? RollAdjustmentLook::invoice80() : RollAdjustmentLook::invoice57();
        break;
    case MemoKind::Booking:
        look = roll80 ? RollAdjustmentLook::booking80() : RollAdjustmentLook::booking57();
        break;
    case MemoKind::Order:
        look = roll80 ? RollAdjustmentLook::order80() : RollAdjustmentLook::order57();
        break;
    }
    rollAdjustmentTable(frame, memo.rows, memo.currency(), look);
    if (kind != MemoKind::Order)
        statusLegend(frame, roll80 ? StatusLegendLook::roll80() : StatusLegendLook::roll57());
    adjustmentClosing(frame);
    frame.finish(printDirect);
    return 0;
}

}  // namespace

int setReport_CRDR_Invoice_A4(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetMemo(builderTag("setReport_CRDR_Invoice_A4"), MemoKind::Invoice, invoiceId, printDirect, report,
                     ReportPaper::A4());
}

int setReport_CRDR_Invoice_A5(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetMemo(builderTag("setReport_CRDR_Invoice_A5"), MemoKind::Invoice, invoiceId, printDirect, report,
                     ReportPaper::A5());
}

int setReport_CRDR_Invoice_72(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollMemo(builderTag("setReport_CRDR_Invoice_72"), MemoKind::Invoice, invoiceId, printDirect, report, true);
}

int setReport_CRDR_Invoice_60(int invoiceId, bool printDirect, VedozAzuzov& report, int)
{
    return rollMemo(builderTag("setReport_CRDR_Invoice_60"), MemoKind::Invoice, invoiceId, printDirect, report, false);
}

int setReport_CRDR_Booking_A4(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetMemo(builderTag("setReport_CRDR_Booking_A4"), MemoKind::Booking, bookingId, printDirect, report,
                     ReportPaper::A4());
}

int setReport_CRDR_Booking_A5(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetMemo(builderTag("setReport_CRDR_Booking_A5"), MemoKind::Booking, bookingId, printDirect, report,
                     ReportPaper::A5());
}

int setReport_CRDR_Booking_72(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollMemo(builderTag("setReport_CRDR_Booking_72"), MemoKind::Booking, bookingId, printDirect, report, true);
}

int setReport_CRDR_Booking_60(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollMemo(builderTag("setReport_CRDR_Booking_60"), MemoKind::Booking, bookingId, printDirect, report, false);
}

int setReport_CRDR_PO_A4(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetMemo(builderTag("setReport_CRDR_PO_A4"), MemoKind::Order, orderId, printDirect, report,
                     ReportPaper::A4());
}

int setReport_CRDR_PO_A5(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return sheetMemo(builderTag("setReport_CRDR_PO_A5"), MemoKind::Order, orderId, printDirect, report,
                     ReportPaper::A5());
}

int setReport_CRDR_PO_72(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return rollMemo(builderTag("setReport_CRDR_PO_72"), MemoKind::Order, orderId, printDirect, report, true);
}

int setReport_CRDR_PO_60(int orderId, bool printDirect, VedozAzuzov& report, int)
{
    return rollMemo(builderTag("setReport_CRDR_PO_60"), MemoKind::Order, orderId, printDirect, report, false);
}

}  // namespace modDBE
