// The product search on the sales screen, end to end through its controls: scanning a barcode
// into the search box, one more unit on a listed line, the refusals, the search modes, the "="
// print shortcut, the type-ahead name search and the favourites listing.
#include "LinesFixture.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/modDBE_item_ui.h"
#include "reports/ReportTestSupport.h"

#include <QApplication>
#include <QPushButton>

#include <QLineEdit>
#include <QPainter>

using itemtest::count;
using itemtest::value;

namespace {

class ProductSearchTest : public LinesTest {
protected:
    // A stock item with units in stock (FIFO at cost 4).
    void stockItem(int id, int units, const QString& name = QString(), const QString& type = "1")
    {
        modDataType::Item_Master_Structure r = itemtest::makeItem(id, type);
        if (!name.isEmpty())
            r.Item_Name = name;
        ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1);
        if (units > 0) {
            itemtest::receive(id, units, 4.0, "2024-01-01 10:00:00");
            ASSERT_EQ(modDBE::Update_Item_Master_Stock_In_Hand_Direct(id, units), 1);
        }
    }

    // Types the text into the search box and presses Return there.
    void scan(const QString& text)
    {
        screen->txtProdSearch->setText(text);
        screen->tmrCallItemSeachThread->setMode(Timer::Off);  // no type-ahead of its own
        QTest::keyClick(screen->txtProdSearch, Qt::Key_Return);
    }

    // The countdown of the type-ahead run out with the text in the box.
    void typeAhead(const QString& text)
    {
        screen->txtProdSearch->setText(text);
        screen->tmrCallItemSeachThread->setMode(Timer::Off);
        screen->tmrCallItemSeachThread_Action();
    }

    void pressInProductList(Qt::Key key)
    {
        QTest::keyClick(screen->lbPoductList, key);
    }

    QStringList invoiceRow(int row) const { return screen->lbInv_Detail->RowCells(row); }

    QStringList listedIds() const
    {
        QStringList ids;
        for (int i = 0; i < screen->lbPoductList->ListCount(); ++i)
            ids << screen->lbPoductList->Cell(i, 0);
        return ids;
    }
};

// ---- scanning a barcode ------------------------------------------------------------------------------

TEST_F(ProductSearchTest, AScannedBarcodeBecomesAnInvoiceLineAtOnceWithQuickSale)
{
    stockItem(3001, 5);
    setQuickSale(true);
    setMode("By Barcode");

    scan(" bc3001 ");  // letter case and outer blanks do not matter

    ASSERT_EQ(screen->lbPoductList->ListCount(), 1);
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1) << dialogs().join("|").toStdString()
                                                    << messages.boxes().join("|").toStdString();
    const QStringList line = invoiceRow(0);
    EXPECT_EQ(line.at(4), "3001");
    EXPECT_EQ(line.at(7), "STOCK_SALES");
    EXPECT_EQ(line.at(8), "1");
    EXPECT_DOUBLE_EQ(modGlobal::leadingNumber(line.at(9)), 25.0);
    EXPECT_EQ(screen->lbSubTotal->text(), "25.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());
    EXPECT_EQ(screen->txtProdSearch->text(), "bc3001");
    EXPECT_EQ(frmInvAddItem::existing(), nullptr);  // the dialog closed itself after the add

    // The same barcode again: one more unit on that line, not a second line.
    scan("BC3001");
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(invoiceRow(0).at(8), "2");
    EXPECT_EQ(invoiceRow(0).at(11), "50.00");
    EXPECT_EQ(screen->lbSubTotal->text(), "50.00");
    EXPECT_TRUE(messages.boxes().isEmpty());
}

TEST_F(ProductSearchTest, AScannedBarcodeOpensTheAddLineDialogWithoutQuickSale)
{
    stockItem(3002, 2);
    setQuickSale(false);
    setMode("By Barcode");

    scan("BC3002");

    frmInvAddItem* dialog = frmInvAddItem::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtItemType->text(), "STOCK");
    EXPECT_EQ(dialog->txtInv_Qty_Price->text(), "25");
    EXPECT_EQ(dialog->txtAvailableQty->text(), "2");
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
}

