// The favourite tiles of the sales screen: pages of item tiles (newest pin first), moving between
// pages, removing a pin, and the tile click that puts the item on the open document.
#include "pos/frmSalesInvoice.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/Timer.h"
#include "data/modDBE_company.h"
#include "data/modDBE_item.h"
#include "pos/modDBE_purchase_ui.h"
#include "data/modDBE_stock.h"
#include "pos/frmPOAddItem.h"

#include <QLabel>
#include <cmath>

namespace {

constexpr int kCompanyRow = 100;
constexpr int kBadgeWidth = 25;
constexpr int kNameShownWhole = 13;  // characters; a longer name is cut to 13 and "..."

int whole(double value)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483647.0)
        return 0;
    return static_cast<int>(std::trunc(value));
}

bool is(const QString& text, const char* word)
{
    return text.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

// The tile caption: names of fewer than 14 characters whole, longer ones cut to 13 and "...".
// Characters are counted as the reader sees them, never splitting one.
QString tileName(const QString& name)
{
    const QList<uint> characters = name.toUcs4();
    if (characters.size() <= kNameShownWhole)
        return name;
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(characters.constData()), kNameShownWhole)
        + QStringLiteral("...");
}

void refusalDialog(const QString& message)
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message, QString(), 0, 1);
}

// Columns of a kept favourite row.
enum FavoriteColumn { kItemId = 0, kItemName = 1, kItemPicture = 2 };

// Empties all fifteen tiles and hides them; the kept rows and the page size stay.
void clearFavoriteTiles(frmSalesInvoice& screen)
{
    for (int i = 0; i < frmSalesInvoice::FavoriteTiles; ++i) {
        screen.imgItem[i]->setImage(QImage());
        screen.lbItemID[i]->clear();
        screen.lbItem_Name[i]->clear();
        screen.RRect[i]->hide();
    }
}

// Fills one page of tiles from the kept row at `position`, moving it past the rows shown. Pictures
// are decoded in memory.
void fillFavoritePage(frmSalesInvoice& screen, const std::vector<QVariantList>& rows, int& position, int perPage)
{
    const int count = static_cast<int>(rows.size());
    for (int i = 0; i < frmSalesInvoice::FavoriteTiles && i < perPage && position < count; ++i, ++position) {
        const QVariantList& row = rows[position];
        const QImage picture = modDBE::pictureFromBytes(row.value(kItemPicture).toByteArray());
        screen.imgItem[i]->setImage(modGlobal::GetThumbnail(picture, 121));
        screen.lbItemID[i]->setText(QString::number(row.value(kItemId).toInt()));
        screen.lbItem_Name[i]->setText(tileName(row.value(kItemName).toString()));
        screen.RRect[i]->show();
    }
}

}  // namespace

// ---- tile handlers ------------------------------------------------------------------------------------

// A press on a tile's picture: the badge moves over the picture, then the tile's item goes onto the
// open document.
bool frmSalesInvoice::imgItem_MouseDown(int index, int, int)
{
    if (index < 0 || index >= FavoriteTiles)
        return false;
    const QPoint corner = imgItem[index]->mapTo(lbPlusOne->parentWidget(), QPoint(0, 0));
    lbPlusOne->move(corner);
    lbPlusOne->raise();
    ProcessFavoriteListClicked(whole(modGlobal::leadingNumber(lbItemID[index]->text())));
    return false;
}

bool frmSalesInvoice::lbRemove_MouseDown(int index, int, int)
{
    if (index < 0 || index >= FavoriteTiles)
        return false;
    const int answer = modGlobal::ShowMessageDialog(
        true, true, false, QStringLiteral("Yes"), QStringLiteral("No"), QString(),
        QStringLiteral("Are you sure to remove this item from the favorite list  ?"), QString(), 3, 1);
    if (answer != 1)
        return false;
    modDBE::Remove_Item_Favorite_Master(whole(modGlobal::leadingNumber(lbItemID[index]->text())));
    Reload_Favorite_List();
    return false;
}

