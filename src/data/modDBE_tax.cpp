// Tax groups and their members: keys, inserts, upkeep, the group of the open document and the
// compound tax.
#include "data/modDBE_tax.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"

using modDataType::TaxCodeDetailStructure;
using modDataType::TaxCodeMasterStructure;

namespace modDBE {

namespace {

QString groupCode(int groupId)
{
    return QStringLiteral("TCM") + QString::number(groupId);
}

int refuse(const QString& tag, const QString& reason)
{
    return RowWriter::refuse(App::RSysDB(), tag, reason, 0);
}

// The group's columns in the order of the insert's and the update's ?1..?8.
void bindGroup(SqlStatement& q, const TaxCodeMasterStructure& group)
{
    q.bindAll(group.TaxCodeMaster_ID, group.Company_Prefix.Get(), group.Branch_Prefix.Get(), group.Tax_Code.Get(),
              group.Tax_Rate, group.DefaultCode, group.Tax_Type.Get(),
              modGlobal::EscapeSQLDataWithTrim(group.Tax_Description));
}

}  // namespace

// ---- group tables -------------------------------------------------------------------------------------

int getTheLastTaxCodeMaster_ID()
{
    return DbeSupport::nextKey("TaxCodeMaster", "TaxCodeMaster_ID",
                               QStringLiteral("modDBE.getTheLastTaxCodeMaster_ID()"));
}

int getTheLastTaxCodeDetail_ID()
{
    return DbeSupport::nextKey("TaxCodeDetails", "TaxCodeDetails_ID",
                               QStringLiteral("modDBE.getTheLastTaxCodeDetails_ID()"));
}

int Insert_Tax_Code_Master(TaxCodeMasterStructure group)
{
    static const QString tag = QStringLiteral("modDBE.Insert_Tax_Code_Master()");
    if (group.TaxCodeMaster_ID <= 0)
        return refuse(tag, QStringLiteral("no tax group id"));
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO TaxCodeMaster (TaxCodeMaster_ID, Company_Prefix, branch_Prefix, tax_Code, Tax_Rate, DefaultCode, "
        "Tax_Type, Tax_Description) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)"));
    bindGroup(q, group);
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

int Insert_Tax_Code_Detail(TaxCodeDetailStructure member)
{
    static const QString tag = QStringLiteral("modDBE.Insert_Tax_Code_Details()");
    if (member.TaxCodeDetails_ID <= 0)
        return refuse(tag, QStringLiteral("no tax group member id"));
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO TaxCodeDetails (TaxCodeDetails_ID, TaxCode, TaxAuthority, TaxauthorityName, TaxAuthorityRate) "
        "VALUES (?1, ?2, ?3, ?4, ?5)"));
    q.bindAll(member.TaxCodeDetails_ID, member.TaxCode.Get(), member.TaxAuthority.Get(),
              modGlobal::EscapeSQLDataWithTrim(member.TaxAuthorityName), member.TaxAuthorityRate);
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

// ---- group upkeep ---------------------------------------------------------------------------------------

int setTaxGroupMasterDefault(int groupId)
{
    static const QString tag = QStringLiteral("modDBE.setTaxGroupMasterDefault()");
    SqlConnection& db = App::RSysDB();
    const auto fail = [&db] {
        db.logError(tag);
        return 0;
    };
    // Clearing and marking stand together: never two defaults, never a cleared table by halves.
    SqlTransaction tx(db);
    if (!tx.started())
        return fail();
    const qint64 defaults =
        DbeSupport::countOf(db, QStringLiteral("select count(*) as counter from TaxCodeMaster where DefaultCode = 1"));
    if (defaults < 0)
        return fail();
    if (defaults > 0) {
        SqlStatement clear = db.prepare(QStringLiteral("update TaxCodeMaster set DefaultCode = 0"));
        if (!clear.exec())
            return fail();
    }
    SqlStatement mark = db.prepare(QStringLiteral("update TaxCodeMaster set DefaultCode = 1 where TaxCodeMaster_ID = ?1"));
    mark.bind(1, groupId);
    if (!mark.exec())
        return fail();
    if (!tx.commit())
        return fail();
    return 1;
}

