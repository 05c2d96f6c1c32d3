#include "reports/documents/PeriodReportData.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/SqlConnection.h"

#include <functional>

namespace modDBE {

namespace {

void logFailure(const QString& tag, const QString& sql, const QVariantList& values)
{
    modGlobal::WriteLog(tag, QStringLiteral("SQL: ") + DbeSupport::statementWithValues(sql, values));
    App::RSysDB().logError(tag);
}

// Runs a select and hands every row to `row`. False after a database error (logged).
bool eachRow(const QString& tag, const QString& sql, const QVariantList& values,
             const std::function<void(const SqlStatement&)>& row)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    DbeSupport::bindValues(q, values);
    while (q.next())
        row(q);
    if (q.failed()) {
        logFailure(tag, sql, values);
        return false;
    }
    return true;
}

// The first column of a one-row sum; NULL (no rows) reads 0.
bool sumOf(const QString& tag, const QString& sql, const QVariantList& values, double& sum)
{
    sum = 0;
    return eachRow(tag, sql, values, [&](const SqlStatement& q) { sum = q.isNull(0) ? 0 : q.doubleAt(0); });
}

QString storedDateTime(const QString& stored)
{
    QString text = stored.trimmed();
    if (text.size() > 10 && text.at(10) == QLatin1Char('T'))
        text[10] = QLatin1Char(' ');
    return text.left(19);
}

bool readStatistic(const QString& tag, const QString& sql, const QVariantList& values,
                   QList<SalesStatisticRow>& rows)
{
    rows.clear();
    return eachRow(tag, sql, values, [&](const SqlStatement& q) {
        rows.append({q.textAt(QStringLiteral("Item_No")), q.textAt(QStringLiteral("Item_Name")),
                     q.intAt(QStringLiteral("Sales_Quality"))});
    });
}

}  // namespace

DayBounds dayBounds(const QDate& first, const QDate& last)
{
    return {first.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 00:00:00"),
            last.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(" 23:59:59")};
}

// ---- end of day ---------------------------------------------------------------------------------

bool readEndOfDay(const QDate& day, const QString& tag, EndOfDay& out)
{
    out = EndOfDay();
    const DayBounds b = dayBounds(day);
    const QVariantList bounds{b.from, b.to};
    const bool linesRead = eachRow(
        tag,
        QStringLiteral("select last_update, item_name, sales_inv_qty, sales_inv_fc_unit_price, "
                       "sales_inv_dtl_fc_disc_amount, sales_inv_fc_item_amount from sales_invoice_detail "
                       "where last_update >= ?1 and last_update <= ?2"),
        bounds, [&](const SqlStatement& q) {
            out.lines.append({storedDateTime(q.textAt(0)), q.textAt(1), q.intAt(2), q.doubleAt(3), q.doubleAt(4),
                              q.doubleAt(5)});
        });
    return linesRead
           && sumOf(tag,
                    QStringLiteral("select sum(sales_inv_fc_item_amount) as GrantSalesTotal from sales_invoice_detail "
                                   "where last_update >= ?1 and last_update <= ?2"),
                    bounds, out.itemSales)
           && sumOf(tag,
                    QStringLiteral("select sum(sales_inv_fc_disc_amount) as DiscountTotal from sales_invoice_master "
                                   "where last_update >= ?1 and last_update <= ?2"),
                    bounds, out.invoiceDiscount)
           && sumOf(tag,
                    QStringLiteral("select sum(sales_inv_fc_tax_amount) as InvoiceTaxAmt from sales_invoice_master "
                                   "where last_update >= ?1 and last_update <= ?2"),
                    bounds, out.tax)
           && sumOf(tag,
                    QStringLiteral("select sum(sales_inv_fc_total_amount) as InvoiceTotalAmt from "
                                   "sales_invoice_master where last_update >= ?1 and last_update <= ?2"),
                    bounds, out.netInvoice);
}

// ---- income statement ---------------------------------------------------------------------------

