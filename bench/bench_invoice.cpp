// Sales invoices: checkout of a new invoice with 10 stock lines (header, lines, stock take-outs and
// item figures in one transaction, commit included), and loading a saved invoice with its lines
// for the sales screen.
#include "BenchSupport.h"

#include "app/modGlobal.h"
#include "data/modDBE.h"

#include <random>

namespace {

using bench::BareStatement;

struct PoolItem {
    int id;
    QString name;
    double price;
    QString taxType;
    int left;  // units still in stock
};

// Regular stock items with units in stock; each checkout takes one unit of ten of them in turn.
std::vector<PoolItem>& stockPool()
{
    static std::vector<PoolItem> pool = [] {
        std::vector<PoolItem> out;
        const shopgen::Manifest& m = bench::shop().manifest;
        BareStatement q(bench::bare(),
                        "select item_id, item_name, sellingPrice, taxtype, stock_in_hand from item_master "
                        "where item_type = '1' and stock_in_hand > 0 and item_id not in (?1, ?2, ?3) "
                        "order by item_id limit 4000");
        q.bind(1, m.hotFifoItem).bind(2, m.hotLifoItem).bind(3, m.hotAverageItem);
        while (q.step())
            out.push_back(PoolItem{q.intAt(0), QString::fromUtf8(q.textAt(1)), q.doubleAt(2),
                                   q.textAt(3) == "TAXABLE" ? QStringLiteral("Taxable") : QStringLiteral("Exempted"),
                                   q.intAt(4)});
        if (out.size() < 10)
            bench::die("Too few stock items with units in stock for the checkout benchmark");
        return out;
    }();
    return pool;
}

// The next pool item, round robin. One that has sold out is restocked first, outside the timing,
// as goods receiving would: the benchmark never runs dry on a small database.
const PoolItem* nextPoolItem(benchmark::State& state, size_t& at)
{
    auto& pool = stockPool();
    PoolItem& p = pool[at++ % pool.size()];
    if (p.left < 1) {
        state.PauseTiming();
        const bool restocked = modDBE::Insert_Stock_Movement_Increase(50, p.id, p.price / 2, QStringLiteral("GRN-BENCH"),
                                                                      QStringLiteral("GRN-BENCH")) == 1
                               && modDBE::refreshItemStockFigures(p.id) == 1;
        state.ResumeTiming();
        if (!restocked)
            return nullptr;
        p.left += 50;
    }
    --p.left;
    return &p;
}

void checkout(benchmark::State& state)
{
    static size_t at = 0;  // carries on over the repetitions
    for (auto _ : state) {
        std::vector<shopgen::SaleLine> lines;
        double subtotal = 0;
        for (int i = 0; i < 10; ++i) {
            const PoolItem* item = nextPoolItem(state, at);
            if (!item) {
                state.SkipWithError("restocking failed");
                return;
            }
            const PoolItem& p = *item;
            shopgen::SaleLine l;
            l.itemId = p.id;
            l.itemName = p.name;
            l.flag = QStringLiteral("STOCK_SALES");
            l.quantity = 1;
            l.unitPrice = l.amount = p.price;
            l.taxType = p.taxType;
            subtotal += p.price;
            lines.push_back(l);
        }
        modDataType::Sales_Inv h;
        h.Sales_Inv_Date = h.Last_Update = modGlobal::nowSeconds();
        h.Company_Prefix = "CP";
        h.Branch_Prefix = "MA";
        h.Document_Prefix = "INV";
        h.Customer_Code = "CUC1000";
        h.Customer_Name = "CASH";
        h.Payment_Type = "CASH";
        h.Currency_Symbol = "$";
        h.Sales_Inv_SubTotal = h.Sales_Inv_FC_SubTotal = subtotal;
        h.Sales_Inv_Total_Amount = h.Sales_Inv_FC_Total_Amount = subtotal;
        h.Paid_Amount = h.Paid_FC_Amount = subtotal;
        h.Processed_Flag = 1;
        h.Employee_ID = "1000";
        h.Exchange_Rate = 1;
        h.Tax_Code = "1000";
        h.Tax_Desc = "VAT";
        if (shopgen::checkoutInvoice(h, lines) == 0) {
            state.SkipWithError("checkout failed");
            break;
        }
    }
}

// Saved invoices in a fixed random order.
std::vector<int> invoiceSample()
{
    const shopgen::Manifest& m = bench::shop().manifest;
    std::vector<int> ids;
    std::mt19937 rng(77);
    for (int i = 0; i < 4096; ++i)
        ids.push_back(1000 + int(rng() % unsigned(m.invoices)));
    return ids;
}

void loadLayer(benchmark::State& state)
{
    const std::vector<int> ids = invoiceSample();
    size_t at = 0;
    for (auto _ : state) {
        const int id = ids[at++ % ids.size()];
        modDBE::SalesInvoiceScreenHeader header;
        std::vector<modDataType::Sales_Inv_Detail> lines;
        if (modDBE::readSalesInvoiceScreenHeader(id, header) != 1 || modDBE::readSalesInvoiceLines(id, lines) != 1) {
            state.SkipWithError("invoice not loaded");
            break;
        }
        benchmark::DoNotOptimize(lines.data());
    }
}

void loadBare(benchmark::State& state)
{
    BareStatement header(bench::bare(), "select * from sales_invoice_master where Sales_Inv_Id = ?1");
    BareStatement user(bench::bare(), "select user_name from user_master where user_identity = ?1 order by rowid limit 1");
    BareStatement lines(bench::bare(), "select * from sales_invoice_detail where Sales_Inv_No = ?1 order by Sales_Inv_Dtl_ID");
    const std::vector<int> ids = invoiceSample();
    size_t at = 0;
    for (auto _ : state) {
        const int id = ids[at++ % ids.size()];
        header.bind(1, id);
        header.step();
        header.readRow();
        header.reset();
        user.bind(1, 1000);
        user.step();
        user.readRow();
        user.reset();
        const QByteArray number = QByteArray("INV") + QByteArray::number(id);
        lines.bind(1, number);
        while (lines.step())
            lines.readRow();
        lines.reset();
    }
}

void registerAll()
{
    benchmark::RegisterBenchmark("Invoice/checkout-10-lines", checkout)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Invoice/load/layer", loadLayer)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("Invoice/load/bare", loadBare)->Unit(benchmark::kMicrosecond);
}

}  // namespace

TAVLORA_BENCH_MAIN(registerAll)
