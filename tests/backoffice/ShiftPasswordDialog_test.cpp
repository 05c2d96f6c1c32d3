#include "UserTestSupport.h"
#include "app/widgets/TextField.h"
#include "backoffice/frmShiftChangePassword.h"
#include "data/LogWatch.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <functional>

namespace {

class ShiftPasswordDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        addUser(1000, "owner", "Owner", "Rose's", 0);
        addUser(1001, "ann", "Ann", "daisy");
        addUser(1002, "old", "Old Ann", "DAISY");     // the same password as Ann's
        addUser(1003, "gone", "Gone", "lily", 1, 1);  // void
        addUser(1004, "zoe", "Zoe", "tulip");
        addUser(1005, "zed", "Zed", "tulip", 1, 1);   // void, with Zoe's password
        Session::logIn(1000, "Owner");
        frmSalesInvoice::instance()->lbUserName->setText("Owner");
    }
    void TearDown() override
    {
        if (frmShiftChangePassword* w = frmShiftChangePassword::existing())
            w->cmdCancel_Action();
        flushDeletes();
    }

    // Asks for the staff name as checkout does; `user` acts while the dialog runs.
    QString ask(const std::function<void(frmShiftChangePassword*)>& user)
    {
        ModalRunner::setHook([&](QWidget* w) {
            seams.modal.push_back(w);
            user(static_cast<frmShiftChangePassword*>(w));
        });
        const QString name = frmShiftChangePassword::instance()->getShift_Staff_Name_From_ShiftPasswrod_Form();
        ModalRunner::setHook([this](QWidget* w) { seams.modal.push_back(w); });
        return name;
    }

    ScriptedMessages messages;
    UserSeams seams;
    TempInstall install;
};

QString screenUser()
{
    return frmSalesInvoice::instance()->lbUserName->text();
}

}  // namespace

TEST_F(ShiftPasswordDialog, TheOneMatchingAccountThatIsNotVoidBecomesTheCurrentUser)
{
    const struct {
        const char* typed;
        int identity;
        const char* name;
    } kAccepted[] = {
        {"ROSE S", 1000, "Owner"},
        {"  rose's ", 1000, "Owner"},  // cleaned: apostrophe to blank, trimmed
        {"Tulip", 1004, "Zoe"},        // the void account with the same password does not count
    };
    for (const auto& c : kAccepted) {
        SCOPED_TRACE(c.typed);
        Session::logIn(1001, "Ann");
        const QString name = ask([&](frmShiftChangePassword* w) {
            w->txtPassword->setText(QString::fromUtf8(c.typed));
            w->cmdLogin->click();
        });
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(Session::currentUserId(), c.identity);
        EXPECT_EQ(Session::current().name, c.name);
        EXPECT_EQ(screenUser(), c.name);
        EXPECT_EQ(frmShiftChangePassword::existing(), nullptr);
        flushDeletes();
    }
}

TEST_F(ShiftPasswordDialog, WrongVoidOrSharedPasswordsAreRefusedAndTheDialogStays)
{
    frmShiftChangePassword* w = frmShiftChangePassword::instance();
    EXPECT_EQ(w->windowTitle(), "Shift Change Password");
    EXPECT_TRUE(w->txtPassword->PasswordMode());
    EXPECT_EQ(w->size(), QSize(600, 321));
    for (const char* typed : {"daisy", "lily", "nothing", "", " rose "}) {
        SCOPED_TRACE(typed);
        w->lbStatus->clear();
        w->txtPassword->setText(QString::fromUtf8(typed));
        QTest::keyClick(w->txtPassword, Qt::Key_Return);
        EXPECT_EQ(w->lbStatus->text(), "(Wrong password)");
        EXPECT_EQ(w->txtPassword->text(), QString::fromUtf8(typed).trimmed());
        EXPECT_EQ(frmShiftChangePassword::existing(), w);
        EXPECT_TRUE(w->User_Name.isEmpty());
    }
    EXPECT_EQ(Session::currentUserId(), 1000);
    EXPECT_EQ(screenUser(), "Owner");

    // Esc does nothing; the keypad's Enter checks like Return.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_TRUE(w->isVisible());
    w->txtPassword->setText("tulip");
    QTest::keyClick(w->txtPassword, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(w->User_Name, "Zoe");
    EXPECT_EQ(Session::currentUserId(), 1004);
    EXPECT_EQ(frmShiftChangePassword::existing(), nullptr);
}

TEST_F(ShiftPasswordDialog, CancelAndTheCloseButtonGiveNoNameAndChangeNothing)
{
    EXPECT_EQ(ask([](frmShiftChangePassword* w) {
                  w->txtPassword->setText("daisy");
                  w->cmdLogin->click();
                  w->cmdCancel->click();
              }),
              "");
    EXPECT_EQ(frmShiftChangePassword::existing(), nullptr);
    flushDeletes();
    EXPECT_EQ(ask([](frmShiftChangePassword* w) { w->close(); }), "");
    EXPECT_EQ(Session::currentUserId(), 1000);
    EXPECT_EQ(screenUser(), "Owner");
    ASSERT_EQ(seams.modal.size(), 2u);

    // Each use starts from an empty window.
    flushDeletes();
    frmShiftChangePassword* w = frmShiftChangePassword::instance();
    EXPECT_TRUE(w->txtPassword->text().isEmpty());
    EXPECT_TRUE(w->lbStatus->text().isEmpty());
    EXPECT_TRUE(w->User_Name.isEmpty());
}

TEST_F(ShiftPasswordDialog, DatabaseErrorCountsAsAWrongPasswordAndIsLoggedWithoutIt)
{
    frmShiftChangePassword* w = frmShiftChangePassword::instance();
    LogWatch log(install);
    ASSERT_TRUE(App::RSysDB().execScript("ALTER TABLE user_master RENAME TO user_master_gone;"));
    w->txtPassword->setText("tulip");
    w->cmdLogin->click();
    EXPECT_EQ(w->lbStatus->text(), "(Wrong password)");
    EXPECT_EQ(Session::currentUserId(), 1000);
    EXPECT_TRUE(log.text().contains("Database Error: "));
    EXPECT_FALSE(log.text().contains("tulip", Qt::CaseInsensitive));
}
