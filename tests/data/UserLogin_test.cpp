#include "app/App.h"
#include "app/PasswordHash.h"
#include "app/modGlobal.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <functional>
#include <gtest/gtest.h>
#include <sodium.h>
#include <utility>
#include <vector>

namespace {

using modDataType::User_Master_Structure;

SqlConnection& db()
{
    return App::RSysDB();
}

// A row as an earlier installation left it: the password stored as text.
void addLegacyUser(int identity, const QString& login, const QString& name, const QString& password, int cashier = 1,
                   int voidFlag = 0)
{
    SqlStatement q = db().prepare(
        "INSERT INTO user_master (user_identity, user_no, user_id, user_name, user_password, cashierflag, void_flag) "
        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
    q.bindAll(identity, QStringLiteral("EMP%1").arg(identity), login, name, password, cashier, voidFlag);
    ASSERT_TRUE(q.exec()) << db().errorText().toStdString();
}

// A row saved through the user window: the password stored as its hash.
void addUser(int identity, const QString& login, const QString& name, const QString& password, int cashier = 1,
             int voidFlag = 0)
{
    User_Master_Structure u;
    u.user_identity = identity;
    u.User_ID = login;
    u.User_Name = name;
    u.User_Password = password;
    u.cashierflag = cashier;
    u.void_flag = voidFlag;
    ASSERT_EQ(modDBE::Insert_User_Master(u), 1);
}

QString storedPassword(int identity)
{
    SqlStatement q = db().prepare("select user_password from user_master where user_identity = ?1");
    q.bind(1, identity);
    return q.next() ? q.textAt(0) : QString();
}

}  // namespace

TEST(UserLogin, LoginIdAndPasswordRulesHoldForHashedAndLegacyRows)
{
    const struct {
        const char* login;
        const char* password;
        int expected;
    } kCases[] = {
        {"mary", "Open Sesame", 1},
        {"  MARY ", "open sesame", 1},     // login id cleaned and folded; password case ignored
        {"mary", "OPEN SESAME", 1},
        {"mary", "Open Sesame ", 0},       // a trailing blank counts at log-in
        {"mary", "Open  Sesame", 0},
        {"ma'ry", "Open Sesame", 0},       // the apostrophe becomes a blank: "ma ry"
        {"bob", "it s", 1},                // stored "it's" was saved as "it s"
        {"bob", "it's", 0},
        {"JOSÉ", "pw", 1},                 // non-ASCII letters fold on both sides
        {"josé", "PW", 1},
        {"jose", "pw", 0},
        {"ghost", "pw", 0},
        {"", "", 0},
    };
    for (bool legacy : {false, true}) {
        SCOPED_TRACE(legacy ? "legacy rows" : "hashed rows");
        TempInstall install;
        if (legacy) {
            addLegacyUser(1000, "mary", "Mary", "Open Sesame");
            addLegacyUser(1001, "bob", "Bob", "it s");
            addLegacyUser(1002, "josé", "José", "pw");
        } else {
            addUser(1000, "mary", "Mary", "Open Sesame");
            addUser(1001, "bob", "Bob", "it's");
            addUser(1002, "josé", "José", "pw");
        }
        for (const auto& k : kCases) {
            EXPECT_EQ(modDBE::checkUserLogin(QString::fromUtf8(k.login), QString::fromUtf8(k.password)), k.expected)
                << k.login << " / " << k.password;
        }
        EXPECT_EQ(modDBE::getUserMaster_User_Identity("  MARY "), 1000);
        EXPECT_EQ(modDBE::getUserMaster_User_Identity("JOSÉ"), 1002);
        EXPECT_EQ(modDBE::getUserMaster_User_Identity("nobody"), 0);
    }
}

TEST(UserLogin, ALegacyPasswordIsReplacedByItsHashOnTheFirstGoodLogIn)
{
    TempInstall install;
    addLegacyUser(1000, "mary", "Mary", "Open Sesame");
    EXPECT_EQ(modDBE::checkUserLogin("mary", "wrong"), 0);
    EXPECT_EQ(storedPassword(1000), "Open Sesame");  // a failed log-in changes nothing

    EXPECT_EQ(modDBE::checkUserLogin("mary", "open SESAME"), 1);
    const QString stored = storedPassword(1000);
    EXPECT_TRUE(PasswordHash::isHash(stored));
    EXPECT_FALSE(stored.contains("sesame", Qt::CaseInsensitive));
    // The same rule afterwards.
    EXPECT_EQ(modDBE::checkUserLogin("MARY", "Open Sesame"), 1);
    EXPECT_EQ(modDBE::checkUserLogin("mary", "Open Sesame "), 0);

    // A row without a stored password opens with nothing, at log-in or as a shift password.
    addLegacyUser(1001, "blank", "Blank", "");
    EXPECT_EQ(modDBE::checkUserLogin("blank", ""), 0);
    EXPECT_EQ(modDBE::CheckUserLogin_ShiftChange_Password(""), 0);
    EXPECT_EQ(modDBE::verifyUserMaster_User_Password(1001, ""), 0);
}

TEST(UserLogin, AHashOfAnOlderCostIsHashedAnewOnTheNextGoodLogIn)
{
    // The cost of earlier builds: 16 MiB, two passes.
    char old[crypto_pwhash_STRBYTES];
    ASSERT_EQ(crypto_pwhash_str(old, "OPEN SESAME", 11, 2, 16u * 1024u * 1024u), 0);
    ASSERT_TRUE(PasswordHash::needsRehash(QString::fromLatin1(old)));

    const std::vector<std::pair<const char*, std::function<int(const QString&, const QString&)>>> logIns = {
        {"log-in window", [](const QString& id, const QString& pw) {
             modDBE::LoginAccount account;
             return modDBE::logInUserMaster(id, pw, account);
         }},
        {"checkUserLogin", [](const QString& id, const QString& pw) { return modDBE::checkUserLogin(id, pw); }},
    };
    for (const auto& [name, logIn] : logIns) {
        SCOPED_TRACE(name);
        TempInstall install;
        addLegacyUser(1000, "mary", "Mary", QString::fromLatin1(old));
        EXPECT_EQ(logIn("mary", "wrong"), 0);
        EXPECT_EQ(storedPassword(1000), QString::fromLatin1(old));  // a failed log-in changes nothing

        EXPECT_EQ(logIn("mary", "Open Sesame"), 1);
        const QString renewed = storedPassword(1000);
        EXPECT_NE(renewed, QString::fromLatin1(old));
        EXPECT_TRUE(renewed.startsWith("$argon2id$v=19$m=19456,t=2,")) << renewed.toStdString();
        EXPECT_FALSE(PasswordHash::needsRehash(renewed));

        // The new hash opens with the same password; a hash of today's cost is kept as it is.
        EXPECT_EQ(logIn("mary", "open sesame"), 1);
        EXPECT_EQ(storedPassword(1000), renewed);
        EXPECT_EQ(modDBE::CheckUserLogin_ShiftChange_Password("Open Sesame"), 1);
    }
}

TEST(UserLogin, LoginIdsThatMatchTwoAccountsOpenNeither)
{
    TempInstall install;
    addUser(1000, "kim", "Kim A", "a");
    addLegacyUser(1001, "KIM", "Kim B", "b");
    addUser(1002, "lee", "Lee", "c");
    EXPECT_EQ(modDBE::checkUserLogin("kim", "a"), 0);
    EXPECT_EQ(modDBE::checkUserLogin("kim", "b"), 0);
    EXPECT_EQ(modDBE::CheckUserLogin_ID_Duplicate("Kim"), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity("kim"), 1000);  // the first of them
    EXPECT_EQ(modDBE::CheckUserLogin_ID_Duplicate(" LEE "), 1002);
    EXPECT_EQ(modDBE::CheckUserLogin_ID_Duplicate("nobody"), 0);
}

TEST(UserLogin, VoidAndRightsAreReadByIdentity)
{
    TempInstall install;
    addUser(1000, "owner", "Owner", "pw", 0);
    addLegacyUser(1001, "till", "Till", "pw2", 1);
    addUser(1002, "gone", "Gone", "pw3", 0, 1);
    for (const char* login : {"owner", "till"}) {
        SCOPED_TRACE(login);
        const int id = modDBE::getUserMaster_User_Identity(login);
        ASSERT_GT(id, 0);
        EXPECT_EQ(modDBE::getUserMaster_Void_Flag(id), 0);
    }
    // The log-in window refuses a void account after the check.
    EXPECT_EQ(modDBE::checkUserLogin("gone", "pw3"), 1);
    EXPECT_EQ(modDBE::getUserMaster_Void_Flag(modDBE::getUserMaster_User_Identity("gone")), 1);

    ASSERT_EQ(modDBE::checkUserLogin("till", "PW2"), 1);  // the legacy row is hashed now
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(modDBE::getUserMaster_User_Identity("till")), 1);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(modDBE::getUserMaster_User_Identity("owner")), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Name(1001), "Till");
    EXPECT_EQ(modDBE::getUserMaster_User_Name(0), "");
    EXPECT_EQ(modDBE::getUserMaster_Void_Flag(0), 0);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(0), 1);
}

