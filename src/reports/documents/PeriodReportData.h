#pragma once
// What the period reports read: the end-of-day lines and sums, the income statement figures, the
// lines of a calendar day and the item and client sales statistics. One reader per report; the
// builders and the reports' mail texts both lay out what it returns. Core library, no widgets.
//
// Each reader runs its statements in a fixed order with every value bound. On a database error
// it logs two lines under the caller's tag ("SQL: " with the statement and its values, then the
// database error), stops at that statement and returns false; what it filled before stays.
#include <QDate>
#include <QList>
#include <QString>

namespace modDBE {

// The bounds of whole days as SQL date-time texts, both inclusive: "YYYY-MM-DD 00:00:00" of the
// first day and "YYYY-MM-DD 23:59:59" of the last.
struct DayBounds {
    QString from, to;
};
DayBounds dayBounds(const QDate& first, const QDate& last);
inline DayBounds dayBounds(const QDate& day)
{
    return dayBounds(day, day);
}

// ---- end of day ---------------------------------------------------------------------------------

// One sales invoice line of the day, as stored (a refund line keeps its amount negative).
struct EndOfDayLine {
    QString when;  // last_update, "YYYY-MM-DD HH:MM:SS"
    QString itemName;
    int quantity = 0;
    double unitPrice = 0;
    double discount = 0;
    double amount = 0;
};
struct EndOfDay {
    QList<EndOfDayLine> lines;   // sales_invoice_detail rows inserted that day, in the database's order
    double itemSales = 0;        // sum of the lines' amounts
    double invoiceDiscount = 0;  // sums over the invoice headers of the day
    double tax = 0;
    double netInvoice = 0;
};
// The lines inserted on the day and the four sums: the lines' amounts and, over the invoice
// headers whose checkout began that day, discount, tax and total as they stand now.
bool readEndOfDay(const QDate& day, const QString& tag, EndOfDay& out);

// ---- income statement ---------------------------------------------------------------------------

// The income statement of a range of date-times (both ends inclusive, to the second). Sums over
// no rows are 0; the computed fields come from the unrounded sums.
struct IncomeStatementFigures {
    double GrossSale = 0;               // invoices' subtotals in the range
    double LessReturn = 0;              // invoices' discounts in the range
    double NetSales = 0;                // GrossSale - LessReturn
    double Merchandise_Inventory = 0;   // stock value of every item, whatever the range
    double TaxAmount = 0;               // tax of every purchase order, whatever the range
    double TotalMerchandiseHanded = 0;  // Merchandise_Inventory + TaxAmount
    double SoldStockCost = 0;           // cost of the stock units that left stock in the range
    double SoldNonStockCost = 0;        // cost of the non-stock units sold in the range
    double CostOfGoodsSold = 0;         // SoldStockCost + SoldNonStockCost
    double GrossProfit = 0;             // NetSales - CostOfGoodsSold
};
// from and to are date seconds; a start after the end gives zero range figures.
bool readIncomeStatementFigures(double from, double to, const QString& tag, IncomeStatementFigures& out);

// ---- calendar day -------------------------------------------------------------------------------

// Which of the five selections listed a line.
enum class CalendarDaySource {
    InvoiceRental,   // invoice lines holding a booked slot that starts on the day
    InvoiceService,  // invoice service lines starting or ending on the day
    BookingRental,   // booking lines holding a slot on the day not yet moved to an invoice line
    BookingService,  // open booking service lines starting or ending on the day
    BookingGoods,    // open booking stock, non-stock and miscellaneous lines written on the day
};
struct CalendarDayLine {
    CalendarDaySource source = CalendarDaySource::InvoiceRental;
    QString documentNo;  // "INV..." or "BKG..."
    QString itemName;
    int quantity = 0;
    double unitPrice = 0;  // foreign-currency columns of the line
    double discount = 0;
    double amount = 0;
};
// The lines of the five selections, selection after selection, each in the database's order.
// Open booking lines are those whose Invoiced_Id is 0.
bool readCalendarDay(const QDate& day, const QString& tag, QList<CalendarDayLine>& out);

// ---- sales statistics ---------------------------------------------------------------------------

struct SalesStatisticRow {
    QString itemNo;  // "ITE..." as on the lines
    QString itemName;
    int quantity = 0;
};
struct SalesStatistic {
    QList<SalesStatisticRow> nonRental;  // sold less returned, free lines included
    QList<SalesStatisticRow> rental;     // rented units, free lines left out
};
// Per item over the invoice lines written from the first through the last day, largest first.
bool readItemSalesStatistic(const QDate& first, const QDate& last, const QString& tag, SalesStatistic& out);
// The same for one customer (customer_master id), over the invoices whose header was written in
// the period.
bool readClientSalesStatistic(const QDate& first, const QDate& last, int customerId, const QString& tag,
                              SalesStatistic& out);

}  // namespace modDBE
