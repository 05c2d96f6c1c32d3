// The add of the purchase-order line dialog: the item shown becomes one line of the purchase order
// on the sales screen.
#include "pos/frmPOAddItem.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "data/modDBE_item.h"
#include "data/modDBE_purchase.h"
#include "pos/modDBE_purchase_ui.h"
#include "data/modDBE_purchase_updates.h"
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

// Stores the line of a saved purchase order with the header figures the screen now shows and the
// item's quantity on order: all of it or nothing.
bool storeOnSavedOrder(const modDataType::LPO_Detail_Structure& line, int orderId, int itemId)
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started() || modDBE::Insert_LPO_Detail(line) != 1)
        return false;

    modGlobal::setPO_AllAmtAndRate();
    screen->lbBalanceAmt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(
        numberIn(screen->lbTotalAmt) - modDBE::getLPO_Master_Paid_To_Vendor_Amount(orderId)));
    if (modDBE::Update_PO_Master_SubTotal(orderId, numberIn(screen->lbSubTotal)) != 1
        || modDBE::Update_PO_Master_Disc_Amount(orderId, numberIn(screen->lbDiscAmt)) != 1
        || modDBE::Update_PO_Master_Tax_Amount(orderId, numberIn(screen->lbTaxAmt)) != 1
        || modDBE::Update_PO_Master_Total_Amount(orderId, numberIn(screen->lbTotalAmt)) != 1
        || modDBE::Update_PO_Master_Disc_Percent(orderId, numberIn(screen->lbDiscRate)) != 1
        || modDBE::Update_PO_Master_Balance_amount(orderId, numberIn(screen->lbBalanceAmt)) != 1)
        return false;
    db.clearError();
    const int onOrder = modDBE::getProduct_Purchase_Order_Qty(itemId);
    if (db.lastErrorCode() != 0 || modDBE::Update_Item_Master_Purchase_Order_Qty_Direct(itemId, onOrder) != 1)
        return false;
    return tx.commit();
}

}  // namespace

int frmPOAddItem::setPOtemListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

void frmPOAddItem::ProcessAddPOItem()
{
    const QString itemIdText = txtItemID->text();
    const int quantity = int(modGlobal::leadingNumber(txtOrderQty->text()));
    const double price = modGlobal::leadingNumber(txtPurchasePrice->text());
    const double amount = price * quantity;
    if (!(amount > 0)) {
        MessageService::showBox(QStringLiteral("The purchase order qty cannot be <=0"));
        txtOrderQty->setFocus();
        txtOrderQty->selectAll();
        return;
    }

    frmSalesInvoice* screen = frmSalesInvoice::instance();
    const bool saved = !screen->lbPO_No->text().isEmpty();
    const int orderId = int(modGlobal::leadingNumber(screen->lbPO_No->text()));

    PO_Detail = modDataType::LPO_Detail_Structure();
    if (saved) {
        PO_Detail.lpo_detail_id = modDBE::getTheLast_PO_Detail_ID();
        if (PO_Detail.lpo_detail_id == 0)
            return;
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

    modGlobal::AddRow_PO_Form_DetailList(PO_Detail);
    if (!saved) {
        modGlobal::setPO_AllAmtAndRate();
        screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());
        closeWindow();
        return;
    }

    const int listedRow = screen->lbPO_Detail_List->LastIndex();
    const bool stored = storeOnSavedOrder(PO_Detail, orderId, int(modGlobal::leadingNumber(itemIdText)));
    if (!stored)
        screen->lbPO_Detail_List->RemoveRow(listedRow);
    // The screen shows what the database holds, whether the line went in or not.
    modDBE::setPO_Form_Master(orderId);
    modDBE::setPO_Form_Detail(orderId);
    modGlobal::setPO_TaxableSubTotal();
    if (!stored) {
        MessageService::showBox(App::RSysDB().errorText());
        return;
    }
    closeWindow();
}
