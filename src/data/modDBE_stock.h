#pragma once
// Stock: the per-unit ledger stock_movement (one row per unit received or taken out), costing by
// FIFO, LIFO or AVERAGE, valuation, refunds, the non-stock ledger non_stock_movement, the stock
// figures kept on the item row, the opening balance (item_OB) and quantity adjustments
// (item_qty_adjust).
//
// Every function that writes several rows runs them in one SqlTransaction: inside a caller's
// transaction it joins it (as a savepoint), and a failure leaves nothing of its own rows behind.
#include "records/modDataType_item.h"
#include "records/modDataType_qtyadjust.h"

#include <QString>

namespace modDBE {

// ---- stock ledger ------------------------------------------------------------------------------------
// Receives `quantity` units at `unitCost`: one "IN" row each. 1 when all are written (also for a
// quantity below 1, which writes none); 0 on a database error, with none of the call's rows kept.
int Insert_Stock_Movement_Increase(int quantity, int itemId, double unitCost, const QString& documentNo,
                                   const QString& reference);
// Highest stock_movement_id + 1, 1000 for an empty table, 0 on a database error.
int getTheLastStock_Movement_ID();
// Writes `count` "OUT" rows (selling price, cost of the consumed unit). As the increase.
int Insert_Stock_Movement_Decrease(int count, int itemId, double sellingPrice, double unitCost,
                                   const QString& documentNo, const QString& reference);
// Takes `quantity` units out of stock by the item's costing type: FIFO and AVERAGE oldest unit first,
// LIFO newest first; each consumed "IN" row is marked sold and gets its "OUT" row. An item whose
// costing type is none of the three gets "OUT" rows at cost 0 and no "IN" row is marked.
// 1 when done (a quantity below 1 does nothing); 0 on a database error (nothing of the call kept)
// and when fewer unsold units exist than asked: those that exist are consumed, the shortfall is
// logged and no "OUT" row is written for missing units.
int Update_Stock_Movement_INStock_Sold(int quantity, int itemId, double sellingPrice, const QString& documentNo,
                                       const QString& reference);
// The item's Costing_Type; "" when no item has the id; "NULL" on a database error.
QString getProductCostingType(int itemId);
// Marks one "IN" row sold. 1 when marked; 0 on a database error and when no row has the id.
int Update_Stock_Movement_INStock_StockID(int stockMovementId, double sellingPrice, const QString& documentNo,
                                          const QString& reference);

// ---- valuation ---------------------------------------------------------------------------------------
// Each gives 0 on a database error.
int getProduct_Remain_Qty(int itemId);               // unsold units
double getProduct_Ending_Inventory_Cost(int itemId); // value of the unsold units by costing type
double getProduct_Average_Cost(int itemId);          // over all the item's rows, two decimals
int getNumOfRecordsExist_Stock_Movement(int itemId); // the item's rows, "IN" and "OUT"

// ---- refund of sold units ------------------------------------------------------------------------------
// Gives back `quantity` units of a sales line ("SID" + line id) in the reverse of the order the sale
// took them: deletes that many of the line's "OUT" rows and makes that many of its "IN" rows unsold.
// Always 0; a database error leaves the ledger as it was.
int Update_Stock_Movemenet_OutStock_Refund(int quantity, int itemId, int salesInvDtlId);
// Makes one "IN" row unsold again. 1 when written, 0 on a database error or when no row has the id.
int Update_Stock_Movement_INStock_Return(int stockMovementId);

// ---- non-stock ledger -----------------------------------------------------------------------------------
int getTheLastNon_Stock_Movement_ID();
// One "OUT" row per unit sold. 1 when all are written; 0 on a database error, none kept.
int Insert_Non_Stock_Movement_SoldOut(int quantity, int itemId, double sellingPrice, double unitCost,
                                      const QString& documentNo, const QString& reference);
// Deletes `quantity` of the line's rows, newest first. Always 0.
int Update_Non_Stock_Movement_OutStock_Refund(int quantity, int itemId, int salesInvDtlId);

// ---- stock figures on the item row -------------------------------------------------------------------
// 1 when written; 0 on a database error and when no item has the id.
int Update_Item_Master_Stock_In_Hand(int itemId, int quantity);  // adds; a rent item ("3") gets 1
int Update_Item_Master_Stock_In_Hand_Direct(int itemId, int quantity);
int Update_Item_Master_Stock_Amount_Direct(int itemId, double amount);
int Update_Item_Master_Average_Cost(int itemId, double cost);
int Update_Item_Master_Sold_Qty_Direct(int itemId, int quantity);
// Sums of out_qty of the item's "OUT" rows; 0 on a database error.
int getProduct_Final_Total_Stock_SoldQty(int itemId);
int getProduct_Final_Total_Non_Stock_SoldQty(int itemId);
// Writes stock in hand, stock amount and average cost from the ledger, in that order (the refresh
// after a movement). 1 when all three are written; one transaction.
int refreshItemStockFigures(int itemId);
// Whether a booking line of `wantedQty` units can go onto the open invoice, where `listedQty` units of
// the item are listed already (the invoice list's count, modGlobal::getSalesInvoiceDetail_Listed_Qty).
// Stock item: in hand - listed when wanted + listed <= in hand, else 0. Rent item: in hand when
// wanted <= in hand, else 0. Other types: 1. -1 when no item has the id or on a database error.
int CheckInventoryItemAvailable(int itemId, int wantedQty, int listedQty);

// ---- opening balance -------------------------------------------------------------------------------------
// What the opening-balance window shows of an item's item_OB row.
struct ItemOBForm {
    QString itemIdText;  // the row's item_code without "ITE"
    QString itemName;
    int openingQty = 0;
    double openingPrice = 0;
    double openingAmount = 0;
    bool rentItem = false;  // the quantity is shown as 1 and cannot be changed
};
// 1 with found set; 0 on a database error (logged under "modDBE.setItem_OB_Form()").
int loadItemOBForm(int itemId, ItemOBForm& form, bool& found);
// The stock windows' fills are in backoffice/modDBE_stock_ui.h.
// Rewrites the opening figures of the row whose item_code is the record's Item_Code. 1 when written;
// 0 on a database error and when there is no such row.
int Update_Item_OB(const modDataType::Item_OB_Structure& itemOB);
// The item's opening quantity; 0 when it has no row and on a database error.
int get_Item_OB_Opening_Qty(int itemId);
// The window's processing: rewrites the opening figures and, for a stock or rent item, moves the
// stock in hand by the change of the opening quantity, in one transaction. 1 when done, 0 when
// nothing was written.
int processItemOB(int itemId, const modDataType::Item_OB_Structure& itemOB);

// ---- quantity adjustments -------------------------------------------------------------------------------
// Highest Adjust_ID + 1, 1000 for an empty table, 0 on a database error.
int getTheLast_Item_Qty_Adjust_ID();
// Inserts one adjustment stamped with the current time. 1 when stored; 0 on a database error and for
// an id of 0, which is never stored.
int Insert_Item_Qty_Adjust(const modDataType::Item_Qty_Adjust_Structure& adjust);
// What the quantity adjustment window shows of the item.
struct ItemQtyAdjustForm {
    int itemId = 0;
    QString itemName;
    int stockInHand = 0;
    double poCost = 0;
};
// 1 with found set; 0 on a database error (logged under "modDBE.setItemQtyAdjustForm_Master()").
int loadItemQtyAdjustForm(int itemId, ItemQtyAdjustForm& form, bool& found);

// The confirm of the quantity adjustment window, without the window.
struct QtyAdjustRequest {
    QString itemIdText;     // txtItemID
    QString itemName;       // txtItemName
    QString onHandText;     // txtOnHandQty
    QString quantityText;   // txtQtyAdjust
    QString costPriceText;  // txtCostPrice
    QString adjustType;     // "IN" or "OUT"
};
enum class QtyAdjustResult {
    Done,         // journal row, movements and item figures written in one transaction
    NoQuantity,   // "Please enter the Item Qty adjust before confirm"
    RentLimit,    // the rent item message
    NotEnough,    // "Don't have enough item to out"
    Failed,       // a database error: nothing written
};
// Checks the request, fills `adjust` and writes the adjustment. Nothing is written unless Done.
QtyAdjustResult Process_Item_Qty_Adjust(const QtyAdjustRequest& request, modDataType::Item_Qty_Adjust_Structure& adjust);
// The message the window shows for a result ("" for Done).
QString qtyAdjustMessage(QtyAdjustResult result);

// Books the opening stock of an imported item: one "IN" adjustment with its units (a rent item gets
// one unit) for a stock ("1") or rent ("3") item with a quantity above 0; nothing for others.
// 1 when done or nothing was due; 0 on a database error, nothing kept.
int bookImportedOpeningStock(int itemId, const QString& itemType, const QString& itemName, int quantity,
                             double purchaseCost);

}  // namespace modDBE
