// The calendar window and its event loader, driven as a user drives them.
#include "CalendarTestSupport.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/CalendarEventClass.h"
#include "data/DbTestSupport.h"
#include "data/LogWatch.h"
#include "reports/documents/ReportBuilders.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/engine/VedozAzuzov.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace caltest;

namespace {

class CalendarWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        closeWindows();
        ReportBuilders::reset();
    }

    frmCalendarEvent* open()
    {
        frmCalendarEvent* w = frmCalendarEvent::instance();
        w->Canvas1->grab();  // the first drawing gives the cells their places
        return w;
    }

    QString shownMonth(frmCalendarEvent* w) { return modGlobal::toSqlDate(w->Canvas1->CalendarDate).left(7); }

    std::vector<modDBE::CalendarEvent> eventsOf(frmCalendarEvent* w, const QString& summary)
    {
        std::vector<modDBE::CalendarEvent> out;
        for (const CalendarEvent& e : w->Canvas1->Events) {
            if (e.Summary == summary)
                out.push_back(e);
        }
        return out;
    }

    ScriptedMessages messages;
    TempInstall install;
};

QStringList starts(const std::vector<modDBE::CalendarEvent>& events)
{
    QStringList out;
    for (const auto& e : events)
        out << modGlobal::toSqlDateTime(e.FromDate);
    return out;
}

}  // namespace

TEST_F(CalendarWindow, OpensFullScreenOnTodaysMonthWithPaperA4AndNoDayPressed)
{
    frmCalendarEvent* w = open();
    const QDate today = QDate::currentDate();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(w->isFullScreen());
    EXPECT_EQ(w->windowTitle(), "Calendar Event Viewer");
    EXPECT_EQ(shownMonth(w), today.toString("yyyy-MM"));
    EXPECT_EQ(w->Months->Text(), QLocale::c().monthName(today.month()));
    EXPECT_EQ(w->Year->text(), QString::number(today.year()));
    EXPECT_EQ(w->pmPaperSize->Text(), "A4");
    EXPECT_EQ(w->pmPaperSize->ListCount(), 4);
    EXPECT_EQ(w->DateSelected->text(), "00/00/00");
    EXPECT_EQ(w->Canvas1->SelectionType, 3);
    for (QWidget* hidden : {static_cast<QWidget*>(w->Months), static_cast<QWidget*>(w->Year), w->LittleArrows1,
                            static_cast<QWidget*>(w->PushButton2), static_cast<QWidget*>(w->PushButton3)})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    EXPECT_TRUE(w->PushButton1->isVisible());
    EXPECT_EQ(frmCalendarEvent::instance(), w);  // a second press brings the same window
}

TEST_F(CalendarWindow, MonthStepsCrossTheYearEndAndTodayComesBack)
{
    frmCalendarEvent* w = open();
    const QDate today = QDate::currentDate();
    const QDate first(today.year(), today.month(), 1);
    // Forward through the next December into January.
    const int toJanuary = 13 - today.month();
    for (int i = 1; i <= toJanuary; ++i) {
        QTest::mouseClick(w->lbNextMonth, Qt::LeftButton);
        ASSERT_EQ(shownMonth(w), first.addMonths(i).toString("yyyy-MM")) << i;
    }
    EXPECT_EQ(w->Months->Text(), "January");
    EXPECT_EQ(w->Year->text(), QString::number(today.year() + 1));
    EXPECT_FALSE(w->ChangedByCode);
    // Back over the year end again.
    QTest::mouseClick(w->lbPreviousMonth, Qt::LeftButton);
    EXPECT_EQ(w->Months->Text(), "December");
    EXPECT_EQ(shownMonth(w), QString("%1-12").arg(today.year()));

    // A pressed day stays in DateSelected while "Today" brings the month back.
    w->Canvas1->grab();
    QTest::mouseClick(w->Canvas1, Qt::LeftButton, {}, w->Canvas1->cellCentre(2, 3));
    const QString pressed = w->DateSelected->text();
    EXPECT_TRUE(pressed.startsWith(QString::number(today.year()) + "-12-")) << pressed.toStdString();
    QTest::mouseClick(w->PushButton1, Qt::LeftButton);
    EXPECT_EQ(shownMonth(w), today.toString("yyyy-MM"));
    EXPECT_EQ(w->Months->ListIndex(), today.month() - 1);
    EXPECT_EQ(w->DateSelected->text(), pressed);

    // The hidden year field re-dates the canvas once it holds four digits, and takes digits only.
    w->Year->setText("203");
    EXPECT_EQ(shownMonth(w), today.toString("yyyy-MM"));
    w->Year->setText("2031");
    EXPECT_EQ(shownMonth(w), today.toString("2031-MM"));
    w->LittleArrows1_Down();
    EXPECT_EQ(shownMonth(w), today.toString("2030-MM"));
    EXPECT_TRUE(w->Year_KeyDown('x'));
    EXPECT_FALSE(w->Year_KeyDown('7'));
    w->Months->setListIndex(1);  // February, from the 1st: never rolls into March
    EXPECT_EQ(shownMonth(w), "2030-02");

    // Esc closes the window; the next use is a new one on today's month.
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmCalendarEvent::existing(), nullptr);
    EXPECT_EQ(shownMonth(open()), today.toString("yyyy-MM"));
}

