// Amounts kept to the cent in the data layer: a document paid in full by awkward amounts keeps a
// balance of exactly 0 (no -0, no crumb of a cent) on every path that moves its money.
#include "InvoiceTestData.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_purchase.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_tax.h"
#include "support/TestEnv.h"

#include <initializer_list>
#include <vector>

using namespace testdata;

namespace {

double invoiceColumn(const char* column)
{
    return value(QStringLiteral("select %1 from sales_invoice_master where Sales_Inv_Id = 1000").arg(column)).toDouble();
}

// Payments as the payment window posts them: each moves the balance down and the paid amount up.
void payDocument(int (*adjustBalance)(int, double), int (*adjustPaid)(int, double), int id,
                 std::initializer_list<double> amounts)
{
    for (const double amount : amounts) {
        ASSERT_EQ(adjustBalance(id, -amount), 1);
        ASSERT_EQ(adjustPaid(id, amount), 1);
    }
}

void payInvoice(double amount)
{
    payDocument(modDBE::Update_Sales_Invoice_Master_Adjust_BalanceAmount,
                modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount, 1000, {amount});
}

void addInvoiceOf(double total)
{
    modDataType::Sales_Inv r = invoice(1000);
    r.Sales_Inv_SubTotal = r.Sales_Inv_FC_SubTotal = total;
    r.Sales_Inv_Disc_Amount = r.Sales_Inv_FC_Disc_Amount = 0;
    r.Sales_Inv_Tax_Amount = r.Sales_Inv_FC_Tax_Amount = 0;
    r.Sales_Inv_Total_Amount = r.Sales_Inv_FC_Total_Amount = r.Balance_Amount = total;
    addInvoice(r);
}

}  // namespace

