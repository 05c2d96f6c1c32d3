// Item rows: next id, inserts, the minimum selling price step, the update, lookups, the row copy,
// pictures and favourites.
#include "data/Schema.h"
#include "support/TestEnv.h"
#include "ItemStockFixture.h"

using namespace itemtest;

namespace {

QVariant column(int itemId, const char* name)
{
    return value(QStringLiteral("select %1 from item_master where item_ID = ?1").arg(QLatin1String(name)), itemId);
}

}  // namespace

TEST(ItemMaster, NextIdIsHighestPlusOneWhateverTheGaps)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_Item_ID(), 1000);
    EXPECT_EQ(modDBE::getTheLastProductID(), 1000);
    addItem(1000);
    addItem(1507);
    addItem(1200);
    EXPECT_EQ(modDBE::getTheLast_Item_ID(), 1508);
    EXPECT_EQ(modDBE::getTheLastProductID(), 1508);

    exec("DROP TABLE item_master;");
    EXPECT_EQ(modDBE::getTheLast_Item_ID(), 0);
    EXPECT_EQ(modDBE::getTheLastProductID(), 0);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.getTheLast_Item_ID() : Database Error: 1\n\nno such table: item_master"));
    EXPECT_TRUE(log.contains("\tmodDBE.getTheLastProductID() : Database Error: 1\n\n"));
}

TEST(ItemMaster, InsertStoresTheRecordCleaningOnlyTheFreeTexts)
{
    TempInstall install;
    modDataType::Item_Master_Structure r = makeItem(1000, "3", "LIFO");
    r.Item_Name = "  Kid's lamp ";
    r.Item_Barcode = " AB'12 ";
    r.Part_No = "P'1 ";
    r.Item_Desc = " it's new";
    r.Description = "d'x ";
    r.Item_Serial = " S'1 ";
    r.Vendor_Item_Code = " V'2 ";
    r.stock_in_hand = 1;
    r.stock_amount = 12.5;
    r.Min_Selling_Price = 7.25;
    r.family_code = 3;
    r.Family_Name = "Fam";
    ASSERT_EQ(modDBE::Insert_Item_Master(r, QImage()), 1);

    EXPECT_EQ(column(1000, "item_Name").toString(), "Kid s lamp");
    EXPECT_EQ(column(1000, "item_Barcode").toString(), "AB 12");
    EXPECT_EQ(column(1000, "part_no").toString(), "P 1");
    EXPECT_EQ(column(1000, "item_desc").toString(), "it s new");
    EXPECT_EQ(column(1000, "Description").toString(), "d x");
    EXPECT_EQ(column(1000, "item_serial").toString(), " S'1 ");
    EXPECT_EQ(column(1000, "vendor_item_code").toString(), " V'2 ");
    EXPECT_EQ(column(1000, "item_code").toString(), "ITE1000");
    EXPECT_EQ(column(1000, "item_type").toString(), "3");
    EXPECT_EQ(column(1000, "costing_type").toString(), "LIFO");
    EXPECT_EQ(column(1000, "Last_Update").toString(), "2026-03-01 09:30:00");
    EXPECT_EQ(column(1000, "stock_in_hand").toInt(), 1);
    EXPECT_DOUBLE_EQ(column(1000, "stock_amount").toDouble(), 12.5);
    EXPECT_DOUBLE_EQ(column(1000, "Min_Selling_Price").toDouble(), 7.25);
    EXPECT_EQ(column(1000, "family_name").toString(), "Fam");
    // No picture: stored empty, and no temporary file is involved.
    EXPECT_EQ(column(1000, "length(item_picture)").toInt(), 0);
    EXPECT_FALSE(tempImageLeft());
}

TEST(ItemMaster, PictureIsStoredAsTheJpegBytesWithoutATemporaryFile)
{
    TempInstall install;
    const QImage picture = testPicture(400, 200);
    ASSERT_EQ(modDBE::Insert_Item_Master(makeItem(1000), picture), 1);
    const QByteArray stored = column(1000, "item_picture").toByteArray();
    EXPECT_EQ(stored, modDBE::pictureToJpegBytes(picture));
    EXPECT_TRUE(stored.startsWith("\xFF\xD8"));  // a JPEG file
    EXPECT_EQ(modDBE::getProduct_Picture(1000).size(), QSize(400, 200));
    EXPECT_FALSE(tempImageLeft());

    // The import writes no picture at all.
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(makeItem(1001)), 1);
    EXPECT_FALSE(column(1001, "item_picture").isValid());
    EXPECT_TRUE(modDBE::getProduct_Picture(1001).isNull());
}

