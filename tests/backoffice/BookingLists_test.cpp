// The booking search list and the pending booking list, opened from the sales screen's labels and
// driven with the keyboard and the mouse.
#include "ReturnFixture.h"

#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/frmBookingMasterList.h"
#include "backoffice/frmPendingBookingMasterList.h"
#include "data/BookingTestData.h"

namespace {

class BookingLists : public ReturnTest {
protected:
    static void addBooking(int id, const char* customerCode, const char* name, double date, double paid = 0)
    {
        modDataType::Bkg_Master r = bookingtest::booking(id);
        r.Customer_Code = customerCode;
        r.Customer_Name = name;
        r.Booking_Date = date;
        r.Paid_Amount = r.Paid_FC_Amount = paid;
        bookingtest::addBooking(r);
    }

    frmBookingMasterList* openSearch()
    {
        screen->show();
        QTest::mouseClick(screen->lbBkg_No, Qt::LeftButton);
        EXPECT_FALSE(modal.empty());
        auto* w = modal.empty() ? nullptr : qobject_cast<frmBookingMasterList*>(modal.back().data());
        if (w)
            w->show();
        return w;
    }

    void search(frmBookingMasterList* w, const QString& mode, const QString& text)
    {
        w->pmBookingSearchBy->setListIndex(w->pmBookingSearchBy->findText(mode));
        pressReturn(w->txtSearchBooking, text);
    }

    static QStringList ids(const ListBox* list)
    {
        QStringList out;
        for (int r = 0; r < list->ListCount(); ++r)
            out << list->Cell(r, 0);
        return out;
    }
};

}  // namespace