TEST_F(ProductSearchTest, TwoItemsOnOneBarcodeAreListedAndNothingIsAdded)
{
    stockItem(3003, 2);
    stockItem(3004, 2);
    itemtest::exec("update item_master set item_barcode = 'SAME' where item_id in (3003, 3004)");
    setQuickSale(true);
    setMode("By Barcode");

    scan("same");

    EXPECT_EQ(screen->lbPoductList->ListCount(), 2);
    EXPECT_EQ(screen->lbPoductList->ListIndex(), 0);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
}

// ---- one more unit -----------------------------------------------------------------------------------

TEST_F(ProductSearchTest, OneMoreUnitKeepsTheDiscountPerUnit)
{
    stockItem(3010, 10);
    setMode("By Barcode");
    screen->lbInv_Detail->AddRow(lineRow(3010, "STOCK_SALES", 2, 10, 3, 17));

    scan("BC3010");

    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 1);
    const QStringList line = invoiceRow(0);
    EXPECT_EQ(line.at(8), "3");
    EXPECT_EQ(line.at(9), "10.00");
    EXPECT_EQ(line.at(10), "4.50");
    EXPECT_EQ(line.at(11), "25.50");
    EXPECT_EQ(screen->lbSubTotal->text(), "25.50");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());
    EXPECT_EQ(frmInvAddItem::existing(), nullptr);
}

TEST_F(ProductSearchTest, OneMoreUnitOnAnInvoiceFromABookingShowsTheBalanceAsPlainNumber)
{
    stockItem(3011, 10);
    setMode("By Barcode");
    screen->lbInv_Ref_No->setText("1005");
    screen->lbInv_Detail->AddRow(lineRow(3011, "STOCK_SALES", 1, 12.75, 0, 12.75));

    scan("BC3011");

    EXPECT_EQ(invoiceRow(0).at(8), "2");
    EXPECT_EQ(screen->lbTotalAmt->text(), "25.50");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "25.5");  // nothing of booking 1005 is held as deposit
}

TEST_F(ProductSearchTest, OneMoreUnitOnABookingAndOnAPurchaseOrder)
{
    stockItem(3012, 0);
    listProduct(3012);
    screen->lbPoductList->setListIndex(0);

    screen->Current_Form_Type = "BOOKING";
    screen->lbBooking_Detail_List->AddRow(lineRow(3012, "STOCK_SALES", 1, 8, 0, 8));
    pressInProductList(Qt::Key_Enter);  // bookings check no stock
    EXPECT_EQ(screen->lbBooking_Detail_List->Cell(0, 8), "2");
    EXPECT_EQ(screen->lbBooking_Detail_List->Cell(0, 11), "16.00");

    screen->Current_Form_Type = "PO";
    screen->lbPO_Detail_List->AddRow(poRow(3012, 4, 2.5));
    pressInProductList(Qt::Key_Return);
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 6), "5");
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 8), "12.50");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());
}

TEST_F(ProductSearchTest, AnItemListedOnlyFromABookingOpensTheDialogEvenWithQuickSale)
{
    stockItem(3013, 10);
    setQuickSale(true);
    setMode("By Barcode");
    screen->lbInv_Detail->AddRow(lineRow(3013, "STOCK_SALES", 1, 10, 0, 10, "1020", "BKG1003"));

    scan("BC3013");

    EXPECT_NE(frmInvAddItem::existing(), nullptr);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(invoiceRow(0).at(8), "1");
}

// ---- refusals ----------------------------------------------------------------------------------------

