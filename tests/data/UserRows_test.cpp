#include "app/App.h"
#include "app/PasswordHash.h"
#include "backoffice/frmUserMaster.h"
#include "backoffice/modDBE_users_ui.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

using modDataType::User_Master_Structure;

SqlConnection& db()
{
    return App::RSysDB();
}

void exec(const QString& sql)
{
    ASSERT_TRUE(db().execScript(sql)) << db().errorText().toStdString();
}

QVariant column(int identity, const char* name)
{
    SqlStatement q = db().prepare(QStringLiteral("select %1 from user_master where user_identity = ?1").arg(QLatin1String(name)));
    q.bind(1, identity);
    return q.next() ? q.valueAt(0) : QVariant();
}

// What the user window's save puts into the record.
User_Master_Structure fromWindow(int identity, const QString& login, const QString& password)
{
    User_Master_Structure u;
    u.user_identity = identity;
    u.User_No = QStringLiteral("EMP%1").arg(identity);
    u.Company_Prefix = "CP";
    u.Branch_Prefix = "BP";
    u.Document_Prefix = "DP";
    u.User_ID = login;
    u.User_Name = "Staff " + login;
    u.User_Password = password;
    u.cashierflag = 1;
    return u;
}

}  // namespace

TEST(UserRows, NextIdentityStartsAt1000AndNeverFillsGaps)
{
    TempInstall install;
    LogWatch log(install);
    EXPECT_EQ(modDBE::getTheLast_User_Master_ID(), 1000);
    ASSERT_EQ(modDBE::Insert_User_Master(fromWindow(1000, "owner", "pw")), 1);
    ASSERT_EQ(modDBE::Insert_User_Master(fromWindow(1005, "late", "pw")), 1);
    EXPECT_EQ(modDBE::getTheLast_User_Master_ID(), 1006);
    EXPECT_EQ(log.text(), "");
    exec("DROP TABLE user_master;");
    EXPECT_EQ(modDBE::getTheLast_User_Master_ID(), 0);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.text().contains("\tmodDBE.getTheLast_User_Master_ID() : Database Error: 1\n\n"));
}

TEST(UserRows, InsertStoresAHashAndCleansTheTextsItShould)
{
    TempInstall install;
    LogWatch log(install);
    User_Master_Structure u = fromWindow(1000, " jo'e ", " se'cret ");
    u.User_No = "X1";
    u.User_Name = " Jo'e Doe ";
    u.User_Desc = " desk 'A' ";
    u.void_flag = 1;
    ASSERT_EQ(modDBE::Insert_User_Master(u), 1);
    EXPECT_EQ(column(1000, "user_id").toString(), " jo'e ");
    EXPECT_EQ(column(1000, "user_no").toString(), "X1");
    EXPECT_EQ(column(1000, "user_name").toString(), "Jo e Doe");
    EXPECT_EQ(column(1000, "user_desc").toString(), "desk  A");
    EXPECT_EQ(column(1000, "void_flag").toInt(), 1);
    EXPECT_FALSE(column(1000, "last_update").toString().isEmpty());
    const QString stored = column(1000, "user_password").toString();
    EXPECT_TRUE(PasswordHash::isHash(stored));
    EXPECT_FALSE(stored.contains("cret", Qt::CaseInsensitive));
    EXPECT_TRUE(PasswordHash::verify(stored, "SE CRET"));
    EXPECT_EQ(log.text(), "");
}

TEST(UserRows, InsertRefusesAnEmptyPasswordIdentityZeroAndDuplicatesWithoutLoggingThePassword)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_User_Master(fromWindow(1000, "a", "Sesame-1")), 1);
    EXPECT_EQ(modDBE::Insert_User_Master(fromWindow(1001, "b", "  ")), 0);
    EXPECT_EQ(modDBE::Insert_User_Master(fromWindow(0, "c", "pw")), 0);
    EXPECT_EQ(modDBE::Insert_User_Master(fromWindow(1000, "d", "Sesame-2")), 0);
    EXPECT_EQ(modDBE::getTheLast_User_Master_ID(), 1001);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 3);
    for (const QString& e : entries)
        EXPECT_TRUE(e.contains("\tmodDBE.Insert_User_Master() : Database Error: ")) << e.toStdString();
    EXPECT_FALSE(log.text().contains("Sesame", Qt::CaseInsensitive));
}

