#include "app/modGlobal.h"

#include "app/widgets/ListBox.h"
#include "backoffice/frmTaxMaster.h"

#include <QLineEdit>
#include <cmath>

namespace modGlobal {

void setTaxGroupTotalTaxRate()
{
    frmTaxMaster* w = frmTaxMaster::instance();
    double sum = 0;
    for (int row = 0; row < w->lbTaxCodeDetail->ListCount(); ++row)
        sum += leadingNumber(w->lbTaxCodeDetail->Cell(row, 2));
    // A plain sum, not compounded: the rate the group is saved and shown with. Binary noise of
    // the addition (7.13 + 0.1 = 7.2299999999999995) is cleared first.
    sum = std::round(sum * 1e10) / 1e10;
    w->txtTotalTaxRate->setText(plainNumberText(sum));
}

}  // namespace modGlobal
