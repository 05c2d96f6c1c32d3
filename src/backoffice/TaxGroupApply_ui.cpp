// A tax group picked for the sales screen's open document: its labels, totals and balance, and
// the stored header of a saved document.
#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "backoffice/frmTaxGroupList.h"
#include "data/DbeSupport.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_purchase_updates.h"
#include "data/modDBE_receipt.h"
#include "backoffice/modDBE_tax_ui.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>

namespace {

enum class Document { Invoice, Booking, PurchaseOrder };

struct HeaderWriters {
    int (*taxAmount)(int, double);
    int (*taxPercent)(int, double);
    int (*total)(int, double);
    int (*balance)(int, double);
    int (*taxCode)(int, const QString&);
    int (*taxDesc)(int, const QString&);
};

double numberOf(const QLabel* label)
{
    return modGlobal::leadingNumber(label->text());
}

// The six header fields of a saved document, from the labels as they now read, as one unit: the
// stored header never holds half of the new figures.
void storeHeader(const HeaderWriters& w, int documentId)
{
    frmSalesInvoice* s = frmSalesInvoice::instance();
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    const bool written = tx.started() && w.taxAmount(documentId, numberOf(s->lbTaxAmt)) == 1 &&
                         w.taxPercent(documentId, numberOf(s->lbTaxRate)) == 1 &&
                         w.total(documentId, numberOf(s->lbTotalAmt)) == 1 &&
                         w.balance(documentId, numberOf(s->lbBalanceAmt)) == 1 &&
                         w.taxCode(documentId, s->lbTaxID->text()) == 1 &&
                         w.taxDesc(documentId, s->lbTaxDesc->text()) == 1 && tx.commit();
    if (!written) {
        tx.rollback();
        modGlobal::WriteLog(QStringLiteral("ProcessTaxGroupSelected()"),
                            QStringLiteral("The tax group was not stored with document ") + QString::number(documentId));
        MessageService::showBox(QStringLiteral("The new tax could not be stored with the saved document."));
    }
}

void setBalance(double balance)
{
    frmSalesInvoice::instance()->lbBalanceAmt->setText(
        modGlobal::getRoundedAndFormatedWith2DigitString(modGlobal::roundMoney(balance)));
}

}  // namespace

void ProcessTaxGroupSelected(const QString& callerType, int groupId)
{
    Document document;
    if (callerType.compare(QLatin1String("SalesInvoice"), Qt::CaseInsensitive) == 0)
        document = Document::Invoice;
    else if (callerType.compare(QLatin1String("BookingForm"), Qt::CaseInsensitive) == 0)
        document = Document::Booking;
    else if (callerType.compare(QLatin1String("PO"), Qt::CaseInsensitive) == 0)
        document = Document::PurchaseOrder;
    else
        return;

    modDBE::setSalesInvoiceForm_TaxGroup(groupId);
    frmSalesInvoice* s = frmSalesInvoice::instance();
    const auto idOf = [](const QLabel* label) { return DbeSupport::wholeNumber(label->text()); };

    switch (document) {
    case Document::Invoice:
        modGlobal::setSaleInvAllAmtAndRate();
        if (s->lbInv_No->text().isEmpty()) {
            if (s->lbInv_Ref_No->text().isEmpty())
                s->lbBalanceAmt->setText(s->lbTotalAmt->text());
            else
                setBalance(numberOf(s->lbTotalAmt) - modDBE::getBooking_Remain_Deposit(idOf(s->lbInv_Ref_No)));
        } else {
            const int id = idOf(s->lbInv_No);
            setBalance(numberOf(s->lbTotalAmt) - modDBE::getSalesInvoiceMaster_PaidAmount(id));
            storeHeader({modDBE::Update_Sales_Invoice_Master_Tax_Amount, modDBE::Update_Sales_Invoice_Master_Tax_Percent,
                         modDBE::Update_Sales_Invoice_Master_Total_Amount,
                         modDBE::Update_Sales_Invoice_Master_Balance_Amount, modDBE::Update_Sales_Invoice_Master_TaxCode,
                         modDBE::Update_Sales_Invoice_Master_TaxDesc},
                        id);
        }
        break;
    case Document::Booking:
        modGlobal::setBookingAllAmtAndRate();
        if (s->lbBkg_No->text().isEmpty()) {
            s->lbBalanceAmt->setText(s->lbTotalAmt->text());
        } else {
            const int id = idOf(s->lbBkg_No);
            setBalance(numberOf(s->lbTotalAmt) - modDBE::getBooking_Master_Paid_Amount(id));
            storeHeader({modDBE::Update_Booking_Master_Tax_Amount, modDBE::Update_Booking_Master_Tax_Percent,
                         modDBE::Update_Booking_Master_Total_Amount, modDBE::Update_Booking_Master_Balance_Amount,
                         modDBE::Update_Booking_Master_TaxCode, modDBE::Update_Booking_Master_TaxDesc},
                        id);
        }
        break;
    case Document::PurchaseOrder:
        modGlobal::setPO_AllAmtAndRate();
        if (s->lbPO_No->text().isEmpty()) {
            s->lbBalanceAmt->setText(s->lbTotalAmt->text());
        } else {
            const int id = idOf(s->lbPO_No);
            setBalance(numberOf(s->lbTotalAmt) - modDBE::getLPO_Master_Paid_To_Vendor_Amount(id));
            storeHeader({modDBE::Update_PO_Master_Tax_Amount, modDBE::Update_PO_Master_Tax_Percent,
                         modDBE::Update_PO_Master_Total_Amount, modDBE::Update_PO_Master_Balance_amount,
                         modDBE::Update_PO_Master_TaxCode, modDBE::Update_PO_Master_TaxDesc},
                        id);
        }
        break;
    }
    if (frmTaxGroupList* list = frmTaxGroupList::existing())
        list->close();
}
