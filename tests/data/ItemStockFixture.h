#pragma once
// Shared helpers of the item and stock tests: items, ledger rows and plans read straight from the
// database of a TempInstall.
#include "DbTestSupport.h"
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE.h"

#include <QDir>
#include <QImage>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

namespace itemtest {

inline SqlConnection& db() { return App::RSysDB(); }

using dbtest::exec;
using dbtest::queryPlan;

// The shop's company row that checkout and its papers read: its name and currency, the paper its
// documents print on, whether quantities and amounts show decimals, and an e-mail address if given.
inline void insertShop(const QString& paper, bool decimals, const QString& email = QString(), bool setUpDone = false)
{
    exec(QStringLiteral("insert into company_master (company_ID, company_name, Currency_symbol, defaultpapertype, "
                        "initalSetup, qtyDigits, amountDigits, company_email, prefixID) values (100, 'Tavlora Shop', "
                        "'EUR', '%1', %2, %3, %3, %4, 0)")
             .arg(paper)
             .arg(setUpDone ? 1 : 0)
             .arg(decimals ? 1 : 0)
             .arg(email.isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(email)));
}

// A plain item as the item card would store it.
inline modDataType::Item_Master_Structure makeItem(int id, const QString& type = "1", const QString& costing = "FIFO")
{
    modDataType::Item_Master_Structure r;
    r.Item_ID = id;
    r.Rel_item_group_no = id;
    r.Item_Code = QStringLiteral("ITE%1").arg(id);
    r.Item_Name = QStringLiteral("Item %1").arg(id);
    r.Item_Barcode = QStringLiteral("BC%1").arg(id);
    r.Item_Type = type;
    r.Costing_Type = costing;
    r.TaxType = "TAXABLE";
    r.Allow_editing = 1;
    r.sellingPrice = 25;
    r.PO_cost = 4;
    r.Last_Update = modGlobal::toSeconds(QDate(2026, 3, 1), QTime(9, 30, 0));
    return r;
}

inline void addItem(int id, const QString& type = "1", const QString& costing = "FIFO")
{
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(makeItem(id, type, costing)), 1)
        << db().errorText().toStdString();
}

inline QVariant value(const QString& sql, const QVariant& p1 = QVariant())
{
    SqlStatement q = db().prepare(sql);
    if (p1.isValid())
        q.bindVariant(1, p1);
    return q.next() ? q.valueAt(0) : QVariant();
}

inline int count(const QString& sql, const QVariant& p1 = QVariant())
{
    return value(sql, p1).toInt();
}

inline int maxMovementId()
{
    return value("select coalesce(max(stock_movement_id), 0) from stock_movement").toInt();
}

// Receives units and dates them, so that costing order is by the given day (ties by id).
inline void receive(int itemId, int qty, double cost, const QString& transdate, const QString& doc = "GRN1")
{
    const int before = maxMovementId();
    ASSERT_EQ(modDBE::Insert_Stock_Movement_Increase(qty, itemId, cost, doc, doc), 1);
    SqlStatement q = db().prepare("update stock_movement set stock_movement_transdate = ?1 where stock_movement_id > ?2");
    q.bindAll(transdate, before);
    ASSERT_TRUE(q.exec());
}

// The in_price of the item's rows of one kind ("IN" sold/unsold, "OUT"), in id order.
inline std::vector<double> costs(int itemId, const QString& where)
{
    std::vector<double> out;
    SqlStatement q = db().prepare("select in_price from stock_movement where item_code = ?1 and " + where
                                  + " order by stock_movement_id");
    q.bind(1, QStringLiteral("ITE%1").arg(itemId));
    while (q.next())
        out.push_back(q.doubleAt(0));
    return out;
}

// Transaction dates of the item's unsold "IN" rows, in id order.
inline QStringList unsoldDates(int itemId)
{
    QStringList out;
    SqlStatement q = db().prepare(
        "select stock_movement_transdate from stock_movement where item_code = ?1 and sold_flag = 0 "
        "order by stock_movement_id");
    q.bind(1, QStringLiteral("ITE%1").arg(itemId));
    while (q.next())
        out << q.textAt(0).left(10);
    return out;
}

inline bool tempImageLeft()
{
    return QDir(QDir::tempPath()).exists(QStringLiteral("Temp_Image.jpg"));
}

inline QImage testPicture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(30, 120, 200));
    return img;
}

}  // namespace itemtest
