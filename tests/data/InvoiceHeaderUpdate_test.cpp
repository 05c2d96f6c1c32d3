// Changes to a saved invoice header: paid and balance amounts, one-field updates, totals rewritten
// after a refund or an added line.
#include "InvoiceTestData.h"
#include "support/TestEnv.h"

#include <functional>

using namespace testdata;

namespace {

double column(const char* name, int id = 1000)
{
    return value(QStringLiteral("SELECT %1 FROM sales_invoice_master WHERE Sales_Inv_Id = ?1").arg(QLatin1String(name)), id)
        .toDouble();
}

QString text(const char* name, int id = 1000)
{
    return value(QStringLiteral("SELECT %1 FROM sales_invoice_master WHERE Sales_Inv_Id = ?1").arg(QLatin1String(name)), id)
        .toString();
}

void setColumns(const QString& assignments)
{
    exec(QStringLiteral("UPDATE sales_invoice_master SET %1 WHERE Sales_Inv_Id = 1000;").arg(assignments));
}

// The whole row as text, to show that nothing else changed.
QStringList rowText(int id = 1000)
{
    SqlStatement q = App::RSysDB().prepare("SELECT * FROM sales_invoice_master WHERE Sales_Inv_Id = ?1");
    q.bind(1, id);
    QStringList cells;
    if (q.next())
        for (int i = 0; i < q.columnCount(); ++i)
            cells << q.columnName(i) + "=" + q.textAt(i);
    return cells;
}

QStringList without(QStringList cells, const QStringList& columns)
{
    cells.removeIf([&](const QString& c) { return columns.contains(c.section('=', 0, 0)); });
    return cells;
}

}  // namespace

TEST(InvoicePaidBalance, AdjustersAddSignedAmountsAndGettersReadThem)
{
    TempInstall install;
    modDataType::Sales_Inv r = invoice(1000);
    r.Balance_Amount = 100;
    addInvoice(r);
    const QStringList before = rowText();

    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount(1000, -30), 1);
    EXPECT_DOUBLE_EQ(modDBE::getSalesInvoiceMaster_BalanceAmount(1000), 70);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, 40), 1);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, -15), 1);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, 0), 1);
    EXPECT_DOUBLE_EQ(column("Paid_Amount"), 25);
    EXPECT_DOUBLE_EQ(modDBE::getSalesInvoiceMaster_PaidAmount(1000), 25);
    // Only the adjusted columns changed; Last_Update in particular stays.
    EXPECT_EQ(without(rowText(), {"Balance_Amount", "Paid_Amount", "Paid_FC_Amount"}),
              without(before, {"Balance_Amount", "Paid_Amount", "Paid_FC_Amount"}));

    // A credit larger than the balance, a debit larger than the paid amount: neither is refused.
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount(1000, -100), 1);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, -30.125), 1);
    EXPECT_DOUBLE_EQ(column("Balance_Amount"), -30);
    EXPECT_EQ(column("Paid_FC_Amount"), -5.13);  // 25 - 30.125, to the cent

    EXPECT_EQ(logged(install.logText(), "modDBE.Update_Sales_Invoice_Master_Adjust_Paid_Amount:"),
              (QStringList{"Invoice ID:1000, PaidAmountAdjust:40", "Invoice ID:1000, PaidAmountAdjust:-15",
                           "Invoice ID:1000, PaidAmountAdjust:0", "Invoice ID:1000, PaidAmountAdjust:-30.125"}));
}

TEST(InvoicePaidBalance, PaidGetterReadsTheTwinAndAdjustmentKeepsTheirDifference)
{
    TempInstall install;
    addInvoice(invoice(1000));
    setColumns("Paid_Amount = 10, Paid_FC_Amount = 12");
    EXPECT_DOUBLE_EQ(modDBE::getSalesInvoiceMaster_PaidAmount(1000), 12);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, 5), 1);
    EXPECT_DOUBLE_EQ(column("Paid_Amount"), 15);
    EXPECT_DOUBLE_EQ(column("Paid_FC_Amount"), 17);
}

TEST(InvoicePaidBalance, MissingInvoiceAndDatabaseErrors)
{
    TempInstall install;
    addInvoice(invoice(1000));
    for (const int id : {4711, 0, -1}) {
        EXPECT_EQ(modDBE::getSalesInvoiceMaster_BalanceAmount(id), 0);
        EXPECT_EQ(modDBE::getSalesInvoiceMaster_PaidAmount(id), 0);
        EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount(id, 5), 0);
        EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(id, 5), 0);
    }
    EXPECT_FALSE(install.logText().contains("Adjust")) << install.logText().toStdString();

    // A failed write is reported, never counted as done.
    blockWrites("sales_invoice_master");
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount(1000, 5), -1);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, 5), -1);
    EXPECT_DOUBLE_EQ(column("Balance_Amount"), 94.5);
    EXPECT_TRUE(logged(install.logText(), "modDBE.Update_Sales_Invoice_Master_Adjust_Paid_Amount:").isEmpty());
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Sales_Invoice_Master_Adjust_BalanceAmount()", 19));

    dropTable("sales_invoice_master");
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_BalanceAmount(1000), 0);
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_PaidAmount(1000), 0);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount(1000, 5), -1);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, 5), -1);
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.getSalesInvoiceMaster_BalanceAmount()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.getSalesInvoiceMaster_PaidAmount()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.Update_Sales_Invoice_Master_Adjust_Paid_Amount()", 1));
    EXPECT_TRUE(logged(log, "modDBE.Update_Sales_Invoice_Master_Adjust_BalanceAmount() SQL: ")
                    .contains("select count(*) as counter from sales_invoice_master where Sales_Inv_Id = 1000"));
}

