#pragma once
// Shared by the export and import tests: a temporary installation with an administrator and a
// cashier, the administrator logged in, scripted messages and file dialogs answered by the test.
#include "app/App.h"
#include "app/Session.h"
#include "data/SqlConnection.h"
#include "exchange/FileDialogs_ui.h"
#include "exchange/frmDataExport.h"
#include "exchange/frmDataImport.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <vector>

class ExchangeFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        ASSERT_TRUE(files.isValid());
        addUser(1000, "Owner", 0);
        addUser(1001, "Cashier", 1);
        Session::logIn(1000, QStringLiteral("Owner"));
        FileDialogs::setHook([this](FileDialogs::Purpose purpose, const QString& suggested, const QString&) {
            asked.push_back({purpose, suggested});
            return answer;
        });
    }

    void TearDown() override
    {
        FileDialogs::setHook({});
        Session::logOut();
        delete frmDataExport::existing();
        delete frmDataImport::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    void addUser(int id, const QString& name, int cashierFlag, int voidFlag = 0,
                 const QString& lastUpdate = QStringLiteral("2024-01-01 00:00:00"))
    {
        exec("INSERT INTO user_master (user_identity, user_no, user_id, user_name, user_password, user_desc, "
             "User_email, cashierflag, last_update, default_flag, void_flag) "
             "VALUES (?1, ?2, ?3, ?3, 'secret-hash', 'desc', 'u@example.com', ?4, ?5, 0, ?6)",
             {id, QStringLiteral("EMP") + QString::number(id), name, cashierFlag, lastUpdate, voidFlag});
    }

    static void exec(const char* sql, const QVariantList& values = {})
    {
        SqlStatement q = App::RSysDB().prepare(QString::fromUtf8(sql));
        for (int i = 0; i < values.size(); ++i)
            q.bindVariant(i + 1, values[i]);
        ASSERT_TRUE(q.exec()) << sql << " " << App::RSysDB().errorText().toStdString();
    }

    static qint64 count(const char* sql, const QVariantList& values = {})
    {
        SqlStatement q = App::RSysDB().prepare(QString::fromUtf8(sql));
        for (int i = 0; i < values.size(); ++i)
            q.bindVariant(i + 1, values[i]);
        return q.next() ? q.int64At(0) : -1;
    }

    // The first row of a query as texts.
    static QStringList row(const char* sql, const QVariantList& values = {})
    {
        SqlStatement q = App::RSysDB().prepare(QString::fromUtf8(sql));
        for (int i = 0; i < values.size(); ++i)
            q.bindVariant(i + 1, values[i]);
        QStringList cells;
        if (q.next())
            for (int c = 0; c < q.columnCount(); ++c)
                cells << q.textAt(c);
        return cells;
    }

    QString path(const QString& name) const { return files.filePath(name); }

    static QByteArray readAll(const QString& p)
    {
        QFile f(p);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    static void writeFile(const QString& p, const QByteArray& bytes)
    {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }

    struct Asked {
        FileDialogs::Purpose purpose;
        QString suggested;
    };

    TempInstall install;
    ScriptedMessages messages;
    QTemporaryDir files;
    QString answer;  // what the file dialog answers; empty: cancelled
    std::vector<Asked> asked;
};
