#pragma once
// The fills of the two return windows (GUI library). Each reads through data/modDBE_return.h, then
// writes the window's controls on its single instance.
namespace modDBE {

// ---- frmDeDelivery_RentedItem ----
// Lists the invoice's rented lines ("Returned" when Return_Qty is 1, else "Pending"). 1 listed;
// 0 none (the list is emptied) or a database error (the list keeps its rows).
int setDeDelivery_RentedItem_Form_Inv_Detail_List(int invoiceId);
// The item panel of one invoice line: description, invoice number, customer, picture (180 px),
// return date and remark. Always 0.
int setDeDelivery_RentedItem_Form_Item_Info(int lineId);

// ---- frmDeDelivery ----
// A stored return header. 1 shown or no such header (nothing changes); 0 database error.
int setDeDeliveryForm_Master(int headerId);
// The customer and its open rentals, only while txtCust_No is empty. 1 the customer has open
// rentals (taken or not); 0 none or a database error.
int setDeDeliveryForm_DeDeliveryList_with_CustomerCode(int customerId);
// The lines of a stored return into lbConfirmedDedeliveryList. 1 listed or none (the list stays);
// 0 database error.
int setDeDeliveryForm_ConfirmedDetail(int headerId);
// txtCust_No = the bare id; txtCust_Name = the customer's name when it could be read. Always 0.
int setDeDeliveryForm_Customer(int customerId);

}  // namespace modDBE