TEST_F(CalendarWindow, DoubleClickLaysTheDayOutForTheChosenPaperInThePreview)
{
    struct Call {
        int paper;
        QString day;
        bool printDirectly;
        VedozAzuzov* engine;
        int company;
    };
    std::vector<Call> calls;
    for (int p = 0; p < 4; ++p) {
        ReportBuilders::table().calendarDay.paper[size_t(p)] = [&calls, p](double d, bool print, VedozAzuzov& e, int c) {
            calls.push_back({p, modGlobal::toSqlDate(d), print, &e, c});
            return 0;
        };
    }
    frmCalendarEvent* w = open();
    const QDate first = modGlobal::dateOfSeconds(w->Canvas1->CalendarDate);
    const QDate cellDay = first.addDays(-(first.dayOfWeek() % 7));  // row 1, column 1
    for (int p = 0; p < 4; ++p) {
        w->pmPaperSize->setListIndex(p);
        QTest::mouseDClick(w->Canvas1, Qt::LeftButton, {}, w->Canvas1->cellCentre(1, 1));
        // The second press of a double click arrives as a press.
        QTest::mouseClick(w->Canvas1, Qt::LeftButton, {}, w->Canvas1->cellCentre(1, 1));
    }
    ASSERT_GE(calls.size(), 4u);
    ASSERT_NE(frmShowReport::existing(), nullptr);
    for (int p = 0; p < 4; ++p) {
        auto it = std::find_if(calls.begin(), calls.end(), [p](const Call& c) { return c.paper == p; });
        ASSERT_NE(it, calls.end()) << p;
        EXPECT_EQ(it->day, cellDay.toString("yyyy-MM-dd"));
        EXPECT_FALSE(it->printDirectly);
        EXPECT_EQ(it->engine, &frmShowReport::existing()->VedozAzuzov1->engine());
        EXPECT_EQ(it->company, 100);
    }
    EXPECT_EQ(w->DateSelected->text(), cellDay.toString("yyyy-MM-dd"));

    // The program's own day report for the paper: the preview opens on that day's report.
    frmShowReport::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ReportBuilders::reset();
    QTest::mouseClick(w->Canvas1, Qt::LeftButton, {}, w->Canvas1->cellCentre(2, 2));
    QTest::mouseClick(w->Canvas1, Qt::LeftButton, {}, w->Canvas1->cellCentre(2, 2));
    ASSERT_NE(frmShowReport::existing(), nullptr);
    EXPECT_TRUE(frmShowReport::existing()->isVisible());
    const VedozAzuzov& shown = frmShowReport::existing()->VedozAzuzov1->engine();
    ASSERT_TRUE(shown.preview().exists);
    const QString plain = shown.page(0).plainText();
    EXPECT_TRUE(plain.contains("Calendar Events"));
    EXPECT_TRUE(plain.contains("Date : " + cellDay.addDays(8).toString("yyyy-MM-dd")));
    EXPECT_TRUE(w->isVisible());
}

