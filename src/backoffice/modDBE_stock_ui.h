#pragma once
// The stock windows' fills (GUI library): opening balance and quantity adjustment. Each reads
// through data/modDBE_stock.h first, then writes the controls.

namespace modDBE {

// Fills frmItemOB and shows it (GUI library). 1 when filled; 0 when the item has no row or on an error.
int setItem_OB_Form(int itemId);
// Fills frmItemQtyAdjust (GUI library). 1 when filled; 0 when no item has the id or on an error.
int setItemQtyAdjustForm_Master(int itemId);

}  // namespace modDBE
