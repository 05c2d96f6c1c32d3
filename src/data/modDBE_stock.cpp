#include "data/modDBE_stock.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock_internal.h"

#include <cmath>
#include <utility>
#include <vector>

namespace modDBE {

namespace stockdetail {

Costing costingOf(const QString& costingType)
{
    const QString t = costingType.trimmed().toUpper();
    if (t == QLatin1String("FIFO"))
        return Costing::Fifo;
    if (t == QLatin1String("LIFO"))
        return Costing::Lifo;
    if (t == QLatin1String("AVERAGE"))
        return Costing::Average;
    return Costing::Other;
}

int readCostingType(int itemId, QString& costingType)
{
    costingType.clear();
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select Costing_Type from item_master where item_id = ?1"));
    q.bind(1, itemId);
    if (q.next()) {
        costingType = q.textAt(0);
        return 1;
    }
    if (q.failed()) {
        db.logError(QStringLiteral("modDBE.getProductCostingType()"));
        return -1;
    }
    return 0;
}

void logStatementError(const QString& tag, const QString& sql)
{
    modGlobal::WriteLog(tag, QStringLiteral("SQL: ") + sql);
    App::RSysDB().logError(tag);
}

int writeLedgerRows(const LedgerTable& table, const LedgerRow& row, int count, const QString& tag)
{
    if (count < 1)
        return 1;
    SqlConnection& db = App::RSysDB();
    const QString now = modGlobal::nowSqlDateTime();  // one moment for every row of the call
    const QString name = getProductName(row.itemId);
    const QString code = itemCode(row.itemId);
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag), 0;
    const QString sql = QStringLiteral(
        "insert into %1 (%2_id, %2_code, item_code, item_name, Document_Date, Document_no, Document_type, "
        "in_qty, in_price, in_amount, out_qty, out_price, out_amount, last_update, %2_Ref, sold_flag, "
        "sold_price, %2_transdate) values (?1, ?2, ?3, ?4, ?5, ?6, ?7, 1, ?8, ?8, ?9, ?10, ?10, ?5, ?11, ?12, "
        "?13, ?5)")
                            .arg(QLatin1String(table.name), QLatin1String(table.prefix));
    SqlStatement q = db.prepare(sql);
    for (int unit = 0; unit < count; ++unit) {
        const int id = table.nextId();
        if (id == 0) {
            // The next id logged its error; no row is written with id 0.
            modGlobal::WriteLog(tag, QStringLiteral("Stopped: no next id"));
            return 0;
        }
        q.reset();
        q.bindAll(id, QLatin1String(table.codePrefix) + QString::number(id), code, name, now, row.documentNo,
                  QString::fromLatin1(row.out ? "OUT" : "IN"), row.unitCost, row.out ? 1 : 0,
                  row.out ? row.sellingPrice : 0.0, row.reference, QString::fromLatin1(row.out ? "1" : "0"),
                  row.out ? row.sellingPrice : 0.0);
        if (!q.exec())
            return db.logError(tag), 0;
    }
    if (!tx.commit())
        return db.logError(tag), 0;
    return 1;
}

}  // namespace stockdetail

using namespace stockdetail;

namespace {

const LedgerTable kStockLedger{"stock_movement", "Stock_Movement", "STM", &getTheLastStock_Movement_ID};

// Statement texts are fixed; only the order words differ, and they come from the costing type.
QString unsoldUnitsSql(bool newestFirst)
{
    return QStringLiteral(
               "select stock_movement_id, in_price from stock_movement where item_code = ?1 and sold_flag = 0 "
               "order by stock_movement_transdate %1, stock_movement_id %1 limit ?2")
        .arg(QLatin1String(newestFirst ? "desc" : "asc"));
}

QString lineRowsSql(bool newestFirst)
{
    return QStringLiteral(
               "select stock_movement_id from stock_movement where Stock_Movement_Ref = ?1 and item_code = ?2 "
               "and Document_type = ?3 order by stock_movement_transdate %1, stock_movement_id %1 limit ?4")
        .arg(QLatin1String(newestFirst ? "desc" : "asc"));
}

}  // namespace

// ---- ledger -------------------------------------------------------------------------------------------
int getTheLastStock_Movement_ID()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select max(stock_movement_ID) from stock_movement"));
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.getTheLastStock_Movement_ID()"));
        return 0;
    }
    return q.isNull(0) ? 1000 : q.intAt(0) + 1;
}

int Insert_Stock_Movement_Increase(int quantity, int itemId, double unitCost, const QString& documentNo,
                                   const QString& reference)
{
    LedgerRow row{itemId, false, unitCost, 0.0, documentNo, reference};
    return writeLedgerRows(kStockLedger, row, quantity, QStringLiteral("modDBE.Insert_Stock_Movement_Increase()"));
}

