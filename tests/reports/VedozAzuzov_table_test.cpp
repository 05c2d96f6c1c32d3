// Tables: settings in force, cell completion and the row layout.
#include "ReportTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

const QImage kNoPicture;

// An A4 report with a sheet table in force: padding 1 mm, border 0.5 mm (b = 2, p = 5).
struct SheetTable {
    VedozAzuzov e;
    CellStyle defaults = sheetDefaults();
    ReportFonts::Measure bold = measureFor("Arial", 10, true);
    explicit SheetTable(const QImage& header = QImage(), const QImage& footer = QImage())
    {
        createA4(e, header, footer);
        e.TableStartMM(1, 0.5, Qt::black, defaults);
    }
};

std::vector<ReportLineItem> linesOfColor(const ReportPage& page, const QColor& color)
{
    std::vector<ReportLineItem> out;
    for (const auto& l : page.lines())
        if (l.color == color)
            out.push_back(l);
    return out;
}

}  // namespace

TEST(ReportEngineTable, TableStartChecksTheDefaultInOrder)
{
    VedozAzuzov e;
    CellStyle good = sheetDefaults();
    e.TableStartMM(1, 0.5, Qt::black, good);
    EXPECT_EQ(e.getErrorCodeMM(), 101);  // no report yet
    EXPECT_FALSE(e.state().table_default.has_value());

    createA4(e);
    struct Case {
        const char* key;
        QVariant value;
        int code;
    };
    const Case cases[] = {
        {"halign", "Left", 100},     {"halign", "CENTER", 100},  {"halign", "top", 306},
        {"valign", "MIDDLE", 100},   {"valign", "center", 306},  {"size", 0, 309},
        {"size", 1, 100},            {"size", 1638, 100},        {"size", 1639, 309},
        {"font", "No Such Face", 309}, {"font", "arial", 100},  {"width", 170.2, 100},
        {"width", 170.3, 311},       {"width", -1.0, 311},       {"min_height", 0.1, 304},
        {"min_height", 0.2, 100},    {"min_height", 0.0, 304},
    };
    for (const Case& c : cases) {
        CellStyle d = sheetDefaults();
        d.set(c.key, c.value);
        e.TableStartMM(1, 0.5, Qt::black, d);
        EXPECT_EQ(e.getErrorCodeMM(), c.code) << c.key << " " << c.value.toString().toStdString();
    }

    // Alignment is tested before size; a missing key before anything.
    CellStyle twoFaults = sheetDefaults();
    twoFaults.set("halign", "middle");
    twoFaults.set("size", 0);
    e.TableStartMM(1, 0.5, Qt::black, twoFaults);
    EXPECT_EQ(e.getErrorCodeMM(), 306);

    e.TableStartMM(2, 1, Qt::red, good);
    ASSERT_EQ(e.getErrorCodeMM(), 100);
    CellStyle missing = sheetDefaults();
    missing.remove("border_bottom");
    e.TableStartMM(1, 0.5, Qt::black, missing);
    EXPECT_EQ(e.getErrorCodeMM(), 400);
    EXPECT_DOUBLE_EQ(e.state().table_padding, 2);  // the previous settings stay in force
    EXPECT_DOUBLE_EQ(e.state().table_border, 1);
    EXPECT_EQ(e.state().table_border_color, QColor(Qt::red));
    EXPECT_TRUE(e.state().table_default->sameDictionary(good));

    // Padding 0 is fine; a negative border or padding cannot be drawn.
    e.TableStartMM(0, 0.5, Qt::green, good);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    e.TableStartMM(1, -0.5, Qt::black, good);
    EXPECT_EQ(e.getErrorCodeMM(), 311);
    e.TableStartMM(-1, 0.5, Qt::black, good);
    EXPECT_EQ(e.getErrorCodeMM(), 311);
    EXPECT_DOUBLE_EQ(e.state().table_padding, 0);
}

