// Tables: the settings in force, cell styles completed from the default, and the row writer.
#include "reports/engine/VedozAzuzov.h"

#include <algorithm>
#include <limits>
#include <cmath>

namespace {

const QString kWidth = QStringLiteral("width");
const QString kHalign = QStringLiteral("halign");
const QString kValign = QStringLiteral("valign");
const QString kText = QStringLiteral("text");
const QString kFont = QStringLiteral("font");
const QString kSize = QStringLiteral("size");
const QString kColor = QStringLiteral("color");
const QString kBackground = QStringLiteral("background");
const QString kBold = QStringLiteral("is_bold");
const QString kItalic = QStringLiteral("is_italic");
const QString kUnderline = QStringLiteral("is_underline");
const QString kMinHeight = QStringLiteral("min_height");
const QString kBorderLeft = QStringLiteral("border_left");
const QString kBorderRight = QStringLiteral("border_right");
const QString kBorderTop = QStringLiteral("border_top");
const QString kBorderBottom = QStringLiteral("border_bottom");

bool is(const QString& value, const char* word)
{
    return value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

int floorHalf(qint64 v)
{
    return static_cast<int>(std::floor(static_cast<double>(v) / 2.0));
}

CellFormat readCell(const CellStyle& cell, QString& text)
{
    text = cell.text(kText);
    return CellFormat::of(cell);
}

}  // namespace

// Tests a completed cell (or a table default) as the row writer and TableStartMM do; 100 when
// every value is allowed.
int VedozAzuzov::checkCellStyle(const CellStyle& cell) const
{
    const QString halign = cell.text(kHalign);
    const QString valign = cell.text(kValign);
    return checkCellValues(halign, valign, cell.wholeNumber(kSize), cell.text(kFont), cell.number(kWidth),
                           cell.number(kMinHeight));
}

int VedozAzuzov::checkCellValues(const QString& halign, const QString& valign, int size, const QString& font,
                                 double width, double minHeight) const
{
    if (!is(halign, "left") && !is(halign, "center") && !is(halign, "right"))
        return AlignInvalid;
    if (!is(valign, "top") && !is(valign, "middle") && !is(valign, "bottom"))
        return AlignInvalid;
    if (size < 1 || size > 1638)
        return FontInvalid;
    if (!internFontAvailable(font))
        return FontInvalid;
    // No lower bound for a width in use, but a negative one cannot be drawn.
    if (!std::isfinite(width) || mm2px(width) > s_.MaxWidth || mm2px(width) < 0)
        return WidthInvalid;
    if (!std::isfinite(minHeight) || mm2px(minHeight) < 1)
        return HeightInvalid;
    return NoError;
}

CellStyle VedozAzuzov::internGetTableSettings(const CellStyle& cell)
{
    if (s_.table_default)
        cell.completeFrom(*s_.table_default);
    if (s_.table_border == 0.0) {
        // writeTableRowMM does the same for formats.
        cell.set(kBorderLeft, false);
        cell.set(kBorderRight, false);
        cell.set(kBorderTop, false);
        cell.set(kBorderBottom, false);
        s_.table_border_color = cell.color(kBackground);
    }
    return cell;
}

void VedozAzuzov::TableStartMM(double padding, double border, const QColor& borderColor, const CellStyle& defaults)
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    for (const QString& key : CellStyle::allKeys()) {
        if (!defaults.contains(key)) {
            setError(ParameterMissing);
            return;
        }
    }
    const int code = checkCellStyle(defaults);
    if (code != NoError) {
        setError(code);
        return;
    }
    // Negative or oversized padding and borders cannot be drawn.
    const int b = mm2px(border);
    const int p = mm2px(padding);
    if (!std::isfinite(padding) || !std::isfinite(border) || padding < 0.0 || border < 0.0 || b > s_.MaxWidth
        || p > s_.MaxWidth) {
        setError(WidthInvalid);
        return;
    }
    s_.table_padding = padding;
    s_.table_border = border;
    s_.table_border_color = borderColor;
    s_.table_default = defaults;
    setError(NoError);
}

void VedozAzuzov::TableStartINCH(double padding, double border, const QColor& borderColor, const CellStyle& defaults)
{
    if (defaults.contains(kWidth))
        defaults.set(kWidth, inch2mm(defaults.number(kWidth)));
    if (defaults.contains(kMinHeight))
        defaults.set(kMinHeight, inch2mm(defaults.number(kMinHeight)));
    TableStartMM(inch2mm(padding), inch2mm(border), borderColor, defaults);
}

void VedozAzuzov::TableEndMM()
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return;
    }
    s_.PosY1 = s_.CurrentHeight;
    s_.CurrentHeight += mm2px(s_.table_border);
    s_.PosY2 = s_.CurrentHeight;
    setError(NoError);
}

void VedozAzuzov::TableEndINCH()
{
    TableEndMM();
}

void VedozAzuzov::writeTableINCH(const QList<CellStyle>& row)
{
    for (const CellStyle& cell : row) {
        if (cell.contains(kWidth))
            cell.set(kWidth, inch2mm(cell.number(kWidth)));
        if (cell.contains(kMinHeight))
            cell.set(kMinHeight, inch2mm(cell.number(kMinHeight)));
    }
    writeTableMM(row);
}

// One cell of a row being written: its values, its text and how it wraps.
struct VedozAzuzov::TableCell {
    CellFormat cell;
    QString text;
    int width = 0;
    int wrap = 0;
    QStringList lines;
    double oneLineWidth = 0.0;  // NaN unless the text is its own one line
    int textHeight = 0;
};