TEST(UserRows, FullUpdateRewritesTheRowAndAnEmptyPasswordKeepsTheStoredOne)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_User_Master(fromWindow(1000, "ann", "first")), 1);
    exec("UPDATE user_master SET last_update = '2001-01-01 00:00:00';");
    const QString firstHash = column(1000, "user_password").toString();

    User_Master_Structure u = fromWindow(1000, "Ann2", "");
    u.User_No = "whatever";
    u.User_Name = " Ann O'Neil ";
    u.cashierflag = 0;
    EXPECT_EQ(modDBE::Update_User_Master(u), 1);
    EXPECT_EQ(column(1000, "user_no").toString(), "EMP1000");
    EXPECT_EQ(column(1000, "user_id").toString(), "Ann2");
    EXPECT_EQ(column(1000, "user_name").toString(), "Ann O Neil");
    EXPECT_EQ(column(1000, "cashierflag").toInt(), 0);
    EXPECT_EQ(column(1000, "user_password").toString(), firstHash);
    EXPECT_NE(column(1000, "last_update").toString(), "2001-01-01 00:00:00");

    u.User_Password = "second";
    EXPECT_EQ(modDBE::Update_User_Master(u), 1);
    EXPECT_EQ(modDBE::Update_User_Master(u), 1);
    EXPECT_TRUE(PasswordHash::verify(column(1000, "user_password").toString(), "SECOND"));
    SqlStatement count = db().prepare("select count(*) from user_master");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.intAt(0), 1);

    u.user_identity = 1001;  // no such user
    EXPECT_EQ(modDBE::Update_User_Master(u), 0);
    EXPECT_EQ(log.text(), "");

    u.user_identity = 1000;
    u.User_Name = "Blocked";
    exec("CREATE TRIGGER no_write BEFORE UPDATE ON user_master BEGIN SELECT RAISE(ABORT, 'locked'); END;");
    EXPECT_EQ(modDBE::Update_User_Master(u), 0);
    EXPECT_EQ(column(1000, "user_name").toString(), "Ann O Neil");
    EXPECT_TRUE(log.text().contains("\tmoddbe.Update_User_Master() : Database Error: 19\n\nlocked"));
    EXPECT_FALSE(log.text().contains("second", Qt::CaseInsensitive));
}

TEST(UserRows, OneColumnUpdaters)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_User_Master(fromWindow(1000, "ann", "first")), 1);
    exec("UPDATE user_master SET last_update = '2001-01-01 00:00:00';");
    EXPECT_EQ(modDBE::Update_User_Master_User_ID(1000, " an'n "), 1);
    EXPECT_EQ(column(1000, "user_id").toString(), " an'n ");
    EXPECT_EQ(modDBE::Update_User_Master_User_Password(1000, " ne'w "), 1);
    EXPECT_TRUE(PasswordHash::verify(column(1000, "user_password").toString(), "NE W"));
    EXPECT_EQ(column(1000, "last_update").toString(), "2001-01-01 00:00:00");

    EXPECT_EQ(modDBE::Update_User_Master_User_ID(1001, "x"), 0);
    EXPECT_EQ(modDBE::Update_User_Master_User_Password(1001, "x"), 0);
    EXPECT_EQ(log.text(), "");

    exec("DROP TABLE user_master;");
    EXPECT_EQ(modDBE::Update_User_Master_User_ID(1000, "x"), -1);
    EXPECT_EQ(modDBE::Update_User_Master_User_Password(1000, "Hidden-9"), -1);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 4);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.Update_User_Master_User_ID() : Database Error: 1\n\n"));
    EXPECT_TRUE(entries[1].endsWith("\tmodDBE.Update_User_Master_User_ID() SQL:  : "
                                    "select count(*) counter from user_master where user_identity = 1000"));
    EXPECT_TRUE(entries[2].contains("\tmodDBE.Update_User_Master_User_Password() : Database Error: 1\n\n"));
    EXPECT_TRUE(entries[3].contains("\tmodDBE.Update_User_Master_User_Password() SQL:  : select count(*)"));
    EXPECT_FALSE(log.text().contains("Hidden", Qt::CaseInsensitive));
}

TEST(UserWindow, FillShowsTheRowButNeverThePassword)
{
    TempInstall install;
    LogWatch log(install);
    User_Master_Structure u = fromWindow(1000, "ann", "secret");
    u.User_Desc = "desk";
    u.User_Email = "ann@example.com";
    ASSERT_EQ(modDBE::Insert_User_Master(u), 1);
    exec("UPDATE user_master SET void_flag = 2, cashierflag = 2;");
    if (frmUserMaster* old = frmUserMaster::existing())
        delete old;
    frmUserMaster* w = frmUserMaster::instance();
    w->txtPassword->setText("typed before");
    w->chkVoid->setChecked(true);
    EXPECT_EQ(modDBE::setUserMaster_Form(1000), 1);
    EXPECT_EQ(w->lbUserID->text(), "1000");
    EXPECT_EQ(w->txtUserName->text(), "Staff ann");
    EXPECT_EQ(w->txtDesc->toPlainText(), "desk");
    EXPECT_EQ(w->txtEmail->text(), "ann@example.com");
    EXPECT_EQ(w->txtLoginID->text(), "ann");
    EXPECT_EQ(w->txtPassword->text(), "");
    EXPECT_EQ(w->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_FALSE(w->chkVoid->isChecked());  // only 1 is void
    EXPECT_TRUE(w->rbCashier->isChecked());
    EXPECT_FALSE(w->rbAdmin->isChecked());

    exec("UPDATE user_master SET void_flag = 1, cashierflag = 0;");
    EXPECT_EQ(modDBE::setUserMaster_Form(1000), 1);
    EXPECT_TRUE(w->chkVoid->isChecked());
    EXPECT_TRUE(w->rbAdmin->isChecked());

    w->txtUserName->setText("kept");
    EXPECT_EQ(modDBE::setUserMaster_Form(1001), 1);
    EXPECT_EQ(w->txtUserName->text(), "kept");
    EXPECT_EQ(log.text(), "");
    exec("DROP TABLE user_master;");
    EXPECT_EQ(modDBE::setUserMaster_Form(1000), 0);
    EXPECT_EQ(w->txtUserName->text(), "kept");
    EXPECT_TRUE(log.text().contains("\tmodDBE.setUserMaster_Form() : Database Error: 1\n\n"));
    delete w;
}