TEST(MoneyToTheCent, AnInvoicePaidInFullByAwkwardAmountsKeepsABalanceOfExactlyZero)
{
    struct Case {
        const char* name;
        double total;  // as computed, before any rounding
        std::vector<double> payments;
    };
    const Case cases[] = {
        {"111.60 = 50 cash + 61.60 Visa", 111.6, {50, 61.6}},
        {"0.10 + 0.20 paid as 0.30", 0.1 + 0.2, {0.3}},
        {"three payments of 33.33 + 33.33 + 33.34", 100, {33.33, 33.33, 33.34}},
        {"compound tax ending in a third of a cent", 6.66 + modDBE::compoundTaxAmount({13, 19.5}, 6.66), {8.99}},
        {"111.60 = 11.60 + 100", 111.6, {11.6, 100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempInstall install;
        addInvoiceOf(c.total);
        for (const double p : c.payments)
            payInvoice(p);
        EXPECT_TRUE(settled(invoiceColumn("Balance_Amount")));
        EXPECT_TRUE(settled(modDBE::getSalesInvoiceMaster_BalanceAmount(1000)));
        EXPECT_EQ(invoiceColumn("Paid_FC_Amount"), invoiceColumn("Sales_Inv_FC_Total_Amount"));
        EXPECT_EQ(invoiceColumn("Paid_Amount"), modGlobal::roundMoney(c.total));
        // Listed as open by nobody.
        EXPECT_EQ(count("select count(*) from sales_invoice_master where balance_amount <> 0"), 0);
    }
}

TEST(MoneyToTheCent, TheAmountsOfARowAreStoredToTheCent)
{
    TempInstall install;
    modDataType::Sales_Inv r = invoice(1000);
    r.Sales_Inv_FC_Tax_Amount = r.Sales_Inv_Tax_Amount = modDBE::compoundTaxAmount({13, 19.5}, 6.66);  // 2.333331
    r.Sales_Inv_FC_Total_Amount = r.Sales_Inv_Total_Amount = r.Balance_Amount = 6.66 + r.Sales_Inv_FC_Tax_Amount;
    r.Sales_Inv_Disc_Percent = 12.345;  // a rate, kept as it is
    addInvoice(r);
    EXPECT_EQ(invoiceColumn("Sales_Inv_FC_Tax_Amount"), 2.33);
    EXPECT_EQ(invoiceColumn("Sales_Inv_Total_Amount"), 8.99);
    EXPECT_EQ(invoiceColumn("Balance_Amount"), 8.99);
    EXPECT_EQ(invoiceColumn("Sales_Inv_Disc_Percent"), 12.345);

    // The totals after an added line move the balance by the change of the total, to the cent.
    r.Sales_Inv_FC_Total_Amount = r.Sales_Inv_Total_Amount = 8.99 + 0.1 + 0.2;
    ASSERT_EQ(modDBE::Update_Sales_Invoice_Master_After_Sales_Inv_Detail_Adjust(r), 0);
    EXPECT_EQ(invoiceColumn("Sales_Inv_FC_Total_Amount"), 9.29);
    EXPECT_EQ(invoiceColumn("Balance_Amount"), 9.29);
    payInvoice(9.29);
    EXPECT_TRUE(settled(invoiceColumn("Balance_Amount")));
}

TEST(MoneyToTheCent, ARefundAfterASplitPaymentIsPaidBackToExactlyZero)
{
    TempInstall install;
    addInvoiceOf(111.6);
    payInvoice(50);
    payInvoice(61.6);
    ASSERT_TRUE(settled(invoiceColumn("Balance_Amount")));

    // One line of 11.60 refunded: the refund posting rewrites the totals and the balance.
    modDataType::Sales_Inv r = invoice(1000);
    r.Sales_Inv_SubTotal = r.Sales_Inv_FC_SubTotal = 111.6 - 11.6;
    r.Sales_Inv_Disc_Amount = r.Sales_Inv_FC_Disc_Amount = r.Sales_Inv_Tax_Amount = r.Sales_Inv_FC_Tax_Amount = 0;
    r.Sales_Inv_Total_Amount = r.Sales_Inv_FC_Total_Amount = 111.6 - 11.6;
    r.Balance_Amount = r.Sales_Inv_FC_Total_Amount - modDBE::getSalesInvoiceMaster_PaidAmount(1000);
    ASSERT_EQ(modDBE::Update_Sales_Inovice_Master_After_Refund(r), 0);
    EXPECT_EQ(invoiceColumn("Balance_Amount"), -11.6);

    // The money given back: a negative payment on the negative balance.
    payInvoice(-11.6);
    EXPECT_TRUE(settled(invoiceColumn("Balance_Amount")));
    EXPECT_EQ(invoiceColumn("Paid_FC_Amount"), 100);
}

TEST(MoneyToTheCent, BookingDepositsAndPurchaseOrderSettlementsEndAtExactlyZero)
{
    TempInstall install;
    // A booking of 111.60 paid by deposits of 50 and 61.60, the way the payment window posts them.
    modDataType::Bkg_Master b;
    b.Booking_No = "BKG7";
    b.Booking_Id = 7;
    b.Customer_Code = "CUC1000";
    b.Booking_Total_Amount = b.Booking_FC_Total_Amount = b.Balance_Amount = 111.6;
    ASSERT_EQ(modDBE::Insert_Booking_Master(b), 1);
    payDocument(modDBE::Update_Booking_Master_Adjust_BalanceAmount, modDBE::Update_Booking_Master_Adjust_Paid_Amount, 7,
                {50.0, 61.6});
    EXPECT_TRUE(settled(value("select Balance_Amount from booking_master where Booking_Id = 7").toDouble()));
    EXPECT_EQ(modDBE::getBooking_Master_Paid_Amount(7), 111.6);
    EXPECT_EQ(count("select count(*) from booking_master where balance_amount <> 0"), 0);

    // The invoice made from it: the deposits carried over as paid amounts, then the rest paid.
    addInvoiceOf(111.6 + 0.1 + 0.2);
    ASSERT_EQ(modDBE::Update_Sales_Invoice_Master_Balance_Amount(1000, 111.9 - 111.6), 1);
    for (const double deposit : {50.0, 61.6})
        ASSERT_EQ(modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(1000, deposit), 1);
    payInvoice(0.3);
    EXPECT_TRUE(settled(invoiceColumn("Balance_Amount")));
    EXPECT_EQ(invoiceColumn("Paid_FC_Amount"), 111.9);

    // A purchase order of 111.60 settled by two memos.
    modDataType::LPO_Master_Structure o;
    o.LPO_No = "LPO1000";
    o.LPO_identity = 1000;
    o.Vendor_Code = "VEC1000";
    o.LPO_total_amount = o.LPO_fc_total_Amount = o.balance_amount = 111.6;
    ASSERT_EQ(modDBE::Insert_LPO_Master(o), 1);
    payDocument(modDBE::Update_PO_Master_Balance_amount_Adjust, modDBE::Update_PO_Master_Paid_To_Vendor_Amount_Adjust,
                1000, {50.0, 61.6});
    EXPECT_TRUE(settled(value("select balance_amount from LPO_master where LPO_identity = 1000").toDouble()));
    EXPECT_EQ(modDBE::getLPO_Master_Paid_To_Vendor_Amount(1000), 111.6);
}
