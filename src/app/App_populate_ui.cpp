// Filling list boxes, pop-up menus and combo boxes from query results and option lists.
#include "app/App.h"

#include "app/modGlobal.h"
#include "app/widgets/ComboBox.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmDeDelivery.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <cmath>

namespace {

// Holds back repaints while a list is refilled.
class FillGuard {
public:
    explicit FillGuard(QWidget* w) : w_(w), was_(w->updatesEnabled()) { w_->setUpdatesEnabled(false); }
    ~FillGuard() { w_->setUpdatesEnabled(was_); }

private:
    QWidget* w_;
    bool was_;
};

// Appends one row per result row, field i into column i - 1.
void appendRows(ListBox* list, SqlStatement& rs, const std::function<void(int row)>& afterRow = {})
{
    const int fields = rs.columnCount();
    while (rs.next()) {
        QStringList cells;
        cells.reserve(fields);
        for (int i = 0; i < fields; ++i)
            cells << rs.textAt(i);
        const int row = list->AddRow(cells);
        if (afterRow)
            afterRow(row);
    }
}

void sortIfSorted(ListBox* list)
{
    if (list->SortedColumn() >= 0)
        list->Sort();
}

void markDefaultTaxGroup(ListBox* list, int row)
{
    list->setCell(row, 3, list->Cell(row, 3) == QLatin1String("1") ? QStringLiteral("Yes") : QStringLiteral("-"));
}

// A stored date-time in the one SQL form; an empty field stays empty.
QString sqlDateTimeText(const QString& stored)
{
    if (stored.trimmed().isEmpty())
        return QString();
    return modGlobal::toSqlDateTime(modGlobal::ConvertSQLDateTimeToDouble(stored));
}

}  // namespace

int App::populateListBox(ListBox* list, SqlStatement& rs)
{
    if (!list)
        return 0;
    FillGuard guard(list);
    list->DeleteAllRows();
    appendRows(list, rs);
    sortIfSorted(list);
    return 0;
}

int App::populateTaxGroupMasterList(ListBox* list, SqlStatement& rs)
{
    if (!list)
        return 0;
    FillGuard guard(list);
    list->DeleteAllRows();
    appendRows(list, rs, [list](int row) { markDefaultTaxGroup(list, row); });
    sortIfSorted(list);
    return 0;
}

int App::populate_SE_Append_TaxGroupList(ListBox* list, SqlStatement& rs)
{
    if (!list)
        return 0;
    FillGuard guard(list);
    appendRows(list, rs, [list](int row) { markDefaultTaxGroup(list, row); });
    sortIfSorted(list);
    return 0;
}

int App::populateItemSearchListBox(ListBox* list, SqlStatement& rs)
{
    if (!list)
        return 0;
    FillGuard guard(list);
    list->DeleteAllRows();
    appendRows(list, rs, [list](int row) {
        const QString code = list->Cell(row, 2);
        if (code.size() == 1 && code[0] >= QLatin1Char('1') && code[0] <= QLatin1Char('5'))
            list->setCell(row, 2, itemTypeName(code.toInt()));
    });
    sortIfSorted(list);
    return 0;
}

int App::populatePopupMenu(PopupMenu* menu, const QString& list, int index)
{
    if (!menu)
        return 0;
    menu->AddRows(list.split(QLatin1Char(',')));
    menu->setListIndex(index);
    return 0;
}

int App::populateComboBox(ComboBox* combo, const QString& list, const QString& text)
{
    if (!combo)
        return 0;
    combo->AddRows(list.split(QLatin1Char(',')));
    combo->setText(text);
    return 0;
}

int App::populatePopUpMenuWithRecordset(PopupMenu* menu, SqlStatement& rs, const QString& firstEntry)
{
    if (!menu)
        return 0;
    menu->DeleteAllRows();
    menu->AddRow(firstEntry);
    while (rs.next())
        menu->AddRow(rs.textAt(0));
    menu->setListIndex(0);
    return 0;
}

int App::populateComboBoxWithRecordset(ComboBox* combo, SqlStatement& rs, const QString& firstEntry)
{
    if (!combo)
        return 0;
    combo->DeleteAllRows();
    combo->AddRow(firstEntry);
    while (rs.next())
        combo->AddRow(rs.textAt(0));
    combo->setListIndex(0);
    return 0;
}

QString App::EscapeSQLData(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('\''), QStringLiteral("''"));
    return out;
}

