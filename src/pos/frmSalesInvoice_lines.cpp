// The document line lists (keys, painting, editing) and the header pickers of the sales screen.
// The handlers are bound to their controls; the bodies left empty here are still to be written.
#include "pos/frmSalesInvoice.h"

#include "app/widgets/ListBox.h"

namespace {

void alignRight(ListBox* list, std::initializer_list<int> columns)
{
    for (int c : columns)
        list->setColumnAlignment(c, Qt::AlignRight);
}

}  // namespace

// ---- invoice lines ----

bool frmSalesInvoice::lbInv_Detail_KeyDown(QKeyEvent*)
{
    return false;
}

bool frmSalesInvoice::lbInv_Detail_CellBackgroundPaint(QPainter&, int, int, const QSize&)
{
    return false;
}

bool frmSalesInvoice::lbInv_Detail_CellKeyDown(int, int, QKeyEvent*)
{
    // No cell of the lists is editable.
    return false;
}

bool frmSalesInvoice::lbInv_Detail_CellTextPaint(QPainter&, int, int, int, int, const QSize&)
{
    return false;
}

void frmSalesInvoice::lbInv_Detail_Open()
{
    alignRight(lbInv_Detail, {8, 9, 10, 11});  // Qty, Price, Disc. Amt, Amount
}

void frmSalesInvoice::lbInv_Detail_DoubleClick()
{
}

// ---- booking lines ----

bool frmSalesInvoice::lbBooking_Detail_List_KeyDown(QKeyEvent*)
{
    return false;
}

bool frmSalesInvoice::lbBooking_Detail_List_CellTextPaint(QPainter&, int, int, int, int, const QSize&)
{
    return false;
}

bool frmSalesInvoice::lbBooking_Detail_List_CellBackgroundPaint(QPainter&, int, int, const QSize&)
{
    return false;
}

void frmSalesInvoice::lbBooking_Detail_List_Open()
{
    alignRight(lbBooking_Detail_List, {8, 9, 10, 11});  // Qty, Price, Disc. Amt, Amount
}

void frmSalesInvoice::lbBooking_Detail_List_DoubleClick()
{
}

// ---- purchase-order lines ----

bool frmSalesInvoice::lbPO_Detail_List_KeyDown(QKeyEvent*)
{
    return false;
}

bool frmSalesInvoice::lbPO_Detail_List_CellBackgroundPaint(QPainter&, int, int, const QSize&)
{
    return false;
}

bool frmSalesInvoice::lbPO_Detail_List_CellTextPaint(QPainter&, int, int, int, int, const QSize&)
{
    return false;
}

void frmSalesInvoice::lbPO_Detail_List_Open()
{
    alignRight(lbPO_Detail_List, {6, 7, 8});  // Qty, Price, Amount
}

void frmSalesInvoice::lbPO_Detail_List_DoubleClick()
{
}

// ---- header pickers, notes, discount, tax, memos and payment ----

bool frmSalesInvoice::cmdTaxChange_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdApplyNotes_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdApplyDiscount_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbCust_Name_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbVendor_Name_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbVendor_No_MouseDown(int x, int y)
{
    return lbVendor_Name_MouseDown(x, y);
}

bool frmSalesInvoice::lbBkg_No_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbPaymentTermName_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbPO_No_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbInv_Ref_No_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbInv_No_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdDebitCredit_MouseDown(int, int)
{
    return false;
}

void frmSalesInvoice::cmdPayment_Action()
{
}

// ---- line writers at checkout ----

void frmSalesInvoice::Set_Insert_Sale_Inv_Detail()
{
}

void frmSalesInvoice::Set_Insert_Booking_Detail()
{
}

void frmSalesInvoice::Set_Insert_PO_Detail()
{
}
