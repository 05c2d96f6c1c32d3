// Lookups and in-place updates of the lines listed on the sales screen, and the stock and booked
// columns of its product list.
#include "app/modGlobal_lists.h"

#include "app/modGlobal.h"
#include "app/widgets/ListBox.h"
#include "pos/frmSalesInvoice.h"

#include <cmath>

namespace modGlobal {

namespace {

constexpr int kItemId = 4;
constexpr int kTaxable = 6;
constexpr int kFlag = 7;
constexpr int kQty = 8;
constexpr int kPrice = 9;
constexpr int kDisc = 10;
constexpr int kAmount = 11;
constexpr int kRef = 14;

ListBox* invoiceLines()
{
    return frmSalesInvoice::instance()->lbInv_Detail;
}

ListBox* bookingLines()
{
    return frmSalesInvoice::instance()->lbBooking_Detail_List;
}

bool isItemRow(const ListBox* list, int row, const QString& id)
{
    return list->Cell(row, kItemId).compare(id, Qt::CaseInsensitive) == 0;
}

bool isLiveRow(const ListBox* list, int row)
{
    return !list->Cell(row, kFlag).startsWith(QLatin1String("REFUND"), Qt::CaseInsensitive);
}

bool isUnreferenced(const ListBox* list, int row)
{
    return list->Cell(row, kRef).isEmpty();
}

enum class Rows { Any, Live, Unreferenced, LiveUnreferenced };

bool qualifies(const ListBox* list, int row, const QString& id, Rows rows)
{
    if (!isItemRow(list, row, id))
        return false;
    switch (rows) {
    case Rows::Any:
        return true;
    case Rows::Live:
        return isLiveRow(list, row);
    case Rows::Unreferenced:
        return isUnreferenced(list, row);
    case Rows::LiveUnreferenced:
        return isLiveRow(list, row) && isUnreferenced(list, row);
    }
    return false;
}

// The first qualifying row, -1 when none. The count is read anew before every row.
int firstRow(const ListBox* list, int itemId, Rows rows)
{
    if (!list)
        return -1;
    const QString id = QString::number(itemId);
    for (int row = 0; row < list->ListCount(); ++row)
        if (qualifies(list, row, id, rows))
            return row;
    return -1;
}

int sumQty(const ListBox* list, int itemId, Rows rows)
{
    if (!list)
        return 0;
    const QString id = QString::number(itemId);
    double sum = 0;
    for (int row = 0; row < list->ListCount(); ++row)
        if (qualifies(list, row, id, rows))
            sum += leadingNumber(list->Cell(row, kQty));
    return static_cast<int>(sum);
}

double firstValue(const ListBox* list, int itemId, int column)
{
    const int row = firstRow(list, itemId, Rows::LiveUnreferenced);
    return row < 0 ? 0.0 : leadingNumber(list->Cell(row, column));
}

int updateListed(ListBox* list, int itemId, int quantity, double unitPrice, double discount, double amount,
                 const QString& taxable)
{
    const int row = firstRow(list, itemId, Rows::LiveUnreferenced);
    if (row < 0)
        return 0;
    list->setCell(row, kQty, QString::number(quantity));
    list->setCell(row, kPrice, getRoundedAndFormatedWith2DigitString(unitPrice));
    list->setCell(row, kDisc, getRoundedAndFormatedWith2DigitString(discount));
    list->setCell(row, kAmount, getRoundedAndFormatedWith2DigitString(amount));
    if (!taxable.isEmpty())
        list->setCell(row, kTaxable, taxable);
    return 1;
}

void addToProductColumn(ListBox* list, int itemId, int column, int delta)
{
    if (!list)
        return;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (leadingNumber(list->Cell(row, 0)) != itemId)
            continue;
        list->setCell(row, column, plainNumberText(leadingNumber(list->Cell(row, column)) + delta));
        return;
    }
}

}  // namespace

int getSalesInvoiceDetail_Listed_Qty(const ListBox* list, int itemId)
{
    return sumQty(list, itemId, Rows::Live);
}

int getSalesInvoiceDetail_Listed_Qty(int itemId)
{
    return sumQty(invoiceLines(), itemId, Rows::Live);
}

int getSalesInvoiceDetail_Listed_Qty_WithOut_Ref(int itemId)
{
    return sumQty(invoiceLines(), itemId, Rows::LiveUnreferenced);
}

int getBookingDetail_Listed_Qty_WithOut_Ref(int itemId)
{
    return sumQty(bookingLines(), itemId, Rows::LiveUnreferenced);
}

double getSalesInvoiceDetail_Listed_Item_Qty_Price_WithOut_Ref(int itemId)
{
    return firstValue(invoiceLines(), itemId, kPrice);
}

double getSalesInvoiceDetail_Listed_Item_Disc_Amount_WithOut_Ref(int itemId)
{
    return firstValue(invoiceLines(), itemId, kDisc);
}

double getSalesInvoiceDetail_Listed_Item_Amount_WithOut_Ref(int itemId)
{
    return firstValue(invoiceLines(), itemId, kAmount);
}

double getBookingDetail_Listed_Item_Qty_Price_WithOut_Ref(int itemId)
{
    return firstValue(bookingLines(), itemId, kPrice);
}

double getBookingDetail_Listed_Item_Disc_Amount_WithOut_Ref(int itemId)
{
    return firstValue(bookingLines(), itemId, kDisc);
}

double getBookingDetail_Listed_Item_Amount_WithOut_Ref(int itemId)
{
    return firstValue(bookingLines(), itemId, kAmount);
}

int Update_SalesInvoiceDetail_Listed_Item(int itemId, int quantity, double unitPrice, double discount, double amount,
                                          const QString& taxable)
{
    return updateListed(invoiceLines(), itemId, quantity, unitPrice, discount, amount, taxable);
}

int Update_BookingDetail_Listed_Item(int itemId, int quantity, double unitPrice, double discount, double amount,
                                     const QString& taxable)
{
    return updateListed(bookingLines(), itemId, quantity, unitPrice, discount, amount, taxable);
}

int checkSalesInvDetail_List_Item_Exist(int itemId)
{
    return firstRow(invoiceLines(), itemId, Rows::Any) >= 0 ? 1 : 0;
}

int checkBookingDetail_List_item_Exist(int itemId)
{
    return firstRow(bookingLines(), itemId, Rows::Live) >= 0 ? 1 : 0;
}

int checkSalesInvDetail_List_Item_Exist_WithOut_Ref(int itemId)
{
    return firstRow(invoiceLines(), itemId, Rows::Unreferenced) >= 0 ? 1 : 0;
}

int checkBookingDetail_List_Item_Exist_WithOut_Ref(int itemId)
{
    return firstRow(bookingLines(), itemId, Rows::Unreferenced) >= 0 ? 1 : 0;
}

int checkBookingDetailList_Item_Invoiced()
{
    const ListBox* list = bookingLines();
    for (int row = 0; row < list->ListCount(); ++row)
        if (!isUnreferenced(list, row))
            return 1;
    return 0;
}

int Update_ProductSearchList_Stock_Qty(int itemId, int delta)
{
    addToProductColumn(frmSalesInvoice::instance()->lbPoductList, itemId, 3, delta);
    return 0;
}

int Update_ProductSearchList_Booking_Qty(int itemId, int delta)
{
    addToProductColumn(frmSalesInvoice::instance()->lbPoductList, itemId, 4, delta);
    return 0;
}

void Update_ProductSearchList_Stock_Qty(ListBox* list, int itemId, int change)
{
    addToProductColumn(list, itemId, 3, change);
}

}  // namespace modGlobal
