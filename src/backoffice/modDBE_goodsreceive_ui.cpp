// The goods-receiving window's fills: rows are read in the core (modDBE_goodsreceive.cpp), the
// controls are written here. Nothing is written when the read fails.
#include "backoffice/modDBE_goodsreceive_ui.h"

#include "data/modDBE_goodsreceive.h"

#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmPurchaseReceive.h"

#include <QLabel>

namespace modDBE {

namespace {
void appendLine(ListBox* list, const QStringList& cells)
{
    list->AddRow();
    const int row = list->LastIndex();
    for (int column = 0; column < cells.size(); ++column)
        list->setCell(row, column, cells[column]);
}
}  // namespace

int setPurchaseReceive_LPO_Detail_List(int orderId)
{
    std::vector<QStringList> rows;
    if (readPurchaseReceive_LPO_Detail_List(orderId, rows) != 1)
        return 0;
    ListBox* list = frmPurchaseReceive::instance()->lbPOItemList;
    list->DeleteAllRows();
    for (const QStringList& cells : rows)
        appendLine(list, cells);
    return 1;
}

int setPurchaseReceive_LPO_Detail_List_AddRow(int lpoDetailId)
{
    QStringList cells;
    if (readPurchaseReceive_LPO_Detail_Row(lpoDetailId, cells) != 1)
        return 0;
    appendLine(frmPurchaseReceive::instance()->lbPOItemList, cells);
    return 1;
}

int setPurchaseReceive_Item_Info(int lpoDetailId)
{
    PurchaseReceiveItemInfo info;
    if (readPurchaseReceive_Item_Info(lpoDetailId, info) != 1)
        return 0;
    frmPurchaseReceive* w = frmPurchaseReceive::instance();
    w->lbLPO_DTL_ID->setText(info.lbLPO_DTL_ID);
    w->lbItemDesc->setText(info.lbItemDesc);
    w->lbItem_ID->setText(info.lbItem_ID);
    w->lbItem_Type->setText(info.lbItem_Type);
    w->ImageWell1->setImage(info.picture);  // none clears the well
    return 1;
}

}  // namespace modDBE
