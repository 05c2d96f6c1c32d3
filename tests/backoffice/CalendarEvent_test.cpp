// The calendar of events: the painted month grid, its events and clicks, the event loader, and
// the calendar window driven as a user drives it.
#include "CalendarTestSupport.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/CalendarEventClass.h"
#include "data/DbTestSupport.h"
#include "data/LogWatch.h"
#include "reports/documents/ReportBuilders.h"
#include "reports/engine/ReportPreview_ui.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyleHints>
#include <QTest>

using namespace caltest;

namespace {

// A canvas at the calendar window's design size, opened and drawn on the month of `date`.
struct Canvas {
    CalendarEventClass c;
    explicit Canvas(double date, int width = 948, int height = 482)
    {
        c.resize(width, height);
        c.Event_Open();
        c.SetDate(date);
        draw();
    }
    void draw() { c.grab(); }
    const CalendarEventClass::DrawnCell& cell(const QDate& day) const
    {
        for (const auto& cell : c.lastDrawing().cells) {
            if (modGlobal::dateOfSeconds(cell.day) == day)
                return cell;
        }
        static CalendarEventClass::DrawnCell none;
        ADD_FAILURE() << "no cell for " << day.toString().toStdString();
        return none;
    }
    QStringList labels() const
    {
        QStringList out;
        for (const auto& b : c.lastDrawing().bars)
            out << b.label;
        return out;
    }
};

modDBE::CalendarEvent event(double from, double to, const QString& summary, bool allDay, const QString& flag,
                            const QString& type)
{
    modDBE::CalendarEvent e;
    e.FromDate = from;
    e.ToDate = to;
    e.Summary = summary;
    e.AllDayEvent = allDay;
    e.Sales_Flag = flag;
    e.Document_Type = type;
    return e;
}

QDate dayOf(double s)
{
    return modGlobal::dateOfSeconds(s);
}

}  // namespace

TEST(CalendarCanvas, MonthGridsOfFourFiveAndSixRowsStartOnTheSundayBeforeTheFirst)
{
    struct Case {
        QDate month;
        int rows;
        int cellHeight;
        QDate firstCell;
        QString title;
    };
    const Case cases[] = {
        {QDate(2015, 2, 14), 4, 109, QDate(2015, 2, 1), "February 2015"},   // 28 days from a Sunday
        {QDate(2024, 9, 30), 5, 87, QDate(2024, 9, 1), "September 2024"},   // 30 days from a Sunday
        {QDate(2015, 5, 31), 6, 72, QDate(2015, 4, 26), "May 2015"},        // 31 days from a Friday
        {QDate(2015, 8, 1), 6, 72, QDate(2015, 7, 26), "August 2015"},      // 31 days from a Saturday
        {QDate(2023, 12, 25), 6, 72, QDate(2023, 11, 26), "December 2023"}, // its next month is in 2024
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.title.toStdString());
        Canvas v(modGlobal::toSeconds(k.month, QTime(15, 20)));
        const auto& d = v.c.lastDrawing();
        EXPECT_EQ(d.rows, k.rows);
        EXPECT_EQ(d.title, k.title);
        EXPECT_EQ(v.c.cellWidthNow(), 134);
        EXPECT_EQ(v.c.cellHeightNow(), k.cellHeight);
        EXPECT_EQ(v.c.DayNumberBoxHeight, 17);
        EXPECT_EQ(v.c.headerSizeNow(), 39);
        ASSERT_EQ(d.cells.size(), size_t(k.rows * 7));
        EXPECT_EQ(dayOf(d.cells.front().day), k.firstCell);
        // Every day once, in order; the shown date has moved to the 1st at its time of day.
        for (size_t i = 1; i < d.cells.size(); ++i)
            EXPECT_EQ(dayOf(d.cells[i].day), k.firstCell.addDays(qint64(i)));
        EXPECT_EQ(modGlobal::toSqlDateTime(v.c.CalendarDate),
                  QDate(k.month.year(), k.month.month(), 1).toString("yyyy-MM-dd") + " 15:20:00");
        EXPECT_EQ(d.dayNames, QString("Sunday-Monday-Tuesday-Wednesday-Thursday-Friday-Saturday").split('-'));
        EXPECT_TRUE(d.gridDrawn);
    }
}

