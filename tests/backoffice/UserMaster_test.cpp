#include "UserTestSupport.h"
#include "app/PasswordHash.h"
#include "backoffice/frmUserList.h"
#include "backoffice/frmUserMaster.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

class UserAccountWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        addUser(1000, "owner", "Owner", "owner pw", 0);
        Session::logIn(1000, "Owner");
        w = frmUserMaster::instance();
    }
    void TearDown() override
    {
        if (frmUserList* list = frmUserList::existing())
            list->close();
        if (frmUserMaster* open = frmUserMaster::existing())
            open->close();
        flushDeletes();
    }

    void type(const QString& login, const QString& password, const QString& name, const QString& desc = QString(),
              const QString& email = QString())
    {
        w->txtLoginID->setText(login);
        w->txtPassword->setText(password);
        w->txtUserName->setText(name);
        w->txtDesc->setPlainText(desc);
        w->txtEmail->setText(email);
    }
    // Presses "Process"; the message the save showed ("" when none).
    QString process()
    {
        messages.clear();
        w->cmdProcess->click();
        const QStringList shown = messages.dialogMessages();
        return shown.isEmpty() ? QString() : shown.join(" | ");
    }
    int rows()
    {
        return modDBE::getUserMaster_Count();
    }
    bool logsIn(const QString& login, const QString& password)
    {
        modDBE::LoginAccount account;
        return modDBE::logInUserMaster(login, password, account) == 1;
    }

    ScriptedMessages messages;
    UserSeams seams;
    TempInstall install;
    frmUserMaster* w = nullptr;
};

}  // namespace

TEST_F(UserAccountWindow, OpensClearedAndNewClearsAgain)
{
    const auto expectCleared = [this] {
        EXPECT_TRUE(w->lbUserID->text().isEmpty());
        EXPECT_TRUE(w->txtUserName->text().isEmpty());
        EXPECT_TRUE(w->txtDesc->toPlainText().isEmpty());
        EXPECT_TRUE(w->txtEmail->text().isEmpty());
        EXPECT_TRUE(w->txtLoginID->text().isEmpty());
        EXPECT_TRUE(w->txtPassword->text().isEmpty());
        EXPECT_FALSE(w->chkVoid->isChecked());
        EXPECT_TRUE(w->rbCashier->isChecked());
        EXPECT_FALSE(w->rbAdmin->isChecked());
    };
    expectCleared();
    EXPECT_EQ(w->windowTitle(), "User Info");
    EXPECT_EQ(w->txtPassword->echoMode(), QLineEdit::Password);
    EXPECT_EQ(w->size(), QSize(759, 380));
    type("x", "y", "z", "d", "e");
    w->lbUserID->setText("1000");
    w->chkVoid->setChecked(true);
    w->rbAdmin->setChecked(true);
    w->cmdNew->click();
    expectCleared();
}

TEST_F(UserAccountWindow, MissingOrBlankFieldsAreRefusedInOrder)
{
    const struct {
        const char* login;
        const char* password;
        const char* name;
        const char* message;
    } kCases[] = {
        {"", "", "", "Please enter the login ID"},
        {"  ", "pw", "Name", "Please enter the login ID"},
        {"bob", "", "", "Please enter the login password"},
        {"bob", "  ' ", "Name", "Please enter the login password"},
        {"bob", "pw", "", "Please enter the user name"},
        {"bob", "pw", "   ", "Please enter the user name"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.message);
        type(c.login, c.password, c.name);
        EXPECT_EQ(process(), c.message);
        EXPECT_EQ(rows(), 1);
        EXPECT_TRUE(w->lbUserID->text().isEmpty());
    }
}