TEST_F(ProductSearchTest, RefusalsOfTheSelectedProduct)
{
    stockItem(3020, 3);
    stockItem(3021, 1, QString(), "3");
    stockItem(3022, 0, QString(), "4");

    struct Case {
        const char* mode;
        int item;
        const char* markAsDel;
        const char* hold;
        std::function<void()> prepare;
        const char* message;
        bool inBox;
    };
    const std::vector<Case> cases = {
        {"INVOICE", 3020, "1", "1", {}, "This item is marked as deleted", false},
        {"INVOICE", 3020, "0", "1", {}, "This item is hold", false},
        {"INVOICE", 3020, "0", "0",
         [this] { screen->lbInv_Detail->AddRow(lineRow(3020, "STOCK_SALES", 3, 10, 0, 30)); }, "Out of stock", true},
        {"INVOICE", 3021, "0", "0",
         [this] { screen->lbInv_Detail->AddRow(lineRow(3021, "REFUND_RENT", 1, 10, 0, -10)); },
         "Already exist in the invoice list", true},
        {"BOOKING", 3021, "0", "0",
         [this] { screen->lbBooking_Detail_List->AddRow(lineRow(3021, "RENT_SALES", 2, 10, 0, 20)); },
         "Already exist in the booking list", true},
        {"PO", 3021, "0", "0", [this] { screen->lbPO_Detail_List->AddRow(poRow(3021, 1, 10, "RENT_SALES")); },
         "Already exist in the purchase order list", true},
        {"PO", 3022, "0", "0", {}, "This type of item cannot be purchased from vendor", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        resetScreen();
        messages.clear();
        screen->Current_Form_Type = c.mode;
        listProduct(c.item, 0, 0, c.markAsDel, c.hold);
        screen->lbPoductList->setListIndex(0);
        if (c.prepare)
            c.prepare();

        pressInProductList(Qt::Key_Return);

        if (c.inBox) {
            EXPECT_EQ(messages.boxes(), QStringList{c.message});
        } else {
            EXPECT_EQ(dialogs(), QStringList{c.message});
        }
        EXPECT_EQ(frmInvAddItem::existing(), nullptr);
        EXPECT_EQ(frmPOAddItem::existing(), nullptr);
    }
}

TEST_F(ProductSearchTest, ASavedInvoiceChecksOnlyTheStock)
{
    stockItem(3025, 1);
    screen->lbInv_No->setText("1000");
    screen->lbInv_Detail->AddRow(lineRow(3025, "STOCK_SALES", 1, 10, 0, 10));
    listProduct(3025, 1);
    screen->lbPoductList->setListIndex(0);

    pressInProductList(Qt::Key_Return);

    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_NE(frmInvAddItem::existing(), nullptr);
}

TEST_F(ProductSearchTest, AServiceItemInBookingModeOpensTheRentPageWithoutTheAvailableQuantity)
{
    stockItem(3026, 0, QString(), "4");
    screen->Current_Form_Type = "BOOKING";
    listProduct(3026);
    screen->lbPoductList->setListIndex(0);

    pressInProductList(Qt::Key_Return);

    frmInvAddItem* dialog = frmInvAddItem::existing();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->txtItemType->text(), "SERVICE");
    EXPECT_EQ(dialog->PagePanel1->Value(), 1);
    EXPECT_EQ(dialog->txtPeriodQty->text(), "2");
    EXPECT_TRUE(dialog->txtAvailableQty->isHidden());
    EXPECT_TRUE(dialog->StaticText3->isHidden());
}

TEST_F(ProductSearchTest, PurchaseOrderPickOpensOrQuickAddsTheOrderLine)
{
    stockItem(3027, 0);
    screen->Current_Form_Type = "PO";
    listProduct(3027);
    screen->lbPoductList->setListIndex(0);

    setQuickSale(false);
    pressInProductList(Qt::Key_Return);
    ASSERT_NE(frmPOAddItem::existing(), nullptr);
    EXPECT_EQ(frmPOAddItem::existing()->txtItemID->text(), "3027");
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 0);
    closeWindows();

    setQuickSale(true);
    pressInProductList(Qt::Key_Return);
    ASSERT_EQ(screen->lbPO_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 2), "3027");
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 6), "1");
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 8), "4.00");
}

