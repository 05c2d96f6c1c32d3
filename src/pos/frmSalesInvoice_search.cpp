// Product search on the sales screen: the search box with its five modes and its print shortcut,
// the type-ahead name search, the product list, taking the selected product onto the open
// document, the favourites listing and "Add To Favorite".
//
// The product list is changed on the main thread only. The type-ahead search runs its statements
// on the search thread's own connection and hands its rows back; only the newest run's rows reach
// the list (WorkerThread drops the others), and every fill made here on the main thread supersedes
// a type-ahead still counting down or running. A press on the list while a type-ahead is under way
// runs that search at once, so the press acts on the rows of the text typed and no later result
// replaces the rows under the pointer.
#include "pos/frmSalesInvoice.h"

#include "app/App.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/Timer.h"
#include "data/modDBE_company.h"
#include "data/modDBE_item.h"
#include "data/modDBE_item_search.h"
#include "pos/modDBE_purchase_ui.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_stock.h"
#include "data/modDBE_users.h"
#include "pos/SalesScreenSupport.h"
#include "pos/frmAdvanceItemSearch.h"
#include "pos/frmInvAddItem.h"
#include "pos/frmPOAddItem.h"
#include "reports/documents/BlankPageReport.h"
#include "reports/engine/frmShowReport.h"

#include <QLabel>

using namespace SalesScreen;

namespace {

constexpr int kCompanyId = 100;

// The print shortcut: a search text that begins with "=" (outer blanks aside) is a password.
bool isPasswordText(const QString& text)
{
    return text.trimmed().startsWith(QLatin1Char('='));
}

// The rows of the type-ahead search for the text, read on the calling thread's own connection and
// matched in that thread's memory (the engine would decode and compare every name of the shop);
// false when it has nothing to show (not the name mode, a password on its way, or a database
// error, logged by the data layer).
bool readTypeAheadRows(const QString& modeText, const QString& searchText, std::vector<QStringList>& rows)
{
    modDBE::ItemSearchMode mode;
    if (isPasswordText(searchText) || !modDBE::itemSearchModeOf(modeText, mode) ||
        mode != modDBE::ItemSearchMode::Name)
        return false;
    return modDBE::readItemNameSearchRows(searchText, rows);
}

const QColor kListText(0xCC, 0xCC, 0xCC);
const QColor kRed(0xFF, 0x0A, 0x06);
const QColor kHold(0x00, 0x00, 0x80);

}  // namespace

// ---- search box ----------------------------------------------------------------------------------

void frmSalesInvoice::txtProdSearch_GotFocus()
{
    txtProdSearch->selectAll();
}

bool frmSalesInvoice::txtProdSearch_KeyDown(QKeyEvent* key)
{
    if (!isReturnOrEnter(keyCode(key)))
        return false;

    const QString typed = txtProdSearch->text();
    const QString cleaned = modGlobal::EscapeSQLDataWithTrim(typed);

    // The print shortcut: the text after "=" is the current user's password. It is verified the
    // way a log-in is, never logged or searched for, and the box is emptied whatever the outcome.
    if (cleaned.startsWith(QLatin1Char('='))) {
        const bool match = modDBE::verifyUserMaster_User_Password(Session::currentUserId(), cleaned.mid(1)) == 1;
        txtProdSearch->clear();
        if (!match) {
            notice(QStringLiteral("Wrong password !"), 3);
            return false;
        }
        modDBE::setReport_Blank_72(true, frmShowReport::instance()->report(), 100);
        if (frmShowReport* preview = frmShowReport::existing())
            preview->close();
        return false;
    }

    if (cleaned != typed)
        txtProdSearch->setText(cleaned);
    if (cleaned.isEmpty())
        return false;

    modDBE::ItemSearchMode mode;
    if (!modDBE::itemSearchModeOf(pmByItem->Text(), mode))
        return false;

    // This search replaces the list: a type-ahead still on its way must not write over it later.
    supersedeTypeAhead();

    const qint64 count = modDBE::countItemSearch(mode, cleaned);
    if (count < 0)
        return false;  // logged by the data layer; the list stays as it was
    if (count == 0) {
        notice(QStringLiteral("No record found"));
        lbPoductList->DeleteAllRows();
        txtProdSearch->setFocus();
        return false;
    }

    SqlStatement rs = modDBE::selectItemSearch(mode, cleaned);
    if (!rs.isValid())
        return false;
    const std::vector<QStringList> rows = App::readItemSearchRows(rs);
    if (rs.failed()) {
        App::RSysDB().logError(QStringLiteral("frmSalesInvoice.txtProdSearch_KeyDown()"));
        return false;  // no partial rows
    }
    App::populateItemSearchListBox_MultLine(lbPoductList, rows);
    if (lbPoductList->ListCount() == 0)
        return false;

    lbPoductList->setListIndex(0);
    if (mode == modDBE::ItemSearchMode::Barcode) {
        // One barcode hit is taken at once; the box is then ready for the next scan.
        if (lbPoductList->ListCount() == 1) {
            lbPoductList->setFocus();
            ProcessItemListSelected();
        }
        txtProdSearch->setFocus();
        txtProdSearch_GotFocus();
    } else {
        lbPoductList->setFocus();
    }
    return false;
}