TEST(CalendarCanvas, CellColoursTodayWeekendsNeighbourMonthsAndTheGraphicsSwitch)
{
    const QDate today = QDate::currentDate();
    Canvas v(modGlobal::nowSeconds());
    EXPECT_EQ(v.cell(today).fill, QColor(222, 206, 214));
    const QDate first(today.year(), today.month(), 1);
    const QDate before = first.addDays(-1);
    const QDate firstSaturday = first.addDays((6 - first.dayOfWeek() + 7) % 7);
    const QDate weekday = firstSaturday == today.addDays(-2) || firstSaturday.addDays(-1) == today
                              ? firstSaturday.addDays(4)
                              : firstSaturday.addDays(-1);
    if (firstSaturday != today) {
        EXPECT_EQ(v.cell(firstSaturday).fill, QColor(237, 237, 237));
    }
    if (weekday != today && weekday.month() == first.month()) {
        EXPECT_EQ(v.cell(weekday).fill, QColor(255, 255, 255));
    }
    if (first.dayOfWeek() != 7) {  // a leading cell of the previous month
        EXPECT_EQ(v.cell(before).fill, QColor(204, 204, 204));
        EXPECT_EQ(v.cell(before).number, QColor(120, 120, 120));
    }

    // Today in a neighbouring month's cell keeps that cell's fill.
    Canvas next(modGlobal::toSeconds(first.addMonths(1)));
    for (const auto& cell : next.c.lastDrawing().cells) {
        if (dayOf(cell.day) == today) {
            EXPECT_EQ(cell.fill, QColor(204, 204, 204));
        }
    }

    // Without graphics: no fills, no grid; numbers, names and bars are drawn all the same.
    Canvas plain(at(2024, 5, 10));
    plain.c.DrawGraphics = false;
    plain.c.AddEvent(event(at(2024, 5, 10, 9), at(2024, 5, 10, 11, 30), "ITE1-INV1000", false, "RENT_SALES", "INVOICE"));
    plain.draw();
    EXPECT_FALSE(plain.c.lastDrawing().gridDrawn);
    for (const auto& cell : plain.c.lastDrawing().cells)
        EXPECT_FALSE(cell.fill.isValid());
    EXPECT_EQ(plain.c.lastDrawing().dayNames.size(), 7);
    EXPECT_EQ(plain.labels(), QStringList{"09:00-11:30 ITE1-INV1000"});
}

TEST(CalendarCanvas, DayNamesFollowTheColumnWidthUnlessAStyleIsChosen)
{
    Canvas wide(at(2024, 5, 1));
    EXPECT_EQ(wide.c.lastDrawing().dayNames.at(3), "Wednesday");

    QFont f("Liberation Sans");
    f.setPixelSize(13);
    const QFontMetrics m(f);
    // Columns narrower than "Wednesday" but as wide as "Thur": the short names.
    Canvas narrow(at(2024, 5, 1), (m.horizontalAdvance("Wednesday") - 2 + 1) * 7);
    ASSERT_GE(narrow.c.cellWidthNow(), m.horizontalAdvance("Thur"));
    EXPECT_EQ(narrow.c.lastDrawing().dayNames, QString("Sun-Mon-Tue-Wed-Thur-Fri-Sat").split('-'));
    // Narrower than "Thur": letters.
    Canvas tiny(at(2024, 5, 1), (m.horizontalAdvance("Thur") - 2 + 1) * 7);
    EXPECT_EQ(tiny.c.lastDrawing().dayNames, QString("S-M-T-W-T-F-S").split('-'));

    wide.c.DayNameStyle = 2;
    wide.draw();
    EXPECT_EQ(wide.c.lastDrawing().dayNames.at(0), "S");
    tiny.c.DayNameStyle = 1;
    tiny.draw();
    EXPECT_EQ(tiny.c.lastDrawing().dayNames.at(4), "Thur");
}