int Update_Tax_Code_Master(TaxCodeMasterStructure group)
{
    static const QString tag = QStringLiteral("moddbe.Update_Tax_Code_Master()");
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "update TaxCodeMaster set TaxCodeMaster_ID = ?1, Company_Prefix = ?2, branch_Prefix = ?3, tax_Code = ?4, "
        "Tax_Rate = ?5, DefaultCode = ?6, Tax_Type = ?7, Tax_Description = ?8 where TaxCodeMaster_ID = ?1"));
    bindGroup(q, group);
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return db.changes() > 0 ? 1 : 0;  // no row with the id: nothing written
}

int Remove_TaxCodeDetail_With_Specific_TaxMasterCode(TaxCodeMasterStructure group)
{
    static const QString tag = QStringLiteral("modDBE.Remove_TaxCodeDetail_With_Specific_TaxMasterCode()");
    SqlConnection& db = App::RSysDB();
    const auto fail = [&db] {
        db.logError(tag);
        return 0;
    };
    const QString code = group.Tax_Code.Get();
    const qint64 count =
        DbeSupport::countOf(db, QStringLiteral("select count(*) as counter from TaxCodeDetails where TaxCode = ?1"), code);
    if (count < 0)
        return fail();
    if (count == 0)
        return 1;
    SqlStatement q = db.prepare(QStringLiteral("delete from TaxCodeDetails where TaxCode = ?1"));
    q.bind(1, code);
    if (!q.exec())
        return fail();
    return 1;
}

int Remove_TaxCodeMaster(TaxCodeMasterStructure group)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("delete from TaxCodeMaster where TaxCodeMaster_ID = ?1"));
    q.bind(1, group.TaxCodeMaster_ID);
    if (!q.exec())
        {
        db.logError(QStringLiteral("modDBE.Remove_TaxCodeMaster()"));
        return 0;
    }
    return 1;
}

TaxGroupSaveStep saveTaxGroup(const TaxCodeMasterStructure& group, const std::vector<TaxCodeDetailStructure>& members,
                              bool newGroup)
{
    SqlConnection& db = App::RSysDB();
    const TaxGroupSaveStep groupStep = newGroup ? TaxGroupSaveStep::GroupInsert : TaxGroupSaveStep::GroupUpdate;
    SqlTransaction tx(db);
    if (!tx.started()) {
        db.logError(QStringLiteral("modDBE.saveTaxGroup()"));
        return groupStep;
    }

    bool insertRow = newGroup;
    if (!newGroup) {
        // A group whose first save failed has its id but no row yet: it is stored now.
        const qint64 rows = DbeSupport::countOf(
            db, QStringLiteral("select count(*) as counter from TaxCodeMaster where TaxCodeMaster_ID = ?1"),
            group.TaxCodeMaster_ID);
        if (rows < 0) {
            db.logError(QStringLiteral("moddbe.Update_Tax_Code_Master()"));
            return groupStep;
        }
        insertRow = rows == 0;
    }
    if (insertRow ? Insert_Tax_Code_Master(group) < 1 : Update_Tax_Code_Master(group) < 1)
        return groupStep;
    if (group.DefaultCode == 1 && setTaxGroupMasterDefault(group.TaxCodeMaster_ID) < 1)
        return TaxGroupSaveStep::SetDefault;
    if (!newGroup && Remove_TaxCodeDetail_With_Specific_TaxMasterCode(group) < 1)
        return TaxGroupSaveStep::MemberRemoval;
    for (TaxCodeDetailStructure member : members) {
        member.TaxCodeDetails_ID = getTheLastTaxCodeDetail_ID();
        member.TaxCode = group.Tax_Code.Get();
        if (Insert_Tax_Code_Detail(member) < 1)
            return TaxGroupSaveStep::MemberInsert;
    }
    if (!tx.commit()) {
        db.logError(QStringLiteral("modDBE.saveTaxGroup()"));
        return groupStep;
    }
    return TaxGroupSaveStep::Done;
}