bool VedozAzuzov::checkCell(const CellFormat& cell)
{
    const int code = checkCellValues(cell.halign, cell.valign, cell.size, cell.font, cell.width, cell.minHeight);
    if (code != NoError)
        setError(code);
    return code == NoError;
}

bool VedozAzuzov::startTableRow()
{
    if (!isOpen()) {
        setError(MakeNoSense);
        return false;
    }
    s_.PosY1 = s_.CurrentHeight;
    // Nothing to complete the cells from: the row is refused and nothing drawn.
    if (!s_.table_default) {
        setError(ParameterMissing);
        return false;
    }
    return true;
}

void VedozAzuzov::writeTableMM(const QList<CellStyle>& row)
{
    if (!startTableRow())
        return;
    std::vector<TableCell> cells;
    cells.reserve(static_cast<size_t>(row.size()));
    for (const CellStyle& style : row) {
        TableCell cell;
        internGetTableSettings(style);
        cell.cell = readCell(style, cell.text);
        if (!checkCell(cell.cell))
            return;
        cells.push_back(std::move(cell));
    }
    writeTableCells(cells);
}

void VedozAzuzov::writeTableRowMM(const QList<CellFormat>& formats, const QStringList& texts)
{
    if (!startTableRow())
        return;
    std::vector<TableCell> cells;
    cells.reserve(static_cast<size_t>(formats.size()));
    for (qsizetype i = 0; i < formats.size(); ++i) {
        TableCell cell;
        cell.cell = formats.at(i);
        if (i < texts.size())
            cell.text = texts.at(i);
        // A table without borders draws none, as internGetTableSettings does for dictionaries.
        if (s_.table_border == 0.0) {
            cell.cell.borderLeft = cell.cell.borderRight = cell.cell.borderTop = cell.cell.borderBottom = false;
            s_.table_border_color = cell.cell.background;
        }
        if (!checkCell(cell.cell))
            return;
        cells.push_back(std::move(cell));
    }
    writeTableCells(cells);
}

void VedozAzuzov::writeTableCells(std::vector<TableCell>& cells)
{
    const int b = mm2px(s_.table_border);
    const int p = mm2px(s_.table_padding);

    // Measuring, cell by cell (the cells were checked).
    qint64 rowHeight = 0;
    for (TableCell& layout : cells) {
        const CellFormat& cell = layout.cell;
        setSurfaceText(cell.font, cell.size, cell.color, cell.bold, cell.underline, cell.italic);
        layout.width = mm2px(cell.width);
        layout.wrap = layout.width - 2 * b - 2 * p;
        layout.lines = internGetLines(layout.text, layout.wrap, &layout.oneLineWidth);
        for (const QString& line : layout.lines)
            layout.textHeight += surface_.measure->textHeight(line);
        rowHeight = std::max(rowHeight, qint64(2) * b + 2 * p + layout.textHeight);
        rowHeight = std::max(rowHeight, qint64(mm2px(cell.minHeight)));
    }
    const int H = static_cast<int>(std::min<qint64>(rowHeight, std::numeric_limits<int>::max() / 2));

    if (!fitsAtCursor(H))
        writeNextpageMM();

    // Drawing, left to right.
    const int T = s_.MarginTop + s_.CurrentHeight;
    int xOffset = 0;
    for (TableCell& layout : cells) {
        // Read while measuring: nothing is read again.
        const CellFormat& cell = layout.cell;
        const int L = s_.MarginLeft + xOffset;
        const int w = layout.width;
        const QColor& background = cell.background;

        ReportRectItem fill;
        fill.rect = QRect(L + b, T + b, w - b, H - b);
        fill.color = background;
        currentPage().items.append(fill);

        if (b > 0) {
            auto side = [&](bool on, QPoint onFrom, QPoint onTo, QPoint offFrom, QPoint offTo) {
                ReportLineItem line;
                line.pen = b;
                if (on) {
                    line.from = onFrom;
                    line.to = onTo;
                    line.color = s_.table_border_color;
                } else {
                    line.from = offFrom;
                    line.to = offTo;
                    line.color = background;
                }
                currentPage().items.append(line);
            };
            side(cell.borderTop, {L, T}, {L + w, T}, {L, T}, {L + w, T});
            side(cell.borderBottom, {L, T + H}, {L + w, T + H}, {L, T + H}, {L + w, T + H});
            side(cell.borderLeft, {L, T}, {L, T + H}, {L, T + b}, {L, T + H - 2 * b});
            side(cell.borderRight, {L + w, T}, {L + w, T + H}, {L + w, T + b}, {L + w, T + H - 2 * b});
        }

        setSurfaceText(cell.font, cell.size, cell.color, cell.bold, cell.underline, cell.italic);
        const QString& valign = cell.valign;
        int y = b + p;
        if (is(valign, "middle"))
            y = floorHalf(qint64(H) - 2 * b - 2 * p - layout.textHeight) + b + p;
        else if (is(valign, "bottom"))
            y = H - b - p - layout.textHeight;
        const QString& halign = cell.halign;
        for (const QString& line : layout.lines) {
            // A text that is its one line was measured while wrapping.
            const int lineWidth = std::isnan(layout.oneLineWidth)
                ? surface_.measure->wholeWidth(line)
                : ReportFonts::Measure::wholePixels(layout.oneLineWidth);
            int x = b + p;
            if (is(halign, "center"))
                x = floorHalf(qint64(layout.wrap) - lineWidth) + b + p;
            else if (is(halign, "right"))
                x = b + p + layout.wrap - lineWidth;
            drawTextLine(line, L + x, T + y, lineWidth);
            y += surface_.measure->textHeight(line);
        }
        xOffset += w;
    }

    s_.CurrentHeight += H;
    s_.PosY2 = s_.CurrentHeight;
    setError(NoError);
}
