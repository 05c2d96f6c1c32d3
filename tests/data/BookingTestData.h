#pragma once
// Rows and helpers shared by the booking, slot and purchase-order tests.
#include "DbTestSupport.h"
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE.h"

#include <QDate>
#include <QTime>
#include <QVariant>
#include <gtest/gtest.h>

namespace bookingtest {

inline SqlConnection& db() { return App::RSysDB(); }

using dbtest::at;
using dbtest::blockWrites;
using dbtest::dropTable;
using dbtest::exec;
using dbtest::logged;
using dbtest::loggedError;
using dbtest::queryPlan;

// 2024-05-06 at hh:mm, the day most slot tests use.
inline double t(int hour, int minute = 0) { return at(2024, 5, 6, hour, minute); }

// One value of the first row (invalid when there is none); the parameters bind to ?1, ?2, ...
inline QVariant value(const QString& sql, const QVariantList& params = {})
{
    SqlStatement q = db().prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindVariant(i + 1, params.at(i));
    return q.next() ? q.valueAt(0) : QVariant();
}

inline qint64 count(const QString& sql, const QVariantList& params = {})
{
    return value(sql, params).toLongLong();
}

// A whole row as "column=value" cells, to show what a call left unchanged.
inline QStringList rowText(const QString& sql, const QVariantList& params = {})
{
    SqlStatement q = db().prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindVariant(i + 1, params.at(i));
    QStringList cells;
    if (q.next())
        for (int i = 0; i < q.columnCount(); ++i)
            cells << q.columnName(i) + "=" + q.textAt(i);
    return cells;
}

inline QStringList without(QStringList cells, const QStringList& columns)
{
    cells.removeIf([&](const QString& c) { return columns.contains(c.section('=', 0, 0), Qt::CaseInsensitive); });
    return cells;
}

// ---- items ---------------------------------------------------------------------------------------
// type "1" stock, "2" non-stock, "3" rent, "4" service, "5" miscellaneous.
inline void addItem(int id, const QString& type, int stockInHand = 0)
{
    modDataType::Item_Master_Structure r;
    r.Item_ID = id;
    r.Rel_item_group_no = id;
    r.Item_Code = QStringLiteral("ITE%1").arg(id);
    r.Item_Name = QStringLiteral("Item %1").arg(id);
    r.Item_Barcode = QStringLiteral("BC%1").arg(id);
    r.Item_Type = type;
    r.Costing_Type = "FIFO";
    r.TaxType = "TAXABLE";
    r.stock_in_hand = stockInHand;
    r.sellingPrice = 25;
    r.PO_cost = 4;
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1) << db().errorText().toStdString();
}

// ---- bookings --------------------------------------------------------------------------------------
// A header as the checkout fills it.
inline modDataType::Bkg_Master booking(int id)
{
    modDataType::Bkg_Master r;
    r.Booking_No = QStringLiteral("BKG%1").arg(id);
    r.Booking_Date = at(2024, 5, 6, 9, 15, 30);
    r.Company_Prefix = "CP";
    r.Branch_Prefix = "MA";
    r.Document_Prefix = "BKG";
    r.Booking_Id = id;
    r.Customer_Code = "CUC1000";
    r.Customer_Name = "CASH";
    r.Currency_Code = "0";
    r.Currency_Symbol = "$";
    r.Booking_SubTotal = 100;
    r.Booking_FC_SubTotal = 100;
    r.Booking_Disc_Amount = 10;
    r.booking_FC_Disc_Amount = 10;
    r.Booking_Disc_Percent = 10;
    r.Booking_Tax_Amount = 4.5;
    r.Booking_FC_Tax_Amount = 4.5;
    r.Booking_Tax_Percent = 5;
    r.Booking_Total_Amount = 94.5;
    r.Booking_FC_Total_Amount = 94.5;
    r.Processed_Flag = 1;
    r.Employee_ID = "1000";
    r.Employee_Name = "Owner";
    r.Balance_Amount = 94.5;
    r.Exchange_Rate = 1;
    r.Tax_Code = "1000";
    r.Tax_Desc = "Vat";
    return r;
}

inline void addBooking(const modDataType::Bkg_Master& r)
{
    ASSERT_EQ(modDBE::Insert_Booking_Master(r), 1) << db().errorText().toStdString();
}

// A stock line of a booking as the checkout fills it.
inline modDataType::Bkg_Detail bookingLine(int id, int bookingId, int itemId = 1005)
{
    modDataType::Bkg_Detail d;
    d.Booking_Dtl_ID = id;
    d.Booking_No = QStringLiteral("BKG%1").arg(bookingId);
    d.Item_No = QStringLiteral("ITE%1").arg(itemId);
    d.Item_Name = "Blue shirt";
    d.Unit_Code = 1;
    d.Unit_Name = "Each";
    d.Unit_Qty = 1;
    d.Booking_Qty = 2;
    d.Booking_Unit_Price = 10;
    d.Booking_FC_Unit_Price = 10;
    d.Booking_Item_Amount = 19;
    d.Booking_FC_Item_Amount = 19;
    d.Booking_Dtl_Disc_Amount = 1;
    d.Booking_Dtl_FC_Disc_Amount = 1;
    d.Booking_Flag = "STOCK_SALES";
    d.Last_Update = at(2024, 5, 6, 9, 15, 30);
    d.TaxType = "Taxable";
    return d;
}

// A rent line of a booking over [start, end].
inline modDataType::Bkg_Detail rentLine(int id, int bookingId, int itemId, double start, double end)
{
    modDataType::Bkg_Detail d = bookingLine(id, bookingId, itemId);
    d.Item_Name = "Bouncy castle";
    d.item_Rent_Flag = 1;
    d.Booking_Qty = 1;
    d.Booking_Flag = "RENT_SALES";
    d.Booking_Rent_Start_Date = start;
    d.Booking_Rent_End_Date = end;
    return d;
}

inline void addBookingLine(const modDataType::Bkg_Detail& d)
{
    ASSERT_EQ(modDBE::Insert_Booking_Detail(d), 1) << db().errorText().toStdString();
}

// The BookedTime texts of a booking line's slots, in time order.
inline QStringList slotTimes(const QString& where, const QVariantList& params)
{
    SqlStatement q = db().prepare(QStringLiteral("select BookedTime from BookedSlot where ") + where
                                  + QStringLiteral(" order by BookedTime"));
    for (int i = 0; i < params.size(); ++i)
        q.bindVariant(i + 1, params.at(i));
    QStringList out;
    while (q.next())
        out << q.textAt(0);
    return out;
}

}  // namespace bookingtest