TEST(ReportEngineTable, InchFormsConvertTheCallersDictionary)
{
    VedozAzuzov e;
    createA4(e);
    CellStyle d = sheetDefaults();
    d.set("width", 1.0);
    d.set("min_height", 0.5);
    e.TableStartINCH(0.04, 0.02, Qt::black, d);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_NEAR(e.state().table_padding, 1.016, 1e-12);
    EXPECT_NEAR(e.state().table_border, 0.508, 1e-12);
    EXPECT_DOUBLE_EQ(d.number("width"), 25.4);
    EXPECT_DOUBLE_EQ(d.number("min_height"), 12.7);

    CellStyle noWidth = sheetDefaults();
    noWidth.remove("width");
    noWidth.set("min_height", 0.5);
    e.TableStartINCH(0.04, 0.02, Qt::black, noWidth);
    EXPECT_EQ(e.getErrorCodeMM(), 400);
    EXPECT_DOUBLE_EQ(noWidth.number("min_height"), 12.7);

    // A row cell is converted in place before any check, and again when passed again.
    CellStyle cell{{"width", 1.0}, {"size", 0}};
    e.writeTableINCH(cell);
    EXPECT_EQ(e.getErrorCodeMM(), 309);
    EXPECT_DOUBLE_EQ(cell.number("width"), 25.4);
    e.writeTableINCH(cell);
    EXPECT_DOUBLE_EQ(cell.number("width"), 25.4 * 25.4);
}

TEST(ReportEngineTable, CellsAreCompletedInPlace)
{
    SheetTable t;
    CellStyle cell{{"text", "Qty"}};
    t.e.writeTableMM(cell);
    EXPECT_EQ(t.e.getErrorCodeMM(), 100);
    EXPECT_EQ(cell.size(), 16);
    EXPECT_EQ(cell.text("text"), "Qty");
    EXPECT_EQ(cell.text("font"), "Arial");

    // A later table with another default does not change keys a cell already holds.
    CellStyle other = sheetDefaults();
    other.set("font", "Courier New");
    t.e.TableStartMM(1, 0.5, Qt::black, other);
    t.e.writeTableMM(cell);
    EXPECT_EQ(cell.text("font"), "Arial");

    // Without borders every side is off and the border colour follows the cell's background.
    t.e.TableStartMM(1, 0, Qt::black, t.defaults);
    const size_t linesBefore = t.e.page(0).lines().size();
    CellStyle shaded{{"border_top", true}, {"background", QColor(200, 10, 10)}, {"color", QVariant::fromValue(Qt::red)}};
    t.e.writeTableMM(shaded);
    for (const char* side : {"border_left", "border_right", "border_top", "border_bottom"})
        EXPECT_FALSE(shaded.flag(side)) << side;
    EXPECT_EQ(t.e.state().table_border_color, QColor(200, 10, 10));
    EXPECT_EQ(t.e.page(0).lines().size(), linesBefore);
    EXPECT_EQ(shaded.color("color"), QColor(Qt::red));
    EXPECT_TRUE(CellStyle({{"b", "true"}}).flag("b"));
    EXPECT_FALSE(CellStyle({{"b", "false"}}).flag("b"));
}