TEST(CalendarCanvas, EventBarsLabelsColoursOrderAndShortening)
{
    Canvas v(at(2024, 5, 6));
    auto& c = v.c;
    // Colour rules, first match wins.
    struct Case {
        bool allDay;
        const char* flag;
        const char* type;
        QColor color;
    };
    const Case cases[] = {
        {true, "SERVICE_SALES", "BOOKING", QColor(0, 127, 255)},     {true, "RENT_SALES", "INVOICE", QColor(255, 170, 0)},
        {true, "stock_sales", "booking", QColor(200, 200, 200)},     {true, "RENT_SALES", "BOOKING", QColor(255, 0, 255)},
        {false, "SERVICE_SALES", "BOOKING", QColor(255, 0, 255)},    {false, "service_sales", "INVOICE", QColor(0, 127, 255)},
        {false, "RENT_SALES", "INVOICE", QColor(255, 255, 0)},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        c.Events.clear();
        const Case& k = cases[i];
        c.AddEvent(event(at(2024, 5, 7, 9), at(2024, 5, 7, 10), "X", k.allDay, k.flag, k.type));
        v.draw();
        ASSERT_EQ(c.lastDrawing().bars.size(), 1u) << i;
        EXPECT_EQ(c.lastDrawing().bars.front().color, k.color) << i;
    }

    // Labels: times joined by a hyphen; an end on another day shows its date; all-day begins with
    // a blank and both its times are midnight. Equal starts: the one added last stands first.
    c.Events.clear();
    c.AddEvent(event(at(2024, 5, 7, 9), at(2024, 5, 7, 11, 30), "ITE1-INV1", false, "RENT_SALES", "INVOICE"));
    c.AddEvent(event(at(2024, 5, 7, 23), at(2024, 5, 8, 1), "ITE2-BKG1", false, "RENT_SALES", "BOOKING"));
    c.AddEvent(event(at(2024, 5, 7, 14, 10), at(2024, 5, 9, 14, 10), "ITE3-INV2", true, "RENT_SALES", "INVOICE"));
    c.AddEvent(event(at(2024, 5, 7, 9), at(2024, 5, 7, 10), "ITE4-INV3", false, "RENT_SALES", "INVOICE"));
    EXPECT_EQ(modGlobal::toSqlDateTime(c.Events.front().FromDate), "2024-05-07 00:00:00");
    EXPECT_EQ(modGlobal::toSqlDateTime(c.Events.front().ToDate), "2024-05-09 00:00:00");
    v.draw();
    const QStringList labels = v.labels();
    ASSERT_EQ(labels.size(), 4);
    EXPECT_EQ(labels.mid(0, 3), (QStringList{" ITE3-INV2", "09:00-10:00 ITE4-INV3", "09:00-11:30 ITE1-INV1"}));
    // The long one is cut to the cell's width.
    EXPECT_TRUE(labels[3].startsWith("23:00-2024-05-08 01:00 ")) << labels[3].toStdString();
    EXPECT_TRUE(labels[3].endsWith("...")) << labels[3].toStdString();
    // Each event once, in its start cell, lines TH apart right under the number box.
    const auto& bars = c.lastDrawing().bars;
    const QRect cell = v.cell(QDate(2024, 5, 7)).rect;
    EXPECT_EQ(bars.front().rect.top(), cell.top() + c.DayNumberBoxHeight);
    EXPECT_EQ(bars[1].rect.top() - bars[0].rect.top(), bars[0].rect.height() - 4);
    EXPECT_TRUE(c.Events.front().LocationOnCalendar.InRect(cell.left(), cell.top() + c.DayNumberBoxHeight));

    // Shortening: a label exactly as wide as the width stays whole, one a pixel wider is cut.
    QImage img(10, 10, QImage::Format_RGB32);
    QPainter g(&img);
    QFont f("Liberation Sans");
    f.setPixelSize(10);
    g.setFont(f);
    const QFontMetrics m(f);
    const QString text = "10:00-12:30 ITE1000-INV1000";
    const int w = m.horizontalAdvance(text);
    EXPECT_EQ(c.ShortenString(text, g, w), text);
    const QString cut = c.ShortenString(text, g, w - 1);
    EXPECT_TRUE(cut.endsWith("...")) << cut.toStdString();
    EXPECT_LT(m.horizontalAdvance(cut), w - 1);
    EXPECT_EQ(c.ShortenString(text, g, 2), QString());  // not even "..." fits
}

TEST(CalendarCanvas, RectIncludesItsEdges)
{
    const Rect r(10, 20, 5, 4);
    for (auto [x, y, in] : {std::tuple{10, 20, true}, {15, 24, true}, {15, 20, true}, {10, 24, true},
                            {9, 22, false}, {16, 22, false}, {12, 19, false}, {12, 25, false}})
        EXPECT_EQ(r.InRect(x, y), in) << x << "," << y;
    EXPECT_TRUE(Rect(3, 0, 0, 10).InRect(3, 5));
}

