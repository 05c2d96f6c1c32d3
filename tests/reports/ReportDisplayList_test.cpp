// The display list of a page: items kept compactly read back as they were drawn.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

namespace {

void expectSame(const ReportItem& got, const ReportItem& want, int i)
{
    SCOPED_TRACE(i);
    ASSERT_EQ(got.index(), want.index());
    if (const auto* w = std::get_if<ReportTextItem>(&want)) {
        const auto& g = std::get<ReportTextItem>(got);
        EXPECT_EQ(g.text, w->text);
        EXPECT_EQ(g.font, w->font);
        EXPECT_EQ(g.family, w->family);
        EXPECT_EQ(g.points, w->points);
        EXPECT_EQ(g.pixelSize, w->pixelSize);
        EXPECT_EQ(g.bold, w->bold);
        EXPECT_EQ(g.italic, w->italic);
        EXPECT_EQ(g.underline, w->underline);
        EXPECT_EQ(g.color, w->color);
        EXPECT_EQ(QList<int>({g.x, g.top, g.baseline, g.width, g.height}),
                  QList<int>({w->x, w->top, w->baseline, w->width, w->height}));
    } else if (const auto* w = std::get_if<ReportRectItem>(&want)) {
        EXPECT_EQ(std::get<ReportRectItem>(got).rect, w->rect);
        EXPECT_EQ(std::get<ReportRectItem>(got).color, w->color);
    } else if (const auto* w = std::get_if<ReportLineItem>(&want)) {
        const auto& g = std::get<ReportLineItem>(got);
        EXPECT_EQ(g.from, w->from);
        EXPECT_EQ(g.to, w->to);
        EXPECT_EQ(g.pen, w->pen);
        EXPECT_EQ(g.color, w->color);
    } else {
        const auto& w2 = std::get<ReportPictureItem>(want);
        EXPECT_EQ(std::get<ReportPictureItem>(got).topLeft, w2.topLeft);
        EXPECT_EQ(std::get<ReportPictureItem>(got).image, w2.image);
    }
}

ReportTextItem text(const QString& s, int x, int top, int width, bool bold, const QColor& color)
{
    ReportTextItem t;
    t.text = s;
    t.font = QStringLiteral("Arial");
    t.family = QStringLiteral("Liberation Sans");
    t.points = 10;
    t.pixelSize = 20;
    t.bold = bold;
    t.color = color;
    t.x = x;
    t.top = top;
    t.baseline = top + 18;
    t.width = width;
    t.height = 22;
    return t;
}

}  // namespace

TEST(ReportDisplayList, ItemsReadBackInDrawingOrderAsAppended)
{
    // Usual items, and values beyond the compact form (coordinates past 32767, negative pens,
    // huge rectangles): each must read back unchanged and in its place.
    const QList<ReportItem> drawn = {
        text(QStringLiteral("1001"), 120, 474, 45, true, Qt::black),
        ReportRectItem{QRect(200, 469, 179, 56), QColor(230, 230, 230)},
        ReportLineItem{QPoint(198, 467), QPoint(379, 467), 2, QColor(230, 230, 230)},
        text(QString(), 0, 0, 0, false, Qt::black),
        text(QStringLiteral("Kids Denim Chair"), 205, 474, 167, false, QColor(10, 20, 30)),
        ReportPictureItem{solidPicture(30, 20), QPoint(56, 56)},
        text(QStringLiteral("Zoë ☕"), -40, -3, 70, true, Qt::black),
        ReportLineItem{QPoint(0, 0), QPoint(0, 40), 0, Qt::black},
        text(QStringLiteral("far"), 40000, 12, 5, false, Qt::black),
        ReportRectItem{QRect(-5, 70000, 10, 10), Qt::red},
        ReportRectItem{QRect(0, 0, 65536, 1), QColor::fromHsv(120, 255, 255)},
        ReportLineItem{QPoint(1, 1), QPoint(2, 2), -1, Qt::blue},
        ReportLineItem{QPoint(1, -40000), QPoint(2, 2), 3, Qt::blue},
        text(QStringLiteral("last"), 5, 6, 7, true, Qt::black),
    };
    ReportPage page;
    for (const ReportItem& item : drawn) {
        page.items.append(item);
        page.items.squeeze();  // a page given back its room still takes items
    }

    ASSERT_EQ(page.items.size(), drawn.size());
    int i = 0;
    for (const ReportItem& item : page.items) {
        expectSame(item, drawn.at(i), i);
        expectSame(page.items.at(i), drawn.at(i), i);
        ++i;
    }
    EXPECT_EQ(page.texts().size(), 6u);
    EXPECT_EQ(page.plainText(), QStringLiteral("1001\n\nKids Denim Chair\nZoë ☕\nfar\nlast"));

    // A long page: every item found again by its place, also far from the start and backwards.
    ReportPage longPage;
    QList<ReportItem> many;
    for (int round = 0; round < 12; ++round) {
        for (const ReportItem& item : drawn) {
            ReportItem moved = item;
            if (auto* t = std::get_if<ReportTextItem>(&moved))
                t->text += QString::number(round);
            many << moved;
            longPage.items.append(moved);
        }
    }
    ASSERT_EQ(longPage.items.size(), many.size());
    for (qsizetype k = many.size() - 1; k >= 0; --k)
        expectSame(longPage.items.at(k), many.at(k), int(k));
    qsizetype n = 0;
    for (const ReportItem& item : longPage.items) {
        expectSame(item, many.at(n), int(n));
        ++n;
    }
    EXPECT_EQ(n, many.size());

    // A copy of the page keeps its items when the original goes on.
    ReportPage copy = page;
    page.items.append(text(QStringLiteral("more"), 1, 1, 1, false, Qt::black));
    EXPECT_EQ(copy.items.size(), drawn.size());
    EXPECT_EQ(page.items.size(), drawn.size() + 1);
}
