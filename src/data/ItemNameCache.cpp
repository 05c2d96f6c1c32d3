#include "data/ItemNameCache.h"

#include "app/modGlobal.h"
#include "data/Schema.h"

#include <QString>

#include <algorithm>
#include <cstring>

#include <sqlite3.h>

namespace ItemNames {

namespace {

// The engine's reading of UTF-8: the lead byte's own bits, then every continuation byte; an
// overlong form, a surrogate or U+FFFE/FFFF reads as U+FFFD; a stray continuation byte as itself.
const unsigned char kLeadBits[64] = {
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x1a, 0x1b, 0x1c, 0x1d, 0x1e, 0x1f,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08, 0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x0e, 0x0f,
    0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x00, 0x01, 0x02, 0x03, 0x00, 0x01, 0x00, 0x00,
};

quint32 readChar(const unsigned char*& z)
{
    quint32 c = *z++;
    if (c >= 0xc0) {
        c = kLeadBits[c - 0xc0];
        while ((*z & 0xc0) == 0x80)
            c = (c << 6) + (0x3f & *z++);
        if (c < 0x80 || (c & 0xFFFFF800) == 0xD800 || (c & 0xFFFFFFFE) == 0xFFFE)
            c = 0xFFFD;
    }
    return c;
}

quint32 lowerAscii(quint32 c)
{
    return c >= 'A' && c <= 'Z' ? c + 32 : c;
}

quint32 upperAscii(quint32 c)
{
    return c >= 'a' && c <= 'z' ? c - 32 : c;
}

QByteArray lowerAscii(QByteArray text)
{
    for (char& ch : text)
        if (ch >= 'A' && ch <= 'Z')
            ch = char(ch + 32);
    return text;
}

enum Compare { Match, NoMatch, NoWildcardMatch };

// NoWildcardMatch: a character after "%" occurs nowhere in the rest of the text, so trying the
// "%" of an outer level at a later place cannot match either.
Compare compare(const unsigned char* pattern, const unsigned char* text)
{
    quint32 c;
    while ((c = readChar(pattern)) != 0) {
        if (c == '%') {
            // Runs of "%" and "_": each "_" takes one character.
            while ((c = readChar(pattern)) == '%' || c == '_')
                if (c == '_' && readChar(text) == 0)
                    return NoWildcardMatch;
            if (c == 0)
                return Match;
            if (c <= 0x80) {
                // Byte by byte, as the engine does for these characters.
                const quint32 lower = lowerAscii(c);
                const quint32 upper = upperAscii(c);
                quint32 c2;
                while ((c2 = *text++) != 0) {
                    if (c2 != lower && c2 != upper)
                        continue;
                    const Compare rest = compare(pattern, text);
                    if (rest != NoMatch)
                        return rest;
                }
            } else {
                quint32 c2;
                while ((c2 = readChar(text)) != 0) {
                    if (c2 != c)
                        continue;
                    const Compare rest = compare(pattern, text);
                    if (rest != NoMatch)
                        return rest;
                }
            }
            return NoWildcardMatch;
        }
        const quint32 c2 = readChar(text);
        if (c == c2)
            continue;
        if (c < 0x80 && c2 < 0x80 && lowerAscii(c) == lowerAscii(c2))
            continue;
        if (c == '_' && c2 != 0)
            continue;
        return NoMatch;
    }
    return *text == 0 ? Match : NoMatch;
}

// A match holds each ASCII character of the pattern against an ASCII byte of the text, equal but
// for ASCII letter case, and consecutive ones against consecutive bytes. So a text that is like
// the pattern holds the pattern's longest run of ASCII characters other than "%" and "_", in ASCII
// lower case once both are lowered. Empty when the pattern has no such run.
QByteArray longestAsciiRun(const char* pattern)
{
    const char* best = pattern;
    size_t bestSize = 0;
    const char* start = pattern;
    for (const char* at = pattern;; ++at) {
        const unsigned char ch = static_cast<unsigned char>(*at);
        if (ch == 0 || ch >= 0x80 || ch == '%' || ch == '_') {
            if (size_t(at - start) > bestSize) {
                best = start;
                bestSize = size_t(at - start);
            }
            if (ch == 0)
                break;
            start = at + 1;
        }
    }
    return lowerAscii(QByteArray(best, qsizetype(bestSize)));
}

bool triggersPresent(SqlConnection& db)
{
    SqlStatement q = db.prepare(QStringLiteral(
        "select count(*) from sqlite_master where type = 'trigger' and tbl_name = 'item_master' and name in (?1, ?2, ?3)"));
    const std::vector<Schema::Trigger>& triggers = Schema::itemNameChangeTriggers();
    for (int i = 0; i < int(triggers.size()) && i < 3; ++i)
        q.bind(i + 1, triggers[size_t(i)].name);
    return triggers.size() == 3 && q.next() && q.intAt(0) == 3;
}

}  // namespace

bool like(const char* pattern, const char* text)
{
    return compare(reinterpret_cast<const unsigned char*>(pattern), reinterpret_cast<const unsigned char*>(text))
        == Match;
}

Cache::Outcome Cache::match(SqlConnection& db, const QByteArray& pattern, bool folded, std::vector<int>& ids)
{
    ids.clear();
    // The engine refuses a longer pattern with an error: the statement itself reports it.
    if (!db.isOpen() || pattern.size() > sqlite3_limit(db.handle(), SQLITE_LIMIT_LIKE_PATTERN_LENGTH, -1))
        return Outcome::Unavailable;

    // The newest and the oldest change kept (0 for none): one indexed read each.
    SqlStatement log = db.prepare(QStringLiteral(
        "select (select max(change_ID) from item_name_changes), (select min(change_ID) from item_name_changes)"));
    if (!log.next())
        return Outcome::Unavailable;
    const qint64 newest = log.int64At(0);
    const qint64 oldest = log.int64At(1);
    // A table or trigger made again (no trigger logs that) changes the schema's version.
    SqlStatement schema = db.prepare(QStringLiteral("PRAGMA schema_version"));
    if (!schema.next())
        return Outcome::Unavailable;
    const qint64 schemaVersion = schema.int64At(0);
    const bool sameFile = loaded_ && connection_ == db.openSerial() && schema_ == schemaVersion;
    if (sameFile && newest == seen_)
        return matchLoaded(pattern, folded, ids);

    loaded_ = false;
    // Without its triggers the log would not grow: the names could go stale unseen.
    if (!triggersPresent(db))
        return Outcome::Unavailable;
    // Every change since the names were read is still kept, and they are few: only those items are
    // read again.
    Update update = Update::Unsuitable;
    if (sameFile && !hasBlobNames_ && newest > seen_ && oldest <= seen_ + 1 && newest - seen_ <= kMostChanges)
        update = applyChanges(db);
    if (update == Update::Failed)
        return Outcome::Failed;
    if (update == Update::Unsuitable) {
        // The covering name index, in its own order (every row read has the same item_void, so this
        // is the order of "order by item_Name, Item_ID"): the engine would otherwise pick the plain
        // name index and look up every row. Without that index the statement searches instead.
        SqlStatement q = db.prepare(QStringLiteral(
            "select Item_ID, item_Name, typeof(item_Name) = 'blob' from item_master "
            "indexed by idx_item_master_name_void where item_void = 0 order by item_Name, item_void, Item_ID"));
        if (!q.isValid())
            return Outcome::Unavailable;
        if (!load(q))
            return Outcome::Failed;
    }
    loaded_ = true;
    connection_ = db.openSerial();
    schema_ = schemaVersion;
    seen_ = newest;
    return matchLoaded(pattern, folded, ids);
}

Cache::Outcome Cache::matchLoaded(const QByteArray& pattern, bool folded, std::vector<int>& ids)
{
    if (folded && !foldedReady_)
        fold();

    const QByteArray& texts = folded ? folded_ : names_;
    const std::vector<quint32>& offsets = folded ? foldedOffsets_ : offsets_;
    const char* p = pattern.constData();
    const QByteArray run = longestAsciiRun(p);
    if (run.isEmpty()) {
        for (size_t i = 0; i < ids_.size(); ++i)
            if (like(p, texts.constData() + offsets[i]))
                ids.push_back(ids_[i]);
        return Outcome::Matched;
    }
    // Only a name holding the run can match: the names are compared where it occurs, each once.
    const QByteArray& lowered = folded ? foldedLowered_ : namesLowered_;
    const char* const begin = lowered.constData();
    const char* const end = begin + lowered.size();
    const char* from = begin;
    size_t i = 0;
    while (const void* hit = memmem(from, size_t(end - from), run.constData(), size_t(run.size()))) {
        const quint32 at = quint32(static_cast<const char*>(hit) - begin);
        while (i + 1 < offsets.size() && offsets[i + 1] <= at)
            ++i;
        if (like(p, texts.constData() + offsets[i]))
            ids.push_back(ids_[i]);
        if (i + 1 >= offsets.size())
            break;
        from = begin + offsets[i + 1];
    }
    return Outcome::Matched;
}

bool Cache::load(SqlStatement& q)
{
    ids_.clear();
    offsets_.clear();
    names_.clear();
    namesLowered_.clear();
    foldedReady_ = false;
    foldedOffsets_.clear();
    folded_.clear();
    foldedLowered_.clear();
    hasBlobNames_ = false;
    while (q.next()) {
        // A NULL name is like no pattern.
        if (q.isNull(1))
            continue;
        hasBlobNames_ = hasBlobNames_ || q.intAt(2) != 0;
        ids_.push_back(q.intAt(0));
        offsets_.push_back(quint32(names_.size()));
        names_ += q.blobAt(1);
        names_ += '\0';
    }
    if (q.failed()) {
        ids_.clear();
        offsets_.clear();
        names_.clear();
        return false;
    }
    names_.squeeze();
    namesLowered_ = lowerAscii(names_);
    return true;
}

namespace {

// As the database function fold() makes it: the text up to its first NUL, folded by
// modGlobal::foldCase.
QByteArray foldedName(const char* text)
{
    return modGlobal::foldCase(QString::fromUtf8(text)).toUtf8();
}

// The engine's BINARY order of two texts, then the id.
bool before(const char* a, size_t aSize, int aId, const char* b, size_t bSize, int bId)
{
    const int c = memcmp(a, b, std::min(aSize, bSize));
    if (c != 0)
        return c < 0;
    if (aSize != bSize)
        return aSize < bSize;
    return aId < bId;
}

}  // namespace

Cache::Update Cache::applyChanges(SqlConnection& db)
{
    std::vector<int> changed;
    SqlStatement log = db.prepare(QStringLiteral("select distinct Item_ID from item_name_changes where change_ID > ?1"));
    log.bind(1, seen_);
    while (log.next())
        changed.push_back(log.intAt(0));
    if (log.failed() || !log.isValid())
        return Update::Failed;
    std::sort(changed.begin(), changed.end());

    // The changed items as they are now, in the names' order.
    struct Name {
        QByteArray text;
        int id;
    };
    std::vector<Name> added;
    SqlStatement row = db.prepare(QStringLiteral(
        "select item_Name, typeof(item_Name) = 'blob' from item_master where Item_ID = ?1 and item_void = 0"));
    for (const int id : changed) {
        row.reset();
        row.bind(1, id);
        if (row.next()) {
            if (row.intAt(1) != 0)
                return Update::Unsuitable;  // blobs sort after every text: read them all again
            if (!row.isNull(0))
                added.push_back({row.blobAt(0), id});
        } else if (row.failed() || !row.isValid()) {
            return Update::Failed;
        }
    }
    std::sort(added.begin(), added.end(), [](const Name& a, const Name& b) {
        return before(a.text.constData(), size_t(a.text.size()), a.id, b.text.constData(), size_t(b.text.size()), b.id);
    });

    // One merge: the kept names in their order, the changed ones put in their places; folded
    // names made already are kept the same way.
    const bool keepFolded = foldedReady_;
    std::vector<int> ids;
    std::vector<quint32> offsets;
    QByteArray names;
    std::vector<quint32> foldedOffsets;
    QByteArray folded;
    ids.reserve(ids_.size() + added.size());
    offsets.reserve(ids_.size() + added.size());
    names.reserve(names_.size() + 64 * qsizetype(added.size()));
    if (keepFolded) {
        foldedOffsets.reserve(ids_.size() + added.size());
        folded.reserve(folded_.size() + 64 * qsizetype(added.size()));
    }
    const auto append = [](std::vector<quint32>& to, QByteArray& texts, const char* text, size_t size) {
        to.push_back(quint32(texts.size()));
        texts.append(text, qsizetype(size));
        texts.append('\0');
    };
    const auto putAdded = [&](const Name& n) {
        ids.push_back(n.id);
        append(offsets, names, n.text.constData(), size_t(n.text.size()));
        if (keepFolded) {
            const QByteArray f = foldedName(n.text.constData());
            append(foldedOffsets, folded, f.constData(), size_t(f.size()));
        }
    };
    const auto sizeAt = [](const std::vector<quint32>& at, const QByteArray& texts, size_t i) {
        return size_t((i + 1 < at.size() ? at[i + 1] : quint32(texts.size())) - at[i] - 1);
    };
    size_t next = 0;
    for (size_t i = 0; i < ids_.size(); ++i) {
        if (std::binary_search(changed.begin(), changed.end(), ids_[i]))
            continue;
        const char* text = names_.constData() + offsets_[i];
        const size_t size = sizeAt(offsets_, names_, i);
        for (; next < added.size()
               && before(added[next].text.constData(), size_t(added[next].text.size()), added[next].id, text, size, ids_[i]);
             ++next)
            putAdded(added[next]);
        ids.push_back(ids_[i]);
        append(offsets, names, text, size);
        if (keepFolded)
            append(foldedOffsets, folded, folded_.constData() + foldedOffsets_[i], sizeAt(foldedOffsets_, folded_, i));
    }
    for (; next < added.size(); ++next)
        putAdded(added[next]);

    ids_ = std::move(ids);
    offsets_ = std::move(offsets);
    names_ = std::move(names);
    namesLowered_ = lowerAscii(names_);
    foldedOffsets_ = std::move(foldedOffsets);
    folded_ = std::move(folded);
    foldedLowered_ = keepFolded ? lowerAscii(folded_) : QByteArray();
    return Update::Applied;
}

void Cache::fold()
{
    foldedOffsets_.reserve(offsets_.size());
    for (const quint32 offset : offsets_) {
        foldedOffsets_.push_back(quint32(folded_.size()));
        folded_ += foldedName(names_.constData() + offset);
        folded_ += '\0';
    }
    folded_.squeeze();
    foldedLowered_ = lowerAscii(folded_);
    foldedReady_ = true;
}

}  // namespace ItemNames
