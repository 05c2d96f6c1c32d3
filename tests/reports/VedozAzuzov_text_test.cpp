// Text output: the word-wrap rule, flowing text and positioned text.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

using ReportFonts::wrapLines;

namespace {
const QImage kNoPicture;
// Monospaced, so widths are whole multiples of one character.
const QString kMono = QStringLiteral("Courier New");
}  // namespace

TEST(ReportEngineText, FontsMapToInstalledTwinsAndIgnoreCase)
{
    EXPECT_EQ(ReportFonts::installedFamily("Arial"), "Liberation Sans");
    EXPECT_EQ(ReportFonts::installedFamily("arial"), "Liberation Sans");
    EXPECT_EQ(ReportFonts::installedFamily("Courier New"), "Liberation Mono");
    EXPECT_EQ(ReportFonts::installedFamily("Times New Roman"), "Liberation Serif");
    EXPECT_EQ(ReportFonts::installedFamily("liberation sans"), "Liberation Sans");
    EXPECT_TRUE(VedozAzuzov::internFontAvailable("ARIAL"));
    EXPECT_FALSE(VedozAzuzov::internFontAvailable("No Such Face 123"));
    EXPECT_FALSE(VedozAzuzov::internFontAvailable(""));
}

TEST(ReportEngineText, WordWrapRule)
{
    const ReportFonts::Measure m = measureFor(kMono, 10);
    const double ch = m.width("a");
    ASSERT_GT(ch, 0.0);
    ASSERT_DOUBLE_EQ(m.width("abcd"), 4 * ch);

    EXPECT_TRUE(wrapLines("", 100, m).isEmpty());
    EXPECT_EQ(wrapLines(" ", 100, m), QStringList{" "});
    EXPECT_EQ(wrapLines("ab  cd", 100 * ch, m), QStringList{"ab  cd"});

    // A single word may be exactly as wide as the width; two words joined may not.
    EXPECT_EQ(wrapLines("abcde", 5 * ch, m), QStringList{"abcde"});
    EXPECT_EQ(wrapLines("ab cd", 5 * ch, m), (QStringList{"ab", "cd"}));
    EXPECT_EQ(wrapLines("ab cd", 5 * ch + 0.01, m), QStringList{"ab cd"});

    // A word wider than the width is cut where it must; its last piece shares a line.
    EXPECT_EQ(wrapLines("abcdefghijklmn op", 6 * ch, m), (QStringList{"abcdef", "ghijkl", "mn op"}));

    // Narrower than one character: every character alone, after an empty first line.
    EXPECT_EQ(wrapLines("ab", 1, m), (QStringList{"", "a", "b"}));

    // At a break one blank is dropped; further blanks of the run stay.
    EXPECT_EQ(wrapLines("aa  bb", 3.5 * ch, m), (QStringList{"aa ", "bb"}));
    EXPECT_EQ(wrapLines("aa   bb", 3.5 * ch, m), (QStringList{"aa ", " bb"}));
}

TEST(ReportEngineText, FlowingTextIsPlacedByAlignmentAtTheCursor)
{
    VedozAzuzov e;
    createA4(e, solidPicture(10, 40), kNoPicture);
    const ReportFonts::Measure m = measureFor("Arial", 10, true);
    const int w = m.wholeWidth("Total Item Sales:");
    const int lh = m.lineHeight();

    e.writeTextMM("Total Item Sales:", QColor(1, 2, 3), 10, "Arial", "left", true, false, false);
    e.writeTextMM("Total Item Sales:", Qt::black, 10, "Arial", "Center", true, false, false);
    e.writeTextMM("Total Item Sales:", Qt::black, 10, "Arial", "RIGHT", true, false, false);
    const auto texts = e.page(0).texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].x, 113);
    EXPECT_EQ(texts[1].x, 113 + (964 - w) / 2);
    EXPECT_EQ(texts[2].x, 113 + 964 - w);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].top, 56 + 40 + i * lh);
        EXPECT_EQ(texts[i].baseline, texts[i].top + m.ascent());
        EXPECT_EQ(texts[i].width, w);
    }
    EXPECT_EQ(texts[0].font, "Arial");
    EXPECT_EQ(texts[0].family, "Liberation Sans");
    EXPECT_EQ(texts[0].points, 10);
    EXPECT_EQ(texts[0].pixelSize, 20);
    EXPECT_TRUE(texts[0].bold);
    EXPECT_FALSE(texts[0].italic);
    EXPECT_EQ(texts[0].color, QColor(1, 2, 3));
    EXPECT_EQ(e.state().PosY1, 40 + 2 * lh);
    EXPECT_EQ(e.state().PosY2, 40 + 3 * lh);
}

