// Next id of each large table: the data layer's function against the same statements on the bare
// connection. Each must read the end of the key's index, never walk the table.
#include "BenchSupport.h"

#include "data/modDBE.h"

#include <memory>
#include <vector>

namespace {

struct NextIdPath {
    const char* name;
    int (*layer)();
    std::vector<const char*> sql;  // what the function runs, in order
};

const std::vector<NextIdPath> kPaths = {
    {"NextId/item_master", &modDBE::getTheLast_Item_ID, {"select max(item_ID) from item_master"}},
    {"NextId/stock_movement", &modDBE::getTheLastStock_Movement_ID,
     {"select max(stock_movement_ID) from stock_movement"}},
    {"NextId/non_stock_movement", &modDBE::getTheLastNon_Stock_Movement_ID,
     {"select max(non_stock_movement_ID) from non_stock_movement"}},
    {"NextId/sales_invoice_master", &modDBE::getTheLastInvoiceID, {"select max(Sales_Inv_Id) from sales_invoice_master"}},
    {"NextId/sales_invoice_detail", &modDBE::getTheLast_Sales_Inv_DTL_ID,
     {"select max(Sales_Inv_Dtl_ID) from sales_invoice_detail"}},
    {"NextId/customer_master", &modDBE::getTheLastCustomerMasterID, {"select max(Customer_ID) from customer_master"}},
    {"NextId/TaxCodeDetails", &modDBE::getTheLastTaxCodeDetail_ID,
     {"select max(TaxCodeDetails_ID) from TaxCodeDetails"}},
};

void registerAll()
{
    for (const NextIdPath& p : kPaths) {
        benchmark::RegisterBenchmark((std::string(p.name) + "/layer").c_str(), [p](benchmark::State& state) {
            for (auto _ : state)
                if (p.layer() == 0)
                    state.SkipWithError("next id failed");
        })->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark((std::string(p.name) + "/bare").c_str(), [p](benchmark::State& state) {
            std::vector<std::unique_ptr<bench::BareStatement>> statements;
            for (const char* sql : p.sql)
                statements.push_back(std::make_unique<bench::BareStatement>(bench::bare(), sql));
            for (auto _ : state) {
                for (auto& q : statements) {
                    q->step();
                    benchmark::DoNotOptimize(q->intAt(0));
                    q->reset();
                }
            }
        })->Unit(benchmark::kMicrosecond);
    }
}

}  // namespace

TAVLORA_BENCH_MAIN(registerAll)
