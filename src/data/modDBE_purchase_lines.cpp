// Purchase order lines (next id, insert) and the quantity on order of items.
#include "data/modDBE_purchase.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/MoneyAmounts.h"

using modDataType::LPO_Detail_Structure;

namespace modDBE {

int getTheLast_PO_Detail_ID()
{
    return DbeSupport::nextKey("LPO_Detail", "LPO_Detail_ID", QStringLiteral("modDBE.getTheLast_PO_Detail_ID()"));
}

int Insert_LPO_Detail(LPO_Detail_Structure d)
{
    static const QString tag = QStringLiteral("modDBE.Insert_LPO_Detail()");
    SqlConnection& db = App::RSysDB();
    const auto num = modGlobal::plainNumberText;
    const auto clean = modGlobal::EscapeSQLDataWithTrim;

    modGlobal::WriteLog(QStringLiteral("modDBE.Insert_LPO_Detail:"),
                        QStringLiteral("PO No:") + d.LPO_No.Get() + QStringLiteral(", Item Code:") + d.Item_Code.Get()
                            + QStringLiteral(", PO Qty:") + QString::number(d.lpo_qty) + QStringLiteral(", Unit Price:")
                            + num(d.LPO_unit_price) + QStringLiteral(", Item Amt:") + num(d.LPO_fc_item_amount)
                            + QStringLiteral(", Disc Rate:") + num(d.LPO_item_discount_percent)
                            + QStringLiteral(", Disc amt:") + num(d.LPO_FC_item_discount_amount));

    MoneyAmounts::round(d);
    const RowWriter::Values row = {
        {"lpo_detail_id", d.lpo_detail_id},
        {"lpo_no", d.LPO_No.Get()},
        {"item_code", d.Item_Code.Get()},
        {"item_name", clean(d.Item_Name)},
        {"vendor_item_code", d.Vendor_Item_Code.Get()},
        {"Unit_code", clean(d.Unit_Code)},
        {"unit_name", clean(d.Unit_Name)},
        {"unit_qty", d.unit_qty},
        {"lpo_qty", d.lpo_qty},
        {"received_qty", d.received_qty},
        {"SL_no", d.SL_no},
        {"processed_flag", d.processed_flag},
        {"LPO_unit_price", d.LPO_unit_price},
        {"LPO_item_amount", d.LPO_item_amount},
        {"LPO_fc_item_amount", d.LPO_fc_item_amount},
        {"LPO_item_discount_percent", d.LPO_item_discount_percent},
        {"LPO_item_discount_amount", d.LPO_item_discount_amount},
        {"LPO_FC_item_discount_amount", d.LPO_FC_item_discount_amount},
        {"proj_no", d.Proj_No.Get()},
        {"account_no", d.Account_No.Get()},
        {"last_update", modGlobal::toSqlDateTime(modGlobal::nowSeconds())},
        {"FOC_flag", d.FOC_flag},
        {"Period_Type", d.Period_Type.Get()},
        {"LPO_overall_disc", d.LPO_overall_disc},
        {"lpo_overall_fc_disc", d.lpo_overall_fc_disc},
        {"taxtype", d.TaxType.Get()},
        {"item_type", d.Item_Type.Get()},
        {"item_part_no", clean(d.Item_Part_No)},
        {"item_desc", clean(d.Item_Desc)},
        {"void_qty", d.void_qty},
    };
    return RowWriter::insertKeyed(db, "LPO_Detail", row, d.lpo_detail_id, tag,
                                  QStringLiteral("no purchase order line id"));
}

int readQuantityOnOrder(int itemId, const QString& tag, int& quantity)
{
    // Per line: ordered less received less voided, never below 0, so an over-received or partly
    // voided line takes nothing off the other lines. Fully received and voided lines give 0.
    const QString sql = QStringLiteral(
        "select sum(max(0, coalesce(lpo_qty, 0) - coalesce(received_qty, 0) - coalesce(void_qty, 0))) as Sum_PO_Qty "
        "from LPO_Detail where item_code = ?1");
    const QString code = QStringLiteral("ITE") + QString::number(itemId);
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    q.bind(1, code);
    if (!q.next()) {
        modGlobal::WriteLog(tag, QStringLiteral("SQL: ") + DbeSupport::statementWithValues(sql, {code}));
        db.logError(tag);
        return -1;
    }
    quantity = q.isNull(0) ? 0 : q.intAt(0);
    return 1;
}

int getProduct_Purchase_Order_Qty(int itemId)
{
    int quantity = 0;
    return readQuantityOnOrder(itemId, QStringLiteral("modDBE.getProduct_Purchase_Order_Qty()"), quantity) == 1
               ? quantity
               : 0;
}

int Update_Item_Master_Purchase_Order_Qty_Direct(int itemId, int quantity)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("update item_master set purchase_order_qty = ?1 where Item_ID = ?2"));
    if (!q.isValid()) {
        db.logError(QStringLiteral("modDBE.Update_Item_Master_Purchase_Order_Qty_Direct() rs.edit: "));
        return 0;
    }
    q.bindAll(quantity, itemId);
    if (!q.exec()) {
        db.logError(QStringLiteral("modDBE.Update_Item_Master_Purchase_Order_Qty_Direct()"));
        return 0;
    }
    if (db.changes() < 1)
        return 0;  // no such item: nothing written, nothing to record
    modGlobal::WriteLog(QStringLiteral("modDBE.Update_Item_Master_Purchase_Order_Qty_Direct:"),
                        QStringLiteral("Item ID:") + QString::number(itemId) + QStringLiteral(", RemainPurchaseOrderQty:")
                            + QString::number(quantity));
    return 1;
}

}  // namespace modDBE
