// The type-ahead's name search matched in memory: the same rows, in the same order, as the
// engine's statement, before and after the names change by any writer.
#include "ItemStockFixture.h"
#include "app/InstallationKey.h"
#include "data/ItemNameCache.h"
#include "data/Schema.h"
#include "data/modDBE_item_search.h"
#include "support/TestEnv.h"

#include <random>

#include <sqlite3.h>

using namespace itemtest;
using modDBE::ItemSearchMode;

namespace {

void addNamed(int id, const QString& name, int itemVoid = 0)
{
    modDataType::Item_Master_Structure r = makeItem(id);
    r.Item_Name = name;
    r.item_void = itemVoid;
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1) << db().errorText().toStdString();
}

// What the engine's statement lists: every row as the product list shows it.
std::vector<QStringList> statementRows(const QString& text)
{
    SqlStatement q = modDBE::selectItemSearch(ItemSearchMode::Name, text);
    std::vector<QStringList> rows = App::readItemSearchRows(q);
    EXPECT_FALSE(q.failed());
    return rows;
}

QStringList idsOf(const std::vector<QStringList>& rows)
{
    QStringList ids;
    for (const QStringList& r : rows)
        ids << r.value(0);
    return ids;
}

const char* const kSearches[] = {
    "cotton", "COTTON", "Cotton Shirt", "%", "_", "%%", "%_%", "__", "l_h", "100%", "% W", "wool_", "x",
    "ärmel", "ÄRMEL", "Ä", "ä", "straße", "STRASSE", "ß", "İ", "i̇", "ı", "р", "\u0080", "П", "🍵", "tea 🍵",
    "twin", "TWIN ", "z", "a%b%c", "_____________________________________________", "  ", "é", "É", "e",
};

class ItemNameSearch : public ::testing::Test {
protected:
    void SetUp() override
    {
        addNamed(2000, "Blue Cotton Shirt");
        addNamed(2001, "blue cotton shirt");
        addNamed(2002, "BLUE COTTON");
        addNamed(2003, "Cotton rag (deleted)", 1);
        addNamed(2004, "100% Wool_Hat");
        addNamed(2005, "100 Wool Hat");
        addNamed(2006, "Ärmel Jacke");
        addNamed(2007, "ärmel weste");
        addNamed(2008, "Straße Karte");
        addNamed(2009, "İstanbul Tea 🍵");
        addNamed(2010, "пример Пример");
        addNamed(2011, "Twin");
        addNamed(1999, "Twin");  // same name, lower id: listed first
        addNamed(2012, "");
        addNamed(2013, "abc café");
        addNamed(2014, "ABC CAFÉ");
        exec("update item_master set item_Name = NULL where Item_ID = 2012");
    }

    // Every search of the table gives the statement's rows, through the names in memory.
    void expectSameAsStatement(const char* when)
    {
        for (const char* search : kSearches) {
            const QString text = QString::fromUtf8(search);
            SCOPED_TRACE(std::string(when) + ": \"" + search + "\"");
            std::vector<QStringList> rows;
            ASSERT_TRUE(modDBE::readItemNameSearchRows(text, rows));
            EXPECT_EQ(rows, statementRows(text));
        }
    }

    TempInstall install;
};

}  // namespace

TEST_F(ItemNameSearch, MatchesInMemoryAsTheEngineDoes)
{
    // The statement's own answers for a few, so the comparison below compares something.
    EXPECT_EQ(idsOf(statementRows("cotton")), (QStringList{"2002", "2000", "2001"}));
    EXPECT_EQ(idsOf(statementRows("twin")), (QStringList{"1999", "2011"}));
    EXPECT_EQ(idsOf(statementRows("ärmel")), (QStringList{"2006", "2007"}));
    EXPECT_EQ(idsOf(statementRows("l_h")), (QStringList{"2005", "2004"}));

    // The names in memory answer (rather than the statement standing in for them).
    ItemNames::Cache names;
    std::vector<int> ids;
    ASSERT_EQ(names.match(db(), "%cotton%", false, ids), ItemNames::Cache::Outcome::Matched);
    EXPECT_EQ(ids, (std::vector<int>{2002, 2000, 2001}));
    ASSERT_EQ(names.match(db(), "%ärmel%", true, ids), ItemNames::Cache::Outcome::Matched);
    EXPECT_EQ(ids, (std::vector<int>{2006, 2007}));

    expectSameAsStatement("first search");
}

