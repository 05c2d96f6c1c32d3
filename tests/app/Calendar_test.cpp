#include "app/modGlobal.h"
#include "backoffice/Calendar.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Drives the picker through its controls instead of a modal loop.
struct RunnerScope {
    explicit RunnerScope(Calendar::ModalRunner r) { Calendar::setModalRunner(std::move(r)); }
    ~RunnerScope() { Calendar::setModalRunner(nullptr); }
};

QPushButton* dayButton(Calendar& c, int day)
{
    for (QPushButton* b : c.BevelButton1)
        if (b->isVisibleTo(&c) && b->text() == QString::number(day))
            return b;
    return nullptr;
}

QList<int> shownDays(Calendar& c)
{
    QList<int> days;
    for (QPushButton* b : c.BevelButton1)
        if (b->isVisibleTo(&c))
            days << b->text().toInt();
    return days;
}

int indexOfDay(Calendar& c, int day)
{
    for (int i = 0; i < 37; ++i)
        if (c.BevelButton1[static_cast<size_t>(i)]->isVisibleTo(&c) && c.BevelButton1[static_cast<size_t>(i)]->text() == QString::number(day))
            return i;
    return -1;
}

QString shown(Calendar& c)
{
    return c.PopupMonth->currentText() + " " + c.PopupYear->currentText();
}

const double kGiven = modGlobal::toSeconds(QDate(2024, 5, 17), QTime(14, 35, 20));

}  // namespace

TEST(Calendar, PickingADayReturnsItAtTheGivenTimeOfDay)
{
    RunnerScope scope([](Calendar& c) {
        EXPECT_EQ(c.windowTitle(), "Choose a Date");
        EXPECT_EQ(shown(c), "May 2024");
        ASSERT_NE(dayButton(c, 9), nullptr);
        dayButton(c, 9)->click();
    });
    const double picked = Calendar::GetDate(kGiven);
    EXPECT_EQ(modGlobal::toSqlDateTime(picked), "2024-05-09 14:35:20");
}

TEST(Calendar, CloseBoxReturnsTheFirstOfTheShownMonth)
{
    RunnerScope scope([](Calendar& c) {
        c.PushButton2->click();  // "<" to April
        c.PushButton1->click();  // ">" back to May
        c.PushButton1->click();  // June
        EXPECT_EQ(shown(c), "June 2024");
        c.close();
    });
    EXPECT_EQ(modGlobal::toSqlDateTime(Calendar::GetDate(kGiven)), "2024-06-01 14:35:20");
}

TEST(Calendar, RealModalLoopPicksAndEndsTheInstance)
{
    Calendar* seen = nullptr;
    QTimer::singleShot(0, [&] {
        seen = Calendar::instance();
        EXPECT_TRUE(seen->isVisible());
        EXPECT_TRUE(seen->isModal());
        dayButton(*seen, 31)->click();
    });
    EXPECT_EQ(modGlobal::toSqlDateTime(Calendar::GetDate(kGiven)), "2024-05-31 14:35:20");
    EXPECT_NE(seen, nullptr);
    // the next request builds a new window, which starts again from the date passed in
    RunnerScope scope([](Calendar& c) {
        EXPECT_EQ(shown(c), "May 2024");
        c.close();
    });
    EXPECT_EQ(modGlobal::toSqlDateTime(Calendar::GetDate(kGiven)), "2024-05-01 14:35:20");
}

TEST(Calendar, YearListRunsFrom1904PastTheCurrentYear)
{
    RunnerScope scope([](Calendar& c) {
        const int current = QDate::currentDate().year();
        EXPECT_EQ(c.PopupYear->itemText(0), "1904");
        EXPECT_NE(c.PopupYear->findText("2039"), -1);
        EXPECT_NE(c.PopupYear->findText("2040"), -1);
        EXPECT_NE(c.PopupYear->findText(QString::number(current + 20)), -1);
        EXPECT_EQ(c.PopupMonth->count(), 12);
        EXPECT_EQ(c.PopupMonth->itemText(8), "September");
        // stepping forward over 2039 goes on into 2040
        c.PopupYear->setCurrentIndex(c.PopupYear->findText("2039"));
        c.PopupMonth->setCurrentIndex(11);
        c.PushButton1->click();
        EXPECT_EQ(shown(c), "January 2040");
        // the last year of the list does not wrap
        c.PopupYear->setCurrentIndex(c.PopupYear->count() - 1);
        c.PopupMonth->setCurrentIndex(11);
        const QString last = shown(c);
        c.PushButton1->click();
        EXPECT_EQ(shown(c), last);
        // neither does January 1904
        c.PopupYear->setCurrentIndex(0);
        c.PopupMonth->setCurrentIndex(0);
        c.PushButton2->click();
        EXPECT_EQ(shown(c), "January 1904");
        c.PushButton1->click();
        EXPECT_EQ(shown(c), "February 1904");
        c.close();
    });
    Calendar::GetDate(kGiven);
}