void frmSalesInvoice::txtProdSearch_TextChange()
{
    const QString text = txtProdSearch->text();
    if (isPasswordText(text)) {
        // A password is on its way: masked, and no type-ahead will search for it.
        txtProdSearch->setPasswordMode(true);
        tmrCallItemSeachThread->setMode(Timer::Off);
        return;
    }
    txtProdSearch->setPasswordMode(false);
    if (!text.isEmpty() && sameText(pmByItem->Text(), "BY NAME")) {
        // Restarted: the search runs 400 ms after the last change.
        tmrCallItemSeachThread->setMode(Timer::Off);
        tmrCallItemSeachThread->setMode(Timer::Single);
    }
}

void frmSalesInvoice::pmByItem_Change()
{
    txtProdSearch->setFocus();
}

bool frmSalesInvoice::lbAdvanceSearch_MouseDown(int, int)
{
    // The advanced search fills the product list with its pick.
    supersedeTypeAhead();
    frmAdvanceItemSearch* search = frmAdvanceItemSearch::instance();
    search->setAdvanceItemSearchCallerType(Current_Form_Type);
    search->show();
    return false;
}

// The hidden "Search" button: every item, marked-deleted ones included.
void frmSalesInvoice::cmdProdSearch_Action()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement rs = db.prepare(QStringLiteral(
        "select item_ID, item_Name, item_type, stock_in_hand, Booked_Qty, item_desc, color_code, size_code, "
        "item_void, inactive_flag from item_master"));
    const std::vector<QStringList> rows = App::readItemSearchRows(rs);
    if (rs.failed()) {
        db.logError(QStringLiteral("frmSalesInvoice.cmdProdSearch_Action()"));
        return;
    }
    showProductRows(rows);
}

void frmSalesInvoice::showProductRows(const std::vector<QStringList>& rows)
{
    supersedeTypeAhead();
    App::populateItemSearchListBox_MultLine(lbPoductList, rows);
    if (lbPoductList->ListCount() > 0) {
        lbPoductList->setListIndex(0);
        lbPoductList->setFocus();
    }
}

// ---- type-ahead name search -----------------------------------------------------------------------

void frmSalesInvoice::tmrCallItemSeachThread_Action()
{
    const QString modeText = pmByItem->Text();
    const QString searchText = txtProdSearch->text();
    if (isPasswordText(searchText))
        return;
    // A new start supersedes the run before it: its rows, should it still finish, are dropped.
    typeAheadRun_ = ItemSearchThread->Start([this, modeText, searchText](const WorkerThread::Run& run) {
        return ItemSearchThread_Run(run, modeText, searchText);
    });
}

WorkerThread::Finish frmSalesInvoice::ItemSearchThread_Run(const WorkerThread::Run& run, const QString& modeText,
                                                           const QString& searchText)
{
    // Runs on the search thread: App::RSysDB() is that thread's own connection, and no control is
    // touched here. The rows read are the count too (none found clears the list).
    if (run.cancelled())
        return {};
    std::vector<QStringList> rows;
    if (!readTypeAheadRows(modeText, searchText, rows))
        return {};
    // On the main thread, in one step.
    return [this, rows = std::move(rows)] { showTypeAheadRows(rows); };
}

