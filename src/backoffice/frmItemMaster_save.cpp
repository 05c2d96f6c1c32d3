// The item card's save ("Process") and the two stock buttons ("Adjust", "Set O/B").
#include "app/MessageService.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmItemQtyAdjust.h"
#include "data/modDBE_item.h"
#include "data/modDBE_reference.h"
#include "backoffice/modDBE_item_ui.h"
#include "backoffice/modDBE_stock_ui.h"
#include "data/modDBE_stock.h"
#include "data/modDBE_users.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cmath>

using namespace DialogParts;

namespace {

double number(const QLineEdit* field)
{
    return modGlobal::leadingNumber(field->text());
}

int flag(const QCheckBox* box)
{
    return box->isChecked() ? 1 : 0;
}

// The stored type code of the type pop-up's text: "1" STOCK .. "5" MISCELLANEOUS.
QString typeCode(const QString& text)
{
    static const char* const kTypes[] = {"Stock", "Non-Stock", "Rent", "Service", "Miscellaneous"};
    for (int i = 0; i < 5; ++i)
        if (text.compare(QLatin1String(kTypes[i]), Qt::CaseInsensitive) == 0)
            return QString::number(i + 1);
    return QString();
}

// A reference pop-up: "N/A" or nothing gives code 0 and no name; any other text its id (0 when no
// row has it) and the text itself as the name.
struct Reference {
    int code = 0;
    QString name;
};

Reference lookup(const PopupMenu* menu, int (*idOf)(const QString&))
{
    const QString text = menu->Text();
    if (text.isEmpty() || text.compare(QLatin1String("N/A"), Qt::CaseInsensitive) == 0)
        return {};
    return {idOf(text), text};
}

}  // namespace

// Rights are checked where the action happens, by the session's user id.
bool frmItemMaster::administratorOrRefuse() const
{
    const int userId = Session::currentUserId();
    if (userId != 0 && modDBE::getUserMaster_CashierFlag(userId) == 0)
        return true;
    showOk(QStringLiteral("Only administrator can change the item information."));
    return false;
}

void frmItemMaster::cmdProcess_Action()
{
    if (!administratorOrRefuse())
        return;
    const double now = modGlobal::nowSeconds();

    // Checks in order; the first that fails takes the focus, without a message.
    if (txtItem_Name->text().isEmpty()) {
        txtItem_Name->setFocus();
        return;
    }
    for (QLineEdit* price : {txtSellingPrice, txtMinSellingPrice, txtPurchasePrice})
        if (number(price) < 0) {
            price->setFocus();
            return;
        }

    const bool insert = txtItem_ID->text().isEmpty();
    modDataType::Item_Master_Structure& r = ItemMaster;
    const Reference category = lookup(pmCategoryName, &modDBE::getCategoryID);
    const Reference color = lookup(pmColorName, &modDBE::getColorID);
    const Reference size = lookup(pmSizeName, &modDBE::getSizeID);
    const Reference family = lookup(pmFamilyName, &modDBE::getFamilyID);

    if (insert) {
        const int id = modDBE::getTheLast_Item_ID();
        r = modDataType::Item_Master_Structure();
        r.Item_ID = id;
        r.Item_Barcode = txtItem_Barcode->text().toUpper();
        r.Item_Code = modDBE::itemCode(id);
        r.Item_Name = txtItem_Name->text();
        r.Rel_item_group_no = id;
        r.Rel_Item_Group = QString();
        r.Item_Type = typeCode(pmItemType->Text());
        // The type is written once, by the insert: the pop-up stays locked whatever follows.
        pmItemType->setEnabled(false);
        r.category_code = category.code;
        r.Category_Name = category.name;
        r.Part_No = txtPartNo->text();
        r.stock_in_hand = int(modGlobal::leadingNumber(txtOnHand->text()));
        r.Allow_editing = 1;
        r.Item_Desc = txtItem_Desc->toPlainText();
    } else {
        r.Item_ID = int(modGlobal::leadingNumber(txtItem_ID->text()));
        r.Item_Barcode = txtItem_Barcode->text().toUpper();
        r.Item_Name = txtItem_Name->text().toUpper();
        r.Item_Desc = txtItem_Desc->toPlainText().toUpper();
        r.Part_No = txtPartNo->text();
        r.category_code = category.code;
        r.Category_Name = modDBE::getCategory_Name(category.code);
    }
    r.inactive_flag = flag(ckbHoldSales);
    r.item_void = flag(chkMarkAsDel);
    r.expiry_flag = flag(chbUsed);
    r.Costing_Type = pmCostingType->Text().toUpper();
    r.Last_Update = now;
    r.TaxType = pmTaxType->Text().toUpper();
    r.sellingPrice = number(txtSellingPrice);
    r.color_code = color.code;
    r.Color_Name = color.name;
    r.size_code = size.code;
    r.Size_Name = size.name;
    r.family_code = family.code;
    r.Family_Name = family.name;
    r.PO_cost = number(txtPurchasePrice);
    r.Item_Serial = txtItem_Serial->text();

    // The minimum price never exceeds the selling price: the field takes the selling price's text.
    if (number(txtSellingPrice) < number(txtMinSellingPrice))
        txtMinSellingPrice->setText(txtSellingPrice->text());
    r.Min_Selling_Price = number(txtMinSellingPrice);

    if (insert) {
        // A next id of 0 is a database error: nothing is stored under it.
        if (r.Item_ID == 0 || modDBE::Insert_Item_Master(r, imgItem->Image()) != 1) {
            MessageService::showBox(QStringLiteral("Fail to insert item"));
            return;
        }
        modDBE::setItemMasterForm_Master(r.Item_ID);
        const QString type = pmItemType->Text();
        const bool adjustable = type.compare(QLatin1String("STOCK"), Qt::CaseInsensitive) == 0
                                || type.compare(QLatin1String("RENT"), Qt::CaseInsensitive) == 0;
        MessageService::showBox(adjustable ? QStringLiteral("Add new item complete, you can adjust the item quality now")
                                           : QStringLiteral("Add new item complete"));
        return;
    }
    MessageService::showBox(modDBE::Update_Item_Master(r, imgItem->Image()) == 1
                                ? QStringLiteral("Update success")
                                : QStringLiteral("Fail to update item record"));
}

void frmItemMaster::cmdAdjustOnHand_Action()
{
    if (!administratorOrRefuse())
        return;
    if (txtItem_ID->text().isEmpty()) {
        MessageService::showBox(QStringLiteral("Please complete the add item first"));
        return;
    }
    frmItemQtyAdjust* adjust = frmItemQtyAdjust::instance();
    adjust->setItemQtyAdjustFormCallerType(QStringLiteral("ItemMasterForm"));
    modDBE::setItemQtyAdjustForm_Master(int(modGlobal::leadingNumber(txtItem_ID->text())));
}

void frmItemMaster::cmdSetOB_Action()
{
    if (!administratorOrRefuse())
        return;
    if (txtItem_ID->text().isEmpty()) {
        MessageService::showBox(QStringLiteral("Please select the item"));
        return;
    }
    if (modDBE::setItem_OB_Form(int(modGlobal::leadingNumber(txtItem_ID->text()))) != 1)
        MessageService::showBox(QStringLiteral("Error during set Item OB Form"));
}
