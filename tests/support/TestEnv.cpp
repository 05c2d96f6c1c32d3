#include "support/TestEnv.h"

#include "app/App.h"
#include "data/DatabaseCreator.h"
#include "data/DatabaseDamage.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {
int defaultAnswer(const MessageDialogRequest&) { return 0; }
}

ScriptedMessages::ScriptedMessages()
{
    MessageService::setDialogHandler([this](const MessageDialogRequest& r) {
        dialogs_.push_back(r);
        if (answers_.empty())
            return 0;
        const int a = answers_.front();
        answers_.pop_front();
        return a;
    });
    MessageService::setBoxHandler([this](const QString& text) { boxes_ << text; });
}

ScriptedMessages::~ScriptedMessages()
{
    MessageService::setDialogHandler(defaultAnswer);
    MessageService::setBoxHandler([](const QString&) {});
}

QStringList ScriptedMessages::dialogMessages() const
{
    QStringList out;
    for (const auto& d : dialogs_)
        out << d.message;
    return out;
}

void ScriptedMessages::clear()
{
    answers_.clear();
    dialogs_.clear();
    boxes_.clear();
}

TempInstall::TempInstall(const InstallOptions& options)
{
    if (!dir_.isValid())
        throw std::runtime_error("no temporary folder");
    DatabaseDamage::reset();  // damage an earlier test left behind stops no write to this new file
    hadConfig_ = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
    oldConfig_ = qgetenv("XDG_CONFIG_HOME");
    QDir(dir_.path()).mkpath(QStringLiteral("program"));
    QDir(dir_.path()).mkpath(QStringLiteral("config"));
    QFile::setPermissions(configFolder(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_CONFIG_HOME", configFolder().toUtf8());
    if (options.logFolder)
        QDir(folder()).mkpath(QStringLiteral("Log"));
    App::setProgramFolder(folder());
    if (options.createDatabase) {
        const DatabaseCreator::Result r = DatabaseCreator::create(folder(), options.version, options.ownerPassword);
        if (!r.ok)
            throw std::runtime_error(r.message.toStdString());
    }
    if (options.open)
        opened_ = App::Event_Open();
}

TempInstall::~TempInstall()
{
    App::Event_Close();
    if (hadConfig_)
        qputenv("XDG_CONFIG_HOME", oldConfig_);
    else
        qunsetenv("XDG_CONFIG_HOME");
}

QString TempInstall::folder() const { return dir_.path() + QStringLiteral("/program"); }
QString TempInstall::configFolder() const { return dir_.path() + QStringLiteral("/config"); }
QString TempInstall::databasePath() const { return folder() + QStringLiteral("/RSDB.rsd"); }
QString TempInstall::keyPath() const { return configFolder() + QStringLiteral("/tavlora/RSDB.key"); }
QString TempInstall::path(const QString& name) const { return folder() + QLatin1Char('/') + name; }

QString TempInstall::logText() const
{
    QFile f(folder() + QStringLiteral("/Log/") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".log"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll());
}

QStringList TempInstall::logLines() const
{
    QStringList lines = logText().split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

bool TempInstall::reopen()
{
    App::Event_Close();
    opened_ = App::Event_Open();
    return opened_;
}

QString testDataPath(const QString& relative)
{
    // CTest's environment property does not always reach the program: the build's own source
    // tree stands in.
    const QString source = qEnvironmentVariable("TAVLORA_SOURCE_DIR", QStringLiteral(TAVLORA_TEST_SOURCE_DIR));
    return source + QStringLiteral("/tests/") + relative;
}
