// A line added while the sales screen shows a saved invoice or booking is stored at once: the line
// (with its slots), the document's new totals and balance, and its stock or booked-quantity effects,
// all in one transaction. A failure keeps nothing, puts the screen back as it was, says so and
// leaves the dialog open. Also here: pinning the dialog's item to the favourites.
#include "pos/frmInvAddItem.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_booking.h"
#include "pos/modDBE_booking_ui.h"
#include "data/modDBE_invoice.h"
#include "pos/modDBE_invoice_ui.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"
#include "pos/frmSalesInvoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <cmath>
#include <vector>

namespace {

double number(const QLabel* l)
{
    return modGlobal::leadingNumber(l->text());
}

double number(const QLineEdit* f)
{
    return modGlobal::leadingNumber(f->text());
}

int whole(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483647.0)
        return 0;
    return static_cast<int>(std::trunc(value));
}

bool is(const QString& text, const char* word)
{
    return text.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// What the posting changes on the sales screen before it knows whether the line is stored: a line
// list and the total labels. Put back as they were when the posting fails.
class ScreenSnapshot {
public:
    ScreenSnapshot(frmSalesInvoice* screen, ListBox* list) : list_(list)
    {
        labels_ = {screen->lbSubTotal, screen->lbDiscAmt, screen->lbTaxableSubTotal,
                   screen->lbTaxAmt,   screen->lbTotalAmt, screen->lbBalanceAmt};
        for (QLabel* l : labels_)
            texts_ << l->text();
        for (int r = 0; r < list->ListCount(); ++r) {
            rows_.push_back(list->RowCells(r));
            tags_.push_back(list->RowTag(r));
        }
    }
    void restore() const
    {
        list_->DeleteAllRows();
        for (std::size_t r = 0; r < rows_.size(); ++r) {
            const int row = list_->AddRow(rows_[r]);
            list_->setRowTag(row, tags_[r]);
        }
        for (int i = 0; i < labels_.size(); ++i)
            labels_[i]->setText(texts_[i]);
    }

private:
    ListBox* list_;
    QList<QLabel*> labels_;
    QStringList texts_;
    std::vector<QStringList> rows_;
    std::vector<QVariant> tags_;
};

void showPostingFailure()
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                 frmInvAddItem::failureMessage(),
                                 QStringLiteral("Nothing of the line was saved; the document is as it was."), 3, 1);
}

// The stock effects of one stored invoice line, as checkout records them for a new invoice: stock
// and rent lines take units out of stock (a stock line at its net unit price, a rent line at its
// whole amount), the other lines write non-stock rows; then the item's figures. True when all done.
bool recordStockEffects(const modDataType::Sales_Inv_Detail& line, int itemId)
{
    const QString flag = line.Delivery_Flag.Get();
    const int quantity = line.Sales_Inv_Qty;
    const double amount = line.Sales_Inv_FC_Item_Amount;
    const QString document = line.Sales_Inv_No.Get();
    const QString reference = QStringLiteral("SID%1").arg(line.Sales_Inv_Dtl_ID);
    if (quantity <= 0)
        return false;
    if (is(flag, "STOCK_SALES")) {
        return modDBE::Update_Stock_Movement_INStock_Sold(quantity, itemId, amount / quantity, document, reference) == 1
            && modDBE::Update_Item_Master_Sold_Qty_Direct(itemId, modDBE::getProduct_Final_Total_Stock_SoldQty(itemId)) == 1
            && modDBE::refreshItemStockFigures(itemId) == 1;
    }
    if (is(flag, "RENT_SALES")) {
        return modDBE::Update_Stock_Movement_INStock_Sold(quantity, itemId, amount, document, reference) == 1
            && modDBE::refreshItemStockFigures(itemId) == 1;
    }
    if (is(flag, "SERVICE_SALES") || is(flag, "NON_STOCK_SALES") || is(flag, "MISCELLANEOUS_SALES")) {
        const double price = is(flag, "SERVICE_SALES") ? amount : amount / quantity;
        return modDBE::Insert_Non_Stock_Movement_SoldOut(quantity, itemId, price, modDBE::getProductPurchaseCost(itemId),
                                                         document, reference) == 1
            && modDBE::Update_Item_Master_Sold_Qty_Direct(itemId, modDBE::getProduct_Final_Total_Non_Stock_SoldQty(itemId))
                   == 1;
    }
    return true;
}