TEST(ReportEngineTable, RowGeometryOfTheSheetTable)
{
    SheetTable t;
    t.e.writeBreakMM(10, false);
    const int c = t.e.state().CurrentHeight;
    CellStyle name{{"text", "Widget"}, {"halign", "left"}};
    CellStyle qty{{"text", "12"}, {"width", 30.0}, {"halign", "right"}};
    CellStyle total{{"text", "9.50"}, {"width", 30.0}, {"halign", "center"}};
    t.e.writeTableMM(name, qty, total);
    ASSERT_EQ(t.e.getErrorCodeMM(), 100);

    const int lh = t.bold.lineHeight();
    const int H = lh + 14;  // one line, 2b + 2p
    EXPECT_EQ(t.e.state().CurrentHeight, c + H);
    EXPECT_EQ(t.e.state().PosY1, c);
    EXPECT_EQ(t.e.state().PosY2, c + H);

    const int T = 56 + c;
    const int L[] = {113, 113 + 113, 113 + 113 + 170};
    const int w[] = {113, 170, 170};
    const auto texts = t.e.page(0).texts();
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(texts[0].x, L[0] + 7);
    EXPECT_EQ(texts[0].top, T + 7);
    EXPECT_EQ(texts[0].baseline, T + 7 + t.bold.ascent());
    EXPECT_EQ(texts[1].x, L[1] + 7 + (w[1] - 14) - t.bold.wholeWidth("12"));
    EXPECT_EQ(texts[2].x, L[2] + (w[2] - 14 - t.bold.wholeWidth("9.50")) / 2 + 7);
    EXPECT_TRUE(texts[0].bold);

    const auto fills = t.e.page(0).rects();
    ASSERT_EQ(fills.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(fills[i].rect, QRect(L[i] + 2, T + 2, w[i] - 2, H - 2));
        EXPECT_EQ(fills[i].color, QColor(Qt::white));
    }
    // Four sides per cell in the border colour, in the order top, bottom, left, right.
    const auto borders = linesOfColor(t.e.page(0), Qt::black);
    ASSERT_EQ(borders.size(), 12u);
    EXPECT_EQ(borders[0].from, QPoint(L[0], T));
    EXPECT_EQ(borders[0].to, QPoint(L[0] + 113, T));
    EXPECT_EQ(borders[1].from, QPoint(L[0], T + H));
    EXPECT_EQ(borders[2].to, QPoint(L[0], T + H));
    EXPECT_EQ(borders[3].from, QPoint(L[0] + 113, T));
    EXPECT_EQ(borders[0].pen, 2);

    t.e.TableEndMM();
    EXPECT_EQ(t.e.state().CurrentHeight, c + H + 2);
    EXPECT_EQ(t.e.state().PosY1, c + H);
}

TEST(ReportEngineTable, WidthsAndHeightsOfCells)
{
    SheetTable t;
    CellStyle full{{"width", 170.2}};
    t.e.writeTableMM(full);
    EXPECT_EQ(t.e.getErrorCodeMM(), 100);
    CellStyle tooWide{{"width", 170.3}};
    t.e.writeTableMM(tooWide);
    EXPECT_EQ(t.e.getErrorCodeMM(), 311);
    CellStyle a{{"width", 110.0}}, b{{"width", 10.0}}, c{{"width", 50.0}};
    t.e.writeTableMM(a, b, c);
    EXPECT_EQ(t.e.getErrorCodeMM(), 100);
    // Rows wider than the band are drawn and run into the margin.
    CellStyle d{{"width", 100.0}}, f{{"width", 100.0}};
    t.e.writeTableMM(d, f);
    EXPECT_EQ(t.e.getErrorCodeMM(), 100);

    // An empty cell is 2b + 2p high, with its background and sides.
    int before = t.e.state().CurrentHeight;
    CellStyle empty;
    t.e.writeTableMM(empty);
    EXPECT_EQ(t.e.state().CurrentHeight - before, 14);

    before = t.e.state().CurrentHeight;
    CellStyle stamp{{"text", "Official Stamp:"}, {"min_height", 50.0}};
    t.e.writeTableMM(stamp);
    EXPECT_EQ(t.e.state().CurrentHeight - before, 283);

    CellStyle thin{{"min_height", 0.1}};
    t.e.writeTableMM(thin);
    EXPECT_EQ(t.e.getErrorCodeMM(), 304);
    CellStyle onePixel{{"min_height", 0.2}};
    t.e.writeTableMM(onePixel);
    EXPECT_EQ(t.e.getErrorCodeMM(), 100);
    CellStyle negative{{"width", -5.0}};
    t.e.writeTableMM(negative);
    EXPECT_EQ(t.e.getErrorCodeMM(), 311);
}

