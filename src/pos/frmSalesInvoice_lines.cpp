// The sales screen's three line lists: keys (remove, edit, refund, void), painting, the edit path
// into the line-edit dialog; recalling saved documents; the payment and memo buttons.
//
// A void of a saved booking or purchase-order line writes several rows: it runs in one
// transaction, and a failure keeps none of it and shows the database error; the screen then shows
// what the database holds.
#include "pos/frmSalesInvoice.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "backoffice/frmBookingMasterList.h"
#include "backoffice/frmPO_Master_List.h"
#include "backoffice/frmPendingBookingMasterList.h"
#include "data/modDBE_booking.h"
#include "pos/modDBE_booking_ui.h"
#include "data/modDBE_invoice.h"
#include "pos/modDBE_invoice_ui.h"
#include "data/modDBE_item.h"
#include "data/modDBE_purchase.h"
#include "pos/modDBE_purchase_ui.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_stock.h"
#include "pos/SalesScreenSupport.h"
#include "pos/frmCreditDebitMemo.h"
#include "pos/frmEditItemList.h"
#include "pos/frmPayment.h"
#include "pos/frmRefundItem.h"
#include "pos/frmSalesInvoiceList.h"

#include <QCheckBox>
#include <QLabel>
#include <QPainter>

using namespace SalesScreen;

namespace {

const QColor kLineBackground(0x19, 0x19, 0x19);
const QColor kSelectedLine(0x00, 0xFF, 0x00);
const QColor kLineText(0x7F, 0x7F, 0x7F);
const QColor kRefundInvoiceLine(0xFF, 0x0A, 0x06);
const QColor kVoidLine(0x92, 0x06, 0xCE);

void alignRight(ListBox* list, std::initializer_list<int> columns)
{
    for (int c : columns)
        list->setColumnAlignment(c, Qt::AlignRight);
}

int numberIn(const QLabel* label)
{
    return wholeNumber(label->text());
}

double amountIn(const QLabel* label)
{
    return modGlobal::leadingNumber(label->text());
}

// The three lists share one scheme: dark rows, a green selected row, grey text that may run over
// several lines, and refund or void lines coloured and struck through.
bool paintLineBackground(const ListBox* list, QPainter& g, int row, const QSize& cell)
{
    g.fillRect(QRect(QPoint(0, 0), cell), row == list->ListIndex() ? kSelectedLine : kLineBackground);
    return true;
}

bool paintLineText(const ListBox* list, int flagColumn, const QColor& refundColor, QPainter& g, int row, int column,
                   int x, int y, const QSize& cell)
{
    const bool refund = beginsWithRefund(list->Cell(row, flagColumn));
    const QStringList lines = list->Cell(row, column).split(QLatin1Char('\n'));
    for (int i = 0; i < lines.size(); ++i) {
        g.setPen(refund ? refundColor : kLineText);
        drawWrapped(g, x, 15 + 12 * i, cell.width() - x, lines.at(i));
        if (refund)
            g.drawLine(0, y - 25, cell.width(), y - 25);
    }
    return true;
}

// The flag a void writes: "REFUND_" + one of the five line flags; empty for any other flag.
QString voidedFlag(const QString& flag)
{
    for (const char* f : {"STOCK_SALES", "NON_STOCK_SALES", "RENT_SALES", "SERVICE_SALES", "MISCELLANEOUS_SALES"})
        if (sameText(flag, f))
            return QStringLiteral("REFUND_") + QLatin1String(f);
    return QString();
}

void showDatabaseFailure()
{
    notice(App::RSysDB().errorText());
}

}  // namespace

// ---- invoice lines -------------------------------------------------------------------------------