// The rows replace the list's rows and the first is selected; the focus stays where it is.
void frmSalesInvoice::showTypeAheadRows(const std::vector<QStringList>& rows)
{
    App::populateItemSearchListBox_MultLine(lbPoductList, rows);
    if (lbPoductList->ListCount() > 0)
        lbPoductList->setListIndex(0);
}

// From the change of the text until its rows are shown: counting down, or started and not back.
bool frmSalesInvoice::typeAheadUnderWay() const
{
    // Runs end in order, so while any is pending the newest has not ended.
    return tmrCallItemSeachThread->Mode() != Timer::Off ||
           (ItemSearchThread->isNewest(typeAheadRun_) && ItemSearchThread->State() == WorkerThread::Running);
}

void frmSalesInvoice::supersedeTypeAhead()
{
    tmrCallItemSeachThread->setMode(Timer::Off);
    ItemSearchThread->Kill();
}

// A press on the product list while the rows of the text typed are still to come: the search runs
// now, on this thread, and the press then lands on its rows.
void frmSalesInvoice::lbPoductList_Pressed()
{
    if (!typeAheadUnderWay())
        return;
    const QString modeText = pmByItem->Text();
    const QString searchText = txtProdSearch->text();
    supersedeTypeAhead();
    std::vector<QStringList> rows;
    if (readTypeAheadRows(modeText, searchText, rows))
        showTypeAheadRows(rows);
}

// ---- product list ------------------------------------------------------------------------------------

bool frmSalesInvoice::lbPoductList_KeyDown(QKeyEvent* key)
{
    const int row = lbPoductList->ListIndex();
    if (row < 0)
        return false;
    const int code = keyCode(key);
    if (isReturnOrEnter(code)) {
        ProcessItemListSelected();
    } else if (isBackspaceOrDelete(code)) {
        const int itemId = wholeNumber(lbPoductList->Cell(row, 0));
        if (modDBE::CheckFavoriteItemExist(itemId) != 1)
            return false;
        if (modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Confirm"), QStringLiteral("Cancel"), QString(),
                                         QStringLiteral("Do you confirm to remove this item from favorite ?"),
                                         QString(), 3, 2)
            == 1) {
            modDBE::Remove_Item_Favorite_Master(itemId);
            LoadFavoriteListing();
        }
    }
    return false;
}

void frmSalesInvoice::lbPoductList_GotFocus()
{
    // Nothing to do when the list gets the focus.
}

void frmSalesInvoice::lbPoductList_DoubleClick()
{
    if (lbPoductList->ListIndex() >= 0)
        ProcessItemListSelected();
}

void frmSalesInvoice::lbPoductList_Change()
{
    imgWall->setImage(QImage());
    const int row = lbPoductList->ListIndex();
    if (row < 0)
        return;
    const QImage picture = modDBE::getProduct_Picture(wholeNumber(lbPoductList->Cell(row, 0)));
    if (!picture.isNull())
        imgWall->setImage(modGlobal::GetThumbnail(picture, 220));
}

bool frmSalesInvoice::lbPoductList_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    QColor fill;
    if (row == lbPoductList->ListIndex())
        fill = QColor(0xFF, 0x80, 0x00);
    else if (row % 2 == 0)
        fill = QColor(0x4C, 0x4C, 0x4C);
    else
        fill = QColor(0x66, 0x66, 0x66);
    g.fillRect(QRect(QPoint(0, 0), cell), fill);
    return true;
}

bool frmSalesInvoice::lbPoductList_CellTextPaint(QPainter& g, int row, int column, int x, int, const QSize& cell)
{
    constexpr int kNameBaseline = 16;
    const int width = cell.width() - x;

    QFont nameFont = lbPoductList->font();
    nameFont.setBold(true);
    nameFont.setPixelSize(14);

    // On hold (navy), marked as deleted (red, drawn over the navy): a line through the name.
    const int strikeY = kNameBaseline - QFontMetrics(nameFont).xHeight() / 2;
    if (lbPoductList->Cell(row, 9) == QLatin1String("1")) {
        g.setPen(kHold);
        g.drawLine(0, strikeY, cell.width(), strikeY);
    }
    if (lbPoductList->Cell(row, 8) == QLatin1String("1")) {
        g.setPen(kRed);
        g.drawLine(0, strikeY, cell.width(), strikeY);
    }

    if (column == 1) {
        g.setPen(kListText);
        g.setFont(nameFont);
        drawElided(g, x, kNameBaseline, width, lbPoductList->Cell(row, 1));

        QFont detailFont = lbPoductList->font();
        detailFont.setBold(false);
        detailFont.setPixelSize(10);
        g.setFont(detailFont);
        const QStringList lines = lbPoductList->Cell(row, 5).split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines.at(i);
            if (line.size() > 80)
                line = modGlobal::CutString_With_DotEnding(line, 80);
            drawWrapped(g, x, 30 + 12 * i, width, line);
        }
        return true;
    }

    g.setFont(lbPoductList->font());
    g.setPen(lbPoductList->Cell(row, 3) == QLatin1String("0") ? kRed : kListText);
    drawElided(g, x, kNameBaseline, width, lbPoductList->Cell(row, column));
    return true;
}