TEST(ItemMaster, FailedInsertStoresNothingAndIdZeroIsRefused)
{
    TempInstall install;
    addItem(1000);
    EXPECT_EQ(modDBE::Insert_Item_Master(makeItem(1000), QImage()), 0);  // the id is taken
    EXPECT_EQ(modDBE::Insert_Item_Master_WithOut_Image(makeItem(0)), 0);
    EXPECT_EQ(modDBE::Insert_Item_Master(makeItem(0), QImage()), 0);
    EXPECT_EQ(count("select count(*) from item_master"), 1);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.Insert_Item_Master() : Database Error: 19\n\n")) << log.toStdString();
    EXPECT_TRUE(log.contains("\tmodDBE.Insert_Item_Master_WithOut_Image() : Refused: item id 0"));
}

TEST(ItemMaster, MinSellingPriceStepAddsTheColumnOrResetsIt)
{
    {
        // A version-2 file has no such column: the step adds it as the schema declares it.
        InstallOptions v2;
        v2.version = 2;
        TempInstall install(v2);
        exec("INSERT INTO item_master (Item_ID, item_code) VALUES (1000, 'ITE1000');");
        ASSERT_FALSE(Schema::columnExists(db(), "item_master", "Min_Selling_Price"));
        EXPECT_EQ(modDBE::AlterTable_Item_Master_Add_Min_Selling_Price(), 1);
        EXPECT_TRUE(Schema::columnExists(db(), "item_master", "Min_Selling_Price"));
        EXPECT_EQ(value("select typeof(Min_Selling_Price) from item_master").toString(), "real");
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Min_Selling_Price(1000), 0.0);
    }
    {
        // Already there: the step still succeeds and sets every row to 0.
        TempInstall install;
        modDataType::Item_Master_Structure r = makeItem(1000);
        r.Min_Selling_Price = 5;
        ASSERT_EQ(modDBE::Insert_Item_Master(r, QImage()), 1);
        EXPECT_EQ(modDBE::AlterTable_Item_Master_Add_Min_Selling_Price(), 1);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Min_Selling_Price(1000), 0.0);

        exec("DROP TABLE item_master;");
        EXPECT_EQ(modDBE::AlterTable_Item_Master_Add_Min_Selling_Price(), 0);
        EXPECT_TRUE(install.logText().contains("\tmodDBE.AlterTable_Item_Master_Add_Min_Selling_Price() : Database Error: "));
    }
}

