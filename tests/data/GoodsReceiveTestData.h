#pragma once
// Purchase orders, their lines and items for the goods receiving tests, written straight into the
// database of a TempInstall.
#include "ItemStockFixture.h"

namespace grtest {

using itemtest::db;
using itemtest::exec;
using itemtest::value;

struct Line {
    int id = 1000;
    int orderId = 1007;
    int itemId = 2000;
    int orderedQty = 4;
    int receivedQty = 0;
    int voidQty = 0;
    double unitPrice = 12.5;
    double amount = 50;       // LPO_fc_item_amount
    double homeAmount = -1;   // LPO_item_amount; -1: same as amount
    QString flag = "STOCK_SALES";
    QString desc = "Blue chair's cushion";
    QString partNo = "P-1";
    QString name = "Chair";
    QString taxType = "TAXABLE";
};

inline void addLine(const Line& l)
{
    SqlStatement q = db().prepare(
        "insert into LPO_Detail (lpo_detail_id, lpo_no, item_code, item_name, lpo_qty, received_qty, void_qty, "
        "LPO_unit_price, LPO_fc_item_amount, LPO_item_amount, item_type, item_desc, item_part_no, taxtype) "
        "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14)");
    q.bindAll(l.id, QStringLiteral("LPO%1").arg(l.orderId), QStringLiteral("ITE%1").arg(l.itemId), l.name, l.orderedQty,
              l.receivedQty, l.voidQty, l.unitPrice, l.amount, l.homeAmount < 0 ? l.amount : l.homeAmount, l.flag,
              l.desc, l.partNo, l.taxType);
    ASSERT_TRUE(q.exec()) << db().errorText().toStdString();
}

inline void addOrder(int orderId, const QString& vendorCode = "VEC1000", const QString& vendorName = "Acme",
                     double paid = 0, double balance = 100, const QString& comments = QString())
{
    SqlStatement q = db().prepare(
        "insert into LPO_master (LPO_identity, LPO_NO, Vendor_code, vendor_name, paid_To_Vendor_Amt, balance_amount, "
        "LPO_comments, lpo_subtotal, lpo_fc_subtotal, LPO_TaxAmount, taxcode, taxDescription) "
        "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, 1, 1, '1000', 'VAT')");
    q.bindAll(orderId, QStringLiteral("LPO%1").arg(orderId), vendorCode, vendorName, paid, balance, comments);
    ASSERT_TRUE(q.exec()) << db().errorText().toStdString();
}

// An item with its vendor code and part number, as goods receiving reads them.
inline void addItem(int id, const QString& type = "1", const QString& name = "Chair Deluxe")
{
    modDataType::Item_Master_Structure r = itemtest::makeItem(id, type, "FIFO");
    r.Item_Name = name;
    r.Vendor_Item_Code = QStringLiteral("V-%1").arg(id);
    r.Part_No = QStringLiteral("PN-%1").arg(id);
    r.Item_Serial = QStringLiteral("SER-%1").arg(id);
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1) << db().errorText().toStdString();
}

inline int intOf(const QString& sql, const QVariant& p1 = QVariant())
{
    return value(sql, p1).toInt();
}

}  // namespace grtest
