// Awkward amounts paid through the shown payment window, one "Check Out" per payment: the invoice
// paid in full shows ".00" (never "-.00") and stores a balance of exactly 0.
#include "EndToEndFixture.h"

#include <QLineEdit>
#include <cmath>

using itemtest::value;

namespace {

class MoneyToTheCentEndToEndTest : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        itemtest::exec("insert into company_master (company_ID, company_name, Currency_symbol, defaultpapertype, "
                       "initalSetup, qtyDigits, amountDigits, prefixID) values (100, 'Tavlora Shop', 'EUR', '72mm', "
                       "0, 0, 0, 0)");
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

    static void click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

    static void type(QWidget* field, const QString& text)
    {
        click(field);
        QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(field, text);
    }

    // A barcode scanned into the search box; the add-line dialog takes one unit with "Add".
    void scanOne(const QString& barcode)
    {
        type(screen->txtProdSearch, barcode);
        QTest::keyClick(screen->txtProdSearch, Qt::Key_Return);
        QCoreApplication::processEvents();
        QPointer<frmInvAddItem> d = frmInvAddItem::existing();
        ASSERT_NE(d, nullptr);
        type(d->txtInv_Qty, "1");
        click(d->cmdAdd);
        QCoreApplication::processEvents();
        EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});
    }

    static ModalStep pay(ClickableLabel* frmPayment::*tile, const QString& amount)
    {
        return {named("frmPayment"), [tile, amount](QWidget* w) {
                    auto* payment = static_cast<frmPayment*>(w);
                    click(payment->*tile);
                    type(payment->txtPaymentAmount, amount);
                    click(payment->lbPay);
                }};
    }

    static ModalStep answer(const QString& message, const QString& button)
    {
        return {messageSaying(message), [button](QWidget* box) {
                    QAbstractButton* b = buttonCaptioned(box, button);
                    ASSERT_NE(b, nullptr) << button.toStdString();
                    click(b);
                }};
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
        const double balance = invoiceColumn(invoiceId, "balance_amount");
        EXPECT_TRUE(balance == 0.0 && !std::signbit(balance)) << QString::number(balance, 'g', 17).toStdString();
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