TEST(ItemMaster, UpdateRewritesOnlyTheCardColumns)
{
    TempInstall install;
    modDataType::Item_Master_Structure stored = makeItem(1000, "1", "FIFO");
    stored.stock_in_hand = 4;
    stored.stock_amount = 40;
    stored.average_cost = 10;
    stored.sold_qty = 2;
    stored.Booked_Qty = 1;
    stored.purchase_order_qty = 6;
    ASSERT_EQ(modDBE::Insert_Item_Master(stored, testPicture(50, 50)), 1);

    modDataType::Item_Master_Structure card = makeItem(1000, "3", "lifo");
    card.Item_Name = " New'name ";
    card.Category_Name = "Cat'a ";
    card.Item_Serial = " SN'1";
    card.TaxType = "EXEMPTED";
    card.sellingPrice = 99.5;
    card.PO_cost = 12;
    card.inactive_flag = 1;
    card.item_void = 1;
    card.expiry_flag = 1;
    card.family_code = 0;
    card.Family_Name = "";
    card.Min_Selling_Price = 50;
    card.stock_in_hand = 99;
    card.Last_Update = 0;
    const QString before = modGlobal::nowSqlDateTime();
    ASSERT_EQ(modDBE::Update_Item_Master(card, QImage()), 1);

    EXPECT_EQ(column(1000, "item_name").toString(), "New name");
    EXPECT_EQ(column(1000, "category_name").toString(), "Cat a");
    EXPECT_EQ(column(1000, "item_serial").toString(), "SN 1");
    EXPECT_EQ(column(1000, "costing_type").toString(), "lifo");  // not cleaned, as given
    EXPECT_EQ(column(1000, "taxtype").toString(), "EXEMPTED");
    EXPECT_DOUBLE_EQ(column(1000, "sellingPrice").toDouble(), 99.5);
    EXPECT_EQ(column(1000, "item_void").toInt(), 1);
    EXPECT_DOUBLE_EQ(column(1000, "Min_Selling_Price").toDouble(), 50);
    EXPECT_GE(column(1000, "last_update").toString(), before);
    // The empty well removes the picture; type and stock figures keep their stored values.
    EXPECT_EQ(column(1000, "length(item_picture)").toInt(), 0);
    EXPECT_EQ(column(1000, "item_type").toString(), "1");
    EXPECT_EQ(column(1000, "stock_in_hand").toInt(), 4);
    EXPECT_DOUBLE_EQ(column(1000, "stock_amount").toDouble(), 40);
    EXPECT_DOUBLE_EQ(column(1000, "average_cost").toDouble(), 10);
    EXPECT_EQ(column(1000, "sold_qty").toInt(), 2);
    EXPECT_EQ(column(1000, "Booked_Qty").toInt(), 1);
    EXPECT_EQ(column(1000, "purchase_order_qty").toInt(), 6);

    ASSERT_EQ(modDBE::Update_Item_Master(card, testPicture(30, 60)), 1);
    EXPECT_EQ(modDBE::getProduct_Picture(1000).size(), QSize(30, 60));
    EXPECT_FALSE(tempImageLeft());

    card.Item_ID = 4711;  // no such row
    EXPECT_EQ(modDBE::Update_Item_Master(card, QImage()), 0);
    exec("DROP TABLE item_master;");
    card.Item_ID = 1000;
    EXPECT_EQ(modDBE::Update_Item_Master(card, QImage()), 0);
    EXPECT_TRUE(install.logText().contains("\tmoddbe.Update_Item_Master() rs.edit:  : Database Error: 1\n\n"));
}

TEST(ItemLookups, ValuesMissingRowsAndErrors)
{
    TempInstall install;
    modDataType::Item_Master_Structure r = makeItem(1005, "3");
    r.sellingPrice = 12.5;
    r.Part_No = "PN-7";
    r.PO_cost = 4;
    r.item_void = 1;
    r.inactive_flag = 1;
    r.Min_Selling_Price = 9.75;
    r.TaxType = "EXEMPTED";
    ASSERT_EQ(modDBE::Insert_Item_Master(r, QImage()), 1);

    EXPECT_DOUBLE_EQ(modDBE::getProductSellPrice("1005"), 12.5);
    EXPECT_DOUBLE_EQ(modDBE::getProductRentPrice("1005"), 12.5);
    EXPECT_EQ(modDBE::getProductType("1005"), "3");
    EXPECT_EQ(modDBE::getProductTaxType(1005), "EXEMPTED");
    EXPECT_EQ(modDBE::getProductPart_No(1005), "PN-7");
    EXPECT_EQ(modDBE::getProductName(1005), "Item 1005");
    EXPECT_DOUBLE_EQ(modDBE::getProductPurchaseCost(1005), 4);
    EXPECT_EQ(modDBE::getProduct_Item_Void(1005), 1);
    EXPECT_EQ(modDBE::getProduct_Item_Hold(1005), 1);
    EXPECT_DOUBLE_EQ(modDBE::getProduct_Min_Selling_Price(1005), 9.75);
    EXPECT_EQ(modDBE::CheckItemMasterExist(1005), 1);
    EXPECT_EQ(modDBE::CheckItemMasterExist(1006), 0);

    // No row (an empty or odd id text included) and a database error give the failure values.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "missing row" : "database error");
        for (const QString& text : {QString("4711"), QString(""), QString("x' or '1'='1")}) {
            EXPECT_DOUBLE_EQ(modDBE::getProductSellPrice(text), 0);
            EXPECT_DOUBLE_EQ(modDBE::getProductRentPrice(text), 0);
            EXPECT_EQ(modDBE::getProductType(text), "0");
        }
        EXPECT_EQ(modDBE::getProductTaxType(4711), "0");
        EXPECT_EQ(modDBE::getProductPart_No(4711), "NULL");
        EXPECT_EQ(modDBE::getProductName(4711), "NULL");
        EXPECT_DOUBLE_EQ(modDBE::getProductPurchaseCost(4711), 0);
        EXPECT_EQ(modDBE::getProduct_Item_Void(4711), -1);
        EXPECT_EQ(modDBE::getProduct_Item_Hold(4711), -1);
        EXPECT_DOUBLE_EQ(modDBE::getProduct_Min_Selling_Price(4711), 0);
        if (pass == 0) {
            EXPECT_FALSE(install.logText().contains("Database Error"));
            exec("DROP TABLE item_master;");
        }
    }
    EXPECT_EQ(modDBE::CheckItemMasterExist(1005), -1);
    const QString log = install.logText();
    for (const char* tag : {"modDBE.getProductSellPrice()", "modDBE.getProductRentPrice()", "modDBE.getProductType()",
                            "modDBE.getProductTaxType()", "modDBE.getProductPart_No()", "modDBE.getProductName()",
                            "modDBE.getProductPurchaseCost()", "modDBE.getProduct_Item_Void()",
                            "modDBE.getProduct_Item_Hold()", "modDBE.getProduct_Min_Selling_Price()",
                            "modDBE.CheckItemMasterExist()"})
        EXPECT_TRUE(log.contains(QStringLiteral("\t%1 : Database Error: 1\n\nno such table: item_master").arg(tag))) << tag;
}

