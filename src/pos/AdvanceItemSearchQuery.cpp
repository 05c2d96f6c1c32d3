#include "pos/AdvanceItemSearchQuery.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_reference.h"

#include <algorithm>

namespace advancesearch {

namespace {

bool isAscii(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() <= 0x7f; });
}

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Collects conditions and their values, numbering the parameters in order.
class Builder {
public:
    // `sql` holds "?" where the value goes, once or more (all the same value).
    void add(const QString& sql, const QVariant& value)
    {
        values_ << value;
        QString numbered = sql;
        numbered.replace(QLatin1Char('?'), QLatin1Char('?') + QString::number(values_.size()));
        parts_ << numbered;
    }
    Condition condition() const { return {parts_.join(QStringLiteral(" and ")), values_}; }

private:
    QStringList parts_;
    QVariantList values_;
};

void addMatch(Builder& b, Mode mode, const QString& text)
{
    const bool ascii = isAscii(text);
    const QString folded = modGlobal::foldCase(text);
    const QString pattern = QLatin1Char('%') + (ascii ? text : folded) + QLatin1Char('%');
    switch (mode) {
    case Mode::Barcode:
        ascii ? b.add(QStringLiteral("item_Barcode = ? COLLATE NOCASE"), text)
              : b.add(QStringLiteral("fold(item_Barcode) = ?"), folded);
        return;
    case Mode::ItemId:
        b.add(QStringLiteral("Item_ID = ?"), text);
        return;
    case Mode::ItemDesc:
        ascii ? b.add(QStringLiteral("(item_desc like ? or item_name like ?)"), pattern)
              : b.add(QStringLiteral("(fold(item_desc) like ? or fold(item_name) like ?)"), pattern);
        return;
    case Mode::ItemName:
        ascii ? b.add(QStringLiteral("item_name like ?"), pattern) : b.add(QStringLiteral("fold(item_name) like ?"), pattern);
        return;
    case Mode::PartNo:
        ascii ? b.add(QStringLiteral("part_no = ? COLLATE NOCASE"), text)
              : b.add(QStringLiteral("fold(part_no) = ?"), folded);
        return;
    case Mode::Serial:
        ascii ? b.add(QStringLiteral("item_serial = ? COLLATE NOCASE"), text)
              : b.add(QStringLiteral("fold(item_serial) = ?"), folded);
        return;
    }
}

bool chosen(const QString& popupText)
{
    return !popupText.isEmpty() && popupText != QLatin1String("ALL");
}

QString typeCode(const QString& itemType)
{
    static const char* const kTypes[] = {"STOCK", "NON_STOCK", "RENT", "SERVICE", "MISCELLANEOUS"};
    for (int i = 0; i < 5; ++i)
        if (itemType.toUpper() == QLatin1String(kTypes[i]))
            return QString::number(i + 1);
    return QString();
}

}  // namespace

QString logTag()
{
    return QStringLiteral("frmAdvanceItemSearch.ProcessItemAdvanceSearch()");
}

bool modeOf(const QString& text, Mode& mode)
{
    static const struct {
        const char* text;
        Mode mode;
    } kModes[] = {{"By Barcode", Mode::Barcode},   {"By Item ID", Mode::ItemId}, {"By Item Desc.", Mode::ItemDesc},
                  {"By Item Name", Mode::ItemName}, {"By Part No", Mode::PartNo}, {"By Serial No", Mode::Serial}};
    for (const auto& m : kModes)
        if (sameText(text, m.text)) {
            mode = m.mode;
            return true;
        }
    return false;
}

Condition conditionOf(Mode mode, const QString& text, const Filters& f)
{
    Builder b;
    addMatch(b, mode, text);
    if (chosen(f.family))
        b.add(QStringLiteral("family_code = ?"), modDBE::getFamilyID(f.family));
    if (chosen(f.category))
        b.add(QStringLiteral("category_code = ?"), modDBE::getCategoryID(f.category));
    if (chosen(f.color))
        b.add(QStringLiteral("color_code = ?"), modDBE::getColorID(f.color));
    if (chosen(f.size))
        b.add(QStringLiteral("size_code = ?"), modDBE::getSizeID(f.size));
    if (f.inHandNow)
        b.add(QStringLiteral("stock_in_hand > ?"), 0);
    const QString type = typeCode(f.itemType);
    if (!type.isEmpty())
        b.add(QStringLiteral("item_type = ?"), type);
    b.add(QStringLiteral("inactive_flag = ?"), f.notHold ? 0 : 1);
    b.add(QStringLiteral("item_void = ?"), f.deleted ? 1 : 0);
    b.add(QStringLiteral("expiry_flag = ?"), f.used ? 1 : 0);
    return b.condition();
}

qint64 countItems(const Condition& condition)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select count(*) counter from item_master where ") + condition.where);
    DbeSupport::bindValues(q, condition.values);
    if (!q.next()) {
        db.logError(logTag());
        return -1;
    }
    return q.int64At(0);
}

SqlStatement selectItems(const Condition& condition)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select * from item_master where ") + condition.where);
    if (!q.isValid()) {
        db.logError(logTag());
        return q;
    }
    DbeSupport::bindValues(q, condition.values);
    return q;
}

bool readItemsByIds(const std::vector<int>& ids, std::vector<QStringList>& rows)
{
    SqlConnection& db = App::RSysDB();
    for (size_t first = 0; first < ids.size(); first += kIdsPerStatement) {
        const size_t n = std::min<size_t>(kIdsPerStatement, ids.size() - first);
        QStringList marks;
        for (size_t i = 1; i <= n; ++i)
            marks << QStringLiteral("?%1").arg(i);
        SqlStatement q = db.prepare(QStringLiteral("select * from item_master where Item_ID in (%1)").arg(marks.join(',')));
        for (size_t i = 0; i < n; ++i)
            q.bind(int(i + 1), ids[first + i]);
        while (q.next())
            rows.push_back(App::itemAdvanceSearchRow(q));
        if (q.failed() || !q.isValid()) {
            db.logError(logTag());
            return false;
        }
    }
    return true;
}

}  // namespace advancesearch
