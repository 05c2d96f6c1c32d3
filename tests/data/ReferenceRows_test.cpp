// The reference tables' rows: next ids, inserts and updates, lookups, existence checks and the
// category removal.
#include "LogWatch.h"
#include "app/App.h"
#include "data/modDBE_reference.h"
#include "records/modDataType_party.h"
#include "records/modDataType_reference.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

using modDBE::Reference;

namespace {

struct Kind {
    Reference kind;
    const char* table;
    const char* key;
    const char* name;
    const char* word;  // as the log tags spell it
};

const Kind kKinds[] = {
    {Reference::Category, "category_master", "category_ID", "Category_name", "Category"},
    {Reference::Color, "color_master", "color_ID", "Color_name", "Color"},
    {Reference::Size, "size_master", "Size_ID", "size_name", "Size"},
    {Reference::Family, "Family_master", "Family_ID", "Family_name", "Family"},
    {Reference::Currency, "currency_master", "currency_ID", "currency_name", "Currency"},
    {Reference::PaymentTerms, "payment_terms", "payment_terms_ID", "payment_terms_name", "Payment_Terms"},
};

QString storedName(const Kind& k, int id)
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral("select %1 from %2 where %3 = ?1")
                                               .arg(QLatin1String(k.name), QLatin1String(k.table), QLatin1String(k.key)));
    q.bind(1, id);
    return q.next() ? q.textAt(0) : QStringLiteral("<none>");
}

QString storedText(const QString& sql, int id)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    q.bind(1, id);
    return q.next() ? q.textAt(0) : QStringLiteral("<none>");
}

void emptyTable(const Kind& k)
{
    ASSERT_TRUE(App::RSysDB().execScript(QStringLiteral("DELETE FROM %1;").arg(QLatin1String(k.table))));
}

}  // namespace

TEST(ReferenceRows, NextIdsLookupsAndExistenceOfEveryTable)
{
    TempInstall install;
    LogWatch log(install);
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.table);
        emptyTable(k);  // start-up may have written a default row
        EXPECT_EQ(modDBE::nextReferenceId(k.kind), 1000);
        EXPECT_EQ(modDBE::referenceIdByName(k.kind, "N/A"), 0);
        for (const int id : {1000, 1001, 1005})
            ASSERT_EQ(modDBE::insertReference(k.kind, id, "X" + QString::number(id), QStringLiteral(" Name %1 ").arg(id),
                                              "d", 3),
                      1);
        EXPECT_EQ(modDBE::nextReferenceId(k.kind), 1006);
        EXPECT_EQ(modDBE::referenceIdByName(k.kind, "  Name 1001  "), 1001);
        EXPECT_EQ(modDBE::referenceIdByName(k.kind, "name 1001"), 0);  // the engine's own comparison
        EXPECT_EQ(modDBE::referenceIdByName(k.kind, "   "), 0);
        EXPECT_EQ(modDBE::referenceIdByName(k.kind, "Name 4711"), 0);
    }
    EXPECT_EQ(modDBE::getCategory_Name(1005), "Name 1005");
    EXPECT_EQ(modDBE::getCategory_Name(0), "");
    EXPECT_EQ(modDBE::getFamilyID(" Name 1000"), 1000);
    EXPECT_EQ(modDBE::getPayment_Terms_ID("Name 1005"), 1005);
    EXPECT_EQ(modDBE::getCurrencyID("Name 1001"), 1001);

    const struct {
        int (*check)(int);
        int id;
        int expected;
    } kChecks[] = {
        {modDBE::CheckCategory_Master_Exist, 1000, 1}, {modDBE::CheckCategory_Master_Exist, 1006, 0},
        {modDBE::CheckColor_Master_Exist, 1005, 1},    {modDBE::CheckColor_Master_Exist, 0, 0},
        {modDBE::CheckSize_Master_Exist, 1001, 1},     {modDBE::CheckSize_Master_Exist, 1002, 0},
        {modDBE::CheckFamily_Master_Exist, 1005, 1},   {modDBE::CheckFamily_Master_Exist, 999, 0},
    };
    for (const auto& c : kChecks)
        EXPECT_EQ(c.check(c.id), c.expected) << c.id;
    EXPECT_EQ(log.text().toStdString(), "");
    for (const Kind& k : kKinds)
        EXPECT_EQ(modDBE::insertReference(k.kind, 0, "X0", "zero", "d"), 0);  // 0 is no id, never stored

    ASSERT_TRUE(App::RSysDB().execScript("DROP TABLE size_master; DROP TABLE Family_master;"));
    EXPECT_EQ(modDBE::CheckSize_Master_Exist(1000), -1);
    EXPECT_EQ(modDBE::getTheLastFamily_Master_ID(), 0);
    EXPECT_EQ(modDBE::getFamilyID("Name 1000"), 0);
    EXPECT_TRUE(log.text().contains("\tmodDBE.CheckSize_Master_Exist() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.text().contains("\tmodDBE.getTheLastFamily_Master_ID() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.text().contains("\tmodDBE.getFamilyID() : Database Error: 1\n\n"));
}

