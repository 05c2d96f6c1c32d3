// The favourite tiles of the sales screen: pages of item tiles, moving between pages, the tile
// click and removing a favourite.
#include "pos/frmSalesInvoice.h"

#include "app/widgets/PagePanel.h"
#include "app/widgets/Timer.h"

#include <QLabel>

bool frmSalesInvoice::imgItem_MouseDown(int, int, int)
{
    return false;
}

bool frmSalesInvoice::lbRemove_MouseDown(int, int, int)
{
    return false;
}

bool frmSalesInvoice::lbMovePrevious_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbMoveNext_MouseDown(int, int)
{
    return false;
}

// "Q" under the tiles: back to the search page, ready for the next scan.
bool frmSalesInvoice::lbQuitFavoriteIcon_MouseDown(int, int)
{
    PagePanel4->setValue(0);
    txtProdSearch->setFocus();
    return false;
}

// "Favorite" on the top bar: the tiles page, freshly filled.
bool frmSalesInvoice::lbFavoriteList_MouseDown(int, int)
{
    PagePanel4->setValue(1);
    Reload_Favorite_List();
    return false;
}

void frmSalesInvoice::tmrRefreshPagePanel_Action()
{
}

void frmSalesInvoice::Reload_Favorite_List()
{
}

void frmSalesInvoice::setFavoriteListMoveNext()
{
}

void frmSalesInvoice::setFavoriteListMovePrevious()
{
}

void frmSalesInvoice::setFavoriteListPosition()
{
}

void frmSalesInvoice::ProcessFavoriteListClicked(int)
{
}
