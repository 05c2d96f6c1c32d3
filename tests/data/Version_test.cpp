#include "app/App.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <gtest/gtest.h>

namespace {
int versionRows()
{
    SqlStatement q = App::RSysDB().prepare("select count(*) from version_master");
    return q.next() ? q.intAt(0) : -1;
}
}  // namespace

TEST(VersionRecord, ReadAndWriteTheTwoNumbers)
{
    InstallOptions o;
    o.version = 2;
    TempInstall install(o);
    LogWatch log(install);
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 2);
    const int structure = modDBE::getStructureVersion(1000);
    EXPECT_EQ(modDBE::Update_DatabaseVersion(1000, 4), 1);
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 4);
    EXPECT_EQ(modDBE::getStructureVersion(1000), structure);
    EXPECT_EQ(modDBE::Update_StructureVersion(1000, 12), 1);
    EXPECT_EQ(modDBE::Update_StructureVersion(1000, 12), 1);  // same value: still written
    EXPECT_EQ(modDBE::getStructureVersion(1000), 12);
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 4);
    EXPECT_EQ(log.text(), "");
}

TEST(VersionRecord, AnotherKeyOrAMissingRowGivesZeroAndCreatesNothing)
{
    TempInstall install;
    LogWatch log(install);
    EXPECT_EQ(modDBE::getDatabaseVersion(1001), 0);
    EXPECT_EQ(modDBE::Update_DatabaseVersion(1001, 4), 0);
    ASSERT_TRUE(App::RSysDB().execScript("DELETE FROM version_master;"));
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 0);
    EXPECT_EQ(modDBE::getStructureVersion(1000), 0);
    EXPECT_EQ(modDBE::Update_DatabaseVersion(1000, 4), 0);
    EXPECT_EQ(modDBE::Update_StructureVersion(1000, 12), 0);
    EXPECT_EQ(versionRows(), 0);
    EXPECT_EQ(log.text(), "");
}

TEST(VersionRecord, DatabaseErrorsAreLoggedUnderEachTag)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_TRUE(App::RSysDB().execScript("DROP TABLE version_master;"));
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 0);
    EXPECT_EQ(modDBE::getStructureVersion(1000), 0);
    EXPECT_EQ(modDBE::Update_DatabaseVersion(1000, 4), 0);
    EXPECT_EQ(modDBE::Update_StructureVersion(1000, 12), 0);
    for (const char* tag : {"modDBE.getDatabaseVersion()", "modDBE.getStructureVersion()",
                            "modDBE.Update_DatabaseVersion()", "modDBE.Update_StructureVersion()"})
        EXPECT_TRUE(log.text().contains(QStringLiteral("\t%1 : Database Error: 1\n\nno such table: version_master").arg(QLatin1String(tag))))
            << tag;
}