bool frmSalesInvoice::lbInv_Detail_KeyDown(QKeyEvent* key)
{
    const int row = lbInv_Detail->ListIndex();
    if (row < 0)
        return false;
    const int code = keyCode(key);

    if (lbInv_No->text().isEmpty()) {
        if (isReturnOrEnter(code)) {
            editListedLine(lbInv_Detail);
        } else if (isBackspaceOrDelete(code)) {
            const QString bookingLine = lbInv_Detail->Cell(row, 2);
            const QString question = wholeNumber(bookingLine) != 0
                ? QStringLiteral("The Transaction is from the Booking with ID: ") + bookingLine
                    + QStringLiteral(" which will not remove in booking record, do you want to remove it here ?")
                : QStringLiteral("Are you sure to remove this transaction from invoice item list ?");
            if (!askYesNo(question))
                return false;
            lbInv_Detail->RemoveRow(row);
            modGlobal::setSaleInvAllAmtAndRate();
            lbBalanceAmt->setText(lbTotalAmt->text());
            if (!lbInv_Ref_No->text().isEmpty()) {
                const double deposit = modDBE::getBooking_Remain_Deposit(numberIn(lbInv_Ref_No));
                lbBalanceAmt->setText(modGlobal::plainNumberText(modGlobal::roundMoney(amountIn(lbTotalAmt) - deposit)));
            }
        }
        return false;
    }

    // A saved invoice: its lines are refunded, never removed or edited.
    if (!isBackspaceOrDelete(code))
        return false;
    const QString flag = lbInv_Detail->Cell(row, 7);
    const int lineId = wholeNumber(lbInv_Detail->Cell(row, 0));
    if (beginsWithRefund(flag)) {
        notice(QStringLiteral("This transaction is already refunded"));
        return false;
    }
    if (sameText(flag, "RENT_SALES")) {
        // A refunded rent line carries FOC_Flag 1.
        if (modDBE::getSales_Inv_Detail_FOC_Flag(lineId) == 1) {
            notice(QStringLiteral("This transaction is already refunded"));
            return false;
        }
    } else if (modDBE::getSales_Inv_Detail_Remain_Invoiced_Qty(lineId) <= 0) {
        notice(QStringLiteral("All Items are already refunded"));
        return false;
    }
    frmRefundItem::instance()->setAddRefundItemCallerType(QStringLiteral("SalesInvoiceForm"));
    modDBE::setRefundItemForm(lineId);
    return false;
}

bool frmSalesInvoice::lbInv_Detail_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    return paintLineBackground(lbInv_Detail, g, row, cell);
}

bool frmSalesInvoice::lbInv_Detail_CellKeyDown(int, int, QKeyEvent*)
{
    // No cell of the lists is editable.
    return false;
}

bool frmSalesInvoice::lbInv_Detail_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell)
{
    return paintLineText(lbInv_Detail, 7, kRefundInvoiceLine, g, row, column, x, y, cell);
}

void frmSalesInvoice::lbInv_Detail_Open()
{
    alignRight(lbInv_Detail, {8, 9, 10, 11});  // Qty, Price, Disc. Amt, Amount
}

void frmSalesInvoice::lbInv_Detail_DoubleClick()
{
    editListedLine(lbInv_Detail);
}

// ---- booking lines -------------------------------------------------------------------------------

bool frmSalesInvoice::lbBooking_Detail_List_KeyDown(QKeyEvent* key)
{
    const int row = lbBooking_Detail_List->ListIndex();
    if (row < 0)
        return false;
    const int code = keyCode(key);
    if (isReturnOrEnter(code)) {
        editListedLine(lbBooking_Detail_List);
        return false;
    }
    if (!isBackspaceOrDelete(code))
        return false;

    const QString invoicedId = lbBooking_Detail_List->Cell(row, 2);
    if (beginsWithRefund(lbBooking_Detail_List->Cell(row, 7))) {
        box(QStringLiteral("This Transaction is already returned"));
    } else if (wholeNumber(invoicedId) != 0) {
        box(QStringLiteral("The Transaction is confirmed in Invoice with ID: ") + invoicedId
            + QStringLiteral(" which cannot be removed in booking record"));
    } else if (lbBkg_No->text().isEmpty()) {
        lbBooking_Detail_List->RemoveRow(row);
        modGlobal::setBookingAllAmtAndRate();
        lbBalanceAmt->setText(lbTotalAmt->text());
    } else if (askYesNo(QStringLiteral("Are you sure to remove this transaction from booking item list ?"))) {
        voidBookingLine(row);
    }
    return false;
}

