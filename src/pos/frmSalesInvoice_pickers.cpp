// The header pickers of the sales screen: tax group, discount, notes, customer, vendor and payment
// term. Each opens the list or dialog that owns the value with the caller type of the open
// document; the customer and vendor of a saved document are stored once the list has closed.
#include "pos/frmSalesInvoice.h"

#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ModalRunner.h"
#include "backoffice/frmCustomerCardList.h"
#include "backoffice/frmPaymentTermSearchList.h"
#include "backoffice/frmTaxGroupList.h"
#include "backoffice/frmVendorMasterList.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_purchase.h"
#include "pos/SalesScreenSupport.h"
#include "pos/frmApplyDisc.h"
#include "pos/frmApplyNotes.h"

#include <QLabel>
#include <QLineEdit>

using namespace SalesScreen;

namespace {

const QString kInvoicedBooking = QStringLiteral("Partly or fully invoiced booking cannot be modified");

// A booking of which an invoice took a line keeps its tax group and discount.
bool bookingMayChange()
{
    if (modGlobal::checkBookingDetailList_Item_Invoiced() != 1)
        return true;
    box(kInvoicedBooking);
    return false;
}

int numberIn(const QLabel* label)
{
    return wholeNumber(label->text());
}

}  // namespace

bool frmSalesInvoice::cmdTaxChange_MouseDown(int, int)
{
    QString callerType;
    if (sameText(Current_Form_Type, "INVOICE"))
        callerType = QStringLiteral("SalesInvoice");
    else if (sameText(Current_Form_Type, "BOOKING")) {
        if (!bookingMayChange())
            return false;
        callerType = QStringLiteral("BookingForm");
    } else if (sameText(Current_Form_Type, "PO"))
        callerType = QStringLiteral("PO");
    else
        return false;
    frmTaxGroupList::instance()->setTaxGroupListCallerType(callerType);
    return false;
}

bool frmSalesInvoice::cmdApplyDiscount_MouseDown(int, int)
{
    QString callerType;
    if (sameText(Current_Form_Type, "INVOICE"))
        callerType = QStringLiteral("SalesInvoice");
    else if (sameText(Current_Form_Type, "BOOKING")) {
        if (!bookingMayChange()) {
            modGlobal::WriteLog(QStringLiteral("frmMain.cmdApplyDiscount:"), kInvoicedBooking);
            return false;
        }
        callerType = QStringLiteral("SalesBooking");
    } else if (sameText(Current_Form_Type, "PO"))
        callerType = QStringLiteral("PO");
    else
        return false;
    frmApplyDisc* dialog = frmApplyDisc::instance();
    dialog->setApplyDiscountFormCallerType(callerType);
    dialog->txtDiscountRate->setText(lbDiscRate->text());
    ModalRunner::run(dialog);
    return false;
}

bool frmSalesInvoice::cmdApplyNotes_MouseDown(int, int)
{
    frmApplyNotes::instance()->setApplyNotesCallerType(Current_Form_Type);
    return false;
}

bool frmSalesInvoice::lbCust_Name_MouseDown(int, int)
{
    // The list writes its pick into lbCust_ID and lbCust_Name; a saved document then stores the
    // customer shown, picked or not.
    if (sameText(Current_Form_Type, "INVOICE")) {
        frmCustomerCardList::instance()->setCustomerListCallerType(QStringLiteral("Invoice"));
        if (!lbInv_No->text().isEmpty())
            modDBE::Update_Sales_Invoice_Master_Customer_Code_And_Name(numberIn(lbInv_No), numberIn(lbCust_ID),
                                                                       lbCust_Name->text());
    } else if (sameText(Current_Form_Type, "BOOKING")) {
        frmCustomerCardList::instance()->setCustomerListCallerType(QStringLiteral("Booking"));
        if (!lbBkg_No->text().isEmpty())
            modDBE::Update_Booking_Master_Customer_Code_And_Name(numberIn(lbBkg_No), numberIn(lbCust_ID),
                                                                 lbCust_Name->text());
    }
    return false;
}

bool frmSalesInvoice::lbVendor_Name_MouseDown(int, int)
{
    frmVendorMasterList::instance()->setVendorListCallerType(QStringLiteral("PO"));
    if (!lbPO_No->text().isEmpty())
        modDBE::Update_PO_Master_Vendor_Code_And_Name(numberIn(lbPO_No), numberIn(lbVendor_No), lbVendor_Name->text());
    return false;
}

bool frmSalesInvoice::lbVendor_No_MouseDown(int x, int y)
{
    return lbVendor_Name_MouseDown(x, y);
}

bool frmSalesInvoice::lbPaymentTermName_MouseDown(int, int)
{
    // Only the labels change; the payment term of a saved purchase order is not stored here.
    frmPaymentTermSearchList* list = frmPaymentTermSearchList::instance();
    list->setPaymentSearchListCallerType(QStringLiteral("PO"));
    ModalRunner::run(list);
    return false;
}