TEST(InvoiceHeaderUpdate, EachUpdaterWritesItsColumnsOnly)
{
    using Call = std::function<int(int)>;
    const struct {
        const char* name;
        Call call;
        QStringList columns;
        QStringList expected;
    } kCases[] = {
        {"Disc_Amount", [](int id) { return modDBE::Update_Sales_Invoice_Master_Disc_Amount(id, 12.5); },
         {"Sales_Inv_Disc_Amount", "Sales_Inv_FC_Disc_Amount"}, {"12.5", "12.5"}},
        {"Tax_Amount", [](int id) { return modDBE::Update_Sales_Invoice_Master_Tax_Amount(id, 7.25); },
         {"Sales_Inv_Tax_Amount", "Sales_Inv_FC_Tax_Amount"}, {"7.25", "7.25"}},
        {"Total_Amount", [](int id) { return modDBE::Update_Sales_Invoice_Master_Total_Amount(id, 200); },
         {"Sales_Inv_Total_Amount", "Sales_Inv_FC_Total_Amount"}, {"200", "200"}},
        {"Disc_Percent", [](int id) { return modDBE::Update_Sales_Invoice_Master_Disc_Percent(id, 12.5); },
         {"Sales_Inv_Disc_Percent"}, {"12.5"}},
        {"Tax_Percent", [](int id) { return modDBE::Update_Sales_Invoice_Master_Tax_Percent(id, 7.5); },
         {"Sales_Inv_Tax_Percent"}, {"7.5"}},
        {"Balance_Amount", [](int id) { return modDBE::Update_Sales_Invoice_Master_Balance_Amount(id, -3.75); },
         {"Balance_Amount"}, {"-3.75"}},
        {"TaxCode", [](int id) { return modDBE::Update_Sales_Invoice_Master_TaxCode(id, "1002"); }, {"TaxCode"},
         {"1002"}},
        {"TaxDesc", [](int id) { return modDBE::Update_Sales_Invoice_Master_TaxDesc(id, "Vat and City"); },
         {"TaxDesc"}, {"Vat and City"}},
        {"Customer_Code_And_Name",
         [](int id) { return modDBE::Update_Sales_Invoice_Master_Customer_Code_And_Name(id, 1000, "O'Hara "); },
         {"Customer_Code", "Customer_Name"}, {"CUC1000", "O'Hara "}},
        {"Comments",
         [](int id) { return modDBE::Update_Sales_Invoice_Master_Comments(id, "  Bob's gift, wrap it  "); },
         {"Sales_Inv_Comments"}, {"Bob s gift, wrap it"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempInstall install;
        modDataType::Sales_Inv r = invoice(1000);
        r.Customer_Code = "CUC1";
        addInvoice(r);
        addInvoice(invoice(1001));
        const QStringList before = rowText();
        const QStringList other = rowText(1001);

        EXPECT_EQ(c.call(1000), 1);
        for (int i = 0; i < c.columns.size(); ++i)
            EXPECT_EQ(text(c.columns[i].toLatin1().constData()), c.expected[i]) << c.columns[i].toStdString();
        EXPECT_EQ(without(rowText(), c.columns), without(before, c.columns));  // Last_Update included
        EXPECT_EQ(rowText(1001), other);
        EXPECT_EQ(c.call(1000), 1);  // the same value again

        // No such invoice: nothing written, nothing logged.
        const QString logBefore = install.logText();
        EXPECT_EQ(c.call(4711), 0);
        EXPECT_EQ(c.call(0), 0);
        EXPECT_EQ(install.logText(), logBefore);

        // A write that fails is logged under the updater's tag and never reported as done.
        const QString tag = QStringLiteral("modDBE.Update_Sales_Invoice_Master_%1()").arg(QLatin1String(c.name));
        blockWrites("sales_invoice_master");
        EXPECT_EQ(c.call(1001), -1);
        EXPECT_EQ(rowText(1001), other);
        EXPECT_TRUE(loggedError(install.logText(), tag, 19)) << install.logText().toStdString();

        // A failing count: the error line, then the statement line; -1.
        dropTable("sales_invoice_master");
        EXPECT_EQ(c.call(1000), -1);
        EXPECT_TRUE(loggedError(install.logText(), tag, 1));
        EXPECT_TRUE(logged(install.logText(), tag + " SQL: ")
                        .contains("select count(*) as counter from sales_invoice_master where Sales_Inv_Id = 1000"));
    }
}

TEST(InvoiceTotalsRewrite, RefundStoresTheGivenBalanceAndAddedLineMovesIt)
{
    TempInstall install;
    modDataType::Sales_Inv stored = invoice(1000);
    stored.Sales_Inv_FC_Total_Amount = 100;
    stored.Balance_Amount = 40;
    addInvoice(stored);
    setColumns("Paid_Amount = 60, Paid_FC_Amount = 60");
    const QStringList before = rowText();

    modDataType::Sales_Inv r;
    r.Sales_Inv_Id = 1000;
    r.Sales_Inv_SubTotal = 1;
    r.Sales_Inv_Disc_Amount = 2;
    r.Sales_Inv_Tax_Amount = 3;
    r.Sales_Inv_Total_Amount = 4;  // differs from its FC twin: each goes to its own column
    r.Sales_Inv_FC_SubTotal = 5;
    r.Sales_Inv_Disc_Percent = 6;
    r.Sales_Inv_Tax_Percent = 7;
    r.Sales_Inv_FC_Disc_Amount = 8;
    r.Sales_Inv_FC_Tax_Amount = 9;
    r.Sales_Inv_FC_Total_Amount = 130;
    r.Balance_Amount = 999;  // ignored after an added line

    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(r), 0);
    EXPECT_DOUBLE_EQ(column("Balance_Amount"), 70);  // 40 + (130 - 100)
    const QStringList totals = {"Sales_Inv_SubTotal",        "Sales_Inv_Disc_Amount",    "Sales_Inv_Tax_Amount",
                                "Sales_Inv_Total_Amount",    "Sales_Inv_FC_SubTotal",    "Sales_Inv_Disc_Percent",
                                "Sales_Inv_Tax_Percent",     "Sales_Inv_FC_Disc_Amount", "Sales_Inv_FC_Tax_Amount",
                                "Sales_Inv_FC_Total_Amount", "Balance_Amount"};
    const double expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 130};
    for (int i = 0; i < 10; ++i)
        EXPECT_DOUBLE_EQ(column(totals[i].toLatin1().constData()), expected[i]) << totals[i].toStdString();
    EXPECT_EQ(without(rowText(), totals), without(before, totals));

    // A lower total lowers the balance by the difference.
    r.Sales_Inv_FC_Total_Amount = 90;
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(r), 0);
    EXPECT_DOUBLE_EQ(column("Balance_Amount"), 30);

    // After a refund the record's balance is stored, whatever was there.
    r.Sales_Inv_FC_Total_Amount = 80;
    r.Balance_Amount = 30;
    setColumns("Balance_Amount = 555");
    EXPECT_EQ(modDBE::Update_Sales_Inovice_Master_After_Refund(r), 0);
    EXPECT_DOUBLE_EQ(column("Balance_Amount"), 30);
    EXPECT_DOUBLE_EQ(column("Sales_Inv_FC_Total_Amount"), 80);
    EXPECT_DOUBLE_EQ(column("Paid_Amount"), 60);
}