// Names and search texts made at random of the pieces that differ, each search compared whole.
TEST(ItemNameSearchRandom, ManyNamesAndSearchesGiveTheStatementsRows)
{
    TempInstall install;
    const std::vector<QString> pieces = {"a", "A", "b", "B", "%", "_", " ", "é", "É", "ß", "р", "Р", "İ",
                                         "🍵", "x", "X", QString(QChar(0x80)), QString(QChar(0)), "ab", "Ab"};
    std::mt19937 random(7);
    const auto make = [&](int fewest, int most) {
        QString s;
        for (int n = fewest + int(random() % unsigned(most - fewest + 1)); n > 0; --n)
            s += pieces[random() % pieces.size()];
        return s;
    };
    for (int id = 3000; id < 3300; ++id)
        addNamed(id, make(0, 6), random() % 5 == 0 ? 1 : 0);
    int found = 0;
    for (int i = 0; i < 300; ++i) {
        const QString text = make(1, 3);
        SCOPED_TRACE(text.toStdString());
        std::vector<QStringList> rows;
        ASSERT_TRUE(modDBE::readItemNameSearchRows(text, rows));
        ASSERT_EQ(rows, statementRows(text));
        found += rows.empty() ? 0 : 1;
    }
    EXPECT_GT(found, 150);

    // Between searches, a few items at a time renamed, marked deleted or not, deleted or added,
    // on this connection: each search applies them to the names it holds.
    int nextId = 3300;
    for (int round = 0; round < 60; ++round) {
        for (int n = 1 + int(random() % 4); n > 0; --n) {
            const int id = 3000 + int(random() % unsigned(nextId - 3000));
            switch (random() % 4) {
            case 0: {
                SqlStatement q = db().prepare(QStringLiteral("update item_master set item_Name = ?1 where Item_ID = ?2"));
                q.bind(1, make(0, 6));
                q.bind(2, id);
                ASSERT_TRUE(q.exec());
                break;
            }
            case 1:
                exec(QStringLiteral("update item_master set item_void = 1 - item_void where Item_ID = %1").arg(id));
                break;
            case 2:
                exec(QStringLiteral("delete from item_master where Item_ID = %1").arg(id));
                break;
            default:
                addNamed(nextId++, make(0, 6));
            }
        }
        const QString text = make(1, 2);
        SCOPED_TRACE(text.toStdString());
        std::vector<QStringList> rows;
        ASSERT_TRUE(modDBE::readItemNameSearchRows(text, rows));
        ASSERT_EQ(rows, statementRows(text));
    }
}

TEST_F(ItemNameSearch, NamesChangedByAnyWriterAreSeenAtTheNextSearch)
{
    expectSameAsStatement("before");
    std::vector<QStringList> rows;

    // Renamed, marked deleted, deleted, added: on this connection.
    exec("update item_master set item_Name = 'Green Linen Shirt' where Item_ID = 2000");
    ASSERT_TRUE(modDBE::readItemNameSearchRows("cotton shirt", rows));
    EXPECT_EQ(idsOf(rows), QStringList{"2001"});
    ASSERT_TRUE(modDBE::readItemNameSearchRows("linen", rows));
    EXPECT_EQ(idsOf(rows), QStringList{"2000"});
    exec("update item_master set item_void = 1 where Item_ID = 2001");
    exec("update item_master set item_void = 0 where Item_ID = 2003");
    exec("delete from item_master where Item_ID = 2002");
    addNamed(2020, "Cotton Socks");
    ASSERT_TRUE(modDBE::readItemNameSearchRows("cotton", rows));
    EXPECT_EQ(idsOf(rows), (QStringList{"2020", "2003"}));
    expectSameAsStatement("after changes on this connection");

    // A stock update rewrites nothing the search reads: the count stays.
    const int before = count("select max(change_ID) from item_name_changes");
    exec("update item_master set stock_in_hand = 7, item_Name = item_Name, item_void = item_void");
    EXPECT_EQ(count("select max(change_ID) from item_name_changes"), before);

    // Another connection (another program on the same file) renames an item and adds one.
    InstallationKey::ReadResult key = InstallationKey::read();
    ASSERT_TRUE(key.ok);
    SqlConnection other;
    ASSERT_TRUE(other.open(install.databasePath(), &key.key));
    ASSERT_TRUE(other.execScript("update item_master set item_Name = 'Ärmel Cotton' where Item_ID = 2010;"));
    ASSERT_TRUE(other.execScript("update item_master set Item_ID = 2030 where Item_ID = 2020;"));
    ASSERT_TRUE(modDBE::readItemNameSearchRows("COTTON", rows));
    EXPECT_EQ(idsOf(rows), (QStringList{"2030", "2003", "2010"}));
    expectSameAsStatement("after changes on another connection");
    EXPECT_EQ(count("select max(change_ID) from item_name_changes"), before + 3);  // the new id is a change too
}

