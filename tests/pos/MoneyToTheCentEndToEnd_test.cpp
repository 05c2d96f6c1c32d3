// Awkward amounts paid through the shown payment window, one "Check Out" per payment: the invoice
// paid in full shows ".00" (never "-.00") and stores a balance of exactly 0.
#include "support/ListClicks.h"
#include "EndToEndFixture.h"
#include "backoffice/frmPendingBookingMasterList.h"
#include "backoffice/frmTaxGroupList.h"
#include "data/BookingTestData.h"
#include "data/TaxTestData.h"
#include "data/modDBE_receipt.h"
#include "pos/frmCreditDebitMemo.h"
#include "pos/frmRefundItem.h"

#include <QLineEdit>

using itemtest::value;

namespace {

class MoneyToTheCentEndToEndTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        itemtest::insertShop("72mm", false);
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name) "
                       "values (1000, 'CUC1000', 'CASH')");
        // Non-stock items at awkward prices.
        for (const auto& [id, price] : {std::pair{3001, 111.6}, {3002, 0.1}, {3003, 0.2}, {3004, 100.0}}) {
            modDataType::Item_Master_Structure item = itemtest::makeItem(id, "2");
            item.sellingPrice = price;
            ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(item), 1);
        }
        setMode("By Barcode");
        logIn();
    }

    // A barcode scanned into the search box; the add-line dialog takes one unit with "Add".
    void scanOne(const QString& barcode)
    {
        scan(barcode);
        QPointer<frmInvAddItem> d = frmInvAddItem::existing();
        ASSERT_NE(d, nullptr);
        type(d->txtInv_Qty, "1");
        click(d->cmdAdd);
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});
    }

    // One "Check Out" with one payment: the first stores the invoice, the later ones pay on it.
    void checkOutPaying(bool first, ClickableLabel* frmPayment::*tile, const QString& amount)
    {
        if (first)
            runWithModals({answer("Do you confirm to create this invoice now ?", "Confirm"), pay(tile, amount),
                           answer("Do you want to print the invoice with receipt now ?", "Cancel")},
                          [&] { click(screen->cmdCheckOut); });
        else
            runWithModals({answer("Do you want to make a payment now ?", "Pay"), pay(tile, amount),
                           answer("Do you want to print the receipt  ?", "Cancel")},
                          [&] { click(screen->cmdCheckOut); });
        QCoreApplication::processEvents();
        EXPECT_EQ(frmPayment::existing(), nullptr);
    }

    static void clickRow(ListBox* list, int row, bool twice = false) { listclicks::clickRow(list, row, twice); }

    // The last row whose cell in the column shows the text; -1 when none does.
    static int rowShowing(ListBox* list, int column, const QString& text)
    {
        int row = -1;
        for (int r = 0; r < list->ListCount(); ++r)
            if (list->Cell(r, column) == text)
                row = r;
        return row;
    }

    static double invoiceColumn(int invoiceId, const char* column)
    {
        return value(QStringLiteral("select %1 from sales_invoice_master where sales_inv_id = ?1").arg(column),
                     invoiceId)
            .toDouble();
    }
};

}  // namespace

TEST_F(MoneyToTheCentEndToEndTest, AnInvoicePaidInFullByAwkwardAmountsShowsAndStoresABalanceOfZero)
{
    struct Payment {
        ClickableLabel* frmPayment::*tile;
        const char* amount;
    };
    struct Case {
        const char* name;
        std::vector<const char*> barcodes;
        const char* total;
        std::vector<Payment> payments;
    };
    const Case cases[] = {
        {"111.60 = 50 cash + 61.60 Visa", {"BC3001"}, "111.60",
         {{&frmPayment::lbCash, "50"}, {&frmPayment::lbVisa_Card, "61.60"}}},
        {"0.10 + 0.20 paid as 0.30", {"BC3002", "BC3003"}, ".30", {{&frmPayment::lbCash, "0.30"}}},
        {"three payments of 33.33 + 33.33 + 33.34", {"BC3004"}, "100.00",
         {{&frmPayment::lbCash, "33.33"}, {&frmPayment::lbMaster_Card, "33.33"}, {&frmPayment::lbCheque, "33.34"}}},
    };
    int invoiceId = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* barcode : c.barcodes)
            scanOne(QString::fromLatin1(barcode));
        ASSERT_EQ(screen->lbTotalAmt->text(), QString::fromLatin1(c.total));
        for (size_t i = 0; i < c.payments.size(); ++i)
            checkOutPaying(i == 0, c.payments[i].tile, QString::fromLatin1(c.payments[i].amount));

        // What the cashier sees, and what is stored.
        EXPECT_EQ(screen->lbInv_No->text(), QString::number(invoiceId));
        EXPECT_EQ(screen->lbBalanceAmt->text(), ".00");
        EXPECT_TRUE(testdata::settled(invoiceColumn(invoiceId, "balance_amount")));
        EXPECT_EQ(invoiceColumn(invoiceId, "paid_FC_amount"), invoiceColumn(invoiceId, "sales_inv_FC_total_amount"));
        EXPECT_EQ(value("select count(*) from receipt_master where receipt_to_code = ?1 and balance_fc_amount = 0 "
                        "and receipt_identity = (select max(receipt_identity) from receipt_master)",
                        QStringLiteral("INV%1").arg(invoiceId))
                      .toInt(),
                  1);
        // Loaded again, it still shows the settled balance.
        modDBE::SalesInvoiceScreenHeader header;
        ASSERT_EQ(modDBE::readSalesInvoiceScreenHeader(invoiceId, header), 1);
        EXPECT_EQ(header.lbBalanceAmt, ".00");

        click(screen->cmdStartOver);
        QCoreApplication::processEvents();
        ++invoiceId;
    }
    // No paid invoice counts as open.
    EXPECT_EQ(itemtest::count("select count(*) from sales_invoice_master where balance_amount <> 0"), 0);
}

