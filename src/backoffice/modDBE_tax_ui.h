#pragma once
// The tax fills of windows (GUI library): the sales screen's tax labels and the tax windows.
// Each reads through modDBE_tax.h first, then writes the controls.
#include <QString>

class ListBox;

namespace modDBE {

// The sales screen's lbTaxID, lbTaxDesc, lbTaxRate from the one default group (rate as money
// text); nothing changes when there is no single default group or on an error.
void setSalesInvoiceFormDefaultTaxRate();
// The same labels from a chosen group (rate as plain number text); unchanged when it is missing.
void setSalesInvoiceForm_TaxGroup(int groupId);

// The tax type window from one stored tax type; unchanged when it is missing or on an error.
void setTaxTypeForm(const QString& taxTypeId);
// Appends a tax type to the tax group window's member list and recomputes the total rate. A type
// already listed shows "Existing Tax Type found in Tax Group Detail List first" and adds nothing.
void AddTaxDetailList(const QString& taxTypeId);
// Fills the list with the matching tax types. 1 done, 0 database error (list unchanged).
int SearchEngine_TaxAuthoritiesList(const QString& searchText, ListBox* list);

// The tax group window from a saved group, then its member list.
void setTaxGroupMasterForm(int groupId);
// Refills the member list of the tax group window. 1 done (also for no members), 0 on an error
// (the list left empty).
int setTaxGroupDetailForm(int groupId);
// Appends the matching tax groups to the list. 1 done, 0 database error (nothing appended).
int SearchEngine_TaxGroupList(const QString& searchText, ListBox* list);

}  // namespace modDBE
