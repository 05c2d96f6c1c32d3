// The refund posting: the refunded line checked and marked first, then a refund line on the same
// invoice, the invoice totals and balance, the sale undone in stock or non-stock movements and item
// figures; all in one transaction. The sales screen shows the refund row only once it is stored.
#include "pos/frmRefundItem.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE.h"
#include "pos/SalesScreenLink.h"

#include <QLabel>
#include <QLineEdit>

namespace {

const QString kTag = QStringLiteral("frmRefundItem.cmdRefund_Action()");

enum class Undo { Stock, NonStock, Rent };

struct RefundKind {
    const char* lineFlag;
    const char* refundFlag;
    Undo undo;
};

RefundKind refundKind(const QString& lineFlag)
{
    static const RefundKind kinds[] = {
        {"STOCK_SALES", "REFUND_STOCK", Undo::Stock},
        {"NON_STOCK_SALES", "REFUND_NON_STOCK", Undo::NonStock},
        {"RENT_SALES", "REFUND_RENT", Undo::Rent},
        {"SERVICE_SALES", "REFUND_SERVICE", Undo::NonStock},
        {"MISCELLANEOUS_SALES", "REFUND_MISCELLANEOUS", Undo::NonStock},
    };
    for (const RefundKind& k : kinds)
        if (lineFlag.compare(QLatin1String(k.lineFlag), Qt::CaseInsensitive) == 0)
            return k;
    return {"", "REFUND_UNKNOWN", Undo::NonStock};
}

int wholeNumber(const QString& text)
{
    return static_cast<int>(modGlobal::leadingNumber(text));
}

}  // namespace

QString frmRefundItem::failureMessage()
{
    return QStringLiteral("The refund could not be saved.");
}

void frmRefundItem::cmdRefund_Action()
{
    if (CallerTypeDesc.compare(QLatin1String("SalesInvoiceForm"), Qt::CaseInsensitive) != 0)
        return;
    setRefundItemAmount();
    if (CheckUserInput() == 0) {
        txtReturnQty->setFocus();
        return;
    }

    SqlConnection& db = App::RSysDB();
    QString reason;
    Refusal refusal;
    int shownRow = -1;
    bool stored = false;
    {
        SqlTransaction tx(db);
        if (!tx.started()) {
            reason = QStringLiteral("no transaction");
        } else if (postRefund(reason, refusal, shownRow)) {
            stored = tx.commit();
            if (!stored)
                reason = QStringLiteral("commit failed");
        }
        // Leaving the scope without a commit rolls every row of the refund back.
    }
    const int invoiceId = lbInv_No->text().size() > 3 ? wholeNumber(lbInv_No->text().mid(3)) : 0;
    if (!refusal.message.isEmpty()) {
        // Refused before anything was written: the window shows what is left of the line.
        lbInvoicedQty->setText(QString::number(refusal.left));
        lbAlertMessage->show();
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("OK"), QString(), QString(),
                                     refusal.message, refusal.explanation, 0, 1);
        txtReturnQty->setFocus();
        return;
    }
    if (!stored) {
        // The screen goes back to the stored invoice: no refund row, the old totals and balance.
        if (shownRow >= 0) {
            SalesScreenLink::removeInvoiceLine(shownRow);
            SalesScreenLink::recomputeInvoiceTotals();
            SalesScreenLink::reloadInvoiceHeader(invoiceId);
        }
        QString detail = QStringLiteral("Refund of line ") + lbTransactionID->text() + QStringLiteral(" on ")
                         + lbInv_No->text() + QStringLiteral(" not saved: ") + reason;
        if (db.lastErrorCode() != 0)
            detail += QStringLiteral("\n\n") + db.errorText();
        modGlobal::WriteLog(kTag, detail);
        modGlobal::ShowMessageDialog(
            true, false, false, QStringLiteral("OK"), QString(), QString(), failureMessage(),
            QStringLiteral("Nothing was saved and the invoice is unchanged. Please try again."), 0, 1);
        txtReturnQty->setFocus();
        return;
    }
    SalesScreenLink::reloadInvoiceHeader(invoiceId);
    closeWindow();
}

