#pragma once
// What the report engine drew on one page, in drawing order. Positions and sizes are whole
// pixels on the page picture at the report's resolution (the page's top-left corner is 0, 0).
// Pages are rendered from this list; tests read it to check a document by its content.
#include <QColor>
#include <QImage>
#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <variant>
#include <vector>

class QPainter;

struct ReportTextItem {
    QString text;        // one output line, as drawn
    QString font;        // the font name the builder asked for ("Arial")
    QString family;      // the installed family it is drawn with ("Liberation Sans")
    int points = 0;      // size in points, as asked
    int pixelSize = 0;   // size in pixels at the report resolution
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color;
    int x = 0;           // left end of the line
    int top = 0;         // top of the line box
    int baseline = 0;    // baseline the glyphs stand on
    int width = 0;       // measured width, whole pixels
    int height = 0;      // line height, whole pixels
};

// A filled rectangle: rules, cell backgrounds.
struct ReportRectItem {
    QRect rect;
    QColor color;
};

// A line drawn with a square pen `pen` pixels wide that extends right of and below its end points;
// it covers the rectangle from `from` to `to` + (pen, pen). Table borders are drawn this way.
struct ReportLineItem {
    QPoint from;
    QPoint to;
    int pen = 1;
    QColor color;
    QRect covered() const;
};

// A picture drawn at its own size with its top-left corner at `topLeft`.
struct ReportPictureItem {
    QImage image;
    QPoint topLeft;
    QRect rect() const { return QRect(topLeft, image.size()); }
};

using ReportItem = std::variant<ReportTextItem, ReportRectItem, ReportLineItem, ReportPictureItem>;

class ReportPage {
public:
    QList<ReportItem> items;

    // The items of one kind, in drawing order.
    std::vector<ReportTextItem> texts() const;
    std::vector<ReportRectItem> rects() const;
    std::vector<ReportLineItem> lines() const;
    std::vector<ReportPictureItem> pictures() const;
    // The lines of text joined with "\n", top to bottom in drawing order (a quick content check).
    QString plainText() const;

    // Paints the page onto a painter whose coordinates are page pixels (scale it for a zoom).
    void paint(QPainter& painter) const;
};
