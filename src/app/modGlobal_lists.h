#pragma once
// Helpers over the sales screen's line and product lists, given the list to read or change.
// The sales screen passes its lbInv_Detail and lbPoductList.
class ListBox;

namespace modGlobal {

// Units of the item listed on an invoice line list: the Qty column (9th) of the rows whose ID
// column (5th) is the item id, less the Qty of those of its rows whose Sales Flag (8th, hidden)
// begins with "REFUND". An empty list gives 0.
int getSalesInvoiceDetail_Listed_Qty(const ListBox* lbInv_Detail, int itemId);
// In the product list, the first row whose hidden first column is the item id gets its S.Q column
// (4th) raised by `change`; nothing happens when no row matches.
void Update_ProductSearchList_Stock_Qty(ListBox* lbPoductList, int itemId, int change);

}  // namespace modGlobal
