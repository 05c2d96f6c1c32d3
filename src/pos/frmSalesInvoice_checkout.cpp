// Checkout of the open document. Bound to its control; the body is still to be written.
#include "pos/frmSalesInvoice.h"

bool frmSalesInvoice::cmdCheckOut_MouseDown(int, int)
{
    return false;
}
