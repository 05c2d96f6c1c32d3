// Tax authorities and the tax windows' data: next authority id, the rows the windows show, and
// the statements behind their search lists.
#include "data/modDBE_tax.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"

#include <QRegularExpression>

namespace modDBE {

namespace {

bool isNumberText(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+(\\.\\d*)?|\\.\\d+)([eE][+-]?\\d+)?$"));
    return number.match(text).hasMatch();
}

// The searched value: the text (less its "%" for a rate search), apostrophes made blanks, trimmed.
QString searchValue(const QString& text, TaxSearchKind kind)
{
    return modGlobal::EscapeSQLDataWithTrim(kind == TaxSearchKind::Rate_Type ? text.chopped(1) : text);
}

// A rate compared with the stored one; a value that is no number finds nothing (NULL).
QVariant rateValue(const QString& value)
{
    return isNumberText(value) ? QVariant(value.toDouble()) : QVariant();
}

struct SearchSql {
    const char* select;  // columns and table, without a condition
    const char* idColumn;
    const char* rateColumn;
    const char* descColumn;
};

SqlStatement prepareSearch(const SearchSql& s, const QString& text, QString* rateLog)
{
    const TaxSearchKind kind = taxSearchKind(text);
    const QString value = searchValue(text, kind);
    QString where;
    QVariant bound;
    switch (kind) {
    case TaxSearchKind::Number_Type:
        where = QStringLiteral(" where %1 = ?1").arg(QLatin1String(s.idColumn));
        bound = value.toDouble();
        break;
    case TaxSearchKind::Rate_Type:
        where = QStringLiteral(" where %1 = ?1").arg(QLatin1String(s.rateColumn));
        bound = rateValue(value);
        break;
    case TaxSearchKind::String_Type:
        if (!text.isEmpty()) {
            // One case folding on both sides, so descriptions with non-ASCII letters match too.
            where = QStringLiteral(" where fold(%1) like fold(?1)").arg(QLatin1String(s.descColumn));
            bound = QString(QLatin1Char('%') + value + QLatin1Char('%'));
        }
        break;
    }
    const QString sql =
        QLatin1String(s.select) + where + QStringLiteral(" order by %1").arg(QLatin1String(s.idColumn));
    if (rateLog && kind == TaxSearchKind::Rate_Type)
        *rateLog = DbeSupport::statementWithValues(sql, {bound.isValid() ? bound : QVariant(value)}) +
                   QStringLiteral(", rate:") + value;
    SqlStatement q = App::RSysDB().prepare(sql);
    if (q.isValid() && !where.isEmpty())
        q.bindVariant(1, bound);
    return q;
}

const SearchSql kAuthoritySearch = {"select TaxAuthorities_ID, Description, round(TaxRate, 2) from TaxAuthorities",
                                    "TaxAuthorities_ID", "TaxRate", "Description"};
const SearchSql kGroupSearch = {
    "select TaxCodeMaster_ID, Tax_Description, round(Tax_Rate, 2), DefaultCode from TaxCodeMaster", "TaxCodeMaster_ID",
    "Tax_Rate", "Tax_Description"};

}  // namespace

// ---- tax authorities ------------------------------------------------------------------------------------

int getTheLastTaxAuthoritiesID()
{
    return DbeSupport::nextKey("TaxAuthorities", "TaxAuthorities_ID",
                               QStringLiteral("modDBE.getTheLastTaxAuthoritiesID()"));
}

int readTaxTypeForm(const QString& taxTypeId, TaxTypeForm& form)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select TaxAuthorities_ID, Description, TaxRate from TaxAuthorities where TaxAuthorities_ID = ?1"));
    q.bind(1, taxTypeId);
    if (!q.next()) {
        if (!q.failed())
            return 0;
        db.logError(QStringLiteral("modDBE.setTaxTypeForm()"));
        return -1;
    }
    form.txtCode = QString::number(q.intAt(0));
    form.txtDesc = q.textAt(1);
    form.txtTaxRate = modGlobal::plainNumberText(q.doubleAt(2));
    return 1;
}

int readTaxTypeListRows(const QString& taxTypeId, std::vector<QStringList>& rows)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select TaxAuthorities_ID, Description, round(TaxRate, 2) from TaxAuthorities where TaxAuthorities_ID = ?1"));
    q.bind(1, taxTypeId);
    std::vector<QStringList> read;
    while (q.next())
        read.push_back({q.textAt(0), q.textAt(1), q.textAt(2)});
    if (q.failed()) {
        db.logError(QStringLiteral("modDBE.AddTaxDetailList()"));
        return -1;
    }
    rows = std::move(read);
    return 1;
}

// ---- search lists ---------------------------------------------------------------------------------------------

TaxSearchKind taxSearchKind(const QString& text)
{
    if (isNumberText(text))
        return TaxSearchKind::Number_Type;
    if (text.endsWith(QLatin1Char('%')))
        return TaxSearchKind::Rate_Type;
    return TaxSearchKind::String_Type;
}

SqlStatement prepareTaxAuthoritiesSearch(const QString& text)
{
    return prepareSearch(kAuthoritySearch, text, nullptr);
}

SqlStatement prepareTaxGroupSearch(const QString& text)
{
    QString rateLog;
    SqlStatement q = prepareSearch(kGroupSearch, text, &rateLog);
    if (!rateLog.isEmpty())
        modGlobal::WriteLog(QStringLiteral("modDBE.SearchEngine_TaxGroupList()"), rateLog);
    return q;
}

// ---- the tax group window ---------------------------------------------------------------------------------------

int readTaxGroupForm(int groupId, TaxGroupForm& form)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select TaxCodeMaster_ID, Tax_Description, Tax_Rate, DefaultCode from TaxCodeMaster where TaxCodeMaster_ID = ?1"));
    q.bind(1, groupId);
    if (!q.next()) {
        if (!q.failed())
            return 0;
        db.logError(QStringLiteral("modDBE.setTaxGroupMasterForm()"));
        return -1;
    }
    form.txtTaxMasterID = QString::number(q.intAt(0));
    form.txtTaxMasterDesc = q.textAt(1);
    form.txtTotalTaxRate = modGlobal::plainNumberText(q.doubleAt(2));
    form.chbSetDefault = q.intAt(3) == 1;
    return 1;
}

SqlStatement prepareTaxGroupMemberRows(int groupId)
{
    SqlStatement q = App::RSysDB().prepare(
        QStringLiteral("select substr(TaxAuthority, 4), TaxauthorityName, round(TaxAuthorityRate, 2) from TaxCodeDetails "
                       "where TaxCode = ?1 order by TaxCodeDetails_ID"));
    if (q.isValid())
        q.bind(1, QStringLiteral("TCM") + QString::number(groupId));
    return q;
}

}  // namespace modDBE
