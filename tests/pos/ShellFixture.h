#pragma once
// The sales screen on a temporary installation: scripted messages, modal windows and program
// endings recorded instead of run, and helpers to seed rows and read the screen.
#include "app/App.h"
#include "app/ProgramExit_ui.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/Timer.h"
#include "backoffice/frmLogin.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

namespace shelltest {

inline void exec(const QString& sql)
{
    ASSERT_TRUE(App::RSysDB().execScript(sql)) << App::RSysDB().errorText().toStdString();
}

inline QVariant value(const QString& sql)
{
    SqlStatement q = App::RSysDB().prepare(sql);
    return q.next() ? QVariant(q.textAt(0)) : QVariant();
}

inline int count(const QString& table)
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral("select count(*) from %1").arg(table));
    return q.next() ? q.intAt(0) : -1;
}

// A user account; cashierFlag 0 is an administrator.
inline void addUser(int id, const QString& name, int cashierFlag)
{
    SqlStatement q = App::RSysDB().prepare(
        "INSERT INTO user_master (user_identity, user_no, company_prefix, branch_prefix, document_prefix, user_id, "
        "user_name, user_password, user_desc, User_email, cashierflag, last_update, default_flag, void_flag) "
        "VALUES (?1, ?2, 'CP', 'BP', 'DP', ?3, ?3, 'not-used', '', '', ?4, '2024-01-01 00:00:00', 0, 0)");
    q.bindAll(id, QStringLiteral("EMP") + QString::number(id), name, cashierFlag);
    ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
}

// The 17 cells of an invoice or booking line: item id, flag, quantity, amount, taxable, reference.
inline QStringList line(const QString& itemId, const QString& flag, const QString& qty, const QString& amount,
                        const QString& taxable = QStringLiteral("Taxable"), const QString& ref = QString(),
                        const QString& price = QStringLiteral("1.00"), const QString& disc = QStringLiteral(".00"))
{
    return {"0", "", "0", "2024-01-01 00:00:00", itemId, "Item " + itemId, taxable, flag, qty, price, disc, amount,
            "", "", ref, "0", "0"};
}

}  // namespace shelltest

class ShellTest : public ::testing::Test {
protected:
    virtual InstallOptions installOptions() const { return InstallOptions(); }

    void SetUp() override
    {
        install = std::make_unique<TempInstall>(installOptions());
        ASSERT_TRUE(install->opened());
        ModalRunner::setHook([this](QWidget* w) { modal.push_back(w); });
        ProgramExit::setHook([this](int status) { exitStatus = status; });
        Session::logOut();
        screen = frmSalesInvoice::instance();
    }

    void TearDown() override
    {
        screen->tmrCallLoginForm->setMode(Timer::Off);
        screen->tmrRefreshPagePanel->setMode(Timer::Off);
        if (frmLogin* login = frmLogin::existing())
            delete login;
        ModalRunner::setHook({});
        ProgramExit::setHook({});
        Session::logOut();
        // The next test meets a fresh screen, as a new run of the program does.
        delete screen;
        screen = nullptr;
        install.reset();
    }

    // The screen's open event; the log lines it wrote.
    QStringList openScreen()
    {
        const int before = install->logLines().size();
        screen->Event_Open();
        return install->logLines().mid(before);
    }

    // Opens the screen and logs in as an administrator (user 1000) or a cashier (user 1001).
    void openAs(int cashierFlag)
    {
        shelltest::addUser(1000, "Owner", 0);
        shelltest::addUser(1001, "Cashier", 1);
        openScreen();
        const int id = cashierFlag == 0 ? 1000 : 1001;
        Session::logIn(id, cashierFlag == 0 ? "Owner" : "Cashier");
        screen->lbUserName->setText(Session::current().name);
        messages.clear();
    }

    std::unique_ptr<TempInstall> install;
    ScriptedMessages messages;
    std::vector<QWidget*> modal;
    std::optional<int> exitStatus;
    frmSalesInvoice* screen = nullptr;
};
