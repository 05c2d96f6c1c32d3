// Opening the encrypted database as the program starts: App::Event_Open (the key file read, the
// key derivation of the engine, the probe and the connection settings) against sqlite3_open_v2,
// sqlite3_key and the same probe on a bare connection.
#include "BenchSupport.h"

#include "app/App.h"

namespace {

void openLayer(benchmark::State& state)
{
    for (auto _ : state) {
        App::Event_Close();
        if (!App::Event_Open()) {
            state.SkipWithError("the database did not open");
            break;
        }
    }
}

void openBare(benchmark::State& state)
{
    for (auto _ : state)
        if (!bench::openAndCloseBare()) {
            state.SkipWithError("the bare connection did not open");
            break;
        }
}

void registerAll()
{
    benchmark::RegisterBenchmark("OpenDatabase/layer", openLayer)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("OpenDatabase/bare", openBare)->Unit(benchmark::kMillisecond);
}

}  // namespace

TAVLORA_BENCH_MAIN(registerAll)
