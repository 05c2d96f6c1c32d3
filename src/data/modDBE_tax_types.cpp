// The tax type window's writes to TaxAuthorities. Tax groups keep their own copies of a type's
// description and rate, so nothing else changes with them.
#include "app/App.h"
#include "data/RowWriter.h"
#include "data/modDBE_tax.h"

namespace modDBE {

namespace {
const QString& typeTag()
{
    static const QString tag = QStringLiteral("frmTaxAuthorities.cmdProcess.Action()");
    return tag;
}
}  // namespace

int Insert_TaxAuthorities(int taxTypeId, const QString& description, double rate)
{
    SqlConnection& db = App::RSysDB();
    return RowWriter::insertKeyed(db, "TaxAuthorities",
                                  {{"TaxAuthorities_ID", taxTypeId},
                                   {"Company_Prefix", QStringLiteral("CP")},
                                   {"Branch_Prefix", QStringLiteral("BP")},
                                   {"Code", QStringLiteral("TAX") + QString::number(taxTypeId)},
                                   {"Description", description},
                                   {"TaxRate", rate},
                                   {"AccountNo", QStringLiteral("")},
                                   {"AccountName", QStringLiteral("")}},
                                  taxTypeId, typeTag(), QStringLiteral("no tax type id"));
}

int Update_TaxAuthorities(int taxTypeId, const QString& description, double rate)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q =
        db.prepare(QStringLiteral("update TaxAuthorities set Description = ?1, TaxRate = ?2 where TaxAuthorities_ID = ?3"));
    q.bindAll(description, rate, taxTypeId);
    if (!q.exec()) {
        db.logError(typeTag());
        return 0;
    }
    return db.changes() > 0 ? 1 : 0;
}

int Remove_TaxAuthorities(int taxTypeId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("delete from TaxAuthorities where TaxAuthorities_ID = ?1"));
    q.bind(1, taxTypeId);
    if (!q.exec()) {
        db.logError(typeTag());
        return -1;
    }
    return db.changes() > 0 ? 1 : 0;
}

}  // namespace modDBE
