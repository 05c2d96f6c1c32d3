// Checkout of a new booking with a deposit on the shown sales screen: the booking with its
// receipts is previewed on the company's paper, and in quick-sale mode printed at once.
#include "EndToEndFixture.h"

#include "reports/ReportTestSupport.h"
#include "reports/engine/VedozAzuzov.h"

#include <QLineEdit>

namespace {

struct BookingPaper {
    const char* code;
    double width, height;
    const char* receiptsHeading;  // what heads the deposits on this paper
};

class CheckoutBookingPrint : public EndToEndTest, public ::testing::WithParamInterface<BookingPaper> {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        itemtest::insertShop(QLatin1String(GetParam().code), true);
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name) "
                       "values (1000, 'CUC1000', 'CASH')");
        itemtest::addItem(2001, "1", "FIFO");
        // Logged in (the log-in window itself is driven in the sale's end-to-end test).
        Session::logIn(1000, QStringLiteral("ADMIN"));
        screen->lbUserName->setText("ADMIN");
    }

    // Booking mode through its button, one line of 2 x 10 on the list.
    void listABooking()
    {
        click(screen->cmdBkg_Form);
        ASSERT_EQ(screen->Current_Form_Type.toUpper(), "BOOKING");
        screen->lbBooking_Detail_List->AddRow(lineRow(2001, "STOCK_SALES", 2, 10, 0, 20));
        for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
            l->setText("20.00");
    }
};

}  // namespace

TEST_P(CheckoutBookingPrint, PreviewsTheBookingWithItsDepositAndPrintsDirectlyInQuickSale)
{
    const BookingPaper paper = GetParam();
    RecordingOutput output;
    listABooking();
    runWithModals({answer("Do you confirm to create this booking now ?", "Confirm"),
                   answer("Pay the deposit right now ?", "Pay"), pay(&frmPayment::lbCash, "8"),
                   answer("Do you want to print the booking with receipt now ?", "Preview")},
                  [&] { click(screen->cmdCheckOut); });
    flushDeletes();

    // The preview stands beside the screen, not modal, with the booking and its deposit.
    frmShowReport* preview = frmShowReport::existing();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(visibleWindows(), (QStringList{"frmSalesInvoice", "frmShowReport"}));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    const VedozAzuzov& shown = preview->report();
    const int paperPixels = shown.mm2px(paper.width);
    EXPECT_TRUE(shown.state().finished);
    EXPECT_EQ(shown.state().PaperWidth, paperPixels);
    EXPECT_EQ(shown.state().PaperHeight, shown.mm2px(paper.height));
    QStringList texts;
    for (int i = 0; i < shown.pagesCount(); ++i)
        texts << shown.page(i).plainText().split('\n');
    EXPECT_TRUE(texts.contains("Booking/Quotation"));
    EXPECT_TRUE(texts.contains("BKG1000") || texts.contains("No.: BKG1000"));
    EXPECT_TRUE(texts.contains(QString::fromLatin1(paper.receiptsHeading)));
    EXPECT_TRUE(texts.contains("Cash"));
    EXPECT_EQ(texts.count("8.00"), 2) << texts.join('|').toStdString();  // the deposit and the receipts total
    EXPECT_TRUE(output.printed.empty());
    click(preview->cmdExit);
    flushDeletes();
    EXPECT_EQ(visibleWindows(), QStringList{"frmSalesInvoice"});
    EXPECT_EQ(screen->lbBkg_No->text(), "1000");  // no start-over outside quick sale

    // Quick sale: no confirmation and no print question; the next booking goes to the printer.
    itemtest::exec("update company_master set initalSetup = 1 where company_id = 100");
    screen->set_Form_Start_Over();
    listABooking();
    runWithModals({pay(&frmPayment::lbCash, "5")}, [&] { click(screen->cmdCheckOut); });
    flushDeletes();
    EXPECT_EQ(itemtest::count("select count(*) from receipt_master where receipt_to_code = 'BKG1001'"), 1);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_EQ(output.printed[0].job.pagePixels.width(), paperPixels);
    EXPECT_FALSE(output.printed[0].sheets.empty());
    EXPECT_EQ(frmShowReport::existing(), nullptr);
    EXPECT_TRUE(screen->lbBkg_No->text().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Papers, CheckoutBookingPrint,
                         ::testing::Values(BookingPaper{"A4", 210, 297, "Rec. ID"},
                                           BookingPaper{"A5", 210, 148, "Rec. ID"},
                                           BookingPaper{"72mm", 80, 200, "Recept :"},
                                           BookingPaper{"60mm", 57, 200, "Recept :"}),
                         [](const ::testing::TestParamInfo<BookingPaper>& info) {
                             return std::string(info.param.code[0] == 'A' ? "Sheet" : "Roll")
                                 + std::to_string(int(info.param.width)) + "x" + std::to_string(int(info.param.height));
                         });
