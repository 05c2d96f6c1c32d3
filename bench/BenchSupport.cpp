#include "BenchSupport.h"

#include "app/App.h"
#include "app/InstallationKey.h"

#include <QCoreApplication>
#include <QDir>

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>

#include <unistd.h>

namespace bench {

namespace {

Shop g_shop;

// Collects each benchmark's time per iteration and prints, after the usual table, every
// ".../layer" path beside its ".../bare" twin with the ratio of the two.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& r : runs) {
            if (r.error_occurred)
                continue;
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                times_[r.run_name.str()].push_back(r.real_accumulated_time / double(r.iterations));
            else if (r.run_type == Run::RT_Aggregate && r.aggregate_name == "median")
                medians_[r.run_name.str()] = r.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(r.time_unit);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void Finalize() override
    {
        // The median of the repetitions; the engine's own median when it reported one.
        std::map<std::string, double> median = medians_;
        for (auto& [name, list] : times_) {
            std::sort(list.begin(), list.end());
            median.emplace(name, list[list.size() / 2]);
        }
        bool header = false;
        for (const auto& [name, seconds] : median) {
            const std::string suffix = "/layer";
            if (name.size() <= suffix.size() || name.compare(name.size() - suffix.size(), suffix.size(), suffix) != 0)
                continue;
            const std::string path = name.substr(0, name.size() - suffix.size());
            const auto twin = median.find(path + "/bare");
            if (twin == median.end())
                continue;
            if (!header) {
                std::fprintf(stdout, "\n%-44s %12s %12s %8s\n", "Path (layer against bare connection)", "layer",
                             "bare", "ratio");
                header = true;
            }
            std::fprintf(stdout, "%-44s %9.1f us %9.1f us %8.2f\n", path.c_str(), seconds * 1e6,
                         twin->second * 1e6, seconds / twin->second);
        }
        std::fflush(stdout);
        ConsoleReporter::Finalize();
    }

private:
    std::map<std::string, std::vector<double>> times_;
    std::map<std::string, double> medians_;
};

sqlite3* openKeyed(const QString& path)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    InstallationKey::ReadResult key = InstallationKey::read();
    const bool keyed = key.ok && sqlite3_key(db, key.key.constData(), int(key.key.size())) == SQLITE_OK;
    InstallationKey::wipe(key.key);
    if (!keyed || sqlite3_exec(db, "SELECT count(*) FROM sqlite_master;", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close_v2(db);
        return nullptr;
    }
    return db;
}

QString databaseFile()
{
    return QDir(g_shop.folder).filePath(QStringLiteral("RSDB.rsd"));
}

}  // namespace

const Shop& shop()
{
    return g_shop;
}

[[noreturn]] void die(const std::string& message)
{
    std::fprintf(stderr, "%s\n", message.c_str());
    std::exit(1);
}

// ---- bare connection ----------------------------------------------------------------------------------
BareDb::BareDb()
{
    db_ = openKeyed(databaseFile());
    if (!db_)
        die("The bare connection cannot open " + databaseFile().toStdString());
    sqlite3_busy_timeout(db_, 10000);
}

BareDb::~BareDb()
{
    sqlite3_close_v2(db_);
}

BareDb& bare()
{
    static BareDb db;
    return db;
}

BareStatement::BareStatement(BareDb& db, const char* sql)
{
    if (sqlite3_prepare_v2(db.handle(), sql, -1, &stmt_, nullptr) != SQLITE_OK)
        die(std::string("Bare statement refused: ") + sqlite3_errmsg(db.handle()) + "\n" + sql);
}

BareStatement::~BareStatement()
{
    sqlite3_finalize(stmt_);
}

BareStatement& BareStatement::bind(int index, int value)
{
    sqlite3_bind_int(stmt_, index, value);
    return *this;
}

BareStatement& BareStatement::bind(int index, const QByteArray& utf8)
{
    sqlite3_bind_text(stmt_, index, utf8.constData(), int(utf8.size()), SQLITE_STATIC);
    return *this;
}

