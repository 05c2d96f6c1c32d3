#pragma once
// Test fixtures: a temporary program folder with a real encrypted database and key, and a
// scripted message service.
#include "app/MessageService.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <vector>

// Records every message dialog and box; answers dialogs from a queue (0 when empty).
class ScriptedMessages {
public:
    ScriptedMessages();  // installs itself
    ~ScriptedMessages();  // restores the default script (answer 0)

    void answer(int button) { answers_.push_back(button); }
    const std::vector<MessageDialogRequest>& dialogs() const { return dialogs_; }
    const QStringList& boxes() const { return boxes_; }
    QStringList dialogMessages() const;
    void clear();

private:
    std::deque<int> answers_;
    std::vector<MessageDialogRequest> dialogs_;
    QStringList boxes_;
};

struct InstallOptions {
    bool createDatabase = true;
    int version = 4;
    bool logFolder = true;
    bool open = true;               // run App::Event_Open
    QString ownerPassword;          // creates user 1000 when set
};

// A program folder under a temporary directory, with its own configuration folder
// (XDG_CONFIG_HOME) holding the key file. App's program folder points at it.
class TempInstall {
public:
    explicit TempInstall(const InstallOptions& options = InstallOptions());
    ~TempInstall();

    QString folder() const;
    QString configFolder() const;
    QString databasePath() const;
    QString keyPath() const;
    QString path(const QString& name) const;
    // The text of today's log file ("" when there is none).
    QString logText() const;
    QStringList logLines() const;
    bool opened() const { return opened_; }
    // Closes and reopens through App::Event_Open.
    bool reopen();

private:
    QTemporaryDir dir_;
    QByteArray oldConfig_;
    bool hadConfig_ = false;
    bool opened_ = false;
};

// Path of a file under the source tree's tests/ folder.
QString testDataPath(const QString& relative);