// The booking's stored employee, kept by the header rewrite. False on a database error.
bool readBookingEmployee(int bookingId, QString& employeeId, QString& employeeName)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select Employee_ID, Employee_Name from booking_master where Booking_Id = ?1"));
    q.bind(1, bookingId);
    if (q.next()) {
        employeeId = q.textAt(0);
        employeeName = q.textAt(1);
        return true;
    }
    if (q.failed()) {
        db.logError(QStringLiteral("frmInvAddItem.set_Update_Booking_Master()"));
        return false;
    }
    return true;
}

}  // namespace

// ---- saved invoice ------------------------------------------------------------------------------------

bool frmInvAddItem::postToSavedInvoice(double lineDate)
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    const QString invoiceText = screen->lbInv_No->text();
    const int invoiceId = whole(modGlobal::leadingNumber(invoiceText));
    const int itemId = whole(number(txtItemID));

    const int lineId = modDBE::getTheLast_Sales_Inv_DTL_ID();
    if (lineId == 0) {
        showPostingFailure();  // never a line with id 0
        return false;
    }

    SalesInvDetail = modDataType::Sales_Inv_Detail();
    SalesInvDetail.Sales_Inv_Dtl_ID = lineId;
    SalesInvDetail.Sales_Inv_No = QStringLiteral("INV") + invoiceText;
    SalesInvDetail.Item_No = QStringLiteral("ITE") + txtItemID->text();
    SalesInvDetail.Item_Name = InvItem.ItemName.Get();
    SalesInvDetail.item_Rent_Flag = is(InvItem.SalesFlag.Get(), "RENT_SALES") ? 1 : 0;
    SalesInvDetail.Unit_Code = 1;
    SalesInvDetail.Unit_Name = QString();
    SalesInvDetail.Unit_Qty = 1;
    SalesInvDetail.Sales_Inv_Qty = whole(number(txtInv_Qty));
    SalesInvDetail.Sales_Inv_Rent_Start_Date = InvItem.RentStart;
    SalesInvDetail.Sales_Inv_Rent_End_Date = InvItem.RentEnd;
    SalesInvDetail.Delivery_Qty = 0;
    SalesInvDetail.SL_No = 0;
    SalesInvDetail.Delivery_Dtl_SL_No = 0;
    SalesInvDetail.Sales_Inv_Unit_Price = SalesInvDetail.Sales_Inv_FC_Unit_Price = number(txtInv_Qty_Price);
    SalesInvDetail.Sales_Inv_Dtl_Disc_Amount = SalesInvDetail.Sales_Inv_Dtl_FC_Disc_Amount = number(txtTrade_Disc_Amt);
    const bool periodPriced = is(InvItem.SalesFlag.Get(), "RENT_SALES") || is(InvItem.SalesFlag.Get(), "SERVICE_SALES");
    const double amount = periodPriced ? InvItem.Amount
                                       : SalesInvDetail.Sales_Inv_Qty * SalesInvDetail.Sales_Inv_FC_Unit_Price
                                             - SalesInvDetail.Sales_Inv_Dtl_FC_Disc_Amount;
    SalesInvDetail.Sales_Inv_Item_Amount = SalesInvDetail.Sales_Inv_FC_Item_Amount = amount;
    SalesInvDetail.Sales_Ord_Overall_Disc_Amount = SalesInvDetail.Sales_ord_Overall_FC_Disc_Amount = 0;
    SalesInvDetail.Proj_No = QString();
    SalesInvDetail.Delivery_Date = lineDate;
    SalesInvDetail.Delivery_Flag = InvItem.SalesFlag.Get();
    SalesInvDetail.Delivery_Id = 0;
    SalesInvDetail.Last_Update = lineDate;
    SalesInvDetail.Address_Code = QString();
    SalesInvDetail.Delivery_Ref_No = QString();
    SalesInvDetail.Return_Qty = 0;
    SalesInvDetail.FOC_Flag = 0;
    SalesInvDetail.Delivery_Dtl_FC_Unit_Price = 0;
    SalesInvDetail.ParentSalesInv_AllItemReturned = 0;
    SalesInvDetail.TaxType = InvItem.Taxable == 1 ? QStringLiteral("Taxable") : QStringLiteral("Exempted");

    const ScreenSnapshot before(screen, screen->lbInv_Detail);
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    bool stored = tx.started() && modDBE::Insert_Sale_Inv_Detail(SalesInvDetail) == 0
        && modDBE::setSalesInvoiceForm_Detail(invoiceId, SalesInvDetail) == 1;
    if (stored) {
        modGlobal::setSaleInvAllAmtAndRate();
        const double balance =
            modGlobal::roundMoney(number(screen->lbTotalAmt) - modDBE::getSalesInvoiceMaster_PaidAmount(invoiceId));
        screen->lbBalanceAmt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(balance));

        SalesInvMaster = modDataType::Sales_Inv();
        SalesInvMaster.Sales_Inv_Id = invoiceId;
        SalesInvMaster.Sales_Inv_SubTotal = SalesInvMaster.Sales_Inv_FC_SubTotal = number(screen->lbSubTotal);
        SalesInvMaster.Sales_Inv_Disc_Amount = SalesInvMaster.Sales_Inv_FC_Disc_Amount = number(screen->lbDiscAmt);
        SalesInvMaster.Sales_Inv_Tax_Amount = SalesInvMaster.Sales_Inv_FC_Tax_Amount = number(screen->lbTaxAmt);
        SalesInvMaster.Sales_Inv_Total_Amount = SalesInvMaster.Sales_Inv_FC_Total_Amount = number(screen->lbTotalAmt);
        SalesInvMaster.Sales_Inv_Disc_Percent = number(screen->lbDiscRate);
        SalesInvMaster.Sales_Inv_Tax_Percent = number(screen->lbTaxRate);
        stored = modDBE::Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(SalesInvMaster) == 0
            && recordStockEffects(SalesInvDetail, itemId) && tx.commit();
    }
    if (!stored) {
        tx.rollback();
        before.restore();
        showPostingFailure();
        return false;
    }

    if (is(InvItem.SalesFlag.Get(), "STOCK_SALES") || is(InvItem.SalesFlag.Get(), "RENT_SALES"))
        modGlobal::Update_ProductSearchList_Stock_Qty(InvItem.ItemID, -InvItem.Qty);
    return true;
}

