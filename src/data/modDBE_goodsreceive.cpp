// Goods receiving lines, the received quantity of a purchase-order line, the goods-receiving
// window's loading and the settlement of one line.
#include "data/modDBE_goodsreceive.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_item.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_stock.h"
#include "data/MoneyAmounts.h"

namespace modDBE {

using modDataType::Goods_Receive_Detail_Structure;

// ---- goods receiving lines ----------------------------------------------------------------------

int Insert_Goods_Receive_Detail(Goods_Receive_Detail_Structure g)
{
    MoneyAmounts::round(g);
    const QString tag = QStringLiteral("modDBE.Insert_Goods_Receive_Detail()");
    SqlConnection& db = App::RSysDB();
    if (g.grn_dtl_id == 0)
        return RowWriter::refuse(db, tag, QStringLiteral("no goods receiving line id"));
    const RowWriter::Values values = {
        {"grn_dtl_id", g.grn_dtl_id},
        {"grn_no", g.GRN_No.Get()},
        {"item_code", g.Item_Code.Get()},
        {"item_name", modGlobal::EscapeSQLDataWithTrim(g.Item_Name)},
        {"vendor_item_code", g.Vendor_Item_Code.Get()},
        {"unit_code", g.unit_code},
        {"unit_name", g.Unit_Name.Get()},
        {"unit_qty", g.unit_qty},
        {"grn_qty", g.grn_qty},
        {"sl_no", g.sl_no},
        {"ordered_balance_qty", g.ordered_balance_qty},
        {"POD_SL_no", g.POD_SL_no},
        {"processed_flag", g.processed_flag},
        {"grn_unit_price", g.grn_unit_price},
        {"grn_item_amount", g.grn_item_amount},
        {"grn_fc_item_amount", g.grn_fc_item_amount},
        {"grn_item_discount_percent", g.grn_item_discount_percent},
        {"grn_item_discount_amount", g.grn_item_discount_amount},
        {"grn_fc_item_discount_amount", g.grn_fc_item_discount_amount},
        {"proj_no", g.Proj_No.Get()},
        {"account_no", g.Account_No.Get()},
        {"last_update", modGlobal::nowSqlDateTime()},
        {"FOC_flag", g.FOC_flag},
        {"period_type", g.Period_Type.Get()},
        {"grn_overall_disc", g.grn_overall_disc},
        {"grn_overall_fc_disc", g.grn_overall_fc_disc},
        {"taxtype", g.TaxType.Get()},
        {"item_type", g.Item_Type.Get()},
        {"item_part_no", g.Item_Part_No.Get()},
        {"item_desc", g.Item_Desc.Get()},
        {"vendor_delivery_no", g.Vendor_Delivery_No.Get()},
        {"lpo_detail_id", g.lpo_detail_id},
        {"lpo_no", g.LPO_No.Get()},
        {"grn_remark", modGlobal::EscapeSQLDataWithTrim(g.GRN_Remark)},
    };
    return RowWriter::insertRow(db, "goods_receive_detail", values, tag);
}

int getTheLast_Goods_Receive_Detail_ID()
{
    return DbeSupport::nextKey("goods_receive_detail", "GRN_Dtl_ID",
                               QStringLiteral("modDBE.getTheLast_Goods_Receive_Detail_ID()"),
                               DbeSupport::WhenEmptied::StartOver);
}

int Update_LPO_Detail_Received_Qty(int lpoDetailId, int quantity)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "update LPO_Detail set received_qty = coalesce(received_qty, 0) + ?1 where lpo_detail_id = ?2"));
    if (!q.isValid()) {
        db.logError(QStringLiteral("modDBE.Update_LPO_Detail_Received_Qty() rs.edit: "));
        return 0;
    }
    q.bindAll(quantity, lpoDetailId);
    if (!q.exec()) {
        db.logError(QStringLiteral("modDBE.Update_LPO_Detail_Received_Qty()"));
        return 0;
    }
    return db.changes() > 0 ? 1 : 0;
}