// A saved booking line is voided, never deleted: its reservation (booked quantity, rent slots) is
// undone, its flag becomes "REFUND_" + flag, and the booking's stored amounts follow the screen.
void frmSalesInvoice::voidBookingLine(int row)
{
    const int bookingId = numberIn(lbBkg_No);
    const int lineId = wholeNumber(lbBooking_Detail_List->Cell(row, 0));
    const int itemId = wholeNumber(lbBooking_Detail_List->Cell(row, 4));
    const int quantity = wholeNumber(lbBooking_Detail_List->Cell(row, 8));
    const QString flag = lbBooking_Detail_List->Cell(row, 7);
    const QString newFlag = voidedFlag(flag);

    SqlConnection& db = App::RSysDB();
    bool done = false;
    {
        SqlTransaction tx(db);
        done = tx.started() && modDBE::Update_Item_Master_Booked_Qty(itemId, -quantity) == 1
            && modDBE::Update_Booking_Detail_Return_Qty(lineId, quantity) == 1
            && (newFlag.isEmpty() || modDBE::Update_Booking_Detail_Booking_Flag(lineId, newFlag) == 1)
            && (!sameText(flag, "RENT_SALES") || modDBE::Remove_BookedSlot_From_Booking(lineId) >= 0);
        if (done) {
            modDBE::setBookingForm_Detail(bookingId, BkgDetail);
            modGlobal::setBookingAllAmtAndRate();
            lbBalanceAmt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(
                modGlobal::roundMoney(amountIn(lbTotalAmt) - modDBE::getBooking_Master_Paid_Amount(bookingId))));
            done = modDBE::Update_Booking_Master_SubTotal(bookingId, amountIn(lbSubTotal)) == 1
                && modDBE::Update_Booking_Master_Tax_Amount(bookingId, amountIn(lbTaxAmt)) == 1
                && modDBE::Update_Booking_Master_Total_Amount(bookingId, amountIn(lbTotalAmt)) == 1
                && modDBE::Update_Booking_Master_Tax_Percent(bookingId, amountIn(lbTaxRate)) == 1
                && modDBE::Update_Booking_Master_Balance_Amount(bookingId, amountIn(lbBalanceAmt)) == 1
                && modDBE::Update_Booking_Master_Disc_Amount(bookingId, amountIn(lbDiscAmt)) == 1
                && modDBE::Update_Booking_Master_Disc_Percent(bookingId, amountIn(lbDiscRate)) == 1;
        }
        done = done && tx.commit();
    }
    if (done)
        modGlobal::Update_ProductSearchList_Booking_Qty(itemId, -quantity);
    else
        showDatabaseFailure();

    // The screen shows the stored booking, voided or not.
    modDBE::setBookingForm_Detail(bookingId, BkgDetail);
    modDBE::setBookingForm_Master(bookingId);
    modGlobal::setBookingTaxableSubTotal();
}

bool frmSalesInvoice::lbBooking_Detail_List_CellTextPaint(QPainter& g, int row, int column, int x, int y,
                                                          const QSize& cell)
{
    return paintLineText(lbBooking_Detail_List, 7, kVoidLine, g, row, column, x, y, cell);
}

bool frmSalesInvoice::lbBooking_Detail_List_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    return paintLineBackground(lbBooking_Detail_List, g, row, cell);
}

void frmSalesInvoice::lbBooking_Detail_List_Open()
{
    alignRight(lbBooking_Detail_List, {8, 9, 10, 11});  // Qty, Price, Disc. Amt, Amount
}