TEST(ReportEngineTable, VerticalAlignmentWithinTheRowHeight)
{
    SheetTable t;
    const int lh = t.bold.lineHeight();
    const int c = t.e.state().CurrentHeight;
    CellStyle thanks{{"text", "Thanks for your order !"}, {"width", 170.0}, {"min_height", 20.0},
                     {"valign", "middle"}, {"halign", "center"}};
    t.e.writeTableMM(thanks);
    EXPECT_EQ(t.e.state().CurrentHeight - c, 113);
    const auto line = t.e.page(0).texts().back();
    EXPECT_EQ(line.top - 56 - c, (113 - 14 - lh) / 2 + 7);

    // The shorter cell of a row keeps background and sides over the whole row height.
    const int c2 = t.e.state().CurrentHeight;
    CellStyle tall{{"text", "one two three four five six"}, {"width", 20.0}};
    CellStyle low{{"text", "x"}, {"width", 30.0}, {"valign", "bottom"}};
    t.e.writeTableMM(tall, low);
    const int H = t.e.state().CurrentHeight - c2;
    EXPECT_GT(H, lh + 14);
    const auto fills = t.e.page(0).rects();
    EXPECT_EQ(fills.back().rect.height(), H - 2);
    const auto x = t.e.page(0).texts().back();
    EXPECT_EQ(x.text, "x");
    EXPECT_EQ(x.top - 56 - c2, H - 2 - 5 - lh);
    // The tall cell's text starts b + p below the row top.
    EXPECT_EQ(t.e.page(0).texts()[1].top - 56 - c2, 7);
}

TEST(ReportEngineTable, NeighbourSideDrawnLaterWins)
{
    SheetTable t;
    CellStyle first{{"text", "a"}, {"border_right", true}};
    CellStyle second{{"text", "b"}, {"border_left", false}, {"background", QColor(0, 200, 0)}};
    t.e.writeTableMM(first, second);
    const int H = t.e.state().CurrentHeight;
    const auto lines = t.e.page(0).lines();
    ASSERT_EQ(lines.size(), 8u);
    // The second cell's left side, drawn after the first cell's right side, in its background.
    const ReportLineItem left = lines[6];
    EXPECT_EQ(left.color, QColor(0, 200, 0));
    EXPECT_EQ(left.from, QPoint(113 + 113, 56 + 2));
    EXPECT_EQ(left.to, QPoint(113 + 113, 56 + H - 4));
    EXPECT_EQ(lines[3].from, QPoint(113 + 113, 56));
    EXPECT_EQ(lines[3].color, QColor(Qt::black));
}

TEST(ReportEngineTable, RowsMoveWholeToANewPage)
{
    const QImage header = solidPicture(10, 100);
    const QImage footer = solidPicture(10, 50);
    SheetTable probe(header, footer);
    CellStyle cell{{"text", "row"}};
    probe.e.writeTableMM(cell);
    const int H = probe.e.state().CurrentHeight - 100;

    // Fill so that the next row ends exactly on the footer.
    SheetTable t(header, footer);
    const int room = t.e.state().PageHeight - 50 - 100 - H;
    CellStyle filler{{"min_height", t.e.px2mm(room) + 0.001}};
    t.e.writeTableMM(filler);
    ASSERT_EQ(t.e.state().CurrentHeight, 100 + room);
    t.e.writeTableMM(cell);
    EXPECT_EQ(t.e.state().PagesCount, 1);
    t.e.writeTableMM(cell);
    EXPECT_EQ(t.e.state().PagesCount, 2);
    EXPECT_EQ(t.e.state().PosY1, 100);
    EXPECT_EQ(t.e.state().PosY2, 100 + H);
    EXPECT_EQ(t.e.page(1).texts().front().top, 56 + 100 + 7);

    // A row taller than a whole band opens exactly one page and is drawn there whole.
    CellStyle huge{{"min_height", 280.0}}, beside{{"text", "beside"}, {"width", 30.0}};
    t.e.writeTableMM(huge, beside);
    EXPECT_EQ(t.e.state().PagesCount, 3);
    EXPECT_EQ(t.e.page(2).texts().front().text, "beside");
    t.e.writeTableMM(cell);
    EXPECT_EQ(t.e.state().PagesCount, 4);
}

