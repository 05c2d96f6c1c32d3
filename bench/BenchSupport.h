#pragma once
// Shared parts of the benchmark programs: the generated shop database they run on, a bare
// SQLCipher connection to the same file for the engine's own figure, and the main function with
// the reporter that prints each path's cost next to the bare query's.
//
// Benchmarks named ".../layer" run the project's data layer; ".../bare" runs the same SQL on the
// bare connection with a statement prepared once. The ratio of the two is printed at the end.
#include "tools/ShopGenerator.h"

#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QString>
#include <string>
#include <vector>

class QCoreApplication;
struct sqlite3;
struct sqlite3_stmt;

namespace bench {

// The database folder (--db=DIR or $TAVLORA_BENCH_DB) and what the generator made there.
struct Shop {
    QString folder;
    shopgen::Manifest manifest;
};
const Shop& shop();

// A plain connection to the shop's file: opened and keyed as the engine allows, nothing else.
class BareDb {
public:
    BareDb();  // aborts the program when the file cannot be opened
    ~BareDb();
    BareDb(const BareDb&) = delete;
    BareDb& operator=(const BareDb&) = delete;
    sqlite3* handle() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};
// The one bare connection of the program.
BareDb& bare();

// A statement on the bare connection, prepared once and reused.
class BareStatement {
public:
    BareStatement(BareDb& db, const char* sql);  // aborts on a statement the engine refuses
    ~BareStatement();
    BareStatement(const BareStatement&) = delete;
    BareStatement& operator=(const BareStatement&) = delete;
    BareStatement& bind(int index, int value);
    BareStatement& bind(int index, const QByteArray& utf8);  // text
    // Steps once: true with a row.
    bool step();
    void reset();
    // Reads every column of the current row as the layer would (numbers and texts).
    void readRow();
    int intAt(int column) const;
    double doubleAt(int column) const;
    QByteArray textAt(int column) const;

private:
    sqlite3_stmt* stmt_ = nullptr;
};

// Opens (sqlite3_open_v2 + sqlite3_key + the probe) and closes a bare connection: the engine's cost
// of opening the encrypted file.
bool openAndCloseBare();

// Values of the shop read once, for the lookups: items in a fixed random order.
struct ItemSample {
    int id = 0;
    QByteArray barcode, serial, partNo, code;
};
const std::vector<ItemSample>& itemSample();  // 4096 items, serials where the item has one

// Stops the program with a message (setup failures only; benchmarks use SkipWithError).
[[noreturn]] void die(const std::string& message);

// Runs the registered benchmarks with the ratio reporter. The body of every benchmark main().
// `makeApp` makes the application object (a QApplication for the programs that show windows); a
// QCoreApplication without it.
int runMain(int argc, char** argv, void (*registerBenchmarks)(), QCoreApplication* (*makeApp)(int&, char**) = nullptr);

}  // namespace bench

#define TAVLORA_BENCH_MAIN(registerFunction) \
    int main(int argc, char** argv) { return bench::runMain(argc, argv, registerFunction); }
#define TAVLORA_BENCH_GUI_MAIN(registerFunction, makeApp) \
    int main(int argc, char** argv) { return bench::runMain(argc, argv, registerFunction, makeApp); }
