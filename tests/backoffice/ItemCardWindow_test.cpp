#include "ItemCardFixture.h"
#include "backoffice/frmCategoryMaster.h"
#include "backoffice/frmColorMaster.h"
#include "backoffice/frmFamilyMaster.h"
#include "backoffice/frmSizeMaster.h"
#include "support/Drops.h"

#include <QBuffer>
#include <QDropEvent>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

using namespace itemtest;

namespace {

void addReference(const char* table, const char* idColumn, const char* nameColumn, int id, const QString& name)
{
    SqlStatement q = db().prepare(QStringLiteral("insert into %1 (%2, %3) values (?1, ?2)")
                                      .arg(QLatin1String(table), QLatin1String(idColumn), QLatin1String(nameColumn)));
    q.bindAll(id, name);
    ASSERT_TRUE(q.exec());
}

QStringList entries(PopupMenu* menu)
{
    QStringList out;
    for (int i = 0; i < menu->ListCount(); ++i)
        out << menu->List(i);
    return out;
}

QImage storedPicture(int itemId)
{
    SqlStatement q = db().prepare("select item_picture from item_master where item_id = ?1");
    q.bind(1, itemId);
    if (!q.next())
        return QImage();
    const QByteArray bytes = q.blobAt(0);
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes, "JPG");
}

QByteArray storedPictureBytes(int itemId)
{
    SqlStatement q = db().prepare("select item_picture from item_master where item_id = ?1");
    q.bind(1, itemId);
    return q.next() ? q.blobAt(0) : QByteArray();
}

void writePicture(const QString& path, int w, int h, const char* format)
{
    ASSERT_TRUE(testPicture(w, h).save(path, format));
}

}  // namespace

TEST_F(ItemWindows, OpensBlankWithTheReferenceListsInIdOrder)
{
    addReference("category_master", "category_ID", "category_name", 1002, "Tents");
    addReference("category_master", "category_ID", "category_name", 1000, "Bikes");
    addReference("category_master", "category_ID", "category_name", 1001, "Kayaks");
    addReference("size_master", "Size_ID", "size_name", 1000, "XL");
    frmItemMaster* card = openCard();
    EXPECT_TRUE(card->isVisible());
    EXPECT_EQ(card->windowTitle(), "Item");
    EXPECT_EQ(card->size(), QSize(950, 566));
    EXPECT_EQ(card->focusWidget(), card->txtItem_Name);
    EXPECT_EQ(entries(card->pmCategoryName), (QStringList{"N/A", "Bikes", "Kayaks", "Tents"}));
    EXPECT_EQ(card->pmCategoryName->Text(), "N/A");
    EXPECT_EQ(entries(card->pmSizeName), (QStringList{"N/A", "XL"}));
    EXPECT_EQ(card->pmColorName->ListCount(), 0);  // an empty table: not even "N/A"
    EXPECT_EQ(card->pmColorName->ListIndex(), -1);
    EXPECT_EQ(card->txtItem_ID->text(), "");
    EXPECT_EQ(card->txtSellingPrice->text(), "0.00");
    EXPECT_EQ(card->txtMinSellingPrice->text(), "0.00");
    EXPECT_EQ(card->txtPurchasePrice->text(), "");
    EXPECT_EQ(card->txtOnHand->text(), "0");
    EXPECT_EQ(card->txtAverageCost->text(), "0.00");
    EXPECT_EQ(card->pmItemType->Text(), "STOCK");
    EXPECT_EQ(card->pmCostingType->Text(), "FIFO");
    EXPECT_EQ(card->pmTaxType->Text(), "TAXABLE");
    EXPECT_TRUE(card->pmCostingType->isVisible());
    EXPECT_FALSE(card->cmdAdjustOnHand->isVisible());
    EXPECT_FALSE(card->cmdSetOB->isVisible());

    // Esc closes the card without a question; the next use builds a new one.
    QTest::keyClicks(card->txtItem_Name, "unsaved");
    QTest::keyClick(card->txtItem_Name, Qt::Key_Escape);
    EXPECT_FALSE(card->isVisible());
    EXPECT_EQ(frmItemMaster::existing(), nullptr);
    EXPECT_TRUE(messages.dialogs().empty());
    flushDeletes();
    card = openCard();
    EXPECT_EQ(card->txtItem_Name->text(), "");
    click(card->cmdExit);
    EXPECT_EQ(frmItemMaster::existing(), nullptr);
}