TEST(ItemLookups, IdCodeAndBarcodeLookupsUseIndexes)
{
    TempInstall install;
    const struct {
        const char* sql;
        const char* uses;
    } kPlans[] = {
        {"select sellingPrice from item_master where Item_ID = ?1", "INTEGER PRIMARY KEY"},
        {"select * from item_master where item_code = ?1", "idx_item_master_code"},
        {"select * from item_master where item_Barcode = ?1", "idx_item_master_barcode"},
        {"select max(item_ID) from item_master", "INTEGER PRIMARY KEY"},
        {"select count(*) from item_favorite_master where item_id = ?1", "idx_item_favorite_master_item"},
    };
    for (const auto& p : kPlans) {
        const QString plan = queryPlan(QString::fromLatin1(p.sql));
        EXPECT_TRUE(plan.contains(QLatin1String(p.uses)) || (QLatin1String(p.uses) == QLatin1String("INTEGER PRIMARY KEY")
                                                             && plan.contains("SEARCH")))
            << p.sql << "\n" << plan.toStdString();
        EXPECT_FALSE(plan.contains("SCAN TABLE")) << p.sql << "\n" << plan.toStdString();
    }
}

TEST(ItemRowCopy, CopiesSixtyFiveColumnsAndLeavesTheMinimumPrice)
{
    TempInstall install;
    modDataType::Item_Master_Structure r = makeItem(1000, "3", "AVERAGE");
    r.Item_Desc = "desc";
    r.stock_in_hand = 1;
    r.stock_amount = 7.5;
    r.average_cost = 7.5;
    r.Booked_Qty = 2;
    r.color_code = 4;
    r.Color_Name = "Red";
    r.Item_Serial = "SER";
    r.Vendor_Item_Code = "VIC";
    r.Min_Selling_Price = 5;
    ASSERT_EQ(modDBE::Insert_Item_Master(r, QImage()), 1);

    modDataType::Item_Master_Structure copy;
    copy.Min_Selling_Price = 0;
    ASSERT_EQ(modDBE::getProduct_Master_Structure_Copy(1000, copy), 1);
    EXPECT_EQ(copy.Item_Desc.Get(), "desc");
    EXPECT_EQ(copy.Color_Name.Get(), "Red");
    EXPECT_DOUBLE_EQ(copy.Last_Update, r.Last_Update);
    EXPECT_DOUBLE_EQ(copy.Min_Selling_Price, 0);

    // Stored again under another id (as goods receiving does), every other column is the same.
    copy.Item_ID = 1001;
    ASSERT_EQ(modDBE::Insert_Item_Master(copy, QImage()), 1);
    SqlStatement a = db().prepare("select * from item_master where Item_ID = 1000");
    SqlStatement b = db().prepare("select * from item_master where Item_ID = 1001");
    ASSERT_TRUE(a.next() && b.next());
    int compared = 0;
    for (int c = 0; c < a.columnCount(); ++c) {
        const QString name = a.columnName(c);
        if (name == "Item_ID" || name == "Min_Selling_Price" || name == "item_picture")
            continue;
        EXPECT_EQ(a.valueAt(c), b.valueAt(c)) << name.toStdString();
        ++compared;
    }
    EXPECT_EQ(compared, 64);  // the 65 copied but the id

    modDataType::Item_Master_Structure untouched = makeItem(7);
    EXPECT_EQ(modDBE::getProduct_Master_Structure_Copy(4711, untouched), 0);
    EXPECT_EQ(untouched.Item_ID, 7);
}