TEST(UserLogin, OwnerAccountFromTheSetUpLogsInWithTheCleanedPassword)
{
    InstallOptions o;
    o.ownerPassword = " Sh'op Owner ";
    TempInstall install(o);
    EXPECT_EQ(modDBE::checkUserLogin("admin", "sh op owner"), 1);
    EXPECT_EQ(modDBE::checkUserLogin("admin", "sh'op owner"), 0);
    EXPECT_EQ(modDBE::CheckUserLogin_ShiftChange_Password("SH'OP OWNER "), 1);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(modDBE::getUserMaster_User_Identity("admin")), 0);
}

TEST(UserLogin, StoredPasswordIsVerifiedNeverReadBack)
{
    TempInstall install;
    addUser(1000, "mary", "Mary", "Open Sesame");
    addLegacyUser(1001, "bob", "Bob", "Plain");
    EXPECT_EQ(modDBE::verifyUserMaster_User_Password(1000, "open sesame"), 1);
    EXPECT_EQ(modDBE::verifyUserMaster_User_Password(1000, "open sesame "), 0);
    EXPECT_EQ(modDBE::verifyUserMaster_User_Password(1001, "PLAIN"), 1);
    EXPECT_EQ(modDBE::verifyUserMaster_User_Password(1001, "Open Sesame"), 0);
    EXPECT_EQ(modDBE::verifyUserMaster_User_Password(4711, ""), 0);
}