void frmSalesInvoice::lbBooking_Detail_List_DoubleClick()
{
    editListedLine(lbBooking_Detail_List);
}

// ---- purchase-order lines ------------------------------------------------------------------------

bool frmSalesInvoice::lbPO_Detail_List_KeyDown(QKeyEvent* key)
{
    const int row = lbPO_Detail_List->ListIndex();
    if (row < 0)
        return false;
    const int code = keyCode(key);

    if (lbPO_No->text().isEmpty()) {
        if (isReturnOrEnter(code)) {
            editListedLine(lbPO_Detail_List);
        } else if (isBackspaceOrDelete(code)
                   && askYesNo(QStringLiteral("Are you sure to remove this transaction from Purchase Order item list ?"))) {
            lbPO_Detail_List->RemoveRow(row);
            modGlobal::setPO_AllAmtAndRate();
        }
        return false;
    }

    if (!isBackspaceOrDelete(code))
        return false;
    const int lineId = wholeNumber(lbPO_Detail_List->Cell(row, 0));
    if (modDBE::getLPO_Detail_Void_Qty(lineId) > 0)
        return false;  // voided already
    if (modDBE::getLPO_Detail_Received_Qty(lineId) > 0) {
        box(QStringLiteral("Cannot delete the settled PO transaction"));
        return false;
    }
    if (askYesNo(QStringLiteral("Are you sure to remove this saved transaction from Purchase Order item list ?")))
        voidPOLine(row);
    return false;
}

// A saved purchase-order line is voided: its whole quantity void, its flag "REFUND_" + flag, the
// item's quantity on order recomputed and the order's stored amounts following the screen.
void frmSalesInvoice::voidPOLine(int row)
{
    const int orderId = numberIn(lbPO_No);
    const int lineId = wholeNumber(lbPO_Detail_List->Cell(row, 0));
    const int itemId = wholeNumber(lbPO_Detail_List->Cell(row, 2));
    const int quantity = wholeNumber(lbPO_Detail_List->Cell(row, 6));
    const QString newFlag = voidedFlag(lbPO_Detail_List->Cell(row, 10));

    SqlConnection& db = App::RSysDB();
    bool done = false;
    {
        SqlTransaction tx(db);
        done = tx.started() && modDBE::Update_PO_Detail_Void_Qty_Direct(lineId, quantity) == 1
            && (newFlag.isEmpty() || modDBE::Update_PO_Detail_Item_Type(lineId, newFlag) == 1)
            && modDBE::Refresh_Item_Master_Purchase_Order_Qty(itemId) == 1;
        if (done) {
            modDBE::setPO_Form_Detail(orderId);
            modGlobal::setPO_AllAmtAndRate();
            done = modDBE::Update_PO_Master_SubTotal(orderId, amountIn(lbSubTotal)) == 1
                && modDBE::Update_PO_Master_Disc_Amount(orderId, amountIn(lbDiscAmt)) == 1
                && modDBE::Update_PO_Master_Tax_Amount(orderId, amountIn(lbTaxAmt)) == 1
                && modDBE::Update_PO_Master_Total_Amount(orderId, amountIn(lbTotalAmt)) == 1
                && modDBE::Update_PO_Master_Disc_Percent(orderId, amountIn(lbDiscRate)) == 1
                && modDBE::Update_PO_Master_Balance_amount(orderId, amountIn(lbBalanceAmt)) == 1;
        }
        done = done && tx.commit();
    }
    if (!done)
        showDatabaseFailure();

    modDBE::setPO_Form_Detail(orderId);
    modDBE::setPO_Form_Master(orderId);
    modGlobal::setPO_TaxableSubTotal();
}

bool frmSalesInvoice::lbPO_Detail_List_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    return paintLineBackground(lbPO_Detail_List, g, row, cell);
}