// ---- saved booking ------------------------------------------------------------------------------------

bool frmInvAddItem::postToSavedBooking()
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    // A booking of which a line went into an invoice takes no new line.
    if (modGlobal::checkBookingDetailList_Item_Invoiced() == 1) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("OK"), QString(), QString(),
                                     QStringLiteral("Cannot add item"),
                                     QStringLiteral("Partly or fully invoiced booking order cannot be modify"), 0, 1);
        return false;
    }
    const int bookingId = whole(modGlobal::leadingNumber(screen->lbBkg_No->text()));

    const int lineId = modDBE::getTheLast_Booking_DTL_ID();
    if (lineId == 0) {
        showPostingFailure();
        return false;
    }
    bkgItem.Booking_DTL_ID = lineId;
    bkgItem.Booking_No = QStringLiteral("BKG") + screen->lbBkg_No->text();

    const ScreenSnapshot before(screen, screen->lbBooking_Detail_List);
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    bool stored = tx.started();
    if (stored) {
        modGlobal::AddBookingDetailItemList(bkgItem);
        stored = set_Insert_Booking_Detail() && modDBE::Update_Item_Master_Booked_Qty(bkgItem.ItemID, bkgItem.Qty) == 1
            && modDBE::setBookingForm_Detail(bookingId, BkgDetail) == 1;
    }
    if (stored) {
        modGlobal::setBookingAllAmtAndRate();
        const double balance =
            modGlobal::roundMoney(number(screen->lbTotalAmt) - modDBE::getBooking_Master_Paid_Amount(bookingId));
        screen->lbBalanceAmt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(balance));
        stored = set_Update_Booking_Master() && tx.commit();
    }
    if (!stored) {
        tx.rollback();
        before.restore();
        showPostingFailure();
        return false;
    }

    modDBE::setBookingForm_Master(bookingId);
    modGlobal::Update_ProductSearchList_Booking_Qty(bkgItem.ItemID, bkgItem.Qty);
    return true;
}

