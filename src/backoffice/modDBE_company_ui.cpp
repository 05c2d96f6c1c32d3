// The company window fill: the row is read in the core (modDBE_company.cpp), the controls are
// written here.
#include "backoffice/modDBE_company_ui.h"

#include "data/modDBE_company.h"

#include "app/modGlobal.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmCompanyMaster.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>

namespace modDBE {

int setCompany_Master_Form(int companyId)
{
    CompanyFormRow row;
    bool found = false;
    if (readCompany_Master_Form(companyId, row, &found) == 0)
        return 0;
    if (!found)
        return 1;
    frmCompanyMaster* w = frmCompanyMaster::instance();
    w->txtCompanyID->setText(QString::number(row.company_ID));
    w->txtCurrencySymbol->setText(row.Currency_symbol);
    w->txtCompanyName->setText(row.company_name);
    w->txtCompanyAddress->setPlainText(row.company_Address);
    w->txtCompanyCity->setText(row.company_city);
    w->txtCompanyCountry->setText(row.company_country);
    w->txtCompanyState->setText(row.company_state);
    w->txtPostal->setText(row.company_postal);
    w->txtCompanyURL->setText(row.company_website);
    w->txtCompanyEmail->setText(row.company_email);
    w->txtCompanyPhone->setText(row.company_phone);
    w->txtCompanyFax->setText(row.company_fax);
    if (w->pmReportPaperSize->ListCount() > 0)
        w->pmReportPaperSize->setListIndex(modGlobal::get_Popupmenu_ListIndex(w->pmReportPaperSize, row.defaultpapertype));
    w->chbShifChangeConfirm->setChecked(row.prefixID != 0);
    w->chbQuickSale->setChecked(row.initalSetup != 0);
    w->chbCC_To_CompanyEmail->setChecked(row.qtyDigits != 0);
    w->chbEmailToCustomer->setChecked(row.amountDigits != 0);
    if (row.logo.isNull())
        w->imgCompanyLogo->clear();
    else
        w->imgCompanyLogo->setPixmap(QPixmap::fromImage(row.logo));
    return 1;
}

}  // namespace modDBE