bool frmSalesInvoice::lbPO_Detail_List_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell)
{
    return paintLineText(lbPO_Detail_List, 10, kVoidLine, g, row, column, x, y, cell);
}

void frmSalesInvoice::lbPO_Detail_List_Open()
{
    alignRight(lbPO_Detail_List, {6, 7, 8});  // Qty, Price, Amount
}

void frmSalesInvoice::lbPO_Detail_List_DoubleClick()
{
    editListedLine(lbPO_Detail_List);
}

// ---- editing a listed line -------------------------------------------------------------------------

// The selected line of an unsaved document into the line-edit dialog. Invoice and booking lines
// of stock, non-stock and miscellaneous items only, and not lines tied to another document.
void frmSalesInvoice::editListedLine(ListBox* list)
{
    const int row = list->ListIndex();
    if (row < 0)
        return;
    const bool po = list == lbPO_Detail_List;
    const bool invoice = list == lbInv_Detail;

    auto setTaxable = [](frmEditItemList* dialog, const QString& cell) {
        if (sameText(cell, "TAXABLE"))
            dialog->chbTaxable->setChecked(true);
        else if (sameText(cell, "EXEMPTED"))
            dialog->chbTaxable->setChecked(false);
    };

    if (po) {
        if (!lbPO_No->text().isEmpty())
            return;
        const QString itemIdText = list->Cell(row, 2);
        frmEditItemList* dialog = frmEditItemList::instance();
        dialog->setEditItemListCallerType(QStringLiteral("PO"));
        setTaxable(dialog, list->Cell(row, 9));
        dialog->txtInv_Qty->setText(list->Cell(row, 6));
        dialog->txtInv_Qty_Price->setText(list->Cell(row, 7));
        dialog->txtTrade_Disc_Amt_Per_Qty->setText(QStringLiteral("0"));
        dialog->txtAvailableQty->setText(QString::number(modDBE::getProduct_Remain_Qty(wholeNumber(itemIdText))));
        dialog->setEditItemList(itemIdText, 0);
        dialog->txtInv_Qty->setFocus();
        // A purchase-order line carries no discount.
        for (QWidget* w : std::initializer_list<QWidget*>{dialog->StaticText3, dialog->txtTrade_Disc_Amt_Per_Qty,
                                                          dialog->lbTrade_Disc_Amt, dialog->txtTrade_Disc_Amt,
                                                          dialog->lbDiscountRate, dialog->txtDiscountRate})
            w->hide();
        return;
    }

    const QString itemIdText = list->Cell(row, 4);
    const QString type = modDBE::getProductType(itemIdText).trimmed();
    if (type != QLatin1String("1") && type != QLatin1String("2") && type != QLatin1String("5"))
        return;
    if (!(invoice ? lbInv_No : lbBkg_No)->text().isEmpty())
        return;
    if (wholeNumber(list->Cell(row, 2)) != 0) {
        notice(invoice ? QStringLiteral("Cannot modify this item which is from booking")
                       : QStringLiteral("Cannot modify this item which is invoiced"));
        return;
    }

    frmEditItemList* dialog = frmEditItemList::instance();
    dialog->setEditItemListCallerType(invoice ? QStringLiteral("INVOICE") : QStringLiteral("BOOKING"));
    setTaxable(dialog, list->Cell(row, 6));
    dialog->txtInv_Qty->setText(list->Cell(row, 8));
    dialog->txtInv_Qty_Price->setText(list->Cell(row, 9));
    // The list holds the discount of the whole line, the dialog edits it per unit; without a
    // quantity the line's discount stands as the discount of one unit.
    const double quantity = modGlobal::leadingNumber(list->Cell(row, 8));
    const double discount = modGlobal::leadingNumber(list->Cell(row, 10));
    dialog->txtTrade_Disc_Amt_Per_Qty->setText(
        modGlobal::getRoundedAndFormatedWith2DigitString(quantity != 0 ? discount / quantity : discount));
    dialog->txtAvailableQty->setText(QString::number(modDBE::getProduct_Remain_Qty(wholeNumber(itemIdText))));
    dialog->setEditItemList(itemIdText, 0);
    dialog->txtInv_Qty->setFocus();
}