bool BareStatement::step()
{
    return sqlite3_step(stmt_) == SQLITE_ROW;
}

void BareStatement::reset()
{
    sqlite3_reset(stmt_);
}

void BareStatement::readRow()
{
    const int n = sqlite3_column_count(stmt_);
    for (int c = 0; c < n; ++c) {
        switch (sqlite3_column_type(stmt_, c)) {
        case SQLITE_INTEGER:
            benchmark::DoNotOptimize(sqlite3_column_int64(stmt_, c));
            break;
        case SQLITE_FLOAT:
            benchmark::DoNotOptimize(sqlite3_column_double(stmt_, c));
            break;
        case SQLITE_NULL:
            break;
        case SQLITE_BLOB:
            benchmark::DoNotOptimize(sqlite3_column_blob(stmt_, c));
            benchmark::DoNotOptimize(sqlite3_column_bytes(stmt_, c));
            break;
        default:
            benchmark::DoNotOptimize(sqlite3_column_text(stmt_, c));
            benchmark::DoNotOptimize(sqlite3_column_bytes(stmt_, c));
            break;
        }
    }
}

int BareStatement::intAt(int column) const
{
    return sqlite3_column_int(stmt_, column);
}

double BareStatement::doubleAt(int column) const
{
    return sqlite3_column_double(stmt_, column);
}

QByteArray BareStatement::textAt(int column) const
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? QByteArray(text, sqlite3_column_bytes(stmt_, column)) : QByteArray();
}

bool openAndCloseBare()
{
    sqlite3* db = openKeyed(databaseFile());
    if (!db)
        return false;
    sqlite3_close_v2(db);
    return true;
}

// ---- sample -------------------------------------------------------------------------------------------
const std::vector<ItemSample>& itemSample()
{
    static const std::vector<ItemSample> sample = [] {
        std::vector<ItemSample> out;
        std::mt19937 rng(20240601);
        const shopgen::Manifest& m = g_shop.manifest;
        BareStatement q(bare(), "select item_barcode, item_serial, part_no, item_code from item_master where item_id = ?1");
        while (out.size() < 4096) {
            ItemSample s;
            s.id = m.firstItemId + int(rng() % unsigned(m.items));
            q.reset();
            q.bind(1, s.id);
            if (!q.step())
                die("No item " + std::to_string(s.id) + " in the shop database");
            s.barcode = q.textAt(0);
            s.serial = q.textAt(1);
            s.partNo = q.textAt(2);
            s.code = q.textAt(3);
            out.push_back(s);
        }
        return out;
    }();
    return sample;
}

// ---- main ---------------------------------------------------------------------------------------------
int runMain(int argc, char** argv, void (*registerBenchmarks)(), QCoreApplication* (*makeApp)(int&, char**))
{
    std::vector<char*> args;
    QString folder = qEnvironmentVariable("TAVLORA_BENCH_DB");
    for (int i = 0; i < argc; ++i) {
        const std::string a = argv[i];
        if (i > 0 && a.rfind("--db=", 0) == 0)
            folder = QString::fromStdString(a.substr(5));
        else
            args.push_back(argv[i]);
    }
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    std::unique_ptr<QCoreApplication> app(makeApp ? makeApp(count, args.data()) : new QCoreApplication(count, args.data()));
    if (folder.isEmpty())
        die("Name the shop database folder with --db=DIR or TAVLORA_BENCH_DB (made by tavlora-generate).");
    g_shop.folder = QDir(folder).absolutePath();
    if (!shopgen::readManifest(g_shop.folder, g_shop.manifest))
        die("No generated shop database in " + g_shop.folder.toStdString() + " (generated.ini is missing).");
    App::setProgramFolder(g_shop.folder);
    if (!App::Event_Open())
        die("The shop database cannot be opened: " + App::RSysDB().errorText().toStdString());
    registerBenchmarks();
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    App::Event_Close();
    return 0;
}

}  // namespace bench
