// Loading a stored item into the item card, and item pictures in the advanced search.
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/modDBE_item_ui.h"
#include "pos/frmAdvanceItemSearch.h"
#include "support/TestEnv.h"
#include "ItemStockFixture.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace itemtest;

namespace {

void addReference(const char* table, const char* idColumn, const char* nameColumn, int id, const QString& name)
{
    SqlStatement q = db().prepare(QStringLiteral("insert into %1 (%2, %3) values (?1, ?2)")
                                      .arg(QLatin1String(table), QLatin1String(idColumn), QLatin1String(nameColumn)));
    q.bindAll(id, name);
    ASSERT_TRUE(q.exec()) << db().errorText().toStdString();
}

// Deletes the windows a test made, so the next test starts with new ones.
struct Windows {
    ~Windows()
    {
        delete frmItemMaster::existing();
        delete frmAdvanceItemSearch::existing();
    }
};

}  // namespace

TEST(ItemCard, FillShowsTheStoredItem)
{
    TempInstall install;
    Windows windows;
    addReference("category_master", "category_ID", "category_name", 1, "Tools");
    addReference("category_master", "category_ID", "category_name", 2, "tools");  // same name, higher id
    addReference("color_master", "color_ID", "color_name", 5, "Red");
    addReference("size_master", "Size_ID", "size_name", 3, "XL");
    addReference("Family_master", "Family_ID", "Family_name", 9, "Lamps");
    modDataType::Item_Master_Structure r = makeItem(1000, "1", "lifo");
    r.Item_Name = "Desk lamp";
    r.Item_Desc = "two lines\nof text";
    r.Part_No = "PN1";
    r.Item_Serial = "SER1";
    r.TaxType = "EXEMPTED";
    r.sellingPrice = 1234.5;
    r.average_cost = 2.345;
    r.stock_in_hand = 7;
    r.stock_amount = 16.4;
    r.sold_qty = 3;
    r.purchase_order_qty = 11;
    r.category_code = 2;
    r.Category_Name = "tools";
    r.color_code = 5;
    r.size_code = 3;
    r.family_code = 9;
    r.PO_cost = 4.25;
    r.Min_Selling_Price = 12;
    r.item_void = 1;
    r.expiry_flag = 1;
    ASSERT_EQ(modDBE::Insert_Item_Master(r, testPicture(400, 200)), 1);

    frmItemMaster* f = frmItemMaster::instance();
    EXPECT_EQ(f->pmCategoryName->ListCount(), 3);  // N/A, Tools, tools
    ASSERT_EQ(modDBE::setItemMasterForm_Master(1000), 1);
    EXPECT_EQ(f->txtItem_ID->text(), "1000");
    EXPECT_EQ(f->txtItem_Name->text(), "Desk lamp");
    EXPECT_EQ(f->txtItem_Barcode->text(), "BC1000");
    EXPECT_EQ(f->txtItem_Desc->toPlainText(), "two lines\nof text");
    EXPECT_EQ(f->txtPartNo->text(), "PN1");
    EXPECT_EQ(f->txtItem_Serial->text(), "SER1");
    EXPECT_EQ(f->pmItemType->ListIndex(), 0);
    EXPECT_FALSE(f->pmItemType->isEnabled());
    EXPECT_EQ(f->pmCostingType->Text(), "LIFO");
    EXPECT_EQ(f->pmTaxType->Text(), "EXEMPTED");
    // Money texts for price, cost and value; plain numbers for the purchase and minimum prices.
    EXPECT_EQ(f->txtSellingPrice->text(), "1234.50");
    EXPECT_EQ(f->txtAverageCost->text(), modGlobal::getRoundedAndFormatedWith2DigitString(2.345));
    EXPECT_EQ(f->txtStockValue->text(), "16.40");
    EXPECT_EQ(f->txtOnHand->text(), "7");
    EXPECT_EQ(f->txtCommitedQty->text(), "3");
    EXPECT_EQ(f->txtOrderedQty->text(), "11");
    EXPECT_EQ(f->txtPurchasePrice->text(), "4.25");
    EXPECT_EQ(f->txtMinSellingPrice->text(), "12");
    // Two categories named alike: the first listed (lower id) is chosen.
    EXPECT_EQ(f->pmCategoryName->ListIndex(), 1);
    EXPECT_EQ(f->pmColorName->Text(), "Red");
    EXPECT_EQ(f->pmSizeName->Text(), "XL");
    EXPECT_EQ(f->pmFamilyName->Text(), "Lamps");
    EXPECT_TRUE(f->chkMarkAsDel->isChecked());
    EXPECT_FALSE(f->ckbHoldSales->isChecked());
    EXPECT_TRUE(f->chbUsed->isChecked());
    EXPECT_EQ(f->imgItem->Image().size(), QSize(180, 90));
    EXPECT_TRUE(f->cmdAdjustOnHand->isVisibleTo(f));
    EXPECT_TRUE(f->pmCostingType->isVisibleTo(f));
    EXPECT_FALSE(tempImageLeft());
}