TEST(Favourites, CreateStepNextIdAddRemoveAndCheck)
{
    {
        InstallOptions v1;
        v1.version = 1;
        TempInstall install(v1);
        ASSERT_FALSE(Schema::tableExists(db(), "item_favorite_master"));
        EXPECT_EQ(modDBE::CreateTable_Item_Favorite_Master(), 1);
        EXPECT_TRUE(Schema::tableExists(db(), "item_favorite_master"));
        // A second create is an error of the create statement.
        EXPECT_EQ(modDBE::CreateTable_Item_Favorite_Master(), 0);
        EXPECT_TRUE(install.logText().contains("\tmodDBE.CreateTable_Item_Favorite_Master() : Database Error: 1\n\n"
                                               "table item_favorite_master already exists"));
    }
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_Item_Favorite_Master_ID(), 1000);
    const auto add = [](int itemId) {
        modDataType::Item_Favorite_Master_Structure f;
        f.item_favorite_Id = modDBE::getTheLast_Item_Favorite_Master_ID();
        f.item_id = itemId;
        f.Item_Code = QStringLiteral("ITE%1").arg(itemId);
        modDBE::Remove_Item_Favorite_Master(itemId);
        return modDBE::Insert_Item_Favorite_Master(f);
    };
    EXPECT_EQ(add(1001), 1);
    EXPECT_EQ(add(1002), 1);
    EXPECT_EQ(add(1001), 1);  // again: one row, a new id
    EXPECT_EQ(count("select count(*) from item_favorite_master where item_ID = 1001"), 1);
    EXPECT_EQ(count("select item_favorite_ID from item_favorite_master where item_ID = 1001"), 1002);
    EXPECT_EQ(value("select item_code from item_favorite_master where item_ID = 1001").toString(), "ITE1001");
    EXPECT_EQ(modDBE::getTheLast_Item_Favorite_Master_ID(), 1003);
    EXPECT_EQ(modDBE::CheckFavoriteItemExist(1001), 1);
    EXPECT_EQ(modDBE::CheckFavoriteItemExist(1003), 0);
    EXPECT_EQ(modDBE::Remove_Item_Favorite_Master(1003), 0);
    EXPECT_EQ(modDBE::Remove_Item_Favorite_Master(1002), 1);
    EXPECT_EQ(modDBE::CheckFavoriteItemExist(1002), 0);

    modDataType::Item_Favorite_Master_Structure zero;
    zero.item_id = 1005;
    EXPECT_EQ(modDBE::Insert_Item_Favorite_Master(zero), 0);  // a failed next id never becomes a row
    EXPECT_EQ(modDBE::CheckFavoriteItemExist(1005), 0);

    exec("DROP TABLE item_favorite_master;");
    EXPECT_EQ(modDBE::getTheLast_Item_Favorite_Master_ID(), 0);
    EXPECT_EQ(modDBE::CheckFavoriteItemExist(1001), -1);
    EXPECT_EQ(modDBE::Remove_Item_Favorite_Master(1001), -1);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.getTheLast_item_favorite_master_ID() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.contains("\tmodDBE.CheckFavoriteItemExist() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.contains("\tmodDBE.Remove_Item_Favorite_Master() : Database Error: 1\n\n"));
}
