// Checkout's prints of the purchase order (new and saved), of the invoice receipt after a payment
// on a saved invoice and of the booking receipt after a deposit on a saved booking: previewed on
// the company's paper, printed directly in quick-sale mode, on every paper.
#include "LinesFixture.h"
#include "data/DbeSupport.h"
#include "reports/ReportTestSupport.h"
#include "reports/engine/VedozAzuzov.h"

using itemtest::count;

namespace {

struct CheckoutPaper {
    const char* code;
    double width, height;
};

class CheckoutPrints : public LinesTest, public ::testing::WithParamInterface<CheckoutPaper> {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        itemtest::insertShop("A4", false);
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name) values (1000, "
                       "'CUC1000', 'CASH')");
        SqlStatement q = App::RSysDB().prepare("update company_master set defaultpapertype = ?1 where company_id = 100");
        q.bind(1, QString::fromLatin1(GetParam().code));
        ASSERT_TRUE(q.exec());
        screen->lbUserName->setText("ADMIN");
        itemtest::addItem(2001, "1", "FIFO");
        itemtest::receive(2001, 9, 4.0, "2024-01-01 10:00:00");
    }

    bool checkOut() { return screen->cmdCheckOut_MouseDown(0, 0); }

    void payWhenAsked(const QString& amount)
    {
        onModal = [amount](QWidget* w) {
            if (auto* payment = qobject_cast<frmPayment*>(w)) {
                payment->lbCash_MouseDown();
                payment->txtPaymentAmount->setText(amount);
                payment->lbPay_MouseDown();
            }
        };
    }

    void setTotals(const char* amount)
    {
        for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
            l->setText(QString::fromLatin1(amount));
    }

    // The preview window shows a finished document on the paper with these texts; then it is closed.
    void expectPreview(const QStringList& texts)
    {
        const CheckoutPaper paper = GetParam();
        frmShowReport* preview = frmShowReport::existing();
        ASSERT_NE(preview, nullptr);
        EXPECT_TRUE(preview->isVisible());
        const VedozAzuzov& shown = preview->report();
        EXPECT_TRUE(shown.state().finished);
        EXPECT_EQ(shown.state().PaperWidth, shown.mm2px(paper.width));
        EXPECT_EQ(shown.state().PaperHeight, shown.mm2px(paper.height));
        QString all;
        for (int i = 0; i < shown.pagesCount(); ++i)
            all += shown.page(i).plainText() + QLatin1Char('\n');
        for (const QString& t : texts)
            EXPECT_TRUE(all.contains(t)) << t.toStdString() << "\n" << all.toStdString();
        preview->close();
        flushDeletes();
    }

    void expectPrintedOnce(const RecordingOutput& output)
    {
        ASSERT_EQ(output.printed.size(), 1u);
        // Sheets of the paper's width at 144 dpi.
        EXPECT_EQ(output.printed[0].job.pagePixels.width(), int(GetParam().width / 25.4 * 144));
        EXPECT_FALSE(output.printed[0].sheets.empty());
        EXPECT_EQ(frmShowReport::existing(), nullptr);
    }
};

}  // namespace

TEST_P(CheckoutPrints, ThePurchaseOrderNewAndSaved)
{
    RecordingOutput output;
    screen->Current_Form_Type = "PO";
    screen->lbVendor_No->setText("1000");
    screen->lbPO_Detail_List->AddRow(poRow(2001, 3, 5.0));
    setTotals("15.00");

    messages.answer(1);  // Confirm
    messages.answer(1);  // Preview
    EXPECT_FALSE(checkOut());
    EXPECT_EQ(dialogs(), (QStringList{"Do you confirm to create this Purchase order now ?",
                                      "Do you want to print the purchase order now ?"}));
    expectPreview({"Purchase Order", "LPO1000", "PN2001", "EUR15.00"});
    EXPECT_TRUE(output.printed.empty());

    // The saved order: only the print question; "Print Direct" prints and closes the preview.
    messages.clear();
    messages.answer(3);
    EXPECT_FALSE(checkOut());
    expectPrintedOnce(output);
    EXPECT_EQ(count("select count(*) from lpo_master"), 1);

    // Quick sale: the saved order goes straight to the printer.
    setQuickSale(true);
    messages.clear();
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_TRUE(dialogs().isEmpty());
    EXPECT_EQ(output.printed.size(), 2u);
    EXPECT_EQ(frmShowReport::existing(), nullptr);
}

