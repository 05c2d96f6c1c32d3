#include "UserTestSupport.h"
#include "app/PasswordHash.h"
#include "app/widgets/TextField.h"
#include "backoffice/frmLogin.h"
#include "data/OwnerAccount.h"
#include "data/LogWatch.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace {

class LoginWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        frmSalesInvoice::instance()->lbUserName->setText("nobody yet");
    }
    void TearDown() override
    {
        if (frmLogin* w = frmLogin::existing())
            w->cmdQuitSystem_Action();
        flushDeletes();
    }

    // Types into a fresh window and presses "Login"; true when the window closed.
    bool logIn(const QString& loginId, const QString& password)
    {
        frmLogin* w = frmLogin::showLogin("salesInvoice");
        w->txtLoginID->setText(loginId);
        w->txtPassword->setText(password);
        w->cmdLogin->click();
        status = frmLogin::existing() ? w->lbStatus->text() : QString();
        return frmLogin::existing() == nullptr;
    }

    ScriptedMessages messages;
    UserSeams seams;
    TempInstall install;
    QString status;
};

QString screenUser()
{
    return frmSalesInvoice::instance()->lbUserName->text();
}

}  // namespace

TEST_F(LoginWindow, FirstStartCreatesTheOwnerOnceThenTheNormalLogInApplies)
{
    frmLogin* w = frmLogin::showLogin("salesInvoice");
    ASSERT_TRUE(w->isOwnerSetup());
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->txtOwnerLoginID->isVisible());
    EXPECT_FALSE(w->txtLoginID->isVisible());
    EXPECT_TRUE(w->txtOwnerPassword->PasswordMode());
    EXPECT_TRUE(w->txtOwnerPassword2->PasswordMode());
    EXPECT_FALSE(w->txtOwnerLoginID->PasswordMode());

    const struct {
        const char* login;
        const char* name;
        const char* pw1;
        const char* pw2;
        const char* message;
    } kRefused[] = {
        {"", "Owner", "pw", "pw", "Please enter the login ID"},
        {" ' ", "Owner", "pw", "pw", "Please enter the login ID"},
        {"boss", "   ", "pw", "pw", "Please enter the user name"},
        {"boss", "Owner", "  ", "  ", "Please enter the login password"},
        {"boss", "Owner", "secret", "Secret", "The two passwords are not the same"},
    };
    for (const auto& c : kRefused) {
        SCOPED_TRACE(c.message);
        w->txtOwnerLoginID->setText(c.login);
        w->txtOwnerName->setText(c.name);
        w->txtOwnerPassword->setText(c.pw1);
        w->txtOwnerPassword2->setText(c.pw2);
        w->cmdCreateOwner->click();
        EXPECT_EQ(w->lbOwnerStatus->text(), c.message);
        EXPECT_EQ(modDBE::getUserMaster_Count(), 0);
        EXPECT_TRUE(w->isOwnerSetup());
    }

    w->txtOwnerLoginID->setText("  Boss ");
    w->txtOwnerName->setText("Shop O'Wner");
    w->txtOwnerPassword->setText("Open Sesame");
    w->txtOwnerPassword2->setText("Open Sesame");
    // Return in the last field creates the account.
    QTest::keyClick(w->txtOwnerPassword2, Qt::Key_Return);
    ASSERT_FALSE(w->isOwnerSetup());
    EXPECT_EQ(frmLogin::existing(), w);
    EXPECT_TRUE(w->txtLoginID->isVisible());
    EXPECT_FALSE(w->txtOwnerLoginID->isVisible());
    EXPECT_EQ(w->txtLoginID->text(), "Boss");
    EXPECT_TRUE(w->txtOwnerPassword->text().isEmpty());
    EXPECT_TRUE(w->txtOwnerPassword2->text().isEmpty());

    SqlStatement q = App::RSysDB().prepare(
        "select user_identity, user_no, user_id, user_name, user_password, cashierflag, void_flag from user_master");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 1000);
    EXPECT_EQ(q.textAt(1), "EMP1000");
    EXPECT_EQ(q.textAt(2), "Boss");
    EXPECT_EQ(q.textAt(3), "Shop O Wner");
    EXPECT_TRUE(PasswordHash::isHash(q.textAt(4)));
    EXPECT_EQ(q.intAt(5), 0);  // administrator
    EXPECT_EQ(q.intAt(6), 0);
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(install.logText().contains("Sesame", Qt::CaseInsensitive));

    // The set-up is offered once: a second attempt writes nothing.
    EXPECT_FALSE(OwnerAccount::create(App::RSysDB(), "other", "other", "Other"));
    EXPECT_EQ(modDBE::getUserMaster_Count(), 1);

    w->txtPassword->setText("open sesame");
    w->cmdLogin->click();
    EXPECT_EQ(frmLogin::existing(), nullptr);
    EXPECT_EQ(Session::currentUserId(), 1000);
    EXPECT_EQ(Session::current().name, "Shop O Wner");
    EXPECT_EQ(screenUser(), "Shop O Wner");

    // The next opening is the normal log-in.
    flushDeletes();
    frmLogin* again = frmLogin::showLogin("SalesInvoice");
    EXPECT_FALSE(again->isOwnerSetup());
    EXPECT_TRUE(again->txtLoginID->text().isEmpty());
    EXPECT_TRUE(again->lbStatus->text().isEmpty());
}

