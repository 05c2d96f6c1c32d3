// The mail account window and the send-mail window as a user works them: typed fields, clicks,
// messages, focus, and a real SMTP server behind Send.
#include "MailTestSupport.h"
#include "app/App.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_mail.h"
#include "mail/frmEmailConfig.h"
#include "mail/frmSendMail.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

using namespace mailtest;

namespace {

class MailWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(certificates().authority.isEmpty());
        install = std::make_unique<TempInstall>();
    }

    void TearDown() override
    {
        for (QWidget* w : std::initializer_list<QWidget*>{frmEmailConfig::existing(), frmSendMail::existing()})
            delete w;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        install.reset();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    static QString stored(const char* column)
    {
        SqlStatement q = App::RSysDB().prepare(
            QStringLiteral("select %1 from Email_Account_Config where EAC_ID = 1000").arg(QLatin1String(column)));
        return q.next() ? q.textAt(0) : QStringLiteral("<none>");
    }

    template <typename W>
    static W* shown(W* w)
    {
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    void addAccount(int port, int authenticate = 0)
    {
        modDataType::Email_Account_Config_Structure a;
        a.EAC_ID = 1000;
        a.Server_Name = "127.0.0.1";
        a.server_port = port;
        a.authenticate_flag = authenticate;
        a.User_Name = "clerk";
        a.User_Password = "s3cret";
        a.From_Email = "shop@example.com";
        ASSERT_EQ(modDBE::Insert_Email_Account_Config(a), 1);
    }

    std::unique_ptr<TempInstall> install;
    ScriptedMessages messages;
    TrustTestAuthority trust;
};

}  // namespace

TEST_F(MailWindowsTest, TheAccountWindowCreatesThenUpdatesRow1000AndNeverShowsThePassword)
{
    frmEmailConfig* w = shown(frmEmailConfig::instance());
    EXPECT_EQ(w->windowTitle(), "Send Email Account Config");
    EXPECT_EQ(QApplication::focusWidget(), w->txtSMTP_Server_Name);
    EXPECT_EQ(w->txtPort->text(), "587");
    EXPECT_TRUE(w->chbAuthenticate->isChecked());
    EXPECT_TRUE(w->txtEAC_ID->text().isEmpty());
    EXPECT_TRUE(w->txtPassword->PasswordMode());

    // Both required fields empty: only the server's message, the focus back there.
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Please fill the server name."}));
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].explanation, "SMTP server is provided from your ISP");
    EXPECT_EQ(messages.dialogs()[0].icon, 3);
    EXPECT_EQ(QApplication::focusWidget(), w->txtSMTP_Server_Name);

    QTest::keyClicks(w->txtSMTP_Server_Name, " mail.example.com ");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages().last(), "Please fill the email address.");
    EXPECT_EQ(QApplication::focusWidget(), w->txtFromEmail);
    QTest::keyClicks(w->txtFromEmail, "shop@example.com");
    QTest::keyClicks(w->txtUserName, "o'clerk");
    QTest::keyClicks(w->txtPassword, " p'a ss ");

    // A port beyond the TCP range is refused and nothing is written.
    w->txtPort->selectAll();
    QTest::keyClicks(w->txtPort, "70000");
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages().last(), "Please fill a port from 0 to 65535.");
    EXPECT_EQ(stored("EAC_ID"), "<none>");

    w->txtPort->selectAll();
    QTest::keyClicks(w->txtPort, "465");
    messages.clear();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Email SMTP Account is created."}));
    EXPECT_EQ(stored("Server_Name || '|' || server_Port || '|' || Authenticate_flag || '|' || User_Name || '|' || "
                     "From_Email"),
              "mail.example.com|465|1|o clerk|shop@example.com");
    EXPECT_EQ(stored("User_Password"), " p'a ss ");  // as typed
    EXPECT_EQ(w->txtEAC_ID->text(), "1000");
    EXPECT_EQ(w->txtUserName->text(), "o clerk");
    EXPECT_TRUE(w->txtPassword->text().isEmpty());

    // Saving with the password field empty keeps the stored password.
    QTest::mouseClick(w->chbAuthenticate, Qt::LeftButton);
    messages.clear();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Email SMTP Account is updated."}));
    EXPECT_EQ(stored("Authenticate_flag || '|' || User_Password"), "0| p'a ss ");
    EXPECT_EQ(stored("count(*)"), "1");

    // Closing discards the window; the next one loads the row, password field empty.
    QTest::mouseClick(w->cmdClose, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmEmailConfig::existing(), nullptr);
    flushDeletes();
    frmEmailConfig* again = shown(frmEmailConfig::instance());
    EXPECT_NE(again, nullptr);
    EXPECT_EQ(again->txtEAC_ID->text(), "1000");
    EXPECT_EQ(again->txtPort->text(), "465");
    EXPECT_FALSE(again->chbAuthenticate->isChecked());
    EXPECT_TRUE(again->txtPassword->text().isEmpty());
    EXPECT_FALSE(install->logText().contains("p'a ss"));
}

