// The whole-document discount and the notes dialogs, opened from the sales screen's labels and
// used as the cashier uses them: typed rates and notes, Apply, Exit and Esc.
#include "LinesFixture.h"
#include "data/InvoiceTestData.h"
#include "data/ReceiptTestData.h"
#include "data/TaxTestData.h"
#include "data/modDBE_purchase.h"

#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

class DiscountDialogTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        testdata::addAuthority(1, "Five", 5);
        testdata::addAuthority(2, "Ten", 10);
        testdata::addGroup(testdata::group(1000, "Five then ten", 15.5),
                           {testdata::member(1, "Five", 5), testdata::member(2, "Ten", 10)});
        screen->lbTaxID->setText("1000");
        screen->lbTaxRate->setText("15.50");
        screen->lbTaxDesc->setText("Five then ten");
    }

    // 100.00 taxable and 50.00 exempted.
    void listInvoiceLines()
    {
        screen->lbInv_Detail->AddRow(lineRow(4201, "STOCK_SALES", 1, 100, 0, 100));
        screen->lbInv_Detail->AddRow(lineRow(4202, "STOCK_SALES", 1, 50, 0, 50, "0", "", "", "", "Exempted"));
        modGlobal::setSaleInvAllAmtAndRate();
    }

    // Presses "Apply Discount"; while the dialog is up, `act` plays the cashier on the shown dialog.
    void applyDiscount(const std::function<void(frmApplyDisc&)>& act)
    {
        onModal = [act](QWidget* w) {
            auto* d = qobject_cast<frmApplyDisc*>(w);
            ASSERT_NE(d, nullptr);
            d->show();
            act(*d);
        };
        screen->cmdApplyDiscount_MouseDown(0, 0);
        onModal = nullptr;
    }

    static void typeRate(frmApplyDisc& d, const QString& rate)
    {
        d.txtDiscountRate->setFocus();
        d.txtDiscountRate->selectAll();
        QTest::keyClicks(d.txtDiscountRate, rate);
    }

    // Types the rate and presses Apply.
    void applyTyped(const QString& rate)
    {
        applyDiscount([rate](frmApplyDisc& d) {
            typeRate(d, rate);
            QTest::mouseClick(d.cmdApply, Qt::LeftButton);
        });
        flushDeletes();
    }

    QStringList figures() const
    {
        return {screen->lbDiscRate->text(), screen->lbSubTotal->text(),        screen->lbDiscAmt->text(),
                screen->lbTaxableSubTotal->text(), screen->lbTaxAmt->text(), screen->lbTotalAmt->text(),
                screen->lbBalanceAmt->text()};
    }

    static QStringList storedInvoice(int id)
    {
        SqlStatement q = App::RSysDB().prepare(
            "select Sales_Inv_Tax_Amount, Sales_Inv_FC_Tax_Amount, Sales_Inv_Tax_Percent, Sales_Inv_Total_Amount, "
            "Sales_Inv_FC_Total_Amount, Balance_Amount, TaxCode, TaxDesc, Sales_Inv_Disc_Amount, "
            "Sales_Inv_FC_Disc_Amount, Sales_Inv_Disc_Percent from sales_invoice_master where Sales_Inv_Id = ?1");
        q.bind(1, id);
        QStringList out;
        if (q.next())
            for (int i = 0; i < q.columnCount(); ++i)
                out << q.textAt(i);
        return out;
    }
};

TEST_F(DiscountDialogTest, TheDialogOpensWithTheRateInForceAndExitOrEscChangeNothing)
{
    listInvoiceLines();
    screen->lbDiscRate->setText("12.50");
    modGlobal::setSaleInvAllAmtAndRate();
    const QStringList before = figures();
    for (bool esc : {false, true}) {
        applyDiscount([esc](frmApplyDisc& d) {
            EXPECT_EQ(d.windowTitle(), "Apply Discount");
            EXPECT_EQ(d.size(), QSize(433, 198));
            EXPECT_EQ(d.GroupBox1->title(), "Discount Type (apply discount to whole form)");
            EXPECT_TRUE(d.rbByDiscountRate->isChecked());
            EXPECT_FALSE(d.rbByDiscountAmt->isVisible());
            EXPECT_FALSE(d.txtDiscountAmt->isVisible());
            EXPECT_EQ(d.txtDiscountRate->text(), "12.50");
            EXPECT_FALSE(d.windowFlags() & Qt::WindowCloseButtonHint);
            typeRate(d, "30");
            if (esc)
                QTest::keyClick(d.txtDiscountRate, Qt::Key_Escape);
            else
                QTest::mouseClick(d.cmdExit, Qt::LeftButton);
        });
        flushDeletes();
        EXPECT_EQ(frmApplyDisc::existing(), nullptr);
        EXPECT_EQ(figures(), before);
    }
}

