#pragma once
// The goods-receiving window's fills (GUI library). Each reads through data/modDBE_goodsreceive.h
// first, then writes the controls.

namespace modDBE {

// Refills frmPurchaseReceive.lbPOItemList with the order's lines. 1 filled; 0 when the order has no
// lines or on a database error: the list is left as it was.
int setPurchaseReceive_LPO_Detail_List(int orderId);
// Appends the line after the rows listed. 1 appended; 0 no such line or a database error.
int setPurchaseReceive_LPO_Detail_List_AddRow(int lpoDetailId);
// Shows the line in the item panel. 1 shown; 0 no such line or a database error (panel unchanged).
int setPurchaseReceive_Item_Info(int lpoDetailId);

}  // namespace modDBE
