#include "reports/documents/ReportBuilders.h"

#include "reports/documents/BookingDocuments.h"
#include "reports/documents/CreditDebitMemoReport.h"
#include "reports/documents/ListReports.h"
#include "reports/documents/OrderAndReceiptDocuments.h"
#include "reports/documents/PeriodReports.h"
#include "reports/documents/SalesInvoiceDocuments.h"

namespace ReportBuilders {

namespace {

Table builtIn()
{
    Table t;
    t.invoice.paper = {&modDBE::setReport_Invoice_A4, &modDBE::setReport_Invoice_A5, &modDBE::setReport_Invoice_72,
                       &modDBE::setReport_Invoice_60};
    t.invoiceWithReceipt.paper = {&modDBE::setReport_InvoiceWithReceipt_A4, &modDBE::setReport_InvoiceWithReceipt_A5,
                                  &modDBE::setReport_InvoiceWithReceipt_72, &modDBE::setReport_InvoiceWithReceipt_60};
    t.purchaseOrder.paper = {&modDBE::setReport_PO_A4, &modDBE::setReport_PO_A5, &modDBE::setReport_PO_72,
                             &modDBE::setReport_PO_60};
    t.invoiceReceipt.paper = {&modDBE::setReport_Receipt_Invoice_A4, &modDBE::setReport_Receipt_Invoice_A5,
                              &modDBE::setReport_Receipt_Invoice_72, &modDBE::setReport_Receipt_Invoice_60};
    t.bookingReceipt.paper = {&modDBE::setReport_Receipt_Booking_A4, &modDBE::setReport_Receipt_Booking_A5,
                              &modDBE::setReport_Receipt_Booking_72, &modDBE::setReport_Receipt_Booking_60};
    t.booking.paper = {&modDBE::setReport_Booking_A4, &modDBE::setReport_Booking_A5, &modDBE::setReport_Booking_72,
                       &modDBE::setReport_Booking_60};
    t.bookingWithReceipt.paper = {&modDBE::setReport_BookingWithReceipt_A4, &modDBE::setReport_BookingWithReceipt_A5,
                                  &modDBE::setReport_BookingWithReceipt_72, &modDBE::setReport_BookingWithReceipt_60};
    t.memoInvoice.paper = {&modDBE::setReport_CRDR_Invoice_A4, &modDBE::setReport_CRDR_Invoice_A5,
                           &modDBE::setReport_CRDR_Invoice_72, &modDBE::setReport_CRDR_Invoice_60};
    t.memoBooking.paper = {&modDBE::setReport_CRDR_Booking_A4, &modDBE::setReport_CRDR_Booking_A5,
                           &modDBE::setReport_CRDR_Booking_72, &modDBE::setReport_CRDR_Booking_60};
    t.memoPurchaseOrder.paper = {&modDBE::setReport_CRDR_PO_A4, &modDBE::setReport_CRDR_PO_A5,
                                 &modDBE::setReport_CRDR_PO_72, &modDBE::setReport_CRDR_PO_60};
    t.calendarDay.paper = {&modDBE::setReport_CalendarEvent_DateClicked_A4,
                           &modDBE::setReport_CalendarEvent_DateClicked_A5,
                           &modDBE::setReport_CalendarEvent_DateClicked_72,
                           &modDBE::setReport_CalendarEvent_DateClicked_60};
    t.endOfDay.paper = {&modDBE::setReport_EndOfDay_A4, &modDBE::setReport_EndOfDay_A5, &modDBE::setReport_EndOfDay_72,
                        &modDBE::setReport_EndOfDay_60};
    t.incomeStatement.paper = {&modDBE::setReport_Income_Statement_A4, &modDBE::setReport_Income_Statement_A5,
                               &modDBE::setReport_Income_Statement_72, &modDBE::setReport_Income_Statement_60};
    t.endOfShift.paper = {&modDBE::setReport_EndOfShift_A4, &modDBE::setReport_EndOfShift_A5,
                          &modDBE::setReport_EndOfShift_72, &modDBE::setReport_EndOfShift_60};
    t.itemSalesStatistic.paper = {
        &modDBE::setReport_Item_Sales_Statistic_Report_A4, &modDBE::setReport_Item_Sales_Statistic_Report_A5,
        &modDBE::setReport_Item_Sales_Statistic_Report_72, &modDBE::setReport_Item_Sales_Statistic_Report_60};
    t.clientSalesStatistic.paper = {&modDBE::setReport_Item_Client_Sales_Statistic_Report_A4,
                                    &modDBE::setReport_Item_Client_Sales_Statistic_Report_A5,
                                    &modDBE::setReport_Item_Client_Sales_Statistic_Report_72,
                                    &modDBE::setReport_Item_Client_Sales_Statistic_Report_60};
    const auto list = [](Family<ListBuilder>& family, const char* kind) {
        static const char* const kPapers[] = {"A4", "A5", "72mm", "60mm"};
        for (size_t i = 0; i < 4; ++i)
            family.paper[i] = modDBE::listReportBuilderFor(QLatin1String(kind), QLatin1String(kPapers[i]));
    };
    list(t.itemList1, "Item List 1");
    list(t.itemList2, "Item List 2");
    list(t.itemReserveList, "Item Reserve List");
    list(t.customerList, "Customer List");
    list(t.rentReturn, "Rent Return Report");
    list(t.purchaseReceive, "Purchase Receive Report");
    return t;
}

}  // namespace

std::optional<int> paperIndex(const QString& paper)
{
    static const char* const kPapers[] = {"A4", "A5", "72mm", "60mm"};
    for (int i = 0; i < 4; ++i) {
        if (paper.compare(QLatin1String(kPapers[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

Table& table()
{
    static Table t = builtIn();
    return t;
}

void reset()
{
    table() = builtIn();
}

}  // namespace ReportBuilders