TEST_F(DiscountDialogTest, AnUnsavedInvoiceGetsTheRateWithCompoundTaxAndNothingIsStored)
{
    listInvoiceLines();
    const qint64 rowsBefore = testdata::count("select count(*) from sales_invoice_master");
    applyTyped("10");
    EXPECT_EQ(frmApplyDisc::existing(), nullptr);
    // 4.50 on 90.00, then 9.45 on 94.50.
    EXPECT_EQ(figures(), (QStringList{"10.00", "150.00", "15.00", "90.00", "13.95", "148.95", "148.95"}));
    EXPECT_EQ(testdata::count("select count(*) from sales_invoice_master"), rowsBefore);

    // Not a number, nothing, 0 and a negative rate all remove the discount.
    for (const char* rate : {"abc", "", "0", "-5"}) {
        SCOPED_TRACE(rate);
        applyTyped(rate);
        EXPECT_EQ(figures(), (QStringList{"0.00", "150.00", "0.00", "100.00", "15.50", "165.50", "165.50"}));
    }
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(DiscountDialogTest, ARateAboveAHundredIsRefusedAndTheDialogStaysOpen)
{
    listInvoiceLines();
    const QStringList before = figures();
    applyDiscount([this, before](frmApplyDisc& d) {
        typeRate(d, "150");
        d.txtDiscountAmt->setText("5");  // the hidden amount is never read
        QTest::mouseClick(d.cmdApply, Qt::LeftButton);
        EXPECT_EQ(messages.dialogMessages(), QStringList{frmApplyDisc::rateTooHighMessage()});
        EXPECT_EQ(frmApplyDisc::existing(), &d);
        EXPECT_TRUE(d.isVisible());
        EXPECT_EQ(d.focusWidget(), d.txtDiscountRate);
        EXPECT_EQ(figures(), before);
        typeRate(d, "100");
        QTest::mouseClick(d.cmdApply, Qt::LeftButton);
    });
    flushDeletes();
    EXPECT_EQ(frmApplyDisc::existing(), nullptr);
    EXPECT_EQ(figures(), (QStringList{"100.00", "150.00", "150.00", ".00", ".00", ".00", ".00"}));
}

TEST_F(DiscountDialogTest, AnInvoiceFromABookingOwesTheTotalLessTheOpenDeposits)
{
    receipttest::addReceiptWithCredit(2101, "BKG1007", 40);
    screen->lbInv_Ref_No->setText("1007");
    listInvoiceLines();
    applyTyped("10");
    EXPECT_EQ(screen->lbTotalAmt->text(), "148.95");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "108.95");
}

TEST_F(DiscountDialogTest, ASavedInvoiceStoresItsEightFiguresOrNoneOfThem)
{
    modDataType::Sales_Inv inv = testdata::invoice(1005);
    inv.Paid_FC_Amount = 100;
    inv.Paid_Amount = 100;
    testdata::addInvoice(inv);
    screen->lbInv_No->setText("1005");
    listInvoiceLines();

    applyTyped("10");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "48.95");
    EXPECT_EQ(storedInvoice(1005), (QStringList{"13.95", "13.95", "15.5", "148.95", "148.95", "48.95", "1000",
                                                "Five then ten", "15.0", "15.0", "10.0"}));
    EXPECT_TRUE(messages.dialogs().empty());

    // A header that refuses its balance: the tax and total written before it are undone too, and
    // the screen shows the stored figures again.
    const QStringList stored = storedInvoice(1005);
    const QStringList shown = figures();
    dbtest::exec("CREATE TRIGGER no_balance BEFORE UPDATE OF Balance_Amount ON sales_invoice_master "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    applyTyped("20");
    EXPECT_EQ(storedInvoice(1005), stored);
    EXPECT_EQ(messages.dialogMessages(), QStringList{frmApplyDisc::failureMessage()});
    EXPECT_EQ(figures(), shown);
    EXPECT_EQ(frmApplyDisc::existing(), nullptr);
    EXPECT_TRUE(dbtest::loggedError(install->logText(), "modDBE.Update_Sales_Invoice_Master_Balance_Amount()", 19));
}

