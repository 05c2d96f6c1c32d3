#pragma once
// Tax authorities and groups for the tax tests.
#include "InvoiceTestData.h"
#include "data/modDBE_tax.h"

#include <utility>
#include <vector>

namespace testdata {

inline void addAuthority(int id, const QString& description, double rate)
{
    SqlStatement q = App::RSysDB().prepare(
        "INSERT INTO TaxAuthorities (TaxAuthorities_ID, Company_Prefix, Branch_Prefix, Code, Description, TaxRate, "
        "AccountNo, AccountName) VALUES (?1, 'CP', 'BP', ?2, ?3, ?4, '', '')");
    q.bindAll(id, QStringLiteral("TAX%1").arg(id), description, rate);
    ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
}

inline modDataType::TaxCodeMasterStructure group(int id, const QString& description, double rate, int isDefault = 0)
{
    modDataType::TaxCodeMasterStructure g;
    g.TaxCodeMaster_ID = id;
    g.Company_Prefix = "CP";
    g.Branch_Prefix = "BP";
    g.Tax_Code = QStringLiteral("TCM%1").arg(id);
    g.Tax_Rate = rate;
    g.DefaultCode = isDefault;
    g.Tax_Type = "Sales";
    g.Tax_Description = description;
    return g;
}

inline modDataType::TaxCodeDetailStructure member(int authorityId, const QString& name, double rate)
{
    modDataType::TaxCodeDetailStructure m;
    m.TaxAuthority = QStringLiteral("TAX%1").arg(authorityId);
    m.TaxAuthorityName = name;
    m.TaxAuthorityRate = rate;
    return m;
}

using Members = std::vector<modDataType::TaxCodeDetailStructure>;

// Stores a group and its members the way the tax group window's save does.
inline void addGroup(const modDataType::TaxCodeMasterStructure& g, const Members& members = {})
{
    ASSERT_EQ(modDBE::saveTaxGroup(g, members, true), modDBE::TaxGroupSaveStep::Done)
        << App::RSysDB().errorText().toStdString();
}

// "id:default" for every group, in id order.
inline QStringList defaults()
{
    SqlStatement q = App::RSysDB().prepare("SELECT TaxCodeMaster_ID, DefaultCode FROM TaxCodeMaster ORDER BY 1");
    QStringList out;
    while (q.next())
        out << QStringLiteral("%1:%2").arg(q.intAt(0)).arg(q.intAt(1));
    return out;
}

// "id authority name rate" for every member of the group code, in id order.
inline QStringList membersOf(const QString& code)
{
    SqlStatement q = App::RSysDB().prepare(
        "SELECT TaxCodeDetails_ID, TaxAuthority, TaxauthorityName, TaxAuthorityRate FROM TaxCodeDetails "
        "WHERE TaxCode = ?1 ORDER BY 1");
    q.bind(1, code);
    QStringList out;
    while (q.next())
        out << QStringLiteral("%1 %2 %3 %4").arg(q.textAt(0), q.textAt(1), q.textAt(2), q.textAt(3));
    return out;
}

}  // namespace testdata
