// Product search, the product list and the favourite tiles of the sales screen. The handlers are
// bound to their controls; the bodies left empty here are still to be written.
#include "pos/frmSalesInvoice.h"

#include "app/widgets/ListBox.h"
#include "app/widgets/Timer.h"

#include <QLabel>

// ---- search field and product list ----

void frmSalesInvoice::txtProdSearch_GotFocus()
{
}

bool frmSalesInvoice::txtProdSearch_KeyDown(QKeyEvent*)
{
    return false;
}

void frmSalesInvoice::txtProdSearch_TextChange()
{
}

bool frmSalesInvoice::lbPoductList_KeyDown(QKeyEvent*)
{
    return false;
}

void frmSalesInvoice::lbPoductList_GotFocus()
{
    // Nothing to do when the list gets the focus.
}

bool frmSalesInvoice::lbPoductList_CellBackgroundPaint(QPainter&, int, int, const QSize&)
{
    return false;
}

void frmSalesInvoice::lbPoductList_DoubleClick()
{
}

void frmSalesInvoice::lbPoductList_Change()
{
}

bool frmSalesInvoice::lbPoductList_CellTextPaint(QPainter&, int, int, int, int, const QSize&)
{
    return false;
}

void frmSalesInvoice::lbPoductList_Open()
{
    lbPoductList->setColumnAlignment(3, Qt::AlignRight);  // S.Q
    lbPoductList->setColumnAlignment(4, Qt::AlignRight);  // Bk.Q
}

bool frmSalesInvoice::lbAdvanceSearch_MouseDown(int, int)
{
    return false;
}

void frmSalesInvoice::pmByItem_Change()
{
}

bool frmSalesInvoice::lbLoadFavoriteList_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbAddFavorite_MouseDown(int, int)
{
    return false;
}

void frmSalesInvoice::cmdProdSearch_Action()
{
}

WorkerThread::Finish frmSalesInvoice::ItemSearchThread_Run(const WorkerThread::Run&, const QString&, const QString&)
{
    return {};
}

void frmSalesInvoice::tmrCallItemSeachThread_Action()
{
}

void frmSalesInvoice::ProcessItemListSelected()
{
}

void frmSalesInvoice::LoadFavoriteListing()
{
}

// One step of the "+1" badge: it narrows by a pixel a step, its text cut from the right, and
// hides itself once it has no width left.
void frmSalesInvoice::tmrPlusOne_Action()
{
    if (lbPlusOne->width() > 0) {
        lbPlusOne->resize(lbPlusOne->width() - 1, lbPlusOne->height());
        return;
    }
    tmrPlusOne->setMode(Timer::Off);
    lbPlusOne->hide();
}

void frmSalesInvoice::ClearItemList()
{
}
