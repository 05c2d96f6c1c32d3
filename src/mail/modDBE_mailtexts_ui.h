#pragma once
// The mail texts of the report window's "Send to mail": each builds its text (MailTexts.h) and
// writes it into the send-mail window, which it opens when it is not open. When the window closes
// itself as it opens (no mail account), nothing is written and the text returns 0.
#include "mail/MailTexts.h"

namespace modDBE {

// Writes the built text into frmSendMail: To (when the text has one), subject, body, in this order.
// The text's result once written; 0 when the text leaves the window alone or the window is closed.
int writeSendEmailForm(const MailTexts::MailText& text);

// Order acknowledgments: 1 written; 0 no such document or a database error (window untouched).
int setSendEmailForm_Invoice(int invoiceId);
int setSendEmailForm_Booking(int bookingId);
int setSendEmailForm_PO(int purchaseOrderId);
int setSendEmailForm_Invoice_With_Receipt(int invoiceId);
int setSendEmailForm_Booking_With_Receipt(int bookingId);

// Receipt acknowledgments, addressed to the document's customer: 1 written, else 0.
int setSendEmailForm_Receipt_Invoice(int invoiceId);
int setSendEmailForm_Receipt_Booking(int bookingId);

// Credit/debit memos: always 0; the To field is left as it is.
int setSendEmailForm_CRDR_Invoice(int invoiceId);
int setSendEmailForm_CRDR_Booking(int bookingId);
int setSendEmailForm_CRDR_PO(int purchaseOrderId);

// The lists, from the result set of the report window's search (read to its end): always 0; the To
// field is left as it is.
int setSendEmailForm_Item_List_1(SqlStatement& items);
int setSendEmailForm_Item_List_2(SqlStatement& items);
int setSendEmailForm_Customer_List(SqlStatement& customers);
int setSendEmailForm_Item_Reserve_List(SqlStatement& items);
int setSendEmailForm_DeDelivery(SqlStatement& returns);
int setSendEmailForm_Goods_Receive_Detail(SqlStatement& received);

// The period reports and statistics, dates as date seconds: always 0; the To field is left as it is.
int setSendEmailForm_EndOfDay(double day);
int setSendEmailForm_Income_Statement(double from, double to);
// staffSums: the per-staff sums the report search opened, read to its end.
int setSendEmailForm_EndOfShift(SqlStatement& staffSums, double from, double to);
int setSendEmailForm_Sales_Statistic_Report(double from, double to);
int setSendEmailForm_Sales_Statistic_Client_Report(double from, double to, int customerId);

}  // namespace modDBE
