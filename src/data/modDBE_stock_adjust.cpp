#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"

#include <climits>
#include <cmath>

namespace modDBE {

using modDataType::Item_OB_Structure;
using modDataType::Item_Qty_Adjust_Structure;

// ---- opening balance ----------------------------------------------------------------------------------------
int loadItemOBForm(int itemId, ItemOBForm& form, bool& found)
{
    found = false;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select item_code, item_name, opening_qty, opening_price, opening_amount from item_OB where item_Code = ?1 "
        "order by rowid limit 1"));
    q.bind(1, itemCode(itemId));
    if (!q.next()) {
        if (q.failed())
            return db.logError(QStringLiteral("modDBE.setItem_OB_Form()")), 0;
        return 1;
    }
    ItemOBForm f;
    f.itemIdText = q.textAt(0).mid(3);
    f.itemName = q.textAt(1);
    f.openingQty = q.intAt(2);
    f.openingPrice = q.doubleAt(3);
    f.openingAmount = q.doubleAt(4);
    q = SqlStatement();
    f.rentItem = getProductType(QString::number(itemId)) == QLatin1String("3");
    form = f;
    found = true;
    return 1;
}

int Update_Item_OB(const Item_OB_Structure& itemOB)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement find = db.prepare(QStringLiteral("select rowid from item_OB where item_Code = ?1 order by rowid limit 1"));
    find.bind(1, itemOB.Item_Code.Get());
    if (!find.next()) {
        if (find.failed())
            db.logError(QStringLiteral("modDBE.Update_Item_OB() rs.edit: "));
        return 0;
    }
    const qint64 rowid = find.int64At(0);
    find = SqlStatement();
    SqlStatement q = db.prepare(QStringLiteral(
        "update item_OB set Opening_qty = ?1, Opening_Price = ?2, Opening_Amount = ?3, Last_Update = ?4 where rowid = ?5"));
    q.bindAll(itemOB.Opening_qty, itemOB.Opening_Price, itemOB.Opening_Amount,
              modGlobal::toSqlDateTime(itemOB.Last_Update), rowid);
    if (!q.exec())
        return db.logError(QStringLiteral("modDBE.Update_Item_OB()")), 0;
    return 1;
}

int get_Item_OB_Opening_Qty(int itemId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select opening_qty from item_OB where item_code = ?1 order by rowid limit 1"));
    q.bind(1, itemCode(itemId));
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(QStringLiteral("modDBE.get_Item_OB_Opening_Qty()"));
    return 0;
}

int processItemOB(int itemId, const Item_OB_Structure& itemOB)
{
    SqlTransaction tx(App::RSysDB());
    if (!tx.started())
        return 0;
    // The stored quantity before anything is written; an unreadable one stops the processing, so the
    // stock in hand never moves by a change measured from a wrong base.
    ItemOBForm stored;
    bool found = false;
    if (loadItemOBForm(itemId, stored, found) != 1 || !found)
        return 0;
    const int oldQty = stored.openingQty;
    if (Update_Item_OB(itemOB) != 1)
        return 0;
    const QString type = getProductType(QString::number(itemId));
    if ((type == QLatin1String("1") || type == QLatin1String("3"))
        && Update_Item_Master_Stock_In_Hand(itemId, itemOB.Opening_qty - oldQty) != 1)
        return 0;  // the opening figures and the stock in hand move together or not at all
    return tx.commit() ? 1 : 0;
}

// ---- quantity adjustments --------------------------------------------------------------------------------------
int getTheLast_Item_Qty_Adjust_ID()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select max(Adjust_ID) from item_Qty_Adjust"));
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.getTheLast_Item_Qty_Adjust_ID()"));
        return 0;
    }
    return q.isNull(0) ? 1000 : q.intAt(0) + 1;
}

int Insert_Item_Qty_Adjust(const Item_Qty_Adjust_Structure& a)
{
    const QString tag = QStringLiteral("modDBE.Insert_Item_Qty_Adjust()");
    if (a.Adjust_ID == 0) {
        modGlobal::WriteLog(tag, QStringLiteral("Refused: adjustment id 0"));
        return 0;
    }
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "insert into item_qty_adjust (Adjust_ID, Adjust_Code, item_code, item_name, adjust_type, in_qty, in_price, "
        "in_amount, out_qty, out_price, out_amount, last_update) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, "
        "?11, ?12)"));
    q.bindAll(a.Adjust_ID, a.Adjust_Code.Get(), a.Item_Code.Get(), modGlobal::EscapeSQLDataWithTrim(a.Item_Name),
              a.Adjust_Type.Get(), a.in_qty, a.in_price, a.in_amount, a.out_qty, a.out_price, a.out_amount,
              modGlobal::nowSqlDateTime());
    if (!q.exec())
        return db.logError(tag), 0;
    return 1;
}

int loadItemQtyAdjustForm(int itemId, ItemQtyAdjustForm& form, bool& found)
{
    found = false;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select item_id, item_name, stock_in_hand, po_cost from item_master where item_id = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        if (q.failed())
            return db.logError(QStringLiteral("modDBE.setItemQtyAdjustForm_Master()")), 0;
        return 1;
    }
    form.itemId = q.intAt(0);
    form.itemName = q.textAt(1);
    form.stockInHand = q.intAt(2);
    form.poCost = q.doubleAt(3);
    found = true;
    return 1;
}

