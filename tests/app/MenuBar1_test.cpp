#include "app/App.h"
#include "app/MenuBar1_ui.h"
#include "app/ProgramExit_ui.h"
#include "app/Session.h"
#include "app/Startup_ui.h"
#include "app/widgets/ModalRunner.h"
#include "backoffice/frmCompanyMaster.h"
#include "backoffice/frmUserMaster.h"
#include "exchange/frmDataExport.h"
#include "exchange/frmDataImport.h"
#include "mail/frmEmailConfig.h"
#include "mail/frmSendMail.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <optional>

namespace {

// Records modal windows and program endings instead of blocking or quitting.
class Seams {
public:
    Seams()
    {
        ModalRunner::setHook([this](QWidget* w) { modal.push_back(w); });
        ProgramExit::setHook([this](int status) { exitStatus = status; });
    }
    ~Seams()
    {
        ModalRunner::setHook({});
        ProgramExit::setHook({});
        Session::logOut();
    }
    std::vector<QWidget*> modal;
    std::optional<int> exitStatus;
};

class MenuCommands : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(install.opened()); }
    void addUser(int id, const QString& name, int cashierFlag)
    {
        SqlStatement q = App::RSysDB().prepare(
            "INSERT INTO user_master (user_identity, user_no, company_prefix, branch_prefix, document_prefix, user_id, "
            "user_name, user_password, user_desc, User_email, cashierflag, last_update, default_flag, void_flag) "
            "VALUES (?1, ?2, 'CP', 'BP', 'DP', ?3, ?3, 'not-used', '', '', ?4, '2024-01-01 00:00:00', 0, 0)");
        q.bindAll(id, QStringLiteral("EMP") + QString::number(id), name, cashierFlag);
        ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
    }

    ScriptedMessages messages;
    Seams seams;
    TempInstall install;
};

struct ItemSpec {
    QAction* action;
    const char* name;
    const char* caption;
    const char* shortcut;
};

}  // namespace

TEST(MenuBar1Layout, MenusItemsCaptionsAndShortcuts)
{
    MenuBar1* bar = MenuBar1::instance();
    EXPECT_EQ(bar, MenuBar1::instance());
    EXPECT_EQ(frmSalesInvoice::instance()->menuBar(), bar);

    const QList<QAction*> top = bar->actions();
    ASSERT_EQ(top.size(), 3);
    EXPECT_EQ(top[0]->text(), "&File");
    EXPECT_EQ(top[1]->text(), "&Edit");
    EXPECT_EQ(top[2]->text(), "Company");
    EXPECT_EQ(bar->FileMenu->objectName(), "FileMenu");
    EXPECT_EQ(bar->EditMenu->objectName(), "EditMenu");
    EXPECT_EQ(bar->mItemCompany->objectName(), "mItemCompany");

    const ItemSpec items[] = {
        {bar->mSubQuit, "mSubQuit", "Quit", "Ctrl+Q"},
        {bar->EditUndo, "EditUndo", "&Undo", "Ctrl+Z"},
        {bar->EditCut, "EditCut", "Cu&t", "Ctrl+X"},
        {bar->EditCopy, "EditCopy", "&Copy", "Ctrl+C"},
        {bar->EditPaste, "EditPaste", "&Paste", "Ctrl+V"},
        {bar->EditClear, "EditClear", "&Delete", ""},
        {bar->EditSelectAll, "EditSelectAll", "Select &All", "Ctrl+A"},
        {bar->mSubCompanyMaster, "mSubCompanyMaster", "Company Information", ""},
        {bar->mSubUser, "mSubUser", "User", ""},
        {bar->mSubDataExport, "mSubDataExport", "Export", ""},
        {bar->mSubDataImport, "mSubDataImport", "Import", ""},
        {bar->mSubEmailConfig, "mSubEmailConfig", "SMTP Config", ""},
        {bar->mSubSendEmail, "mSubSendEmail", "Send Mail", ""},
    };
    for (const ItemSpec& s : items) {
        ASSERT_NE(s.action, nullptr) << s.name;
        EXPECT_EQ(s.action->objectName(), s.name);
        EXPECT_EQ(s.action->text(), s.caption) << s.name;
        EXPECT_EQ(s.action->shortcut(), QKeySequence(QString::fromLatin1(s.shortcut))) << s.name;
    }

    // Order within the menus, separators included.
    const QList<QAction*> edit = bar->EditMenu->actions();
    ASSERT_EQ(edit.size(), 8);
    EXPECT_TRUE(edit[1]->isSeparator());
    EXPECT_EQ(edit[1]->objectName(), "UntitledMenu1");
    EXPECT_TRUE(edit[6]->isSeparator());
    EXPECT_EQ(edit[6]->objectName(), "UntitledMenu0");
    EXPECT_EQ(edit[7], bar->EditSelectAll);

    const QList<QAction*> company = bar->mItemCompany->actions();
    ASSERT_EQ(company.size(), 4);
    EXPECT_EQ(company[0], bar->mSubCompanyMaster);
    EXPECT_EQ(company[1], bar->mSubUser);
    EXPECT_EQ(company[2]->menu(), bar->CompanyData);
    EXPECT_EQ(company[2]->text(), "Data");
    EXPECT_EQ(company[3]->menu(), bar->CompanyEmail);
    EXPECT_EQ(company[3]->text(), "Email");
    EXPECT_EQ(bar->CompanyData->actions(), QList<QAction*>({bar->mSubDataExport, bar->mSubDataImport}));
    EXPECT_EQ(bar->CompanyEmail->actions(), QList<QAction*>({bar->mSubEmailConfig, bar->mSubSendEmail}));
}

