// The sales screen's shell: modes, start-over, navigation, log-out, quit and full screen.
// The handlers are bound to their controls; the bodies left empty here are still to be written.
#include "pos/frmSalesInvoice.h"

bool frmSalesInvoice::lbLogout_MouseDown(int, int)
{
    return false;
}

void frmSalesInvoice::PagePanel1_Change()
{
    // A change of page needs no handling.
}

void frmSalesInvoice::cmdPrint_Action()
{
    // The hidden print button does nothing.
}

void frmSalesInvoice::cmdInital_Action()
{
}

bool frmSalesInvoice::cmdStartOver_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdInvoice_Form_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdBkg_Form_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdPO_Form_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdItem_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdReport_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdCustomer_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdDeDelivery_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdPurchaseReceive_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::cmdVendor_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbQuit_MouseDown(int, int)
{
    return false;
}

void frmSalesInvoice::tmrCallLoginForm_Action()
{
}

bool frmSalesInvoice::lbMaxNormal_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbCalendar_MouseDown(int, int)
{
    return false;
}

bool frmSalesInvoice::lbUser_MouseDown(int, int)
{
    return false;
}

void frmSalesInvoice::Prepare_Default_Database_Records()
{
}

void frmSalesInvoice::set_Form_Start_Over()
{
}

void frmSalesInvoice::set_All_Form_StartOver()
{
}
