#include "backoffice/CalendarEventClass.h"

#include "app/modGlobal.h"
#include "app/widgets/HandlerGuard.h"

#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>
#include <cmath>

namespace {

constexpr double kDay = 86400.0;

const QStringList& monthNames()
{
    static const QStringList names =
        QStringLiteral("January-February-March-April-May-June-July-August-September-October-November-December")
            .split(QLatin1Char('-'));
    return names;
}

const QStringList& longDayNames()
{
    static const QStringList names = QStringLiteral("Sunday-Monday-Tuesday-Wednesday-Thursday-Friday-Saturday")
                                         .split(QLatin1Char('-'));
    return names;
}

const QStringList& shortDayNames()
{
    static const QStringList names = QStringLiteral("Sun-Mon-Tue-Wed-Thur-Fri-Sat").split(QLatin1Char('-'));
    return names;
}

// 1 = Sunday .. 7 = Saturday.
int weekday(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1;
}

QDate dateOf(double seconds)
{
    return modGlobal::dateOfSeconds(seconds);
}

QTime timeOf(double seconds)
{
    return modGlobal::fromSeconds(seconds).time();
}

// Whole number of x / step, plus 1 when x is not a multiple of step.
int roundedUp(int x, int step)
{
    return x / step + (x % step != 0 ? 1 : 0);
}

void guarded(const char* tag, const std::function<void()>& handler)
{
    HandlerGuard::run(tag, handler);
}

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

CalendarEventClass::CalendarEventClass(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::NoFocus);
    setAutoFillBackground(true);
    setMouseTracking(false);
}

void CalendarEventClass::Event_MouseMove(int, int) {}

void CalendarEventClass::Event_Open()
{
    version = QStringLiteral("1.0b1");
    FontName = QStringLiteral("System");
    FontSize = 13;
    SelectionType = 1;
    DrawGraphics = true;
    dayNumbersNotInMonthColor = QColor(120, 120, 120);
    dayNumberBoxesNotInMonthColor = QColor(186, 186, 186);
    daysNotInMonthColor = QColor(204, 204, 204);
    WeekendCellColor = QColor(237, 237, 237);
    WeekendNumberColor = QColor(0, 0, 0);
    WeekendNumberBoxColor = QColor(204, 204, 204);
    WeekdayCellColor = QColor(255, 255, 255);
    WeekdayNumberColor = QColor(0, 0, 0);
    WeekdayNumberBoxColor = QColor(222, 222, 222);
    TodayCellColor = QColor(222, 206, 214);
    CalendarDate = modGlobal::nowSeconds();
    if (onOpen)
        guarded("CalendarEventClass.Open", onOpen);
    // After the owner's Open, so that a font size it set shapes the header band.
    headerSize = FontSize * 3;
}

qint64 CalendarEventClass::ticks() const
{
    if (tickSource)
        return tickSource();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock.elapsed() * 60 / 1000;
}

bool CalendarEventClass::Event_MouseDown(int x, int y)
{
    if (SelectionType <= 0)
        return false;
    const qint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval() * 60 / 1000;

    if (!(commandDown_ && SelectionType != 1)) {
        const size_t n = datesSelected.size();
        datesSelected.clear();
        if (n == 1)
            repaintNumberBox(columnClicked, rowClicked);
        else if (n > 1)
            update();
    }

    const std::optional<double> d = DateClicked(x, y);
    if (d) {
        datesSelected.push_back(*d);
        repaintNumberBox(columnClicked, rowClicked);
        if (onChange) {
            const double date = *d;
            guarded("CalendarEventClass.Change", [&] { onChange(date); });
        }
    }

    const qint64 t = ticks();
    if (d && t - LastClickTicks <= interval && rowClicked == LastRowClicked && columnClicked == LastColumnClicked
        && onDoubleClick) {
        const double date = *d;
        guarded("CalendarEventClass.DoubleClick", [&] { onDoubleClick(date); });
    }
    LastClickTicks = t;
    LastColumnClicked = columnClicked;
    LastRowClicked = rowClicked;
    return false;
}

