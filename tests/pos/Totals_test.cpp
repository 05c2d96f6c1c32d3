// Document totals with compound tax, against worked examples.
#include "ShellFixture.h"

#include "data/TaxTestData.h"
#include "pos/SalesScreenLink.h"

using namespace shelltest;

namespace {

struct Row {
    const char* amount;
    const char* taxable;  // column 6 (invoice, booking) / 9 (purchase order)
    const char* flag;
};

struct Expected {
    const char* sub;
    const char* disc;
    const char* taxable;
    const char* tax;
    const char* total;
};

}  // namespace

class DocumentTotals : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // Groups: 1000 = 10% then 5%; 1001 = 7.5%; 1002 = 5%, 2.5%, 1%; 1003 = no authority;
        // 1004 = 3.333% then 7.777% (where the six-decimal steps show).
        testdata::addGroup(testdata::group(1000, "Ten and five", 15),
                           {testdata::member(1, "A", 10), testdata::member(2, "B", 5)});
        testdata::addGroup(testdata::group(1001, "Seven and a half", 7.5), {testdata::member(3, "C", 7.5)});
        testdata::addGroup(testdata::group(1002, "Three", 8.5),
                           {testdata::member(4, "D", 5), testdata::member(5, "E", 2.5), testdata::member(6, "F", 1)});
        testdata::addGroup(testdata::group(1003, "None", 0));
        testdata::addGroup(testdata::group(1004, "Odd", 11.11),
                           {testdata::member(7, "G", 3.333), testdata::member(8, "H", 7.777)});
        for (ListBox* l : {screen->lbInv_Detail, screen->lbBooking_Detail_List, screen->lbPO_Detail_List})
            l->DeleteAllRows();
        for (QLabel* l : std::initializer_list<QLabel*>{screen->lbInv_No, screen->lbInv_Ref_No, screen->lbBalanceAmt})
            l->clear();
    }

    void fill(ListBox* list, const std::vector<Row>& rows, bool purchase = false)
    {
        list->DeleteAllRows();
        for (const Row& r : rows) {
            if (purchase)
                list->AddRow({"0", "", "7", "", "", "", "1", r.amount, r.amount, r.taxable, r.flag});
            else
                list->AddRow(line("7", r.flag, "1", r.amount, r.taxable));
        }
    }

    QStringList figures() const
    {
        return {screen->lbSubTotal->text(), screen->lbDiscAmt->text(), screen->lbTaxableSubTotal->text(),
                screen->lbTaxAmt->text(), screen->lbTotalAmt->text()};
    }

    static QStringList expected(const Expected& e) { return {e.sub, e.disc, e.taxable, e.tax, e.total}; }
};

TEST_F(DocumentTotals, InvoiceWorkedExamples)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* discRate;
        const char* group;
        Expected result;
    };
    const Case cases[] = {
        {"taxable and exempted lines, 10% off, 10% then 5%",
         {{"100.00", "Taxable", "STOCK_SALES"}, {"50.00", "Exempted", "STOCK_SALES"}}, "10.00", "1000",
         {"150.00", "15.00", "90.00", "13.95", "148.95"}},
        {"one authority of 7.5 on 200", {{"200.00", "Taxable", "RENT_SALES"}}, "0.00", "1001",
         {"200.00", "0.00", "200.00", "15.00", "215.00"}},
        {"three authorities compounded", {{"1000.00", "TAXABLE", "STOCK_SALES"}}, "", "1002",
         {"1000.00", "0.00", "1000.00", "87.01", "1087.01"}},
        {"six-decimal steps", {{"10.01", "taxable", "SERVICE_SALES"}}, "0", "1004",
         {"10.01", "0.00", "10.01", "1.14", "11.15"}},
        {"a sale and its refund", {{"100.00", "Taxable", "STOCK_SALES"}, {"-100.00", "Taxable", "REFUND_STOCK"}},
         "0.00", "1000", {".00", "0.00", ".00", ".00", ".00"}},
        {"refund of part of a sale", {{"100.00", "Taxable", "STOCK_SALES"}, {"-40.00", "Taxable", "REFUND_STOCK"}},
         "0.00", "1001", {"60.00", "0.00", "60.00", "4.50", "64.50"}},
        {"discount rate 100", {{"100.00", "Taxable", "STOCK_SALES"}}, "100", "1000",
         {"100.00", "100.00", ".00", ".00", ".00"}},
        {"discount rate 120", {{"100.00", "Taxable", "STOCK_SALES"}}, "120", "1000",
         {"100.00", "120.00", ".00", ".00", "-20.00"}},
        {"a group without authorities", {{"100.00", "Taxable", "STOCK_SALES"}}, "0.00", "1003",
         {"100.00", "0.00", "100.00", "0.00", "100.00"}},
        {"no tax group on the screen", {{"100.00", "Taxable", "STOCK_SALES"}}, "0.00", "XXX",
         {"100.00", "0.00", "100.00", "0.00", "100.00"}},
        {"an empty list", {}, "0.00", "1000", {"0.00", "0.00", "0.00", ".00", ".00"}},
        {"an empty list, no authority", {}, "0.00", "1003", {"0.00", "0.00", "0.00", "0.00", ".00"}},
    };
    for (const Case& c : cases) {
        fill(screen->lbInv_Detail, c.rows);
        screen->lbDiscRate->setText(c.discRate);
        screen->lbTaxID->setText(c.group);
        modGlobal::setSaleInvAllAmtAndRate();
        EXPECT_EQ(figures(), expected(c.result)) << c.name;
        EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text()) << c.name;
    }
}

