#pragma once
// The mail texts that the report window's "Send to mail" hands each report to, by report. The
// dispatch calls one only while the send-mail window is open.
#include <QString>
#include <functional>

class SqlStatement;

namespace ReportMails {

using DocumentMail = std::function<int(int)>;                          // document id
using RowsMail = std::function<int(SqlStatement&)>;                    // rows from the first
using DayMail = std::function<int(double)>;                            // the day's first second
using PeriodMail = std::function<int(double, double)>;                 // from, to
using ShiftMail = std::function<int(SqlStatement&, double, double)>;   // per-staff sums, from, to
using ClientMail = std::function<int(double, double, int)>;            // from, to, customer id

struct Table {
    DocumentMail invoice, invoiceWithReceipt, booking, bookingWithReceipt, purchaseOrder;
    DocumentMail receiptInvoice, receiptBooking;
    DocumentMail memoInvoice, memoBooking, memoPurchaseOrder;
    RowsMail itemList1, itemList2, itemReserveList, customerList, rentReturn, purchaseReceive;
    DayMail endOfDay;
    PeriodMail incomeStatement, salesStatistic;
    ShiftMail endOfShift;
    ClientMail clientSalesStatistic;
};

// The mail texts in force. Tests may replace entries and put the table back with reset().
Table& table();
void reset();

}  // namespace ReportMails
