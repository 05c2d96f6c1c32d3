#pragma once
// The item windows' fills (GUI library): the item card and the advanced search's picture. Each
// reads through data/modDBE_item.h first, then writes the controls.

namespace modDBE {

// Loads the item into frmItemMaster (GUI library). 1 when loaded and when no item has the id (the
// card is then unchanged), 0 on a database error.
int setItemMasterForm_Master(int itemId);
// Shows the item's picture as a 180-pixel thumbnail in frmAdvanceItemSearch.imgItem (GUI library);
// an unknown id leaves the picture shown. Always 0.
int setAdvanceItemSearchForm(int itemId);

}  // namespace modDBE