TEST_F(MenuCommands, UserCommandIsRefusedForNobodyForACashierAndForAnUnknownId)
{
    addUser(1000, "Owner", 0);
    addUser(1001, "Cashier", 1);
    const std::pair<int, QString> sessions[] = {{0, ""}, {1001, "Cashier"}, {4242, "Owner"}};
    for (const auto& [id, name] : sessions) {
        messages.clear();
        if (id)
            Session::logIn(id, name);
        else
            Session::logOut();
        MenuBar1::instance()->mSubUser->trigger();
        EXPECT_EQ(messages.dialogMessages(), QStringList({"Only administrator can change the user information."}))
            << id;
        EXPECT_EQ(messages.dialogs().back().actionCaption, "ok");
        EXPECT_TRUE(seams.modal.empty()) << id;
    }
}

TEST_F(MenuCommands, UserCommandUsesTheSessionIdNotTheLabel)
{
    addUser(1000, "Owner", 0);
    addUser(1001, "Cashier", 1);
    // The label claims the administrator; the session says cashier.
    Session::logIn(1001, "Cashier");
    frmSalesInvoice::instance()->lbUserName->setText("Owner");
    MenuBar1::instance()->mSubUser->trigger();
    EXPECT_TRUE(seams.modal.empty());

    messages.clear();
    Session::logIn(1000, "Owner");
    MenuBar1::instance()->mSubUser->trigger();
    EXPECT_TRUE(messages.dialogs().empty());
    ASSERT_EQ(seams.modal.size(), 1u);
    EXPECT_EQ(seams.modal[0], frmUserMaster::instance());
    MenuBar1::instance()->mSubUser->trigger();
    ASSERT_EQ(seams.modal.size(), 2u);
    EXPECT_EQ(seams.modal[1], seams.modal[0]);
}

TEST_F(MenuCommands, BackOfficeWindowsNeedALogInAndOpenOnce)
{
    addUser(1000, "Owner", 0);
    // The send-mail window stays open only with a mail account.
    ASSERT_TRUE(App::RSysDB().execScript(
        "insert into Email_Account_Config (EAC_ID, Server_Name, server_Port, Authenticate_flag, User_Name, "
        "User_Password, From_Email) values (1000, '127.0.0.1', 25, 0, '', '', 'a@b.c')"));
    MenuBar1* bar = MenuBar1::instance();
    const std::pair<QAction*, std::function<QWidget*()>> commands[] = {
        {bar->mSubCompanyMaster, [] { return frmCompanyMaster::existing(); }},
        {bar->mSubDataExport, [] { return frmDataExport::existing(); }},
        {bar->mSubDataImport, [] { return frmDataImport::existing(); }},
        {bar->mSubEmailConfig, [] { return frmEmailConfig::existing(); }},
        {bar->mSubSendEmail, [] { return frmSendMail::existing(); }},
    };
    for (const auto& [action, window] : commands) {
        if (QWidget* w = window())
            w->hide();
        messages.clear();
        Session::logOut();
        action->trigger();
        EXPECT_EQ(messages.dialogMessages(), QStringList({"Please log in first."})) << action->objectName().toStdString();
        EXPECT_TRUE(!window() || !window()->isVisible());

        messages.clear();
        Session::logIn(1000, "Owner");
        action->trigger();
        QWidget* first = window();
        ASSERT_NE(first, nullptr);
        EXPECT_TRUE(first->isVisible());
        action->trigger();
        EXPECT_EQ(window(), first);
        EXPECT_TRUE(messages.dialogs().empty());
        first->hide();
    }
    Session::logIn(1000, "Owner");
    bar->updateEnabling();
    EXPECT_TRUE(bar->mSubCompanyMaster->isEnabled());
    Session::logOut();
    bar->updateEnabling();
    EXPECT_FALSE(bar->mSubCompanyMaster->isEnabled());
    EXPECT_TRUE(bar->mSubQuit->isEnabled());
    bar->mSubCompanyMaster->setEnabled(true);
}