TEST_F(ItemWindows, ANewItemIsSavedThenUpdatedAsOneRow)
{
    addReference("category_master", "category_ID", "category_name", 1000, "Lamps");
    frmItemMaster* card = openCard();
    typeText(card->txtItem_Name, QStringLiteral("Crème lamp"));
    QTest::keyClicks(card->txtItem_Barcode, "ab12");
    QTest::keyClicks(card->txtItem_Desc, "soft light");
    choose(card->pmCategoryName, "Lamps");

    // The price chain: Return moves on, each field selects its text so typing replaces it.
    type(card->txtSellingPrice, "10");
    QTest::keyClick(card->txtSellingPrice, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), card->txtMinSellingPrice);
    QApplication::processEvents();
    EXPECT_EQ(card->txtMinSellingPrice->selectedText(), "0.00");
    QTest::keyClicks(card->txtMinSellingPrice, "15");
    QTest::keyClick(card->txtMinSellingPrice, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(QApplication::focusWidget(), card->txtPurchasePrice);
    QTest::keyClicks(card->txtPurchasePrice, "4");

    click(card->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"Add new item complete, you can adjust the item quality now"});
    EXPECT_EQ(card->txtItem_ID->text(), "1000");
    EXPECT_EQ(card->txtMinSellingPrice->text(), "10");  // capped at the selling price
    EXPECT_FALSE(card->pmItemType->isEnabled());
    EXPECT_TRUE(card->cmdAdjustOnHand->isVisible());
    EXPECT_EQ(text("select item_name from item_master where item_id = 1000"), QStringLiteral("Crème lamp"));
    EXPECT_EQ(text("select item_barcode from item_master where item_id = 1000"), "AB12");
    EXPECT_EQ(text("select item_code from item_master where item_id = 1000"), "ITE1000");
    EXPECT_EQ(count("select Rel_item_group_no from item_master where item_id = 1000"), 1000);
    EXPECT_EQ(text("select item_type from item_master where item_id = 1000"), "1");
    EXPECT_EQ(text("select costing_type from item_master where item_id = 1000"), "FIFO");
    EXPECT_EQ(count("select category_code from item_master where item_id = 1000"), 1000);
    EXPECT_DOUBLE_EQ(value("select Min_Selling_Price from item_master where item_id = 1000").toDouble(), 10);
    EXPECT_DOUBLE_EQ(value("select PO_cost from item_master where item_id = 1000").toDouble(), 4);

    // The second press updates the same row: name and description in capitals.
    click(card->cmdProcess);
    EXPECT_EQ(messages.boxes().last(), "Update success");
    EXPECT_EQ(count("select count(*) from item_master"), 1);
    EXPECT_EQ(text("select item_name from item_master where item_id = 1000"), QStringLiteral("CRÈME LAMP"));
    EXPECT_EQ(text("select item_desc from item_master where item_id = 1000"), "SOFT LIGHT");
    EXPECT_EQ(text("select category_name from item_master where item_id = 1000"), "Lamps");
    EXPECT_EQ(card->txtItem_Name->text(), QStringLiteral("Crème lamp"));  // the card is not refilled

    // New starts over and unlocks the type.
    click(card->cmdAddNew);
    EXPECT_EQ(card->txtItem_ID->text(), "");
    EXPECT_TRUE(card->pmItemType->isEnabled());
    EXPECT_FALSE(card->cmdAdjustOnHand->isVisible());
}

