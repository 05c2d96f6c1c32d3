#pragma once
// Rows and helpers shared by the invoice and tax tests.
#include "DbTestSupport.h"
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_invoice.h"

#include <QDate>
#include <QTime>
#include <QVariant>
#include <cmath>
#include <gtest/gtest.h>

namespace testdata {

using dbtest::at;
using dbtest::blockWrites;
using dbtest::dropTable;
using dbtest::exec;
using dbtest::logged;
using dbtest::loggedError;

// One value of the first row of a query (invalid when there is no row).
inline QVariant value(const QString& sql, const QVariant& key = QVariant())
{
    SqlStatement q = App::RSysDB().prepare(sql);
    if (key.isValid())
        q.bindVariant(1, key);
    return q.next() ? q.valueAt(0) : QVariant();
}

inline qint64 count(const QString& sql, const QVariant& key = QVariant())
{
    return value(sql, key).toLongLong();
}

// A header as checkout fills it.
inline modDataType::Sales_Inv invoice(int id)
{
    modDataType::Sales_Inv r;
    r.Sales_Inv_No = QStringLiteral("INV%1").arg(id);
    r.Sales_Inv_Date = at(2024, 3, 5, 14, 30, 15);
    r.Company_Prefix = "CP";
    r.Branch_Prefix = "MA";
    r.Document_Prefix = "INV";
    r.Sales_Inv_Id = id;
    r.Customer_Code = "CUC1000";
    r.Customer_Name = "CASH";
    r.Currency_Code = "0";
    r.Currency_Symbol = "$";
    r.Sales_Inv_SubTotal = 100;
    r.Sales_Inv_FC_SubTotal = 100;
    r.Sales_Inv_Disc_Amount = 10;
    r.Sales_Inv_FC_Disc_Amount = 10;
    r.Sales_Inv_Disc_Percent = 10;
    r.Sales_Inv_Tax_Amount = 4.5;
    r.Sales_Inv_FC_Tax_Amount = 4.5;
    r.Sales_Inv_Tax_Percent = 5;
    r.Sales_Inv_Total_Amount = 94.5;
    r.Sales_Inv_FC_Total_Amount = 94.5;
    r.Processed_Flag = 1;
    r.Employee_ID = "1000";
    r.Employee_Name = "Owner";
    r.Balance_Amount = 94.5;
    r.Exchange_Rate = 1;
    r.Tax_Code = "1000";
    r.Tax_Desc = "Vat";
    return r;
}

inline void addInvoice(const modDataType::Sales_Inv& r)
{
    ASSERT_EQ(modDBE::Insert_Sale_Inv_Master(r), 1) << App::RSysDB().errorText().toStdString();
}

// A stock line as checkout fills it.
inline modDataType::Sales_Inv_Detail line(int id, int invoiceId)
{
    modDataType::Sales_Inv_Detail d;
    d.Sales_Inv_Dtl_ID = id;
    d.Sales_Inv_No = QStringLiteral("INV%1").arg(invoiceId);
    d.Item_No = "ITE1005";
    d.Item_Name = "Blue shirt";
    d.Unit_Qty = 1;
    d.Sales_Inv_Qty = 3;
    d.Delivery_Qty = 3;
    d.Sales_Inv_Unit_Price = 10;
    d.Sales_Inv_FC_Unit_Price = 10;
    d.Sales_Inv_Item_Amount = 28.5;
    d.Sales_Inv_FC_Item_Amount = 28.5;
    d.Sales_Inv_Dtl_Disc_Amount = 1.5;
    d.Sales_Inv_Dtl_FC_Disc_Amount = 1.5;
    d.Delivery_Date = at(2024, 3, 5, 14, 30, 15);
    d.Delivery_Flag = "STOCK_SALES";
    d.Last_Update = at(2024, 3, 5, 14, 30, 15);
    d.Delivery_Dtl_FC_Unit_Price = 28.5;
    d.TaxType = "Taxable";
    return d;
}

inline void addLine(const modDataType::Sales_Inv_Detail& d)
{
    ASSERT_EQ(modDBE::Insert_Sale_Inv_Detail(d), 0) << App::RSysDB().errorText().toStdString();
}

// A settled balance: exactly 0, and not -0 either, so every "balance <> 0" test and the money
// text see a settled document.
inline ::testing::AssertionResult settled(double balance)
{
    if (balance == 0.0 && !std::signbit(balance))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "balance " << QString::number(balance, 'g', 17).toStdString();
}

}  // namespace testdata