bool frmSalesInvoice::lbMovePrevious_MouseDown(int, int)
{
    setFavoriteListMovePrevious();
    return false;
}

bool frmSalesInvoice::lbMoveNext_MouseDown(int, int)
{
    setFavoriteListMoveNext();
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
    setFavoriteListPosition();
    Reload_Favorite_List();
}

// ---- pages --------------------------------------------------------------------------------------------

// Tiles per page follow the width of the product area: 5, 4, 3 or 2 columns of three.
void frmSalesInvoice::setFavoriteListPosition()
{
    const int w = Canvas7->width();
    if (w >= 665)
        MaxNumOfIcon = 15;
    else if (w >= 533)
        MaxNumOfIcon = 12;
    else if (w >= 400)
        MaxNumOfIcon = 9;
    else
        MaxNumOfIcon = 6;
}

// The kept rows are read once per reload; every page is filled from them without a query. After a
// fill, tiles 0 .. k-1 show rows RowCountPosition - k .. RowCountPosition - 1.
void frmSalesInvoice::Reload_Favorite_List()
{
    clearFavoriteTiles(*this);
    RowCountPosition = 0;
    RS_FavItem.clear();

    SqlConnection& db = App::RSysDB();
    // Newest pin first; pins of the same second by their order of pinning.
    SqlStatement q = db.prepare(QStringLiteral(
        "SELECT a.item_ID, a.item_name, a.item_picture FROM item_master a, item_favorite_master b "
        "WHERE a.item_id = b.item_id ORDER BY b.last_update DESC, b.item_favorite_ID DESC"));
    std::vector<QVariantList> rows;
    while (q.next())
        rows.push_back({q.intAt(0), q.textAt(1), q.blobAt(2)});
    if (q.failed() || !q.isValid()) {
        db.logError(QStringLiteral("frmSalesInvoice.Open()"));
        return;
    }
    RS_FavItem = std::move(rows);
    fillFavoritePage(*this, RS_FavItem, RowCountPosition, MaxNumOfIcon);
}

void frmSalesInvoice::setFavoriteListMoveNext()
{
    if (RowCountPosition >= static_cast<int>(RS_FavItem.size()))
        return;  // the last page is on screen
    clearFavoriteTiles(*this);
    fillFavoritePage(*this, RS_FavItem, RowCountPosition, MaxNumOfIcon);
}

void frmSalesInvoice::setFavoriteListMovePrevious()
{
    const int m = MaxNumOfIcon;
    if (RS_FavItem.empty() || m <= 0 || RowCountPosition <= m)
        return;  // the first page is on screen
    const int r = RowCountPosition % m;
    RowCountPosition -= (r != 0) ? m + r : 2 * m;
    clearFavoriteTiles(*this);
    fillFavoritePage(*this, RS_FavItem, RowCountPosition, MaxNumOfIcon);
}

// ---- the tile click -----------------------------------------------------------------------------------