TEST_F(ItemNameSearch, WithoutTheLogOfChangesTheStatementAnswers)
{
    // A trigger gone: the count could stand still, so the names in memory are not trusted.
    exec("drop trigger item_name_changes_update");
    ItemNames::Cache names;
    std::vector<int> ids;
    EXPECT_EQ(names.match(db(), "%cotton%", false, ids), ItemNames::Cache::Outcome::Unavailable);
    expectSameAsStatement("without the update trigger");
    exec("update item_master set item_Name = 'Plain Shirt' where Item_ID = 2001");
    expectSameAsStatement("renamed without the update trigger");

    // The start-up check puts back what is missing: table and triggers.
    exec("drop table item_name_changes");
    for (const Schema::Trigger& t : Schema::itemNameChangeTriggers())
        exec(QStringLiteral("drop trigger if exists %1").arg(QLatin1String(t.name)));
    expectSameAsStatement("without the count");
    ASSERT_TRUE(Schema::ensureIndexes(db()));
    EXPECT_EQ(count("select count(*) from sqlite_master where type = 'trigger' and name like 'item_name_changes_%'"), 3);
    EXPECT_EQ(names.match(db(), "%cotton%", false, ids), ItemNames::Cache::Outcome::Matched);
    EXPECT_EQ(ids, (std::vector<int>{2002, 2000}));
    exec("update item_master set item_Name = 'Cotton Plain Shirt' where Item_ID = 2001");
    EXPECT_EQ(names.match(db(), "%cotton%", false, ids), ItemNames::Cache::Outcome::Matched);
    EXPECT_EQ(ids, (std::vector<int>{2002, 2000, 2001}));
    expectSameAsStatement("after the start-up check");

    // The table made again (without triggers) and changed where no trigger sees it.
    exec("create table item_master_copy as select * from item_master");
    exec("drop table item_master");
    exec("create table item_master as select * from item_master_copy");
    exec("update item_master set item_Name = 'Cotton Sail' where Item_ID = 2005");
    expectSameAsStatement("after the table was made again");
}

// Changes no longer kept, or too many of them: every name is read again.
TEST_F(ItemNameSearch, ChangesBeyondTheLogReadAllNamesAgain)
{
    expectSameAsStatement("before");
    exec("update item_master set item_Name = 'Cotton Kite' where Item_ID = 2011");
    exec("delete from item_name_changes");  // as if more than the kept changes had come since
    exec("update item_master set item_Name = 'Paper Kite' where Item_ID = 1999");
    std::vector<QStringList> rows;
    ASSERT_TRUE(modDBE::readItemNameSearchRows("kite", rows));
    EXPECT_EQ(idsOf(rows), (QStringList{"2011", "1999"}));
    expectSameAsStatement("after changes partly lost from the log");

    for (int id = 4000; id < 6100; ++id)
        addNamed(id, QStringLiteral("Kite %1").arg(id));
    ASSERT_TRUE(modDBE::readItemNameSearchRows("kite 6", rows));
    EXPECT_EQ(rows.size(), 100u);
    expectSameAsStatement("after many changes");
}