TEST_F(MenuCommands, QuitAsksFirstThenClosesTheSalesScreenAndEndsWithStatusZero)
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->show();
    messages.answer(2);
    MenuBar1::instance()->mSubQuit->trigger();
    ASSERT_EQ(messages.dialogs().size(), 1u);
    const MessageDialogRequest& d = messages.dialogs()[0];
    EXPECT_EQ(d.message, "Are you sure to quit the Tavlora system ?");
    EXPECT_EQ(d.actionCaption, "Yes");
    EXPECT_EQ(d.cancelCaption, "No");
    EXPECT_TRUE(d.showCancel);
    EXPECT_FALSE(d.showAlternate);
    EXPECT_EQ(d.defaultButton, 1);
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(seams.exitStatus.has_value());

    messages.answer(0);  // closed without a button
    MenuBar1::instance()->mSubQuit->trigger();
    EXPECT_TRUE(screen->isVisible());
    EXPECT_FALSE(seams.exitStatus.has_value());

    messages.answer(1);
    MenuBar1::instance()->mSubQuit->trigger();
    EXPECT_FALSE(screen->isVisible());
    ASSERT_TRUE(seams.exitStatus.has_value());
    EXPECT_EQ(*seams.exitStatus, 0);
}

TEST_F(MenuCommands, QuitShortcutRunsTheQuitCommand)
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->show();
    screen->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(screen));
    messages.answer(2);
    QTest::keyClick(screen, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Are you sure to quit the Tavlora system ?"}));
    screen->hide();
}

TEST(StartUp, MissingDatabaseEndsBeforeTheSalesScreenOpens)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.createDatabase = false;
    o.open = false;
    TempInstall install(o);
    AppStartup::prepare();
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->hide();
    const bool wasOpened = screen->wasOpened();
    EXPECT_FALSE(AppStartup::open());
    EXPECT_EQ(screen->wasOpened(), wasOpened);
    EXPECT_FALSE(screen->isVisible());
    EXPECT_EQ(messages.dialogMessages(), QStringList({"Missing Database File"}));
}

TEST(StartUp, ConnectedDatabaseOpensAndShowsTheSalesScreen)
{
    ScriptedMessages messages;
    InstallOptions o;
    o.open = false;
    TempInstall install(o);
    AppStartup::prepare();
    EXPECT_EQ(frmSalesInvoice::instance()->menuBar(), MenuBar1::instance());
    EXPECT_TRUE(AppStartup::open());
    EXPECT_TRUE(frmSalesInvoice::instance()->wasOpened());
    EXPECT_TRUE(frmSalesInvoice::instance()->isVisible());
    EXPECT_TRUE(App::RSysDB().isOpen());
    frmSalesInvoice::instance()->hide();
    QApplication::setQuitOnLastWindowClosed(false);
}

TEST(MenuBar1Edit, EditCommandsActOnTheFocusedTextField)
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    field->setFocus();
    ASSERT_TRUE(field->hasFocus());
    field->setText("hello world");
    MenuBar1* bar = MenuBar1::instance();
    bar->updateEnabling();
    EXPECT_TRUE(bar->EditSelectAll->isEnabled());

    bar->EditSelectAll->trigger();
    EXPECT_EQ(field->selectedText(), "hello world");
    bar->EditClear->trigger();
    EXPECT_EQ(field->text(), "");
    bar->EditUndo->trigger();
    EXPECT_EQ(field->text(), "hello world");

    window.setFocus();
    field->clearFocus();
    bar->updateEnabling();
    EXPECT_FALSE(bar->EditSelectAll->isEnabled());
    for (QAction* a : {bar->EditUndo, bar->EditCut, bar->EditCopy, bar->EditPaste, bar->EditClear, bar->EditSelectAll})
        a->setEnabled(true);
}