TEST(InvoiceTotalsRewrite, MissingInvoiceAndErrors)
{
    TempInstall install;
    addInvoice(invoice(1000));
    const QStringList before = rowText();
    modDataType::Sales_Inv r = invoice(4711);
    EXPECT_EQ(modDBE::Update_Sales_Inovice_Master_After_Refund(r), 0);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(r), 0);
    EXPECT_EQ(rowText(), before);
    EXPECT_FALSE(install.logText().contains("After"));

    r.Sales_Inv_Id = 1000;
    r.Sales_Inv_FC_Total_Amount = 1;
    blockWrites("sales_invoice_master");
    EXPECT_EQ(modDBE::Update_Sales_Inovice_Master_After_Refund(r), -1);
    EXPECT_EQ(rowText(), before);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Sales_Inovice_Master_After_Refund()", 19));

    dropTable("sales_invoice_master");
    EXPECT_EQ(modDBE::Update_Sales_Inovice_Master_After_Refund(r), -1);
    EXPECT_EQ(modDBE::Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(r), -1);
    const QString log = install.logText();
    for (const QString tag : {"modDBE.Update_Sales_Inovice_Master_After_Refund()",
                              "modDBE.Update_Sales_Inovice_Master_After_Sales_Inv_Detail_Adjust()"}) {
        EXPECT_TRUE(loggedError(log, tag, 1)) << tag.toStdString();
        EXPECT_TRUE(logged(log, tag + " SQL: ")
                        .contains("select count(*) as counter from sales_invoice_master where Sales_Inv_Id = 1000"));
    }
}
