#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"
#include "data/modDBE_stock_internal.h"

#include <vector>

namespace modDBE {

using namespace stockdetail;

// ---- non-stock ledger -----------------------------------------------------------------------------------
namespace {
const LedgerTable kNonStockLedger{"non_stock_movement", "non_stock_movement", "NSM", &getTheLastNon_Stock_Movement_ID};
}

int getTheLastNon_Stock_Movement_ID()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select max(non_stock_movement_ID) from non_stock_movement"));
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.getTheLastNon_Stock_Movement_ID()"));
        return 0;
    }
    return q.isNull(0) ? 1000 : q.intAt(0) + 1;
}

int Insert_Non_Stock_Movement_SoldOut(int quantity, int itemId, double sellingPrice, double unitCost,
                                      const QString& documentNo, const QString& reference)
{
    LedgerRow row{itemId, true, unitCost, sellingPrice, documentNo, reference};
    return writeLedgerRows(kNonStockLedger, row, quantity, QStringLiteral("modDBE.Insert_Non_Stock_Movement_SoldOut()"));
}

int Update_Non_Stock_Movement_OutStock_Refund(int quantity, int itemId, int salesInvDtlId)
{
    const QString tag = QStringLiteral("moddbe.Update_Non_Stock_Movement_OutStock_Refund()");
    if (quantity < 1)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag), 0;
    std::vector<int> ids;
    {
        SqlStatement q = db.prepare(QStringLiteral(
            "select non_stock_movement_id from Non_Stock_Movement where non_Stock_Movement_Ref = ?1 and item_code = ?2 "
            "and Document_type = 'OUT' order by Non_stock_movement_transdate desc, non_stock_movement_id desc limit ?3"));
        q.bindAll(QStringLiteral("SID") + QString::number(salesInvDtlId), itemCode(itemId), quantity);
        while (q.next())
            ids.push_back(q.intAt(0));
        if (q.failed())
            return db.logError(tag), 0;
    }
    SqlStatement del = db.prepare(QStringLiteral("delete from Non_Stock_Movement where non_stock_movement_id = ?1"));
    for (int id : ids) {
        del.reset();
        del.bind(1, id);
        if (!del.exec())
            return db.logError(tag), 0;
    }
    if (!tx.commit())
        return db.logError(tag), 0;
    if (int(ids.size()) < quantity)
        modGlobal::WriteLog(tag, QStringLiteral("Refund of %1 units of SID%2: %3 rows found")
                                     .arg(quantity)
                                     .arg(salesInvDtlId)
                                     .arg(ids.size()));
    return 0;
}

// ---- setters of the item row ------------------------------------------------------------------------------
namespace {

// Opens the item's row (the "rs.edit" step), then writes one column. The column comes from the
// caller's fixed statement text, never from input.
int setItemColumn(int itemId, const char* updateSql, const QVariant& value, const char* editTag, const char* tag,
                  bool rentRule = false, int addQuantity = 0)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement row = db.prepare(QStringLiteral("select item_type, stock_in_hand from item_master where item_ID = ?1"));
    row.bind(1, itemId);
    if (!row.next()) {
        if (row.failed())
            db.logError(QString::fromLatin1(editTag));
        return 0;  // no such item: nothing is written
    }
    QVariant newValue = value;
    if (rentRule)
        newValue = row.textAt(0).trimmed() == QLatin1String("3") ? 1 : row.intAt(1) + addQuantity;
    row = SqlStatement();
    SqlStatement q = db.prepare(QString::fromLatin1(updateSql));
    q.bindVariant(1, newValue);
    q.bind(2, itemId);
    if (!q.exec())
        return db.logError(QString::fromLatin1(tag)), 0;
    return 1;
}