TEST_F(MoneyToTheCentEndToEndTest, ADepositCarriedFromABookingThenTheRestPaidEndsAtZero)
{
    // A booking of 111.70 with deposits of 50 and 61.60 taken in the payment window.
    modDataType::Bkg_Master b = bookingtest::booking(7);
    b.Booking_SubTotal = b.Booking_FC_SubTotal = b.Booking_Total_Amount = b.Booking_FC_Total_Amount = 111.7;
    b.Booking_Disc_Amount = b.booking_FC_Disc_Amount = b.Booking_Disc_Percent = 0;
    b.Booking_Tax_Amount = b.Booking_FC_Tax_Amount = b.Booking_Tax_Percent = 0;
    b.Balance_Amount = 111.7;
    b.Tax_Code = "";
    bookingtest::addBooking(b);
    modDataType::Bkg_Detail line = bookingtest::bookingLine(5001, 7, 3001);
    line.Booking_Qty = 1;
    line.Booking_Unit_Price = line.Booking_FC_Unit_Price = 111.7;
    line.Booking_Item_Amount = line.Booking_FC_Item_Amount = 111.7;
    line.Booking_Dtl_Disc_Amount = line.Booking_Dtl_FC_Disc_Amount = 0;
    line.Booking_Flag = "NON_STOCK_SALES";
    bookingtest::addBookingLine(line);
    for (const char* deposit : {"50", "61.60"}) {
        const double balance = value("select balance_amount from booking_master where booking_id = 7").toDouble();
        runWithModals({pay(&frmPayment::lbCash, deposit)}, [&] {
            frmPayment::instance()->setPaymentMediaCallerType("BOOKING", "BKG7", balance);
        });
        QCoreApplication::processEvents();
    }
    ASSERT_EQ(modDBE::getBooking_Remain_Deposit(7), 111.6);
    const double bookingBalance = value("select balance_amount from booking_master where booking_id = 7").toDouble();
    EXPECT_EQ(bookingBalance, 0.1);
    click(screen->cmdStartOver);
    QCoreApplication::processEvents();

    // The pending booking becomes the invoice: it owes the total less the deposits.
    click(screen->lbInv_Ref_No);
    QCoreApplication::processEvents();
    QPointer<frmPendingBookingMasterList> pending = frmPendingBookingMasterList::existing();
    ASSERT_NE(pending, nullptr);
    EXPECT_TRUE(pending->isVisible());
    ASSERT_EQ(pending->lbPendingBookingList->ListCount(), 1);
    clickRow(pending->lbPendingBookingList, 0, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(pending.isNull() || !pending->isVisible());
    ASSERT_EQ(screen->lbInv_Ref_No->text(), "7");
    EXPECT_EQ(screen->lbTotalAmt->text(), "111.70");
    EXPECT_EQ(screen->lbBalanceAmt->text(), ".10");

    // Check out: the deposits carried over, the rest paid by Visa.
    runWithModals({answer("Do you confirm to create this invoice now ?", "Confirm"),
                   answer("The deposit amount from this booking will be transfer to this invoice and create receipt.",
                          "Confirm"),
                   pay(&frmPayment::lbVisa_Card, "0.10"),
                   answer("Do you want to print the invoice with receipt now ?", "Cancel")},
                  [&] { click(screen->cmdCheckOut); });
    QCoreApplication::processEvents();

    EXPECT_EQ(screen->lbBalanceAmt->text(), ".00");
    EXPECT_TRUE(testdata::settled(invoiceColumn(1000, "balance_amount")));
    EXPECT_EQ(invoiceColumn(1000, "paid_FC_amount"), 111.7);
    EXPECT_EQ(modDBE::getBooking_Remain_Deposit(7), 0);
    EXPECT_EQ(value("select group_concat(x) from (select receipt_FC_amount || ':' || balance_fc_amount as x from "
                    "receipt_master where receipt_to_code = 'INV1000' order by receipt_identity)")
                  .toString(),
              "50.0:61.7,61.6:0.1,0.1:0.0");
}

TEST_F(MoneyToTheCentEndToEndTest, ARefundAfterASplitPaymentIsSettledByADebitMemoToExactlyZero)
{
    // 111.70 paid as 50 cash + 61.70 Visa.
    scanOne("BC3001");
    scanOne("BC3002");
    ASSERT_EQ(screen->lbTotalAmt->text(), "111.70");
    checkOutPaying(true, &frmPayment::lbCash, "50");
    checkOutPaying(false, &frmPayment::lbVisa_Card, "61.70");
    ASSERT_EQ(screen->lbBalanceAmt->text(), ".00");

    // The 0.10 line refunded: its row picked, Delete, one unit in the refund window.
    ListBox* lines = screen->lbInv_Detail;
    const int row = rowShowing(lines, 4, "3002");
    ASSERT_GE(row, 0);
    clickRow(lines, row, false);
    QTest::keyClick(lines, Qt::Key_Delete);
    QCoreApplication::processEvents();
    QPointer<frmRefundItem> refund = frmRefundItem::existing();
    ASSERT_NE(refund, nullptr);
    EXPECT_TRUE(refund->isVisible());
    type(refund->txtReturnQty, "1");
    click(refund->cmdRefund);
    QCoreApplication::processEvents();
    EXPECT_TRUE(refund.isNull() || !refund->isVisible());
    EXPECT_EQ(screen->lbTotalAmt->text(), "111.60");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "-.10");
    EXPECT_EQ(invoiceColumn(1000, "balance_amount"), -0.1);

    // The 0.10 given back: a debit memo of 0.10 settles the invoice.
    click(screen->cmdDebitCredit);
    QCoreApplication::processEvents();
    QPointer<frmCreditDebitMemo> memo = frmCreditDebitMemo::existing();
    ASSERT_NE(memo, nullptr);
    EXPECT_TRUE(memo->isVisible());
    QTest::keyClick(memo->pmTypeName, Qt::Key_Down);
    ASSERT_EQ(memo->pmTypeName->Text(), "Debit");
    type(memo->txtAdjustAmount, "0.10");
    runWithModals({answer("Are you confirm to process ?", "Process"), answer("Process compete", "ok"),
                   answer("Do you want to print the credit/debit memo ?", "Cancel")},
                  [&] { click(memo->cmdProcess); });
    QCoreApplication::processEvents();
    EXPECT_TRUE(memo.isNull() || !memo->isVisible());

    EXPECT_EQ(screen->lbBalanceAmt->text(), ".00");
    EXPECT_TRUE(testdata::settled(invoiceColumn(1000, "balance_amount")));
    EXPECT_EQ(invoiceColumn(1000, "paid_FC_amount"), 111.6);
    EXPECT_EQ(value("select adj_document_bal_amount from AR_Adjustment_master where adj_document_type = 'Debit'")
                  .toDouble(),
              0.0);
}

