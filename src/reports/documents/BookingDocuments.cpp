#include "reports/documents/BookingDocuments.h"

#include "reports/documents/DocumentBlocks_booking.h"
#include "reports/engine/VedozAzuzov.h"

#include <cmath>

using namespace DocumentBlocks;

namespace modDBE {

namespace {

QString bookingCode(int bookingId)
{
    return QStringLiteral("BKG") + QString::number(bookingId);
}

// What every booking document prints.
struct BookingRead {
    DocumentRow booking, customer, company;
    QList<DocumentLine> lines;  // names carry the void mark

    QString currency() const { return booking.text("currency_symbol"); }
    QString number() const { return booking.text("booking_no"); }
    // The date the row was last written, as stored.
    QString date() const { return sqlDate(booking.text("last_update")); }
    QString notes() const { return booking.text("booking_comments"); }
    DocumentTotals totals() const
    {
        return {booking.number("booking_fc_subtotal"), booking.number("booking_disc_percent"),
                booking.number("booking_disc_amount"),  booking.text("taxcode"),
                booking.number("booking_fc_tax_amount"), booking.number("booking_fc_total_amount")};
    }
    // The roll line table signs its amounts; a booking prints every amount as its magnitude.
    QList<DocumentLine> rollLines() const
    {
        QList<DocumentLine> out = lines;
        for (DocumentLine& line : out)
            line.amount = std::fabs(line.amount);
        return out;
    }
};

// The booking, its customer (sheets with parties), the company row and the lines. False when the
// builder ends here: a database error (logged by the frame), no booking (logged) or no lines.
bool readBooking(DocumentFrame& frame, int bookingId, bool withCustomer, BookingRead& doc)
{
    const qint64 bookings = frame.count(
        QStringLiteral("select count(*) as counter from booking_master where booking_id = ?1"), {bookingId});
    if (bookings < 0)
        return false;
    if (bookings == 0) {
        frame.log(QStringLiteral("Booking_Master not found with ID: ") + QString::number(bookingId));
        return false;
    }
    if (!frame.readFirst(QStringLiteral("select * from booking_master where booking_id = ?1"), {bookingId},
                         doc.booking))
        return false;
    if (withCustomer
        && !frame.readFirst(QStringLiteral("select * from customer_master where customer_code = ?1"),
                            {doc.booking.text("customer_code")}, doc.customer))
        return false;
    if (!frame.readFirst(QStringLiteral("select * from company_master"), {}, doc.company))
        return false;

    const QString code = bookingCode(bookingId);
    const qint64 lineCount = frame.count(
        QStringLiteral("select count(*) as counter from booking_detail where booking_no = ?1"), {code});
    if (lineCount < 1)
        return false;
    QList<DocumentRow> rows;
    if (!frame.readRows(QStringLiteral("select * from booking_detail where booking_no = ?1"), {code}, rows))
        return false;
    for (const DocumentRow& r : rows) {
        doc.lines.append({r.text("item_no"), nameWithVoidMark(r.text("item_name"), r.text("booking_flag")),
                          r.whole("booking_qty"), r.number("booking_fc_unit_price"),
                          r.number("booking_dtl_fc_disc_amount"), r.number("booking_fc_item_amount")});
    }
    return true;
}

const QString kTitle = QStringLiteral("Booking/Quotation");
const QString kThanks = QStringLiteral("Thanks for your order !");

SheetLetterhead sheetHead(const BookingRead& doc, const QString& row6Right = QString(),
                          const QString& row6Align = QStringLiteral("left"))
{
    return {kTitle, doc.date(), QStringLiteral("Booking No :"), doc.number(), row6Right, row6Align};
}

// The sheets' top, line table, totals and notes: A4 with the parties, A5 with the greeting in
// its letterhead.
void sheetBooking(DocumentFrame& frame, const BookingRead& doc, bool a4, const QString& greetingAlign,
                  const BookingSheetColumns& columns)
{
    if (a4) {
        sheetLetterhead(frame, doc.company, sheetHead(doc));
        billToShipTo(frame, customerBillTo(doc.customer), customerShipTo(doc.customer));
    } else {
        sheetLetterhead(frame, doc.company, sheetHead(doc, kThanks, greetingAlign));
    }
    bookingSheetLineTable(frame, doc.lines, doc.currency(), columns);
    totalsRows(frame, doc.totals(), bookingSheetTotals());
    notesBlock(frame, doc.notes(), NotesLook::sheet());
}

// The rolls' top, line table, totals and notes.
void rollBooking(DocumentFrame& frame, const BookingRead& doc, const RollHeadLook& head, const RollLineLook& lines,
                 const TotalsLook& totals, const NotesLook& notes)
{
    rollLetterhead(frame, doc.company, {kTitle, doc.number(), doc.date()}, head);
    rollLineTable(frame, doc.rollLines(), doc.currency(), lines);
    totalsRows(frame, doc.totals(), totals);
    notesBlock(frame, doc.notes(), notes);
}

// The booking rolls start 0.5 mm under the logo.
constexpr double kRollFirstBreak = 0.5;

struct RollPaper {
    ReportPaper paper;
    RollHeadLook head;
    RollLineLook lines;
    TotalsLook totals;
    NotesLook notes;
    BookingRollReceiptLook receipts;
    ClosingLook closing;
};

RollPaper roll80()
{
    return {ReportPaper::Roll80(),    RollHeadLook::roll80(), RollLineLook::roll80(),
            bookingRoll80Totals(),    bookingRoll80Notes(),   BookingRollReceiptLook::roll80(),
            ClosingLook::roll80()};
}

RollPaper roll57()
{
    return {ReportPaper::Roll57(),    RollHeadLook::roll57(), RollLineLook::roll57(),
            bookingRoll57Totals(),    bookingRoll57Notes(),   BookingRollReceiptLook::roll57(),
            ClosingLook::roll57()};
}

int rollDocument(const QString& tag, int bookingId, bool printDirect, VedozAzuzov& report, const RollPaper& roll,
                 bool withReceipts)
{
    DocumentFrame frame(report, tag);
    BookingRead doc;
    if (!readBooking(frame, bookingId, false, doc))
        return 0;
    frame.start(roll.paper, kRollFirstBreak);
    rollBooking(frame, doc, roll.head, roll.lines, roll.totals, roll.notes);
    if (withReceipts) {
        DocumentReceipts receipts;
        if (!readReceipts(frame, bookingCode(bookingId), receipts))
            return 0;
        bookingRollReceiptsTable(frame, receipts, doc.currency(), roll.receipts);
    }
    closingBand(frame, roll.closing);
    frame.finish(printDirect);
    return 0;
}

}  // namespace

int setReport_Booking_A4(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    DocumentFrame frame(report, builderTag("setReport_Booking_A4"));
    BookingRead doc;
    if (!readBooking(frame, bookingId, true, doc))
        return 0;
    frame.start(ReportPaper::A4());
    sheetBooking(frame, doc, true, QString(), BookingSheetColumns::booking());
    closingBand(frame, ClosingLook::a4());
    frame.finish(printDirect);
    return 0;
}

int setReport_Booking_A5(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    DocumentFrame frame(report, builderTag("setReport_Booking_A5"));
    BookingRead doc;
    if (!readBooking(frame, bookingId, false, doc))
        return 0;
    frame.start(ReportPaper::A5());
    sheetBooking(frame, doc, false, QStringLiteral("left"), BookingSheetColumns::booking());
    closingBand(frame, ClosingLook::a5());
    frame.finish(printDirect);
    return 0;
}

int setReport_Booking_72(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollDocument(builderTag("setReport_Booking_72"), bookingId, printDirect, report, roll80(), false);
}

int setReport_Booking_60(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollDocument(builderTag("setReport_Booking_60"), bookingId, printDirect, report, roll57(), false);
}

int setReport_BookingWithReceipt_A4(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    DocumentFrame frame(report, builderTag("setReport_BookingWithReceipt_A4"));
    BookingRead doc;
    if (!readBooking(frame, bookingId, true, doc))
        return 0;
    frame.start(ReportPaper::A4());
    sheetBooking(frame, doc, true, QString(), BookingSheetColumns::booking());
    DocumentReceipts receipts;
    if (!readReceipts(frame, bookingCode(bookingId), receipts))
        return 0;
    bookingSheetReceiptsTable(frame, receipts, doc.currency());
    closingBand(frame, ClosingLook::a4());
    frame.finish(printDirect);
    return 0;
}

int setReport_BookingWithReceipt_A5(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    DocumentFrame frame(report, builderTag("setReport_BookingWithReceipt_A5"));
    BookingRead doc;
    if (!readBooking(frame, bookingId, false, doc))
        return 0;
    frame.start(ReportPaper::A5());
    sheetBooking(frame, doc, false, QStringLiteral("right"), BookingSheetColumns::a5WithReceipts());
    DocumentReceipts receipts;
    if (!readReceipts(frame, bookingCode(bookingId), receipts))
        return 0;
    bookingSheetReceiptsTable(frame, receipts, doc.currency());
    // No closing band: the greeting stands in the letterhead.
    frame.finish(printDirect);
    return 0;
}

int setReport_BookingWithReceipt_72(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollDocument(builderTag("setReport_BookingWithReceipt_72"), bookingId, printDirect, report, roll80(), true);
}

int setReport_BookingWithReceipt_60(int bookingId, bool printDirect, VedozAzuzov& report, int)
{
    return rollDocument(builderTag("setReport_BookingWithReceipt_60"), bookingId, printDirect, report, roll57(), true);
}

DocumentBuilder bookingBuilderFor(const QString& kind, const QString& paper)
{
    static const KindAndPaper<DocumentBuilder> entries[] = {
        {"Booking", "A4", &setReport_Booking_A4},
        {"Booking", "A5", &setReport_Booking_A5},
        {"Booking", "72mm", &setReport_Booking_72},
        {"Booking", "60mm", &setReport_Booking_60},
        {"Booking With Receipt", "A4", &setReport_BookingWithReceipt_A4},
        {"Booking With Receipt", "A5", &setReport_BookingWithReceipt_A5},
        {"Booking With Receipt", "72mm", &setReport_BookingWithReceipt_72},
        {"Booking With Receipt", "60mm", &setReport_BookingWithReceipt_60},
    };
    return builderOf(entries, kind, paper);
}

}  // namespace modDBE
