// The reference tables' rows through one descriptor per table: next ids, inserts, updates, lookups,
// the editing windows' reads, the existence checks and the category removal.
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_reference.h"
#include "records/modDataType_party.h"
#include "records/modDataType_reference.h"

namespace modDBE {

namespace {

struct Table {
    const char* table;
    const char* key;
    const char* code;   // nullptr: payment terms have no code column
    const char* name;
    const char* third;  // description, or payment_days
    const char* word;   // "Category", as the tags spell it
    const char* formTag;
    const char* idTag;
};

const Table& tableOf(Reference kind)
{
    static const Table kTables[] = {
        {"category_master", "category_ID", "category_code", "Category_name", "Category_description", "Category",
         "modDBE.setCategory_Master_Form()", "modDBE.getCategoryID()"},
        {"color_master", "color_ID", "color_code", "Color_name", "Color_description", "Color",
         "modDBE.setColor_Master_Form()", "modDBE.getColorID()"},
        {"size_master", "Size_ID", "size_code", "size_name", "size_description", "Size",
         "modDBE.setSize_Master_Form()", "modDBE.getSizeID()"},
        {"Family_master", "Family_ID", "Family_code", "Family_name", "Family_description", "Family",
         "modDBE.setFamily_Master_Form()", "modDBE.getFamilyID()"},
        {"currency_master", "currency_ID", "currency_code", "currency_name", "currency_description", "Currency",
         "modDBE.setCurrency_Master_Form()", "modDBE.getCurrencyID()"},
        {"payment_terms", "payment_terms_ID", nullptr, "payment_terms_name", "payment_days", "Payment_Terms",
         "modDBE.setPaymentTerms_Master_Form()", "modDBE.getPayment_Terms_ID()"},
    };
    return kTables[int(kind)];
}

QString tag(const char* pattern, const Table& t)
{
    return QString::fromLatin1(pattern).arg(QLatin1String(t.word));
}

QString sql(const char* pattern, const Table& t)
{
    return QString::fromLatin1(pattern)
        .replace(QLatin1String("$table"), QLatin1String(t.table))
        .replace(QLatin1String("$key"), QLatin1String(t.key))
        .replace(QLatin1String("$name"), QLatin1String(t.name))
        .replace(QLatin1String("$third"), QLatin1String(t.third));
}

QString shownDateTime(const QString& stored)
{
    return stored.trimmed().isEmpty() ? QString() : modGlobal::toSqlDateTime(DbeSupport::secondsOf(stored));
}

int checkExists(Reference kind, int id)
{
    const Table& t = tableOf(kind);
    const qint64 n = DbeSupport::count(sql("select count(*) as counter from $table where $key = ?1", t), {id},
                                       tag("modDBE.Check%1_Master_Exist()", t));
    return n < 0 ? -1 : (n > 0 ? 1 : 0);
}

}  // namespace

// ---- any reference table -------------------------------------------------------------------------------

int nextReferenceId(Reference kind)
{
    const Table& t = tableOf(kind);
    return DbeSupport::nextKey(t.table, t.key, tag("modDBE.getTheLast%1_Master_ID()", t));
}

int insertReference(Reference kind, int id, const QString& code, const QString& name, const QString& description,
                    int paymentDays)
{
    if (kind == Reference::Currency) {
        modDataType::Currency_Master_Structure c;
        c.currency_ID = id;
        c.Currency_Code = code;
        c.Currency_Name = name;
        c.Currency_Description = description;
        return Insert_Currency_Master(c);
    }
    if (kind == Reference::PaymentTerms) {
        modDataType::Payment_Terms_Master_Structure p;
        p.payment_terms_ID = id;
        p.Payment_Terms_Name = name;
        p.payment_days = paymentDays;
        return Insert_Payment_Terms_Master(p);
    }
    const Table& t = tableOf(kind);
    const QString insertTag = tag("modDBE.Insert_%1_Master()", t);
    SqlConnection& db = App::RSysDB();
    if (id <= 0)
        return RowWriter::refuse(db, insertTag, QStringLiteral("no id for the new row"), 0);
    return RowWriter::insertRow(db, t.table,
                                {{t.key, id},
                                 {t.code, code},
                                 {t.name, modGlobal::EscapeSQLDataWithTrim(name)},
                                 {t.third, modGlobal::EscapeSQLDataWithTrim(description)},
                                 {"Last_Update", modGlobal::nowSqlDateTime()}},
                                insertTag);
}

int updateReference(Reference kind, int id, const QString& name, const QString& description, int paymentDays)
{
    const Table& t = tableOf(kind);
    const QVariant third = kind == Reference::PaymentTerms ? QVariant(paymentDays) : QVariant(description.trimmed());
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql("update $table set $name = ?1, $third = ?2, Last_Update = ?3 where $key = ?4", t));
    q.bind(1, name.trimmed());
    q.bindVariant(2, third);
    q.bind(3, modGlobal::nowSqlDateTime());
    q.bind(4, id);
    if (!q.exec()) {
        db.logError(tag("moddbe.Update_%1_Master()", t));
        return 0;
    }
    return db.changes() > 0 ? 1 : 0;
}

int referenceIdByName(Reference kind, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    const Table& t = tableOf(kind);
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql("select $key from $table where $name = ?1 order by $key limit 1", t));
    q.bind(1, trimmed);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(QString::fromLatin1(t.idTag));
    return 0;
}