TEST_F(ProductSearchTest, AQuickAddOnASavedPurchaseOrderStoresTheLineAtOnce)
{
    stockItem(3028, 0);
    modDataType::LPO_Master_Structure m;
    m.LPO_identity = 1003;
    m.LPO_No = "LPO1003";
    m.Vendor_Code = "VEC1000";
    m.paid_To_Vendor_Amt = 1;
    ASSERT_EQ(modDBE::Insert_LPO_Master(m), 1);
    screen->Current_Form_Type = "PO";
    screen->lbPO_No->setText("1003");
    setQuickSale(true);
    listProduct(3028);
    screen->lbPoductList->setListIndex(0);

    pressInProductList(Qt::Key_Return);
    pressInProductList(Qt::Key_Return);  // a saved order gets a second line, never one more unit

    EXPECT_EQ(count("select count(*) from LPO_Detail where LPO_No = 'LPO1003' and item_code = 'ITE3028' "
                    "and lpo_qty = 1 and unit_name = 'EACH'"),
              2);
    EXPECT_EQ(screen->lbPO_Detail_List->ListCount(), 2);
    EXPECT_DOUBLE_EQ(value("select lpo_subtotal from LPO_master where LPO_identity = 1003").toDouble(), 8.0);
    EXPECT_DOUBLE_EQ(value("select balance_amount from LPO_master where LPO_identity = 1003").toDouble(), 7.0);
    EXPECT_EQ(value("select purchase_order_qty from item_master where item_id = 3028").toInt(), 2);
}

// ---- search modes ---------------------------------------------------------------------------------------

TEST_F(ProductSearchTest, EachModeFindsItsItemsIgnoringCaseAndNeverADeletedOne)
{
    stockItem(3030, 1, "Red Apple");
    stockItem(3031, 1, "Green apple");
    stockItem(3032, 1, "Apple Juice");
    itemtest::exec("update item_master set item_serial = 'SER-9', part_no = 'PN-9' where item_id = 3031;"
                   "update item_master set item_void = 1 where item_id = 3032");

    setMode("by Name");
    scan("APPLE");
    EXPECT_EQ(listedIds(), (QStringList{"3031", "3030"}));  // by name; the deleted item never
    EXPECT_EQ(screen->lbPoductList->ListIndex(), 0);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);

    setMode("By Serial");
    scan("ser-9");
    EXPECT_EQ(listedIds(), QStringList{"3031"});
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);  // one hit outside barcode mode waits for the cashier

    setMode("By Part No");
    scan("pn-9");
    EXPECT_EQ(listedIds(), QStringList{"3031"});

    setMode("By Item ID");
    scan("3030");
    EXPECT_EQ(listedIds(), QStringList{"3030"});
    EXPECT_TRUE(dialogs().isEmpty());

    scan("ITE3030");
    EXPECT_EQ(dialogs(), QStringList{"No record found"});
    EXPECT_EQ(screen->lbPoductList->ListCount(), 0);

    setMode("By Barcode");
    messages.clear();
    scan("BC3032");
    EXPECT_EQ(dialogs(), QStringList{"No record found"});
}

TEST_F(ProductSearchTest, TheBoxIsCleanedBeforeTheSearchAndAnEmptyBoxSearchesNothing)
{
    stockItem(3035, 1, "Tom s Hat");
    listProduct(3035);

    scan("  ''  ");
    EXPECT_EQ(screen->txtProdSearch->text(), "");
    EXPECT_EQ(screen->lbPoductList->ListCount(), 1);
    EXPECT_TRUE(dialogs().isEmpty());

    scan("tom's");
    EXPECT_EQ(screen->txtProdSearch->text(), "tom s");
    EXPECT_EQ(listedIds(), QStringList{"3035"});
}

// ---- the print shortcut ----------------------------------------------------------------------------------