void CalendarEventClass::Event_Paint(QPainter& g)
{
    DrawCalendarInto(g);
}

void CalendarEventClass::NextMonth()
{
    // From day 1, so the 31st never rolls over into a further month.
    const QDate first = dateOf(CalendarDate);
    CalendarDate = modGlobal::toSeconds(QDate(first.year(), first.month(), 1).addMonths(1), timeOf(CalendarDate));
    update();
}

void CalendarEventClass::PreviousMonth()
{
    const QDate first = dateOf(CalendarDate);
    CalendarDate = modGlobal::toSeconds(QDate(first.year(), first.month(), 1).addMonths(-1), timeOf(CalendarDate));
    update();
}

void CalendarEventClass::SetDate(double date)
{
    CalendarDate = date;
    update();
}

std::optional<double> CalendarEventClass::DateClicked(int x, int y)
{
    if (y <= headerSize || cellWidth <= 0 || cellHeight <= 0)
        return std::nullopt;
    columnClicked = roundedUp(x, cellWidth);
    rowClicked = roundedUp(y - headerSize, cellHeight);
    const QDate shown = dateOf(CalendarDate);
    const QDate first(shown.year(), shown.month(), 1);
    const int day = (rowClicked - 1) * 7 + columnClicked - weekday(first) + 1;
    return modGlobal::toSeconds(first.addDays(day - 1), timeOf(modGlobal::nowSeconds()));
}

bool CalendarEventClass::DateIsSelected(double date) const
{
    const QDate d = dateOf(date);
    for (double s : datesSelected) {
        if (dateOf(s) == d)
            return true;
    }
    return false;
}

void CalendarEventClass::RefreshDate(double date)
{
    const QDate shown = dateOf(CalendarDate);
    const QDate month(shown.year(), shown.month(), 1);
    const QDate first = month.addDays(-(weekday(month) - 1));
    const QDate last = first.addDays(41);
    const QDate d = dateOf(date);
    if (d < first || d > last)
        return;
    const int k = static_cast<int>(first.daysTo(d));
    const int row = roundedUp(k + 1, 7);
    const int column = weekday(d);
    update(QRect((column - 1) * cellWidth + 1, (row - 1) * cellHeight + headerSize + 3, cellWidth - 1,
                 DayNumberBoxHeight - 1));
}

void CalendarEventClass::repaintNumberBox(int column, int row)
{
    update(QRect((column - 1) * cellWidth + 1, headerSize + (row - 1) * cellHeight + 2, cellWidth - 1,
                 DayNumberBoxHeight));
}

QPoint CalendarEventClass::cellCentre(int row, int column) const
{
    return QPoint((column - 1) * cellWidth + cellWidth / 2, headerSize + (row - 1) * cellHeight + cellHeight / 2);
}

QString CalendarEventClass::fontFamily() const
{
    return FontName.compare(QLatin1String("System"), Qt::CaseInsensitive) == 0 ? QStringLiteral("Liberation Sans")
                                                                                : FontName;
}