TEST(ReportEngineText, RefusalsDrawNothing)
{
    VedozAzuzov e;
    createA4(e);
    struct Case {
        const char* align;
        int size;
        const char* font;
        int code;
    };
    const Case cases[] = {
        {"justify", 10, "Arial", 306}, {"left", 0, "Arial", 309},     {"left", 1639, "Arial", 309},
        {"left", 10, "Nope Sans", 309}, {"justify", 0, "Nope Sans", 306},
    };
    for (const Case& c : cases) {
        e.writeBreakMM(1, false);
        const int cursor = e.state().CurrentHeight;
        e.writeTextMM("x", Qt::black, c.size, c.font, c.align, false, false, false);
        EXPECT_EQ(e.getErrorCodeMM(), c.code) << c.align << " " << c.size << " " << c.font;
        EXPECT_EQ(e.state().CurrentHeight, cursor);
        e.writeTextXYMM("x", Qt::black, c.size, c.font, c.align, false, false, false, 0, 0, 50);
        EXPECT_EQ(e.getErrorCodeMM(), c.code);
    }
    EXPECT_TRUE(e.page(0).texts().empty());

    e.writeBreakMM(1, false);
    e.writeTextMM("big", Qt::black, 1638, "arial", "left", false, false, false);
    EXPECT_EQ(e.getErrorCodeMM(), 100);  // left from the break before
    EXPECT_FALSE(e.page(e.state().CurrentPageID).texts().empty());
}

TEST(ReportEngineText, EmptyBlankAndLineEnds)
{
    VedozAzuzov e;
    createA4(e);
    const ReportFonts::Measure m = measureFor("Arial", 10);
    e.writeBreakMM(10, false);
    const int cursor = e.state().CurrentHeight;
    e.writeTextMM("", Qt::black, 10, "Arial", "left", false, false, false);
    EXPECT_EQ(e.state().CurrentHeight, cursor);
    EXPECT_EQ(e.state().PosY1, cursor);
    EXPECT_EQ(e.state().PosY2, cursor);

    e.writeTextMM(" ", Qt::black, 10, "Arial", "left", false, false, false);
    EXPECT_EQ(e.state().CurrentHeight, cursor + m.lineHeight());

    // A line end inside a text starts a further line.
    e.writeTextMM("Income :\nCost of Goods :", Qt::black, 10, "Arial", "left", false, false, false);
    EXPECT_EQ(e.state().CurrentHeight, cursor + 3 * m.lineHeight());
    EXPECT_EQ(e.page(0).plainText(), " \nIncome :\nCost of Goods :");
}

TEST(ReportEngineText, FlowingTextContinuesLineByLineOnNewPages)
{
    const QImage header = solidPicture(100, 60);
    const QImage footer = solidPicture(100, 30);
    VedozAzuzov e;
    createA4(e, header, footer);
    QStringList words;
    for (int i = 0; i < 2000; ++i)
        words << QStringLiteral("word%1").arg(i);
    const QString text = words.join(' ');
    const ReportFonts::Measure m = measureFor("Arial", 10);
    const QStringList lines = wrapLines(text, 964, m);
    ASSERT_GT(lines.size() * m.lineHeight(), 1571 - 90);

    e.writeTextMM(text, Qt::black, 10, "Arial", "left", false, false, false);
    ASSERT_GE(e.state().PagesCount, 2);
    const int bandBottom = 56 + 1571 - 30;
    int drawn = 0;
    for (int p = 0; p < e.state().PagesCount; ++p) {
        const auto texts = e.page(p).texts();
        ASSERT_FALSE(texts.empty());
        EXPECT_EQ(texts.front().top, 56 + 60) << "page " << p;
        for (const auto& t : texts)
            EXPECT_LE(t.top + t.height, bandBottom);
        EXPECT_EQ(e.page(p).pictures().size(), 2u);
        drawn += static_cast<int>(texts.size());
    }
    EXPECT_EQ(drawn, lines.size());
    const auto last = e.page(e.state().CurrentPageID).texts();
    EXPECT_EQ(e.state().PosY1, 60);
    EXPECT_EQ(e.state().PosY2, last.back().top + last.back().height - 56);
}

TEST(ReportEngineText, LineTallerThanTheBandOpensExactlyOnePage)
{
    VedozAzuzov e;
    e.createReportMM(144, 40, 20, 0, 0, 0, 0);  // 226 x 113 px
    e.writeTextMM("X", Qt::black, 100, "Arial", "left", false, false, false);  // 200 px font
    EXPECT_EQ(e.state().PagesCount, 2);
    EXPECT_TRUE(e.page(0).texts().empty());
    EXPECT_EQ(e.page(1).texts().size(), 1u);
    EXPECT_GT(e.state().CurrentHeight, e.state().PageHeight);
    e.writeTextMM("Y", Qt::black, 10, "Arial", "left", false, false, false);
    EXPECT_EQ(e.state().PagesCount, 3);
}