TEST_F(UserAccountWindow, NewAccountIsStoredCleanedThenTheSameAccountIsUpdated)
{
    addUser(1004, "dan", "Dan", "pw");
    type("  Bob ", " Bob's Secret ", " Bob O'Hara ", "desc's", " bob@shop.test ");
    w->rbAdmin->setChecked(true);
    EXPECT_EQ(process(), "User is added successfully");
    EXPECT_EQ(w->lbUserID->text(), "1005");
    EXPECT_EQ(rows(), 3);
    EXPECT_TRUE(w->UserMaster.User_Password.empty());

    SqlStatement q = App::RSysDB().prepare(
        "select user_no, company_prefix, branch_prefix, document_prefix, user_id, user_name, user_password, user_desc, "
        "User_email, cashierflag, default_flag, void_flag, last_update from user_master where user_identity = 1005");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.textAt(0), "EMP1005");
    EXPECT_EQ(q.textAt(1), "CP");
    EXPECT_EQ(q.textAt(2), "BP");
    EXPECT_EQ(q.textAt(3), "DP");
    EXPECT_EQ(q.textAt(4), "Bob");
    EXPECT_EQ(q.textAt(5), "Bob O Hara");
    EXPECT_TRUE(PasswordHash::isHash(q.textAt(6)));
    EXPECT_EQ(q.textAt(7), "desc s");
    EXPECT_EQ(q.textAt(8), "bob@shop.test");
    EXPECT_EQ(q.intAt(9), 0);
    EXPECT_EQ(q.intAt(10), 0);
    EXPECT_EQ(q.intAt(11), 0);
    EXPECT_FALSE(q.textAt(12).isEmpty());
    // The login id and the password are checked in the form they were stored in.
    EXPECT_TRUE(logsIn(" bob", "bob's secret"));
    EXPECT_TRUE(logsIn("BOB", "BOB S SECRET"));

    // "Process" again updates the account on screen; an empty password keeps the stored one.
    w->txtPassword->clear();
    w->rbCashier->setChecked(true);
    w->chkVoid->setChecked(true);
    EXPECT_EQ(process(), "User account is updated successfully");
    EXPECT_EQ(rows(), 3);
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(1005), 1);
    EXPECT_EQ(modDBE::getUserMaster_Void_Flag(1005), 1);
    EXPECT_FALSE(logsIn("bob", "bob's secret"));  // void now
    w->chkVoid->setChecked(false);
    EXPECT_EQ(process(), "User account is updated successfully");
    EXPECT_TRUE(logsIn("bob", "bob's secret"));
    w->txtPassword->setText("new one");
    EXPECT_EQ(process(), "User account is updated successfully");
    EXPECT_TRUE(logsIn("bob", "NEW ONE"));
    EXPECT_FALSE(logsIn("bob", "bob's secret"));
}

TEST_F(UserAccountWindow, LoginIdsAreUniqueWithoutRegardToLetterCase)
{
    addUser(1001, "BOB", "Bob", "pw");
    addUser(1002, "ann", "Ann", "pw");
    type("bob", "pw", "Another Bob");
    EXPECT_EQ(process(), "This login ID have been used.");
    EXPECT_EQ(rows(), 3);

    // The account on screen keeps its own id, in another case too; it may not take another's.
    w->lbUserID->setText("1001");
    type("Bob", "", "Bob");
    EXPECT_EQ(process(), "User account is updated successfully");
    type("ANN", "", "Bob");
    EXPECT_EQ(process(), "This login ID have been used.");
    SqlStatement q = App::RSysDB().prepare("select user_id from user_master where user_identity = 1001");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.textAt(0), "Bob");
}

