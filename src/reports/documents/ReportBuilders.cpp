#include "reports/documents/ReportBuilders.h"

#include "reports/documents/CreditDebitMemoReport.h"
#include "reports/documents/ListReports.h"
#include "reports/documents/SalesInvoiceDocuments.h"

namespace ReportBuilders {

namespace {

Table builtIn()
{
    Table t;
    t.invoice.paper = {&modDBE::setReport_Invoice_A4, &modDBE::setReport_Invoice_A5, &modDBE::setReport_Invoice_72,
                       &modDBE::setReport_Invoice_60};
    t.invoiceWithReceipt.paper = {&modDBE::setReport_InvoiceWithReceipt_A4, &modDBE::setReport_InvoiceWithReceipt_A5,
                                  &modDBE::setReport_InvoiceWithReceipt_72, &modDBE::setReport_InvoiceWithReceipt_60};
    t.memoInvoice.paper[0] = &modDBE::setReport_CRDR_Invoice_A4;
    t.memoInvoice.paper[1] = &modDBE::setReport_CRDR_Invoice_A5;
    t.memoPurchaseOrder.paper[0] = &modDBE::setReport_CRDR_PO_A4;
    t.memoPurchaseOrder.paper[1] = &modDBE::setReport_CRDR_PO_A5;
    const auto list = [](Family<ListBuilder>& family, const char* kind) {
        static const char* const kPapers[] = {"A4", "A5", "72mm", "60mm"};
        for (size_t i = 0; i < 4; ++i)
            family.paper[i] = modDBE::listReportBuilderFor(QLatin1String(kind), QLatin1String(kPapers[i]));
    };
    list(t.itemList1, "Item List 1");
    list(t.itemList2, "Item List 2");
    list(t.itemReserveList, "Item Reserve List");
    list(t.customerList, "Customer List");
    list(t.rentReturn, "Rent Return Report");
    list(t.purchaseReceive, "Purchase Receive Report");
    return t;
}

}  // namespace

std::optional<int> paperIndex(const QString& paper)
{
    static const char* const kPapers[] = {"A4", "A5", "72mm", "60mm"};
    for (int i = 0; i < 4; ++i) {
        if (paper.compare(QLatin1String(kPapers[i]), Qt::CaseInsensitive) == 0)
            return i;
    }
    return std::nullopt;
}

Table& table()
{
    static Table t = builtIn();
    return t;
}

void reset()
{
    table() = builtIn();
}

}  // namespace ReportBuilders
