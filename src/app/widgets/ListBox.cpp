#include "app/widgets/ListBox.h"

#include "app/modGlobal.h"
#include "app/widgets/HandlerGuard.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <cmath>

namespace {

// A cell item that sorts by its list's rule for the column.
class ListBoxItem : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& other) const override
    {
        const auto* list = qobject_cast<const ListBox*>(tableWidget());
        if (!list)
            return QTableWidgetItem::operator<(other);
        return list->lessThan(column(), text(), other.text());
    }
};

class ListBoxDelegate : public QStyledItemDelegate {
public:
    explicit ListBoxDelegate(ListBox* list) : QStyledItemDelegate(list), list_(list) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        list_->drawCell(painter, option, index);
    }

private:
    ListBox* list_;
};

constexpr int kTextMargin = 4;

}  // namespace

ListBox::ListBox(QWidget* parent) : QTableWidget(parent)
{
    init();
}

ListBox::ListBox(int columnCount, QWidget* parent) : QTableWidget(parent)
{
    init();
    setColumnCount(columnCount);
}

void ListBox::init()
{
    setItemDelegate(new ListBoxDelegate(this));
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setSortIndicatorShown(false);
    setDefaultRowHeight(0);
    connect(this, &QTableWidget::itemSelectionChanged, this, &ListBox::selectionWasChanged);
}

// ---- columns ----------------------------------------------------------------------------------

void ListBox::setColumnCount(int count)
{
    const int old = columnCount();
    QTableWidget::setColumnCount(std::max(0, count));
    for (int c = old; c < columnCount(); ++c)
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
    for (int r = 0; r < rowCount(); ++r)
        ensureItems(r);
    applyColumnWidths();
}

void ListBox::growColumns(int count)
{
    const int old = columnCount();
    if (count <= old)
        return;
    QTableWidget::setColumnCount(count);
    for (int c = old; c < count; ++c) {
        setHorizontalHeaderItem(c, new QTableWidgetItem(QString()));
        setColumnHidden(c, true);  // columns written beyond the count only carry values
    }
    for (int r = 0; r < rowCount(); ++r)
        ensureItems(r);
}

void ListBox::setHeadings(const QString& tabSeparated)
{
    const QStringList headings = tabSeparated.split(QLatin1Char('\t'));
    if (headings.size() > columnCount())
        setColumnCount(headings.size());
    for (int c = 0; c < headings.size(); ++c)
        setHeading(c, headings[c]);
}

void ListBox::setHeading(int column, const QString& text)
{
    if (column < 0)
        return;
    if (column >= columnCount())
        setColumnCount(column + 1);
    QTableWidgetItem* h = horizontalHeaderItem(column);
    if (!h) {
        h = new QTableWidgetItem();
        setHorizontalHeaderItem(column, h);
    }
    h->setText(text);
}

QString ListBox::Heading(int column) const
{
    const QTableWidgetItem* h = horizontalHeaderItem(column);
    return h ? h->text() : QString();
}

void ListBox::setHasHeading(bool shown)
{
    horizontalHeader()->setVisible(shown);
}

void ListBox::setColumnWidths(const QString& widths)
{
    widthsText_ = widths;
    widths_.clear();
    if (!widths.trimmed().isEmpty()) {
        for (const QString& raw : widths.split(QLatin1Char(','))) {
            const QString piece = raw.trimmed();
            WidthSpec spec;
            if (piece.isEmpty() || piece == QLatin1String("*")) {
                spec.kind = WidthSpec::Share;
            } else if (piece.endsWith(QLatin1Char('%'))) {
                spec.kind = WidthSpec::Percent;
                spec.value = piece.chopped(1).trimmed().toDouble();
            } else {
                spec.kind = WidthSpec::Pixels;
                spec.value = piece.toDouble();
            }
            widths_.push_back(spec);
        }
    }
    applyColumnWidths();
}

void ListBox::applyColumnWidths()
{
    const int n = columnCount();
    if (n == 0)
        return;
    const int total = viewport()->width();
    std::vector<int> px(n, -1);
    int used = 0;
    int shares = 0;
    for (int c = 0; c < n; ++c) {
        if (c >= static_cast<int>(widths_.size())) {
            // Columns beyond the width list: shown with an equal share, unless they were added
            // only to carry values (those stay hidden).
            if (isColumnHidden(c) && !widths_.empty())
                continue;
            ++shares;
            continue;
        }
        const WidthSpec& s = widths_[c];
        if (s.kind == WidthSpec::Share) {
            ++shares;
        } else {
            const double w = s.kind == WidthSpec::Percent ? total * s.value / 100.0 : s.value;
            px[c] = std::max(0, static_cast<int>(std::floor(w)));
            used += px[c];
        }
    }
    const int share = shares > 0 ? std::max(0, (total - used) / shares) : 0;
    for (int c = 0; c < n; ++c) {
        if (px[c] < 0) {
            if (c >= static_cast<int>(widths_.size()) && isColumnHidden(c) && !widths_.empty())
                continue;
            px[c] = share;
        }
        const bool hide = (c < static_cast<int>(widths_.size()) && widths_[c].kind != WidthSpec::Share && px[c] == 0);
        setColumnHidden(c, hide);
        if (!hide)
            setColumnWidth(c, std::max(px[c], 1));
    }
}

