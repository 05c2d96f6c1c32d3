#pragma once
// The report builders that the calendar and the report window lay their reports out with, by
// report and paper. A builder that does not exist yet is an empty slot: asking for it draws
// nothing and fails nothing. Builders are added to the table in ReportBuilders.cpp as they come.
#include <QString>
#include <array>
#include <functional>
#include <optional>

class SqlStatement;
class VedozAzuzov;

namespace ReportBuilders {

// "A4", "A5", "72mm", "60mm" (ignoring case) as 0 to 3; nothing for any other text.
std::optional<int> paperIndex(const QString& paper);

// A document by its id: (id, print directly, engine, company key).
using DocumentBuilder = std::function<int(int, bool, VedozAzuzov&, int)>;
// A day: (date seconds, print directly, engine, company key).
using DayBuilder = std::function<int(double, bool, VedozAzuzov&, int)>;
// A period: (from, to as date seconds, print directly, engine, company key).
using PeriodBuilder = std::function<int(double, double, bool, VedozAzuzov&, int)>;
// A period of one customer: (from, to, customer id, print directly, engine, company key).
using ClientPeriodBuilder = std::function<int(double, double, int, bool, VedozAzuzov&, int)>;
// The staff sums the search selected over a period: (set, from, to, print directly, engine, company key).
using ShiftBuilder = std::function<int(SqlStatement&, double, double, bool, VedozAzuzov&, int)>;
// A list from the rows the search selected, read forward from where the set stands:
// (rows, print directly, engine, company key).
using ListBuilder = std::function<int(SqlStatement&, bool, VedozAzuzov&, int)>;

template <typename B>
struct Family {
    std::array<B, 4> paper;  // A4, A5, 72mm, 60mm
    // The builder for the paper text, or an empty one.
    B forPaper(const QString& paperText) const
    {
        const std::optional<int> i = paperIndex(paperText);
        return i ? paper[static_cast<size_t>(*i)] : B();
    }
};

struct Table {
    Family<DayBuilder> calendarDay;
    Family<DayBuilder> endOfDay;
    Family<PeriodBuilder> incomeStatement;
    Family<ShiftBuilder> endOfShift;
    Family<PeriodBuilder> itemSalesStatistic;
    Family<ClientPeriodBuilder> clientSalesStatistic;
    Family<DocumentBuilder> invoice;
    Family<DocumentBuilder> invoiceWithReceipt;
    Family<DocumentBuilder> booking;
    Family<DocumentBuilder> bookingWithReceipt;
    Family<DocumentBuilder> purchaseOrder;
    Family<DocumentBuilder> invoiceReceipt;
    Family<DocumentBuilder> bookingReceipt;
    Family<DocumentBuilder> memoInvoice;
    Family<DocumentBuilder> memoBooking;
    Family<DocumentBuilder> memoPurchaseOrder;
    Family<ListBuilder> itemList1;
    Family<ListBuilder> itemList2;
    Family<ListBuilder> itemReserveList;
    Family<ListBuilder> customerList;
    Family<ListBuilder> rentReturn;
    Family<ListBuilder> purchaseReceive;
};

// The builders in force. Tests may replace entries and put the table back with reset().
Table& table();
void reset();

}  // namespace ReportBuilders