TEST(ReferenceRows, InsertsCleanNamesUpdatesKeepApostrophesAndTheCode)
{
    TempInstall install;
    for (const Kind& k : kKinds) {
        SCOPED_TRACE(k.table);
        emptyTable(k);
        ASSERT_EQ(modDBE::insertReference(k.kind, 1000, " CODE ", "  Kid's wear ", " a'b ", 7), 1);
        // Payment-term names are never cleaned of apostrophes.
        EXPECT_EQ(storedName(k, 1000), k.kind == Reference::PaymentTerms ? "Kid's wear" : "Kid s wear");
        ASSERT_EQ(modDBE::updateReference(k.kind, 1000, "  Kid's wear ", " a'b ", 9), 1);
        EXPECT_EQ(storedName(k, 1000), "Kid's wear");
        EXPECT_EQ(modDBE::referenceIdByName(k.kind, "Kid's wear"), 1000);
        // No row has the id: nothing is created.
        EXPECT_EQ(modDBE::updateReference(k.kind, 4711, "x", "y"), 0);
        EXPECT_EQ(storedName(k, 4711), "<none>");
    }
    EXPECT_EQ(storedText("select category_code from category_master where category_ID = ?1", 1000), " CODE ");
    EXPECT_EQ(storedText("select Category_description from category_master where category_ID = ?1", 1000), "a'b");
    EXPECT_EQ(storedText("select payment_days from payment_terms where payment_terms_ID = ?1", 1000), "9");

    // The records cut a longer name to their field: colours keep 50 bytes, categories 100.
    modDataType::Color_Master_Structure color;
    color.color_ID = 1001;
    color.Color_Code = "COM1001";
    color.Color_Name = QString(80, QLatin1Char('c'));
    ASSERT_EQ(modDBE::Insert_Color_Master(color), 1);
    EXPECT_EQ(modDBE::getColor_Name(1001).size(), 50);
    modDataType::Category_Master_Structure category;
    category.category_ID = 1001;
    category.Category_Code = "CAM1001";
    category.Category_Name = QString(120, QLatin1Char('k'));
    ASSERT_EQ(modDBE::Insert_Category_Master(category), 1);
    EXPECT_EQ(modDBE::getCategory_Name(1001).size(), 100);
    category.Category_Code = "OTHER";
    category.Category_Name = "Shoes";
    ASSERT_EQ(modDBE::Update_Category_Master(category), 1);
    EXPECT_EQ(storedText("select category_code from category_master where category_ID = ?1", 1001), "CAM1001");
}

TEST(ReferenceRows, ReadsForTheWindowsAndTheirFailures)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::insertReference(Reference::Size, 1001, "SIM1001", "L", "large"), 1);
    ASSERT_EQ(modDBE::insertReference(Reference::Size, 1000, "SIM1000", "M", "medium"), 1);
    std::vector<QStringList> rows;
    EXPECT_EQ(modDBE::readReferenceList(Reference::Size, rows), 1);
    EXPECT_EQ(rows, (std::vector<QStringList>{{"1000", "M"}, {"1001", "L"}}));
    modDBE::ReferenceFormRow row;
    EXPECT_EQ(modDBE::readReferenceForm(Reference::Size, 1001, row), 1);
    EXPECT_EQ(row.name, "L");
    EXPECT_EQ(row.third, "large");
    EXPECT_EQ(row.lastUpdate.size(), 19);
    EXPECT_EQ(row.lastUpdate.at(10), QLatin1Char(' '));
    EXPECT_EQ(modDBE::readReferenceForm(Reference::Size, 4711, row), 0);
    EXPECT_EQ(log.text().toStdString(), "");

    ASSERT_TRUE(App::RSysDB().execScript("DROP TABLE size_master;"));
    EXPECT_EQ(modDBE::readReferenceList(Reference::Size, rows), -1);
    EXPECT_TRUE(rows.empty());
    EXPECT_EQ(modDBE::readReferenceForm(Reference::Size, 1001, row), -1);
    EXPECT_TRUE(log.text().contains("\tmodDBE.Reload_Size_List() : Database Error: 1\n\n"));
    EXPECT_TRUE(log.text().contains("\tmodDBE.setSize_Master_Form() : Database Error: 1\n\n"));
}

TEST(ReferenceRows, RemovingACategory)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::insertReference(Reference::Category, 1000, "CAM1000", "A", ""), 1);
    ASSERT_EQ(modDBE::insertReference(Reference::Category, 1005, "CAM1005", "B", ""), 1);
    EXPECT_EQ(modDBE::Remove_Category_Master(1005), 1);
    EXPECT_EQ(modDBE::getTheLastCategory_Master_ID(), 1001);
    EXPECT_EQ(modDBE::Remove_Category_Master(1005), 0);
    EXPECT_EQ(log.text().toStdString(), "");

    ASSERT_TRUE(App::RSysDB().execScript(
        "CREATE TRIGGER keep BEFORE DELETE ON category_master BEGIN SELECT RAISE(ABORT, 'kept'); END;"));
    EXPECT_EQ(modDBE::Remove_Category_Master(1000), -1);
    EXPECT_EQ(modDBE::CheckCategory_Master_Exist(1000), 1);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.Remove_Category_Master() : Database Error: "));
    // The statement line names the value by its placeholder, never the value itself.
    EXPECT_TRUE(entries[1].trimmed().endsWith("\tmodDBE.Remove_Category_Master() SQL:  : "
                                              "delete from category_master where category_ID = ?1"))
        << entries[1].toStdString();
}
