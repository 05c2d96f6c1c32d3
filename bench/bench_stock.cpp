// Stock: taking 10 units out of an item with 5 000 ledger rows by FIFO, LIFO and AVERAGE costing,
// giving them back (the refund of the sales line), and the valuation of one item. Each take-out is
// undone by its refund outside the timed part (and the other way round), so every iteration finds
// the ledger as the generator left it.
#include "BenchSupport.h"

#include "data/modDBE.h"

#include <memory>

namespace {

using bench::BareStatement;

constexpr int kUnits = 10;
constexpr double kPrice = 12.5;

int hotItem(const QString& costing)
{
    const shopgen::Manifest& m = bench::shop().manifest;
    return costing == QLatin1String("FIFO") ? m.hotFifoItem : costing == QLatin1String("LIFO") ? m.hotLifoItem : m.hotAverageItem;
}

// Sales line ids no invoice uses: the references of the benchmark's own take-outs.
int g_line = 900000000;

void takeOutAndGiveBack(benchmark::State& state, int item, bool timeRefund)
{
    const int before = modDBE::getProduct_Remain_Qty(item);
    if (before < kUnits) {
        state.SkipWithError("the item has too few units in stock");
        return;
    }
    for (auto _ : state) {
        const int line = ++g_line;
        const QString reference = QStringLiteral("SID%1").arg(line);
        // The timer runs for the take-out or for the refund, never for both.
        if (timeRefund)
            state.PauseTiming();
        const int taken = modDBE::Update_Stock_Movement_INStock_Sold(kUnits, item, kPrice, QStringLiteral("INV99999999"),
                                                                     reference);
        if (timeRefund)
            state.ResumeTiming();
        else
            state.PauseTiming();
        if (taken != 1) {
            if (!timeRefund)
                state.ResumeTiming();
            state.SkipWithError("take-out failed");
            break;
        }
        modDBE::Update_Stock_Movemenet_OutStock_Refund(kUnits, item, line);
        if (!timeRefund)
            state.ResumeTiming();
    }
    if (modDBE::getProduct_Remain_Qty(item) != before)
        state.SkipWithError("the refunds did not restore the stock");
}

// The valuation's statements, as getProduct_Ending_Inventory_Cost runs them for the costing type.
void valuationBare(benchmark::State& state, int item, bool average)
{
    const QByteArray code = QByteArray("ITE") + QByteArray::number(item);
    BareStatement costing(bench::bare(), "select Costing_Type from item_master where item_id = ?1");
    BareStatement unsoldAmount(bench::bare(),
                               "select sum(in_amount) Sum_In_Amount from stock_movement where item_code = ?1 and sold_flag = '0'");
    BareStatement allSums(bench::bare(),
                          "select sum(in_qty) Sum_In_Qty, sum(in_Amount) Sum_In_Amount from stock_movement where item_code = ?1");
    BareStatement remain(bench::bare(),
                         "select sum(in_qty) Sum_In_Qty from stock_movement where item_code = ?1 and sold_flag = '0'");
    for (auto _ : state) {
        costing.bind(1, item);
        costing.step();
        benchmark::DoNotOptimize(costing.textAt(0));
        costing.reset();
        if (average) {
            allSums.bind(1, code);
            allSums.step();
            benchmark::DoNotOptimize(allSums.doubleAt(1));
            allSums.reset();
            remain.bind(1, code);
            remain.step();
            benchmark::DoNotOptimize(remain.intAt(0));
            remain.reset();
        } else {
            unsoldAmount.bind(1, code);
            unsoldAmount.step();
            benchmark::DoNotOptimize(unsoldAmount.doubleAt(0));
            unsoldAmount.reset();
        }
    }
}

void registerAll()
{
    for (const char* costing : {"FIFO", "LIFO", "AVERAGE"}) {
        const int item = hotItem(QString::fromLatin1(costing));
        const std::string c = costing;
        benchmark::RegisterBenchmark(("Stock/take-out-10/" + c).c_str(),
                                     [item](benchmark::State& s) { takeOutAndGiveBack(s, item, false); })
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Stock/refund-10/" + c).c_str(),
                                     [item](benchmark::State& s) { takeOutAndGiveBack(s, item, true); })
            ->Unit(benchmark::kMicrosecond);
    }
    for (const char* costing : {"FIFO", "LIFO", "AVERAGE"}) {
        const int item = hotItem(QString::fromLatin1(costing));
        const bool average = QString::fromLatin1(costing) == QLatin1String("AVERAGE");
        const std::string c = costing;
        benchmark::RegisterBenchmark(("Stock/valuation/" + c + "/layer").c_str(), [item](benchmark::State& s) {
            for (auto _ : s)
                benchmark::DoNotOptimize(modDBE::getProduct_Ending_Inventory_Cost(item));
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("Stock/valuation/" + c + "/bare").c_str(),
                                     [item, average](benchmark::State& s) { valuationBare(s, item, average); })
            ->Unit(benchmark::kMicrosecond);
    }
    // The refresh of the item row's figures that follows every movement (in hand, amount, average).
    benchmark::RegisterBenchmark("Stock/refresh-figures/FIFO", [](benchmark::State& s) {
        const int item = hotItem(QStringLiteral("FIFO"));
        for (auto _ : s)
            if (modDBE::refreshItemStockFigures(item) != 1)
                s.SkipWithError("refresh failed");
    })->Unit(benchmark::kMicrosecond);
}

}  // namespace

TAVLORA_BENCH_MAIN(registerAll)
