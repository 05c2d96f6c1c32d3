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
#include <iterator>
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

// The items of one page in drawing order, read as ReportItem values. A list of thousands of pages
// draws millions of items: each is kept in 12 bytes (small coordinates, the colour and text look
// shared by index, the texts in one buffer of the page, texts and pictures found by their order);
// an item that does not fit that form is kept whole.
class ReportItems {
    // How many texts, pictures and whole items come before a place in the list.
    struct Counts {
        quint32 texts = 0;
        quint32 pictures = 0;
        quint32 wholes = 0;
    };

public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = ReportItem;
        using difference_type = qsizetype;
        using pointer = void;
        using reference = ReportItem;
        const_iterator() = default;
        const_iterator(const ReportItems* items, qsizetype i) : items_(items), i_(i) {}
        ReportItem operator*() const { return items_->itemAt(i_, counts_); }
        const_iterator& operator++()
        {
            items_->countIn(counts_, i_);
            ++i_;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& o) const { return i_ == o.i_; }
        bool operator!=(const const_iterator& o) const { return i_ != o.i_; }

    private:
        const ReportItems* items_ = nullptr;
        qsizetype i_ = 0;
        Counts counts_;  // of the items before i_
    };

    qsizetype size() const { return recs_.size(); }
    qsizetype count() const { return recs_.size(); }
    bool isEmpty() const { return recs_.isEmpty(); }
    ReportItem at(qsizetype i) const { return itemAt(i, countsBefore(i)); }
    ReportItem operator[](qsizetype i) const { return at(i); }
    const_iterator begin() const { return const_iterator(this, 0); }
    const_iterator end() const { return const_iterator(this, recs_.size()); }

    void append(const ReportItem& item);
    void append(const ReportTextItem& item);
    void append(const ReportRectItem& item);
    void append(const ReportLineItem& item);
    void append(const ReportPictureItem& item);

    // Paints every item onto a painter whose coordinates are page pixels.
    void paint(QPainter& painter) const;
    // Gives back the room kept for items to come (a finished page).
    void squeeze();

private:
    enum Kind : quint8 { Text, Rect, Line, Picture, Whole };
    struct Rec {
        Kind kind;
        quint8 pen = 0;    // line
        quint16 ref = 0;   // text: look; rect, line: colour
        qint16 v[4] = {};  // text: x, top, width, baseline - top; rect: x, y, width, height; line: ends
    };
    struct TextLook {
        QString font;
        QString family;
        int points = 0;
        int pixelSize = 0;
        int height = 0;
        bool bold = false;
        bool italic = false;
        bool underline = false;
        QColor color;
        bool operator==(const TextLook& o) const
        {
            return points == o.points && pixelSize == o.pixelSize && height == o.height && bold == o.bold
                && italic == o.italic && underline == o.underline && color == o.color && font == o.font
                && family == o.family;
        }
    };
    // Every kMarkEvery items the counts before them, so that one item is found without a walk
    // from the start.
    static constexpr qsizetype kMarkEvery = 64;

    void push(const Rec& r);
    void appendWhole(const ReportItem& item);
    template <typename T>
    static int indexIn(QList<T>& list, int& last, const T& value);
    int colorIndex(const QColor& color);
    int lookIndex(const ReportTextItem& item);
    void countIn(Counts& counts, qsizetype i) const;
    Counts countsBefore(qsizetype i) const;
    ReportItem itemAt(qsizetype i, const Counts& before) const;
    // Text i of the page, in place in texts_.
    QStringView textAt(quint32 index) const;
    ReportTextItem textItem(const Rec& r, quint32 text) const;

    QList<Rec> recs_;
    QList<Counts> marks_;
    QList<QColor> colors_;
    QList<TextLook> looks_;
    QString texts_;             // every text of the page, one after the other
    QList<qsizetype> starts_;   // where text i starts in texts_
    QList<ReportPictureItem> pictures_;
    QList<ReportItem> whole_;
    int lastColor_ = -1;
    int lastLook_ = -1;
};

class ReportPage {
public:
    ReportItems items;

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