TEST(Calendar, MonthPagesFollowTheGregorianCalendar)
{
    struct Case {
        int year, month, days, firstIndex;
    };
    const Case cases[] = {
        {2012, 2, 29, 3},   // Wednesday
        {2013, 2, 28, 5},   // Friday
        {2000, 2, 29, 2},   // Tuesday
        {2100, 2, 28, 1},   // Monday, not a leap year
        {2023, 1, 31, 0},   // starts on a Sunday
        {2022, 10, 31, 6},  // 31 days from a Saturday: the last day uses index 36
        {2044, 2, 29, 1},   // beyond 2039
    };
    for (const Case& k : cases) {
        RunnerScope scope([&](Calendar& c) {
            QList<int> expected;
            for (int d = 1; d <= k.days; ++d)
                expected << d;
            EXPECT_EQ(shownDays(c), expected) << k.year << "-" << k.month;
            EXPECT_EQ(indexOfDay(c, 1), k.firstIndex) << k.year << "-" << k.month;
            EXPECT_EQ(indexOfDay(c, k.days), k.firstIndex + k.days - 1);
            c.close();
        });
        Calendar::GetDate(modGlobal::toSeconds(QDate(k.year, k.month, 15)));
    }
}

TEST(Calendar, CurrentMonthButtonAndPopupsMoveTheDate)
{
    RunnerScope scope([](Calendar& c) {
        c.PopupYear->setCurrentIndex(c.PopupYear->findText("2012"));
        c.PopupMonth->setCurrentIndex(1);
        EXPECT_EQ(shown(c), "February 2012");
        EXPECT_EQ(shownDays(c).size(), 29);
        c.PushButton2->click();
        EXPECT_EQ(shown(c), "January 2012");
        c.PushButton2->click();
        EXPECT_EQ(shown(c), "December 2011");
        const QDate today = QDate::currentDate();
        c.PushButton3->click();  // "-": the current month, window stays open
        EXPECT_EQ(c.PopupMonth->currentIndex(), today.month() - 1);
        EXPECT_EQ(c.PopupYear->currentText(), QString::number(today.year()));
        EXPECT_TRUE(c.isVisible());
        EXPECT_EQ(c.whichDate.date(), QDate(today.year(), today.month(), 1));
        c.close();
    });
    const double r = Calendar::GetDate(kGiven);
    EXPECT_EQ(modGlobal::dateOfSeconds(r).day(), 1);
}

TEST(Calendar, ControlsCarryTheirNamesAndPlaces)
{
    RunnerScope scope([](Calendar& c) {
        EXPECT_EQ(c.size(), QSize(213, 229));
        EXPECT_EQ(c.findChild<QComboBox*>("PopupMonth"), c.PopupMonth);
        EXPECT_EQ(c.findChild<QComboBox*>("PopupYear"), c.PopupYear);
        EXPECT_EQ(c.findChild<QPushButton*>("BevelButton1_36"), c.BevelButton1[36]);
        EXPECT_EQ(c.BevelButton1[36]->geometry(), QRect(13 + 27, 61 + 23 * 5, 24, 22));
        EXPECT_EQ(c.findChild<QLabel*>("StaticText1_6"), c.StaticText1[6]);
        EXPECT_EQ(c.StaticText1[0]->text(), "S");
        EXPECT_EQ(c.PushButton1->text(), ">");
        EXPECT_EQ(c.PushButton2->text(), "<");
        EXPECT_EQ(c.PushButton3->text(), "-");
        EXPECT_EQ(c.PushButton1->geometry(), QRect(127, 200, 26, 16));
        c.close();
    });
    Calendar::GetDate(kGiven);
}
