#include "pos/frmAdvanceItemSearch.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "backoffice/modDBE_item_ui.h"
#include "data/modDBE_item.h"

#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QPointer>
#include <algorithm>

using namespace DialogParts;

namespace {
QPointer<frmAdvanceItemSearch> g_instance;
}

frmAdvanceItemSearch* frmAdvanceItemSearch::instance()
{
    if (!g_instance)
        g_instance = new frmAdvanceItemSearch();
    return g_instance;
}

frmAdvanceItemSearch* frmAdvanceItemSearch::existing()
{
    return g_instance;
}

frmAdvanceItemSearch::frmAdvanceItemSearch(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAdvanceItemSearch"));
    setWindowTitle(QStringLiteral("Advance Item Search"));
    lbItemList = named(new ListBox(this), "lbItemList");
    imgItem = named(new ImageWell(this), "imgItem");
    imgItem->setMinimumSize(180, 180);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(lbItemList, 1);
    layout->addWidget(imgItem);
    lbItemList->onChange = [this] { lbItemList_Change(); };
}

void frmAdvanceItemSearch::lbItemList_Change()
{
    std::vector<int> rows;
    if (lbItemList->selectionModel())
        for (const QModelIndex& index : lbItemList->selectionModel()->selectedRows())
            rows.push_back(index.row());
    if (rows.empty() && lbItemList->ListIndex() >= 0)
        rows.push_back(lbItemList->ListIndex());
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        modDBE::setAdvanceItemSearchForm(int(modGlobal::leadingNumber(lbItemList->Cell(row, 0))));
}

int frmAdvanceItemSearch::setAdvanceItemSearchCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}
