// Purchase-order line quantities, the quantity still on order, header updaters and lookups.
#include "data/modDBE_purchase_updates.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_item.h"
#include "data/modDBE_purchase.h"

#include <QVariant>

namespace modDBE {

namespace {

// Column and table names below come from this file only, never from input.

// Count of the rows with the key; -1 after a database error (left on the connection).
int countByKey(SqlConnection& db, const char* table, const char* keyColumn, int key)
{
    SqlStatement q = db.prepare(QStringLiteral("select count(*) counter from %1 where %2 = ?1")
                                    .arg(QLatin1String(table), QLatin1String(keyColumn)));
    q.bind(1, key);
    if (q.next())
        return q.intAt(0);
    return -1;
}

// The updaters' error lines: the error, then the count statement with the key written in.
void logUpdaterError(SqlConnection& db, const QString& tag, const char* table, const char* keyColumn, int key)
{
    db.logError(tag);
    modGlobal::WriteLog(tag + QStringLiteral(" SQL: "),
                        QStringLiteral("select count(*) counter from %1 where %2=%3")
                            .arg(QLatin1String(table), QLatin1String(keyColumn))
                            .arg(key));
}

// Count, then `setSql` (its last parameter is the key, the others `values`) on the row.
// 1 written, 0 no such row, -1 database error (both log lines).
int updateOneRow(const QString& tag, const char* table, const char* keyColumn, int key, const QString& setSql,
                 const QVariantList& values)
{
    SqlConnection& db = App::RSysDB();
    const int count = countByKey(db, table, keyColumn, key);
    if (count < 0) {
        logUpdaterError(db, tag, table, keyColumn, key);
        return -1;
    }
    if (count < 1)
        return 0;
    SqlStatement q = db.prepare(setSql);
    int i = 1;
    for (const QVariant& v : values)
        q.bindVariant(i++, v);
    q.bind(i, key);
    if (!q.exec()) {
        logUpdaterError(db, tag, table, keyColumn, key);
        return -1;
    }
    return 1;
}

// Count, then the first row's column. Missing row: `missing`; database error: logged, `failed`.
QVariant readOneColumn(const QString& tag, const char* table, const char* keyColumn, int key, const char* column,
                       const QVariant& missing, const QVariant& failed)
{
    QVariant value;
    switch (DbeSupport::readCounted(QStringLiteral("select count(*) counter from %1 where %2 = ?1")
                                        .arg(QLatin1String(table), QLatin1String(keyColumn)),
                                    QStringLiteral("select %1 from %2 where %3 = ?1 limit 1")
                                        .arg(QLatin1String(column), QLatin1String(table), QLatin1String(keyColumn)),
                                    key, tag, value)) {
    case 1:
        return value;
    case 0:
        return missing;
    default:
        return failed;
    }
}

int lineInt(int lineId, const char* column, const char* tag)
{
    const QVariant v = readOneColumn(QString::fromLatin1(tag), "LPO_Detail", "lpo_detail_id", lineId, column, -1, -1);
    return v.isNull() ? 0 : v.toInt();
}

double lineDouble(int lineId, const char* column, const char* tag)
{
    const QVariant v = readOneColumn(QString::fromLatin1(tag), "LPO_Detail", "lpo_detail_id", lineId, column, -1.0, -1.0);
    return v.isNull() ? 0.0 : v.toDouble();
}

int setHeader(const char* tag, int orderId, const char* setClause, const QVariantList& values)
{
    return updateOneRow(QString::fromLatin1(tag), "LPO_master", "LPO_identity", orderId,
                        QStringLiteral("update LPO_master set %1 where LPO_identity = ?%2")
                            .arg(QLatin1String(setClause))
                            .arg(values.size() + 1),
                        values);
}

QVariant header(int orderId, const char* column, const char* tag, const QVariant& fallback)
{
    return readOneColumn(QString::fromLatin1(tag), "LPO_master", "LPO_identity", orderId, column, fallback, fallback);
}

}  // namespace

// ---- line quantities ----------------------------------------------------------------------------

int Update_PO_Detail_Void_Qty_Direct(int lpoDetailId, int quantity)
{
    return updateOneRow(QStringLiteral("modDBE.Update_PO_Detail_Void_Qty_Direct()"), "LPO_Detail", "lpo_detail_id",
                        lpoDetailId, QStringLiteral("update LPO_Detail set void_qty = ?1 where lpo_detail_id = ?2"),
                        {quantity});
}

int Update_PO_Detail_Item_Type(int lpoDetailId, const QString& itemType)
{
    return updateOneRow(QStringLiteral("modDBE.Update_PO_Detail_Item_Type()"), "LPO_Detail", "lpo_detail_id",
                        lpoDetailId, QStringLiteral("update LPO_Detail set item_type = ?1 where lpo_detail_id = ?2"),
                        {itemType});
}

int getLPO_Detail_Received_Qty(int lpoDetailId)
{
    return lineInt(lpoDetailId, "received_qty", "modDBE.getLPO_Detail_Received_Qty()");
}

int getLPO_Detail_Void_Qty(int lpoDetailId)
{
    return lineInt(lpoDetailId, "void_qty", "modDBE.getLPO_Detail_Void_Qty()");
}

int getLPO_Detail_LPO_Qty(int lpoDetailId)
{
    return lineInt(lpoDetailId, "lpo_qty", "modDBE.getLPO_Detail_LPO_Qty()");
}

double getLPO_Detail_Unit_Price(int lpoDetailId)
{
    return lineDouble(lpoDetailId, "LPO_unit_price", "modDBE.getLPO_Detail_Unit_Price()");
}

double getLPO_Detail_Item_Amount(int lpoDetailId)
{
    return lineDouble(lpoDetailId, "LPO_fc_item_amount", "modDBE.getLPO_Detail_Item_Amount()");
}

// ---- quantity still on order ----------------------------------------------------------------------

int readProduct_Remain_Purchase_Order_Qty(int itemId, int& quantity)
{
    return readQuantityOnOrder(itemId, QStringLiteral("modDBE.getProduct_Remain_Purchase_Order_Qty()"), quantity);
}

int getProduct_Remain_Purchase_Order_Qty(int itemId)
{
    int quantity = 0;
    return readProduct_Remain_Purchase_Order_Qty(itemId, quantity) == 1 ? quantity : 0;
}

int Refresh_Item_Master_Purchase_Order_Qty(int itemId)
{
    int quantity = 0;
    if (readProduct_Remain_Purchase_Order_Qty(itemId, quantity) != 1)
        return -1;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("update item_master set purchase_order_qty = ?1 where Item_ID = ?2"));
    q.bindAll(quantity, itemId);
    if (!q.exec()) {
        db.logError(QStringLiteral("modDBE.Refresh_Item_Master_Purchase_Order_Qty()"));
        return -1;
    }
    return db.changes() > 0 ? 1 : 0;
}