TEST_F(ItemWindows, TypeAndCostingRulesAndTheFocusChecks)
{
    frmItemMaster* card = openCard();
    // Checks in order, without a message: the name, then each negative price.
    type(card->txtSellingPrice, "-1");
    type(card->txtPurchasePrice, "-2");
    click(card->cmdProcess);
    EXPECT_EQ(QApplication::focusWidget(), card->txtItem_Name);
    QTest::keyClicks(card->txtItem_Name, "Tent repair");
    click(card->cmdProcess);
    EXPECT_EQ(QApplication::focusWidget(), card->txtSellingPrice);
    type(card->txtSellingPrice, "30");
    click(card->cmdProcess);
    EXPECT_EQ(QApplication::focusWidget(), card->txtPurchasePrice);
    EXPECT_TRUE(messages.boxes().isEmpty());
    EXPECT_EQ(count("select count(*) from item_master"), 0);
    type(card->txtPurchasePrice, "");

    // Any type but STOCK hides the costing choice; its selection is stored all the same.
    choose(card->pmCostingType, "LIFO");
    choose(card->pmItemType, "SERVICE");
    EXPECT_FALSE(card->pmCostingType->isVisible());
    EXPECT_FALSE(card->lbItem_CostingType->isVisible());
    choose(card->pmTaxType, "EXEMPTED");
    click(card->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"Add new item complete"});
    EXPECT_EQ(text("select item_type from item_master where item_id = 1000"), "4");
    EXPECT_EQ(text("select costing_type from item_master where item_id = 1000"), "LIFO");
    EXPECT_EQ(text("select taxtype from item_master where item_id = 1000"), "EXEMPTED");
    EXPECT_FALSE(card->cmdAdjustOnHand->isVisible());  // a service item has no stock

    // RENT invites the adjustment too.
    click(card->cmdAddNew);
    EXPECT_TRUE(card->pmCostingType->isVisible());
    QTest::keyClicks(card->txtItem_Name, "Canoe");
    choose(card->pmItemType, "RENT");
    click(card->cmdProcess);
    EXPECT_EQ(messages.boxes().last(), "Add new item complete, you can adjust the item quality now");
    EXPECT_EQ(text("select item_type from item_master where item_id = 1001"), "3");
}

TEST_F(ItemWindows, APictureDroppedOrBrowsedIsStoredAsTheThumbnailAndClearStoresNone)
{
    QTemporaryDir dir;
    const QString wide = dir.filePath("wide.png");
    const QString tall = dir.filePath("tall.jpg");
    const QString bmp = dir.filePath("small.bmp");
    const QString pict = dir.filePath("old.pct");
    writePicture(wide, 800, 600, "PNG");
    writePicture(tall, 600, 800, "JPG");
    writePicture(bmp, 90, 60, "BMP");
    QFile junk(pict);
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(600, '\x11'));
    junk.close();

    frmItemMaster* card = openCard();
    QTest::keyClicks(card->txtItem_Name, "Kite");
    ASSERT_TRUE(drops::dropFile(card->imgItem, wide));
    EXPECT_EQ(card->imgItem->Image().size(), QSize(180, 135));
    click(card->cmdProcess);
    ASSERT_EQ(card->txtItem_ID->text(), "1000");
    EXPECT_TRUE(storedPictureBytes(1000).startsWith("\xFF\xD8"));  // JPEG
    EXPECT_EQ(storedPicture(1000).size(), QSize(180, 135));

    // Browse offers JPEG and PNG files; the chosen picture replaces the well's.
    QString offered;
    frmItemMaster::setOpenFileDialog([&](QWidget*, const QString& filter) {
        offered = filter;
        return tall;
    });
    click(card->cmdBrowse);
    EXPECT_TRUE(offered.contains("*.jpg") && offered.contains("*.png") && !offered.contains("*.bmp"));
    EXPECT_EQ(card->imgItem->Image().size(), QSize(135, 180));
    click(card->cmdProcess);
    EXPECT_EQ(storedPicture(1000).size(), QSize(135, 180));

    // A cancelled dialog changes nothing; a small BMP is enlarged; an unreadable PICT empties the well.
    frmItemMaster::setOpenFileDialog([](QWidget*, const QString&) { return QString(); });
    click(card->cmdBrowse);
    EXPECT_EQ(card->imgItem->Image().size(), QSize(135, 180));
    ASSERT_TRUE(drops::dropFile(card->imgItem, bmp));
    EXPECT_EQ(card->imgItem->Image().size(), QSize(180, 120));
    ASSERT_TRUE(drops::dropFile(card->imgItem, pict));
    EXPECT_FALSE(card->imgItem->hasImage());

    // Clear, then Process: stored without a picture, and a reload shows none.
    ASSERT_TRUE(drops::dropFile(card->imgItem, wide));
    click(card->cmdClearImage);
    EXPECT_FALSE(card->imgItem->hasImage());
    click(card->cmdProcess);
    EXPECT_TRUE(storedPictureBytes(1000).isEmpty());
    ASSERT_EQ(modDBE::setItemMasterForm_Master(1000), 1);
    EXPECT_FALSE(card->imgItem->hasImage());
}

