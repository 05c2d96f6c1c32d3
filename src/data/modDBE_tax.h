#pragma once
// Taxes: tax authorities (TaxAuthorities), tax groups (TaxCodeMaster) and their member lines
// (TaxCodeDetails). A group's members are the lines whose TaxCode is "TCM" + the group id;
// documents hold the bare group id. The fills of the tax windows and of the sales screen's tax
// labels are in backoffice/modDBE_tax_ui.h.
#include "data/SqlConnection.h"
#include "records/modDataType_tax.h"

#include <QString>
#include <vector>

namespace modDBE {

// ---- group tables ---------------------------------------------------------------------------------
// Next keys: 1000 for an empty table, else one above the highest; 0 on a database error.
int getTheLastTaxCodeMaster_ID();
int getTheLastTaxCodeDetail_ID();
// 1 stored, 0 failed (logged; an id of 0 is refused). Descriptions are cleaned of apostrophes
// and outer blanks.
int Insert_Tax_Code_Master(modDataType::TaxCodeMasterStructure group);
int Insert_Tax_Code_Detail(modDataType::TaxCodeDetailStructure member);

// ---- group upkeep: 1 done, 0 database error ------------------------------------------------------
// Makes the group the only default (every row cleared, then this one marked), as one unit.
int setTaxGroupMasterDefault(int groupId);
// Rewrites the group's row from the record. 0 also when no row has the id (nothing written).
int Update_Tax_Code_Master(modDataType::TaxCodeMasterStructure group);
// Deletes the member lines whose TaxCode equals the record's Tax_Code exactly.
int Remove_TaxCodeDetail_With_Specific_TaxMasterCode(modDataType::TaxCodeMasterStructure group);
int Remove_TaxCodeMaster(modDataType::TaxCodeMasterStructure group);

// The tax group window's Save as one transaction: the group row (inserted when `newGroup` or when
// no row has its id yet, rewritten otherwise), the default flag when DefaultCode is 1, the removal
// of the stored members and the insert of `members` in list order under new ids (their TaxCode is
// set to the group's Tax_Code). Any failure rolls everything back and names the failed step.
enum class TaxGroupSaveStep { Done, GroupInsert, GroupUpdate, SetDefault, MemberRemoval, MemberInsert };
TaxGroupSaveStep saveTaxGroup(const modDataType::TaxCodeMasterStructure& group,
                              const std::vector<modDataType::TaxCodeDetailStructure>& members, bool newGroup);
// The Delete of the tax group window as one transaction: the group row, then its member lines.
// Done, or the failed step (GroupUpdate for the group row, MemberRemoval for the lines).
TaxGroupSaveStep deleteTaxGroup(const modDataType::TaxCodeMasterStructure& group);

// ---- the group of the open document -----------------------------------------------------------------
// The TaxCodeDetails_ID of the group's members in ascending id (the compounding order).
// 1 when the group has members (`ids` replaced), 0 when none or on an error (`ids` untouched).
int getTaxCodeDetail_TaxCodeDetail_ID(int groupId, std::vector<int>& ids);
// The member line's rate in percent; 0 when missing or on an error.
double getTaxCodeDetail_TaxAuthorityRate(int memberId);
// The tax of a group on a taxable amount, compounded: each member's rate, in member order, applies
// to the amount plus the taxes before it; each step's tax is rounded to six decimals. Unrounded sum
// of the steps; 0 for a group without members.
double compoundTaxAmount(int groupId, double taxableAmount);
// The same walk over given rates (percent, in order).
double compoundTaxAmount(const std::vector<double>& rates, double taxableAmount);

// The texts of the sales screen's three tax labels for a group.
struct TaxGroupLabels {
    QString lbTaxID, lbTaxDesc, lbTaxRate;
};
// The one default group (lbTaxRate as money text). 1 read, 0 none or several, -1 error (logged
// under "modDBE.setSalesInvoiceFormDefaultTaxRate()").
int readDefaultTaxGroupLabels(TaxGroupLabels& labels);
// A chosen group (lbTaxRate as plain number text). 1 read, 0 none, -1 error (logged under
// "modDBE.setSalesInvoiceForm_TaxGroup()").
int readTaxGroupLabels(int groupId, TaxGroupLabels& labels);

// ---- tax authorities ------------------------------------------------------------------------------------
int getTheLastTaxAuthoritiesID();  // 1000 for an empty table; 0 on a database error
// The tax type window's writes (log tag "frmTaxAuthorities.cmdProcess.Action()"). A new row holds
// "CP", "BP", "TAX" + id, the description as typed, the rate and empty account columns; 1 stored,
// 0 refused (id 0) or failed. The rewrite changes Description and TaxRate alone: 1 written, 0 no
// such row or failed. The delete: 1 deleted, 0 no such row, -1 failed.
int Insert_TaxAuthorities(int taxTypeId, const QString& description, double rate);
int Update_TaxAuthorities(int taxTypeId, const QString& description, double rate);
int Remove_TaxAuthorities(int taxTypeId);
// What the tax type window shows of one tax type.
struct TaxTypeForm {
    QString txtCode, txtDesc, txtTaxRate;
};
// 1 read, 0 no such row, -1 error (logged under "modDBE.setTaxTypeForm()").
int readTaxTypeForm(const QString& taxTypeId, TaxTypeForm& form);
// The member-list cells of one tax type: id, description, rate rounded to two decimals, as the
// database gives them. 1 read (`rows` holds 0 or 1 row), -1 error (logged under "modDBE.AddTaxDetailList()").
int readTaxTypeListRows(const QString& taxTypeId, std::vector<QStringList>& rows);

// ---- search lists -------------------------------------------------------------------------------------------
// Kind of a search text: a number searches by id, a text ending in "%" by rate, anything else the
// descriptions (an empty text lists everything).
enum class TaxSearchKind { Number_Type, Rate_Type, String_Type };
TaxSearchKind taxSearchKind(const QString& text);
// The prepared and bound statement of a search, with the columns of the list it fills, in
// ascending id. Invalid after a database error, which the caller logs (its tag depends on the kind).
SqlStatement prepareTaxAuthoritiesSearch(const QString& text);
SqlStatement prepareTaxGroupSearch(const QString& text);  // logs the rate searches it runs

// ---- the tax group window ---------------------------------------------------------------------------------
struct TaxGroupForm {
    QString txtTaxMasterID, txtTaxMasterDesc, txtTotalTaxRate;
    bool chbSetDefault = false;
};
// 1 read, 0 no such group, -1 error (logged under "modDBE.setTaxGroupMasterForm()").
int readTaxGroupForm(int groupId, TaxGroupForm& form);
// The member list's rows of a group (authority id, name, rate rounded to two decimals) in ascending
// member id. Invalid after a database error.
SqlStatement prepareTaxGroupMemberRows(int groupId);

}  // namespace modDBE
