#pragma once
// Items: the item_master rows (next id, inserts, update, card loading, one-column lookups, the
// whole-row copy, pictures) and the favourites table item_favorite_master.
//
// Pictures are stored as JPEG bytes. They are encoded and decoded in memory; no temporary file is
// written. A picture argument is the picture an image well shows (a null QImage: none).
#include "records/modDataType_item.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace modDBE {

// ---- rows and next id --------------------------------------------------------------------------
// Inserts the 66 record fields and the picture. 1 when stored, 0 on a database error (logged) and
// for an item id of 0, which is never stored.
int Insert_Item_Master(const modDataType::Item_Master_Structure& item, const QImage& picture);
// The same without naming item_picture (the import).
int Insert_Item_Master_WithOut_Image(const modDataType::Item_Master_Structure& item);
// Highest Item_ID + 1, 1000 for an empty table, 0 on a database error. The two are one operation.
int getTheLast_Item_ID();
int getTheLastProductID();
// Upgrade step: adds Min_Selling_Price when it is missing and sets it to 0 on every row. 1 when
// done, 0 on a database error. The upgrade skips the step when the column exists already
// (Schema::columnExists), so stored minimum prices are not reset.
int AlterTable_Item_Master_Add_Min_Selling_Price();

// Rewrites the 23 card-editable columns and the picture (a null picture removes the stored one);
// last_update becomes the time of the update. 1 when written; 0 on a database error and when no row
// has the record's Item_ID.
int Update_Item_Master(const modDataType::Item_Master_Structure& item, const QImage& picture);

// ---- the item card -----------------------------------------------------------------------------
// What the item card shows of one stored item.
struct ItemMasterCard {
    int itemId = 0;
    QString itemName;
    QString itemBarcode;
    QString itemDesc;
    QString partNo;
    QString itemType;  // as stored: "1".."5"
    QString costingType;
    QString taxType;
    double sellingPrice = 0;
    double averageCost = 0;
    int stockInHand = 0;
    double stockAmount = 0;
    int soldQty = 0;
    int purchaseOrderQty = 0;
    int categoryCode = 0;
    int colorCode = 0;
    int sizeCode = 0;
    int familyCode = 0;
    QString categoryName;  // names through the reference lookups ("" when none)
    QString colorName;
    QString sizeName;
    QString familyName;
    double poCost = 0;
    QString itemSerial;
    int itemVoid = 0;
    int inactiveFlag = 0;
    int expiryFlag = 0;
    double minSellingPrice = 0;
    QImage picture;  // decoded item_picture; null when none
};
// Reads the card's data. 1 with found = true when loaded, 1 with found = false when no item has the
// id, 0 on a database error (logged under "modDBE.setItemMasterForm_Master()").
int loadItemMasterCard(int itemId, ItemMasterCard& card, bool& found);
// The card's fill is in backoffice/modDBE_item_ui.h.

// ---- one-column lookups ------------------------------------------------------------------------
// Each gives its failure value on a database error (logged) and when no item has the id.
double getProductSellPrice(const QString& itemId);   // 0
double getProductRentPrice(const QString& itemId);   // 0; the same column as the sale price
QString getProductType(const QString& itemId);       // "0"
QString getProductTaxType(int itemId);               // "0"
QString getProductPart_No(int itemId);               // "NULL"
QString getProductName(int itemId);                  // "NULL"
double getProductPurchaseCost(int itemId);           // 0
int getProduct_Item_Void(int itemId);                // -1
int getProduct_Item_Hold(int itemId);                // -1
double getProduct_Min_Selling_Price(int itemId);     // 0
// 1 when the id is stored, 0 when not, -1 on a database error.
int CheckItemMasterExist(int itemId);

// ---- whole-row copy and pictures -----------------------------------------------------------------
// Copies columns 1..65 into the record (Min_Selling_Price is left as it was). 1 when copied; 0 on a
// database error and when no item has the id, the record untouched.
int getProduct_Master_Structure_Copy(int itemId, modDataType::Item_Master_Structure& item);
// The stored picture; null when none, on a database error and when no item has the id.
QImage getProduct_Picture(int itemId);
// The advanced search's picture (its fill is in backoffice/modDBE_item_ui.h): 1 with found/picture set, 0 on a database error (logged under `tag`).
int loadItemPicture(int itemId, QImage& picture, bool& found, const QString& tag);

// ---- favourites ----------------------------------------------------------------------------------
// Upgrade step: creates item_favorite_master. 1 when created; 0 when it exists already or on a
// database error (logged). The upgrade skips the step when the table exists (Schema::tableExists).
int CreateTable_Item_Favorite_Master();
// Highest item_favorite_ID + 1, 1000 for an empty table, 0 on a database error.
int getTheLast_Item_Favorite_Master_ID();
// Inserts one favourite stamped with the current time. 1 when stored; 0 on a database error and for
// a favourite id of 0, which is never stored.
int Insert_Item_Favorite_Master(const modDataType::Item_Favorite_Master_Structure& favorite);
// Deletes the item's favourites: 1 when rows were deleted, 0 when it had none, -1 on an error.
int Remove_Item_Favorite_Master(int itemId);
// 1 when the item is a favourite, 0 when not, -1 on a database error.
int CheckFavoriteItemExist(int itemId);

// ---- helpers shared by the item and stock code -----------------------------------------------------
// JPEG bytes of a picture at the default quality; empty for a null picture or when it cannot be
// encoded.
QByteArray pictureToJpegBytes(const QImage& picture);
// The picture the bytes hold; null when they hold none (empty bytes included).
QImage pictureFromBytes(const QByteArray& bytes);
// A number as plain text that reads back to the same value ("4", "12.5"), for fields that show a
// number without the money format.
QString plainNumberText(double value);
// "ITE" + the id: an item's code in the ledgers and journals.
QString itemCode(int itemId);

}  // namespace modDBE