int readReferenceForm(Reference kind, int id, ReferenceFormRow& row)
{
    const Table& t = tableOf(kind);
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql("select $key, $name, $third, Last_Update from $table where $key = ?1", t));
    q.bind(1, id);
    if (!q.next()) {
        if (q.failed()) {
            db.logError(QString::fromLatin1(t.formTag));
            return -1;
        }
        return 0;
    }
    row.id = q.intAt(0);
    row.name = q.textAt(1);
    row.third = kind == Reference::PaymentTerms ? QString::number(q.int64At(2)) : q.textAt(2);
    row.lastUpdate = shownDateTime(q.textAt(3));
    return 1;
}

int readReferenceList(Reference kind, std::vector<QStringList>& rows)
{
    const Table& t = tableOf(kind);
    rows.clear();
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql("select $key, $name from $table order by $key asc", t));
    while (q.next())
        rows.push_back({QString::number(q.int64At(0)), q.textAt(1)});
    if (!q.isValid() || q.failed()) {
        rows.clear();
        db.logError(tag("modDBE.Reload_%1_List()", t));
        return -1;
    }
    return 1;
}

int readReferenceNames(Reference kind, QStringList& names)
{
    const Table& t = tableOf(kind);
    names.clear();
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql("select $name from $table order by $key asc", t));
    while (q.next())
        names << q.textAt(0);
    if (!q.isValid() || q.failed()) {
        names.clear();
        db.logError(tag("modDBE.Reload_Item_Master_%1_PopUpMenu()", t));
        return -1;
    }
    return 1;
}

// ---- the named forms --------------------------------------------------------------------------------------

int getTheLastCategory_Master_ID() { return nextReferenceId(Reference::Category); }
int getTheLastColor_Master_ID() { return nextReferenceId(Reference::Color); }
int getTheLastSize_Master_ID() { return nextReferenceId(Reference::Size); }
int getTheLastFamily_Master_ID() { return nextReferenceId(Reference::Family); }
int getTheLastCurrency_Master_ID() { return nextReferenceId(Reference::Currency); }
int getTheLastPayment_Terms_Master_ID() { return nextReferenceId(Reference::PaymentTerms); }

int Insert_Category_Master(const modDataType::Category_Master_Structure& c)
{
    return insertReference(Reference::Category, c.category_ID, c.Category_Code.Get(), c.Category_Name.Get(),
                           c.Category_Description.Get());
}

int Insert_Color_Master(const modDataType::Color_Master_Structure& c)
{
    return insertReference(Reference::Color, c.color_ID, c.Color_Code.Get(), c.Color_Name.Get(),
                           c.Color_Description.Get());
}

int Insert_Size_Master(const modDataType::Size_Master_Structure& s)
{
    return insertReference(Reference::Size, s.Size_ID, s.Size_Code.Get(), s.Size_Name.Get(), s.Size_Description.Get());
}

int Insert_Family_Master(const modDataType::Family_Master_Structure& f)
{
    return insertReference(Reference::Family, f.Family_ID, f.Family_Code.Get(), f.Family_Name.Get(),
                           f.Family_Description.Get());
}

int Update_Category_Master(const modDataType::Category_Master_Structure& c)
{
    return updateReference(Reference::Category, c.category_ID, c.Category_Name.Get(), c.Category_Description.Get());
}

int Update_Color_Master(const modDataType::Color_Master_Structure& c)
{
    return updateReference(Reference::Color, c.color_ID, c.Color_Name.Get(), c.Color_Description.Get());
}

int Update_Size_Master(const modDataType::Size_Master_Structure& s)
{
    return updateReference(Reference::Size, s.Size_ID, s.Size_Name.Get(), s.Size_Description.Get());
}

int Update_Family_Master(const modDataType::Family_Master_Structure& f)
{
    return updateReference(Reference::Family, f.Family_ID, f.Family_Name.Get(), f.Family_Description.Get());
}

int Update_Currency_Master(const modDataType::Currency_Master_Structure& c)
{
    return updateReference(Reference::Currency, c.currency_ID, c.Currency_Name.Get(), c.Currency_Description.Get());
}

int Update_Payment_Terms_Master(const modDataType::Payment_Terms_Master_Structure& p)
{
    return updateReference(Reference::PaymentTerms, p.payment_terms_ID, p.Payment_Terms_Name.Get(), QString(),
                           p.payment_days);
}

int getCategoryID(const QString& name) { return referenceIdByName(Reference::Category, name); }
int getColorID(const QString& name) { return referenceIdByName(Reference::Color, name); }
int getSizeID(const QString& name) { return referenceIdByName(Reference::Size, name); }
int getFamilyID(const QString& name) { return referenceIdByName(Reference::Family, name); }
int getCurrencyID(const QString& name) { return referenceIdByName(Reference::Currency, name); }
int getPayment_Terms_ID(const QString& name) { return referenceIdByName(Reference::PaymentTerms, name); }

int CheckCategory_Master_Exist(int id) { return checkExists(Reference::Category, id); }
int CheckColor_Master_Exist(int id) { return checkExists(Reference::Color, id); }
int CheckSize_Master_Exist(int id) { return checkExists(Reference::Size, id); }
int CheckFamily_Master_Exist(int id) { return checkExists(Reference::Family, id); }

int Remove_Category_Master(int categoryId)
{
    static const QString removeTag = QStringLiteral("modDBE.Remove_Category_Master()");
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from category_master where category_ID = ?1"), {categoryId}, removeTag);
    if (rows < 0)
        return -1;  // nothing deleted when the count failed
    if (rows == 0)
        return 0;
    // The statement line names its value by placeholder only.
    if (!DbeSupport::run(QStringLiteral("delete from category_master where category_ID = ?1"), {categoryId},
                         removeTag, DbeSupport::StatementLine::No)) {
        modGlobal::WriteLog(removeTag + QStringLiteral(" SQL: "),
                            QStringLiteral("delete from category_master where category_ID = ?1"));
        return -1;
    }
    return 1;
}

}  // namespace modDBE