TEST_F(BookingLists, SearchModesFindBookingsAndAPickLoadsTheBooking)
{
    addBooking(1000, "CUC1000", "CASH", testdata::at(2024, 5, 1));
    addBooking(1001, "CUC1007", "Ann Lee", testdata::at(2024, 5, 3));
    addBooking(1002, "CUC1007", "Joanne Bay", testdata::at(2024, 5, 2));
    bookingtest::addBookingLine(bookingtest::bookingLine(5000, 1001));

    frmBookingMasterList* w = openSearch();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Booking Search");
    EXPECT_EQ(w->callerType(), "BookingForm");
    EXPECT_EQ(w->pmBookingSearchBy->Text(), "By Booking No");
    EXPECT_EQ(w->focusWidget(), w->txtSearchBooking);
    EXPECT_EQ(ids(w->lbBookingMasterSearch), (QStringList{"1001", "1002", "1000"}));

    const struct {
        const char* mode;
        const char* text;
        QStringList found;
    } cases[] = {
        {"By Booking No", "1002", {"1002"}},
        {"By Booking No", "BKG1002", {}},
        {"By Booking No", "", {}},
        {"By Customer Name", "ann", {"1001", "1002"}},
        {"By Customer Name", "  jo'anne ", {}},
        {"By Customer Name", "", {"1001", "1002", "1000"}},
        {"By Customer ID", "1007", {"1001", "1002"}},
        {"By Customer ID", "CUC1007", {}},
    };
    for (const auto& c : cases) {
        search(w, c.mode, c.text);
        QStringList found = ids(w->lbBookingMasterSearch);
        if (QString(c.mode) == "By Customer ID")
            found.sort();
        EXPECT_EQ(found, c.found) << c.mode << " " << c.text;
        EXPECT_EQ(w->focusWidget(), w->txtSearchBooking);
    }
    // The search text is cleaned where the user sees it.
    search(w, "By Customer Name", "  jo'anne ");
    EXPECT_EQ(w->txtSearchBooking->text(), "jo anne");
    search(w, "By Booking No", "999");
    EXPECT_EQ(w->lbBookingMasterSearch->ListCount(), 0);
    // "Last 100 Records" lists at once.
    w->pmBookingSearchBy->setListIndex(w->pmBookingSearchBy->findText("Last 100 Records"));
    EXPECT_EQ(ids(w->lbBookingMasterSearch), (QStringList{"1001", "1002", "1000"}));

    // Return with no row selected picks nothing; a selected row is loaded and the list closes.
    QTest::keyClick(w->lbBookingMasterSearch, Qt::Key_Return);
    EXPECT_EQ(frmBookingMasterList::existing(), w);
    clickRow(w->lbBookingMasterSearch, 0);
    QTest::keyClick(w->lbBookingMasterSearch, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(frmBookingMasterList::existing(), nullptr);
    EXPECT_EQ(screen->lbBkg_No->text(), "1001");
    EXPECT_EQ(screen->lbCust_Name->text(), "Ann Lee");
}

TEST_F(BookingLists, APendingBookingBecomesTheInvoiceWithItsBalanceLessTheDeposits)
{
    bookingtest::addItem(1005, "1", 10);
    bookingtest::addItem(1006, "1", 10);
    addBooking(1003, "CUC1007", "Ann Lee", testdata::at(2024, 5, 4), 40);
    bookingtest::addBookingLine(bookingtest::bookingLine(5001, 1003, 1005));
    bookingtest::addBookingLine(bookingtest::bookingLine(5002, 1003, 1006));
    addBooking(1004, "CUC1008", "Bob Stone", testdata::at(2024, 5, 5));
    bookingtest::addBookingLine(bookingtest::bookingLine(5003, 1004, 1005));
    addBooking(1005, "CUC1008", "Bob Stone", testdata::at(2024, 5, 6));  // nothing to invoice
    modDataType::Bkg_Detail invoiced = bookingtest::bookingLine(5004, 1005, 1005);
    invoiced.Invoiced_Id = 1000;
    bookingtest::addBookingLine(invoiced);

    screen->show();
    QTest::mouseClick(screen->lbInv_Ref_No, Qt::LeftButton);
    frmPendingBookingMasterList* w = frmPendingBookingMasterList::existing();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Pending Booking List");
    ListBox* list = w->lbPendingBookingList;
    EXPECT_EQ(ids(list), (QStringList{"1004", "1003"}));
    EXPECT_EQ(list->Cell(1, 2), "Ann Lee");

    clickRow(list, 1, true);
    flushDeletes();
    EXPECT_EQ(frmPendingBookingMasterList::existing(), nullptr);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 2);
    EXPECT_EQ(screen->lbInv_Detail->Cell(0, 2), "5001");
    EXPECT_EQ(screen->lbInv_Ref_No->text(), "1003");
    EXPECT_EQ(screen->lbCust_Name->text(), "Ann Lee");
    const double total = modGlobal::leadingNumber(screen->lbTotalAmt->text());
    EXPECT_GT(total, 0);
    EXPECT_EQ(screen->lbBalanceAmt->text(), modGlobal::getRoundedAndFormatedWith2DigitString(total - 40));
    EXPECT_TRUE(screen->lbInv_No->text().isEmpty());

    // With lines on the invoice the list is refused.
    QTest::mouseClick(screen->lbInv_Ref_No, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{"Please Start Over the Invoice first"});
    EXPECT_EQ(frmPendingBookingMasterList::existing(), nullptr);

    // Nothing paid: the balance is the total; picked with Return.
    resetScreen();
    QTest::mouseClick(screen->lbInv_Ref_No, Qt::LeftButton);
    w = frmPendingBookingMasterList::existing();
    ASSERT_NE(w, nullptr);
    clickRow(w->lbPendingBookingList, 0);
    QTest::keyClick(w->lbPendingBookingList, Qt::Key_Return);
    flushDeletes();
    EXPECT_EQ(screen->lbInv_Ref_No->text(), "1004");
    EXPECT_EQ(screen->lbBalanceAmt->text(), screen->lbTotalAmt->text());

    // Esc leaves the screen as it was.
    resetScreen();
    QTest::mouseClick(screen->lbInv_Ref_No, Qt::LeftButton);
    QTest::keyClick(frmPendingBookingMasterList::existing(), Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(frmPendingBookingMasterList::existing(), nullptr);
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
}