// 6.66 taxed 13 % then 19.5 % on the running amount: the tax is 2.333331, a third of a cent over.
TEST_F(MoneyToTheCentEndToEndTest, CompoundTaxEndingInAThirdOfACentIsPaidToExactlyZero)
{
    testdata::addGroup(testdata::group(1000, "State and city", 32.5),
                       {testdata::member(1, "State", 13), testdata::member(2, "City", 19.5)});
    modDataType::Item_Master_Structure item = itemtest::makeItem(3005, "2");
    item.sellingPrice = 6.66;
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(item), 1);
    scanOne("BC3005");

    // "Apply Tax": the group picked with a double click in its list.
    click(screen->cmdTaxChange);
    QCoreApplication::processEvents();
    QPointer<frmTaxGroupList> groups = frmTaxGroupList::existing();
    ASSERT_NE(groups, nullptr);
    ListBox* list = groups->lbTaxGroupList;
    const int row = rowShowing(list, 0, "1000");
    ASSERT_GE(row, 0);
    clickRow(list, row, true);
    QCoreApplication::processEvents();
    EXPECT_TRUE(groups.isNull() || !groups->isVisible());
    EXPECT_EQ(screen->lbTaxAmt->text(), "2.33");
    ASSERT_EQ(screen->lbTotalAmt->text(), "8.99");

    checkOutPaying(true, &frmPayment::lbCash, "7");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "1.99");
    checkOutPaying(false, &frmPayment::lbVisa_Card, "1.99");

    EXPECT_EQ(screen->lbBalanceAmt->text(), ".00");
    EXPECT_TRUE(testdata::settled(invoiceColumn(1000, "balance_amount")));
    EXPECT_EQ(invoiceColumn(1000, "sales_inv_FC_tax_amount"), 2.33);
    EXPECT_EQ(invoiceColumn(1000, "sales_inv_total_amount"), 8.99);
    EXPECT_EQ(invoiceColumn(1000, "paid_FC_amount"), 8.99);
}
