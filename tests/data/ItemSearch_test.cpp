// The product search's statements and the lookup by item code.
#include "ItemStockFixture.h"
#include "support/TestEnv.h"

#include <algorithm>

using namespace itemtest;
using modDBE::ItemSearchMode;

namespace {

void addSearchItem(int id, const QString& barcode, const QString& serial, const QString& partNo, const QString& name,
                   int itemVoid = 0)
{
    modDataType::Item_Master_Structure r = makeItem(id);
    r.Item_Barcode = barcode;
    r.Item_Serial = serial;
    r.Part_No = partNo;
    r.Item_Name = name;
    r.item_void = itemVoid;
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1) << db().errorText().toStdString();
}

// The ids the select gives, in its order.
QList<int> hits(ItemSearchMode mode, const QString& text)
{
    SqlStatement q = modDBE::selectItemSearch(mode, text);
    QList<int> ids;
    while (q.next())
        ids << q.intAt(QStringLiteral("item_ID"));
    return ids;
}

class ItemSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        addSearchItem(1000, "4006381333931", "SN-AB12", "PN-100-A", "Blue Cotton Shirt");
        addSearchItem(1001, "ABC-77", "sn-xy9", "pn-200-b", "Red cotton scarf");
        addSearchItem(1002, "ABC-77", "", "PN-300", "Ärmel Jacke");
        addSearchItem(1003, "DEAD-1", "SN-DEAD", "PN-DEAD", "Cotton rag (deleted)", 1);
        addSearchItem(1004, "X_Y", "", "", "100% Wool_Hat");
    }
    TempInstall install;
};

}  // namespace

TEST_F(ItemSearch, EachModeMatchesIgnoringCaseAndSkipsDeletedItems)
{
    const struct {
        ItemSearchMode mode;
        const char* text;
        QList<int> ids;
    } kCases[] = {
        {ItemSearchMode::Barcode, "4006381333931", {1000}},
        {ItemSearchMode::Barcode, "abc-77", {1001, 1002}},  // two items share a barcode
        {ItemSearchMode::Barcode, "ABC-7", {}},             // equal, not a prefix
        {ItemSearchMode::Barcode, "dead-1", {}},            // marked as deleted
        {ItemSearchMode::Serial, "SN-XY9", {1001}},
        {ItemSearchMode::Serial, "sn-ab12", {1000}},
        {ItemSearchMode::PartNo, "PN-200-B", {1001}},
        {ItemSearchMode::PartNo, "pn-dead", {}},
        {ItemSearchMode::Name, "COTTON", {1000, 1001}},     // contains, by name; the deleted rag is not found
        {ItemSearchMode::Name, "ärmel", {1002}},           // letters beyond ASCII fold on both sides
        {ItemSearchMode::Name, "%", {1004, 1000, 1001, 1002}},  // pattern characters keep their meaning
        {ItemSearchMode::Name, "l_h", {1004}},
        {ItemSearchMode::ItemId, "1001", {1001}},
        {ItemSearchMode::ItemId, "01001", {}},             // the id's own digits only
        {ItemSearchMode::ItemId, "ITE1001", {}},
        {ItemSearchMode::ItemId, "1003", {}},
    };
    for (const auto& c : kCases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(modDBE::countItemSearch(c.mode, text), c.ids.size()) << c.text;
        QList<int> got = hits(c.mode, text);
        QList<int> want = c.ids;
        if (c.mode != ItemSearchMode::Name) {  // engine order, except for names
            std::sort(got.begin(), got.end());
            std::sort(want.begin(), want.end());
        }
        EXPECT_EQ(got, want) << c.text;
    }
}

TEST_F(ItemSearch, ModeTextsAndTheCodeLookup)
{
    ItemSearchMode mode = ItemSearchMode::Name;
    EXPECT_TRUE(modDBE::itemSearchModeOf("By Barcode", mode));
    EXPECT_EQ(mode, ItemSearchMode::Barcode);
    EXPECT_TRUE(modDBE::itemSearchModeOf("by Name", mode));
    EXPECT_EQ(mode, ItemSearchMode::Name);
    EXPECT_TRUE(modDBE::itemSearchModeOf("BY ITEM ID", mode));
    EXPECT_EQ(mode, ItemSearchMode::ItemId);
    EXPECT_FALSE(modDBE::itemSearchModeOf("By Colour", mode));

    EXPECT_EQ(modDBE::getItemIdByCode("ITE1001"), 1001);
    EXPECT_EQ(modDBE::getItemIdByCode("ITE1003"), 1003);  // deleted items keep their code
    EXPECT_EQ(modDBE::getItemIdByCode("ite1001"), 0);     // codes are written by the program: exact
    EXPECT_EQ(modDBE::getItemIdByCode("ITE9999"), 0);
}

TEST_F(ItemSearch, LookupsReadTheirIndexes)
{
    // The statements as the search functions build them for ASCII text.
    const char* kStatements[] = {
        "select count(*) counter from item_master where item_barcode = ?1 COLLATE NOCASE and item_void = 0",
        "select * from item_master where item_serial = ?1 COLLATE NOCASE and item_void = 0",
        "select * from item_master where part_no = ?1 COLLATE NOCASE and item_void = 0",
        "select * from item_master where Item_ID = ?1 and item_void = 0",
        "select Item_ID from item_master where item_code = ?1",
    };
    for (const char* sql : kStatements) {
        const QString plan = queryPlan(QString::fromLatin1(sql));
        EXPECT_TRUE(plan.contains("SEARCH")) << sql << "\n" << plan.toStdString();
        EXPECT_FALSE(plan.contains("SCAN")) << sql << "\n" << plan.toStdString();
    }
}

TEST_F(ItemSearch, DatabaseErrorsAreLoggedAndGiveTheFailureValues)
{
    dbtest::dropTable("item_master");
    EXPECT_EQ(modDBE::countItemSearch(ItemSearchMode::Barcode, "ABC-77"), -1);
    EXPECT_FALSE(modDBE::selectItemSearch(ItemSearchMode::Barcode, "ABC-77").isValid());
    EXPECT_EQ(modDBE::getItemIdByCode("ITE1001"), -1);
    const QString log = install.logText();
    for (const char* tag : {"modDBE.countItemSearch()", "modDBE.selectItemSearch()", "modDBE.getItemIdByCode()"})
        EXPECT_TRUE(dbtest::loggedError(log, QString::fromLatin1(tag), 1)) << tag;
}
