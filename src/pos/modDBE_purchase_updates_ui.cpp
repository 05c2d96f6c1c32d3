// The payment term on the sales screen's purchase-order panel: read in the core
// (modDBE_purchase_updates.cpp), written here.
#include "pos/modDBE_purchase_ui.h"

#include "data/modDBE_purchase_updates.h"

#include "app/widgets/ClickableLabel.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>

namespace modDBE {

int setPO_Form_Payment_Terms(int paymentTermId)
{
    QString idText;
    QString name;
    const int read = readPO_Form_Payment_Terms(paymentTermId, idText, name);
    if (read != 1)
        return read;  // the panel keeps the term it showed
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->lbPaymentTermID->setText(idText);
    screen->lbPaymentTermName->setText(name);
    return 1;
}

}  // namespace modDBE