void frmSalesInvoice::lbPoductList_Open()
{
    lbPoductList->setColumnAlignment(3, Qt::AlignRight);  // S.Q
    lbPoductList->setColumnAlignment(4, Qt::AlignRight);  // Bk.Q
}

// ---- favourites in the product list -----------------------------------------------------------------

bool frmSalesInvoice::lbLoadFavoriteList_MouseDown(int, int)
{
    LoadFavoriteListing();
    return false;
}

void frmSalesInvoice::LoadFavoriteListing()
{
    const QString tag = QStringLiteral("frmSalesInvoice.lbLoadFavoriteList()");
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral(
        "SELECT count(*) as counter FROM item_master a, item_favorite_master b where a.item_id=b.item_id"));
    if (!count.next()) {
        db.logError(tag);
        return;
    }
    supersedeTypeAhead();
    if (count.intAt(0) == 0) {
        lbPoductList->DeleteAllRows();
        return;
    }
    // Newest favourite first; of two pinned within one second, the later pin.
    SqlStatement rs = db.prepare(QStringLiteral(
        "SELECT * FROM item_master a, item_favorite_master b where a.item_id=b.item_id "
        "order by b.last_update desc, b.item_favorite_ID desc"));
    const std::vector<QStringList> rows = App::readItemSearchRows(rs);
    if (rs.failed()) {
        db.logError(tag);
        return;
    }
    showProductRows(rows);
}

// "Add To Favorite": the selected product goes to the front of the favourites, once.
bool frmSalesInvoice::lbAddFavorite_MouseDown(int, int)
{
    const double now = modGlobal::nowSeconds();
    const int row = lbPoductList->ListIndex();
    if (row < 0) {
        notice(QStringLiteral("No item is selected"), 3);
        return false;
    }
    const QString itemIdText = lbPoductList->Cell(row, 0);
    const int itemId = wholeNumber(itemIdText);

    // Removing the old pin and adding the new one is one change: a failure keeps the old pin.
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started() || modDBE::Remove_Item_Favorite_Master(itemId) < 0)
        return false;
    Favorite_Master = modDataType::Item_Favorite_Master_Structure();
    Favorite_Master.item_favorite_Id = modDBE::getTheLast_Item_Favorite_Master_ID();
    Favorite_Master.item_id = itemId;
    Favorite_Master.Item_Code = QStringLiteral("ITE") + itemIdText;
    Favorite_Master.Last_Update = now;
    if (Favorite_Master.item_favorite_Id == 0 || modDBE::Insert_Item_Favorite_Master(Favorite_Master) != 1)
        return false;
    if (!tx.commit()) {
        db.logError(QStringLiteral("frmSalesInvoice.lbAddFavorite_MouseDown()"));
        return false;
    }
    notice(QStringLiteral("Add to favorite success !"), 3);
    return false;
}

// ---- adding the selected product -----------------------------------------------------------------------