TEST(ItemCard, TypesReferencesAndMissingRows)
{
    TempInstall install;
    Windows windows;
    addReference("category_master", "category_ID", "category_name", 1, "Tools");
    const struct {
        int id;
        const char* type;
        const char* costing;
        int category;
        int typeIndex;
        bool adjustShown;
    } kItems[] = {
        {1001, "3", "", 1, 2, true},        // rent: Adjust and costing shown
        {1002, "2", "AVERAGE", 0, 1, false},  // non-stock: no stock to adjust
        {1003, "4", "FIFO", 77, 3, false},    // a deleted category shows N/A
        {1004, "5", "FIFO", 0, 4, false},
        {1005, "9", "FIFO", 0, -1, false},    // outside the list
    };
    for (const auto& c : kItems) {
        modDataType::Item_Master_Structure r = makeItem(c.id, c.type, c.costing);
        r.category_code = c.category;
        ASSERT_EQ(modDBE::Insert_Item_Master(r, QImage()), 1);
    }
    frmItemMaster* f = frmItemMaster::instance();
    f->pmCostingType->setListIndex(1);
    for (const auto& c : kItems) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(modDBE::setItemMasterForm_Master(c.id), 1);
        EXPECT_EQ(f->pmItemType->ListIndex(), c.typeIndex);
        EXPECT_FALSE(f->pmItemType->isEnabled());
        EXPECT_EQ(f->cmdAdjustOnHand->isVisibleTo(f), c.adjustShown);
        EXPECT_EQ(f->lbItem_CostingType->isVisibleTo(f), c.adjustShown);
        EXPECT_EQ(f->pmCategoryName->Text(), c.category == 1 ? "Tools" : "N/A");
        EXPECT_TRUE(f->imgItem->Image().isNull());
        if (c.id == 1001) {
            EXPECT_EQ(f->pmCostingType->Text(), "LIFO");  // an empty costing type leaves the choice
        }
        if (c.id == 1002) {
            EXPECT_EQ(f->pmCostingType->Text(), "AVERAGE");
        }
    }

    // No such item: 1, and the card as it was.
    EXPECT_EQ(modDBE::setItemMasterForm_Master(4711), 1);
    EXPECT_EQ(f->txtItem_ID->text(), "1005");
    // The start-over empties the card and unlocks the type.
    f->StartOverItemMasterForm();
    EXPECT_EQ(f->txtItem_ID->text(), "");
    EXPECT_TRUE(f->pmItemType->isEnabled());
    EXPECT_FALSE(f->cmdAdjustOnHand->isVisibleTo(f));
    EXPECT_EQ(f->txtSellingPrice->text(), "0.00");

    exec("DROP TABLE item_master;");
    EXPECT_EQ(modDBE::setItemMasterForm_Master(1001), 0);
    EXPECT_TRUE(install.logText().contains("\tmodDBE.setItemMasterForm_Master() : Database Error: 1\n\n"));
}

TEST(ItemCard, AdvancedSearchShowsTheLastSelectedItemsThumbnail)
{
    TempInstall install;
    Windows windows;
    ASSERT_EQ(modDBE::Insert_Item_Master(makeItem(1000), testPicture(800, 600)), 1);
    ASSERT_EQ(modDBE::Insert_Item_Master(makeItem(1001), testPicture(600, 800)), 1);
    ASSERT_EQ(modDBE::Insert_Item_Master(makeItem(1002), testPicture(300, 300)), 1);
    ASSERT_EQ(modDBE::Insert_Item_Master(makeItem(1003), QImage()), 1);
    frmAdvanceItemSearch* s = frmAdvanceItemSearch::instance();
    const struct {
        int id;
        QSize shown;
    } kCases[] = {
        {1000, QSize(180, 135)}, {1001, QSize(135, 180)}, {1002, QSize(180, 180)},
        {4711, QSize(180, 180)},  // unknown: the last picture stays
        {1003, QSize(0, 0)},      // no picture: cleared
    };
    for (const auto& c : kCases) {
        EXPECT_EQ(modDBE::setAdvanceItemSearchForm(c.id), 0);
        EXPECT_EQ(s->imgItem->Image().size(), c.shown) << c.id;
    }
    EXPECT_FALSE(tempImageLeft());

    s->lbItemList->AddRow({"1000", "a"});
    s->lbItemList->AddRow({"1001", "b"});
    s->lbItemList->setListIndex(0);
    EXPECT_EQ(s->imgItem->Image().size(), QSize(180, 135));
    s->lbItemList->setListIndex(1);
    EXPECT_EQ(s->imgItem->Image().size(), QSize(135, 180));

    exec("DROP TABLE item_master;");
    EXPECT_EQ(modDBE::setAdvanceItemSearchForm(1000), 0);
    EXPECT_EQ(s->imgItem->Image().size(), QSize(135, 180));
    EXPECT_TRUE(modDBE::getProduct_Picture(1000).isNull());
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.setAdvanceItemSearchForm() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.contains("\tmodDBE.getProduct_Picture() : Database Error: 1\n\n"));
}