bool readIncomeStatementFigures(double from, double to, const QString& tag, IncomeStatementFigures& out)
{
    out = IncomeStatementFigures();
    const QVariantList range{modGlobal::toSqlDateTime(from), modGlobal::toSqlDateTime(to)};
    if (!sumOf(tag,
               QStringLiteral("select sum(sales_inv_fc_subtotal) as GrossSale from sales_invoice_master "
                              "where last_update >= ?1 and last_update <= ?2"),
               range, out.GrossSale)
        || !sumOf(tag,
                  QStringLiteral("select sum(sales_inv_disc_amount) as LessReturn from sales_invoice_master "
                                 "where last_update >= ?1 and last_update <= ?2"),
                  range, out.LessReturn))
        return false;
    out.NetSales = out.GrossSale - out.LessReturn;
    if (!sumOf(tag, QStringLiteral("select sum(stock_amount) as Merchandise_Inventory from item_master"), {},
               out.Merchandise_Inventory)
        || !sumOf(tag, QStringLiteral("select sum(lpo_taxamount) as TaxAmount from LPO_master"), {}, out.TaxAmount))
        return false;
    out.TotalMerchandiseHanded = out.Merchandise_Inventory + out.TaxAmount;
    // A unit that left stock has two sold rows with its cost, the IN row marked sold and the OUT
    // row: only the OUT row is counted, so the cost counts once.
    if (!sumOf(tag,
               QStringLiteral("select sum(a.in_amount) as in_Amount from stock_movement a, item_master b "
                              "where a.last_update >= ?1 and a.last_update <= ?2 and a.sold_flag = 1 "
                              "and a.Document_type = 'OUT' and b.item_type = '1' and a.item_code = b.item_code"),
               range, out.SoldStockCost)
        || !sumOf(tag,
                  QStringLiteral("select sum(a.in_amount) as in_Amount from non_stock_movement a, item_master b "
                                 "where a.last_update >= ?1 and a.last_update <= ?2 and a.sold_flag = 1 "
                                 "and b.item_type = '2' and a.item_code = b.item_code"),
                  range, out.SoldNonStockCost))
        return false;
    out.CostOfGoodsSold = out.SoldStockCost + out.SoldNonStockCost;
    out.GrossProfit = out.NetSales - out.CostOfGoodsSold;
    return true;
}

// ---- calendar day -------------------------------------------------------------------------------

bool readCalendarDay(const QDate& day, const QString& tag, QList<CalendarDayLine>& out)
{
    out.clear();
    const DayBounds b = dayBounds(day);
    const QVariantList bounds{b.from, b.to};
    const auto invoiceLine = [&](CalendarDaySource source) {
        return [&out, source](const SqlStatement& q) {
            out.append({source, q.textAt(QStringLiteral("Sales_Inv_No")), q.textAt(QStringLiteral("item_name")),
                        q.intAt(QStringLiteral("Sales_Inv_Qty")), q.doubleAt(QStringLiteral("Sales_Inv_FC_Unit_Price")),
                        q.doubleAt(QStringLiteral("Sales_Inv_Dtl_FC_Disc_Amount")),
                        q.doubleAt(QStringLiteral("Sales_Inv_FC_Item_Amount"))});
        };
    };
    const auto bookingLine = [&](CalendarDaySource source) {
        return [&out, source](const SqlStatement& q) {
            out.append({source, q.textAt(QStringLiteral("Booking_No")), q.textAt(QStringLiteral("item_name")),
                        q.intAt(QStringLiteral("Booking_Qty")), q.doubleAt(QStringLiteral("Booking_FC_Unit_Price")),
                        q.doubleAt(QStringLiteral("Booking_Dtl_FC_Disc_Amount")),
                        q.doubleAt(QStringLiteral("Booking_FC_Item_Amount"))});
        };
    };
    return eachRow(tag,
                   QStringLiteral("select * from sales_invoice_detail where Sales_Inv_Dtl_ID in (select distinct "
                                  "Sales_Inv_Dtl_ID from BookedSlot where BookedTime >= ?1 and BookedTime <= ?2 "
                                  "and Sales_Inv_Dtl_ID > 0)"),
                   bounds, invoiceLine(CalendarDaySource::InvoiceRental))
           && eachRow(tag,
                      QStringLiteral("select * from sales_invoice_detail where Delivery_Flag = 'SERVICE_SALES' and "
                                     "((Sales_Inv_Rent_Start_Date >= ?1 and Sales_Inv_Rent_Start_Date <= ?2) or "
                                     "(Sales_Inv_Rent_End_Date >= ?1 and Sales_Inv_Rent_End_Date <= ?2))"),
                      bounds, invoiceLine(CalendarDaySource::InvoiceService))
           && eachRow(tag,
                      QStringLiteral("select * from booking_detail where Booking_DTL_ID in (select distinct "
                                     "Booking_DTL_ID from BookedSlot where BookedTime >= ?1 and BookedTime <= ?2 "
                                     "and Sales_Inv_Dtl_ID = 0)"),
                      bounds, bookingLine(CalendarDaySource::BookingRental))
           && eachRow(tag,
                      QStringLiteral("select * from booking_detail where Booking_Flag = 'SERVICE_SALES' and "
                                     "Invoiced_Id = 0 and ((Booking_Rent_Start_Date >= ?1 and "
                                     "Booking_Rent_Start_Date <= ?2) or (Booking_Rent_End_Date >= ?1 and "
                                     "Booking_Rent_End_Date <= ?2))"),
                      bounds, bookingLine(CalendarDaySource::BookingService))
           && eachRow(tag,
                      QStringLiteral("select * from booking_detail where Booking_Flag in ('STOCK_SALES', "
                                     "'NON_STOCK_SALES', 'MISCELLANEOUS_SALES') and Invoiced_Id = 0 and "
                                     "last_update >= ?1 and last_update <= ?2"),
                      bounds, bookingLine(CalendarDaySource::BookingGoods));
}