int soldQtySum(const char* table, int itemId, const char* tag)
{
    const QString sql = QStringLiteral(
                            "select sum(out_qty) Sum_Out_Qty from %1 where item_code = ?1 and Document_type = 'OUT'")
                            .arg(QLatin1String(table));
    SqlStatement q = App::RSysDB().prepare(sql);
    q.bind(1, itemCode(itemId));
    if (!q.next()) {
        logStatementError(QString::fromLatin1(tag), sql);
        return 0;
    }
    return q.intAt(0);
}

}  // namespace

int Update_Item_Master_Stock_In_Hand(int itemId, int quantity)
{
    return setItemColumn(itemId, "update item_master set stock_in_hand = ?1 where item_ID = ?2", QVariant(),
                         "modDBE.Update_Item_Master_Stock_In_Hand() rs.edit: ",
                         "modDBE.Update_Item_Master_Stock_In_Hand()", true, quantity);
}

int Update_Item_Master_Stock_In_Hand_Direct(int itemId, int quantity)
{
    return setItemColumn(itemId, "update item_master set stock_in_hand = ?1 where item_ID = ?2", quantity,
                         "modDBE.Update_Item_Master_Stock_In_Hand_Direct() rs.edit: ",
                         "modDBE.Update_Item_Master_Stock_In_Hand_Direct()");
}

int Update_Item_Master_Stock_Amount_Direct(int itemId, double amount)
{
    return setItemColumn(itemId, "update item_master set stock_amount = ?1 where item_ID = ?2", amount,
                         "modDBE.Update_Item_Master_Stock_Amount_Direct() rs.edit: ",
                         "modDBE.Update_Item_Master_Stock_Amount_Direct()");
}

int Update_Item_Master_Average_Cost(int itemId, double cost)
{
    return setItemColumn(itemId, "update item_master set average_cost = ?1 where item_ID = ?2", cost,
                         "modDBE.Update_Item_Master_Average_Cost() rs.edit: ",
                         "modDBE.Update_Item_Master_Average_Cost()");
}

int Update_Item_Master_Sold_Qty_Direct(int itemId, int quantity)
{
    return setItemColumn(itemId, "update item_master set sold_qty = ?1 where item_ID = ?2", quantity,
                         "modDBE.Update_Item_Master_Sold_Qty() rs.edit: ", "modDBE.Update_Item_Master_Sold_Qty_Direct()");
}

int getProduct_Final_Total_Stock_SoldQty(int itemId)
{
    return soldQtySum("stock_movement", itemId, "moddbe.getProduct_Final_Total_Stock_SoldQty()");
}

int getProduct_Final_Total_Non_Stock_SoldQty(int itemId)
{
    return soldQtySum("non_stock_movement", itemId, "moddbe.getProduct_Final_Total_Non_Stock_SoldQty()");
}

int refreshItemStockFigures(int itemId)
{
    SqlTransaction tx(App::RSysDB());
    if (!tx.started())
        return 0;
    if (Update_Item_Master_Stock_In_Hand_Direct(itemId, getProduct_Remain_Qty(itemId)) != 1
        || Update_Item_Master_Stock_Amount_Direct(itemId, getProduct_Ending_Inventory_Cost(itemId)) != 1
        || Update_Item_Master_Average_Cost(itemId, getProduct_Average_Cost(itemId)) != 1)
        return 0;
    return tx.commit() ? 1 : 0;
}

int CheckInventoryItemAvailable(int itemId, int wantedQty, int listedQty)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select item_type, stock_in_hand from item_master where item_id = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        if (q.failed())
            db.logError(QStringLiteral("modDBE.CheckInventoryItemAvailable()"));
        return -1;
    }
    const QString type = q.textAt(0).trimmed();
    const qint64 inHand = q.intAt(1);
    if (type == QLatin1String("1"))
        return qint64(wantedQty) + listedQty <= inHand ? int(inHand - listedQty) : 0;
    if (type == QLatin1String("3"))
        return wantedQty <= inHand ? int(inHand) : 0;
    return 1;
}

}  // namespace modDBE