int getLPO_Master_ID_From_LPO_Detail(int lpoDetailId)
{
    QVariant masterNo;
    if (DbeSupport::readCounted(
            QStringLiteral("select count(*) counter from LPO_Detail where lpo_detail_id = ?1"),
            QStringLiteral("select substr(lpo_no, 4) LPO_Master_ID from LPO_Detail where lpo_detail_id = ?1 limit 1"),
            lpoDetailId, QStringLiteral("modDBE.getLPO_Master_ID_From_LPO_Detail()"), masterNo)
        != 1)
        return 0;
    return int(modGlobal::leadingNumber(masterNo.toString()));
}

// ---- the goods-receiving window: loading ----------------------------------------------------------

namespace {

const QString kLineColumns = QStringLiteral(
    "select lpo_detail_id, lpo_no, item_code, item_part_no, item_name, item_desc, lpo_qty, LPO_unit_price, "
    "LPO_fc_item_amount, taxtype, item_type, void_qty, received_qty from LPO_Detail ");

QString lineStatus(int voidQty, int orderedQty, int receivedQty)
{
    if (voidQty != 0)
        return QStringLiteral("Void");
    if (orderedQty - receivedQty == 0)
        return QStringLiteral("Settled");
    return QStringLiteral("Pending");
}

QStringList lineRow(const SqlStatement& q)
{
    return {
        QString::number(q.intAt(0)),
        q.textAt(1).mid(3),
        q.textAt(2).mid(3),
        q.textAt(3),
        q.textAt(4),
        q.textAt(5),
        QString::number(q.intAt(6)),
        modGlobal::plainNumberText(q.doubleAt(7)),
        modGlobal::plainNumberText(q.doubleAt(8)),
        q.textAt(9),
        q.textAt(10),
        lineStatus(q.intAt(11), q.intAt(6), q.intAt(12)),
    };
}

}  // namespace

int readPurchaseReceive_LPO_Detail_List(int orderId, std::vector<QStringList>& rows)
{
    const QString tag = QStringLiteral("modDBE.setPurchaseReceive_LPO_Detail_List()");
    const QString code = QStringLiteral("LPO") + QString::number(orderId);
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from LPO_Detail where lpo_no = ?1"));
    count.bind(1, code);
    if (!count.next()) {
        db.logError(tag);
        return -1;
    }
    if (count.intAt(0) < 1)
        return 0;
    SqlStatement q = db.prepare(kLineColumns + QStringLiteral("where lpo_no = ?1 order by lpo_detail_id"));
    q.bind(1, code);
    std::vector<QStringList> read;
    while (q.next())
        read.push_back(lineRow(q));
    if (q.failed()) {
        db.logError(tag);
        return -1;
    }
    if (read.empty())
        return 0;
    rows = std::move(read);
    return 1;
}

int readPurchaseReceive_LPO_Detail_Row(int lpoDetailId, QStringList& row)
{
    const QString tag = QStringLiteral("modDBE.setPurchaseReceive_LPO_Detail_List_LPO_DTL_ID()");
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(kLineColumns + QStringLiteral("where lpo_detail_id = ?1 limit 1"));
    q.bind(1, lpoDetailId);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    row = lineRow(q);
    return 1;
}

int readPurchaseReceive_Item_Info(int lpoDetailId, PurchaseReceiveItemInfo& info)
{
    const QString tag = QStringLiteral("modDBE.setPurchaseReceive_Item_Info()");
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(
        QStringLiteral("select item_desc, item_code, item_type from LPO_Detail where lpo_detail_id = ?1 limit 1"));
    q.bind(1, lpoDetailId);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    PurchaseReceiveItemInfo read;
    read.lbLPO_DTL_ID = QString::number(lpoDetailId);
    read.lbItemDesc = q.textAt(0);
    read.lbItem_ID = q.textAt(1).mid(3);
    read.lbItem_Type = q.textAt(2);
    read.picture = modGlobal::GetThumbnail(getProduct_Picture(int(modGlobal::leadingNumber(read.lbItem_ID))), 180);
    info = read;
    return 1;
}

