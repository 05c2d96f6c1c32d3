#include "backoffice/modDBE_tax_ui.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmTaxAuthorities.h"
#include "backoffice/frmTaxMaster.h"
#include "data/modDBE_tax.h"
#include "pos/frmSalesInvoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace modDBE {

// ---- the sales screen's tax labels ----------------------------------------------------------------------

namespace {

// Fills a list from the statement: 1, or 0 after a database error (logged under the tag).
template <typename Fill>
int fillFrom(SqlStatement& rs, const QString& tag, Fill fill)
{
    if (!rs.isValid()) {
        App::RSysDB().logError(tag);
        return 0;
    }
    fill();
    if (rs.failed()) {
        App::RSysDB().logError(tag);
        return 0;
    }
    return 1;
}

void showTaxGroup(const TaxGroupLabels& labels)
{
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbTaxID->setText(labels.lbTaxID);
    s->lbTaxDesc->setText(labels.lbTaxDesc);
    s->lbTaxRate->setText(labels.lbTaxRate);
}

}  // namespace

void setSalesInvoiceFormDefaultTaxRate()
{
    TaxGroupLabels labels;
    if (readDefaultTaxGroupLabels(labels) == 1)
        showTaxGroup(labels);
}

void setSalesInvoiceForm_TaxGroup(int groupId)
{
    TaxGroupLabels labels;
    if (readTaxGroupLabels(groupId, labels) == 1)
        showTaxGroup(labels);
}

// ---- tax type window and member list ------------------------------------------------------------------

void setTaxTypeForm(const QString& taxTypeId)
{
    TaxTypeForm form;
    if (readTaxTypeForm(taxTypeId, form) != 1)
        return;
    frmTaxAuthorities* w = frmTaxAuthorities::instance();
    w->txtCode->setText(form.txtCode);
    w->txtDesc->setText(form.txtDesc);
    w->txtTaxRate->setText(form.txtTaxRate);
}

void AddTaxDetailList(const QString& taxTypeId)
{
    std::vector<QStringList> rows;
    if (readTaxTypeListRows(taxTypeId, rows) != 1)
        return;
    ListBox* list = frmTaxMaster::instance()->lbTaxCodeDetail;
    for (int row = 0; row < list->ListCount(); ++row) {
        if (list->Cell(row, 0).trimmed().compare(taxTypeId, Qt::CaseInsensitive) == 0) {
            MessageService::showBox(QStringLiteral("Existing Tax Type found in Tax Group Detail List first"));
            return;
        }
    }
    for (const QStringList& cells : rows)
        list->AddRow(cells);
    modGlobal::setTaxGroupTotalTaxRate();
}

int SearchEngine_TaxAuthoritiesList(const QString& searchText, ListBox* list)
{
    const QString tag = taxSearchKind(searchText) == TaxSearchKind::Rate_Type
                            ? QStringLiteral("modDBE.SearchEngine_TaxAuthorityList()")
                            : QStringLiteral("modDBE.SearchEngine_TaxAuthoritiesList()");
    SqlStatement rs = prepareTaxAuthoritiesSearch(searchText);
    return fillFrom(rs, tag, [&] { App::populateListBox(list, rs); });
}

// ---- tax group window and pick list --------------------------------------------------------------------

void setTaxGroupMasterForm(int groupId)
{
    frmTaxMaster* w = frmTaxMaster::instance();
    w->txtTaxMasterID->clear();
    w->txtTaxMasterDesc->clear();
    w->txtTotalTaxRate->clear();
    w->chbSetDefault->setChecked(false);
    TaxGroupForm form;
    if (readTaxGroupForm(groupId, form) < 0)
        return;
    w->txtTaxMasterID->setText(form.txtTaxMasterID);
    w->txtTaxMasterDesc->setPlainText(form.txtTaxMasterDesc);
    w->txtTotalTaxRate->setText(form.txtTotalTaxRate);
    w->chbSetDefault->setChecked(form.chbSetDefault);
    setTaxGroupDetailForm(groupId);
}

int setTaxGroupDetailForm(int groupId)
{
    static const QString tag = QStringLiteral("modDBE.setTaxGroupDetailForm()");
    ListBox* list = frmTaxMaster::instance()->lbTaxCodeDetail;
    list->DeleteAllRows();
    SqlStatement rs = prepareTaxGroupMemberRows(groupId);
    if (!rs.isValid()) {
        App::RSysDB().logError(tag);
        return 0;
    }
    App::populateListBox(list, rs);
    if (rs.failed()) {
        App::RSysDB().logError(tag);
        list->DeleteAllRows();
        return 0;
    }
    return 1;
}

int SearchEngine_TaxGroupList(const QString& searchText, ListBox* list)
{
    static const QString tag = QStringLiteral("modDBE.SearchEngine_TaxGroupList()");
    SqlStatement rs = prepareTaxGroupSearch(searchText);
    return fillFrom(rs, tag, [&] { App::populate_SE_Append_TaxGroupList(list, rs); });
}

}  // namespace modDBE
