// The schema check and upgrade that the sales screen's opening runs on databases of versions 1 to 3
// made by the database-creation tool, and on databases that do not match.
#include "ShellFixture.h"

#include <QApplication>

#include "app/Startup_ui.h"
#include "data/Schema.h"
#include "data/modDBE_mail.h"
#include "data/modDBE_version.h"

using namespace shelltest;

namespace {

bool hasTable(const char* table)
{
    return Schema::tableExists(App::RSysDB(), QString::fromLatin1(table));
}

bool hasMinSellingPrice()
{
    return Schema::columnExists(App::RSysDB(), QStringLiteral("item_master"), QStringLiteral("Min_Selling_Price"));
}

QString upgradeLine(const QString& message)
{
    return QStringLiteral("\tfrmMain.EventOpen: : ") + message;
}

}  // namespace

// The screen on a database of version V.
template <int V>
class SchemaUpgradeAt : public ShellTest {
protected:
    InstallOptions installOptions() const override
    {
        InstallOptions o;
        o.version = V;
        return o;
    }
};
using SchemaUpgrade = SchemaUpgradeAt<1>;
using SchemaUpgradeV2 = SchemaUpgradeAt<2>;
using SchemaUpgradeV3 = SchemaUpgradeAt<3>;
using SchemaCurrentVersion = SchemaUpgradeAt<4>;

class SchemaUpgradeFrom : public ShellTest, public ::testing::WithParamInterface<int> {
protected:
    InstallOptions installOptions() const override
    {
        InstallOptions o;
        o.version = GetParam();
        return o;
    }
};

TEST_P(SchemaUpgradeFrom, AnOlderDatabaseIsBroughtToVersionFourOnceWithItsMessages)
{
    const int version = GetParam();
    ASSERT_EQ(modDBE::getDatabaseVersion(1000), version);
    exec(version < 3 ? "INSERT INTO item_master (item_ID, item_name) VALUES (1000, 'Tent'), (1001, 'Chair');"
                     : "INSERT INTO item_master (item_ID, item_name, Min_Selling_Price) VALUES (1000, 'Tent', 12.5);");
    const QStringList log = openScreen();

    EXPECT_TRUE(hasTable("item_favorite_master"));
    EXPECT_TRUE(hasMinSellingPrice());
    EXPECT_TRUE(hasTable("Email_Account_Config"));
    EXPECT_TRUE(hasTable("Email_Query_Pool"));
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 4);
    EXPECT_EQ(modDBE::getStructureVersion(1000), 12);
    // A new column is 0 on every row; an existing one keeps its prices.
    EXPECT_EQ(value("select group_concat(Min_Selling_Price) from item_master").toString(), version < 3 ? "0.0,0.0" : "12.5");

    ASSERT_EQ(log.size(), 3);
    EXPECT_TRUE(log[1].endsWith(
        upgradeLine(QStringLiteral("Database version is not equal,App database version=4 Database version=%1").arg(version))));
    EXPECT_TRUE(log[2].endsWith(upgradeLine("Update Database success to version=4")));
    ASSERT_EQ(messages.dialogs().size(), 1u);
    const MessageDialogRequest& d = messages.dialogs()[0];
    EXPECT_EQ(d.message, "Application update success !");
    EXPECT_EQ(d.explanation, "");
    EXPECT_EQ(d.actionCaption, "OK");
    EXPECT_FALSE(d.showCancel);
    EXPECT_EQ(d.icon, 3);
    EXPECT_EQ(screen->tmrCallLoginForm->Mode(), Timer::Single);

    messages.clear();
    EXPECT_EQ(openScreen().size(), 1);  // "System Start" only
    EXPECT_TRUE(messages.dialogs().empty());
}

INSTANTIATE_TEST_SUITE_P(Versions, SchemaUpgradeFrom, ::testing::Values(1, 2, 3));

// A step whose table or column is there already is passed by, so an upgrade that stopped half-way
// (or a table made by hand) does not block every later start.
TEST_F(SchemaUpgrade, TablesThatExistAlreadyAreSkipped)
{
    exec("CREATE TABLE item_favorite_master (item_favorite_ID integer primary key, item_ID integer, item_code text, "
         "Last_Update timestamp);"
         "INSERT INTO item_favorite_master VALUES (1000, 7, 'ITE7', '2024-01-01 00:00:00');"
         "CREATE TABLE Email_Query_Pool (EQP_ID integer primary key, Trantime timestamp, Document_Type integer, "
         "Document_Code text, Customer_ID integer, Customer_Code text, Pool_Status integer, Document_ID integer, "
         "To_Email text, Customer_Name text, CC_Email text);");
    openScreen();
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Application update success !"}));
    EXPECT_FALSE(exitStatus.has_value());
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 4);
    EXPECT_EQ(count("item_favorite_master"), 1);
    EXPECT_TRUE(hasMinSellingPrice());
    EXPECT_TRUE(hasTable("Email_Account_Config"));
    EXPECT_FALSE(install->logText().contains("Database Error"));
}