TEST(CalendarCanvas, ClicksSelectRaiseChangeAndDoubleClickWithinTheInterval)
{
    Canvas v(at(2024, 5, 15));
    auto& c = v.c;
    qint64 now = 1000;
    c.tickSource = [&] { return now; };
    std::vector<QString> changes, doubles;
    c.onChange = [&](double d) { changes.push_back(modGlobal::toSqlDate(d)); };
    c.onDoubleClick = [&](double d) { doubles.push_back(modGlobal::toSqlDate(d)); };
    const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() * 60 / 1000;

    // May 2024 begins on a Wednesday: row 1, column 4 is the 1st; row 1, column 1 is 28 April.
    EXPECT_FALSE(c.DateClicked(5, 10));  // header band
    EXPECT_EQ(modGlobal::toSqlDate(*c.DateClicked(134 * 3 + 1, 39 + 1)), "2024-05-01");
    EXPECT_EQ(modGlobal::toSqlDate(*c.DateClicked(134 * 3, 39 + 1)), "2024-04-30");  // boundary: left column
    EXPECT_EQ(modGlobal::toSqlDate(*c.DateClicked(0, 39 + 72)), "2024-04-27");      // column 0
    EXPECT_EQ(modGlobal::toSqlDate(*c.DateClicked(134 * 7 + 5, 40)), "2024-05-05");  // column 8

    QTest::mouseClick(&c, Qt::LeftButton, {}, c.cellCentre(3, 5));  // Thursday 16 May
    now += interval;                                                 // the interval itself still counts
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.cellCentre(3, 5));
    EXPECT_EQ(changes, (std::vector<QString>{"2024-05-16", "2024-05-16"}));
    EXPECT_EQ(doubles, std::vector<QString>{"2024-05-16"});
    EXPECT_EQ(c.datesSelected.size(), 1u);

    // Slower than the interval, or on another cell: no double click.
    now += interval + 1;
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.cellCentre(3, 5));
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.cellCentre(3, 6));
    EXPECT_EQ(doubles.size(), 1u);

    // Control adds under SelectionType 2 and more, also a date already selected; 1 replaces.
    c.SelectionType = 3;
    now += 100;
    QTest::mouseClick(&c, Qt::LeftButton, Qt::ControlModifier, c.cellCentre(1, 1));
    now += 100;
    QTest::mouseClick(&c, Qt::LeftButton, Qt::ControlModifier, c.cellCentre(1, 1));
    EXPECT_EQ(c.datesSelected.size(), 3u);
    v.draw();
    EXPECT_TRUE(v.cell(QDate(2024, 4, 28)).highlighted);  // a neighbouring month's day gets the box
    EXPECT_TRUE(v.cell(QDate(2024, 5, 17)).highlighted);
    EXPECT_TRUE(c.DateIsSelected(at(2024, 5, 17, 23, 59)));
    c.SelectionType = 1;
    now += 100;
    QTest::mouseClick(&c, Qt::LeftButton, Qt::ControlModifier, c.cellCentre(2, 2));
    EXPECT_EQ(c.datesSelected.size(), 1u);

    // A header click empties the selection and raises nothing; day A, header, day A is a double click.
    const size_t before = changes.size();
    now += 100;
    QTest::mouseClick(&c, Qt::LeftButton, {}, QPoint(50, 10));
    EXPECT_TRUE(c.datesSelected.empty());
    EXPECT_EQ(changes.size(), before);
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.cellCentre(2, 2));
    EXPECT_EQ(doubles.back(), "2024-05-06");

    // SelectionType 0: nothing at all.
    c.SelectionType = 0;
    now += 100;
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.cellCentre(4, 4));
    QTest::mouseClick(&c, Qt::LeftButton, {}, c.cellCentre(4, 4));
    EXPECT_EQ(c.datesSelected.size(), 1u);
    EXPECT_EQ(changes.size(), before + 1);
}

TEST(CalendarCanvas, NoDateBeforeTheFirstDrawingAndMonthStepsAcrossYearEnds)
{
    CalendarEventClass c;
    c.resize(948, 482);
    c.Event_Open();
    EXPECT_FALSE(c.DateClicked(100, 100));  // nothing drawn yet: no cells
    // A 31st steps to the next month's 1st: never a further month.
    c.SetDate(at(2024, 1, 31, 8));
    c.NextMonth();
    EXPECT_EQ(modGlobal::toSqlDateTime(c.CalendarDate), "2024-02-01 08:00:00");
    c.SetDate(at(2023, 12, 1));
    c.NextMonth();
    EXPECT_EQ(modGlobal::toSqlDate(c.CalendarDate), "2024-01-01");
    c.PreviousMonth();
    c.PreviousMonth();
    EXPECT_EQ(modGlobal::toSqlDate(c.CalendarDate), "2023-11-01");
}

TEST(CalendarCanvas, DaylightSavingMonthsShowEveryDayOnce)
{
    TimeZone berlin("Europe/Berlin");
    for (const QDate month : {QDate(2024, 3, 1), QDate(2024, 10, 1)}) {
        Canvas v(modGlobal::toSeconds(month, QTime(23, 30)));
        const auto& cells = v.c.lastDrawing().cells;
        for (size_t i = 1; i < cells.size(); ++i)
            ASSERT_EQ(dayOf(cells[i - 1].day).addDays(1), dayOf(cells[i].day)) << i;
        EXPECT_EQ(v.c.lastDrawing().rows, month.month() == 3 ? 6 : 5);
        // The last Sunday (the change day) and the day after it map from their cells.
        const QDate change = month.month() == 3 ? QDate(2024, 3, 31) : QDate(2024, 10, 27);
        const QRect r = v.cell(change).rect;
        EXPECT_EQ(dayOf(*v.c.DateClicked(r.center().x(), r.center().y())), change);
        const QRect after = v.cell(change.addDays(1)).rect;
        EXPECT_EQ(dayOf(*v.c.DateClicked(after.center().x(), after.center().y())), change.addDays(1));
    }
}