// ---- recalling saved documents ------------------------------------------------------------------------

bool frmSalesInvoice::lbInv_No_MouseDown(int, int)
{
    frmSalesInvoiceList::instance()->setSalesInvoiceListCallerType(QStringLiteral("SalesInvoice"));
    if (!lbInv_No->text().isEmpty()) {
        lbInv_Detail->DeleteAllRows();
        modDBE::setSalesInvoiceForm_Detail(numberIn(lbInv_No), Inv_Detail);
        modGlobal::setSaleInvTaxableSubTotal();
    }
    return false;
}

bool frmSalesInvoice::lbBkg_No_MouseDown(int, int)
{
    frmBookingMasterList::instance()->setBookingMasterListCallerType(QStringLiteral("BookingForm"));
    if (!lbBkg_No->text().isEmpty()) {
        lbBooking_Detail_List->DeleteAllRows();
        modDBE::setBookingForm_Detail(numberIn(lbBkg_No), BkgDetail);
        modGlobal::setBookingTaxableSubTotal();
    }
    return false;
}

bool frmSalesInvoice::lbPO_No_MouseDown(int, int)
{
    // The list's pick fills the header and the lines itself.
    ModalRunner::run(frmPO_Master_List::instance());
    return false;
}

bool frmSalesInvoice::lbInv_Ref_No_MouseDown(int, int)
{
    if (!lbInv_No->text().isEmpty() || lbInv_Detail->ListCount() > 0) {
        box(QStringLiteral("Please Start Over the Invoice first"));
        return false;
    }
    frmPendingBookingMasterList::instance()->show();
    return false;
}

// ---- payment and memo buttons ------------------------------------------------------------------------

bool frmSalesInvoice::cmdDebitCredit_MouseDown(int, int)
{
    if (sameText(Current_Form_Type, "INVOICE")) {
        if (lbInv_No->text().isEmpty())
            notice(QStringLiteral("Please select the invoice first"));
        else
            frmCreditDebitMemo::openFor(QStringLiteral("AR_Adjustment_Master"), lbInv_No->text(), lbBalanceAmt->text());
    } else if (sameText(Current_Form_Type, "BOOKING")) {
        notice(QStringLiteral("Credit and debit memo is not allow in booking"), 0,
               QStringLiteral("Please cancel all items in this booking then chdck out to refund the deposit"));
    } else if (sameText(Current_Form_Type, "PO")) {
        if (lbPO_No->text().isEmpty())
            notice(QStringLiteral("Please select the PO first"));
        else
            frmCreditDebitMemo::openFor(QStringLiteral("AP_Adjustment_Master"), lbPO_No->text(), lbBalanceAmt->text());
    }
    return false;
}

// The balance shown on the screen is offered. Only a saved invoice has a receipt to take: an
// unsaved one gets no payment window.
void frmSalesInvoice::cmdPayment_Action()
{
    if (!sameText(Current_Form_Type, "INVOICE") || lbInv_No->text().isEmpty())
        return;
    frmPayment::instance()->setPaymentMediaCallerType(Current_Form_Type, QStringLiteral("INV") + lbInv_No->text(),
                                                      amountIn(lbBalanceAmt));
}

// The same with the balance stored for the invoice.
void frmSalesInvoice::MakePayment()
{
    if (!sameText(Current_Form_Type, "INVOICE") || lbInv_No->text().isEmpty())
        return;
    const double balance = modDBE::getSalesInvoiceMaster_BalanceAmount(numberIn(lbInv_No));
    frmPayment::instance()->setPaymentMediaCallerType(QStringLiteral("INVOICE"), QStringLiteral("INV") + lbInv_No->text(),
                                                      balance);
}
