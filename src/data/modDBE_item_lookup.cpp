#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_item.h"
#include "data/modDBE_reference.h"

namespace modDBE {

using modDataType::Item_Master_Structure;

namespace {

// One column of the item's row. Each lookup names its column in its own fixed statement; only the
// id is bound. A missing row gives the failure value as a database error would, without a log line.
template <typename T, typename Read>
T lookup(const char* sql, const QVariant& itemId, const char* tag, T failure, Read read)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QString::fromLatin1(sql));
    q.bindVariant(1, itemId);
    if (q.next())
        return read(q);
    if (q.failed())
        db.logError(QString::fromLatin1(tag));
    return failure;
}

double readDouble(const SqlStatement& q) { return q.doubleAt(0); }
int readInt(const SqlStatement& q) { return q.intAt(0); }
QString readText(const SqlStatement& q) { return q.textAt(0); }

}  // namespace

// The text forms bind the id exactly as the caller passes it; the column's integer affinity
// matches "1005" with item 1005.
double getProductSellPrice(const QString& itemId)
{
    return lookup<double>("select sellingPrice from item_master where Item_ID = ?1", itemId,
                          "modDBE.getProductSellPrice()", 0.0, readDouble);
}

double getProductRentPrice(const QString& itemId)
{
    return lookup<double>("select sellingPrice from item_master where Item_ID = ?1", itemId,
                          "modDBE.getProductRentPrice()", 0.0, readDouble);
}

QString getProductType(const QString& itemId)
{
    return lookup<QString>("select item_type from item_master where Item_ID = ?1", itemId,
                           "modDBE.getProductType()", QStringLiteral("0"), readText);
}

QString getProductTaxType(int itemId)
{
    return lookup<QString>("select taxtype from item_master where Item_ID = ?1", itemId,
                           "modDBE.getProductTaxType()", QStringLiteral("0"), readText);
}

QString getProductPart_No(int itemId)
{
    return lookup<QString>("select part_no from item_master where Item_ID = ?1", itemId,
                           "modDBE.getProductPart_No()", QStringLiteral("NULL"), readText);
}

QString getProductName(int itemId)
{
    return lookup<QString>("select item_Name from item_master where Item_ID = ?1", itemId,
                           "modDBE.getProductName()", QStringLiteral("NULL"), readText);
}

double getProductPurchaseCost(int itemId)
{
    return lookup<double>("select PO_cost from item_master where Item_ID = ?1", itemId,
                          "modDBE.getProductPurchaseCost()", 0.0, readDouble);
}

int getProduct_Item_Void(int itemId)
{
    return lookup<int>("select item_void from item_master where Item_ID = ?1", itemId,
                       "modDBE.getProduct_Item_Void()", -1, readInt);
}

int getProduct_Item_Hold(int itemId)
{
    return lookup<int>("select inactive_flag from item_master where Item_ID = ?1", itemId,
                       "modDBE.getProduct_Item_Hold()", -1, readInt);
}

double getProduct_Min_Selling_Price(int itemId)
{
    return lookup<double>("select Min_Selling_Price from item_master where Item_ID = ?1", itemId,
                          "modDBE.getProduct_Min_Selling_Price()", 0.0, readDouble);
}

int CheckItemMasterExist(int itemId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select count(*) counter from item_master where Item_ID = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.CheckItemMasterExist()"));
        return -1;
    }
    return q.intAt(0) != 0 ? 1 : 0;
}

