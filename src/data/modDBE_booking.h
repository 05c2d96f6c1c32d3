#pragma once
// Bookings and rental slots (booking_master, booking_detail, BookedSlot) and the booked quantity of
// items. Writers join the caller's transaction when there is one; alone, each call commits its own
// change. The window fills are in pos/modDBE_booking_ui.h.
#include "records/modDataType_booking.h"
#include "records/modDataType_invoice.h"

#include <QString>
#include <vector>

namespace modDBE {

// Books one rent line's half-hour slots: one BookedSlot row for every 1800 s from start to end,
// both ends included (an end equal to the start books one slot; an end 1800 s or more before the
// start books none). All slots are written or none: 0 written, -1 failed (logged, rolled back).
// A rental that overlaps one the item has already (see checkRentItemAvailable) is refused: -1.
int InsertBookedSlot(int itemId, double rentStart, double rentEnd, int slotId, int bookingLineId,
                     int invoiceLineId);

// Sets return_qty of a booking line (the old value is replaced).
// 1 written, 0 no such line, -1 database error.
int Update_Booking_Detail_Return_Qty(int bookingLineId, int quantity);

// ---- booking headers ----------------------------------------------------------------------------
// Id for a new booking: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLastBookingID();
// Stores a new header (audit line first). Booking_Date, Last_Update and Booking_End_Date all take
// the record's Booking_Date. 1 stored, 0 failed (logged; nothing stored; id 0 is refused).
int Insert_Booking_Master(modDataType::Bkg_Master booking);
// Rewrites customer, amounts, rates, notes, staff, balance, reference, tax group and end date (now)
// of the stored header with the record's Booking_Id. 1 written, 0 no such booking or failed (logged).
int Update_Booking_Master(modDataType::Bkg_Master booking);

// ---- booking lines --------------------------------------------------------------------------------
// Id for a new line: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLast_Booking_DTL_ID();
// Stores one line (audit line first). An open "RENT_SALES" line (Invoiced_Id 0) books its half-hour
// slots with it: line and slots are stored together or not at all, and a rental that overlaps one
// the item has already is refused. 1 stored, 0 failed (logged).
int Insert_Booking_Detail(modDataType::Bkg_Detail line);
// Sets the line's flag to the text as given. 1 written, 0 no such line, -1 database error.
int Update_Booking_Detail_Booking_Flag(int bookingLineId, const QString& flag);
// One booking line as a user action stores it: the item's booked quantity goes up by the line's
// quantity, the line is inserted and, for an open rent line, its slots are booked - all in one
// transaction (a caller's transaction is joined). The line's Item_No is "ITE" + item id.
// 1 stored, 0 failed (logged; nothing of it stored).
int storeBookingLine(const modDataType::Bkg_Detail& line);

// ---- rental slots and booked quantity ----------------------------------------------------------------
// 1 when the item is free over [start, end): no rental of it (its slots grouped by booking line and
// invoice line, from its first to its last slot) starts before `end` and ends after `start`;
// rentals that only touch the period at a boundary leave it free. 0 when it is taken, when the end
// is not later than the start, or on a database error (logged).
int checkRentItemAvailable(double start, double end, int itemId);
// The booking line's slots get the invoice line (Booking_DTL_ID stays). 1 moved or none to move,
// 0 on a database error (logged). A booking line id of 0 or less names no booking line.
int Update_BookedSlot_Sales_Inv_DTL_ID_From_Booking_DTL_ID(int bookingLineId, int invoiceLineId);
// Deletes the booking line's slots. 1 deleted, 0 none, -1 database error (logged). A booking line id
// of 0 or less names no booking line.
int Remove_BookedSlot_From_Booking(int bookingLineId);
// Adds a signed change to the item's Booked_Qty (no bound). 1 written, 0 no such item or a
// database error (logged).
int Update_Item_Master_Booked_Qty(int itemId, int change);

// ---- booking to invoice -----------------------------------------------------------------------------
// Where the open lines of a booking go: the invoice line list of the sales screen, or a test's list.
class InvoiceLineTarget {
public:
    virtual ~InvoiceLineTarget() = default;
    // Units of the item the list already holds, as the sales screen counts them.
    virtual int listedQty(int itemId) const = 0;
    virtual void append(const modDataType::Sales_Inv_Detail& line) = 0;
    virtual int rowCount() const = 0;
};
// Appends the booking's open lines (Invoiced_Id 0) that are not voided and pass the stock check to
// the target, each as an invoice line that refers back to its booking line; a refused line shows
// "Out Of Stock: <name> with Item ID: <id>" and stays open. A rent line asks for one unit in stock.
// `work` is a scratch record. -1 on a database error (logged, nothing appended); 0 when the booking
// has no open line or the target is empty at the end; 1 when the target holds a row.
int fillInvoiceLinesFromBooking(const QString& bookingCode, modDataType::Sales_Inv_Detail work,
                                InvoiceLineTarget& target);
// The sales screen's header texts that an invoice made from a booking takes over.
struct InvoiceFromBookingHeader {
    QString lbInv_Ref_No, lbCust_ID, lbCust_Name, lbTaxDesc, lbTaxID, lbTaxRate, txtComment, lbDiscAmt,
        lbDiscRate, lbCurrency;
};
// 1 read, 0 no booking has the code, -1 database error (logged).
int readInvoiceHeaderFromBooking(const QString& bookingCode, InvoiceFromBookingHeader& header);
// Marks the booking line named by the stored invoice line's Delivery_Id as invoiced by it.
// 1 written, 0 no such booking line, -1 database error (logged).
int Update_Invoiced_Booking_Detail(modDataType::Sales_Inv_Detail line);

// ---- loading a stored booking for the sales screen --------------------------------------------------
// The texts of the sales screen's header controls, formatted as the screen shows them.
struct BookingScreenHeader {
    QString lbBkg_No, lbBkg_Ref_No, lbInv_Date, lbCust_ID, lbCust_Name, lbTaxDesc, lbTaxID, lbTaxRate,
        txtComment, lbDiscAmt, lbSubTotal, lbTotalAmt, lbBalanceAmt, lbTaxAmt, lbDiscRate, lbInv_By_emplyee;
};
// 1 read, 0 no such booking, -1 database error (logged under "modDBE.setBookingForm_Master()").
int readBookingScreenHeader(int bookingId, BookingScreenHeader& header);
// The booking's stored lines (every state), Item_No without its "ITE" prefix, dates as seconds (a
// date that is missing or unreadable reads as 0). 1 read (possibly none), -1 database error on the
// count (nothing read), -2 database error while reading (logged under "modDBE.setBookingForm_Detail()").
int readBookingLines(int bookingId, std::vector<modDataType::Bkg_Detail>& lines);

// ---- one-field header updates: 1 written, 0 no such booking, -1 database error ------------------------
int Update_Booking_Master_SubTotal(int bookingId, double amount);
int Update_Booking_Master_Disc_Amount(int bookingId, double amount);
int Update_Booking_Master_Tax_Amount(int bookingId, double amount);
int Update_Booking_Master_Total_Amount(int bookingId, double amount);
int Update_Booking_Master_Disc_Percent(int bookingId, double rate);
int Update_Booking_Master_Tax_Percent(int bookingId, double rate);
int Update_Booking_Master_Balance_Amount(int bookingId, double amount);
int Update_Booking_Master_TaxCode(int bookingId, const QString& code);
int Update_Booking_Master_TaxDesc(int bookingId, const QString& description);
int Update_Booking_Master_Comments(int bookingId, const QString& notes);
int Update_Booking_Master_Customer_Code_And_Name(int bookingId, int customerId, const QString& customerName);
// Add a signed amount to the stored value; the audit line follows a successful write only.
int Update_Booking_Master_Adjust_BalanceAmount(int bookingId, double amount);
int Update_Booking_Master_Adjust_Paid_Amount(int bookingId, double amount);
// Paid_FC_Amount, and the notes; 0 and "" when missing or on a database error.
double getBooking_Master_Paid_Amount(int bookingId);
QString getBooking_Master_Comments(int bookingId);

}  // namespace modDBE