TEST_P(CheckoutPrints, TheInvoiceReceiptAfterAPaymentOnASavedInvoice)
{
    RecordingOutput output;
    screen->lbInv_Detail->AddRow(lineRow(2001, "STOCK_SALES", 2, 20, 0, 40));
    setTotals("40.00");
    screen->lbBalanceAmt->setText("0.00");
    messages.answer(1);  // Confirm
    messages.answer(2);  // no print
    EXPECT_FALSE(checkOut());
    flushDeletes();
    ASSERT_EQ(screen->lbInv_No->text(), "1000");

    screen->lbBalanceAmt->setText("40.00");
    messages.clear();
    messages.answer(1);  // Pay
    messages.answer(1);  // Preview
    payWhenAsked("15");
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_EQ(dialogs(), (QStringList{"Do you want to make a payment now ?", "Do you want to print the receipt  ?"}));
    expectPreview({"Official Receipt", "INV1000", "Cash", "15.00", "Official Stamp:"});

    setQuickSale(true);
    screen->lbBalanceAmt->setText("25.00");
    messages.clear();
    messages.answer(1);  // Pay
    payWhenAsked("25");
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_EQ(count("select count(*) from receipt_master where receipt_to_code = 'INV1000'"), 2);
    expectPrintedOnce(output);
}

TEST_P(CheckoutPrints, TheBookingReceiptAfterADepositOnASavedBooking)
{
    RecordingOutput output;
    screen->Current_Form_Type = "BOOKING";
    screen->lbBooking_Detail_List->AddRow(lineRow(2001, "STOCK_SALES", 2, 10, 0, 20));
    setTotals("20.00");
    messages.answer(1);  // Confirm
    messages.answer(1);  // Pay the deposit
    messages.answer(2);  // no print
    payWhenAsked("8");
    EXPECT_FALSE(checkOut());
    flushDeletes();
    ASSERT_EQ(screen->lbBkg_No->text(), "1000");
    delete frmShowReport::existing();
    flushDeletes();

    messages.clear();
    messages.answer(1);  // Pay
    messages.answer(1);  // Preview
    payWhenAsked("4");
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_EQ(dialogs(), (QStringList{"Do you want to make a deposit payment now ?", "Do you want to print the receipt  ?"}));
    expectPreview({"Official Receipt", "BKG1000", "8.00", "4.00", "12.00"});

    setQuickSale(true);
    messages.clear();
    messages.answer(1);  // Pay
    payWhenAsked("2");
    EXPECT_FALSE(checkOut());
    flushDeletes();
    EXPECT_EQ(count("select count(*) from receipt_master where receipt_to_code = 'BKG1000'"), 3);
    expectPrintedOnce(output);
}

INSTANTIATE_TEST_SUITE_P(Papers, CheckoutPrints,
                         ::testing::Values(CheckoutPaper{"A4", 210, 297}, CheckoutPaper{"a5", 210, 148},
                                           CheckoutPaper{"72mm", 80, 200}, CheckoutPaper{"60mm", 57, 200}),
                         [](const ::testing::TestParamInfo<CheckoutPaper>& info) {
                             const bool sheet = info.param.code[0] == 'A' || info.param.code[0] == 'a';
                             return std::string(sheet ? "Sheet" : "Roll") + std::to_string(int(info.param.width))
                                 + "x" + std::to_string(int(info.param.height));
                         });