TEST_F(UserAccountWindow, TheOwnerIsNeverSavedVoidOrAsCashier)
{
    w->lbUserID->setText("1000");
    type("owner", "", "Owner");
    w->chkVoid->setChecked(true);
    w->rbCashier->setChecked(true);
    EXPECT_EQ(process(), "This user account is system owner which cannot be voided");
    EXPECT_FALSE(w->chkVoid->isChecked());
    EXPECT_EQ(process(), "This user account must be system owner level");
    EXPECT_TRUE(w->rbAdmin->isChecked());
    EXPECT_FALSE(w->rbCashier->isChecked());
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(1000), 0);
    EXPECT_EQ(process(), "User account is updated successfully");
    EXPECT_EQ(modDBE::getUserMaster_CashierFlag(1000), 0);
    EXPECT_EQ(modDBE::getUserMaster_Void_Flag(1000), 0);
    EXPECT_TRUE(logsIn("owner", "owner pw"));

    // Other accounts, the own one of a logged-in administrator included, may be void or cashier.
    addUser(1001, "boss2", "Boss Two", "pw", 0);
    Session::logIn(1001, "Boss Two");
    w->lbUserID->setText("1001");
    type("boss2", "", "Boss Two");
    w->chkVoid->setChecked(true);
    w->rbCashier->setChecked(true);
    EXPECT_EQ(process(), "User account is updated successfully");
    EXPECT_EQ(modDBE::getUserMaster_Void_Flag(1001), 1);
}

TEST_F(UserAccountWindow, OnlyAnAdministratorOfTheSessionSaves)
{
    addUser(1001, "till", "Till", "pw", 1);
    for (int session : {0, 1001, 4711}) {
        SCOPED_TRACE(session);
        Session::logOut();
        if (session != 0)
            Session::logIn(session, "Owner");  // the label text plays no part
        type("new", "pw", "New");
        EXPECT_EQ(process(), "Only administrator can change the user information.");
        EXPECT_EQ(rows(), 2);
    }
}

TEST_F(UserAccountWindow, AnEmptyStoredPasswordMustBeReplaced)
{
    ASSERT_TRUE(App::RSysDB().execScript(
        "insert into user_master (user_identity, user_id, user_name, user_password, cashierflag, void_flag) "
        "values (1001, 'old', 'Old', '', 1, 0);"));
    w->lbUserID->setText("1001");
    type("old", "", "Old");
    EXPECT_EQ(process(), "Please enter the login password");
    w->txtPassword->setText("fresh");
    EXPECT_EQ(process(), "User account is updated successfully");
    EXPECT_TRUE(logsIn("old", "fresh"));
}

TEST_F(UserAccountWindow, AFailedSaveSaysSoAndShowsNoIdentity)
{
    // A next identity of 0 stops the save.
    ASSERT_TRUE(App::RSysDB().execScript(
        "update user_master set user_identity = -5 where user_identity = 1000;"
        "insert into user_master (user_identity, user_id, user_name, user_password) values (-1, 'x', 'X', 'x');"));
    Session::logIn(-5, "Owner");
    type("new", "pw", "New");
    EXPECT_EQ(process(), "The user account could not be saved");
    EXPECT_TRUE(w->lbUserID->text().isEmpty());
    EXPECT_EQ(rows(), 2);

    // A refused insert is rolled back and reported.
    ASSERT_TRUE(App::RSysDB().execScript(
        "delete from user_master where user_identity = -1;"
        "update user_master set user_identity = 1000 where user_identity = -5;"
        "create temp trigger no_users before insert on user_master begin select raise(abort, 'blocked'); end;"));
    Session::logIn(1000, "Owner");
    EXPECT_EQ(process(), "The user account could not be saved");
    EXPECT_TRUE(w->lbUserID->text().isEmpty());
    EXPECT_EQ(rows(), 1);
    EXPECT_TRUE(install.logText().contains("modDBE.Insert_User_Master()"));
}

TEST_F(UserAccountWindow, EscAndExitCloseWithoutSavingAndTheNextOpeningIsNew)
{
    type("gone", "pw", "Gone");
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(frmUserMaster::existing(), nullptr);
    EXPECT_EQ(rows(), 1);
    flushDeletes();
    w = frmUserMaster::instance();
    EXPECT_TRUE(w->txtLoginID->text().isEmpty());
    type("gone", "pw", "Gone");
    // Return presses no button.
    QTest::keyClick(w->txtUserName, Qt::Key_Return);
    EXPECT_EQ(rows(), 1);
    w->cmdExit->click();
    EXPECT_EQ(frmUserMaster::existing(), nullptr);
    EXPECT_EQ(rows(), 1);
}