TEST(ShiftPassword, NamesTheOneUserThatIsNotVoidWithThatPassword)
{
    TempInstall install;
    addUser(1000, "mary", "Mary", "Rose's");          // stored as "ROSE S"
    addLegacyUser(1001, "bob", "Bob", "tulip");
    addUser(1002, "ann", "Ann", "daisy");
    addLegacyUser(1003, "old", "Old", "Daisy");        // same password in other case
    addUser(1004, "gone", "Gone", "lily", 1, 1);        // void: never matches
    addLegacyUser(1005, "gone2", "Gone2", "tulip", 1, 1);

    const struct {
        const char* typed;
        int identity;
        const char* name;
    } kCases[] = {
        {"rose s", 1000, "Mary"},
        {"  Rose's ", 1000, "Mary"},   // cleaned like the dialog: apostrophe to blank, trimmed
        {"TULIP", 1001, "Bob"},        // the void account with the same password does not count
        {"daisy", 0, ""},              // two users: neither is named
        {"lily", 0, ""},               // only a void account
        {"nothing", 0, ""},
        {"", 0, ""},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.typed);
        const QString typed = QString::fromUtf8(k.typed);
        EXPECT_EQ(modDBE::CheckUserLogin_ShiftChange_Password(typed), k.identity ? 1 : 0);
        EXPECT_EQ(modDBE::getUserMaster_User_Identity_Using_Password(typed), k.identity);
        EXPECT_EQ(modDBE::getUserMaster_User_Name_Using_Password(modGlobal::EscapeSQLDataWithTrim(typed)),
                  QString::fromUtf8(k.name));
    }
}

TEST(ShiftPassword, FiftyUsersAreAllTried)
{
    TempInstall install;
    for (int i = 0; i < 50; ++i) {
        const QString n = QString::number(1000 + i);
        if (i % 2)
            addUser(1000 + i, "u" + n, "User " + n, "pw" + n);
        else
            addLegacyUser(1000 + i, "u" + n, "User " + n, "pw" + n);
    }
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_Using_Password("PW1049"), 1049);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_Using_Password("pw1000"), 1000);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity_Using_Password("pw1050"), 0);
}

TEST(UserLookups, FullListInNameOrder)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getUserMaster_User_Name_Full_List(), "");
    addUser(1000, "c", "Cleo", "x");
    addUser(1001, "a", "Abe, Jr", "x");
    addUser(1002, "b", "Bea", "x");
    EXPECT_EQ(modDBE::getUserMaster_User_Name_Full_List(), "Abe, Jr,Bea,Cleo");
}

TEST(UserLookups, DatabaseErrorsLogNeitherPasswordsNorStatementsWithThem)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_TRUE(db().execScript("DROP TABLE user_master;"));
    EXPECT_EQ(modDBE::checkUserLogin(" mi'a ", "Secret-Word"), 0);
    EXPECT_EQ(modDBE::CheckUserLogin_ShiftChange_Password("Secret-Word"), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Name_Using_Password("Secret-Word"), "");
    EXPECT_EQ(modDBE::verifyUserMaster_User_Password(1000, "Secret-Word"), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Identity("mia"), 0);
    EXPECT_EQ(modDBE::CheckUserLogin_ID_Duplicate("mia"), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Name(1000), "");
    EXPECT_EQ(modDBE::getUserMaster_Void_Flag(1000), 0);
    EXPECT_EQ(modDBE::getUserMaster_User_Name_Full_List(), "");
    const QString text = log.text();
    EXPECT_FALSE(text.contains("Secret", Qt::CaseInsensitive));
    EXPECT_TRUE(text.contains("\tmodDBE.checkUserLogin() : Database Error: 1\n\nno such table: user_master  "
                              "select count(*) counter from user_master where fold(user_id) = 'mi a'"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("\tmodDBE.CheckUserLogin_ShiftChange_Password() : Database Error: 1\n\n"
                              "no such table: user_master\n"));
    for (const char* tag : {"modDBE.getUserMaster_User_Name_Using_Password()", "modDBE.verifyUserMaster_User_Password()",
                            "modDBE.getUserMaster_User_Identity()", "modDBE.CheckUserLogin_ID_Duplicate()",
                            "modDBE.getUserMaster_User_Name()", "modDBE.getUserMaster_Void_Flag()",
                            "modDBE.getUserMaster_User_Name_Full_List()"})
        EXPECT_TRUE(text.contains(QStringLiteral("\t%1 : Database Error: 1\n\n").arg(QLatin1String(tag)))) << tag;
}