QString getProduct_Vendor_Item_Code(int itemId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select vendor_item_code from item_master where Item_ID = ?1 limit 1"));
    q.bind(1, itemId);
    if (q.next())
        return q.textAt(0);
    if (q.failed()) {
        db.logError(QStringLiteral("modDBE.getProduct_Vendor_Item_Code()"));
        return QStringLiteral("0");
    }
    return QString();
}

// ---- settling one line ----------------------------------------------------------------------------

namespace {

const QString kSettleTag = QStringLiteral("modDBE.settlePurchaseReceiveLine()");

struct OrderLine {
    int orderedQty = 0;
    int receivedQty = 0;
    double unitPrice = 0;
    double amount = 0;
};

struct ItemFacts {
    QString name, vendorItemCode, taxType, itemType, partNo;
};

// 1 read, 0 no such row, -1 database error (logged).
int readOrderLine(SqlConnection& db, int lineId, OrderLine& line)
{
    SqlStatement q = db.prepare(QStringLiteral(
        "select lpo_qty, received_qty, LPO_unit_price, LPO_fc_item_amount from LPO_Detail where lpo_detail_id = ?1"));
    q.bind(1, lineId);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(kSettleTag);
            return -1;
        }
        return 0;
    }
    line = {q.intAt(0), q.intAt(1), q.doubleAt(2), q.doubleAt(3)};
    return 1;
}

int readItemFacts(SqlConnection& db, int itemId, ItemFacts& item)
{
    SqlStatement q = db.prepare(QStringLiteral(
        "select item_name, vendor_item_code, taxtype, item_type, part_no from item_master where Item_ID = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(kSettleTag);
            return -1;
        }
        return 0;
    }
    item = {q.textAt(0), q.textAt(1), q.textAt(2), q.textAt(3), q.textAt(4)};
    return 1;
}

// A received unit of a rent item that becomes an item of its own: a copy of the item with the
// stock figures of one unit, and its "IN" unit.
bool newRentUnit(int itemId, double unitPrice, const QString& grnNo, const QImage& picture)
{
    modDataType::Item_Master_Structure unit;
    if (getProduct_Master_Structure_Copy(itemId, unit) != 1)
        return false;
    const int newId = getTheLast_Item_ID();
    if (newId == 0)
        return false;
    unit.Item_ID = newId;
    unit.Item_Code = itemCode(newId);
    unit.stock_in_hand = 1;
    unit.stock_amount = unitPrice;
    unit.purchase_order_qty = 0;
    unit.sales_order_qty = 0;
    unit.average_cost = unitPrice;
    unit.inactive_flag = 0;
    unit.sold_qty = 0;
    unit.Booked_Qty = 0;
    unit.Min_Selling_Price = 0;
    unit.Last_Update = modGlobal::nowSeconds();
    return Insert_Item_Master(unit, picture) == 1 &&
           Insert_Stock_Movement_Increase(1, newId, unitPrice, grnNo, grnNo) == 1;
}