TEST_F(SchemaUpgradeV2, AColumnStepThatFailsKeepsTheVersionSilentlyUntilItSucceeds)
{
    // item_master as a view: the column cannot be added.
    exec("ALTER TABLE item_master RENAME TO item_rows; CREATE VIEW item_master AS SELECT * FROM item_rows;");
    for (int start = 0; start < 2; ++start) {
        const QStringList log = openScreen();
        EXPECT_TRUE(messages.dialogs().empty());
        EXPECT_FALSE(exitStatus.has_value());
        EXPECT_EQ(modDBE::getDatabaseVersion(1000), 2);
        EXPECT_EQ(modDBE::getStructureVersion(1000), 12);
        EXPECT_FALSE(hasTable("Email_Account_Config"));
        EXPECT_EQ(log.filter("modDBE.AlterTable_Item_Master_Add_Min_Selling_Price() : Database Error").size(), 1);
        EXPECT_TRUE(log.filter("Update Database success").isEmpty());
        EXPECT_EQ(screen->tmrCallLoginForm->Mode(), Timer::Single);
    }
    exec("DROP VIEW item_master; ALTER TABLE item_rows RENAME TO item_master;");
    openScreen();
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Application update success !"}));
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 4);
}

TEST_F(SchemaUpgrade, AFavouritesTableThatCannotBeMadeEndsTheProgram)
{
    exec("CREATE VIEW item_favorite_master AS SELECT item_ID FROM item_master;");
    const QStringList log = openScreen();
    ASSERT_EQ(messages.dialogs().size(), 1u);
    const MessageDialogRequest& d = messages.dialogs()[0];
    EXPECT_EQ(d.message, "Application update fail !");
    EXPECT_EQ(d.explanation, "The system will be quited");
    EXPECT_EQ(d.actionCaption, "OK");
    EXPECT_EQ(d.icon, 3);
    EXPECT_EQ(exitStatus, std::optional<int>(0));
    EXPECT_TRUE(screen->endedAtOpen());
    EXPECT_EQ(screen->tmrCallLoginForm->Mode(), Timer::Off);
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 1);
    EXPECT_EQ(log.filter("modDBE.CreateTable_Item_Favorite_Master() : Database Error").size(), 1);
    EXPECT_FALSE(hasMinSellingPrice());

    // The start-up does not show a screen that ended the program.
    screen->hide();
    exitStatus.reset();
    AppStartup::prepare();
    EXPECT_FALSE(AppStartup::open());
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(exitStatus, std::optional<int>(0));
    QApplication::setQuitOnLastWindowClosed(false);
}

TEST_F(SchemaUpgradeV3, AMailTableThatCannotBeMadeKeepsTheVersionForTheNextStart)
{
    exec("CREATE VIEW Email_Query_Pool AS SELECT 1 AS EQP_ID;");
    const QStringList log = openScreen();
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_FALSE(exitStatus.has_value());
    EXPECT_TRUE(hasTable("Email_Account_Config"));
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 3);
    EXPECT_EQ(log.filter("modDBE.CreateTable_Email_Query_Pool() : Database Error").size(), 1);

    exec("DROP VIEW Email_Query_Pool;");
    openScreen();
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Application update success !"}));
    EXPECT_TRUE(hasTable("Email_Query_Pool"));
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 4);
}

TEST_F(SchemaCurrentVersion, ANewerDatabaseIsLeftAsItIsAndTheStructureNumberIsSetBack)
{
    exec("UPDATE version_master SET DatabaseVersion = 5, StructureVersion = 13;");
    const QStringList log = openScreen();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].endsWith(upgradeLine("Database version is not equal,App database version=4 Database version=5")));
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 5);
    EXPECT_EQ(modDBE::getStructureVersion(1000), 12);
    EXPECT_FALSE(exitStatus.has_value());
}

TEST_F(SchemaUpgrade, AnotherSoftwareTypeEndsTheProgramBeforeAnyStep)
{
    exec("UPDATE version_master SET SoftwareType = 2;");
    const QStringList log = openScreen();
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].message, "The application version is not match");
    EXPECT_EQ(messages.dialogs()[0].explanation, "The system will be quited");
    EXPECT_EQ(messages.dialogs()[0].icon, 0);
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[1].endsWith(upgradeLine("The application version is not match, The system will be quited")));
    EXPECT_EQ(exitStatus, std::optional<int>(0));
    EXPECT_FALSE(hasTable("item_favorite_master"));
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 1);
    EXPECT_EQ(screen->tmrCallLoginForm->Mode(), Timer::Off);
}

TEST_F(SchemaUpgrade, AFirstStartWritesTheVersionRecordWithoutAnyCheck)
{
    exec("DELETE FROM version_master;");
    const QStringList log = openScreen();
    EXPECT_EQ(log.size(), 1);
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(value("select SoftwareType || '|' || DatabaseVersion || '|' || StructureVersion from version_master "
                    "where version_ID = 1000")
                  .toString(),
              "1|4|12");
    EXPECT_EQ(modDBE::getSchemaVersionRowCount(1000), 1);
    EXPECT_FALSE(hasTable("item_favorite_master"));  // no upgrade runs on a first start
}

TEST_F(SchemaCurrentVersion, TheMailTableStepsRefuseATableThatExists)
{
    EXPECT_EQ(modDBE::CreateTable_Email_Account_Config(), 0);
    EXPECT_EQ(modDBE::CreateTable_Email_Query_Pool(), 0);
    EXPECT_TRUE(install->logText().contains("\tmodDBE.CreateTable_Email_Query_Pool() : Database Error: 1\n\n"));
    exec("DROP TABLE Email_Query_Pool;");
    EXPECT_EQ(modDBE::CreateTable_Email_Query_Pool(), 1);
    EXPECT_TRUE(hasTable("Email_Query_Pool"));
}