void frmSalesInvoice::ProcessFavoriteListClicked(int itemId)
{
    const QString idText = QString::number(itemId);
    const QString mode = Current_Form_Type;
    const bool invoiceMode = is(mode, "INVOICE");
    const bool bookingMode = is(mode, "BOOKING");
    const bool poMode = is(mode, "PO");
    if (!invoiceMode && !bookingMode && !poMode)
        return;

    // 1. Checks, the first that applies refuses the item.
    if (modDBE::getProduct_Item_Void(itemId) == 1) {
        refusalDialog(QStringLiteral("This item is marked as deleted"));
        return;
    }
    if (modDBE::getProduct_Item_Hold(itemId) == 1) {
        refusalDialog(QStringLiteral("This item is hold"));
        return;
    }
    const QString type = modDBE::getProductType(idText).trimmed();
    if (invoiceMode) {
        if (type == QLatin1String("3") && modGlobal::checkSalesInvDetail_List_Item_Exist(itemId) == 1) {
            MessageService::showBox(QStringLiteral("Already exist in the invoice list"));
            return;
        }
        if ((type == QLatin1String("1") || type == QLatin1String("3"))
            && modDBE::getProduct_Remain_Qty(itemId) - modGlobal::getSalesInvoiceDetail_Listed_Qty(itemId) <= 0) {
            MessageService::showBox(QStringLiteral("Out of stock"));
            return;
        }
    } else if (bookingMode) {
        if (type == QLatin1String("3") && modGlobal::checkBookingDetail_List_item_Exist(itemId) == 1) {
            MessageService::showBox(QStringLiteral("Already exist in the booking list"));
            return;
        }
    } else {
        if (type == QLatin1String("3") && modGlobal::checkPODetail_List_item_Exist(itemId) == 1) {
            MessageService::showBox(QStringLiteral("Already exist in the purchase order list"));
            return;
        }
        if (type == QLatin1String("4") || type == QLatin1String("5")) {
            refusalDialog(QStringLiteral("This type of item cannot be purchased from vendor"));
            return;
        }
    }

    const bool quickSale = modDBE::getCompany_Master_InitalSetup(kCompanyRow) == 1;

    // The "+1" badge: every unit put on the document without the cashier's help.
    const auto showBadge = [this] {
        tmrPlusOne->setMode(Timer::Off);
        lbPlusOne->resize(kBadgeWidth, lbPlusOne->height());
        lbPlusOne->show();
        lbPlusOne->raise();
        tmrPlusOne->setMode(Timer::Multiple);
    };

    // 2-7. Purchase orders.
    if (poMode) {
        const bool saved = !lbPO_No->text().isEmpty();
        if (!saved && modGlobal::checkPODetail_List_item_Exist(itemId) == 1) {
            const int q = modGlobal::getPODetail_Listed_Item_Qty(itemId);
            const double p = modGlobal::getPODetail_Listed_Item_Qty_Price(itemId);
            modGlobal::Update_PODetail_Listed_Item(itemId, q + 1, p, p * (q + 1), QString());
            modGlobal::setPO_AllAmtAndRate();
            lbBalanceAmt->setText(lbTotalAmt->text());
            showBadge();
            return;
        }
        frmPOAddItem* dialog = frmPOAddItem::instance();
        dialog->setPOtemListCallerType(QStringLiteral("PO"));
        if (quickSale) {
            // An item that could not be filled in leaves the dialog holding another item: no add.
            if (modDBE::setAdd_PO_Item_Form(itemId, 1) != 1 || dialog->txtItemID->text().trimmed() != idText)
                return;
            dialog->ProcessAddPOItem();
            showBadge();
        } else {
            modDBE::setAdd_PO_Item_Form(itemId, 0);
        }
        return;
    }

    // 2. Invoices and bookings: the route.
    const bool unitPriced = type == QLatin1String("1") || type == QLatin1String("2") || type == QLatin1String("5");
    const bool saved = !(invoiceMode ? lbInv_No : lbBkg_No)->text().isEmpty();
    const bool listedWithoutRef = invoiceMode ? modGlobal::checkSalesInvDetail_List_Item_Exist_WithOut_Ref(itemId) == 1
                                              : modGlobal::checkBookingDetail_List_Item_Exist_WithOut_Ref(itemId) == 1;
    const bool listed = invoiceMode ? modGlobal::checkSalesInvDetail_List_Item_Exist(itemId) == 1
                                    : modGlobal::checkBookingDetail_List_item_Exist(itemId) == 1;

    if (unitPriced && !saved && listedWithoutRef) {
        // 3. One more unit on the listed line, as the product list does it; then the badge.
        addOneMoreUnit(itemId, invoiceMode);
        showBadge();
        return;
    }

    // 5, 6. The add-line dialog filled for the item, as the product list opens it; a quick add runs
    // the dialog's add at once and shows the badge.
    const bool quickAdd = unitPriced && !saved && quickSale && !listed;
    openAddLineDialog(idText, itemId, type, quickAdd);
    if (quickAdd)
        showBadge();
}
