#include "app/App.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

void addUser(int identity, const QString& name, int cashier)
{
    SqlStatement q = App::RSysDB().prepare(
        "INSERT INTO user_master (user_identity, user_no, user_id, user_name, cashierflag, void_flag) "
        "VALUES (?1, ?2, ?3, ?4, ?5, 0)");
    q.bindAll(identity, QStringLiteral("EMP%1").arg(identity), QStringLiteral("login%1").arg(identity), name,
              cashier);
    ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
}

void dropTable(const char* table)
{
    ASSERT_TRUE(App::RSysDB().execScript(QStringLiteral("DROP TABLE %1;").arg(QLatin1String(table))));
}

}  // namespace

TEST(UserLookups, IdentityByNameMatchesTheStoredNameExactly)
{
    TempInstall install;
    addUser(1001, "Mary Ann", 1);
    addUser(1000, "Mary Ann", 0);  // same name: the lower identity answers
    addUser(1002, "Jörg O'Neil", 1);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_with_User_Name("Mary Ann"), 1000);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_with_User_Name("Jörg O'Neil"), 1002);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_with_User_Name("mary ann"), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_with_User_Name("Mary Ann "), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_with_User_Name(""), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_with_User_Name("x' OR '1'='1"), 0);
    EXPECT_FALSE(install.logText().contains("modDBE.")) << install.logText().toStdString();
}

TEST(UserLookups, CashierFlagFailsClosed)
{
    TempInstall install;
    addUser(1000, "Owner", 0);
    addUser(1001, "Till", 1);
    addUser(1002, "Other", 2);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(1000), 0);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(1001), 1);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(1002), 2);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(0), 1);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(4711), 1);
    EXPECT_FALSE(install.logText().contains("modDBE.")) << install.logText().toStdString();
}

TEST(UserLookups, DatabaseErrorIsLoggedAndGivesTheFailureValue)
{
    TempInstall install;
    dropTable("user_master");
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_with_User_Name("Owner"), 0);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(1000), 1);
    const QString log = install.logText();
    EXPECT_TRUE(log.contains("\tmodDBE.getUserMaster_User_Identity_with_User_Name() : Database Error: 1\n\n"
                             "no such table: user_master"))
        << log.toStdString();
    EXPECT_TRUE(log.contains("\tmodDBE.getUserMaster_CashierFlag() : Database Error: 1\n\n")) << log.toStdString();
}

TEST(ReferenceLookups, NameByIdFoundMissingAndOnError)
{
    const struct {
        const char* table;
        const char* insert;
        QString (*lookup)(int);
        const char* tag;
        const char* failure;
    } kCases[] = {
        {"category_master", "INSERT INTO category_master (category_ID, category_code, Category_name) VALUES (?1, ?2, ?3)",
         modDBE::getCategory_Name, "modDBE.getCategory_Name()", ""},
        {"color_master", "INSERT INTO color_master (color_ID, color_code, Color_name) VALUES (?1, ?2, ?3)",
         modDBE::getColor_Name, "modDBE.getColor_Name()", ""},
        {"size_master", "INSERT INTO size_master (Size_ID, size_code, size_name) VALUES (?1, ?2, ?3)",
         modDBE::getSize_Name, "modDBE.getSize_Name()", ""},
        {"Family_master", "INSERT INTO Family_master (Family_ID, Family_code, Family_name) VALUES (?1, ?2, ?3)",
         modDBE::getFamily_Name, "modDBE.getFamilyName()", "0"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.table);
        TempInstall install;
        SqlStatement q = App::RSysDB().prepare(c.insert);
        q.bindAll(1000, QStringLiteral("X1000"), QStringLiteral("Dark Grün"));
        ASSERT_TRUE(q.exec());
        EXPECT_EQ(c.lookup(1000), "Dark Grün");
        EXPECT_EQ(c.lookup(1001), "");
        EXPECT_EQ(c.lookup(0), "");
        EXPECT_FALSE(install.logText().contains("modDBE.")) << install.logText().toStdString();

        dropTable(c.table);
        EXPECT_EQ(c.lookup(1000), QString::fromLatin1(c.failure));
        EXPECT_TRUE(install.logText().contains(QStringLiteral("\t%1 : Database Error: 1\n\nno such table: ")
                                                   .arg(QLatin1String(c.tag))))
            << install.logText().toStdString();
    }
}
