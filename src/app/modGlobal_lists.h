#pragma once
// The sales screen's document line lists and their totals: appending rows, the line amount and
// rent period, the document totals with compound tax, and lookups and in-place updates of listed
// lines. Everything here reads and writes the controls of frmSalesInvoice::instance() (GUI
// library), except the pure computations marked "core".
//
// Cells are texts; numbers are read back by their leading numeric part (an empty text reads 0).
// Line-list columns used throughout (from 0): 4 item id, 6 "Taxable"/"Exempted", 7 line flag
// ("REFUND..." marks a refund line of an invoice or a voided booking line), 8 Qty, 9 Price,
// 10 Disc. Amt, 11 Amount, 14 reference (booking code on an invoice line taken from a booking;
// invoice reference on an invoiced booking line).
#include <QString>

class ListBox;
namespace modDataType {
struct InvoiceDetailItemStructure;
struct BookingDetailItemStructure;
struct LPO_Detail_Structure;
struct DeDelivery_Detail_Structure;
}  // namespace modDataType

namespace modGlobal {

// ---- appending rows ---------------------------------------------------------------------------
// A line of the add-line dialog as the last row of lbInv_Detail, then all invoice totals. Always 1.
int AddInvoiceDetailItemList(modDataType::InvoiceDetailItemStructure line);
// A line of the add-line dialog as the last row of lbBooking_Detail_List, then all booking totals.
// Always 1.
int AddBookingDetailItemList(modDataType::BookingDetailItemStructure line);
// (AddInvoiceDetailList and AddBookingDetailList, for stored lines, are in modGlobal.h.)
// A purchase-order line as the last row of lbPO_Detail_List (11 cells); no total changes. Always 1.
int AddRow_PO_Form_DetailList(modDataType::LPO_Detail_Structure line);
// A rented line as the last row of frmDeDelivery's lbDedeliveryList / lbConfirmedDedeliveryList.
// Always 0.
int Add_DeDeliveryForm_DeDeliveryList(modDataType::DeDelivery_Detail_Structure line);
int Add_DeDeliveryForm_ConfirmDeDeliveryList(modDataType::DeDelivery_Detail_Structure line);

// ---- document totals ----------------------------------------------------------------------------
// Each all-totals function runs, in order: subtotal, cash discount, taxable subtotal, compound tax,
// total (and the balance of a new invoice). Every step reads the labels the steps before it wrote.
void setSaleInvAllAmtAndRate();
void setBookingAllAmtAndRate();
void setPO_AllAmtAndRate();
// lbSubTotal: "0.00" for an empty list, else the money text of the sum of Amount (the invoice
// counts refund rows; the booking and the purchase order skip "REFUND" rows).
void setSaleInvSubTotal();
void setBookingSubTotal();
void setPO_SubTotal();
// lbDiscAmt = lbSubTotal x lbDiscRate / 100; "0.00" when the rate is 0.
void setSaleInvCashDiscAmt();
// lbTaxableSubTotal: the taxable lines less lbDiscRate percent, never below 0; "0.00" for an empty
// list.
void setSaleInvTaxableSubTotal();
void setBookingTaxableSubTotal();
void setPO_TaxableSubTotal();
// lbTaxAmt: the tax group lbTaxID compounded over lbTaxableSubTotal; "0.00" for a group without
// authorities.
void setSaleInvTaxAmt();
// lbTotalAmt = lbSubTotal - lbDiscAmt + lbTaxAmt; lbBalanceAmt takes its text while lbInv_No and
// lbInv_Ref_No are both empty.
void setSaleInvTotalAmt();

// ---- purchase-order lines (lbPO_Detail_List: column 2 item id, 6 Qty, 7 Price, 8 Amount,
// 9 tax type, 10 line flag) ----------------------------------------------------------------------
// The item's row is the first whose column 2 is the item id's decimal text.
int checkPODetail_List_item_Exist(int itemId);          // 1 listed, 0 not
int getPODetail_Listed_Item_Qty(int itemId);            // 0 when not listed
double getPODetail_Listed_Item_Qty_Price(int itemId);   // 0 when not listed
double getPODetail_Listed_Item_Amount(int itemId);      // 0 when not listed
// Rewrites Qty, Price and Amount of the item's row, and the tax type when `taxable` is not empty.
// 1 written, 0 not listed. Recomputes nothing.
int Update_PODetail_Listed_Item(int itemId, int quantity, double unitPrice, double amount, const QString& taxable);

// ---- line amount, rent period and discount rate ---------------------------------------------------
// core: the seconds with the time set to the half-hour slot text ("00:00" .. "23:30"), same day;
// any other text gives the seconds back unchanged.
double getSelectedDateTime(const QString& slot, double seconds);
// core: whole half hours from start to end; 0 when start <= 0 or start >= end.
int getPeriodQty(double startSeconds, double endSeconds);
// core: quantity x unit price - discount, unrounded.
double getAddInvoiceDetailAmount(int quantity, double unitPrice, double discount);
// Counts the periods of the record's rent start and end, writes the count to frmInvAddItem's
// txtPeriodQty and returns it.
int setAddInvoiceDetailPeriodQty(modDataType::InvoiceDetailItemStructure line);
int setAddBookingDetailPeriodQty(modDataType::BookingDetailItemStructure line);
// The line amount (txtAmt) and discount rate (txtDiscountRate) of the add-line / edit-line dialog.
void setAddInvoiceItemDiscountRateAndAmount();
void setAddEditItemListDiscountRateAndAmount();

// core: the computation behind the two dialog functions, on the dialog's field texts.
struct LineAmountInput {
    QString itemType;   // txtItemType
    QString quantity;   // txtInv_Qty
    QString unitPrice;  // txtInv_Qty_Price
    QString periodQty;  // txtPeriodQty
    QString rentPrice;  // txtRentPrice
    QString discount;   // txtTrade_Disc_Amt
    bool periodPriced = true;  // false: the edit-line dialog, which prices only by unit
    bool unitPricedAlways = false;  // a purchase-order line: quantity x price for every item type
};
struct LineAmountOutput {
    QString amountText;    // txtAmt
    bool negative = false;  // the focus goes to the discount per unit; the rate keeps its text
    QString rateText;       // txtDiscountRate, when not negative
};
LineAmountOutput computeLineAmountAndRate(const LineAmountInput& in);

// ---- listed invoice and booking lines ---------------------------------------------------------------
// Terms: an item row has cell 4 equal to the item id's decimal text; a live row's flag does not
// begin with "REFUND"; an unreferenced row has an empty cell 14.
// Sum of Qty over the live item rows (refund lines and voided lines are skipped).
int getSalesInvoiceDetail_Listed_Qty(int itemId);
int getSalesInvoiceDetail_Listed_Qty(const ListBox* lbInv_Detail, int itemId);
// Sum of Qty over the live, unreferenced item rows.
int getSalesInvoiceDetail_Listed_Qty_WithOut_Ref(int itemId);
int getBookingDetail_Listed_Qty_WithOut_Ref(int itemId);
// Price / Disc. Amt / Amount of the first live, unreferenced item row; 0 when none.
double getSalesInvoiceDetail_Listed_Item_Qty_Price_WithOut_Ref(int itemId);
double getSalesInvoiceDetail_Listed_Item_Disc_Amount_WithOut_Ref(int itemId);
double getSalesInvoiceDetail_Listed_Item_Amount_WithOut_Ref(int itemId);
double getBookingDetail_Listed_Item_Qty_Price_WithOut_Ref(int itemId);
double getBookingDetail_Listed_Item_Disc_Amount_WithOut_Ref(int itemId);
double getBookingDetail_Listed_Item_Amount_WithOut_Ref(int itemId);
// Rewrites Qty, Price, Disc. Amt and Amount (and Taxable when `taxable` is not empty) of the first
// live, unreferenced item row. 1 written; 0 when there is none. Recomputes nothing.
int Update_SalesInvoiceDetail_Listed_Item(int itemId, int quantity, double unitPrice, double discount, double amount,
                                          const QString& taxable);
int Update_BookingDetail_Listed_Item(int itemId, int quantity, double unitPrice, double discount, double amount,
                                     const QString& taxable);
// 1 when a row qualifies, else 0: any item row (invoice); any live item row (booking); any
// unreferenced item row, flag not looked at (the two _WithOut_Ref checks).
int checkSalesInvDetail_List_Item_Exist(int itemId);
int checkBookingDetail_List_item_Exist(int itemId);
int checkSalesInvDetail_List_Item_Exist_WithOut_Ref(int itemId);
int checkBookingDetail_List_Item_Exist_WithOut_Ref(int itemId);
// 1 when any booking row carries a reference (an invoice took it), else 0.
int checkBookingDetailList_Item_Invoiced();
// The first lbPoductList row whose Item ID reads as the id: S.Q (column 3) / Bk.Q (column 4) += delta.
// Always 0; an item not on the list is left alone.
int Update_ProductSearchList_Stock_Qty(int itemId, int delta);
int Update_ProductSearchList_Booking_Qty(int itemId, int delta);
void Update_ProductSearchList_Stock_Qty(ListBox* lbPoductList, int itemId, int change);

}  // namespace modGlobal