TEST_F(LoginWindow, AcceptsOnlyTheOneAccountThatIsNotVoidWithItsPassword)
{
    addUser(1000, "Admin", "Owner Name", "Rose's Garden", 0);
    addUser(1001, "bob", "Bob", "tulip");
    addUser(1002, "BOB ", "Bobby", "tulip");          // same id as bob apart from case and blanks
    addUser(1003, "gone", "Gone", "lily", 1, 1);      // void
    addUser(1004, "josé", "José", "pw");

    const struct {
        const char* login;
        const char* password;
        int identity;  // 0: refused
    } kCases[] = {
        {"admin", "rose's garden", 1000},
        {"ADMIN", "ROSE S GARDEN", 1000},   // an apostrophe counts as the blank it is stored as
        {"  Admin ", " Rose's Garden ", 1000},  // outer blanks of id and password are dropped
        {"adm'in", "Rose's Garden", 0},
        {"admin", "Rose Garden", 0},
        {"admin", "", 0},
        {"bob", "tulip", 0},                // two accounts share the id: nobody logs in with it
        {"gone", "lily", 0},                // void, right password
        {"gone", "wrong", 0},
        {"JOSÉ", "PW", 1004},
        {"ghost", "pw", 0},
        {"", "", 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.login) + " / " + c.password);
        Session::logOut();
        frmSalesInvoice::instance()->lbUserName->setText("before");
        const bool closed = logIn(QString::fromUtf8(c.login), QString::fromUtf8(c.password));
        EXPECT_EQ(closed, c.identity != 0);
        EXPECT_EQ(Session::currentUserId(), c.identity);
        if (c.identity == 0) {
            EXPECT_EQ(status, "(Wrong user ID or password)");
            EXPECT_EQ(screenUser(), "before");
            frmLogin* w = frmLogin::existing();
            ASSERT_NE(w, nullptr);
            // Both fields keep their text for the next try.
            EXPECT_EQ(w->txtLoginID->text(), QString::fromUtf8(c.login));
            EXPECT_EQ(w->txtPassword->text(), QString::fromUtf8(c.password));
        } else {
            EXPECT_EQ(screenUser(), modDBE::getUserMaster_User_Name(c.identity));
            EXPECT_EQ(Session::current().name, screenUser());
        }
        flushDeletes();
    }
}

TEST_F(LoginWindow, PasswordStoredInClearByAnEarlierInstallationLogsInAndIsHashed)
{
    SqlStatement q = App::RSysDB().prepare(
        "insert into user_master (user_identity, user_id, user_name, user_password, cashierflag, void_flag) "
        "values (1000, ' old ', 'Old Timer', 'it''s me', 0, 0)");
    ASSERT_TRUE(q.exec());
    EXPECT_FALSE(logIn("old", "its me"));
    EXPECT_TRUE(logIn("OLD", "It's Me"));
    EXPECT_EQ(Session::currentUserId(), 1000);
    SqlStatement s = App::RSysDB().prepare("select user_password from user_master");
    ASSERT_TRUE(s.next());
    EXPECT_TRUE(PasswordHash::isHash(s.textAt(0)));
    flushDeletes();
    EXPECT_TRUE(logIn("old", "IT S ME"));
}