TEST_F(MailWindowsTest, WithoutAnAccountTheSendWindowSaysSoAndMailTextsOpenNothing)
{
    frmSendMail* w = frmSendMail::instance();
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Please set the email SMTP config first"}));
    EXPECT_FALSE(w->isVisible());
    EXPECT_FALSE(w->isOpen());
    // A mail text writing its fields right after: no second message, no window.
    frmSendMail::instance()->subjectFld->setText("Subject");
    frmSendMail::instance()->bodyFld->setPlainText("Body");
    EXPECT_EQ(messages.dialogs().size(), 1u);
    EXPECT_FALSE(frmSendMail::instance()->isVisible());
    flushDeletes();
    EXPECT_EQ(frmSendMail::existing(), nullptr);
    for (QWidget* top : QApplication::topLevelWidgets())
        EXPECT_FALSE(top->isVisible() && top->objectName() == "frmSendMail");
}

TEST_F(MailWindowsTest, TheSendWindowDeliversToToAndCcOnSeparateLinesAndShowsARefusal)
{
    SmtpServer server;
    ASSERT_GT(server.port(), 0) << server.startError().toStdString();
    addAccount(server.port());
    frmSendMail* w = shown(frmSendMail::instance());
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_TRUE(w->isMaximized());
    EXPECT_EQ(w->windowTitle(), "Send Mail");

    // No address at all.
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Please enter the email"}));
    EXPECT_EQ(QApplication::focusWidget(), w->toAddressFld);

    QTest::keyClicks(w->toAddressFld, " anna@example.com ");
    QTest::keyClick(w->toAddressFld, Qt::Key_Return);
    QTest::keyClicks(w->toAddressFld, "bob@example.com,");
    QTest::keyClick(w->toAddressFld, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->ccAddressFld);
    QTest::keyClicks(w->ccAddressFld, "copy@example.com");
    QTest::keyClick(w->ccAddressFld, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->bodyFld);
    QTest::keyClicks(w->bodyFld, "Dear Anna,");
    QTest::keyClick(w->bodyFld, Qt::Key_Return);
    QTest::keyClicks(w->bodyFld, ".see you");
    QTest::keyClick(w->bodyFld, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->subjectFld);
    QTest::keyClicks(w->subjectFld, "Your order");

    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_FALSE(w->cmdSend->isEnabled());  // one send at a time
    EXPECT_TRUE(w->ProgressBar1->isVisible());
    ASSERT_TRUE(waitFor([&] { return w->cmdSend->isEnabled(); }));
    EXPECT_EQ(w->lbStatus->text(), "Mail sent success");
    EXPECT_FALSE(w->ProgressBar1->isVisible());
    ASSERT_EQ(server.mails().size(), 1);
    const QJsonObject got = server.mails()[0];
    EXPECT_EQ(got.value("rcpt").toVariant().toStringList(),
              QStringList({"anna@example.com", "bob@example.com", "copy@example.com"}));
    EXPECT_FALSE(got.value("authenticated").toBool());  // the account does not ask for a log-in
    EXPECT_EQ(headerOf(got, "Subject"), "Your order");
    EXPECT_EQ(headerOf(got, "X-Mailer"), "X-Mailer");
    EXPECT_EQ(bodyOf(got), "Dear Anna,\r\n.see you\r\n");

    // The server refuses a recipient: "Error: " and its reply, the fields kept.
    w->toAddressFld->setPlainText("refuse@example.com");
    messages.clear();
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_TRUE(w->lbStatus->text().isEmpty());
    ASSERT_TRUE(waitFor([&] { return w->cmdSend->isEnabled(); }));
    EXPECT_EQ(messages.boxes(), QStringList({"Error: 550 5.1.1 Mailbox refused"}));
    EXPECT_TRUE(w->lbStatus->text().isEmpty());
    EXPECT_EQ(w->toAddressFld->toPlainText(), "refuse@example.com");

    // An address the rules refuse never reaches the server.
    w->toAddressFld->setPlainText("anna @example.com");
    messages.clear();
    QTest::mouseClick(w->cmdSend, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList({"Error: The address \"anna @example.com\" is refused: it holds a blank."}));
    EXPECT_TRUE(w->cmdSend->isEnabled());
    EXPECT_EQ(server.mails().size(), 1);

    // Esc closes the window without a question.
    w->subjectFld->setFocus();
    QTest::keyClick(w->subjectFld, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmSendMail::existing(), nullptr);
}
