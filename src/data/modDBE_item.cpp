#include "data/modDBE_item.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/Schema.h"

#include <QBuffer>

namespace modDBE {

using modDataType::Item_Master_Structure;

// ---- helpers -------------------------------------------------------------------------------------
QByteArray pictureToJpegBytes(const QImage& picture)
{
    if (picture.isNull())
        return QByteArray();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !picture.save(&buffer, "JPG"))
        return QByteArray();
    return bytes;
}

QImage pictureFromBytes(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QImage();
    return QImage::fromData(bytes);
}

QString plainNumberText(double value)
{
    return QString::number(value, 'g', 15);
}

QString itemCode(int itemId)
{
    return QStringLiteral("ITE") + QString::number(itemId);
}

namespace {

// Columns 1..66 of item_master in the writers' order; the picture, when named, is column 67.
constexpr const char* kInsertColumns =
    "Item_ID, item_Barcode, item_code, item_Name, Rel_item_group_no, Rel_item_group, item_type, "
    "category_code, category_name, part_no, stock_in_hand, stock_amount, purchase_order_qty, "
    "sales_order_qty, reorder_qty, reorder_level, base_qty, average_cost, landed_cost, prv_average_cost, "
    "prv_landed_cost, sales_flag, commission_flag, inactive_flag, item_desc, Opening_qty, sold_qty, "
    "cash_sales_account_no, sales_account_no, inventory_account_no, COGS_account_no, "
    "pur_variance_account_no, vendor_item_code, opening_amount, item_OB_no, costing_type, vendor_code, "
    "allow_delete_flag, expiry_flag, Last_Update, company_prefix, pur_accrual_account_no, FOC_account_no, "
    "Allow_editing, SubType, Description, Rent_flag, GoodsWithCust_Account_No, RentalInv_Account_no, "
    "CashRentalSales_Account_No, CreditRentalSales_Account_No, Discount, purchaseDiscount_account_no, "
    "taxtype, sellingPrice, Booked_Qty, color_code, color_name, size_code, size_name, PO_cost, "
    "item_serial, item_void, family_code, family_name, Min_Selling_Price";

QString placeholders(int count)
{
    QStringList marks;
    for (int i = 1; i <= count; ++i)
        marks << QStringLiteral("?%1").arg(i);
    return marks.join(QStringLiteral(", "));
}

QString cleaned(const QString& text)
{
    return modGlobal::EscapeSQLDataWithTrim(text);
}

void bindItemColumns(SqlStatement& q, const Item_Master_Structure& r)
{
    q.bindAll(r.Item_ID, cleaned(r.Item_Barcode), r.Item_Code.Get(), cleaned(r.Item_Name), r.Rel_item_group_no,
              r.Rel_Item_Group.Get(), r.Item_Type.Get(), r.category_code, r.Category_Name.Get(),
              cleaned(r.Part_No), r.stock_in_hand, r.stock_amount, r.purchase_order_qty, r.sales_order_qty,
              r.reorder_qty, r.reorder_level, r.base_qty, r.average_cost, r.landed_cost, r.prv_average_cost,
              r.prv_landed_cost, r.sales_flag, r.commission_flag, r.inactive_flag, cleaned(r.Item_Desc),
              r.Opening_qty, r.sold_qty, r.Cash_Sales_Account_No.Get(), r.Sales_Account_No.Get(),
              r.Inventory_Account_No.Get(), r.COGS_Account_No.Get(), r.Pur_Variance_Account_No.Get(),
              r.Vendor_Item_Code.Get(), r.opening_amount, r.Item_OB_No.Get(), r.Costing_Type.Get(),
              r.Vendor_Code.Get(), r.allow_delete_flag, r.expiry_flag, modGlobal::toSqlDateTime(r.Last_Update),
              r.Company_Prefix.Get(), r.Pur_Accrual_Account_No.Get(), r.FOC_Account_No.Get(), r.Allow_editing,
              r.SubType.Get(), cleaned(r.Description), r.Rent_flag, r.GoodsWithCust_Account_No.Get(),
              r.RentalInv_Account_No.Get(), r.CashRentalSales_Account_No.Get(),
              r.CreditRentalSales_Account_No.Get(), r.Discount, r.PurchaseDiscount_Account_No.Get(),
              r.TaxType.Get(), r.sellingPrice, r.Booked_Qty, r.color_code, r.Color_Name.Get(), r.size_code,
              r.Size_Name.Get(), r.PO_cost, r.Item_Serial.Get(), r.item_void, r.family_code,
              r.Family_Name.Get(), r.Min_Selling_Price);
}

int insertItem(const Item_Master_Structure& item, const QByteArray* picture, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    if (item.Item_ID == 0) {
        // An id of 0 is what a failed next id gives; such a row is never stored.
        modGlobal::WriteLog(tag, QStringLiteral("Refused: item id 0"));
        return 0;
    }
    const int columns = picture ? 67 : 66;
    const QString sql = QStringLiteral("INSERT INTO Item_Master (%1%2) VALUES (%3)")
                            .arg(QLatin1String(kInsertColumns), picture ? QStringLiteral(", item_picture") : QString(),
                                 placeholders(columns));
    SqlStatement q = db.prepare(sql);
    bindItemColumns(q, item);
    if (picture)
        q.bind(67, picture->isNull() ? QByteArray("") : *picture);
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

int nextItemId(const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    // max() reads the end of the key index, where a count would walk the whole table.
    SqlStatement q = db.prepare(QStringLiteral("select max(item_ID) from item_master"));
    if (!q.next()) {
        db.logError(tag);
        return 0;
    }
    return q.isNull(0) ? 1000 : q.intAt(0) + 1;
}

}  // namespace

// ---- inserts and next id -------------------------------------------------------------------------
int Insert_Item_Master(const Item_Master_Structure& item, const QImage& picture)
{
    // A picture that cannot be encoded is stored as none.
    const QByteArray bytes = pictureToJpegBytes(picture);
    return insertItem(item, &bytes, QStringLiteral("modDBE.Insert_Item_Master()"));
}

int Insert_Item_Master_WithOut_Image(const Item_Master_Structure& item)
{
    return insertItem(item, nullptr, QStringLiteral("modDBE.Insert_Item_Master_WithOut_Image()"));
}

int getTheLast_Item_ID()
{
    return nextItemId(QStringLiteral("modDBE.getTheLast_Item_ID()"));
}

int getTheLastProductID()
{
    return nextItemId(QStringLiteral("modDBE.getTheLastProductID()"));
}

int AlterTable_Item_Master_Add_Min_Selling_Price()
{
    const QString tag = QStringLiteral("modDBE.AlterTable_Item_Master_Add_Min_Selling_Price()");
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return db.logError(tag), 0;
    // The column is added as the schema declares it, so new and upgraded files agree.
    if (!Schema::ensureColumn(db, QStringLiteral("item_master"), QStringLiteral("Min_Selling_Price")))
        return db.logError(tag), 0;
    SqlStatement q = db.prepare(QStringLiteral("update item_master set Min_Selling_Price=0"));
    if (!q.exec() || !tx.commit())
        return db.logError(tag), 0;
    return 1;
}

// ---- update ----------------------------------------------------------------------------------------
int Update_Item_Master(const Item_Master_Structure& item, const QImage& picture)
{
    const QString editTag = QStringLiteral("moddbe.Update_Item_Master() rs.edit: ");
    const QString tag = QStringLiteral("moddbe.Update_Item_Master()");
    const QString now = modGlobal::nowSqlDateTime();
    QByteArray bytes("");
    if (!picture.isNull()) {
        bytes = pictureToJpegBytes(picture);
        if (bytes.isEmpty()) {
            // Storing nothing here would delete the item's picture; keep the row as it is.
            modGlobal::WriteLog(tag, QStringLiteral("The picture could not be encoded"));
            return 0;
        }
    }
    SqlConnection& db = App::RSysDB();
    SqlStatement find = db.prepare(QStringLiteral("select item_ID from item_master where item_id = ?1"));
    find.bind(1, item.Item_ID);
    if (!find.next()) {
        if (find.failed())
            db.logError(editTag);
        return 0;
    }
    SqlStatement q = db.prepare(QStringLiteral(
        "update item_master set item_picture = ?1, item_Barcode = ?2, item_name = ?3, category_code = ?4, "
        "category_name = ?5, Costing_type = ?6, item_desc = ?7, part_no = ?8, last_update = ?9, Taxtype = ?10, "
        "SellingPrice = ?11, color_code = ?12, color_name = ?13, size_code = ?14, size_name = ?15, "
        "PO_Cost = ?16, item_serial = ?17, inactive_flag = ?18, item_void = ?19, Family_code = ?20, "
        "family_name = ?21, expiry_flag = ?22, Min_Selling_Price = ?23 where item_id = ?24"));
    q.bindAll(bytes, cleaned(item.Item_Barcode), cleaned(item.Item_Name), item.category_code,
              cleaned(item.Category_Name), item.Costing_Type.Get(), cleaned(item.Item_Desc), cleaned(item.Part_No),
              now, item.TaxType.Get(), item.sellingPrice, item.color_code, cleaned(item.Color_Name), item.size_code,
              cleaned(item.Size_Name), item.PO_cost, cleaned(item.Item_Serial), item.inactive_flag, item.item_void,
              item.family_code, cleaned(item.Family_Name), item.expiry_flag, item.Min_Selling_Price, item.Item_ID);
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

}  // namespace modDBE