bool receiveStock(int itemId, const QString& itemType, const Goods_Receive_Detail_Structure& g, const QImage& picture)
{
    const QString grnNo = g.GRN_No.Get();
    const double price = g.grn_unit_price;
    const QString type = itemType.trimmed();
    if (type == QLatin1String("1")) {
        return Insert_Stock_Movement_Increase(g.grn_qty, itemId, price, grnNo, grnNo) == 1 &&
               refreshItemStockFigures(itemId) == 1;
    }
    if (type != QLatin1String("3"))
        return true;  // non-stock, service and miscellaneous items keep no stock

    // A rent item's row stands for one unit: the first unit ever received is the item itself.
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from stock_movement where item_code = ?1"));
    count.bind(1, itemCode(itemId));
    if (!count.next()) {
        db.logError(kSettleTag);
        return false;
    }
    int newUnits = g.grn_qty;
    if (count.intAt(0) == 0 && g.grn_qty > 0) {
        if (Update_Item_Master_Average_Cost(itemId, price) != 1 || Update_Item_Master_Stock_Amount_Direct(itemId, price) != 1 ||
            Update_Item_Master_Stock_In_Hand_Direct(itemId, 1) != 1 ||
            Insert_Stock_Movement_Increase(1, itemId, price, grnNo, grnNo) != 1)
            return false;
        newUnits = g.grn_qty - 1;
    }
    for (int i = 0; i < newUnits; ++i)
        if (!newRentUnit(itemId, price, grnNo, picture))
            return false;
    return true;
}

}  // namespace

SettleResult settlePurchaseReceiveLine(const PurchaseReceiveSettle& request, Goods_Receive_Detail_Structure& line)
{
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started()) {
        db.logError(kSettleTag);
        return SettleResult::Failed;
    }
    const auto failed = [&] {
        tx.rollback();
        modGlobal::WriteLog(kSettleTag, QStringLiteral("PO line %1 is not settled; nothing was written")
                                            .arg(request.lpoDetailId));
        return SettleResult::Failed;
    };

    // Read inside the transaction: a line is received once, from 0, and never in part.
    OrderLine order;
    const int haveLine = readOrderLine(db, request.lpoDetailId, order);
    if (haveLine < 0)
        return failed();
    if (haveLine == 0 || order.receivedQty != 0)
        return SettleResult::AlreadySettled;

    const int itemId = int(modGlobal::leadingNumber(request.itemIdText));
    ItemFacts item;
    const int haveItem = readItemFacts(db, itemId, item);
    if (haveItem <= 0) {
        if (haveItem == 0)
            RowWriter::refuse(db, kSettleTag, QStringLiteral("no item has the id %1").arg(itemId));
        return failed();
    }
    const int grnId = getTheLast_Goods_Receive_Detail_ID();
    const int orderId = getLPO_Master_ID_From_LPO_Detail(request.lpoDetailId);
    if (grnId == 0 || orderId == 0)
        return failed();

    Goods_Receive_Detail_Structure g;
    g.grn_dtl_id = grnId;
    g.GRN_No = QStringLiteral("GRN") + QString::number(grnId);
    g.Item_Code = QStringLiteral("ITE") + request.itemIdText;
    g.Item_Name = item.name;
    g.Vendor_Item_Code = item.vendorItemCode;
    g.unit_code = 1;
    g.Unit_Name = "EACH";
    g.unit_qty = 1;
    g.grn_qty = order.orderedQty;
    g.grn_unit_price = order.unitPrice;
    g.grn_item_amount = order.amount;
    g.grn_fc_item_amount = order.amount;
    g.TaxType = item.taxType;
    g.Item_Type = item.itemType;
    g.Item_Part_No = item.partNo;
    g.Item_Desc = request.itemDesc;
    g.Vendor_Delivery_No = request.vendorDeliveryNo;
    g.lpo_detail_id = request.lpoDetailId;
    g.LPO_No = QStringLiteral("LPO") + QString::number(orderId);
    g.GRN_Remark = request.remark;

    if (Insert_Goods_Receive_Detail(g) != 1 || Update_LPO_Detail_Received_Qty(request.lpoDetailId, order.orderedQty) != 1)
        return failed();
    // After the received quantity, so the settled line no longer counts as on order.
    if (Refresh_Item_Master_Purchase_Order_Qty(itemId) != 1)
        return failed();
    if (request.withStock && !receiveStock(itemId, item.itemType, g, request.picture))
        return failed();
    if (!tx.commit()) {
        db.logError(kSettleTag);
        return failed();
    }
    line = g;
    return SettleResult::Done;
}

}  // namespace modDBE
