// The tax group of the open document: member order, rates, compound tax, the sales screen's labels.
#include "TaxTestData.h"
#include "support/TestEnv.h"

using namespace testdata;

TEST(TaxCompound, WorkedExamplesWithSeveralAuthorities)
{
    const struct {
        const char* name;
        std::vector<double> rates;  // in member order
        double taxable;
        double tax;         // compounded, steps rounded to six decimals
        const char* shown;  // money text of the tax
    } kCases[] = {
        {"10 then 5 on 90", {10, 5}, 90, 13.95, "13.95"},             // 9 on 90, then 4.95 on 99
        {"5 then 2.5 on 100", {5, 2.5}, 100, 7.625, "7.63"},          // plain sum 7.5
        {"three authorities", {10, 5, 2}, 100, 17.81, "17.81"},       // 10, 5.5 on 110, 2.31 on 115.5
        {"one authority of 7.5 on 200", {7.5}, 200, 15, "15.00"},
        {"a zero rate in between", {8, 0, 8}, 50, 8.32, "8.32"},      // 4, 0, 4.32 on 54
        {"four authorities", {6, 4, 3, 1}, 1000, 146.82672, "146.83"},  // 60, 42.4, 33.072, 11.35472
        // 33.3333 % of 0.01 is 0.00333333, kept as 0.003333; the next step then works on 0.013333.
        {"six-decimal rounding of each step", {33.3333, 33.3333}, 0.01, 0.007777, ".01"},
        {"nothing taxable", {10, 5}, 0, 0, ".00"},
        {"no authority", {}, 100, 0, ".00"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const double tax = modDBE::compoundTaxAmount(c.rates, c.taxable);
        EXPECT_NEAR(tax, c.tax, 1e-9);
        EXPECT_EQ(modGlobal::getRoundedAndFormatedWith2DigitString(tax), c.shown);
    }
}

TEST(TaxCompound, StoredGroupsCompoundTheirMembersInListOrder)
{
    TempInstall install;
    addGroup(group(1000, "State and city", 15), {member(1, "State", 10), member(2, "City", 5)});
    addGroup(group(1001, "Three", 17), {member(1, "State", 10), member(2, "City", 5), member(3, "Port", 2)});
    addGroup(group(1002, "Empty", 0));
    // Member order decides the walk; the rounding of each step makes it visible.
    addGroup(group(1003, "Tiny first", 66.6666), {member(4, "A", 33.3333), member(5, "B", 33.3333)});

    EXPECT_NEAR(modDBE::compoundTaxAmount(1000, 90), 13.95, 1e-9);
    EXPECT_NEAR(modDBE::compoundTaxAmount(1001, 100), 17.81, 1e-9);
    EXPECT_EQ(modDBE::compoundTaxAmount(1002, 100), 0);
    EXPECT_EQ(modDBE::compoundTaxAmount(4711, 100), 0);
    EXPECT_NEAR(modDBE::compoundTaxAmount(1003, 0.01), 0.007777, 1e-12);

    // Saving the members in another order is walked in that order.
    ASSERT_EQ(modDBE::saveTaxGroup(group(1000, "State and city", 15), {member(2, "City", 5), member(1, "State", 10)},
                                   false),
              modDBE::TaxGroupSaveStep::Done);
    std::vector<int> ids;
    ASSERT_EQ(modDBE::getTaxCodeDetail_TaxCodeDetail_ID(1000, ids), 1);
    ASSERT_EQ(ids.size(), 2u);
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxAuthorityRate(ids[0]), 5);
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxAuthorityRate(ids[1]), 10);
    EXPECT_NEAR(modDBE::compoundTaxAmount(1000, 90), 13.95, 1e-9);  // 4.5 on 90, then 9.45 on 94.5
}