TEST_F(DiscountDialogTest, ASavedBookingAndASavedOrderStoreTheirFigures)
{
    modDataType::Bkg_Master b = bookingtest::booking(1007);
    b.Paid_FC_Amount = 20;
    bookingtest::addBooking(b);
    screen->Current_Form_Type = "BOOKING";
    screen->lbBkg_No->setText("1007");
    screen->lbDiscRate->setText("10.00");
    screen->lbBooking_Detail_List->AddRow(lineRow(4203, "STOCK_SALES", 1, 100, 0, 100));
    modGlobal::setBookingAllAmtAndRate();
    applyTyped("0");
    EXPECT_EQ(figures(), (QStringList{"0.00", "100.00", "0.00", "100.00", "15.50", "115.50", "95.50"}));
    EXPECT_EQ(bookingtest::rowText("select booking_disc_amount, booking_FC_disc_amount, booking_disc_percent, "
                                   "booking_total_amount, balance_amount, taxcode from booking_master where booking_id = 1007"),
              (QStringList{"Booking_Disc_Amount=0.0", "booking_FC_Disc_Amount=0.0", "Booking_Disc_Percent=0.0",
                           "Booking_Total_Amount=115.5", "Balance_Amount=95.5", "TaxCode=1000"}));

    modDataType::LPO_Master_Structure m;
    m.LPO_identity = 1003;
    m.LPO_No = "LPO1003";
    m.Vendor_Code = "VEC1000";
    ASSERT_EQ(modDBE::Insert_LPO_Master(m), 1);
    screen->Current_Form_Type = "PO";
    screen->lbPO_No->setText("1003");
    screen->lbPO_Detail_List->AddRow(poRow(4204, 2, 20));
    applyTyped("5");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());
    EXPECT_EQ(screen->lbTotalAmt->text(), "43.89");  // 40 - 2 + 1.90 + 3.99 of tax
    EXPECT_EQ(bookingtest::rowText("select lpo_discount_amount, lpo_discount_percent, lpo_TaxAmount, "
                                   "lpo_Total_Amount, balance_amount from LPO_master where LPO_identity = 1003"),
              (QStringList{"lpo_discount_amount=2.0", "lpo_discount_percent=5.0", "LPO_TaxAmount=5.89",
                           "LPO_total_amount=43.89", "balance_amount=43.89"}));
}

// ---- notes ------------------------------------------------------------------------------------------

class NotesDialogTest : public LinesTest {
protected:
    frmApplyNotes* pressNotes()
    {
        QTest::mouseClick(screen->cmdApplyNotes, Qt::LeftButton);
        frmApplyNotes* d = frmApplyNotes::existing();
        EXPECT_NE(d, nullptr);
        if (d) {
            EXPECT_TRUE(d->isVisible());
        }
        return d;
    }

    static void typeNotes(frmApplyNotes* d, const QString& text)
    {
        d->txtNotes->setFocus();
        d->txtNotes->selectAll();
        QTest::keyClick(d->txtNotes, Qt::Key_Delete);
        QTest::keyClicks(d->txtNotes, text);
    }

    bool closed()
    {
        flushDeletes();
        return frmApplyNotes::existing() == nullptr;
    }
};