TEST(ReportEngineTable, RefusedRowDrawsNothing)
{
    VedozAzuzov e;
    createA4(e);
    CellStyle cell{{"text", "x"}};
    e.writeTableMM(cell);  // no default in force yet
    EXPECT_EQ(e.getErrorCodeMM(), 400);
    EXPECT_TRUE(e.page(0).items.isEmpty());
    EXPECT_EQ(cell.size(), 1);

    CellStyle defaults = sheetDefaults();
    e.TableStartMM(1, 0.5, Qt::black, defaults);
    e.writeBreakMM(5, false);
    const int c = e.state().CurrentHeight;
    e.writeBreakMM(1, false);  // PosY1 moves to c
    CellStyle good{{"text", "ok"}}, bad{{"valign", "center"}}, later{{"text", "later"}};
    e.writeTableMM(good, bad, later);
    EXPECT_EQ(e.getErrorCodeMM(), 306);
    EXPECT_TRUE(e.page(0).items.isEmpty());
    EXPECT_EQ(e.state().PosY1, e.state().CurrentHeight);
    EXPECT_EQ(e.state().PosY2, e.state().CurrentHeight);
    EXPECT_GT(e.state().CurrentHeight, c);
    EXPECT_EQ(good.size(), 16);   // completed before the refusal
    EXPECT_EQ(bad.size(), 16);
    EXPECT_EQ(later.size(), 1);   // never reached

    // The default is held, not copied: a change to it applies to the rows that follow.
    defaults.set("text", "dflt");
    CellStyle blank;
    e.writeTableMM(blank);
    EXPECT_EQ(e.page(0).texts().back().text, "dflt");
}

TEST(ReportEngineTable, TableEndMovesPastTheBottomBorder)
{
    VedozAzuzov e;
    e.createReportMM(72, 210, 297, 0, 0, 0, 0);
    CellStyle d = sheetDefaults();
    e.TableStartMM(0.1, 0.2, Qt::black, d);
    e.TableEndMM();
    EXPECT_EQ(e.state().CurrentHeight, 0);
    e.finishReportMM();
    e.TableEndMM();
    EXPECT_EQ(e.getErrorCodeMM(), 101);
}