TEST_F(ProductSearchTest, TheUsersPasswordAfterAnEqualsSignPrintsTheBlankPage)
{
    RecordingOutput printer;
    listProduct(3040);
    itemtest::testPicture(40, 20).save(install->path("footer.jpg"), "JPG");

    QTest::keyClicks(screen->txtProdSearch, "=se");
    EXPECT_TRUE(screen->txtProdSearch->PasswordMode());
    EXPECT_EQ(screen->tmrCallItemSeachThread->Mode(), Timer::Off);
    QTest::keyClicks(screen->txtProdSearch, "cret9");
    EXPECT_EQ(screen->txtProdSearch->echoMode(), QLineEdit::Password);
    QTest::keyClick(screen->txtProdSearch, Qt::Key_Return);

    ASSERT_EQ(printer.printed.size(), 1u);
    EXPECT_EQ(printer.printed.front().job.pageCount, 1);
    EXPECT_EQ(printer.printed.front().job.resolution, 72);
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(screen->txtProdSearch->text(), "");
    EXPECT_FALSE(screen->txtProdSearch->PasswordMode());
    EXPECT_EQ(screen->lbPoductList->ListCount(), 1);  // nothing was searched
    EXPECT_FALSE(install->logText().contains("cret9", Qt::CaseInsensitive));
}

TEST_F(ProductSearchTest, AWrongPasswordPrintsNothingAndEmptiesTheBox)
{
    RecordingOutput printer;
    for (const char* typed : {"=wrong", "= Secret9", "=", "=Secret9x"}) {
        SCOPED_TRACE(typed);
        messages.clear();
        scan(typed);
        EXPECT_TRUE(printer.printed.empty());
        EXPECT_EQ(dialogs(), QStringList{"Wrong password !"});
        EXPECT_EQ(messages.dialogs().front().icon, 3);
        EXPECT_EQ(screen->txtProdSearch->text(), "");
    }
    EXPECT_FALSE(install->logText().contains("Secret9x", Qt::CaseInsensitive));
}

// ---- type-ahead name search --------------------------------------------------------------------------------

TEST_F(ProductSearchTest, TypingANameArmsTheCountdownOnlyInNameMode)
{
    QTest::keyClicks(screen->txtProdSearch, "ap");
    EXPECT_EQ(screen->tmrCallItemSeachThread->Mode(), Timer::Single);
    screen->tmrCallItemSeachThread->setMode(Timer::Off);

    setMode("By Barcode");
    QTest::keyClicks(screen->txtProdSearch, "p");
    EXPECT_EQ(screen->tmrCallItemSeachThread->Mode(), Timer::Off);
}

TEST_F(ProductSearchTest, OnlyTheNewestTypeAheadSearchFillsTheList)
{
    stockItem(3050, 1, "Apple Red");
    stockItem(3051, 1, "Apple Green");
    stockItem(3052, 1, "Banana");

    typeAhead("App");
    typeAhead("ban");
    ASSERT_TRUE(screen->ItemSearchThread->waitIdle(10000));
    EXPECT_EQ(listedIds(), QStringList{"3052"});
    EXPECT_EQ(screen->lbPoductList->ListIndex(), 0);

    // A search by Return after it supersedes a type-ahead still on its way.
    typeAhead("ban");
    scan("apple");
    ASSERT_TRUE(screen->ItemSearchThread->waitIdle(10000));
    EXPECT_EQ(listedIds(), (QStringList{"3051", "3050"}));

    // No hit empties the list without a message; a mode changed meanwhile leaves it alone.
    messages.clear();
    typeAhead("kiwi");
    ASSERT_TRUE(screen->ItemSearchThread->waitIdle(10000));
    EXPECT_EQ(screen->lbPoductList->ListCount(), 0);
    listProduct(3052);
    setMode("By Barcode");
    typeAhead("apple");
    ASSERT_TRUE(screen->ItemSearchThread->waitIdle(10000));
    EXPECT_EQ(listedIds(), QStringList{"3052"});
    EXPECT_TRUE(dialogs().isEmpty());
}