int Insert_Stock_Movement_Decrease(int count, int itemId, double sellingPrice, double unitCost,
                                   const QString& documentNo, const QString& reference)
{
    LedgerRow row{itemId, true, unitCost, sellingPrice, documentNo, reference};
    return writeLedgerRows(kStockLedger, row, count, QStringLiteral("modDBE.Insert_Stock_Movement_Decrease()"));
}

QString getProductCostingType(int itemId)
{
    QString type;
    return readCostingType(itemId, type) < 0 ? QStringLiteral("NULL") : type;
}

int Update_Stock_Movement_INStock_StockID(int stockMovementId, double sellingPrice, const QString& documentNo,
                                          const QString& reference)
{
    const QString tag = QStringLiteral("moddbe.Update_Stock_Movement_INStock_StockID()");
    SqlConnection& db = App::RSysDB();
    const QString findSql = QStringLiteral("select stock_movement_id from stock_movement where stock_movement_id = ?1");
    SqlStatement find = db.prepare(findSql);
    find.bind(1, stockMovementId);
    if (!find.next()) {
        if (find.failed())
            logStatementError(tag, findSql);
        return 0;
    }
    SqlStatement q = db.prepare(QStringLiteral(
        "update stock_movement set Sold_flag = 1, Sold_Price = ?1, Document_No = ?2, Stock_Movement_Ref = ?3, "
        "last_update = ?4 where stock_movement_id = ?5"));
    q.bindAll(sellingPrice, documentNo, reference, modGlobal::nowSqlDateTime(), stockMovementId);
    if (!q.exec())
        return db.logError(tag), 0;
    return 1;
}

int Update_Stock_Movement_INStock_Sold(int quantity, int itemId, double sellingPrice, const QString& documentNo,
                                       const QString& reference)
{
    const QString tag = QStringLiteral("moddbe.Update_Stock_Movement_INStock_Sold()");
    if (quantity < 1)
        return 1;
    QString type;
    if (readCostingType(itemId, type) < 0)
        return 0;  // an unknown costing type would write "OUT" rows at cost 0
    const Costing costing = costingOf(type);
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag), 0;

    // Read phase: every unit to consume is chosen before any row changes.
    std::vector<std::pair<int, double>> units;
    if (costing != Costing::Other) {
        SqlStatement q = db.prepare(unsoldUnitsSql(costing == Costing::Lifo));
        q.bindAll(itemCode(itemId), quantity);
        while (q.next())
            units.emplace_back(q.intAt(0), q.doubleAt(1));
        if (q.failed())
            return db.logError(tag), 0;
    }
    for (const auto& [id, cost] : units) {
        if (Update_Stock_Movement_INStock_StockID(id, sellingPrice, documentNo, reference) != 1)
            return 0;
        if (Insert_Stock_Movement_Decrease(1, itemId, sellingPrice, cost, documentNo, reference) != 1)
            return 0;
    }
    if (costing == Costing::Other
        && Insert_Stock_Movement_Decrease(quantity, itemId, sellingPrice, 0.0, documentNo, reference) != 1)
        return 0;
    if (!tx.commit())
        return db.logError(tag), 0;

    if (costing != Costing::Other && int(units.size()) < quantity) {
        // No "OUT" row stands for a unit that was never in stock.
        modGlobal::WriteLog(tag, QStringLiteral("Not enough stock of %1: %2 units asked, %3 taken out")
                                     .arg(itemCode(itemId))
                                     .arg(quantity)
                                     .arg(units.size()));
        return 0;
    }
    return 1;
}

// ---- valuation ----------------------------------------------------------------------------------------
int getProduct_Remain_Qty(int itemId)
{
    const QString sql = QStringLiteral(
        "select sum(in_qty) Sum_In_Qty from stock_movement where item_code = ?1 and sold_flag = '0'");
    SqlStatement q = App::RSysDB().prepare(sql);
    q.bind(1, itemCode(itemId));
    if (!q.next()) {
        logStatementError(QStringLiteral("modDBE.getProduct_Remain_Qty()"), sql);
        return 0;
    }
    return q.intAt(0);
}

namespace {
// Sum of in_qty and in_amount over all the item's rows, "IN" and "OUT" alike.
bool allRowSums(int itemId, const QString& tag, qint64& quantity, double& amount)
{
    const QString sql = QStringLiteral(
        "select sum(in_qty) Sum_In_Qty, sum(in_Amount) Sum_In_Amount from stock_movement where item_code = ?1");
    SqlStatement q = App::RSysDB().prepare(sql);
    q.bind(1, itemCode(itemId));
    if (!q.next()) {
        logStatementError(tag, sql);
        return false;
    }
    quantity = q.int64At(0);
    amount = q.doubleAt(1);
    return true;
}
}  // namespace