TEST_F(ItemWindows, FavouriteKeepsOneRowPerItemAndCopyAsNewMakesASecondItem)
{
    addItem(1005, "1");
    frmItemMaster* card = openCard();
    click(card->cmdAddFavorite);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"No item is selected"});
    EXPECT_EQ(messages.dialogs().back().icon, 3);
    EXPECT_EQ(count("select count(*) from item_favorite_master"), 0);

    addItem(1004, "1");
    ASSERT_EQ(modDBE::setItemMasterForm_Master(1005), 1);
    click(card->cmdAddFavorite);  // the first favourite: id 1000
    ASSERT_EQ(modDBE::setItemMasterForm_Master(1004), 1);
    click(card->cmdAddFavorite);
    ASSERT_EQ(modDBE::setItemMasterForm_Master(1005), 1);
    click(card->cmdAddFavorite);
    EXPECT_EQ(messages.dialogMessages().mid(1), (QStringList{"Add to favorite success !", "Add to favorite success !",
                                                             "Add to favorite success !"}));
    EXPECT_EQ(count("select count(*) from item_favorite_master where item_id = 1005"), 1);
    EXPECT_EQ(count("select item_favorite_ID from item_favorite_master where item_id = 1004"), 1001);
    EXPECT_EQ(count("select item_favorite_ID from item_favorite_master where item_id = 1005"), 1002);  // new, higher
    EXPECT_EQ(text("select item_code from item_favorite_master where item_id = 1005"), "ITE1005");

    // Copy it as new: the id and stock figures go, the rest stays; Process inserts a new item.
    exec("update item_master set stock_in_hand = 7, stock_amount = 28 where item_id = 1005");
    ASSERT_EQ(modDBE::setItemMasterForm_Master(1005), 1);
    messages.clear();
    click(card->cmdDual);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"item configuration is copied as new ?"});
    EXPECT_EQ(card->txtItem_ID->text(), "");
    EXPECT_EQ(card->txtOnHand->text(), "0");
    EXPECT_EQ(card->txtStockValue->text(), "0.00");
    EXPECT_EQ(card->txtItem_Name->text(), "Item 1005");
    EXPECT_EQ(card->txtSellingPrice->text(), "25.00");
    click(card->cmdDual);
    EXPECT_EQ(messages.dialogMessages().last(), "Please the item for copy first ?");
    EXPECT_EQ(messages.dialogs().back().explanation,
              "This function is used for quick create item with copying existing item config.");
    click(card->cmdProcess);
    EXPECT_EQ(card->txtItem_ID->text(), "1006");
    EXPECT_EQ(count("select count(*) from item_master"), 3);
    EXPECT_EQ(count("select stock_in_hand from item_master where item_id = 1006"), 0);
    EXPECT_EQ(text("select item_name from item_master where item_id = 1006"), "Item 1005");
}