// ---- whole-row copy -------------------------------------------------------------------------------
int getProduct_Master_Structure_Copy(int itemId, Item_Master_Structure& r)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select * from item_master where Item_ID = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        if (q.failed())
            db.logError(QStringLiteral("modDBE.getProduct_Master_Structure_Copy()"));
        return 0;
    }
    const auto i = [&](const char* c) { return q.intAt(QString::fromLatin1(c)); };
    const auto d = [&](const char* c) { return q.doubleAt(QString::fromLatin1(c)); };
    const auto t = [&](const char* c) { return q.textAt(QString::fromLatin1(c)); };
    Item_Master_Structure c = r;  // Min_Selling_Price keeps the caller's value
    c.Item_ID = i("Item_ID");
    c.Item_Barcode = t("item_Barcode");
    c.Item_Code = t("item_code");
    c.Item_Name = t("item_Name");
    c.Rel_item_group_no = i("Rel_item_group_no");
    c.Rel_Item_Group = t("Rel_item_group");
    c.Item_Type = t("item_type");
    c.category_code = i("category_code");
    c.Category_Name = t("category_name");
    c.Part_No = t("part_no");
    c.stock_in_hand = i("stock_in_hand");
    c.stock_amount = d("stock_amount");
    c.purchase_order_qty = i("purchase_order_qty");
    c.sales_order_qty = i("sales_order_qty");
    c.reorder_qty = i("reorder_qty");
    c.reorder_level = i("reorder_level");
    c.base_qty = i("base_qty");
    c.average_cost = d("average_cost");
    c.landed_cost = d("landed_cost");
    c.prv_average_cost = d("prv_average_cost");
    c.prv_landed_cost = d("prv_landed_cost");
    c.sales_flag = i("sales_flag");
    c.commission_flag = i("commission_flag");
    c.inactive_flag = i("inactive_flag");
    c.Item_Desc = t("item_desc");
    c.Opening_qty = i("Opening_qty");
    c.sold_qty = i("sold_qty");
    c.Cash_Sales_Account_No = t("cash_sales_account_no");
    c.Sales_Account_No = t("sales_account_no");
    c.Inventory_Account_No = t("inventory_account_no");
    c.COGS_Account_No = t("COGS_account_no");
    c.Pur_Variance_Account_No = t("pur_variance_account_no");
    c.Vendor_Item_Code = t("vendor_item_code");
    c.opening_amount = d("opening_amount");
    c.Item_OB_No = t("item_OB_no");
    c.Costing_Type = t("costing_type");
    c.Vendor_Code = t("vendor_code");
    c.allow_delete_flag = i("allow_delete_flag");
    c.expiry_flag = i("expiry_flag");
    c.Last_Update = modGlobal::ConvertSQLDateTimeToDouble(t("Last_Update"));
    c.Company_Prefix = t("company_prefix");
    c.Pur_Accrual_Account_No = t("pur_accrual_account_no");
    c.FOC_Account_No = t("FOC_account_no");
    c.Allow_editing = i("Allow_editing");
    c.SubType = t("SubType");
    c.Description = t("Description");
    c.Rent_flag = i("Rent_flag");
    c.GoodsWithCust_Account_No = t("GoodsWithCust_Account_No");
    c.RentalInv_Account_No = t("RentalInv_Account_no");
    c.CashRentalSales_Account_No = t("CashRentalSales_Account_No");
    c.CreditRentalSales_Account_No = t("CreditRentalSales_Account_No");
    c.Discount = i("Discount");
    c.PurchaseDiscount_Account_No = t("purchaseDiscount_account_no");
    c.TaxType = t("taxtype");
    c.sellingPrice = d("sellingPrice");
    c.Booked_Qty = i("Booked_Qty");
    c.color_code = i("color_code");
    c.Color_Name = t("color_name");
    c.size_code = i("size_code");
    c.Size_Name = t("size_name");
    c.PO_cost = d("PO_cost");
    c.Item_Serial = t("item_serial");
    c.item_void = i("item_void");
    c.family_code = i("family_code");
    c.Family_Name = t("family_name");
    r = c;
    return 1;
}

// ---- pictures -----------------------------------------------------------------------------------------
int loadItemPicture(int itemId, QImage& picture, bool& found, const QString& tag)
{
    found = false;
    picture = QImage();
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select item_picture from item_master where Item_ID = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        if (q.failed())
            return db.logError(tag), 0;
        return 1;
    }
    found = true;
    picture = pictureFromBytes(q.blobAt(0));
    return 1;
}

QImage getProduct_Picture(int itemId)
{
    QImage picture;
    bool found = false;
    loadItemPicture(itemId, picture, found, QStringLiteral("modDBE.getProduct_Picture()"));
    return picture;
}

// ---- the item card ------------------------------------------------------------------------------------
int loadItemMasterCard(int itemId, ItemMasterCard& card, bool& found)
{
    const QString tag = QStringLiteral("modDBE.setItemMasterForm_Master()");
    found = false;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select * from item_master where item_Id = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        if (q.failed())
            return db.logError(tag), 0;
        return 1;
    }
    ItemMasterCard c;
    c.itemId = itemId;
    c.itemName = q.textAt(QStringLiteral("item_name"));
    c.itemBarcode = q.textAt(QStringLiteral("item_barcode"));
    c.itemDesc = q.textAt(QStringLiteral("item_Desc"));
    c.partNo = q.textAt(QStringLiteral("Part_No"));
    c.itemType = q.textAt(QStringLiteral("item_type"));
    c.costingType = q.textAt(QStringLiteral("Costing_Type"));
    c.taxType = q.textAt(QStringLiteral("TaxType"));
    c.sellingPrice = q.doubleAt(QStringLiteral("SellingPrice"));
    c.averageCost = q.doubleAt(QStringLiteral("average_cost"));
    c.stockInHand = q.intAt(QStringLiteral("stock_in_hand"));
    c.stockAmount = q.doubleAt(QStringLiteral("stock_amount"));
    c.soldQty = q.intAt(QStringLiteral("Sold_Qty"));
    c.purchaseOrderQty = q.intAt(QStringLiteral("Purchase_order_qty"));
    c.categoryCode = q.intAt(QStringLiteral("category_code"));
    c.colorCode = q.intAt(QStringLiteral("color_code"));
    c.sizeCode = q.intAt(QStringLiteral("size_code"));
    c.familyCode = q.intAt(QStringLiteral("Family_code"));
    c.poCost = q.doubleAt(QStringLiteral("po_cost"));
    c.itemSerial = q.textAt(QStringLiteral("item_serial"));
    c.itemVoid = q.intAt(QStringLiteral("item_void"));
    c.inactiveFlag = q.intAt(QStringLiteral("inactive_flag"));
    c.expiryFlag = q.intAt(QStringLiteral("expiry_flag"));
    c.minSellingPrice = q.doubleAt(QStringLiteral("min_selling_price"));
    c.picture = pictureFromBytes(q.blobAt(QStringLiteral("item_picture")));
    q = SqlStatement();  // the reference lookups run their own statements
    c.categoryName = getCategory_Name(c.categoryCode);
    c.colorName = getColor_Name(c.colorCode);
    c.sizeName = getSize_Name(c.sizeCode);
    c.familyName = getFamily_Name(c.familyCode);
    card = c;
    found = true;
    return 1;
}

}  // namespace modDBE