TEST_F(LoginWindow, KeysFocusAndTheWindowsOwnRules)
{
    addUser(1000, "owner", "Owner", "pw", 0);
    frmLogin* w = frmLogin::showLogin("salesInvoice");
    EXPECT_EQ(w->callerType(), "salesInvoice");
    EXPECT_EQ(w->windowTitle(), "System Login");
    EXPECT_EQ(w->windowModality(), Qt::ApplicationModal);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->size(), QSize(841, 581));
    EXPECT_TRUE(w->txtPassword->PasswordMode());
    EXPECT_FALSE(w->txtLoginID->PasswordMode());
    EXPECT_FALSE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->cmdLogin->autoDefault() || w->cmdLogin->isDefault());
    EXPECT_FALSE(w->cmdQuitSystem->autoDefault() || w->cmdQuitSystem->isDefault());

    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_TRUE(w->txtLoginID->hasFocus());

    // Return in the id field moves on and checks nothing.
    w->txtLoginID->setText("owner");
    QTest::keyClick(w->txtLoginID, Qt::Key_Return);
    EXPECT_TRUE(w->txtPassword->hasFocus());
    EXPECT_TRUE(w->lbStatus->text().isEmpty());
    EXPECT_EQ(frmLogin::existing(), w);

    // Esc and a close request of the window system leave the gate shut.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_FALSE(w->close());
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(frmLogin::existing(), w);

    // Asking again returns the same window as it is; only the caller type is stored again.
    w->txtPassword->setText("bad");
    QTest::keyClick(w->txtPassword, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->lbStatus->text(), "(Wrong user ID or password)");
    EXPECT_TRUE(w->txtLoginID->hasFocus());
    EXPECT_EQ(frmLogin::showLogin("SalesInvoice"), w);
    EXPECT_EQ(w->callerType(), "SalesInvoice");
    EXPECT_EQ(w->lbStatus->text(), "(Wrong user ID or password)");

    w->txtPassword->setText("PW");
    QTest::keyClick(w->txtPassword, Qt::Key_Return);
    EXPECT_EQ(frmLogin::existing(), nullptr);
    EXPECT_EQ(Session::currentUserId(), 1000);

    // After a log-out the window opens anew: empty fields and status.
    flushDeletes();
    frmLogin* next = frmLogin::showLogin("SalesInvoice");
    EXPECT_NE(next, nullptr);
    EXPECT_TRUE(next->txtLoginID->text().isEmpty());
    EXPECT_TRUE(next->txtPassword->text().isEmpty());
    EXPECT_TRUE(next->lbStatus->text().isEmpty());
}

TEST_F(LoginWindow, VersionTextComesFromTheSchemaRecord)
{
    addUser(1000, "owner", "Owner", "pw", 0);
    EXPECT_EQ(frmLogin::showLogin("salesInvoice")->lbSystemVersion->text(), "v1.4.12");
    frmLogin::existing()->cmdQuitSystem_Action();
    flushDeletes();
    ASSERT_TRUE(App::RSysDB().execScript("DELETE FROM version_master;"));
    EXPECT_EQ(frmLogin::showLogin("salesInvoice")->lbSystemVersion->text(), "v1.0.0");
}

TEST_F(LoginWindow, QuitEndsTheProgramWithoutAQuestion)
{
    addUser(1000, "owner", "Owner", "pw", 0);
    frmSalesInvoice::instance()->show();
    frmLogin* w = frmLogin::showLogin("salesInvoice");
    w->cmdQuitSystem->click();
    EXPECT_EQ(frmLogin::existing(), nullptr);
    EXPECT_FALSE(frmSalesInvoice::instance()->isVisible());
    ASSERT_TRUE(seams.exitStatus.has_value());
    EXPECT_EQ(*seams.exitStatus, 0);
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(Session::currentUserId(), 0);
}

TEST_F(LoginWindow, DatabaseErrorRefusesAndIsLoggedWithoutThePassword)
{
    addUser(1000, "owner", "Owner", "Secret Word", 0);
    frmLogin* w = frmLogin::showLogin("salesInvoice");
    ASSERT_FALSE(w->isOwnerSetup());
    LogWatch log(install);
    ASSERT_TRUE(App::RSysDB().execScript("ALTER TABLE user_master RENAME TO user_master_gone;"));
    w->txtLoginID->setText("owner");
    w->txtPassword->setText("Secret Word");
    w->cmdLogin->click();
    EXPECT_EQ(w->lbStatus->text(), "(Wrong user ID or password)");
    EXPECT_EQ(Session::currentUserId(), 0);
    EXPECT_TRUE(log.text().contains("modDBE.logInUserMaster()"));
    EXPECT_TRUE(log.text().contains("Database Error: "));
    EXPECT_FALSE(log.text().contains("Secret", Qt::CaseInsensitive));
    w->cmdQuitSystem_Action();
    flushDeletes();

    // A database that cannot be read offers no owner set-up.
    EXPECT_FALSE(frmLogin::showLogin("salesInvoice")->isOwnerSetup());
}