TEST_F(ItemWindows, ACashierIsRefusedAtEveryPress)
{
    addItem(1005, "1");
    frmItemMaster* card = openCard();
    ASSERT_EQ(modDBE::setItemMasterForm_Master(1005), 1);
    Session::logIn(1001, QStringLiteral("Cashier"));
    type(card->txtItem_Name, "changed");
    for (QPushButton* b : {card->cmdProcess, card->cmdAddFavorite, card->cmdDual, card->cmdAdjustOnHand}) {
        messages.clear();
        click(b);
        EXPECT_EQ(messages.dialogMessages(), QStringList{"Only administrator can change the item information."})
            << b->text().toStdString();
    }
    EXPECT_EQ(text("select item_name from item_master where item_id = 1005"), "Item 1005");
    EXPECT_EQ(count("select count(*) from item_favorite_master"), 0);
    EXPECT_EQ(card->txtItem_ID->text(), "1005");
    EXPECT_EQ(frmItemQtyAdjust::existing(), nullptr);
}

TEST_F(ItemWindows, TheIdLabelOpensTheSearch)
{
    frmItemMaster* card = openCard();
    QTest::mouseClick(card->txtItem_ID, Qt::LeftButton);
    ASSERT_NE(frmAdvanceItemSearch::existing(), nullptr);
    EXPECT_TRUE(frmAdvanceItemSearch::existing()->isVisible());
}

// Each "Edit" opens its reference window; a save there refills the card's pop-up with the new name,
// and Exit closes the window and gives the focus back to the "Edit" that opened it.
TEST_F(ItemWindows, EachEditButtonOpensItsReferenceWindowWhoseSaveRefillsTheCard)
{
    struct Case {
        const char* name;
        QPushButton* frmItemMaster::*button;
        PopupMenu* frmItemMaster::*popup;
        ReferenceWindow* (*existing)();
        const char* title;
    };
    const Case cases[] = {
        {"Tents", &frmItemMaster::cmdCategoryModify, &frmItemMaster::pmCategoryName,
         [] { return static_cast<ReferenceWindow*>(frmCategoryMaster::existing()); }, "Category"},
        {"Teal", &frmItemMaster::cmdColorModify, &frmItemMaster::pmColorName,
         [] { return static_cast<ReferenceWindow*>(frmColorMaster::existing()); }, "Color"},
        {"XXL", &frmItemMaster::cmdSizeModify, &frmItemMaster::pmSizeName,
         [] { return static_cast<ReferenceWindow*>(frmSizeMaster::existing()); }, "Size"},
        {"Outdoor", &frmItemMaster::cmdFamilyModify, &frmItemMaster::pmFamilyName,
         [] { return static_cast<ReferenceWindow*>(frmFamilyMaster::existing()); }, "Family Master"},
    };
    frmItemMaster* card = openCard();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QPushButton* edit = card->*c.button;
        edit->setFocus();
        click(edit);
        ReferenceWindow* window = c.existing();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(window->isVisible());
        EXPECT_EQ(window->windowTitle(), c.title);

        type(window->nameField, c.name);
        QTest::mouseClick(window->cmdProcess, Qt::LeftButton);
        EXPECT_TRUE(messages.boxes().isEmpty()) << messages.boxes().join('|').toStdString();
        EXPECT_EQ(window->idField->text(), "1000");
        EXPECT_EQ(entries(card->*c.popup), (QStringList{"N/A", c.name}));

        QTest::mouseClick(window->cmdExit, Qt::LeftButton);
        flushDeletes();
        EXPECT_EQ(c.existing(), nullptr);
        EXPECT_TRUE(card->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), edit);
    }
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}
