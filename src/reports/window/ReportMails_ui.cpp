#include "reports/window/ReportMails_ui.h"

#include "mail/modDBE_mailtexts_ui.h"

namespace ReportMails {

namespace {

Table mailTexts()
{
    Table t;
    t.invoice = &modDBE::setSendEmailForm_Invoice;
    t.invoiceWithReceipt = &modDBE::setSendEmailForm_Invoice_With_Receipt;
    t.booking = &modDBE::setSendEmailForm_Booking;
    t.bookingWithReceipt = &modDBE::setSendEmailForm_Booking_With_Receipt;
    t.purchaseOrder = &modDBE::setSendEmailForm_PO;
    t.receiptInvoice = &modDBE::setSendEmailForm_Receipt_Invoice;
    t.receiptBooking = &modDBE::setSendEmailForm_Receipt_Booking;
    t.memoInvoice = &modDBE::setSendEmailForm_CRDR_Invoice;
    t.memoBooking = &modDBE::setSendEmailForm_CRDR_Booking;
    t.memoPurchaseOrder = &modDBE::setSendEmailForm_CRDR_PO;
    t.itemList1 = &modDBE::setSendEmailForm_Item_List_1;
    t.itemList2 = &modDBE::setSendEmailForm_Item_List_2;
    t.itemReserveList = &modDBE::setSendEmailForm_Item_Reserve_List;
    t.customerList = &modDBE::setSendEmailForm_Customer_List;
    t.rentReturn = &modDBE::setSendEmailForm_DeDelivery;
    t.purchaseReceive = &modDBE::setSendEmailForm_Goods_Receive_Detail;
    t.endOfDay = &modDBE::setSendEmailForm_EndOfDay;
    t.incomeStatement = &modDBE::setSendEmailForm_Income_Statement;
    t.endOfShift = &modDBE::setSendEmailForm_EndOfShift;
    t.salesStatistic = &modDBE::setSendEmailForm_Sales_Statistic_Report;
    t.clientSalesStatistic = &modDBE::setSendEmailForm_Sales_Statistic_Client_Report;
    return t;
}

}  // namespace

Table& table()
{
    static Table t = mailTexts();
    return t;
}

void reset()
{
    table() = mailTexts();
}

}  // namespace ReportMails