namespace {

// Fills the record's fields that are no columns, as both writers of adjustments do.
void fillAdjustHeader(Item_Qty_Adjust_Structure& a, int adjustId, int itemId, const QString& itemName,
                      const QString& adjustType)
{
    a = Item_Qty_Adjust_Structure();
    a.Adjust_ID = adjustId;
    a.Adjust_Code = QStringLiteral("IQA") + QString::number(adjustId);
    a.Item_Code = itemCode(itemId);
    a.Item_Name = itemName;
    a.Unit_Code = 1;
    a.Unit_Name = "Each";
    a.Unit_Qty = 1;
    a.Location_Code = 1;
    a.Adjust_Type = adjustType;
}

// A typed quantity: a whole number above 0, or 0 for anything else (empty, text, fractions,
// negative numbers, numbers beyond the integer range).
int wholeQuantity(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !(value >= 1) || value > INT_MAX || std::floor(value) != value)
        return 0;
    return int(value);
}

}  // namespace

QString qtyAdjustMessage(QtyAdjustResult result)
{
    switch (result) {
    case QtyAdjustResult::Done:
        return QString();
    case QtyAdjustResult::NoQuantity:
        return QStringLiteral("Please enter the Item Qty adjust before confirm");
    case QtyAdjustResult::RentLimit:
        return QStringLiteral("Due to reservation management and control, the qty of each item for rent must have "
                              "unigue ID, so the on hand qty must be 0 or 1");
    case QtyAdjustResult::NotEnough:
        return QStringLiteral("Don't have enough item to out");
    case QtyAdjustResult::Failed:
        break;
    }
    return QStringLiteral("Fail to save the item qty adjustment");
}

QtyAdjustResult Process_Item_Qty_Adjust(const QtyAdjustRequest& request, Item_Qty_Adjust_Structure& adjust)
{
    const int quantity = wholeQuantity(request.quantityText);
    if (quantity == 0)
        return QtyAdjustResult::NoQuantity;
    const int itemId = int(modGlobal::leadingNumber(request.itemIdText));
    const qint64 onHand = qint64(modGlobal::leadingNumber(request.onHandText));
    const double price = modGlobal::leadingNumber(request.costPriceText);
    const bool in = request.adjustType.compare(QLatin1String("IN"), Qt::CaseInsensitive) == 0;
    const bool rent = getProductType(QString::number(itemId)) == QLatin1String("3");
    if (in && rent && onHand + quantity > 1)
        return QtyAdjustResult::RentLimit;
    if (!in && onHand - quantity < 0)
        return rent ? QtyAdjustResult::RentLimit : QtyAdjustResult::NotEnough;
    if (CheckItemMasterExist(itemId) != 1)
        return QtyAdjustResult::Failed;  // no journal rows for an item that is not stored
    // Units go out of the ledger one by one: the on-hand figure shown may be older than the ledger.
    if (!in && getProduct_Remain_Qty(itemId) < quantity)
        return QtyAdjustResult::NotEnough;

    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return QtyAdjustResult::Failed;
    const int adjustId = getTheLast_Item_Qty_Adjust_ID();
    if (adjustId == 0)
        return QtyAdjustResult::Failed;
    Item_Qty_Adjust_Structure a;
    fillAdjustHeader(a, adjustId, itemId, request.itemName, request.adjustType);
    if (in) {
        a.in_qty = quantity;
        a.in_price = price;
        a.in_amount = quantity * price;
    } else {
        a.out_qty = quantity;
        a.out_price = price;
        a.out_amount = quantity * price;
    }
    adjust = a;
    const QString code = a.Adjust_Code.Get();
    if (Insert_Item_Qty_Adjust(a) != 1)
        return QtyAdjustResult::Failed;
    const int moved = in ? Insert_Stock_Movement_Increase(quantity, itemId, price, code, code)
                         : Update_Stock_Movement_INStock_Sold(quantity, itemId, price, code, code);
    if (moved != 1 || refreshItemStockFigures(itemId) != 1 || !tx.commit())
        return QtyAdjustResult::Failed;
    return QtyAdjustResult::Done;
}

int bookImportedOpeningStock(int itemId, const QString& itemType, const QString& itemName, int quantity,
                             double purchaseCost)
{
    const bool stock = itemType == QLatin1String("1");
    const bool rent = itemType == QLatin1String("3");
    if ((!stock && !rent) || quantity <= 0)
        return 1;
    SqlTransaction tx(App::RSysDB());
    if (!tx.started())
        return 0;
    const int adjustId = getTheLast_Item_Qty_Adjust_ID();
    if (adjustId == 0)
        return 0;
    Item_Qty_Adjust_Structure a;
    fillAdjustHeader(a, adjustId, itemId, itemName, QStringLiteral("IN"));
    a.in_qty = quantity;
    a.in_price = purchaseCost;
    a.in_amount = quantity * purchaseCost;
    const QString code = a.Adjust_Code.Get();
    if (Insert_Item_Qty_Adjust(a) != 1
        || Insert_Stock_Movement_Increase(rent ? 1 : quantity, itemId, purchaseCost, code, code) != 1)
        return 0;
    return tx.commit() ? 1 : 0;
}

}  // namespace modDBE
