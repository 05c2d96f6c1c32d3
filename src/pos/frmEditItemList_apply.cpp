// The line-edit dialog's work: loading the line's item, recomputing the figures while the user
// types, and "Done", which checks the edit and rewrites the listed line and the document's totals.
// Nothing here writes to the database: the line is stored with its document.
#include "pos/frmEditItemList.h"

#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_item.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_stock.h"
#include "pos/DocumentDialogData.h"
#include "pos/frmSalesInvoice.h"

#include <QCheckBox>
#include <QLabel>
#include <algorithm>
#include <cmath>

namespace {

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

double number(const QString& text)
{
    return modGlobal::leadingNumber(text);
}

// The number with its fraction dropped, held within the range of an int.
int whole(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

QString money(double value)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(value);
}

}  // namespace

int frmEditItemList::setEditItemList(const QString& itemId, int flag)
{
    static const QString tag = QStringLiteral("frmEditItemList.setEditItemList()");
    documentdialogs::ItemPanel item;
    const int read = documentdialogs::readItemPanel(itemId, item, tag);
    if (read != 1) {
        // A line whose item cannot be read cannot be checked against it: the dialog is not shown.
        if (read == 0)
            modGlobal::WriteLog(tag, QStringLiteral("No item has the id ") + itemId);
        closeWindow();
        return 0;
    }
    txtItemID->setText(item.itemId);
    txtItemDesc->setText(item.description);
    txtBarCode->setText(item.barcode);
    txtitemName->setText(item.name);
    if (!item.typeName.isEmpty())
        txtItemType->setText(item.typeName);
    Calculate_Amount();
    imgItem->setImage(modGlobal::GetThumbnail(item.picture, 240));
    if (flag == 0)
        show();
    return 1;
}

void frmEditItemList::Calculate_Amount()
{
    recompute(false);
}

void frmEditItemList::recompute(bool exact)
{
    // The discount counts the quantity as typed while the user types; "Done" counts the units the
    // line will carry, so that the stored discount and amount agree.
    const double quantity = exact ? whole(number(txtInv_Qty->text())) : number(txtInv_Qty->text());
    const double discount = quantity * number(txtTrade_Disc_Amt_Per_Qty->text());
    txtTrade_Disc_Amt->setText(exact ? modGlobal::plainNumberText(discount) : money(discount));
    modGlobal::setAddEditItemListDiscountRateAndAmount();
}

void frmEditItemList::cmdAdd_Click()
{
    const QString taxable = chbTaxable->isChecked() ? QStringLiteral("Taxable") : QStringLiteral("Exempted");
    const int itemId = whole(number(txtItemID->text()));
    const bool po = sameText(CallerTypeDesc, "PO");

    // A line carries at least one whole unit.
    if (whole(number(txtInv_Qty->text())) < 1) {
        MessageService::showBox(QStringLiteral("The Qty of Item should not be 0"));
        txtInv_Qty->setFocus();
        return;
    }

    if (!po) {
        const double minimum = modDBE::getProduct_Min_Selling_Price(itemId);
        if (number(txtInv_Qty_Price->text()) - number(txtTrade_Disc_Amt_Per_Qty->text()) < minimum) {
            DialogParts::showOk(QStringLiteral("The selling price is lower than the min. selling price"),
                                QStringLiteral("The min. selling price is ") + money(minimum), 3);
            txtInv_Qty_Price->setFocus();
            return;
        }
    }

    recompute(true);
    if (number(txtAmt->text()) < 0)
        return;  // the recompute has put the focus on the discount per unit

    const int quantity = whole(number(txtInv_Qty->text()));
    const double price = number(txtInv_Qty_Price->text());
    const double discount = number(txtTrade_Disc_Amt->text());
    const double amount = number(txtAmt->text());
    frmSalesInvoice* screen = frmSalesInvoice::instance();

    if (sameText(CallerTypeDesc, "INVOICE")) {
        // The quantity in stock as shown since the opening.
        if (modDBE::getProductType(txtItemID->text()).trimmed() == QLatin1String("1")
            && number(txtAvailableQty->text()) < number(txtInv_Qty->text())) {
            MessageService::showBox(QStringLiteral("Out of stock"));
            return;
        }
        if (modGlobal::checkSalesInvDetail_List_Item_Exist_WithOut_Ref(itemId) != 1)
            return;
        modGlobal::Update_SalesInvoiceDetail_Listed_Item(itemId, quantity, price, discount, amount, taxable);
        modGlobal::setSaleInvAllAmtAndRate();
        screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());
        if (!screen->lbInv_Ref_No->text().isEmpty()) {
            // An invoice made from a booking owes its total less the booking's open deposits.
            const double deposits = modDBE::getBooking_Remain_Deposit(whole(number(screen->lbInv_Ref_No->text())));
            screen->lbBalanceAmt->setText(money(modGlobal::roundMoney(number(screen->lbTotalAmt->text()) - deposits)));
        }
    } else if (sameText(CallerTypeDesc, "BOOKING")) {
        modGlobal::Update_BookingDetail_Listed_Item(itemId, quantity, price, discount, amount, taxable);
        modGlobal::setBookingAllAmtAndRate();
        screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());
    } else if (po) {
        modGlobal::Update_PODetail_Listed_Item(itemId, quantity, price, amount, taxable);
        modGlobal::setPO_AllAmtAndRate();
        screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());
    } else {
        return;
    }
    closeWindow();
}