// Typed by a person: the list fills when the countdown has run out and the search thread is back.
TEST_F(ProductSearchTest, TheTypeAheadListsAnItemByTheNameGivenInTheItemCard)
{
    stockItem(3060, 1, "Brass Lamp");
    stockItem(3061, 1, "Desk Lamp");
    screen->show();
    screen->activateWindow();
    QApplication::processEvents();
    const auto typeInSearchBox = [this](const char* text) {
        QTest::mouseClick(screen->txtProdSearch, Qt::LeftButton);
        QTest::keyClick(screen->txtProdSearch, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(screen->txtProdSearch, Qt::Key_Backspace);
        screen->lbPoductList->DeleteAllRows();
        QTest::keyClicks(screen->txtProdSearch, text);
        EXPECT_EQ(screen->tmrCallItemSeachThread->Mode(), Timer::Single);
        EXPECT_TRUE(QTest::qWaitFor([this] { return screen->tmrCallItemSeachThread->Mode() == Timer::Off; }, 5000));
        EXPECT_TRUE(screen->ItemSearchThread->waitIdle(10000));
    };
    const auto names = [this] {
        QStringList shown;
        for (int i = 0; i < screen->lbPoductList->ListCount(); ++i)
            shown << screen->lbPoductList->Cell(i, 0) + " " + screen->lbPoductList->Cell(i, 1);
        return shown;
    };

    typeInSearchBox("lamp");
    EXPECT_EQ(names(), (QStringList{"3060 Brass Lamp", "3061 Desk Lamp"}));

    // The item card renames the brass lamp (it stores names in capitals).
    QPointer<frmItemMaster> card = frmItemMaster::instance();
    card->show();
    card->activateWindow();
    QApplication::processEvents();
    ASSERT_EQ(modDBE::setItemMasterForm_Master(3060), 1);
    QTest::mouseClick(card->txtItem_Name, Qt::LeftButton);
    QTest::keyClick(card->txtItem_Name, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(card->txtItem_Name, Qt::Key_Backspace);
    QTest::keyClicks(card->txtItem_Name, "Brass Lantern");
    QTest::mouseClick(card->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(messages.boxes().value(0), "Update success");
    QTest::mouseClick(card->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(card.isNull() || !card->isVisible());

    screen->activateWindow();
    QApplication::processEvents();
    typeInSearchBox("lamp");
    EXPECT_EQ(names(), QStringList{"3061 Desk Lamp"});
    EXPECT_EQ(screen->lbPoductList->ListIndex(), 0);
    typeInSearchBox("lantern");
    EXPECT_EQ(names(), QStringList{"3060 BRASS LANTERN"});
    EXPECT_EQ(QApplication::focusWidget(), screen->txtProdSearch);  // the type-ahead leaves the focus
    delete frmItemMaster::existing();
}

// ---- favourites ----------------------------------------------------------------------------------------------

TEST_F(ProductSearchTest, PinningListingAndUnpinningFavourites)
{
    stockItem(3060, 1);
    stockItem(3061, 1);

    screen->lbAddFavorite_MouseDown(0, 0);
    EXPECT_EQ(dialogs(), QStringList{"No item is selected"});

    for (int id : {3060, 3061, 3060}) {
        screen->lbPoductList->DeleteAllRows();
        listProduct(id);
        screen->lbPoductList->setListIndex(0);
        screen->lbAddFavorite_MouseDown(0, 0);
    }
    EXPECT_EQ(count("select count(*) from item_favorite_master where item_id = 3060"), 1);
    EXPECT_EQ(dialogs().count("Add to favorite success !"), 3);

    screen->lbLoadFavoriteList_MouseDown(0, 0);
    EXPECT_EQ(listedIds(), (QStringList{"3060", "3061"}));  // the newest pin first

    // Delete on a favourite, confirmed: the listing shows the rest.
    messages.clear();
    messages.answer(1);
    pressInProductList(Qt::Key_Delete);
    EXPECT_EQ(dialogs(), QStringList{"Do you confirm to remove this item from favorite ?"});
    EXPECT_EQ(listedIds(), QStringList{"3061"});

    // Cancelled, or not a favourite: nothing changes.
    messages.answer(2);
    pressInProductList(Qt::Key_Backspace);
    EXPECT_EQ(listedIds(), QStringList{"3061"});
    listProduct(3060);
    screen->lbPoductList->setListIndex(1);
    messages.clear();
    pressInProductList(Qt::Key_Delete);
    EXPECT_TRUE(dialogs().isEmpty());
}

// ---- product list painting -------------------------------------------------------------------------------------

TEST_F(ProductSearchTest, ProductRowsAreStripedAndTheSelectedRowIsOrange)
{
    listProduct(3070);
    listProduct(3071);
    listProduct(3072);
    screen->lbPoductList->setListIndex(2);
    auto background = [this](int row) {
        QImage cell(20, 10, QImage::Format_RGB32);
        QPainter g(&cell);
        EXPECT_TRUE(screen->lbPoductList_CellBackgroundPaint(g, row, 1, cell.size()));
        g.end();
        return QColor(cell.pixel(5, 5));
    };
    EXPECT_EQ(background(0), QColor(0x4C, 0x4C, 0x4C));
    EXPECT_EQ(background(1), QColor(0x66, 0x66, 0x66));
    EXPECT_EQ(background(2), QColor(0xFF, 0x80, 0x00));
}

}  // namespace

// A double-click on the first product right after typing, before the countdown has run out: the
// press runs the search of the text typed, so the add-line dialog opens for its first product, over
// an empty list as over the rows of an older search, and no type-ahead refills the list later.
TEST_F(ProductSearchTest, ADoubleClickRightAfterTypingTakesTheFirstProductOfTheTextTyped)
{
    stockItem(3070, 2, "Brass Lamp");
    for (int id = 3071; id <= 3073; ++id)
        stockItem(id, 1, QStringLiteral("Shelf Item %1").arg(id));
    screen->show();
    screen->activateWindow();
    QApplication::processEvents();

    struct Case {
        const char* listBefore;
        const char* olderSearch;  // searched by Return first; none: the list is empty
    };
    for (const Case& c : {Case{"empty", nullptr}, Case{"an older search's rows", "shelf"}}) {
        SCOPED_TRACE(c.listBefore);
        screen->lbPoductList->DeleteAllRows();
        if (c.olderSearch) {
            scan(QString::fromLatin1(c.olderSearch));
            ASSERT_EQ(listedIds(), (QStringList{"3071", "3072", "3073"}));
        }
        QTest::mouseClick(screen->txtProdSearch, Qt::LeftButton);
        QTest::keyClick(screen->txtProdSearch, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(screen->txtProdSearch, "brass");
        ASSERT_EQ(screen->tmrCallItemSeachThread->Mode(), Timer::Single);  // still counting down

        QTest::mouseDClick(screen->lbPoductList->viewport(), Qt::LeftButton, {}, QPoint(20, 5));  // the first row
        QCoreApplication::processEvents();

        frmInvAddItem* dialog = frmInvAddItem::existing();
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(dialog->txtItemID->text(), "3070");
        ASSERT_TRUE(screen->ItemSearchThread->waitIdle(10000));
        EXPECT_EQ(screen->tmrCallItemSeachThread->Mode(), Timer::Off);
        EXPECT_EQ(listedIds(), QStringList{"3070"});
        dialog->cmdCancel->click();
        EXPECT_EQ(frmInvAddItem::existing(), nullptr);
    }

    // Return searches at once: the countdown of the last key no longer refills the list after it,
    // so the row the cashier moved to stays selected.
    QTest::mouseClick(screen->txtProdSearch, Qt::LeftButton);
    QTest::keyClick(screen->txtProdSearch, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(screen->txtProdSearch, "shelf");
    QTest::keyClick(screen->txtProdSearch, Qt::Key_Return);
    ASSERT_EQ(listedIds(), (QStringList{"3071", "3072", "3073"}));
    QTest::keyClick(screen->lbPoductList, Qt::Key_Down);
    EXPECT_EQ(screen->tmrCallItemSeachThread->Mode(), Timer::Off);
    ASSERT_TRUE(screen->ItemSearchThread->waitIdle(10000));
    EXPECT_EQ(screen->lbPoductList->ListIndex(), 1);
}
