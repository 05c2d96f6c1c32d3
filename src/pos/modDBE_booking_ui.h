#pragma once
// The booking fills of the sales screen (GUI library). Each reads through modDBE_booking.h first,
// then writes the controls.
#include "records/modDataType_booking.h"
#include "records/modDataType_invoice.h"

#include <QString>

namespace modDBE {

// The header controls from a stored booking; lbInv_By and lbInv_By_emplyee (the creator's user
// name) are shown. 1 shown, or no such booking (nothing changes); 0 after a database error
// (nothing changes).
int setBookingForm_Master(int bookingId);
// Replaces the rows of lbBooking_Detail_List with the booking's stored lines, whatever their state;
// `work` is a scratch record. 1 done (a booking without lines empties the list); 0 after a database
// error (an error of the count leaves the list, one while reading leaves it empty).
int setBookingForm_Detail(int bookingId, modDataType::Bkg_Detail work);

// Appends the booking's open lines that are not voided and pass the stock check to lbInv_Detail
// (see fillInvoiceLinesFromBooking). -1 database error, 0 nothing listed, 1 lbInv_Detail holds rows.
int setSalesInvoice_Detail_From_UnInvoiceBooking_Detail(const QString& bookingCode, modDataType::Sales_Inv_Detail work);
// lbInv_Ref_No (the booking's bare number), customer, tax group, notes, discount and currency of the
// new invoice from the booking header. 1 done, or no such booking (nothing changes); -1 database error.
int setSalesInvoice_Master_From_UnInvoiceBooking_Master(const QString& bookingCode);

}  // namespace modDBE