void frmSalesInvoice::ProcessItemListSelected()
{
    const int row = lbPoductList->ListIndex();
    if (row < 0)
        return;

    const QString itemIdText = lbPoductList->Cell(row, 0);
    const int itemId = wholeNumber(itemIdText);
    if (lbPoductList->Cell(row, 8) == QLatin1String("1")) {
        notice(QStringLiteral("This item is marked as deleted"));
        return;
    }
    if (lbPoductList->Cell(row, 9) == QLatin1String("1")) {
        notice(QStringLiteral("This item is hold"));
        return;
    }

    const QString type = modDBE::getProductType(itemIdText).trimmed();
    const bool invoiceMode = sameText(Current_Form_Type, "INVOICE");
    const bool bookingMode = sameText(Current_Form_Type, "BOOKING");
    const bool poMode = sameText(Current_Form_Type, "PO");

    // Refusals.
    if (invoiceMode) {
        if (type == QLatin1String("3") && modGlobal::checkSalesInvDetail_List_Item_Exist(itemId) == 1) {
            box(QStringLiteral("Already exist in the invoice list"));
            return;
        }
        if (type == QLatin1String("1") || type == QLatin1String("3")) {
            int available = modDBE::getProduct_Remain_Qty(itemId);
            if (lbInv_No->text().isEmpty())
                available -= modGlobal::getSalesInvoiceDetail_Listed_Qty(itemId);
            if (available <= 0) {
                box(QStringLiteral("Out of stock"));
                return;
            }
        }
    } else if (bookingMode) {
        if (type == QLatin1String("3") && modGlobal::checkBookingDetail_List_item_Exist(itemId) == 1) {
            box(QStringLiteral("Already exist in the booking list"));
            return;
        }
    } else if (poMode) {
        if (type == QLatin1String("3") && modGlobal::checkPODetail_List_item_Exist(itemId) == 1) {
            box(QStringLiteral("Already exist in the purchase order list"));
            return;
        }
        if (type == QLatin1String("4") || type == QLatin1String("5")) {
            notice(QStringLiteral("This type of item cannot be purchased from vendor"));
            return;
        }
    } else {
        return;
    }

    const bool quickSale = modDBE::getCompany_Master_InitalSetup(kCompanyId) == 1;

    if (poMode) {
        const bool saved = !lbPO_No->text().isEmpty();
        if (!saved && modGlobal::checkPODetail_List_item_Exist(itemId) == 1) {
            const int q = modGlobal::getPODetail_Listed_Item_Qty(itemId);
            const double p = modGlobal::getPODetail_Listed_Item_Qty_Price(itemId);
            modGlobal::Update_PODetail_Listed_Item(itemId, q + 1, p, p * (q + 1), QString());
            modGlobal::setPO_AllAmtAndRate();
            lbBalanceAmt->setText(lbTotalAmt->text());
            return;
        }
        frmPOAddItem* dialog = frmPOAddItem::instance();
        dialog->setPOtemListCallerType(QStringLiteral("PO"));
        modDBE::setAdd_PO_Item_Form(itemId, quickSale ? 1 : 0);
        if (quickSale)
            dialog->ProcessAddPOItem();
        else
            dialog->show();  // for the cashier to finish
        return;
    }

    // Invoice and booking.
    const bool mergeable = type == QLatin1String("1") || type == QLatin1String("2") || type == QLatin1String("5");
    const bool saved = invoiceMode ? !lbInv_No->text().isEmpty() : !lbBkg_No->text().isEmpty();
    if (mergeable && !saved) {
        const bool onUnreferencedLine = invoiceMode ? modGlobal::checkSalesInvDetail_List_Item_Exist_WithOut_Ref(itemId) == 1
                                                    : modGlobal::checkBookingDetail_List_Item_Exist_WithOut_Ref(itemId) == 1;
        if (onUnreferencedLine) {
            addOneMoreUnit(itemId, invoiceMode);
            return;
        }
        const bool listed = invoiceMode ? modGlobal::checkSalesInvDetail_List_Item_Exist(itemId) == 1
                                        : modGlobal::checkBookingDetail_List_item_Exist(itemId) == 1;
        if (quickSale && !listed) {
            openAddLineDialog(itemIdText, itemId, type, true);
            return;
        }
    }
    openAddLineDialog(itemIdText, itemId, type, false);
}

