#include "pos/DocumentDialogData.h"

#include "app/App.h"
#include "data/SqlConnection.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_item.h"
#include "data/modDBE_purchase.h"
#include "data/modDBE_purchase_updates.h"

#include <functional>

namespace documentdialogs {

int readItemPanel(const QString& itemId, ItemPanel& panel, const QString& tag)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select item_id, item_desc, item_Barcode, item_Name, item_type, item_picture from item_master "
        "where item_id = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        if (q.failed() || !q.isValid()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    panel.itemId = q.textAt(QStringLiteral("item_id"));
    panel.description = q.textAt(QStringLiteral("item_desc"));
    panel.barcode = q.textAt(QStringLiteral("item_Barcode"));
    panel.name = q.textAt(QStringLiteral("item_Name"));
    panel.typeName = App::itemTypeName(q.textAt(QStringLiteral("item_type")).trimmed().toInt());
    panel.picture = modDBE::pictureFromBytes(q.blobAt(QStringLiteral("item_picture")));
    return 1;
}

namespace {

struct HeaderWriters {
    std::function<int(int, double)> taxAmount, taxPercent, totalAmount, balanceAmount, discountAmount, discountPercent;
    std::function<int(int, const QString&)> taxCode, taxDescription;
};

HeaderWriters writersOf(DocumentKind kind)
{
    switch (kind) {
    case DocumentKind::Invoice:
        return {modDBE::Update_Sales_Invoice_Master_Tax_Amount, modDBE::Update_Sales_Invoice_Master_Tax_Percent,
                modDBE::Update_Sales_Invoice_Master_Total_Amount, modDBE::Update_Sales_Invoice_Master_Balance_Amount,
                modDBE::Update_Sales_Invoice_Master_Disc_Amount, modDBE::Update_Sales_Invoice_Master_Disc_Percent,
                modDBE::Update_Sales_Invoice_Master_TaxCode, modDBE::Update_Sales_Invoice_Master_TaxDesc};
    case DocumentKind::Booking:
        return {modDBE::Update_Booking_Master_Tax_Amount, modDBE::Update_Booking_Master_Tax_Percent,
                modDBE::Update_Booking_Master_Total_Amount, modDBE::Update_Booking_Master_Balance_Amount,
                modDBE::Update_Booking_Master_Disc_Amount, modDBE::Update_Booking_Master_Disc_Percent,
                modDBE::Update_Booking_Master_TaxCode, modDBE::Update_Booking_Master_TaxDesc};
    case DocumentKind::PurchaseOrder:
        break;
    }
    return {modDBE::Update_PO_Master_Tax_Amount, modDBE::Update_PO_Master_Tax_Percent,
            modDBE::Update_PO_Master_Total_Amount, modDBE::Update_PO_Master_Balance_amount,
            modDBE::Update_PO_Master_Disc_Amount, modDBE::Update_PO_Master_Disc_Percent,
            modDBE::Update_PO_Master_TaxCode, modDBE::Update_PO_Master_TaxDesc};
}

}  // namespace

bool storeDiscountFigures(DocumentKind kind, int documentId, const DiscountFigures& f)
{
    const HeaderWriters w = writersOf(kind);
    SqlTransaction tx(App::RSysDB());
    if (!tx.started())
        return false;
    // In the order the header is rewritten; the first failure stops and rolls all of it back.
    const bool written = w.taxAmount(documentId, f.taxAmount) == 1 && w.taxPercent(documentId, f.taxPercent) == 1
        && w.totalAmount(documentId, f.totalAmount) == 1 && w.balanceAmount(documentId, f.balanceAmount) == 1
        && w.taxCode(documentId, f.taxCode) == 1 && w.taxDescription(documentId, f.taxDescription) == 1
        && w.discountAmount(documentId, f.discountAmount) == 1 && w.discountPercent(documentId, f.discountPercent) == 1;
    if (!written) {
        tx.rollback();
        return false;
    }
    return tx.commit();
}

int readStoredFigures(DocumentKind kind, int documentId, StoredFigures& figures)
{
    auto take = [&figures](const auto& h) {
        figures = {h.lbDiscRate, h.lbDiscAmt, h.lbTaxAmt, h.lbTotalAmt, h.lbBalanceAmt};
    };
    int read = 0;
    if (kind == DocumentKind::Invoice) {
        modDBE::SalesInvoiceScreenHeader h;
        read = modDBE::readSalesInvoiceScreenHeader(documentId, h);
        if (read == 1)
            take(h);
    } else if (kind == DocumentKind::Booking) {
        modDBE::BookingScreenHeader h;
        read = modDBE::readBookingScreenHeader(documentId, h);
        if (read == 1)
            take(h);
    } else {
        modDBE::POScreenHeader h;
        read = modDBE::readPOScreenHeader(documentId, h);
        if (read == 1)
            take(h);
    }
    return read;
}

}  // namespace documentdialogs