TaxGroupSaveStep deleteTaxGroup(const TaxCodeMasterStructure& group)
{
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started() || Remove_TaxCodeMaster(group) != 1)
        return TaxGroupSaveStep::GroupUpdate;
    if (Remove_TaxCodeDetail_With_Specific_TaxMasterCode(group) != 1)
        return TaxGroupSaveStep::MemberRemoval;
    if (!tx.commit()) {
        db.logError(QStringLiteral("modDBE.Remove_TaxCodeDetail_With_Specific_TaxMasterCode()"));
        return TaxGroupSaveStep::MemberRemoval;
    }
    return TaxGroupSaveStep::Done;
}

// ---- the group of the open document ------------------------------------------------------------------------

int getTaxCodeDetail_TaxCodeDetail_ID(int groupId, std::vector<int>& ids)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(
        QStringLiteral("select TaxCodeDetails_ID from TaxCodeDetails where TaxCode = ?1 order by TaxCodeDetails_ID"));
    q.bind(1, groupCode(groupId));
    std::vector<int> read;
    while (q.next())
        read.push_back(q.intAt(0));
    if (q.failed()) {
        db.logError(QStringLiteral("modDBE.getTaxCodeDetail_TaxCodeDetail_ID()"));
        return 0;
    }
    if (read.empty())
        return 0;
    ids = std::move(read);
    return 1;
}

double getTaxCodeDetail_TaxAuthorityRate(int memberId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q =
        db.prepare(QStringLiteral("select TaxAuthorityRate from TaxCodeDetails where TaxCodeDetails_ID = ?1"));
    q.bind(1, memberId);
    if (q.next())
        return q.doubleAt(0);
    if (q.failed())
        db.logError(QStringLiteral("modDBE.getTaxCodeDetail_TaxAuthorityRate()"));
    return 0;
}

double compoundTaxAmount(const std::vector<double>& rates, double taxableAmount)
{
    double running = taxableAmount;
    for (const double rate : rates) {
        // Each step is rounded to six decimals through its text, as the totals have always done.
        const double step = QString::number(rate / 100.0 * running, 'f', 6).toDouble();
        running += step;
    }
    return running - taxableAmount;
}

double compoundTaxAmount(int groupId, double taxableAmount)
{
    std::vector<int> ids;
    if (getTaxCodeDetail_TaxCodeDetail_ID(groupId, ids) != 1)
        return 0;
    std::vector<double> rates;
    rates.reserve(ids.size());
    for (const int id : ids)
        rates.push_back(getTaxCodeDetail_TaxAuthorityRate(id));
    return compoundTaxAmount(rates, taxableAmount);
}

namespace {

int readLabels(const QString& sql, const QVariant& key, bool exactlyOne, bool moneyRate, const QString& tag,
               TaxGroupLabels& labels)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(sql);
    if (key.isValid())
        q.bindVariant(1, key);
    if (!q.next()) {
        if (q.failed())
            {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    TaxGroupLabels read;
    read.lbTaxID = QString::number(q.intAt(0));
    read.lbTaxDesc = q.textAt(1);
    read.lbTaxRate = moneyRate ? modGlobal::getRoundedAndFormatedWith2DigitString(q.doubleAt(2))
                               : modGlobal::plainNumberText(q.doubleAt(2));
    if (exactlyOne) {
        if (q.next())
            return 0;  // several defaults: none applies
        if (q.failed())
            {
            db.logError(tag);
            return -1;
        }
    }
    labels = read;
    return 1;
}

}  // namespace

int readDefaultTaxGroupLabels(TaxGroupLabels& labels)
{
    return readLabels(QStringLiteral("select TaxCodeMaster_ID, Tax_Description, Tax_Rate from TaxCodeMaster "
                                     "where DefaultCode = 1 order by TaxCodeMaster_ID limit 2"),
                      QVariant(), true, true, QStringLiteral("modDBE.setSalesInvoiceFormDefaultTaxRate()"), labels);
}

int readTaxGroupLabels(int groupId, TaxGroupLabels& labels)
{
    return readLabels(QStringLiteral("select TaxCodeMaster_ID, Tax_Description, Tax_Rate from TaxCodeMaster "
                                     "where TaxCodeMaster_ID = ?1"),
                      QVariant(groupId), false, false, QStringLiteral("modDBE.setSalesInvoiceForm_TaxGroup()"), labels);
}

}  // namespace modDBE
