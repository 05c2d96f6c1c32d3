// The item functions that write into windows: each loads its data first (core), then fills the
// window's controls here.
#include "backoffice/modDBE_item_ui.h"

#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmItemMaster.h"
#include "data/modDBE_item.h"
#include "pos/frmAdvanceItemSearch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace modDBE {

namespace {

void selectByText(PopupMenu* menu, const QString& text, const char* const* entries, int count)
{
    for (int i = 0; i < count; ++i)
        if (text.compare(QLatin1String(entries[i]), Qt::CaseInsensitive) == 0) {
            menu->setListIndex(i);
            return;
        }
    // Any other text leaves the selection as it was.
}

void selectByName(PopupMenu* menu, const QString& name)
{
    menu->setListIndex(modGlobal::get_Popupmenu_ListIndex(menu, name));
}

}  // namespace

int setItemMasterForm_Master(int itemId)
{
    ItemMasterCard c;
    bool found = false;
    if (loadItemMasterCard(itemId, c, found) != 1)
        return 0;
    if (!found)
        return 1;  // the card stays as it was

    frmItemMaster* f = frmItemMaster::instance();
    f->txtItem_ID->setText(QString::number(itemId));
    f->txtItem_Name->setText(c.itemName);
    f->txtItem_Barcode->setText(c.itemBarcode);
    f->txtItem_Desc->setPlainText(c.itemDesc);
    f->txtPartNo->setText(c.partNo);
    bool numeric = false;
    const int type = c.itemType.trimmed().toInt(&numeric);
    f->pmItemType->setListIndex(numeric && type >= 1 && type <= f->pmItemType->ListCount() ? type - 1 : -1);
    f->pmItemType->setEnabled(false);
    static const char* const kCosting[] = {"FIFO", "LIFO", "AVERAGE"};
    selectByText(f->pmCostingType, c.costingType, kCosting, 3);
    static const char* const kTax[] = {"TAXABLE", "EXEMPTED"};
    selectByText(f->pmTaxType, c.taxType, kTax, 2);
    f->txtSellingPrice->setText(modGlobal::getRoundedAndFormatedWith2DigitString(c.sellingPrice));
    f->txtAverageCost->setText(modGlobal::getRoundedAndFormatedWith2DigitString(c.averageCost));
    f->txtOnHand->setText(QString::number(c.stockInHand));
    f->txtStockValue->setText(modGlobal::getRoundedAndFormatedWith2DigitString(c.stockAmount));
    f->txtCommitedQty->setText(QString::number(c.soldQty));
    f->txtOrderedQty->setText(QString::number(c.purchaseOrderQty));
    selectByName(f->pmCategoryName, c.categoryName);
    selectByName(f->pmColorName, c.colorName);
    selectByName(f->pmSizeName, c.sizeName);
    f->txtPurchasePrice->setText(plainNumberText(c.poCost));
    f->txtItem_Serial->setText(c.itemSerial);
    selectByName(f->pmFamilyName, c.familyName);
    f->chkMarkAsDel->setChecked(c.itemVoid == 1);
    f->ckbHoldSales->setChecked(c.inactiveFlag == 1);
    f->chbUsed->setChecked(c.expiryFlag == 1);
    f->txtMinSellingPrice->setText(plainNumberText(c.minSellingPrice));
    f->imgItem->setImage(modGlobal::GetThumbnail(c.picture, 180));

    // Stock and rent items can be adjusted and show their costing type; other types (non-stock,
    // service, miscellaneous and unknown codes) carry no stock, so all three are hidden.
    const bool stockKept = numeric && (type == 1 || type == 3);
    f->cmdAdjustOnHand->setVisible(stockKept);
    f->lbItem_CostingType->setVisible(stockKept);
    f->pmCostingType->setVisible(stockKept);
    return 1;
}

int setAdvanceItemSearchForm(int itemId)
{
    QImage picture;
    bool found = false;
    if (loadItemPicture(itemId, picture, found, QStringLiteral("modDBE.setAdvanceItemSearchForm()")) != 1 || !found)
        return 0;  // the picture shown stays
    frmAdvanceItemSearch::instance()->imgItem->setImage(modGlobal::GetThumbnail(picture, 180));
    return 0;
}

}  // namespace modDBE