TEST(ReportEngineText, PositionedTextBoxCoordinatesAndWidth)
{
    VedozAzuzov e;
    createA4(e);
    const auto code = [&](double x, double y, double w) {
        e.writeTextXYMM("Hi", Qt::black, 10, "Arial", "left", false, false, false, x, y, w);
        return e.getErrorCodeMM();
    };
    e.writeBreakMM(1, false);
    EXPECT_EQ(code(-0.2, 0, 50), 308);
    EXPECT_EQ(code(0, -0.2, 50), 308);
    EXPECT_EQ(code(171, 0, 50), 308);   // beyond the content width
    EXPECT_EQ(code(0, 278, 50), 308);   // beyond the content height
    EXPECT_EQ(code(0, 0, 1.9), 310);    // 10 px wide
    EXPECT_EQ(code(169, 0, 50), 310);   // cut at the right edge to 6 px
    EXPECT_TRUE(e.page(0).texts().empty());
    const ReportFonts::Measure m = measureFor("Arial", 10);
    e.writeBreakMM(1, false);
    EXPECT_EQ(code(0, 0, 2), 100);      // 11 px: the break's code stays
    // Narrower than a letter: an empty line, then "H" and "i" each on its own line.
    ASSERT_EQ(e.page(0).texts().size(), 2u);
    EXPECT_EQ(e.page(0).texts()[0].text, "H");
    EXPECT_EQ(e.page(0).texts()[0].x, 113);
    EXPECT_EQ(e.page(0).texts()[0].top, 56 + m.lineHeight());
    EXPECT_EQ(e.state().PosY2XY, 3 * m.lineHeight());

    // A box past the right edge is cut there: right-aligned text ends at the edge.
    e.writeTextXYMM("Edge", Qt::black, 10, "Arial", "right", false, false, false, 160, 100, 50);
    const auto texts = e.page(0).texts();
    EXPECT_EQ(texts.back().x + m.wholeWidth("Edge"), 113 + 964);

    // The inch form places the text where the millimetre form does.
    VedozAzuzov a, b;
    createA4(a);
    createA4(b);
    a.writeTextXYINCH("Same", Qt::black, 10, "Arial", "left", false, false, false, 1, 1, 2);
    b.writeTextXYMM("Same", Qt::black, 10, "Arial", "left", false, false, false, 25.4, 25.4, 50.8);
    EXPECT_EQ(a.page(0).texts()[0].x, b.page(0).texts()[0].x);
    EXPECT_EQ(a.page(0).texts()[0].top, b.page(0).texts()[0].top);
}

TEST(ReportEngineText, PositionedTextStopsAtTheFooterAndLeavesItsBottomUnchanged)
{
    const ReportFonts::Measure m = measureFor(kMono, 10);
    VedozAzuzov probe;
    createA4(probe);
    const int y0 = probe.mm2px(100);
    const int footer = probe.state().PageHeight - y0 - 2 * m.lineHeight();  // room for two lines

    VedozAzuzov e;
    createA4(e, kNoPicture, solidPicture(10, footer));
    e.writeTextXYMM("top", Qt::black, 10, "Arial", "left", false, false, false, 0, 10, 50);
    const int bottomBefore = e.state().PosY2XY;
    const int highestBefore = e.state().PosY2HighestXY;

    e.writeTextXYMM("aaaaaa bbbbbb cccccc", Qt::black, 10, kMono, "left", false, false, false, 0, 100, 20);
    EXPECT_EQ(e.state().PosY1XY, y0);
    EXPECT_EQ(e.state().PosY2XY, bottomBefore);
    EXPECT_EQ(e.state().PosY2HighestXY, highestBefore);
    EXPECT_EQ(e.page(0).plainText(), "top\naaaaaa\nbbbbbb");
    EXPECT_EQ(e.state().CurrentHeight, 0);  // positioned text never moves the flow

    // An empty text records its start as its bottom.
    e.writeTextXYMM("", Qt::black, 10, "Arial", "left", false, false, false, 0, 50, 50);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(e.state().PosY1XY, e.mm2px(50));
    EXPECT_EQ(e.state().PosY2XY, e.mm2px(50));
    EXPECT_EQ(e.state().PosY2HighestXY, e.mm2px(50));
}
