#pragma once
// The period reports on every paper: end of day, income statement, calendar day, end of shift and
// the item and client sales statistics. Each builder is a short function over the list blocks
// (DocumentBlocks_lists.h) and the readers of PeriodReportData.h, which the reports' mail texts
// share.
//
// Dates are date seconds; of a day, or of the days of a statistic, only the calendar day counts.
// A builder reads everything it prints first: a database error is logged under its tag
// ("modDBE.setReport_EndOfDay_A4()" and its siblings) in two lines, the engine stays untouched
// (no report started, finished, shown or printed) and the result is 0 as on every path. The
// company id is accepted and not read: the logo is company 100's, the letterhead the first
// company row. Sheets are shown at 50 %, rolls at 100 %; printDirect hides the preview window
// and prints.
#include <QString>

class SqlStatement;
class VedozAzuzov;

namespace modDBE {

// The sales invoice lines written on the day with the day's four sums; amounts and sums signed.
int setReport_EndOfDay_A4(double day, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_EndOfDay_A5(double day, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_EndOfDay_72(double day, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_EndOfDay_60(double day, bool printDirect, VedozAzuzov& report, int companyId);

// The income statement between two date-times (both inclusive).
int setReport_Income_Statement_A4(double from, double to, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Income_Statement_A5(double from, double to, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Income_Statement_72(double from, double to, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Income_Statement_60(double from, double to, bool printDirect, VedozAzuzov& report, int companyId);

// The invoice and booking lines of a day picked in the calendar, in the order of the selections.
int setReport_CalendarEvent_DateClicked_A4(double day, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CalendarEvent_DateClicked_A5(double day, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CalendarEvent_DateClicked_72(double day, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_CalendarEvent_DateClicked_60(double day, bool printDirect, VedozAzuzov& report, int companyId);

// The staff sums the report window's search selected (employee_id, SumSubTotal, SumDiscount,
// SumTax, SumTotal, SumNetSale), read forward from where the set stands, neither rewound nor
// closed; the period is printed only.
int setReport_EndOfShift_A4(SqlStatement& staffSums, double from, double to, bool printDirect, VedozAzuzov& report,
                            int companyId);
int setReport_EndOfShift_A5(SqlStatement& staffSums, double from, double to, bool printDirect, VedozAzuzov& report,
                            int companyId);
int setReport_EndOfShift_72(SqlStatement& staffSums, double from, double to, bool printDirect, VedozAzuzov& report,
                            int companyId);
int setReport_EndOfShift_60(SqlStatement& staffSums, double from, double to, bool printDirect, VedozAzuzov& report,
                            int companyId);

// Sold and rented quantities per item from the first through the last day.
int setReport_Item_Sales_Statistic_Report_A4(double from, double to, bool printDirect, VedozAzuzov& report,
                                             int companyId);
int setReport_Item_Sales_Statistic_Report_A5(double from, double to, bool printDirect, VedozAzuzov& report,
                                             int companyId);
int setReport_Item_Sales_Statistic_Report_72(double from, double to, bool printDirect, VedozAzuzov& report,
                                             int companyId);
int setReport_Item_Sales_Statistic_Report_60(double from, double to, bool printDirect, VedozAzuzov& report,
                                             int companyId);

// The same for one customer (customer_master id; 0 finds no invoices).
int setReport_Item_Client_Sales_Statistic_Report_A4(double from, double to, int customerId, bool printDirect,
                                                    VedozAzuzov& report, int companyId);
int setReport_Item_Client_Sales_Statistic_Report_A5(double from, double to, int customerId, bool printDirect,
                                                    VedozAzuzov& report, int companyId);
int setReport_Item_Client_Sales_Statistic_Report_72(double from, double to, int customerId, bool printDirect,
                                                    VedozAzuzov& report, int companyId);
int setReport_Item_Client_Sales_Statistic_Report_60(double from, double to, int customerId, bool printDirect,
                                                    VedozAzuzov& report, int companyId);

}  // namespace modDBE