// The booking_detail row of the new line. True when stored (with its slots for a rent line).
bool frmInvAddItem::set_Insert_Booking_Detail()
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    const double now = modGlobal::nowSeconds();
    BkgDetail = modDataType::Bkg_Detail();
    BkgDetail.Booking_Dtl_ID = modDBE::getTheLast_Booking_DTL_ID();
    BkgDetail.Booking_No = QStringLiteral("BKG") + screen->lbBkg_No->text();
    BkgDetail.Item_No = QStringLiteral("ITE") + txtItemID->text();
    BkgDetail.Item_Name = bkgItem.ItemName.Get();
    BkgDetail.Unit_Code = 1;
    BkgDetail.Unit_Name = QStringLiteral("Each");
    BkgDetail.Unit_Qty = 1;
    BkgDetail.Booking_Qty = whole(number(txtInv_Qty));

    const QString type = txtItemType->text();
    if (is(type, "STOCK")) {
        BkgDetail.Booking_Flag = QStringLiteral("STOCK_SALES");
    } else if (is(type, "NON-STOCK")) {
        BkgDetail.Booking_Flag = QStringLiteral("NON_STOCK_SALES");
    } else if (is(type, "RENT")) {
        BkgDetail.Booking_Flag = QStringLiteral("RENT_SALES");
        BkgDetail.Booking_Rent_Start_Date = bkgItem.RentStart;
        BkgDetail.Booking_Rent_End_Date = bkgItem.RentEnd;
        BkgDetail.item_Rent_Flag = 1;
    } else if (is(type, "SERVICE")) {
        BkgDetail.Booking_Flag = QStringLiteral("SERVICE_SALES");
        BkgDetail.Booking_Rent_Start_Date = bkgItem.RentStart;
        BkgDetail.Booking_Rent_End_Date = bkgItem.RentEnd;
    } else if (is(type, "MISCELLANEOUS")) {
        BkgDetail.Booking_Flag = QStringLiteral("MISCELLANEOUS_SALES");
    }

    BkgDetail.Invoiced_Qty = 0;
    BkgDetail.SL_No = 0;
    BkgDetail.Sales_Inv_Dtl_SL_No = 0;
    BkgDetail.Booking_Unit_Price = BkgDetail.Booking_FC_Unit_Price = number(txtInv_Qty_Price);
    BkgDetail.Booking_Item_Amount = BkgDetail.Booking_FC_Item_Amount = number(txtAmt);
    BkgDetail.Booking_Dtl_Disc_Amount = BkgDetail.Booking_Dtl_FC_Disc_Amount = number(txtTrade_Disc_Amt);
    BkgDetail.Sales_Ord_Overall_Disc_Amount = BkgDetail.Sales_ord_Overall_FC_Disc_Amount = 0;
    BkgDetail.Proj_No = QString();
    BkgDetail.Invoiced_Date = 0;
    BkgDetail.Invoiced_Id = 0;
    BkgDetail.Last_Update = now;
    BkgDetail.Address_Code = QString();
    BkgDetail.Invoice_Ref_No = QString();
    BkgDetail.Return_Qty = 0;
    BkgDetail.FOC_Flag = BkgDetail.Booking_FC_Item_Amount == 0 ? 1 : 0;
    BkgDetail.Invoiced_Dtl_FC_Unit_Price = 0;
    BkgDetail.ParentBooking_AllItemReturned = 0;
    BkgDetail.TaxType = chbTaxable->isChecked() ? QStringLiteral("Taxable") : QStringLiteral("Exempted");
    if (BkgDetail.Booking_Dtl_ID != bkgItem.Booking_DTL_ID)
        return false;  // the id the list row carries; nothing may come between the two lookups
    return modDBE::Insert_Booking_Detail(BkgDetail) == 1;
}