TEST_F(CalendarWindow, LoaderMakesEventsOfOpenLinesWithAllDayDaysOverAMonthEnd)
{
    // Phase 1: invoice rental and service lines not returned.
    invoiceLine("INV1000", "ITE1", at(2024, 5, 30, 10), at(2024, 6, 2, 10), "RENT_SALES");
    invoiceLine("INV1001", "ITE2", at(2024, 5, 6, 10), at(2024, 5, 6, 12, 30), "RENT_SALES");
    invoiceLine("INV1002", "ITE3", at(2024, 5, 6, 9), at(2024, 5, 8, 17, 30), "SERVICE_SALES");
    invoiceLine("INV1003", "ITE4", at(2024, 5, 9, 9), at(2024, 5, 9, 9), "RENT_SALES");
    invoiceLine("INV1004", "ITE5", at(2024, 5, 6, 10), at(2024, 5, 7, 10), "RENT_SALES", 1);   // returned
    invoiceLine("INV1005", "ITE6", at(2024, 5, 6, 10), at(2024, 5, 7, 10), "REFUND_RENT");     // refund
    invoiceLine("INV1006", "ITE7", at(2004, 5, 6, 10), at(2004, 5, 6, 11), "SERVICE_SALES");   // years ago
    invoiceLine("INV1007", "ITE8", at(2024, 5, 6, 10), at(2024, 5, 6, 11), "STOCK_SALES");     // no rental
    // Phase 2: booking rental and service lines neither invoiced nor returned.
    bookingLine("BKG1000", "ITE1", at(2024, 5, 10, 8), at(2024, 5, 10, 9), "RENT_SALES", at(2024, 5, 1));
    bookingLine("BKG1001", "ITE2", at(2024, 5, 10, 8), at(2024, 5, 11, 8), "RENT_SALES", at(2024, 5, 1), 1005);
    bookingLine("BKG1002", "ITE3", at(2024, 5, 10, 8), at(2024, 5, 11, 8), "REFUND_RENT_SALES", at(2024, 5, 1));
    // Phase 3: the other lines of such bookings, on their last update's day.
    bookingLine("BKG1003", "ITE10", 0, 0, "STOCK_SALES", at(2024, 5, 3, 14, 25));
    bookingLine("BKG1003", "ITE11", 0, 0, "NON_STOCK_SALES", at(2024, 5, 3, 14, 25));
    bookingLine("BKG1003", "ITE12", 0, 0, "MISCELLANEOUS_SALES", at(2024, 5, 4, 9));
    bookingLine("BKG1004", "ITE13", 0, 0, "STOCK_SALES", at(2024, 5, 4, 9), 1003);  // invoiced

    frmCalendarEvent* w = open();
    const auto monthEnd = eventsOf(w, "ITE1-INV1000");
    EXPECT_EQ(starts(monthEnd), (QStringList{"2024-05-30 00:00:00", "2024-05-31 00:00:00", "2024-06-01 00:00:00",
                                             "2024-06-02 00:00:00"}));
    for (const auto& e : monthEnd) {
        EXPECT_TRUE(e.AllDayEvent);
        EXPECT_EQ(modGlobal::toSqlDateTime(e.ToDate), "2024-06-02 00:00:00");
        EXPECT_EQ(e.Sales_Flag, "RENT_SALES");
        EXPECT_EQ(e.Document_Type, "INVOICE");
    }
    const auto timed = eventsOf(w, "ITE2-INV1001");
    ASSERT_EQ(timed.size(), 1u);
    EXPECT_FALSE(timed[0].AllDayEvent);
    EXPECT_EQ(modGlobal::toSqlDateTime(timed[0].ToDate), "2024-05-06 12:30:00");
    const auto span = eventsOf(w, "ITE3-INV1002");
    ASSERT_EQ(span.size(), 1u);
    EXPECT_FALSE(span[0].AllDayEvent);
    EXPECT_EQ(eventsOf(w, "ITE4-INV1003").size(), 1u);
    EXPECT_TRUE(eventsOf(w, "ITE4-INV1003")[0].AllDayEvent);
    EXPECT_TRUE(eventsOf(w, "ITE5-INV1004").empty());
    EXPECT_TRUE(eventsOf(w, "ITE6-INV1005").empty());
    EXPECT_EQ(eventsOf(w, "ITE7-INV1006").size(), 1u);
    EXPECT_TRUE(eventsOf(w, "ITE8-INV1007").empty());
    ASSERT_EQ(eventsOf(w, "ITE1-BKG1000").size(), 1u);
    EXPECT_EQ(eventsOf(w, "ITE1-BKG1000")[0].Document_Type, "BOOKING");
    EXPECT_TRUE(eventsOf(w, "ITE2-BKG1001").empty());
    EXPECT_TRUE(eventsOf(w, "ITE3-BKG1002").empty());
    for (const char* s : {"ITE10-BKG1003", "ITE11-BKG1003", "ITE12-BKG1003"}) {
        const auto e = eventsOf(w, s);
        ASSERT_EQ(e.size(), 1u) << s;
        EXPECT_TRUE(e[0].AllDayEvent);
        EXPECT_EQ(e[0].Document_Type, "BOOKING");
    }
    EXPECT_EQ(modGlobal::toSqlDateTime(eventsOf(w, "ITE10-BKG1003")[0].FromDate), "2024-05-03 00:00:00");
    EXPECT_TRUE(eventsOf(w, "ITE13-BKG1004").empty());
    for (size_t i = 1; i < w->Canvas1->Events.size(); ++i)
        EXPECT_LE(w->Canvas1->Events[i - 1].FromDate, w->Canvas1->Events[i].FromDate);

    // In May 2024: orange invoice days, grey booking stock lines, yellow timed rental, magenta booking.
    w->Canvas1->SetDate(at(2024, 5, 1));
    w->Canvas1->grab();
    QHash<QString, QColor> colours;
    for (const auto& bar : w->Canvas1->lastDrawing().bars)
        colours.insert(bar.label.section(' ', -1), bar.color);
    EXPECT_EQ(colours.value("ITE1-INV1000"), QColor(255, 170, 0));
    EXPECT_EQ(colours.value("ITE10-BKG1003"), QColor(200, 200, 200));
    EXPECT_EQ(colours.value("ITE2-INV1001"), QColor(255, 255, 0));
    EXPECT_EQ(colours.value("ITE1-BKG1000"), QColor(255, 0, 255));
}