TEST_F(NotesDialogTest, AnUnsavedDocumentsNotesStayOnTheScreen)
{
    screen->txtComment->setPlainText("Deliver at noon");
    frmApplyNotes* d = pressNotes();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->windowTitle(), "Apply Notes");
    EXPECT_EQ(d->size(), QSize(419, 306));
    EXPECT_EQ(d->callerType(), "INVOICE");
    EXPECT_EQ(d->txtNotes->toPlainText(), "Deliver at noon");

    typeNotes(d, "Ring twice");
    QTest::keyClick(d, Qt::Key_Escape);
    ASSERT_TRUE(closed());
    EXPECT_EQ(screen->txtComment->toPlainText(), "Deliver at noon");

    d = pressNotes();
    ASSERT_NE(d, nullptr);
    typeNotes(d, "Ring twice");
    QTest::mouseClick(d->cmdApply, Qt::LeftButton);
    EXPECT_EQ(screen->txtComment->toPlainText(), "Ring twice");
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_FALSE(closed());

    // At most 500 characters.
    typeNotes(d, QString(520, QLatin1Char('a')));
    EXPECT_EQ(d->txtNotes->toPlainText().size(), 500);
    QTest::mouseClick(d->cmdExit, Qt::LeftButton);
    EXPECT_TRUE(closed());
}

TEST_F(NotesDialogTest, EachSavedKindStoresCleanedNotesAndSaysSo)
{
    modDataType::Sales_Inv inv = testdata::invoice(1005);
    inv.Sales_Inv_Comments = "stored invoice";
    testdata::addInvoice(inv);
    modDataType::Bkg_Master b = bookingtest::booking(1007);
    b.Booking_Comments = "stored booking";
    bookingtest::addBooking(b);
    modDataType::LPO_Master_Structure m;
    m.LPO_identity = 1003;
    m.LPO_No = "LPO1003";
    m.LPO_Comments = "stored order";
    ASSERT_EQ(modDBE::Insert_LPO_Master(m), 1);
    screen->lbInv_No->setText("1005");
    screen->lbBkg_No->setText("1007");
    screen->lbPO_No->setText("1003");

    struct Case {
        const char* mode;
        const char* stored;
        const char* message;
        const char* column;
    } const cases[] = {
        {"INVOICE", "stored invoice", "Comments saved to invoice complete",
         "select Sales_Inv_Comments from sales_invoice_master where sales_inv_id = 1005"},
        {"BOOKING", "stored booking", "Comments saved to booking complete",
         "select Booking_Comments from booking_master where booking_id = 1007"},
        {"PO", "stored order", "Comments saved to PO complete",
         "select LPO_comments from LPO_master where LPO_identity = 1003"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        screen->Current_Form_Type = c.mode;
        screen->txtComment->setPlainText("what the screen holds");
        frmApplyNotes* d = pressNotes();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txtNotes->toPlainText(), c.stored);
        typeNotes(d, "  Tom's order  ");
        messages.clear();
        QTest::mouseClick(d->cmdApply, Qt::LeftButton);
        EXPECT_EQ(messages.dialogMessages(), QStringList{c.message});
        EXPECT_EQ(testdata::value(c.column).toString(), "Tom s order");
        EXPECT_EQ(screen->txtComment->toPlainText(), "  Tom's order  ");
        QTest::mouseClick(d->cmdApply, Qt::LeftButton);  // again: a second write and message
        EXPECT_EQ(messages.dialogMessages().size(), 2);
        QTest::mouseClick(d->cmdExit, Qt::LeftButton);
        ASSERT_TRUE(closed());
        d = pressNotes();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->txtNotes->toPlainText(), "Tom s order");
        QTest::keyClick(d->txtNotes, Qt::Key_Escape);
        ASSERT_TRUE(closed());
    }
}

TEST_F(NotesDialogTest, AFailedWriteSaysSoAndKeepsTheTypedNotes)
{
    screen->lbInv_No->setText("1099");  // no such invoice
    frmApplyNotes* d = pressNotes();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->txtNotes->toPlainText(), "");
    typeNotes(d, "lost?");
    QTest::mouseClick(d->cmdApply, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList{frmApplyNotes::failureMessage()});
    EXPECT_EQ(screen->txtComment->toPlainText(), "lost?");
    EXPECT_EQ(d->txtNotes->toPlainText(), "lost?");
    EXPECT_FALSE(closed());
}

}  // namespace