TEST_F(DocumentTotals, TheOrderOfAuthoritiesMattersOnlyThroughTheSixDecimalSteps)
{
    EXPECT_DOUBLE_EQ(modDBE::compoundTaxAmount({10, 5}, 90), 13.95);
    EXPECT_DOUBLE_EQ(modDBE::compoundTaxAmount({5, 10}, 90), 13.95);
    // 3.333% of 10.01 = 0.3336333 -> 0.333633; 7.777% of 10.343633 = 0.80442434 -> 0.804424.
    EXPECT_NEAR(modDBE::compoundTaxAmount({3.333, 7.777}, 10.01), 1.138057, 1e-9);
}

TEST_F(DocumentTotals, ASavedInvoiceOrOneFromABookingKeepsItsBalance)
{
    fill(screen->lbInv_Detail, {{"100.00", "Taxable", "STOCK_SALES"}});
    screen->lbTaxID->setText("1001");
    screen->lbDiscRate->setText("0.00");
    for (QLabel* number : std::initializer_list<QLabel*>{screen->lbInv_No, screen->lbInv_Ref_No}) {
        screen->lbInv_No->clear();
        screen->lbInv_Ref_No->clear();
        number->setText("1000");
        screen->lbBalanceAmt->setText("30.00");
        modGlobal::setSaleInvAllAmtAndRate();
        EXPECT_EQ(screen->lbTotalAmt->text(), "107.50");
        EXPECT_EQ(screen->lbBalanceAmt->text(), "30.00");
    }
}

TEST_F(DocumentTotals, BookingLeavesVoidedLinesOut)
{
    fill(screen->lbBooking_Detail_List, {{"100.00", "Taxable", "RENT_SALES"}, {"40.00", "Taxable", "REFUND_RENT_SALES"},
                                         {"60.00", "Exempted", "STOCK_SALES"}});
    screen->lbDiscRate->setText("10.00");
    screen->lbTaxID->setText("1000");
    modGlobal::setBookingAllAmtAndRate();
    // Sub 160; discount 16; taxable 100 less 10% = 90; tax 13.95; total 157.95.
    EXPECT_EQ(figures(), QStringList({"160.00", "16.00", "90.00", "13.95", "157.95"}));
}

TEST_F(DocumentTotals, PurchaseOrderUsesItsOwnColumnsAndLeavesVoidLinesOut)
{
    struct Case {
        const char* name;
        std::vector<Row> rows;
        const char* discRate;
        Expected result;
    };
    const Case cases[] = {
        {"taxable in any case, void in lower case",
         {{"100.00", "TAXABLE", "STOCK_SALES"}, {"20.00", "Taxable", "STOCK_SALES"},
          {"50.00", "EXEMPTED", "STOCK_SALES"}, {"30.00", "TAXABLE", "refund_stock_sales"}},
         "0.00", {"170.00", "0.00", "120.00", "9.00", "179.00"}},
        {"every line void", {{"30.00", "TAXABLE", "REFUND_STOCK_SALES"}}, "0.00",
         {".00", "0.00", ".00", ".00", ".00"}},
        {"rate 100", {{"100.00", "TAXABLE", "STOCK_SALES"}}, "100.00", {"100.00", "100.00", ".00", ".00", ".00"}},
        {"rate above 100", {{"100.00", "TAXABLE", "STOCK_SALES"}}, "150.00",
         {"100.00", "150.00", ".00", ".00", "-50.00"}},
        {"no rows", {}, "0.00", {"0.00", "0.00", "0.00", ".00", ".00"}},
    };
    screen->lbTaxID->setText("1001");
    for (const Case& c : cases) {
        fill(screen->lbPO_Detail_List, c.rows, true);
        screen->lbDiscRate->setText(c.discRate);
        modGlobal::setPO_AllAmtAndRate();
        EXPECT_EQ(figures(), expected(c.result)) << c.name;
    }
}

// The settlement windows read and recompute the screen's totals through their link.
TEST_F(DocumentTotals, TheSettlementLinkUsesTheScreenTotals)
{
    fill(screen->lbInv_Detail, {{"100.00", "Taxable", "STOCK_SALES"}, {"50.00", "Exempted", "STOCK_SALES"}});
    screen->lbDiscRate->setText("10.00");
    screen->lbTaxID->setText("1000");
    SalesScreenLink::recomputeInvoiceTotals();
    const SalesScreenLink::InvoiceTotals t = SalesScreenLink::invoiceTotals();
    EXPECT_DOUBLE_EQ(t.totalAmt, 148.95);
    EXPECT_DOUBLE_EQ(t.taxAmt, 13.95);
    EXPECT_EQ(SalesScreenLink::balanceText(), "148.95");
}
