#pragma once
// The calendar canvas: one month as a grid of seven day columns (Sunday first) under a header
// band, painted in code, with the shop's events as coloured bars in the cell of their start day.
// Clicks select days and raise Change; a second click on the same cell within the desktop's
// double-click interval raises DoubleClick as well. Dates are date seconds (wall-clock, a day is
// 86 400 s), so month grids never repeat or skip a day under daylight saving.
#include "data/modDBE_calendar.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

// A rectangle with an inclusive point test.
class Rect {
public:
    Rect() = default;
    Rect(int x, int y, int width, int height) : x(x), y(y), width(width), height(height) {}
    bool InRect(int px, int py) const { return x <= px && px <= x + width && y <= py && py <= y + height; }
    QRect toQRect() const { return QRect(x, y, width, height); }
    bool isEmpty() const { return width == 0 && height == 0 && x == 0 && y == 0; }

protected:
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// One event on the calendar, with where its line was drawn last.
struct CalendarEvent : modDBE::CalendarEvent {
    CalendarEvent() = default;
    CalendarEvent(const modDBE::CalendarEvent& e) : modDBE::CalendarEvent(e) {}
    Rect LocationOnCalendar;
};

class CalendarEventClass : public QWidget, public modDBE::CalendarEventTarget {
    Q_OBJECT
public:
    explicit CalendarEventClass(QWidget* parent = nullptr);

    // ---- public members ----
    double CalendarDate = 0;  // the month shown; the 1st of its month from the first drawing on
    std::vector<double> datesSelected;
    QString FontName = QStringLiteral("System");
    int FontSize = 13;  // pixels
    int DayNumberBoxHeight = 0;
    QColor dayNumbersNotInMonthColor, dayNumberBoxesNotInMonthColor, daysNotInMonthColor;
    QColor WeekendCellColor, WeekendNumberColor, WeekendNumberBoxColor;
    QColor WeekdayCellColor, WeekdayNumberColor, WeekdayNumberBoxColor;
    int SelectionType = 1;  // 0 none, 1 one date, 2 or more: Control-click adds a date
    QString version;
    bool DrawGraphics = true;
    int DayNameStyle = 0;  // 1 short names, 2 letters, else by width
    QColor TodayCellColor;
    std::vector<CalendarEvent> Events;  // in order of FromDate

    // ---- events raised to the owner ----
    std::function<void()> onOpen;
    std::function<void(double date)> onChange;
    std::function<void(double date)> onDoubleClick;

    // Ticks (sixtieths of a second) of a monotonic clock; tests may replace the source.
    std::function<qint64()> tickSource;

    // ---- operations ----
    void Event_MouseMove(int x, int y);
    void Event_Open();
    bool Event_MouseDown(int x, int y);
    void Event_Paint(QPainter& g);
    void NextMonth();
    void PreviousMonth();
    void SetDate(double date);
    // The date under a position; none in the header band or before the first drawing.
    std::optional<double> DateClicked(int x, int y);
    bool DateIsSelected(double date) const;
    void RefreshDate(double date);
    void DrawCalendarInto(QPainter& g);
    void DrawEvents(double day, QPainter& g, int x, int y);
    QString ShortenString(const QString& text, QPainter& g, int width);
    void AddEvent(const modDBE::CalendarEvent& event) override;
    void setSelectionType(int selectionType) override { SelectionType = selectionType; }

    // ---- geometry of the last drawing ----
    int cellWidthNow() const { return cellWidth; }
    int cellHeightNow() const { return cellHeight; }
    int headerSizeNow() const { return headerSize; }
    // The middle of the cell in grid row and column (both from 1), for a click.
    QPoint cellCentre(int row, int column) const;

    // What the last drawing put on the canvas, for reading back.
    struct DrawnCell {
        double day = 0;
        QRect rect;
        QColor fill;  // invalid when no fill was drawn
        QColor number;
        bool highlighted = false;
    };
    struct DrawnBar {
        QString label;
        QColor color;
        QRect rect;
    };
    struct Drawing {
        QString title;
        QStringList dayNames;
        int rows = 0;
        std::vector<DrawnCell> cells;
        std::vector<DrawnBar> bars;
        bool gridDrawn = false;
    };
    const Drawing& lastDrawing() const { return drawing_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

    int cellHeight = 0;
    int cellWidth = 0;
    int headerSize = 0;
    int columnClicked = 0;
    int rowClicked = 0;
    qint64 LastClickTicks = 0;
    int LastColumnClicked = 0;
    int LastRowClicked = 0;

private:
    qint64 ticks() const;
    QString fontFamily() const;
    void repaintNumberBox(int column, int row);
    QColor barColor(const CalendarEvent& e) const;

    bool commandDown_ = false;
    Drawing drawing_;
};