// A row of formats (what a long list writes) draws item for item what the same row of
// dictionaries draws: wrapped and aligned texts, a line end, a missing text, shaded backgrounds,
// with and without borders; a refused format draws nothing.
TEST(ReportEngineTable, RowOfFormatsDrawsWhatItsDictionariesDraw)
{
    for (const double border : {0.5, 0.0}) {
        SCOPED_TRACE(border);
        VedozAzuzov byDictionary, byFormat;
        CellStyle defaults = sheetDefaults();
        for (VedozAzuzov* e : {&byDictionary, &byFormat}) {
            createA4(*e);
            e->TableStartMM(1, border, Qt::darkRed, defaults);
        }
        const QList<CellStyle> looks = {
            CellStyle{{"width", 15.0}, {"halign", "right"}, {"background", QColor(230, 230, 230)}},
            CellStyle{{"width", 25.0}, {"valign", "middle"}, {"is_bold", false}, {"border_top", false}},
            CellStyle{{"width", 30.0}, {"halign", "Center"}, {"valign", "bottom"}, {"size", 12}},
        };
        QList<CellFormat> formats;
        for (const CellStyle& look : looks) {
            const CellStyle complete = look.clone();
            complete.completeFrom(defaults);
            formats << CellFormat::of(complete);
        }
        const QList<QStringList> rows = {
            {QStringLiteral("1001"), QStringLiteral("Vintage Rubber Notebook Mustard One Size #8517"),
             QStringLiteral("two  blanks")},
            {QStringLiteral("Supercalifragilisticexpialidocious"), QStringLiteral("first\nsecond"), QString()},
            {QStringLiteral("7")},
        };
        for (const QStringList& texts : rows) {
            QList<CellStyle> cells;
            for (int i = 0; i < looks.size(); ++i) {
                CellStyle cell = looks.at(i).clone();
                cell.set("text", i < texts.size() ? texts.at(i) : QString());
                cells << cell;
            }
            byDictionary.writeTableMM(cells);
            byFormat.writeTableRowMM(formats, texts);
            ASSERT_EQ(byFormat.getErrorCodeMM(), byDictionary.getErrorCodeMM());
            EXPECT_EQ(byFormat.state().CurrentHeight, byDictionary.state().CurrentHeight);
        }
        const ReportPage& want = byDictionary.page(0);
        const ReportPage& got = byFormat.page(0);
        ASSERT_EQ(got.items.size(), want.items.size());
        EXPECT_EQ(got.plainText(), want.plainText());
        const auto wantTexts = want.texts(), gotTexts = got.texts();
        for (size_t i = 0; i < wantTexts.size(); ++i) {
            EXPECT_EQ(QList<int>({gotTexts[i].x, gotTexts[i].top, gotTexts[i].width, gotTexts[i].points}),
                      QList<int>({wantTexts[i].x, wantTexts[i].top, wantTexts[i].width, wantTexts[i].points}));
            EXPECT_EQ(gotTexts[i].bold, wantTexts[i].bold);
        }
        const auto wantLines = want.lines(), gotLines = got.lines();
        ASSERT_EQ(gotLines.size(), wantLines.size());
        for (size_t i = 0; i < wantLines.size(); ++i) {
            EXPECT_EQ(gotLines[i].covered(), wantLines[i].covered());
            EXPECT_EQ(gotLines[i].color, wantLines[i].color);
        }
        const auto wantRects = want.rects(), gotRects = got.rects();
        ASSERT_EQ(gotRects.size(), wantRects.size());
        for (size_t i = 0; i < wantRects.size(); ++i) {
            EXPECT_EQ(gotRects[i].rect, wantRects[i].rect);
            EXPECT_EQ(gotRects[i].color, wantRects[i].color);
        }
        EXPECT_EQ(byFormat.state().table_border_color, byDictionary.state().table_border_color);

        // A refused format: nothing drawn, the same code as a dictionary gives.
        QList<CellFormat> bad = formats;
        bad[1].valign = QStringLiteral("centre");
        const qsizetype before = got.items.size();
        byFormat.writeTableRowMM(bad, {QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_EQ(byFormat.getErrorCodeMM(), 306);
        EXPECT_EQ(byFormat.page(0).items.size(), before);
    }
}

// A format reads each key as the dictionary's own readers do, whatever the kinds of its values,
// keys it does not know among them and keys missing.
TEST(ReportEngineTable, FormatReadsTheValuesAsTheDictionaryDoes)
{
    const QList<CellStyle> cells = {
        sheetDefaults(),
        CellStyle{{"width", "12.5"}, {"halign", "Right"}, {"valign", "middle"}, {"font", "Courier"}, {"size", 9.7},
                  {"color", QVariant::fromValue(Qt::red)}, {"background", "#102030"}, {"is_bold", "TRUE"},
                  {"is_italic", 1}, {"is_underline", "no"}, {"min_height", 2}, {"border_left", false},
                  {"border_right", "true"}, {"border_top", 0}, {"border_bottom", true}, {"aaa", 1},
                  {"colour", 2}, {"zzz", 3}},
        CellStyle{{"size", "big"}, {"color", 0x00FF00}, {"is_bold", true}},
        CellStyle{},
    };
    for (int i = 0; i < cells.size(); ++i) {
        SCOPED_TRACE(i);
        const CellStyle& c = cells.at(i);
        const CellFormat f = CellFormat::of(c);
        EXPECT_EQ(f.halign, c.text("halign"));
        EXPECT_EQ(f.valign, c.text("valign"));
        EXPECT_EQ(f.font, c.text("font"));
        EXPECT_EQ(f.size, c.wholeNumber("size"));
        EXPECT_TRUE(f.width == c.number("width") || (std::isnan(f.width) && std::isnan(c.number("width"))));
        EXPECT_TRUE(f.minHeight == c.number("min_height")
                    || (std::isnan(f.minHeight) && std::isnan(c.number("min_height"))));
        EXPECT_EQ(f.color, c.color("color"));
        EXPECT_EQ(f.background, c.color("background"));
        EXPECT_EQ(QList<bool>({f.bold, f.italic, f.underline, f.borderLeft, f.borderRight, f.borderTop,
                               f.borderBottom}),
                  QList<bool>({c.flag("is_bold"), c.flag("is_italic"), c.flag("is_underline"), c.flag("border_left"),
                               c.flag("border_right"), c.flag("border_top"), c.flag("border_bottom")}));
    }
    const CellFormat odd = CellFormat::of(cells.at(1));
    EXPECT_EQ(odd.size, 9);
    EXPECT_TRUE(odd.bold);
    EXPECT_EQ(odd.color, QColor(Qt::red));
    EXPECT_EQ(odd.background, QColor(0x10, 0x20, 0x30));
}