// Every step inside the caller's transaction; false at the first failure (with the reason), or
// when the line has nothing left to refund (with the refusal, before any row is written).
bool frmRefundItem::postRefund(QString& reason, Refusal& refusal, int& shownRow)
{
    SqlConnection& db = App::RSysDB();
    db.clearError();
    // Some undo services report a database error only on the connection.
    const auto failed = [&](bool stepFailed, const char* what) {
        if (stepFailed || db.lastErrorCode() != 0) {
            reason = QString::fromLatin1(what);
            return true;
        }
        return false;
    };

    const int quantity = wholeNumber(txtReturnQty->text());
    const int itemId = wholeNumber(lbItemID->text());
    const int lineId = wholeNumber(lbTransactionID->text());
    const int invoiceId = lbInv_No->text().size() > 3 ? wholeNumber(lbInv_No->text().mid(3)) : 0;
    const RefundKind kind = refundKind(lbItemType->text());
    const double now = modGlobal::nowSeconds();

    // The refunded line first: what another path refunded meanwhile is seen here, not from the
    // figures the window was opened with.
    int left = 0;
    switch (modDBE::claimSalesInvDetailRefund(lineId, quantity, &left)) {
    case modDBE::RefundClaim::Claimed:
        break;
    case modDBE::RefundClaim::AlreadyRefunded:
        // A rent line and a refund line are refunded whole, once; other lines unit by unit.
        refusal = {kind.undo == Undo::Rent || lbItemType->text().startsWith(QLatin1String("REFUND"), Qt::CaseInsensitive)
                       ? QStringLiteral("This transaction is already refunded")
                       : QStringLiteral("All Items are already refunded"),
                   QStringLiteral("Nothing was saved and the invoice is unchanged."), 0};
        return false;
    case modDBE::RefundClaim::TooMany:
        refusal = {QStringLiteral("Wrong return qty. input"),
                   QStringLiteral("Only %1 left to refund on this line. Nothing was saved.").arg(left), left};
        return false;
    case modDBE::RefundClaim::NoLine:
        reason = QStringLiteral("no such line");
        return false;
    case modDBE::RefundClaim::Failed:
        reason = QStringLiteral("refunded line not marked");
        return false;
    }

    // The refund line.
    const int refundLineId = modDBE::getTheLast_Sales_Inv_DTL_ID();
    if (failed(refundLineId <= 0, "no line id"))
        return false;
    modDataType::Sales_Inv_Detail& d = SalesInvDetail;
    d.Sales_Inv_Dtl_ID = refundLineId;
    d.Sales_Inv_No = lbInv_No->text();
    d.Item_No = lbItemID->text();
    d.Item_Name = lbItemName->text() + QStringLiteral(" (Refund)");
    d.item_Rent_Flag = 0;
    d.Unit_Code = 0;
    d.Unit_Name.clear();
    d.Unit_Qty = 1;
    d.Sales_Inv_Qty = quantity;
    d.Sales_Inv_Rent_Start_Date =
        kind.undo == Undo::Rent ? modGlobal::ConvertSQLDateTimeToDouble(txtRentStartDate->text().trimmed()) : 0;
    d.Sales_Inv_Rent_End_Date =
        kind.undo == Undo::Rent ? modGlobal::ConvertSQLDateTimeToDouble(txtRentEndDate->text().trimmed()) : 0;
    d.Delivery_Qty = 0;
    d.SL_No = 0;
    d.Delivery_Dtl_SL_No = 0;
    d.Sales_Inv_Unit_Price = modGlobal::leadingNumber(txtUnitPrice->text());
    d.Sales_Inv_FC_Unit_Price = d.Sales_Inv_Unit_Price;
    d.Sales_Inv_Item_Amount = 0 - modGlobal::leadingNumber(txtReturnAmount->text());
    d.Sales_Inv_FC_Item_Amount = d.Sales_Inv_Item_Amount;
    d.Sales_Inv_Dtl_Disc_Amount = modGlobal::leadingNumber(txtDiscAmtPerUnit->text()) * quantity;
    d.Sales_Inv_Dtl_FC_Disc_Amount = d.Sales_Inv_Dtl_Disc_Amount;
    d.Sales_Ord_Overall_Disc_Amount = 0;
    d.Sales_ord_Overall_FC_Disc_Amount = 0;
    d.Proj_No.clear();
    d.Delivery_Date = now;
    d.Delivery_Flag = kind.refundFlag;
    d.Delivery_Id = wholeNumber(txtBookingID->text());
    d.Last_Update = now;
    d.Address_Code = "0";
    d.Delivery_Ref_No = txtBookingRef->text();
    d.Return_Qty = quantity;  // counts 0 wherever quantity less returned quantity is summed
    d.FOC_Flag = 0;
    d.Delivery_Dtl_FC_Unit_Price = 0;
    d.ParentSalesInv_AllItemReturned = 0;
    d.TaxType = txtTaxable->text();
    if (failed(modDBE::Insert_Sale_Inv_Detail(d) != 0, "refund line not stored"))
        return false;

    // Shown once stored; the totals follow from all rows of the list.
    shownRow = SalesScreenLink::appendInvoiceLine(d);
    SalesScreenLink::recomputeInvoiceTotals();
    SalesScreenLink::setBalanceText(modGlobal::getRoundedAndFormatedWith2DigitString(modGlobal::roundMoney(
        SalesScreenLink::invoiceTotals().totalAmt - modDBE::getSalesInvoiceMaster_PaidAmount(invoiceId))));

    // The header figures.
    const SalesScreenLink::InvoiceTotals totals = SalesScreenLink::invoiceTotals();
    modDataType::Sales_Inv& m = SalesInvMaster;
    m.Sales_Inv_Id = invoiceId;
    m.Sales_Inv_SubTotal = totals.subTotal;
    m.Sales_Inv_Disc_Amount = totals.discAmt;
    m.Sales_Inv_Tax_Amount = totals.taxAmt;
    m.Sales_Inv_Total_Amount = totals.totalAmt;
    m.Sales_Inv_FC_SubTotal = m.Sales_Inv_SubTotal;
    m.Sales_Inv_Disc_Percent = totals.discRate;
    m.Sales_Inv_Tax_Percent = totals.taxRate;
    m.Sales_Inv_FC_Disc_Amount = m.Sales_Inv_Disc_Amount;
    m.Sales_Inv_FC_Tax_Amount = m.Sales_Inv_Tax_Amount;
    m.Sales_Inv_FC_Total_Amount = m.Sales_Inv_Total_Amount;
    m.Balance_Amount =
        modGlobal::roundMoney(m.Sales_Inv_FC_Total_Amount - modDBE::getSalesInvoiceMaster_PaidAmount(invoiceId));
    if (failed(modDBE::Update_Sales_Inovice_Master_After_Refund(m) != 0, "invoice totals not updated"))
        return false;

    // The sale undone.
    switch (kind.undo) {
    case Undo::Stock:
        modDBE::Update_Stock_Movemenet_OutStock_Refund(quantity, itemId, lineId);
        if (failed(false, "stock not given back"))
            return false;
        modDBE::Update_Item_Master_Sold_Qty_Direct(itemId, modDBE::getProduct_Final_Total_Stock_SoldQty(itemId));
        modDBE::Update_Item_Master_Stock_In_Hand_Direct(itemId, modDBE::getProduct_Remain_Qty(itemId));
        modDBE::Update_Item_Master_Stock_Amount_Direct(itemId, modDBE::getProduct_Ending_Inventory_Cost(itemId));
        modDBE::Update_Item_Master_Average_Cost(itemId, modDBE::getProduct_Average_Cost(itemId));
        if (failed(false, "item figures not updated"))
            return false;
        break;
    case Undo::Rent:
        // The rented unit comes back to stock when the item is returned, not here.
        break;
    case Undo::NonStock:
        modDBE::Update_Non_Stock_Movement_OutStock_Refund(quantity, itemId, lineId);
        if (failed(false, "non-stock units not removed"))
            return false;
        modDBE::Update_Item_Master_Sold_Qty_Direct(itemId, modDBE::getProduct_Final_Total_Non_Stock_SoldQty(itemId));
        if (failed(false, "item figures not updated"))
            return false;
        break;
    }
    return true;
}
