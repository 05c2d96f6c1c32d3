// The reference windows' form fills: the row is read in the core (modDBE_reference_table.cpp), the
// controls are written here.
#include "backoffice/modDBE_reference_ui.h"

#include "backoffice/frmCategoryMaster.h"
#include "backoffice/frmColorMaster.h"
#include "backoffice/frmCurrencyMaster.h"
#include "backoffice/frmFamilyMaster.h"
#include "backoffice/frmPaymentTermsMaster.h"
#include "backoffice/frmSizeMaster.h"

namespace {

template <typename Window>
int fillForm(modDBE::Reference kind, int id)
{
    modDBE::ReferenceFormRow row;
    const int read = modDBE::readReferenceForm(kind, id, row);
    if (read < 0)
        return 0;
    if (read > 0)
        Window::instance()->showRow(row);
    return 1;
}

}  // namespace

namespace modDBE {

int setCategory_Master_Form(int id) { return fillForm<frmCategoryMaster>(Reference::Category, id); }
int setColor_Master_Form(int id) { return fillForm<frmColorMaster>(Reference::Color, id); }
int setSize_Master_Form(int id) { return fillForm<frmSizeMaster>(Reference::Size, id); }
int setFamily_Master_Form(int id) { return fillForm<frmFamilyMaster>(Reference::Family, id); }
int setCurrency_Master_Form(int id) { return fillForm<frmCurrencyMaster>(Reference::Currency, id); }
int setPaymentTerms_Master_Form(int id) { return fillForm<frmPaymentTermsMaster>(Reference::PaymentTerms, id); }

}  // namespace modDBE

namespace ReferenceWindows {

void loadRow(modDBE::Reference kind, int id)
{
    switch (kind) {
    case modDBE::Reference::Category:
        modDBE::setCategory_Master_Form(id);
        break;
    case modDBE::Reference::Color:
        modDBE::setColor_Master_Form(id);
        break;
    case modDBE::Reference::Size:
        modDBE::setSize_Master_Form(id);
        break;
    case modDBE::Reference::Family:
        modDBE::setFamily_Master_Form(id);
        break;
    case modDBE::Reference::Currency:
        modDBE::setCurrency_Master_Form(id);
        break;
    case modDBE::Reference::PaymentTerms:
        modDBE::setPaymentTerms_Master_Form(id);
        break;
    }
}

}  // namespace ReferenceWindows