void CalendarEventClass::DrawCalendarInto(QPainter& g)
{
    drawing_ = Drawing();
    DayNumberBoxHeight = FontSize + 4;
    const QDate today = dateOf(modGlobal::nowSeconds());
    if (CalendarDate == 0)
        CalendarDate = modGlobal::nowSeconds();
    // Move the shown date itself to the 1st of its month, keeping its time of day.
    CalendarDate -= (dateOf(CalendarDate).day() - 1) * kDay;
    const QDate first = dateOf(CalendarDate);
    const int lead = weekday(first) - 1;
    const int days = first.daysInMonth();
    const int rows = (days + lead + 6) / 7;
    drawing_.rows = rows;
    cellHeight = static_cast<int>(std::floor(double(height() - headerSize) / rows)) - 1;
    cellWidth = width() / 7 - 1;

    QFont font(fontFamily());
    font.setPixelSize(FontSize);
    g.setFont(font);
    g.setPen(QColor(0, 0, 0));
    const QFontMetrics titleMetrics(font);
    drawing_.title = monthNames().at(first.month() - 1) + QLatin1Char(' ') + QString::number(first.year());
    g.drawText(0, titleMetrics.height(), drawing_.title);

    int style = 0;  // 0 long, 1 short, 2 letters
    for (const QString& name : longDayNames()) {
        if (titleMetrics.horizontalAdvance(name) > cellWidth)
            style = 1;
    }
    if (style == 1) {
        for (const QString& name : shortDayNames()) {
            if (titleMetrics.horizontalAdvance(name) > cellWidth)
                style = 2;
        }
    }
    if (DayNameStyle == 1 || DayNameStyle == 2)
        style = DayNameStyle;
    for (int c = 0; c < 7; ++c) {
        const QString name = style == 0 ? longDayNames().at(c)
                             : style == 1 ? shortDayNames().at(c)
                                          : shortDayNames().at(c).left(1);
        drawing_.dayNames << name;
        g.drawText(c * cellWidth + 3, headerSize - 2, name);
    }

    font.setBold(true);
    g.setFont(font);
    const QFontMetrics numberMetrics(font);
    double d = CalendarDate - lead * kDay;
    for (int k = 1; k <= rows * 7; ++k, d += kDay) {
        const QDate day = dateOf(d);
        const int row = (k + 6) / 7;
        const int column = weekday(day);
        const int left = (column - 1) * cellWidth + 1;
        const int top = (row - 1) * cellHeight + headerSize + 2;
        QColor fill, number;
        if (day.month() != first.month() || day.year() != first.year()) {
            fill = daysNotInMonthColor;
            number = dayNumbersNotInMonthColor;
        } else {
            const bool weekend = column == 1 || column == 7;
            fill = weekend ? WeekendCellColor : WeekdayCellColor;
            number = weekend ? WeekendNumberColor : WeekdayNumberColor;
            if (day == today)
                fill = TodayCellColor;
        }
        DrawnCell cell;
        cell.day = d;
        cell.rect = QRect(left, top, cellWidth - 1, cellHeight);
        cell.number = number;
        if (DrawGraphics) {
            g.fillRect(cell.rect, fill);
            cell.fill = fill;
        }
        if (DateIsSelected(d)) {
            g.fillRect(QRect(left, top, cellWidth - 1, DayNumberBoxHeight), palette().color(QPalette::Highlight));
            cell.highlighted = true;
        }
        const QString text = QString::number(day.day());
        g.setPen(number);
        g.drawText(column * cellWidth - numberMetrics.horizontalAdvance(text) - 3,
                   (row - 1) * cellHeight + headerSize + DayNumberBoxHeight - 2, text);
        drawing_.cells.push_back(cell);
        DrawEvents(d, g, left, top);
    }

    if (DrawGraphics) {
        g.setPen(QColor(68, 68, 68));
        g.setBrush(Qt::NoBrush);
        for (int i = 1; i <= rows - 1; ++i) {
            const int y = headerSize + 1 + i * cellHeight;
            g.drawLine(0, y, 7 * cellWidth, y);
        }
        for (int i = 1; i <= 6; ++i)
            g.drawLine(i * cellWidth, headerSize + 1, i * cellWidth, headerSize + rows * cellHeight);
        g.drawRect(0, headerSize + 1, 7 * cellWidth + 1, rows * cellHeight);
        drawing_.gridDrawn = true;
    }
}