// ---- sales statistics ---------------------------------------------------------------------------

bool readItemSalesStatistic(const QDate& first, const QDate& last, const QString& tag, SalesStatistic& out)
{
    out = SalesStatistic();
    const DayBounds b = dayBounds(first, last);
    const QVariantList bounds{b.from, b.to};
    return readStatistic(tag,
                         QStringLiteral("select a.item_no as Item_No, b.item_name as Item_Name, "
                                        "(sum(a.sales_inv_qty) - sum(a.return_qty)) as Sales_Quality "
                                        "from sales_invoice_detail a, item_master b where a.item_rent_flag = 0 "
                                        "and b.item_code = a.item_no and a.last_update >= ?1 and a.last_update <= ?2 "
                                        "group by a.item_no order by Sales_Quality desc"),
                         bounds, out.nonRental)
           && readStatistic(tag,
                            QStringLiteral("select a.item_no as Item_No, b.item_name as Item_Name, "
                                           "sum(a.sales_inv_qty) as Sales_Quality from sales_invoice_detail a, "
                                           "item_master b where a.item_rent_flag = 1 and a.FOC_Flag = 0 "
                                           "and b.item_code = a.item_no and a.last_update >= ?1 "
                                           "and a.last_update <= ?2 group by a.item_no order by Sales_Quality desc"),
                            bounds, out.rental);
}

bool readClientSalesStatistic(const QDate& first, const QDate& last, int customerId, const QString& tag,
                              SalesStatistic& out)
{
    out = SalesStatistic();
    const DayBounds b = dayBounds(first, last);
    const QVariantList values{QStringLiteral("CUC") + QString::number(customerId), b.from, b.to};
    return readStatistic(tag,
                         QStringLiteral("select a.item_no as Item_No, b.item_name as Item_Name, "
                                        "(sum(a.sales_inv_qty) - sum(a.return_qty)) as Sales_Quality "
                                        "from sales_invoice_detail a, item_master b, sales_invoice_master c "
                                        "where a.item_rent_flag = 0 and b.item_code = a.item_no "
                                        "and c.sales_inv_no = a.sales_inv_no and c.customer_code = ?1 "
                                        "and c.last_update >= ?2 and c.last_update <= ?3 "
                                        "group by a.item_no order by Sales_Quality desc"),
                         values, out.nonRental)
           && readStatistic(tag,
                            QStringLiteral("select a.item_no as Item_No, b.item_name as Item_Name, "
                                           "sum(a.sales_inv_qty) as Sales_Quality "
                                           "from sales_invoice_detail a, item_master b, sales_invoice_master c "
                                           "where a.item_rent_flag = 1 and a.FOC_Flag = 0 "
                                           "and b.item_code = a.item_no and c.sales_inv_no = a.sales_inv_no "
                                           "and c.customer_code = ?1 and c.last_update >= ?2 "
                                           "and c.last_update <= ?3 group by a.item_no order by Sales_Quality desc"),
                            values, out.rental);
}

}  // namespace modDBE