TEST_F(CalendarWindow, LoaderStopsAtADatabaseErrorKeepingEarlierEvents)
{
    invoiceLine("INV1000", "ITE1", at(2024, 5, 6, 10), at(2024, 5, 6, 11), "RENT_SALES");
    dbtest::dropTable("booking_detail");
    LogWatch log(install);
    frmCalendarEvent* w = open();
    EXPECT_EQ(w->Canvas1->Events.size(), 1u);
    EXPECT_EQ(w->Canvas1->SelectionType, 3);
    EXPECT_EQ(dbtest::logged(log.text(), "modDBE.setCalendarEvent()").size(), 1);
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(CalendarWindow, AllDayDaysUnderADaylightSavingTimeZone)
{
    TimeZone berlin("Europe/Berlin");
    invoiceLine("INV1000", "ITE1", at(2024, 3, 30, 2, 30), at(2024, 4, 1, 2, 30), "RENT_SALES");
    invoiceLine("INV1001", "ITE2", at(2024, 10, 26, 2, 30), at(2024, 10, 28, 2, 30), "SERVICE_SALES");
    frmCalendarEvent* w = open();
    EXPECT_EQ(starts(eventsOf(w, "ITE1-INV1000")),
              (QStringList{"2024-03-30 00:00:00", "2024-03-31 00:00:00", "2024-04-01 00:00:00"}));
    EXPECT_EQ(starts(eventsOf(w, "ITE2-INV1001")),
              (QStringList{"2024-10-26 00:00:00", "2024-10-27 00:00:00", "2024-10-28 00:00:00"}));
    // The change day's cell shows its own event and a click on it gives that day.
    w->Canvas1->SetDate(at(2024, 3, 1));
    w->Canvas1->grab();
    QTest::mouseClick(w->Canvas1, Qt::LeftButton, {}, w->Canvas1->cellCentre(6, 1));  // Sunday 31 March
    EXPECT_EQ(w->DateSelected->text(), "2024-03-31");
    int onTheDay = 0;
    for (const auto& bar : w->Canvas1->lastDrawing().bars)
        onTheDay += bar.label == " ITE1-INV1000" ? 1 : 0;
    EXPECT_EQ(onTheDay, 3);
}