// One more unit on the item's line without reference: the discount per unit stays the same.
void frmSalesInvoice::addOneMoreUnit(int itemId, bool invoiceMode)
{
    const int q = invoiceMode ? modGlobal::getSalesInvoiceDetail_Listed_Qty_WithOut_Ref(itemId)
                              : modGlobal::getBookingDetail_Listed_Qty_WithOut_Ref(itemId);
    const double p = invoiceMode ? modGlobal::getSalesInvoiceDetail_Listed_Item_Qty_Price_WithOut_Ref(itemId)
                                 : modGlobal::getBookingDetail_Listed_Item_Qty_Price_WithOut_Ref(itemId);
    const double d = invoiceMode ? modGlobal::getSalesInvoiceDetail_Listed_Item_Disc_Amount_WithOut_Ref(itemId)
                                 : modGlobal::getBookingDetail_Listed_Item_Disc_Amount_WithOut_Ref(itemId);
    // Without a quantity the line's own discount counts as the discount of one unit.
    const double perUnit = q != 0 ? d / q : d;
    const double newDiscount = perUnit * (q + 1);
    const double newAmount = p * (q + 1) - newDiscount;

    if (invoiceMode) {
        modGlobal::Update_SalesInvoiceDetail_Listed_Item(itemId, q + 1, p, newDiscount, newAmount, QString());
        modGlobal::setSaleInvAllAmtAndRate();
    } else {
        modGlobal::Update_BookingDetail_Listed_Item(itemId, q + 1, p, newDiscount, newAmount, QString());
        modGlobal::setBookingAllAmtAndRate();
    }
    lbBalanceAmt->setText(lbTotalAmt->text());
    if (invoiceMode && !lbInv_Ref_No->text().isEmpty()) {
        const double deposit = modDBE::getBooking_Remain_Deposit(wholeNumber(lbInv_Ref_No->text()));
        lbBalanceAmt->setText(
            modGlobal::plainNumberText(modGlobal::roundMoney(modGlobal::leadingNumber(lbTotalAmt->text()) - deposit)));
    }
}

// The add-line dialog filled with the item: shown for the cashier, or (quick add) its add run at
// once without waiting for the cashier.
void frmSalesInvoice::openAddLineDialog(const QString& itemIdText, int itemId, const QString& type, bool quickAdd)
{
    frmInvAddItem* dialog = frmInvAddItem::instance();
    const int loaded = dialog->setInvoiceItem(itemIdText, quickAdd ? 1 : 0);
    if (quickAdd && loaded != 1) {
        // The dialog does not hold this item: adding now would list another item's line.
        dialog->close();
        return;
    }

    dialog->txtInv_Qty_Price->setText(modGlobal::plainNumberText(modDBE::getProductSellPrice(itemIdText)));
    dialog->txtRentPrice->setText(modGlobal::plainNumberText(modDBE::getProductRentPrice(itemIdText)));
    bool hideAvailable = false;
    int page = 0;
    if (type == QLatin1String("1")) {
        dialog->txtItemType->setText(QStringLiteral("STOCK"));
    } else if (type == QLatin1String("2")) {
        dialog->txtItemType->setText(QStringLiteral("NON-STOCK"));
        hideAvailable = true;
    } else if (type == QLatin1String("3")) {
        dialog->txtItemType->setText(QStringLiteral("RENT"));
        page = 1;
    } else if (type == QLatin1String("4")) {
        dialog->txtItemType->setText(QStringLiteral("SERVICE"));
        page = 1;
        hideAvailable = true;
    } else if (type == QLatin1String("5")) {
        dialog->txtItemType->setText(QStringLiteral("MISCELLANEOUS"));
        hideAvailable = true;
    }
    dialog->PagePanel1->setValue(page);
    if (page == 1)
        dialog->txtPeriodQty->setText(QStringLiteral("2"));
    if (hideAvailable) {
        dialog->StaticText3->hide();
        dialog->txtAvailableQty->hide();
    }
    modGlobal::setAddInvoiceItemDiscountRateAndAmount();
    dialog->txtAvailableQty->setText(
        QString::number(modDBE::getProduct_Remain_Qty(itemId) - modGlobal::getSalesInvoiceDetail_Listed_Qty(itemId)));
    dialog->setInvoiceItemListCallerType(Current_Form_Type);
    if (quickAdd)
        dialog->cmdAdd_Click();
}

// ---- tiles -------------------------------------------------------------------------------------------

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

// Every tile emptied and hidden; the page position and the rows read stay.
void frmSalesInvoice::ClearItemList()
{
    for (int i = 0; i < FavoriteTiles; ++i) {
        imgItem[i]->setImage(QImage());
        lbItemID[i]->clear();
        lbItem_Name[i]->clear();
        RRect[i]->hide();
    }
}
