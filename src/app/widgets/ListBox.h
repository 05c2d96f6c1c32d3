#pragma once
// A multi-column list: rows of text cells addressed by row and column (both from 0). A list may
// hold more columns than it shows: a hidden column (width 0) takes no room but keeps its texts,
// and every part of the program reads and writes it like any other cell. Sorting, per-cell
// painters and multi-line cells (texts split at line ends, one drawn line per piece) are built in.
#include <QColor>
#include <QFont>
#include <QStringList>
#include <QTableWidget>
#include <QVariant>
#include <functional>
#include <vector>

class QPainter;

class ListBox : public QTableWidget {
    Q_OBJECT
public:
    // How one cell is drawn by the list's own drawing; a style hook may change any field.
    struct CellStyle {
        QFont font;
        QColor textColor;
        QColor background;  // invalid: the list's own background (selection highlight included)
        Qt::Alignment alignment = Qt::AlignLeft;
    };
    enum class SortType { Text, Numeric };

    // Called before a cell is drawn, to change its colours, font or alignment.
    using StyleHook = std::function<void(int row, int column, CellStyle& style)>;
    // Painters get the painter moved to the cell's top-left corner and clipped to the cell.
    // Returning true means the painter did the drawing and the list's own drawing is skipped.
    using BackgroundPainter = std::function<bool(QPainter& g, int row, int column, const QSize& cell)>;
    // x, y: where the list would start its text (left edge and baseline of the first line).
    using TextPainter = std::function<bool(QPainter& g, int row, int column, int x, int y, const QSize& cell)>;

    explicit ListBox(QWidget* parent = nullptr);
    ListBox(int columnCount, QWidget* parent = nullptr);

    // ---- columns ----
    void setColumnCount(int count);
    // Headings separated by tab characters, in column order.
    void setHeadings(const QString& tabSeparated);
    void setHeading(int column, const QString& text);
    QString Heading(int column) const;
    void setHasHeading(bool shown);
    // Widths in one comma-separated text: "25%" (of the list's width), "120" (pixels) or "*"
    // (an equal share of what is left). A width of 0 hides the column; it keeps its cells.
    void setColumnWidths(const QString& widths);
    QString ColumnWidths() const { return widthsText_; }
    bool isColumnShown(int column) const;
    void setColumnAlignment(int column, Qt::Alignment alignment);
    Qt::Alignment ColumnAlignment(int column) const;
    void setColumnSortType(int column, SortType type);
    SortType ColumnSortType(int column) const;
    void setDefaultRowHeight(int pixels);
    int DefaultRowHeight() const;

    // ---- rows and cells ----
    int AddRow(const QStringList& cells = QStringList());  // returns the new row's index
    void InsertRow(int row, const QStringList& cells = QStringList());
    int LastIndex() const { return lastIndex_; }  // the row added last, -1 none
    void RemoveRow(int row);
    void DeleteAllRows();
    int ListCount() const { return rowCount(); }
    // Out-of-range cells read as "". Writing a column beyond the count adds hidden columns.
    QString Cell(int row, int column) const;
    void setCell(int row, int column, const QString& text);
    QStringList RowCells(int row) const;
    QVariant RowTag(int row) const;
    void setRowTag(int row, const QVariant& tag);

    // ---- selection (single row) ----
    int ListIndex() const;       // -1 when no row is selected
    void setListIndex(int row);  // -1 clears; the change handler runs as for a user's selection
    void setRequiresSelection(bool required) { requiresSelection_ = required; }
    bool RequiresSelection() const { return requiresSelection_; }

    // ---- sorting ----
    int SortedColumn() const { return sortColumn_; }  // -1: no sort column
    void setSortedColumn(int column) { sortColumn_ = column; }
    Qt::SortOrder SortDirection() const { return sortOrder_; }
    void setSortDirection(Qt::SortOrder order) { sortOrder_ = order; }
    // Sorts by the sort column in the sort direction; does nothing without a sort column.
    void Sort();

    // ---- hooks ----
    StyleHook cellStyle;
    BackgroundPainter cellBackgroundPaint;
    TextPainter cellTextPaint;

    // ---- events (run on the main thread; an exception thrown by a handler is logged) ----
    std::function<void()> onChange;               // the selected row changed (user or code)
    std::function<void()> onDoubleClick;
    std::function<bool(QKeyEvent* key)> onKeyDown;  // true: handled, the list's own handling is skipped
    std::function<void()> onGotFocus;
    // A mouse button goes down on the list, before the list takes the press: the rows under the
    // pointer may still be changed here (the second press of a double-click comes here too).
    std::function<void()> onPress;

    // Used by the drawing delegate.
    void drawCell(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    bool lessThan(int column, const QString& a, const QString& b) const;

Q_SIGNALS:
    void listIndexChanged(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    struct WidthSpec {
        enum Kind { Share, Percent, Pixels } kind = Share;
        double value = 0;
    };

    void init();
    void ensureItems(int row);
    void growColumns(int count);
    void applyColumnWidths();
    int firstShownColumn() const;
    void selectionWasChanged();

    std::vector<WidthSpec> widths_;
    QString widthsText_;
    std::vector<Qt::Alignment> alignments_;
    std::vector<SortType> sortTypes_;
    int lastIndex_ = -1;
    int sortColumn_ = -1;
    Qt::SortOrder sortOrder_ = Qt::AscendingOrder;
    int rowHeight_ = 0;
    bool requiresSelection_ = false;
    int reportedIndex_ = -1;
};
