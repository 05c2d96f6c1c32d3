#include "pos/modDBE_booking_ui.h"

#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "data/modDBE_booking.h"
#include "pos/SalesScreenHeader_ui.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <QPlainTextEdit>

namespace modDBE {

namespace {

// The sales screen's invoice line list as the target of a booking's lines.
class SalesScreenInvoiceLines : public InvoiceLineTarget {
public:
    explicit SalesScreenInvoiceLines(ListBox* list) : list_(list) {}
    int listedQty(int itemId) const override { return modGlobal::getSalesInvoiceDetail_Listed_Qty(list_, itemId); }
    void append(const modDataType::Sales_Inv_Detail& line) override { modGlobal::AddInvoiceDetailList(line); }
    int rowCount() const override { return list_->ListCount(); }

private:
    ListBox* list_;
};

}  // namespace

int setBookingForm_Master(int bookingId)
{
    BookingScreenHeader h;
    const int found = readBookingScreenHeader(bookingId, h);
    if (found < 0)
        return 0;
    if (found == 0)
        return 1;  // no such booking: the screen keeps what it shows
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbBkg_No->setText(h.lbBkg_No);
    s->lbBkg_Ref_No->setText(h.lbBkg_Ref_No);
    showStoredHeader(s, h);
    return 1;
}

int setBookingForm_Detail(int bookingId, modDataType::Bkg_Detail)
{
    std::vector<modDataType::Bkg_Detail> lines;
    const int read = readBookingLines(bookingId, lines);
    if (read == -1)
        return 0;  // the count failed: the list keeps its rows
    ListBox* list = frmSalesInvoice::instance()->lbBooking_Detail_List;
    list->DeleteAllRows();
    for (const modDataType::Bkg_Detail& line : lines)
        modGlobal::AddBookingDetailList(line);
    return read == 1 ? 1 : 0;
}

int setSalesInvoice_Detail_From_UnInvoiceBooking_Detail(const QString& bookingCode, modDataType::Sales_Inv_Detail work)
{
    SalesScreenInvoiceLines target(frmSalesInvoice::instance()->lbInv_Detail);
    return fillInvoiceLinesFromBooking(bookingCode, work, target);
}

int setSalesInvoice_Master_From_UnInvoiceBooking_Master(const QString& bookingCode)
{
    InvoiceFromBookingHeader h;
    const int found = readInvoiceHeaderFromBooking(bookingCode, h);
    if (found < 0)
        return -1;
    if (found == 0)
        return 1;  // no such booking: nothing changes
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbInv_Ref_No->setText(h.lbInv_Ref_No);
    s->lbCust_ID->setText(h.lbCust_ID);
    s->lbCust_Name->setText(h.lbCust_Name);
    s->lbTaxDesc->setText(h.lbTaxDesc);
    s->lbTaxID->setText(h.lbTaxID);
    s->lbTaxRate->setText(h.lbTaxRate);
    s->txtComment->setPlainText(h.txtComment);
    s->lbDiscAmt->setText(h.lbDiscAmt);
    s->lbDiscRate->setText(h.lbDiscRate);
    s->lbCurrency->setText(h.lbCurrency);
    return 1;
}

}  // namespace modDBE