QColor CalendarEventClass::barColor(const CalendarEvent& e) const
{
    if (e.AllDayEvent) {
        if (same(e.Sales_Flag, "SERVICE_SALES"))
            return QColor(0, 127, 255);
        if (!same(e.Document_Type, "BOOKING"))
            return QColor(255, 170, 0);
        if (same(e.Sales_Flag, "STOCK_SALES") || same(e.Sales_Flag, "NON_STOCK_SALES")
            || same(e.Sales_Flag, "MISCELLANEOUS_SALES"))
            return QColor(200, 200, 200);
        return QColor(255, 0, 255);
    }
    if (!same(e.Document_Type, "INVOICE"))
        return QColor(255, 0, 255);
    if (same(e.Sales_Flag, "SERVICE_SALES"))
        return QColor(0, 127, 255);
    return QColor(255, 255, 0);
}

void CalendarEventClass::DrawEvents(double day, QPainter& g, int x, int y)
{
    const QFont kept = g.font();
    QFont font(fontFamily());
    font.setPixelSize(10);
    font.setBold(false);
    g.setFont(font);
    const int th = QFontMetrics(font).height();
    int offset = th + DayNumberBoxHeight;
    const QDate cellDay = dateOf(day);
    for (CalendarEvent& e : Events) {
        if (dateOf(e.FromDate) != cellDay)
            continue;
        QString label;
        if (e.AllDayEvent) {
            label = QLatin1Char(' ') + e.Summary;
        } else {
            const QString from = modGlobal::toSqlDateTime(e.FromDate);
            const QString to = modGlobal::toSqlDateTime(e.ToDate);
            const QString end = to.left(10) == from.left(10) ? to.mid(11, 5) : to.left(16);
            label = from.mid(11, 5) + QLatin1Char('-') + end + QLatin1Char(' ') + e.Summary;
        }
        label = ShortenString(label, g, cellWidth);
        const QColor color = barColor(e);
        const QPen pen = g.pen();
        g.setPen(Qt::NoPen);
        g.setBrush(color);
        g.drawRoundedRect(QRect(x, y + offset - th, cellWidth, th + 4), 7.5, 7.5);
        g.setBrush(Qt::NoBrush);
        g.setPen(pen);
        g.drawText(x, y + offset, label);
        e.LocationOnCalendar = Rect(x, y + offset - th, cellWidth, th);
        drawing_.bars.push_back({label, color, QRect(x, y + offset - th, cellWidth, th + 4)});
        offset += th;
    }
    g.setFont(kept);
}

QString CalendarEventClass::ShortenString(const QString& text, QPainter& g, int width)
{
    const QFontMetrics m(g.font());
    if (m.horizontalAdvance(text) <= width)
        return text;
    const QString dots = QStringLiteral("...");
    QString t = text;
    while (m.horizontalAdvance(t + dots) >= width) {
        if (t.isEmpty())
            return QString();  // not even "..." fits: nothing is drawn
        t.chop(1);
    }
    return t + dots;
}

void CalendarEventClass::AddEvent(const modDBE::CalendarEvent& event)
{
    CalendarEvent e(event);
    if (e.AllDayEvent) {
        e.FromDate = modGlobal::toSeconds(dateOf(e.FromDate));
        e.ToDate = modGlobal::toSeconds(dateOf(e.ToDate));
    }
    auto at = Events.begin();
    while (at != Events.end() && at->FromDate < e.FromDate)
        ++at;
    Events.insert(at, e);
}

void CalendarEventClass::paintEvent(QPaintEvent*)
{
    QPainter g(this);
    guarded("CalendarEventClass.Paint", [&] { Event_Paint(g); });
}

void CalendarEventClass::mousePressEvent(QMouseEvent* event)
{
    commandDown_ = event->modifiers().testFlag(Qt::ControlModifier);
    const QPoint p = event->position().toPoint();
    guarded("CalendarEventClass.MouseDown", [&] { Event_MouseDown(p.x(), p.y()); });
    commandDown_ = false;
    event->accept();
}

void CalendarEventClass::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    Event_MouseMove(p.x(), p.y());
}
