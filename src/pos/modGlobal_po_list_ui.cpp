// The purchase-order line list of the sales screen: appending a line, and the lookups and in-place
// update of an item's listed line.
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "pos/frmSalesInvoice.h"
#include "records/modDataType_purchase.h"

namespace modGlobal {

namespace {

constexpr int kItemId = 2;
constexpr int kQty = 6;
constexpr int kPrice = 7;
constexpr int kAmount = 8;
constexpr int kTaxType = 9;

ListBox* poLines()
{
    return frmSalesInvoice::instance()->lbPO_Detail_List;
}

// The first row of the item, -1 when it is not listed.
int itemRow(int itemId)
{
    const ListBox* list = poLines();
    const QString id = QString::number(itemId);
    for (int row = 0; row < list->ListCount(); ++row)
        if (list->Cell(row, kItemId).compare(id, Qt::CaseInsensitive) == 0)
            return row;
    return -1;
}

double cellOfItem(int itemId, int column)
{
    const int row = itemRow(itemId);
    return row < 0 ? 0.0 : leadingNumber(poLines()->Cell(row, column));
}

}  // namespace

int AddRow_PO_Form_DetailList(modDataType::LPO_Detail_Structure line)
{
    // The line amount travels in the FC field; LPO_item_amount is not read.
    poLines()->AddRow({
        QString::number(line.lpo_detail_id),
        line.LPO_No.Get(),
        line.Item_Code.Get().mid(3),
        line.Item_Part_No.Get(),
        line.Item_Name.Get(),
        line.Item_Desc.Get(),
        QString::number(line.lpo_qty),
        getRoundedAndFormatedWith2DigitString(line.LPO_unit_price),
        getRoundedAndFormatedWith2DigitString(line.LPO_fc_item_amount),
        line.TaxType.Get(),
        line.Item_Type.Get(),
    });
    return 1;
}

int checkPODetail_List_item_Exist(int itemId)
{
    return itemRow(itemId) >= 0 ? 1 : 0;
}

int getPODetail_Listed_Item_Qty(int itemId)
{
    return static_cast<int>(cellOfItem(itemId, kQty));
}

double getPODetail_Listed_Item_Qty_Price(int itemId)
{
    return cellOfItem(itemId, kPrice);
}

double getPODetail_Listed_Item_Amount(int itemId)
{
    return cellOfItem(itemId, kAmount);
}

int Update_PODetail_Listed_Item(int itemId, int quantity, double unitPrice, double amount, const QString& taxable)
{
    const int row = itemRow(itemId);
    if (row < 0)
        return 0;
    ListBox* list = poLines();
    list->setCell(row, kQty, QString::number(quantity));
    list->setCell(row, kPrice, getRoundedAndFormatedWith2DigitString(unitPrice));
    list->setCell(row, kAmount, getRoundedAndFormatedWith2DigitString(amount));
    if (!taxable.isEmpty())
        list->setCell(row, kTaxType, taxable);
    return 1;
}

}  // namespace modGlobal
