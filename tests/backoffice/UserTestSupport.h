#pragma once
// Shared by the log-in, shift password and user window tests: seams that keep windows from
// blocking or ending the program, and accounts written the way the user window writes them.
#include "app/App.h"
#include "app/ProgramExit_ui.h"
#include "app/Session.h"
#include "app/widgets/ModalRunner.h"
#include "data/modDBE_users.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

class UserSeams {
public:
    UserSeams()
    {
        ModalRunner::setHook([this](QWidget* w) { modal.push_back(w); });
        ProgramExit::setHook([this](int status) { exitStatus = status; });
        Session::logOut();
    }
    ~UserSeams()
    {
        ModalRunner::setHook({});
        ProgramExit::setHook({});
        Session::logOut();
    }
    std::vector<QWidget*> modal;
    std::optional<int> exitStatus;
};

// A user as the user window stores one (login id cleaned, password hashed).
inline void addUser(int identity, const QString& login, const QString& name, const QString& password, int cashier = 1,
                    int voidFlag = 0)
{
    modDataType::User_Master_Structure u;
    u.user_identity = identity;
    u.User_No = QStringLiteral("EMP") + QString::number(identity);
    u.User_ID = login;
    u.User_Name = name;
    u.User_Password = password;
    u.cashierflag = cashier;
    u.void_flag = voidFlag;
    ASSERT_EQ(modDBE::Insert_User_Master(u), 1);
}

// Runs the deletions that closed windows asked for.
inline void flushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
