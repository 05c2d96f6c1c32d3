// The cost of the password hash where staff wait for it: one log-in (the lookup and one Argon2id
// verify) and the shift-password check, which verifies the typed password against every user's
// hash, here fifty, on all cores. It runs on a database of its own with exactly fifty users hashed
// at today's cost, so it needs no generated shop, and it must not be pinned to one core.
#include "BenchSupport.h"

#include "app/App.h"
#include "app/PasswordHash.h"
#include "data/DatabaseCreator.h"
#include "data/modDBE.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>

#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kUsers = 50;
constexpr int kFirstIdentity = 1000;

QString loginOf(int identity) { return QStringLiteral("u%1").arg(identity); }
QString passwordOf(int identity) { return QStringLiteral("pw%1").arg(identity); }

void addUsers()
{
    for (int identity = kFirstIdentity; identity < kFirstIdentity + kUsers; ++identity) {
        modDataType::User_Master_Structure u;
        u.user_identity = identity;
        u.User_ID = loginOf(identity);
        u.User_Name = QStringLiteral("User %1").arg(identity);
        u.User_Password = passwordOf(identity);
        u.cashierflag = 1;
        if (modDBE::Insert_User_Master(u) != 1)
            bench::die("user " + std::to_string(identity) + " was not stored");
    }
}

void loginVerify(benchmark::State& state)
{
    const int identity = kFirstIdentity + kUsers / 2;
    for (auto _ : state) {
        modDBE::LoginAccount account;
        if (modDBE::logInUserMaster(loginOf(identity), passwordOf(identity), account) != 1) {
            state.SkipWithError("the log-in was refused");
            break;
        }
    }
}

void shiftCheck(benchmark::State& state)
{
    // The last user: every hash is verified whichever matches, as the check must see a second match.
    const int identity = kFirstIdentity + kUsers - 1;
    for (auto _ : state) {
        if (modDBE::getUserMaster_User_Identity_Using_Password(passwordOf(identity)) != identity) {
            state.SkipWithError("the shift password was not recognised");
            break;
        }
    }
    state.counters["users"] = kUsers;
    state.counters["threads"] = double(std::thread::hardware_concurrency());
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<char*> args;
    for (int i = 0; i < argc; ++i)
        if (i == 0 || std::string(argv[i]).rfind("--db=", 0) != 0)  // the shop database is not used
            args.push_back(argv[i]);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    QCoreApplication app(count, args.data());

    // Its own program folder and key folder: no installation's key is read or written.
    QTemporaryDir dir;
    if (!dir.isValid())
        bench::die("no temporary folder");
    const QString folder = QDir(dir.path()).filePath(QStringLiteral("program"));
    qputenv("XDG_CONFIG_HOME", QDir(dir.path()).filePath(QStringLiteral("config")).toUtf8());
    const DatabaseCreator::Result created = DatabaseCreator::create(folder, App::DatabaseVersion, QString());
    if (!created.ok)
        bench::die(created.message.toStdString());
    App::setProgramFolder(folder);
    if (!App::Event_Open())
        bench::die("The database cannot be opened: " + App::RSysDB().errorText().toStdString());
    addUsers();

    benchmark::RegisterBenchmark("Password/login-verify", loginVerify)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RegisterBenchmark("Password/shift-check-50-users", shiftCheck)->Unit(benchmark::kMillisecond)->UseRealTime();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    App::Event_Close();
    return 0;
}
