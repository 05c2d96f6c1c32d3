// Item lookups as the sales screen makes them: by id (one column and the whole row), by barcode,
// serial and part number (the product search's count and select), and by item code. Every path
// runs against the same statements on the bare connection.
#include "BenchSupport.h"

#include "data/modDBE.h"

#include <memory>

namespace {

using bench::BareStatement;
using bench::itemSample;

// The next sample item, round robin: each iteration looks up another item.
const bench::ItemSample& nextItem(size_t& at)
{
    const auto& sample = itemSample();
    const bench::ItemSample& s = sample[at % sample.size()];
    ++at;
    return s;
}

// The sample's next non-empty value of a field (items without a serial are passed over).
QByteArray nextText(size_t& at, QByteArray bench::ItemSample::*field, bool lower)
{
    QByteArray value;
    while (value.isEmpty())
        value = nextItem(at).*field;
    return lower ? value.toLower() : value;
}

void byIdNameLayer(benchmark::State& state)
{
    size_t at = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(modDBE::getProductName(nextItem(at).id));
}

void byIdNameBare(benchmark::State& state)
{
    BareStatement q(bench::bare(), "select item_Name from item_master where Item_ID = ?1");
    size_t at = 0;
    for (auto _ : state) {
        q.bind(1, nextItem(at).id);
        q.step();
        benchmark::DoNotOptimize(q.textAt(0));
        q.reset();
    }
}

void byIdRowLayer(benchmark::State& state)
{
    size_t at = 0;
    modDataType::Item_Master_Structure item;
    for (auto _ : state)
        if (modDBE::getProduct_Master_Structure_Copy(nextItem(at).id, item) != 1)
            state.SkipWithError("row copy failed");
}

void byIdRowBare(benchmark::State& state)
{
    BareStatement q(bench::bare(), "select * from item_master where Item_ID = ?1");
    size_t at = 0;
    for (auto _ : state) {
        q.bind(1, nextItem(at).id);
        q.step();
        q.readRow();
        q.reset();
    }
}

// The product search of one mode: the count, then every column of the hits.
void searchLayer(benchmark::State& state, modDBE::ItemSearchMode mode, QByteArray bench::ItemSample::*field,
                 bool lower)
{
    size_t at = 0;
    for (auto _ : state) {
        const QString text = QString::fromUtf8(nextText(at, field, lower));
        if (modDBE::countItemSearch(mode, text) < 1) {
            state.SkipWithError("search found nothing");
            break;
        }
        SqlStatement q = modDBE::selectItemSearch(mode, text);
        while (q.next())
            for (int c = 0; c < q.columnCount(); ++c)
                benchmark::DoNotOptimize(q.valueAt(c));
    }
}

void searchBare(benchmark::State& state, const char* where, QByteArray bench::ItemSample::*field, bool lower)
{
    BareStatement count(bench::bare(),
                        (std::string("select count(*) counter from item_master where ") + where + " and item_void = 0")
                            .c_str());
    BareStatement select(bench::bare(),
                         (std::string("select * from item_master where ") + where + " and item_void = 0").c_str());
    size_t at = 0;
    for (auto _ : state) {
        const QByteArray text = nextText(at, field, lower);
        count.bind(1, text);
        count.step();
        if (count.intAt(0) < 1) {
            state.SkipWithError("search found nothing");
            break;
        }
        count.reset();
        select.bind(1, text);
        while (select.step())
            select.readRow();
        select.reset();
    }
}

void byCodeLayer(benchmark::State& state)
{
    size_t at = 0;
    for (auto _ : state)
        if (modDBE::getItemIdByCode(QString::fromLatin1(nextItem(at).code)) < 1)
            state.SkipWithError("code not found");
}

void byCodeBare(benchmark::State& state)
{
    BareStatement q(bench::bare(), "select Item_ID from item_master where item_code = ?1");
    size_t at = 0;
    for (auto _ : state) {
        q.bind(1, nextItem(at).code);
        q.step();
        benchmark::DoNotOptimize(q.intAt(0));
        q.reset();
    }
}

// The statement as the search's description reads, upper() on the column: no index can serve it.
void barcodeUpperScan(benchmark::State& state)
{
    BareStatement q(bench::bare(),
                    "select count(*) counter from item_master where upper(item_barcode) = upper(?1) and item_void = 0");
    size_t at = 0;
    for (auto _ : state) {
        q.bind(1, nextItem(at).barcode);
        q.step();
        benchmark::DoNotOptimize(q.intAt(0));
        q.reset();
    }
}

void registerAll()
{
    using modDBE::ItemSearchMode;
    using S = bench::ItemSample;
    const auto reg = [](const char* name, auto fn) { benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMicrosecond); };
    reg("ItemById/name/layer", byIdNameLayer);
    reg("ItemById/name/bare", byIdNameBare);
    reg("ItemById/row/layer", byIdRowLayer);
    reg("ItemById/row/bare", byIdRowBare);
    reg("ItemById/search/layer", [](benchmark::State& s) {
        size_t at = 0;
        for (auto _ : s) {
            const QString text = QString::number(nextItem(at).id);
            if (modDBE::countItemSearch(ItemSearchMode::ItemId, text) < 0)
                s.SkipWithError("search failed");
            SqlStatement q = modDBE::selectItemSearch(ItemSearchMode::ItemId, text);
            while (q.next())
                for (int c = 0; c < q.columnCount(); ++c)
                    benchmark::DoNotOptimize(q.valueAt(c));
        }
    });
    reg("ItemById/search/bare", [](benchmark::State& s) {
        BareStatement count(bench::bare(), "select count(*) counter from item_master where Item_ID = ?1 and item_void = 0");
        BareStatement select(bench::bare(), "select * from item_master where Item_ID = ?1 and item_void = 0");
        size_t at = 0;
        for (auto _ : s) {
            const int id = nextItem(at).id;
            count.bind(1, id);
            count.step();
            benchmark::DoNotOptimize(count.intAt(0));
            count.reset();
            select.bind(1, id);
            while (select.step())
                select.readRow();
            select.reset();
        }
    });
    reg("ItemByBarcode/layer", [](benchmark::State& s) { searchLayer(s, ItemSearchMode::Barcode, &S::barcode, false); });
    reg("ItemByBarcode/bare", [](benchmark::State& s) { searchBare(s, "item_barcode = ?1 COLLATE NOCASE", &S::barcode, false); });
    reg("ItemBySerial/layer", [](benchmark::State& s) { searchLayer(s, ItemSearchMode::Serial, &S::serial, true); });
    reg("ItemBySerial/bare", [](benchmark::State& s) { searchBare(s, "item_serial = ?1 COLLATE NOCASE", &S::serial, true); });
    reg("ItemByPartNo/layer", [](benchmark::State& s) { searchLayer(s, ItemSearchMode::PartNo, &S::partNo, true); });
    reg("ItemByPartNo/bare", [](benchmark::State& s) { searchBare(s, "part_no = ?1 COLLATE NOCASE", &S::partNo, true); });
    reg("ItemByCode/layer", byCodeLayer);
    reg("ItemByCode/bare", byCodeBare);
    reg("ItemScan/barcode-upper-column/bare", barcodeUpperScan);
}

}  // namespace

TAVLORA_BENCH_MAIN(registerAll)