bool App::CheckMandatoryFields(const QList<QWidget*>& controls, const QStringList& names)
{
    QString explanation = QStringLiteral(
        "There are empty required fields that must be filled in before adding the record to the database. "
        "These fields include: ");
    bool anyEmpty = false;
    for (int i = static_cast<int>(controls.size()) - 1; i >= 0; --i) {
        QWidget* control = controls[i];
        bool empty = false;
        if (auto* field = qobject_cast<QLineEdit*>(control))
            empty = field->text().isEmpty();
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            empty = combo->currentText().isEmpty();
        else if (auto* list = qobject_cast<ListBox*>(control))
            empty = list->ListCount() == 0;
        if (!empty)
            continue;
        anyEmpty = true;
        explanation += QStringLiteral("\n     - ") + (i < names.size() ? names[i] : QString());
    }
    if (!anyEmpty)
        return true;
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("OK"), QString(), QString(),
                                 QStringLiteral("Missing Required Fields"), explanation, 0, 1);
    return false;
}

QImage App::GetThumbnailForProduct(const QImage& picture)
{
    if (picture.isNull() || picture.width() <= 0 || picture.height() <= 0)
        return QImage();
    const int w = picture.width();
    const int h = picture.height();
    QSize size;
    if (w > h)
        size = QSize(96, std::max(1, static_cast<int>(std::lround(h * 96.0 / w))));
    else
        size = QSize(std::max(1, static_cast<int>(std::lround(w * 64.0 / h))), 64);
    QImage thumb(size, QImage::Format_ARGB32);
    thumb.fill(Qt::transparent);
    QPainter g(&thumb);
    g.setRenderHint(QPainter::SmoothPixmapTransform);
    g.drawImage(QRect(QPoint(0, 0), size), picture);
    return thumb;
}

// ---- item search lists ------------------------------------------------------------------------

int App::populateItemSearchListBox_MultLine(ListBox* list, const std::vector<QStringList>& rows)
{
    if (!list)
        return 0;
    FillGuard guard(list);
    list->DeleteAllRows();
    for (const QStringList& cells : rows)
        list->AddRow(cells);
    sortIfSorted(list);
    return 0;
}

int App::populateItemSearchListBox_MultLine(ListBox* list, SqlStatement& rs)
{
    return populateItemSearchListBox_MultLine(list, readItemSearchRows(rs));
}

int App::populateItemAdvanceSearchListBox_MultLine(ListBox* list, SqlStatement& rs)
{
    if (!list)
        return 0;
    FillGuard guard(list);
    list->DeleteAllRows();
    while (rs.next())
        list->AddRow(itemAdvanceSearchRow(rs));
    sortIfSorted(list);
    return 0;
}

int App::populateDeDeliveryForm_DeDeliveryList(ListBox* list, SqlStatement& rs)
{
    if (!list)
        return 0;
    // One moment for every row, whole seconds as shown.
    const double now = std::floor(modGlobal::nowSeconds());
    const QString nowText = modGlobal::toSqlDateTime(now);
    const int endColumn = rs.columnIndex(QStringLiteral("sales_inv_rent_end_date"));

    FillGuard guard(list);
    list->DeleteAllRows();
    appendRows(list, rs, [&](int row) {
        list->setCell(row, 8, nowText);
        const QString end = rs.textAt(endColumn);
        bool expired = false;
        if (!end.trimmed().isEmpty())
            expired = !(now < modGlobal::ConvertSQLDateTimeToDouble(end));
        list->setCell(row, 9, expired ? QStringLiteral("YES") : QStringLiteral("NO"));
    });
    sortIfSorted(list);
    return 0;
}

int App::populateDeDeliveryForm_confirmedDeDeliveryList(ListBox* list, SqlStatement& rs)
{
    if (!list)
        return 0;
    const QString customer = frmDeDelivery::instance()->txtCust_No->text();

    FillGuard guard(list);
    list->DeleteAllRows();
    while (rs.next()) {
        list->AddRow({rs.textAt(QStringLiteral("item_No")).mid(3),
                      rs.textAt(QStringLiteral("item_name")),
                      sqlDateTimeText(rs.textAt(QStringLiteral("Rent_Start_Date"))),
                      sqlDateTimeText(rs.textAt(QStringLiteral("Rent_End_Date"))),
                      QString::number(rs.intAt(QStringLiteral("Sales_Inv_Qty"))),
                      QString::number(rs.intAt(QStringLiteral("Sales_Inv_DTL_ID"))),
                      rs.textAt(QStringLiteral("Sales_Inv_No")),
                      customer,
                      sqlDateTimeText(rs.textAt(QStringLiteral("DeDelivery_date"))),
                      rs.intAt(QStringLiteral("Expired_flag")) == 1 ? QStringLiteral("YES") : QStringLiteral("NO")});
    }
    sortIfSorted(list);
    return 0;
}
