#include "data/modDBE_item_search.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/ItemNameCache.h"

#include <algorithm>

namespace modDBE {

namespace {

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() > 0x7f)
            return false;
    return true;
}

// The condition of a search: fixed statement text per mode, the search text bound as ?1.
struct Condition {
    const char* where = nullptr;  // nullptr: the text can match no item
    QVariant value;
};

Condition conditionOf(ItemSearchMode mode, const QString& text)
{
    // Only ASCII letters fold under NOCASE and LIKE; other letters are compared folded.
    const bool ascii = isAscii(text);
    switch (mode) {
    case ItemSearchMode::Barcode:
        return ascii ? Condition{"item_barcode = ?1 COLLATE NOCASE", text}
                     : Condition{"fold(item_barcode) = ?1", modGlobal::foldCase(text)};
    case ItemSearchMode::Serial:
        return ascii ? Condition{"item_serial = ?1 COLLATE NOCASE", text}
                     : Condition{"fold(item_serial) = ?1", modGlobal::foldCase(text)};
    case ItemSearchMode::PartNo:
        return ascii ? Condition{"part_no = ?1 COLLATE NOCASE", text}
                     : Condition{"fold(part_no) = ?1", modGlobal::foldCase(text)};
    case ItemSearchMode::Name: {
        const QString pattern = QLatin1Char('%') + (ascii ? text : modGlobal::foldCase(text)) + QLatin1Char('%');
        return ascii ? Condition{"item_name like ?1", pattern} : Condition{"fold(item_name) like ?1", pattern};
    }
    case ItemSearchMode::ItemId: {
        // The id's own decimal digits: no sign, no blanks, no leading zero.
        bool ok = false;
        const qint64 id = text.toLongLong(&ok);
        if (!ok || id <= 0 || QString::number(id) != text)
            return Condition{};
        return Condition{"Item_ID = ?1", id};
    }
    }
    return Condition{};
}

QString searchSql(const char* select, const Condition& c, ItemSearchMode mode)
{
    return QStringLiteral("%1 from item_master where %2 and item_void = 0%3")
        .arg(QLatin1String(select), QLatin1String(c.where),
             mode == ItemSearchMode::Name ? QStringLiteral(" order by item_name") : QString());
}

}  // namespace

bool itemSearchModeOf(const QString& modeText, ItemSearchMode& mode)
{
    static const struct {
        const char* text;
        ItemSearchMode mode;
    } kModes[] = {{"BY BARCODE", ItemSearchMode::Barcode},
                  {"BY SERIAL", ItemSearchMode::Serial},
                  {"BY PART NO", ItemSearchMode::PartNo},
                  {"BY NAME", ItemSearchMode::Name},
                  {"BY ITEM ID", ItemSearchMode::ItemId}};
    const QString upper = modeText.toUpper();
    for (const auto& m : kModes)
        if (upper == QLatin1String(m.text)) {
            mode = m.mode;
            return true;
        }
    return false;
}

qint64 countItemSearch(ItemSearchMode mode, const QString& text)
{
    const Condition c = conditionOf(mode, text);
    if (!c.where)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(searchSql("select count(*) counter", c, mode));
    q.bindVariant(1, c.value);
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.countItemSearch()"));
        return -1;
    }
    return q.int64At(0);
}

SqlStatement selectItemSearch(ItemSearchMode mode, const QString& text)
{
    SqlConnection& db = App::RSysDB();
    const Condition c = conditionOf(mode, text);
    if (!c.where)
        return db.prepare(QStringLiteral("select * from item_master where 0"));
    SqlStatement q = db.prepare(searchSql("select *", c, mode));
    if (!q.isValid()) {
        db.logError(QStringLiteral("modDBE.selectItemSearch()"));
        return q;
    }
    q.bindVariant(1, c.value);
    return q;
}

namespace {

// A read transaction of its own unless the connection is in one already: every statement inside
// reads the same committed state.
class ReadSnapshot {
public:
    explicit ReadSnapshot(SqlConnection& db) : db_(db), own_(!db.inTransaction())
    {
        ok_ = !own_ || db_.execScript(QStringLiteral("BEGIN;"));
    }
    ~ReadSnapshot()
    {
        if (own_ && ok_)
            db_.rollback();  // nothing was written
    }
    bool ok() const { return ok_; }

private:
    SqlConnection& db_;
    bool own_;
    bool ok_ = false;
};

// The rows of the given items, ordered as the name search orders them; `slots` ids are bound, the
// last id repeated to fill them, so a few statement texts serve every number of items.
QString rowsByIdSql(int slots)
{
    QString sql = QStringLiteral("select * from item_master where Item_ID in (?1");
    for (int i = 2; i <= slots; ++i)
        sql += QStringLiteral(",?") + QString::number(i);
    return sql + QStringLiteral(") order by item_Name, Item_ID");
}

// The names a thread searches, kept by that thread (each has its own connection).
ItemNames::Cache& threadNames()
{
    thread_local ItemNames::Cache names;
    return names;
}

}  // namespace

bool readItemNameSearchRows(const QString& text, std::vector<QStringList>& rows)
{
    static const QString tag = QStringLiteral("modDBE.readItemNameSearchRows()");
    rows.clear();
    SqlConnection& db = App::RSysDB();
    const Condition c = conditionOf(ItemSearchMode::Name, text);
    const ReadSnapshot snapshot(db);
    if (!snapshot.ok())
        return db.logError(tag);

    std::vector<int> ids;
    switch (threadNames().match(db, c.value.toString().toUtf8(), !isAscii(text), ids)) {
    case ItemNames::Cache::Outcome::Failed:
        return db.logError(tag);
    case ItemNames::Cache::Outcome::Unavailable: {
        SqlStatement rs = selectItemSearch(ItemSearchMode::Name, text);
        if (!rs.isValid())
            return false;
        rows = App::readItemSearchRows(rs);
        if (rs.failed()) {
            rows.clear();
            return db.logError(tag);
        }
        return true;
    }
    case ItemNames::Cache::Outcome::Matched:
        break;
    }

    // The ids come in the search's order; each part of them is read in that order too.
    constexpr size_t kPart = 512;
    for (size_t at = 0; at < ids.size(); at += kPart) {
        const size_t count = std::min(kPart, ids.size() - at);
        const int slots = count <= 8 ? 8 : count <= 64 ? 64 : int(kPart);
        SqlStatement q = db.prepare(rowsByIdSql(slots));
        for (int i = 0; i < slots; ++i)
            q.bind(i + 1, ids[at + std::min(size_t(i), count - 1)]);
        std::vector<QStringList> part = App::readItemSearchRows(q);
        if (!q.isValid() || q.failed()) {
            rows.clear();
            return db.logError(tag);
        }
        rows.insert(rows.end(), std::make_move_iterator(part.begin()), std::make_move_iterator(part.end()));
    }
    return true;
}

void prepareItemNameSearch()
{
    SqlConnection& db = App::RSysDB();
    const ReadSnapshot snapshot(db);
    if (!snapshot.ok())
        return;
    // A pattern no name matches: the names are read, nothing is listed.
    std::vector<int> ids;
    threadNames().match(db, QByteArrayLiteral("\x01"), false, ids);
}

int getItemIdByCode(const QString& code)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select Item_ID from item_master where item_code = ?1"));
    q.bind(1, code);
    if (q.next())
        return q.intAt(0);
    if (q.failed()) {
        db.logError(QStringLiteral("modDBE.getItemIdByCode()"));
        return -1;
    }
    return 0;
}

}  // namespace modDBE