// ---- header updaters ---------------------------------------------------------------------------------

int Update_PO_Master_SubTotal(int orderId, double value)
{
    return setHeader("modDBE.Update_PO_Master_SubTotal()", orderId, "lpo_subtotal = ?1, lpo_fc_subtotal = ?1", {modGlobal::roundMoney(value)});
}

int Update_PO_Master_Disc_Amount(int orderId, double value)
{
    return setHeader("modDBE.Update_PO_Master_Disc_Amount()", orderId,
                     "lpo_discount_amount = ?1, lpo_fc_discount_amount = ?1", {modGlobal::roundMoney(value)});
}

int Update_PO_Master_Tax_Amount(int orderId, double value)
{
    return setHeader("modDBE.Update_PO_Master_Tax_Amount()", orderId, "LPO_TaxAmount = ?1", {modGlobal::roundMoney(value)});
}

int Update_PO_Master_Total_Amount(int orderId, double value)
{
    return setHeader("modDBE.Update_PO_Master_Total_Amount()", orderId,
                     "LPO_total_amount = ?1, LPO_fc_total_Amount = ?1", {modGlobal::roundMoney(value)});
}

int Update_PO_Master_Disc_Percent(int orderId, double value)
{
    return setHeader("modDBE.Update_PO_Master_Disc_Percent()", orderId, "lpo_discount_percent = ?1", {value});
}