bool ListBox::isColumnShown(int column) const
{
    return column >= 0 && column < columnCount() && !isColumnHidden(column);
}

void ListBox::setColumnAlignment(int column, Qt::Alignment alignment)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(alignments_.size()))
        alignments_.resize(column + 1, Qt::AlignLeft);
    alignments_[column] = alignment;
    viewport()->update();
}

Qt::Alignment ListBox::ColumnAlignment(int column) const
{
    return column >= 0 && column < static_cast<int>(alignments_.size()) ? alignments_[column] : Qt::AlignLeft;
}

void ListBox::setColumnSortType(int column, SortType type)
{
    if (column < 0)
        return;
    if (column >= static_cast<int>(sortTypes_.size()))
        sortTypes_.resize(column + 1, SortType::Text);
    sortTypes_[column] = type;
}

ListBox::SortType ListBox::ColumnSortType(int column) const
{
    return column >= 0 && column < static_cast<int>(sortTypes_.size()) ? sortTypes_[column] : SortType::Text;
}

void ListBox::setDefaultRowHeight(int pixels)
{
    rowHeight_ = pixels;
    const int h = pixels > 0 ? pixels : fontMetrics().height() + 6;
    verticalHeader()->setMinimumSectionSize(std::min(h, verticalHeader()->minimumSectionSize()));
    verticalHeader()->setDefaultSectionSize(h);
    for (int r = 0; r < rowCount(); ++r)
        setRowHeight(r, h);
}

int ListBox::DefaultRowHeight() const
{
    return verticalHeader()->defaultSectionSize();
}

// ---- rows and cells ---------------------------------------------------------------------------

void ListBox::ensureItems(int row)
{
    for (int c = 0; c < columnCount(); ++c)
        if (!item(row, c))
            setItem(row, c, new ListBoxItem(QString()));
}

int ListBox::AddRow(const QStringList& cells)
{
    InsertRow(rowCount(), cells);
    return lastIndex_;
}

void ListBox::InsertRow(int row, const QStringList& cells)
{
    row = std::clamp(row, 0, rowCount());
    if (cells.size() > columnCount())
        growColumns(static_cast<int>(cells.size()));
    insertRow(row);
    ensureItems(row);
    for (int c = 0; c < cells.size(); ++c)
        item(row, c)->setText(cells[c]);
    lastIndex_ = row;
}

void ListBox::RemoveRow(int row)
{
    if (row < 0 || row >= rowCount())
        return;
    removeRow(row);
    if (lastIndex_ >= rowCount())
        lastIndex_ = rowCount() - 1;
    selectionWasChanged();
}

void ListBox::DeleteAllRows()
{
    setRowCount(0);
    lastIndex_ = -1;
    selectionWasChanged();
}

QString ListBox::Cell(int row, int column) const
{
    const QTableWidgetItem* it = (row >= 0 && column >= 0) ? item(row, column) : nullptr;
    return it ? it->text() : QString();
}

void ListBox::setCell(int row, int column, const QString& text)
{
    if (row < 0 || row >= rowCount() || column < 0)
        return;
    if (column >= columnCount())
        growColumns(column + 1);
    QTableWidgetItem* it = item(row, column);
    if (!it) {
        it = new ListBoxItem(QString());
        setItem(row, column, it);
    }
    it->setText(text);
}

QStringList ListBox::RowCells(int row) const
{
    QStringList out;
    for (int c = 0; c < columnCount(); ++c)
        out << Cell(row, c);
    return out;
}

QVariant ListBox::RowTag(int row) const
{
    const QTableWidgetItem* it = (row >= 0 && columnCount() > 0) ? item(row, 0) : nullptr;
    return it ? it->data(Qt::UserRole) : QVariant();
}

void ListBox::setRowTag(int row, const QVariant& tag)
{
    if (row < 0 || row >= rowCount())
        return;
    if (columnCount() == 0)
        setColumnCount(1);
    ensureItems(row);
    item(row, 0)->setData(Qt::UserRole, tag);
}

// ---- selection --------------------------------------------------------------------------------