// The booking header from the sales screen's labels; the stored employee stays. True when written.
bool frmInvAddItem::set_Update_Booking_Master()
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    BkgMaster = modDataType::Bkg_Master();
    BkgMaster.Booking_No = QStringLiteral("BKG") + screen->lbBkg_No->text();
    BkgMaster.Booking_Id = whole(modGlobal::leadingNumber(screen->lbBkg_No->text()));
    BkgMaster.Customer_Code = QStringLiteral("CUC") + screen->lbCust_ID->text();
    BkgMaster.Customer_Name = screen->lbCust_Name->text();
    BkgMaster.Booking_SubTotal = BkgMaster.Booking_FC_SubTotal = number(screen->lbSubTotal);
    BkgMaster.Booking_Disc_Amount = BkgMaster.booking_FC_Disc_Amount = number(screen->lbDiscAmt);
    BkgMaster.Booking_Tax_Amount = BkgMaster.Booking_FC_Tax_Amount = number(screen->lbTaxAmt);
    BkgMaster.Booking_Total_Amount = BkgMaster.Booking_FC_Total_Amount = number(screen->lbTotalAmt);
    BkgMaster.Booking_Disc_Percent = number(screen->lbDiscRate);
    BkgMaster.Booking_Tax_Percent = number(screen->lbTaxRate);
    BkgMaster.Booking_Comments = screen->txtComment->toPlainText();
    QString employeeId;
    QString employeeName;
    if (!readBookingEmployee(BkgMaster.Booking_Id, employeeId, employeeName))
        return false;
    BkgMaster.Employee_ID = employeeId;
    BkgMaster.Employee_Name = employeeName;
    BkgMaster.Balance_Amount = number(screen->lbBalanceAmt);
    BkgMaster.Booking_Ref_No = screen->lbBkg_Ref_No->text();
    BkgMaster.Tax_Code = screen->lbTaxID->text();
    BkgMaster.Tax_Desc = screen->lbTaxDesc->text();
    return modDBE::Update_Booking_Master(BkgMaster) == 1;
}

// ---- pinning to the favourites ----------------------------------------------------------------------

// The item gets exactly one favourite row, stamped now: an older pin of it is replaced, so the item
// moves to the front of the tiles at their next load. Removal and insert stand or fall together.
void frmInvAddItem::cmdAddFavorite_Action()
{
    const double now = modGlobal::nowSeconds();
    if (txtItemID->text().isEmpty()) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                     QStringLiteral("No item is selected"), QString(), 3, 1);
        return;
    }
    const int itemId = whole(number(txtItemID));
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started() || modDBE::Remove_Item_Favorite_Master(itemId) < 0)
        return;
    Favorite_Master = modDataType::Item_Favorite_Master_Structure();
    Favorite_Master.item_favorite_Id = modDBE::getTheLast_Item_Favorite_Master_ID();
    Favorite_Master.item_id = itemId;
    Favorite_Master.Item_Code = QStringLiteral("ITE") + txtItemID->text();
    Favorite_Master.Last_Update = now;
    if (modDBE::Insert_Item_Favorite_Master(Favorite_Master) == 1 && tx.commit()) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                     QStringLiteral("Add to favorite success !"), QString(), 3, 1);
    }
}
