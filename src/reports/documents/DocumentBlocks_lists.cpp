#include "reports/documents/DocumentBlocks_lists.h"

#include "app/App.h"
#include "data/SqlConnection.h"
#include "reports/engine/VedozAzuzov.h"

#include <QDateTime>

namespace DocumentBlocks {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QColor kGrey(230, 230, 230);

}  // namespace

// ---- values -------------------------------------------------------------------------------------

QString sqlDateTime(const QString& stored)
{
    QString text = stored.trimmed();
    if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
        text[10] = QLatin1Char('T');
    const QDateTime when = QDateTime::fromString(text, Qt::ISODate);
    return when.isValid() ? when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : QString();
}

// ---- reading ------------------------------------------------------------------------------------

bool readCompany(DocumentFrame& frame, DocumentRow& company)
{
    return frame.readFirst(QStringLiteral("select * from company_master"), {}, company);
}

bool readSet(DocumentFrame& frame, SqlStatement& set, QList<DocumentRow>& rows)
{
    rows.clear();
    return readSet(frame, set, [&rows](const DocumentRow& row) { rows.append(row); });
}

bool readSet(DocumentFrame& frame, SqlStatement& set, const std::function<void(const DocumentRow&)>& each,
             const QStringList& columns)
{
    SetReader reader(set, columns);
    while (reader.next())
        each(reader.row());
    if (reader.failed()) {
        App::RSysDB().logError(frame.tag());
        return false;
    }
    return true;
}

SetReader::SetReader(SqlStatement& set, QStringList columns) : set_(set), columns_(std::move(columns)) {}

bool SetReader::next()
{
    if (!set_.next())
        return false;
    // The names are the same in every row: folded once, not once a value. Every row sets the
    // same columns, so one row is filled again for each (no dictionary built per row).
    if (!named_) {
        named_ = true;
        for (int i = 0; i < set_.columnCount(); ++i) {
            const QString name = set_.columnName(i).toLower();
            if (columns_.isEmpty() || columns_.contains(name))
                read_.append({i, name});
        }
        row_.reserve(read_.size());
    }
    for (const auto& [i, name] : std::as_const(read_))
        row_.setFolded(name, set_.isNull(i) ? QVariant() : set_.valueAt(i));
    return true;
}

bool SetReader::failed() const
{
    return set_.failed();
}

// ---- page and letterhead ------------------------------------------------------------------------

QString printDateCell(const QDate& day)
{
    return QStringLiteral("Print Date : ") + day.toString(QStringLiteral("yyyy-MM-dd"));
}

void startList(DocumentFrame& frame, const ListPage& page, const DocumentRow& company, const ListHead& head)
{
    frame.start(page.paper, page.firstBreak);
    if (!page.paper.isRoll) {
        SheetLetterhead sheet;
        sheet.title = head.title;
        sheet.dateLabel = QString();
        sheet.date = head.dateCell;
        sheetLetterhead(frame, company, sheet);
        return;
    }

    VedozAzuzov& report = frame.report();
    const RollHeadLook& look = page.rollHead;
    const CellStyle def = rollDefault();
    const double padding = page.paper.tablePadding, border = page.paper.tableBorder;
    rollCompanyBlock(frame, company, look);
    report.TableStartMM(padding, border, kWhite, def);
    report.writeTableMM(cellOf(def, look.titleWidth, head.title, {{"size", look.textSize}, {"is_bold", true}}),
                        cellOf(def, look.numberWidth, QString(), {{"size", look.textSize}, {"is_bold", true}}));
    report.TableStartMM(padding, border, kWhite, def);
    report.writeTableMM(cellOf(def, look.width, head.dateCell, {{"size", look.textSize}}));
    rule(report, 0.5, 0.5);
}

// ---- the list table -----------------------------------------------------------------------------

ListTable::ListTable(DocumentFrame& frame, QList<ListColumn> columns, const ListLook& look)
    : frame_(frame), columns_(std::move(columns)), look_(look), default_(sheetDefault(false))
{
    VedozAzuzov& report = frame_.report();
    report.TableStartMM(look_.padding >= 0 ? look_.padding : frame_.paper().tablePadding,
                        look_.border >= 0 ? look_.border : frame_.paper().tableBorder, kBlack, default_);
    QStringList headings;
    for (const ListColumn& c : columns_)
        headings << c.heading;
    write(headings, kWhite);
    rule(report, look_.ruleGap, look_.ruleThickness);
}

QColor ListTable::nextShade() const
{
    return look_.shade == ListShade::Zebra && counter_ % 2 != 0 ? kGrey : kWhite;
}

void ListTable::row(const QVariantList& values)
{
    // A value prints as its text (an int as its digits), as a cell's "text" does.
    QStringList texts;
    texts.reserve(values.size());
    for (const QVariant& v : values)
        texts << v.toString();
    rowTexts(texts);
}

void ListTable::rowTexts(const QStringList& texts)
{
    write(texts, nextShade());
    ++counter_;
}

const QList<CellFormat>& ListTable::rowFormats(const QColor& background)
{
    for (const auto& [shade, formats] : rowFormats_) {
        if (shade == background)
            return formats;
    }
    QList<CellFormat> formats;
    formats.reserve(columns_.size());
    for (const ListColumn& c : columns_) {
        const CellStyle cell = cellOf(default_, c.width, QVariant(QString()),
                                      {{"size", look_.size},
                                       {"is_bold", look_.bold},
                                       {"background", background},
                                       {"halign", c.halign},
                                       {"border_left", false},
                                       {"border_right", false},
                                       {"border_top", false},
                                       {"border_bottom", false}});
        // A copy of the table default: complete already.
        formats << CellFormat::of(cell);
    }
    rowFormats_.emplace_back(background, std::move(formats));
    return rowFormats_.back().second;
}

void ListTable::write(const QStringList& texts, const QColor& background)
{
    // Every row of one shade has the same cells but for the text: one format per column.
    frame_.report().writeTableRowMM(rowFormats(background), texts);
}

void ListTable::close(const ListClosing& closing)
{
    VedozAzuzov& report = frame_.report();
    if (closing.breakBefore > 0)
        report.writeBreakMM(closing.breakBefore, false);
    report.TableEndMM();
    if (closing.breakAfter > 0)
        report.writeBreakMM(closing.breakAfter, false);
}

}  // namespace DocumentBlocks