int ListBox::ListIndex() const
{
    if (!selectionModel())
        return -1;
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

int ListBox::firstShownColumn() const
{
    for (int c = 0; c < columnCount(); ++c)
        if (!isColumnHidden(c))
            return c;
    return 0;
}

void ListBox::setListIndex(int row)
{
    if (row < 0 || row >= rowCount()) {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    } else {
        const QModelIndex idx = model()->index(row, firstShownColumn());
        selectionModel()->setCurrentIndex(idx, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        scrollTo(idx);
    }
    selectionWasChanged();
}

void ListBox::selectionWasChanged()
{
    const int now = ListIndex();
    if (now == reportedIndex_)
        return;
    reportedIndex_ = now;
    Q_EMIT listIndexChanged(now);
    HandlerGuard::run("ListBox.Change", onChange);
}

// ---- sorting ----------------------------------------------------------------------------------

bool ListBox::lessThan(int column, const QString& a, const QString& b) const
{
    if (ColumnSortType(column) == SortType::Numeric) {
        const double x = modGlobal::leadingNumber(a);
        const double y = modGlobal::leadingNumber(b);
        if (x != y)
            return x < y;
        return false;
    }
    return a.compare(b, Qt::CaseInsensitive) < 0;
}

void ListBox::Sort()
{
    if (sortColumn_ < 0 || sortColumn_ >= columnCount())
        return;
    sortItems(sortColumn_, sortOrder_);
    // The same row stays selected, only its index moves: no change to report.
    reportedIndex_ = ListIndex();
}

// ---- drawing ----------------------------------------------------------------------------------

void ListBox::drawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const int row = index.row();
    const int column = index.column();
    QStyleOptionViewItem opt(option);
    opt.text.clear();
    opt.features &= ~QStyleOptionViewItem::HasDisplay;
    const bool selected = opt.state & QStyle::State_Selected;

    CellStyle style;
    style.font = opt.font;
    style.textColor = opt.palette.color(QPalette::Normal, selected ? QPalette::HighlightedText : QPalette::Text);
    style.alignment = ColumnAlignment(column);
    HandlerGuard::run("ListBox.CellStyle", cellStyle, row, column, style);

    const QRect rect = opt.rect;
    bool drawn = false;
    if (cellBackgroundPaint) {
        painter->save();
        painter->setClipRect(rect);
        painter->translate(rect.topLeft());
        drawn = HandlerGuard::call("ListBox.CellBackgroundPaint", cellBackgroundPaint, false, *painter, row, column, rect.size());
        painter->restore();
    }
    if (!drawn) {
        if (style.background.isValid()) {
            painter->fillRect(rect, style.background);
        } else {
            const QWidget* w = opt.widget;
            QStyle* st = w ? w->style() : QApplication::style();
            st->drawPrimitive(QStyle::PE_PanelItemViewItem, &opt, painter, w);
        }
    }

    const QString text = index.data(Qt::DisplayRole).toString();
    const QStringList lines = text.split(QLatin1Char('\n'));
    const QFontMetrics fm(style.font);
    const int x = kTextMargin;
    const int y = lines.size() <= 1 ? (rect.height() - fm.height()) / 2 + fm.ascent() : fm.ascent() + 2;

    painter->save();
    painter->setClipRect(rect);
    painter->translate(rect.topLeft());
    painter->setFont(style.font);
    painter->setPen(style.textColor);
    drawn = HandlerGuard::call("ListBox.CellTextPaint", cellTextPaint, false, *painter, row, column, x, y, rect.size());
    if (!drawn && !text.isEmpty()) {
        const int room = std::max(0, rect.width() - 2 * kTextMargin);
        for (int i = 0; i < lines.size(); ++i) {
            QString line = lines[i];
            line.remove(QLatin1Char('\r'));
            line = fm.elidedText(line, Qt::ElideRight, room);
            int lx = x;
            if (style.alignment & Qt::AlignRight)
                lx = rect.width() - kTextMargin - fm.horizontalAdvance(line);
            else if (style.alignment & Qt::AlignHCenter)
                lx = (rect.width() - fm.horizontalAdvance(line)) / 2;
            painter->drawText(lx, y + i * fm.lineSpacing(), line);
        }
    }
    painter->restore();
}

// ---- events -----------------------------------------------------------------------------------

void ListBox::resizeEvent(QResizeEvent* event)
{
    QTableWidget::resizeEvent(event);
    applyColumnWidths();
}

void ListBox::keyPressEvent(QKeyEvent* event)
{
    if (HandlerGuard::call("ListBox.KeyDown", onKeyDown, false, event)) {
        event->accept();
        return;
    }
    QTableWidget::keyPressEvent(event);
}

void ListBox::mousePressEvent(QMouseEvent* event)
{
    HandlerGuard::run("ListBox.Press", onPress);
    if (requiresSelection_ && ListIndex() >= 0 && !indexAt(event->pos()).isValid()) {
        event->accept();  // a press below the last row keeps the selection
        return;
    }
    QTableWidget::mousePressEvent(event);
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event)
{
    HandlerGuard::run("ListBox.Press", onPress);
    QTableWidget::mouseDoubleClickEvent(event);
    HandlerGuard::run("ListBox.DoubleClick", onDoubleClick);
}

void ListBox::focusInEvent(QFocusEvent* event)
{
    QTableWidget::focusInEvent(event);
    HandlerGuard::run("ListBox.GotFocus", onGotFocus);
}