TEST(TaxCompound, MemberIdsAndRates)
{
    TempInstall install;
    addGroup(group(1000, "A", 7.5), {member(1, "Five", 5), member(2, "Two and a half", 2.5)});
    addGroup(group(1001, "B", 1.234), {member(3, "Odd", 1.234)});

    std::vector<int> ids = {7, 7, 7, 7};  // leftovers are replaced
    ASSERT_EQ(modDBE::getTaxCodeDetail_TaxCodeDetail_ID(1000, ids), 1);
    EXPECT_EQ(ids, (std::vector<int>{1000, 1001}));
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxAuthorityRate(1000), 5);
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxAuthorityRate(1002), 1.234);  // unrounded
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxAuthorityRate(4711), 0);

    std::vector<int> untouched = {7};
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxCodeDetail_ID(4711, untouched), 0);
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxCodeDetail_ID(0, untouched), 0);
    EXPECT_EQ(untouched, std::vector<int>{7});
    EXPECT_FALSE(install.logText().contains("Database Error"));

    dropTable("TaxCodeDetails");
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxCodeDetail_ID(1000, untouched), 0);
    EXPECT_EQ(untouched, std::vector<int>{7});
    EXPECT_EQ(modDBE::getTaxCodeDetail_TaxAuthorityRate(1000), 0);
    EXPECT_EQ(modDBE::compoundTaxAmount(1000, 100), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTaxCodeDetail_TaxCodeDetail_ID()", 1));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTaxCodeDetail_TaxAuthorityRate()", 1));
}

TEST(TaxDocumentLabels, DefaultGroupAsMoneyTextChosenGroupAsPlainText)
{
    TempInstall install;
    modDBE::TaxGroupLabels labels{"XXX", "Desc. Here", "#.00"};
    const modDBE::TaxGroupLabels layout = labels;
    EXPECT_EQ(modDBE::readDefaultTaxGroupLabels(labels), 0);  // no default group
    EXPECT_EQ(labels.lbTaxID, layout.lbTaxID);

    addGroup(group(1000, "Vat", 7.5, 1));
    addGroup(group(1001, "Luxury", 12.125));
    ASSERT_EQ(modDBE::readDefaultTaxGroupLabels(labels), 1);
    EXPECT_EQ(labels.lbTaxID, "1000");
    EXPECT_EQ(labels.lbTaxDesc, "Vat");
    EXPECT_EQ(labels.lbTaxRate, "7.50");

    ASSERT_EQ(modDBE::readTaxGroupLabels(1000, labels), 1);
    EXPECT_EQ(labels.lbTaxRate, "7.5");
    ASSERT_EQ(modDBE::readTaxGroupLabels(1001, labels), 1);
    EXPECT_EQ(labels.lbTaxID, "1001");
    EXPECT_EQ(labels.lbTaxDesc, "Luxury");
    EXPECT_EQ(labels.lbTaxRate, "12.125");
    EXPECT_EQ(modDBE::readTaxGroupLabels(4711, labels), 0);
    EXPECT_EQ(labels.lbTaxID, "1001");

    // Two defaults: none applies, the labels keep the previous group.
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1002, "Second default", 5, 1)), 1);
    EXPECT_EQ(modDBE::readDefaultTaxGroupLabels(labels), 0);
    EXPECT_EQ(labels.lbTaxID, "1001");
    EXPECT_FALSE(install.logText().contains("Database Error"));

    dropTable("TaxCodeMaster");
    EXPECT_EQ(modDBE::readDefaultTaxGroupLabels(labels), -1);
    EXPECT_EQ(modDBE::readTaxGroupLabels(1000, labels), -1);
    EXPECT_EQ(labels.lbTaxID, "1001");
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoiceFormDefaultTaxRate()", 1));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoiceForm_TaxGroup()", 1));
}

TEST(TaxDocumentLabels, MemberLookupGoesThroughTheGroupIndex)
{
    TempInstall install;
    SqlStatement q = App::RSysDB().prepare(
        "EXPLAIN QUERY PLAN SELECT TaxCodeDetails_ID FROM TaxCodeDetails WHERE TaxCode = 'TCM1000' "
        "ORDER BY TaxCodeDetails_ID");
    QString plan;
    while (q.next())
        plan += q.textAt(q.columnCount() - 1);
    EXPECT_TRUE(plan.contains("idx_taxcodedetails_group")) << plan.toStdString();
}