double getProduct_Ending_Inventory_Cost(int itemId)
{
    const QString tag = QStringLiteral("modDBE.getProduct_Ending_Inventory_Cost()");
    if (costingOf(getProductCostingType(itemId)) == Costing::Average) {
        qint64 quantity = 0;
        double amount = 0;
        if (!allRowSums(itemId, tag, quantity, amount) || quantity == 0)
            return 0.0;
        return (amount / double(quantity)) * getProduct_Remain_Qty(itemId);
    }
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select sum(in_amount) Sum_In_Amount from stock_movement where item_code = ?1 and sold_flag = '0'"));
    q.bind(1, itemCode(itemId));
    if (!q.next())
        return db.logError(tag), 0.0;
    return q.doubleAt(0);
}

double getProduct_Average_Cost(int itemId)
{
    const QString tag = QStringLiteral("modDBE.getProduct_Average_Cost()");
    if (countLedgerRows(itemId, tag) == 0)
        return 0.0;
    qint64 quantity = 0;
    double amount = 0;
    if (!allRowSums(itemId, tag, quantity, amount) || quantity == 0)
        return 0.0;
    // Two decimals, halves away from zero.
    return std::round(amount / double(quantity) * 100.0) / 100.0;
}

int getNumOfRecordsExist_Stock_Movement(int itemId)
{
    return countLedgerRows(itemId, QStringLiteral("modDBE.getNumOfRecordsExist_Stock_Movement()"));
}

int stockdetail::countLedgerRows(int itemId, const QString& tag)
{
    const QString sql = QStringLiteral("select count(*) counter from stock_movement where item_code = ?1");
    SqlStatement q = App::RSysDB().prepare(sql);
    q.bind(1, itemCode(itemId));
    if (!q.next()) {
        logStatementError(tag, sql);
        return 0;
    }
    return q.intAt(0);
}

// ---- refund ---------------------------------------------------------------------------------------------
int Update_Stock_Movement_INStock_Return(int stockMovementId)
{
    const QString tag = QStringLiteral("moddbe.Update_Stock_Movement_INStock_Return()");
    SqlConnection& db = App::RSysDB();
    const QString now = modGlobal::nowSqlDateTime();
    const QString findSql = QStringLiteral("select stock_movement_id from stock_movement where stock_movement_id = ?1");
    SqlStatement find = db.prepare(findSql);
    find.bind(1, stockMovementId);
    if (!find.next()) {
        if (find.failed())
            logStatementError(tag, findSql);
        return 0;
    }
    SqlStatement q = db.prepare(QStringLiteral(
        "update stock_movement set out_qty = 0, out_price = 0, out_amount = 0, sold_flag = 0, sold_price = 0, "
        "Document_no = '', Stock_Movement_Ref = '', last_update = ?1 where stock_movement_id = ?2"));
    q.bindAll(now, stockMovementId);
    if (!q.exec())
        return db.logError(tag), 0;
    return 1;
}

int Update_Stock_Movemenet_OutStock_Refund(int quantity, int itemId, int salesInvDtlId)
{
    const QString tag = QStringLiteral("moddbe.Update_Stock_Movemenet_OutStock_Refund()");
    if (quantity < 1)
        return 0;
    QString type;
    if (readCostingType(itemId, type) < 0)
        return 0;
    const Costing costing = costingOf(type);
    if (costing == Costing::Other)
        return 0;  // the sale marked no unit of such an item
    // The reverse of the sale's order: the unit taken last comes back first.
    const bool newestFirst = costing != Costing::Lifo;
    const QString reference = QStringLiteral("SID") + QString::number(salesInvDtlId);
    SqlConnection& db = App::RSysDB();

    const auto lineRows = [&](const char* documentType, std::vector<int>& ids) {
        SqlStatement q = db.prepare(lineRowsSql(newestFirst));
        q.bindAll(reference, itemCode(itemId), QString::fromLatin1(documentType), quantity);
        while (q.next())
            ids.push_back(q.intAt(0));
        return !q.failed();
    };

    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag), 0;
    std::vector<int> outIds;
    if (!lineRows("OUT", outIds))
        return db.logError(tag), 0;
    SqlStatement del = db.prepare(QStringLiteral("delete from stock_movement where stock_movement_id = ?1"));
    for (int id : outIds) {
        del.reset();
        del.bind(1, id);
        if (!del.exec())
            return db.logError(tag), 0;
    }
    std::vector<int> inIds;
    if (!lineRows("IN", inIds))
        return db.logError(tag), 0;
    for (int id : inIds)
        if (Update_Stock_Movement_INStock_Return(id) != 1)
            return 0;
    if (!tx.commit())
        return db.logError(tag), 0;
    if (int(outIds.size()) < quantity || int(inIds.size()) < quantity)
        modGlobal::WriteLog(tag, QStringLiteral("Refund of %1 units of SID%2: %3 OUT and %4 IN rows found")
                                     .arg(quantity)
                                     .arg(salesInvDtlId)
                                     .arg(outIds.size())
                                     .arg(inIds.size()));
    return 0;
}

}  // namespace modDBE
