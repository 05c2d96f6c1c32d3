#include "app/modGlobal_lists.h"

#include "app/modGlobal.h"
#include "app/widgets/ListBox.h"

#include <QtMath>

namespace modGlobal {

int getSalesInvoiceDetail_Listed_Qty(const ListBox* list, int itemId)
{
    if (!list || list->ListCount() == 0)
        return 0;
    const QString id = QString::number(itemId);
    double total = 0;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->Cell(row, 4) != id)
            continue;
        // Only this item's refund lines take units back; another item's refunds do not count here.
        const double qty = leadingNumber(list->Cell(row, 8));
        total += list->Cell(row, 7).startsWith(QLatin1String("REFUND"), Qt::CaseInsensitive) ? -qty : qty;
    }
    return qRound(total);
}

void Update_ProductSearchList_Stock_Qty(ListBox* list, int itemId, int change)
{
    if (!list)
        return;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (leadingNumber(list->Cell(row, 0)) != itemId)
            continue;
        list->setCell(row, 3, QString::number(leadingNumber(list->Cell(row, 3)) + change, 'g', 15));
        return;
    }
}

}  // namespace modGlobal