// The triggers keep the newest 10 000 changes.
TEST_F(ItemNameSearch, TheLogKeepsTheNewestChangesOnly)
{
    const int first = count("select max(change_ID) from item_name_changes");
    SqlTransaction tx(db());
    for (int id = 4000; id < 14100; ++id)
        exec(QStringLiteral("insert into item_master (Item_ID, item_Name, item_void) values (%1, 'x', 0)").arg(id));
    ASSERT_TRUE(tx.commit());
    EXPECT_EQ(count("select count(*) from item_name_changes"), 10000);
    EXPECT_EQ(count("select min(change_ID) from item_name_changes"), first + 10100 - 9999);
}

TEST_F(ItemNameSearch, ADatabaseErrorIsLoggedAndListsNothing)
{
    std::vector<QStringList> rows;
    ASSERT_TRUE(modDBE::readItemNameSearchRows("cotton", rows));
    dbtest::dropTable("item_master");
    EXPECT_FALSE(modDBE::readItemNameSearchRows("cotton", rows));
    EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(dbtest::loggedError(install.logText(), "modDBE.selectItemSearch()", 1));
    EXPECT_FALSE(db().inTransaction());
}

// The matcher against the engine's LIKE itself, over texts made of the pieces that differ: wildcards,
// letters in both cases, letters beyond ASCII (U+0080 among them), broken UTF-8.
TEST(ItemNameLike, AgreesWithTheEngine)
{
    TempInstall install;
    SqlStatement q = db().prepare(QStringLiteral("select cast(?2 as text) like cast(?1 as text)"));
    const std::vector<QByteArray> pieces = {"a",      "A",      "b",    "%",        "_",        "\xC3\xA9", "\xC3\x89",
                                            "\xD1\x80", "\xC2\x80", "\x80", "\xC3",     "z",        "\xF0\x9F\x8D\xB5",
                                            " ",      "\xEF\xBF\xBE", "\xC0\x80"};
    std::mt19937 random(36);
    const auto make = [&](int most) {
        QByteArray s("");  // empty, not NULL
        for (int n = int(random() % unsigned(most + 1)); n > 0; --n)
            s += pieces[random() % pieces.size()];
        return s;
    };
    // Half the texts are made from their pattern (wildcards filled in, ASCII case swapped), so
    // about as many pairs match as miss.
    const auto fill = [&](const QByteArray& pattern) {
        QByteArray s("");
        for (const char ch : pattern) {
            if (ch == '%')
                s += make(2);
            else if (ch == '_')
                s += pieces[random() % pieces.size()];
            else if (ch >= 'a' && ch <= 'z' && random() % 2)
                s += char(ch - 32);
            else
                s += ch;
        }
        return s;
    };
    const std::vector<std::pair<QByteArray, QByteArray>> kFixed = {
        {"%\xC2\x80%", "\xD1\x80"}, {"%\xC2\x80", "a\xC2\x80"}, {"\xC2\x80", "\x80"}, {"_", "\xC3"},
        {"%a", "\xC3" "a"},       {"A_", "a\xC3\xA9"},    {"%%_%", ""},               {"", ""},
    };
    int matches = 0;
    for (int i = 0; i < 20000 + int(kFixed.size()); ++i) {
        const bool fixed = i < int(kFixed.size());
        const QByteArray pattern = fixed ? kFixed[size_t(i)].first : make(5);
        const QByteArray text = fixed ? kFixed[size_t(i)].second : i % 2 ? fill(pattern) : make(8);
        q.reset();
        q.bind(1, pattern);
        q.bind(2, text);
        ASSERT_TRUE(q.next());
        const bool engine = q.intAt(0) == 1;
        matches += engine;
        ASSERT_EQ(ItemNames::like(pattern.constData(), text.constData()), engine)
            << "pattern " << pattern.toHex().toStdString() << " text " << text.toHex().toStdString();
    }
    EXPECT_GT(matches, 5000);  // the pairs are not all misses
}