int Update_PO_Master_Tax_Percent(int orderId, double value)
{
    return setHeader("modDBE.Update_PO_Master_Tax_Percent()", orderId, "LPO_taxRate = ?1", {value});
}

int Update_PO_Master_Balance_amount(int orderId, double value)
{
    return setHeader("modDBE.Update_PO_Master_Balance_amount()", orderId, "balance_amount = ?1", {modGlobal::roundMoney(value)});
}

int Update_PO_Master_TaxCode(int orderId, const QString& value)
{
    return setHeader("modDBE.Update_PO_Master_TaxCode()", orderId, "taxcode = ?1", {value});
}

int Update_PO_Master_TaxDesc(int orderId, const QString& value)
{
    return setHeader("modDBE.Update_PO_Master_TaxDesc()", orderId, "taxDescription = ?1", {value});
}

int Update_PO_Master_Comments(int orderId, const QString& value)
{
    return setHeader("modDBE.Update_PO_Master_Comments()", orderId, "LPO_comments = ?1",
                     {modGlobal::EscapeSQLDataWithTrim(value)});
}

int Update_PO_Master_Paid_To_Vendor_Amount_Adjust(int orderId, double amount)
{
    return setHeader("modDBE.Update_PO_Master_Paid_To_Vendor_Amount_Adjust()", orderId,
                     "paid_To_Vendor_Amt = money(coalesce(paid_To_Vendor_Amt, 0) + ?1)", {amount});
}

int Update_PO_Master_Balance_amount_Adjust(int orderId, double amount)
{
    return setHeader("modDBE.Update_PO_Master_Balance_amount_Adjust()", orderId,
                     "balance_amount = money(coalesce(balance_amount, 0) + ?1)", {amount});
}

// ---- header lookups ----------------------------------------------------------------------------------

double getLPO_Master_Paid_To_Vendor_Amount(int orderId)
{
    return header(orderId, "paid_To_Vendor_Amt", "modDBE.getLPO_Master_Paid_To_Vendor_Amount()", 0.0).toDouble();
}

QString getLPO_Master_Vendor_Name(int orderId)
{
    const QString name = header(orderId, "vendor_name", "modDBE.getLPO_Master_Vendor_Name()", QString()).toString();
    return name.isEmpty() ? QStringLiteral("N/A") : name;
}

int getLPO_Master_Vendor_ID(int orderId)
{
    const QString code = header(orderId, "vendor_code", "modDBE.getLPO_Master_Vendor_ID()", QString()).toString();
    return int(modGlobal::leadingNumber(code.mid(3)));
}

QString getLPO_Master_Comments(int orderId)
{
    return header(orderId, "LPO_comments", "modDBE.getLPO_Master_Comments()", QString()).toString();
}

// ---- payment term panel --------------------------------------------------------------------------------

int readPO_Form_Payment_Terms(int paymentTermId, QString& idText, QString& name)
{
    const QString tag = QStringLiteral("modDBE.setPO_Form_Payment_Terms()");
    SqlConnection& db = App::RSysDB();
    const int count = countByKey(db, "payment_terms", "payment_terms_id", paymentTermId);
    if (count < 0) {
        db.logError(tag);
        return -1;
    }
    if (count != 1)
        return 0;
    SqlStatement q = db.prepare(
        QStringLiteral("select payment_terms_id, payment_terms_name from payment_terms where payment_terms_id = ?1"));
    q.bind(1, paymentTermId);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    idText = QString::number(q.intAt(0));
    name = q.textAt(1);
    return 1;
}

}  // namespace modDBE
