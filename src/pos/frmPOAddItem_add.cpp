// The add of the purchase-order line dialog: the item shown becomes one line of the purchase order
// on the sales screen.
#include "pos/frmPOAddItem.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "data/modDBE_item.h"
#include "data/modDBE_purchase.h"
#include "pos/modDBE_purchase_ui.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_users.h"
#include "pos/frmSalesInvoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {

QString lineFlagOfItemType(const QString& type)
{
    static const char* const kFlags[] = {"STOCK_SALES", "NON_STOCK_SALES", "RENT_SALES", "SERVICE_SALES",
                                         "MISCELLANEOUS_SALES"};
    const QString t = type.trimmed();
    if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('5'))
        return QLatin1String(kFlags[t[0].unicode() - '1']);
    return QString();
}

double numberIn(const QLabel* label)
{
    return modGlobal::leadingNumber(label->text());
}

// Stores the line of a saved purchase order, the order's totals and balance as the screen now
// shows them with the line, and the item's quantity on order: all of it or nothing. The order's
// dates, currency and other header columns are left as stored.
bool storeOnSavedOrder(modDataType::LPO_Detail_Structure& line, int orderId, int itemId)
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return false;
    line.lpo_detail_id = modDBE::getTheLast_PO_Detail_ID();
    if (line.lpo_detail_id == 0 || modDBE::Insert_LPO_Detail(line) != 1)
        return false;

    modGlobal::AddRow_PO_Form_DetailList(line);
    modGlobal::setPO_AllAmtAndRate();
    screen->lbBalanceAmt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(
        modGlobal::roundMoney(numberIn(screen->lbTotalAmt) - modDBE::getLPO_Master_Paid_To_Vendor_Amount(orderId))));
    if (modDBE::Update_PO_Master_SubTotal(orderId, numberIn(screen->lbSubTotal)) != 1
        || modDBE::Update_PO_Master_Disc_Amount(orderId, numberIn(screen->lbDiscAmt)) != 1
        || modDBE::Update_PO_Master_Tax_Amount(orderId, numberIn(screen->lbTaxAmt)) != 1
        || modDBE::Update_PO_Master_Total_Amount(orderId, numberIn(screen->lbTotalAmt)) != 1
        || modDBE::Update_PO_Master_Disc_Percent(orderId, numberIn(screen->lbDiscRate)) != 1
        || modDBE::Update_PO_Master_Balance_amount(orderId, numberIn(screen->lbBalanceAmt)) != 1)
        return false;
    int onOrder = 0;
    if (modDBE::readQuantityOnOrder(itemId, QStringLiteral("modDBE.getProduct_Purchase_Order_Qty()"), onOrder) != 1
        || modDBE::Update_Item_Master_Purchase_Order_Qty_Direct(itemId, onOrder) != 1)
        return false;
    return tx.commit();
}

// Purchase orders are the administrator's, by the session's user.
bool currentUserMayOrder()
{
    const int userId = Session::currentUserId();
    return userId != 0 && modDBE::getUserMaster_CashierFlag(userId) == 0;
}

}  // namespace

void frmPOAddItem::ProcessAddPOItem()
{
    const QString itemIdText = txtItemID->text();
    double typed = 0;
    const int quantity = readOrderQuantity(txtOrderQty->text(), typed) ? int(typed) : 0;
    const double price = modGlobal::leadingNumber(txtPurchasePrice->text());
    const double amount = Calculate_PO_Detail_Item_Amount(quantity, price);
    if (!(amount > 0)) {
        MessageService::showBox(QStringLiteral("The purchase order qty cannot be <=0"));
        if (!isVisible()) {
            // Filled hidden for a quick sale: nobody could correct it, so it must not linger.
            closeWindow();
            return;
        }
        txtOrderQty->setFocus();
        txtOrderQty->selectAll();
        return;
    }

    frmSalesInvoice* screen = frmSalesInvoice::instance();
    const bool saved = !screen->lbPO_No->text().isEmpty();
    const int orderId = int(modGlobal::leadingNumber(screen->lbPO_No->text()));
    if (saved && !currentUserMayOrder()) {
        // Stored at once, so the right is checked here, where the write happens.
        MessageService::showBox(QStringLiteral("Only administrator can create PO."));
        if (!isVisible())
            closeWindow();
        return;
    }

    PO_Detail = modDataType::LPO_Detail_Structure();
    if (saved) {
        PO_Detail.LPO_No = QStringLiteral("LPO") + screen->lbPO_No->text();
        PO_Detail.Unit_Code = "0";
        PO_Detail.Unit_Name = "EACH";
        PO_Detail.unit_qty = 1;
    }
    PO_Detail.Item_Code = QStringLiteral("ITE") + itemIdText;
    PO_Detail.Item_Part_No = txtPartNo->text();
    PO_Detail.Item_Name = txtItemName->text();
    PO_Detail.Item_Desc = txtItemDesc->text().isEmpty() ? txtItemName->text()
                                                          : txtItemName->text() + QStringLiteral(" - ") + txtItemDesc->text();
    PO_Detail.lpo_qty = quantity;
    PO_Detail.LPO_unit_price = price;
    PO_Detail.LPO_fc_item_amount = amount;
    PO_Detail.TaxType = chbTaxable->isChecked() ? "TAXABLE" : "EXEMPTED";
    PO_Detail.Item_Type = lineFlagOfItemType(modDBE::getProductType(itemIdText));

    if (!saved) {
        modGlobal::AddRow_PO_Form_DetailList(PO_Detail);
        modGlobal::setPO_AllAmtAndRate();
        screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());
        closeWindow();
        return;
    }

    const bool stored = storeOnSavedOrder(PO_Detail, orderId, int(modGlobal::leadingNumber(itemIdText)));
    // The screen shows what the database holds, whether the line went in or not.
    modDBE::setPO_Form_Master(orderId);
    screen->lbPO_Detail_List->DeleteAllRows();
    modDBE::setPO_Form_Detail(orderId);
    modGlobal::setPO_TaxableSubTotal();
    if (!stored) {
        MessageService::showBox(QStringLiteral("The item was not added to the purchase order: ")
                                + App::RSysDB().errorText());
        if (!isVisible())
            closeWindow();
        return;
    }
    closeWindow();
}
