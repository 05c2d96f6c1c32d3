// Reading a stored purchase order for the sales screen and one item for the purchase-order line
// dialog. The window fills (pos/modDBE_purchase_form_ui.cpp) write these into the controls.
#include "data/modDBE_purchase.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/modDBE_party.h"

namespace modDBE {

namespace {
QString money(double amount)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(amount);
}
}  // namespace

int readPOScreenHeader(int orderId, POScreenHeader& h)
{
    static const QString tag = QStringLiteral("modDBE.setPO_Form_Master()");
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from LPO_master where LPO_identity = ?1"), {orderId}, tag);
    if (rows < 0)
        return -1;
    if (rows < 1)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral("select * from LPO_master where LPO_identity = ?1"));
    r.bind(1, orderId);
    if (!r.next()) {
        if (r.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    h.lbPO_No = QString::number(r.intAt(QStringLiteral("LPO_identity")));
    h.lbVendor_No = r.textAt(QStringLiteral("Vendor_code")).mid(3);
    // The vendor's current name, not the one the order was stored with.
    h.lbVendor_Name = getVendorMaster_CompanyName(DbeSupport::wholeNumber(h.lbVendor_No));
    h.lbPaymentTermID = QString::number(DbeSupport::wholeNumber(r.textAt(QStringLiteral("lpo_PaymentTerm_Code"))));
    h.lbPaymentTermName = r.textAt(QStringLiteral("LPO_PaymentTerm_Name"));
    h.lbInv_Date = modGlobal::toSqlDateTime(DbeSupport::secondsOf(r.textAt(QStringLiteral("last_update"))));
    h.txtComment = r.textAt(QStringLiteral("LPO_comments"));
    h.lbTaxID = r.textAt(QStringLiteral("taxcode"));
    h.lbTaxDesc = r.textAt(QStringLiteral("taxDescription"));
    h.lbTaxRate = money(r.doubleAt(QStringLiteral("LPO_taxRate")));
    h.lbTaxAmt = money(r.doubleAt(QStringLiteral("LPO_TaxAmount")));
    h.lbSubTotal = money(r.doubleAt(QStringLiteral("lpo_fc_subtotal")));
    h.lbDiscRate = money(r.doubleAt(QStringLiteral("lpo_discount_percent")));
    h.lbDiscAmt = money(r.doubleAt(QStringLiteral("lpo_fc_discount_amount")));
    h.lbTotalAmt = money(r.doubleAt(QStringLiteral("LPO_fc_total_Amount")));
    h.lbBalanceAmt = money(modGlobal::roundMoney(r.doubleAt(QStringLiteral("balance_amount"))));
    h.lbCurrency = r.textAt(QStringLiteral("currency_symbol"));
    return 1;
}

int readPOLines(int orderId, std::vector<QStringList>& rows)
{
    static const QString tag = QStringLiteral("modDBE.setPO_Form_Detail()");
    const QString code = QStringLiteral("LPO") + QString::number(orderId);
    rows.clear();
    const qint64 lines = DbeSupport::count(
        QStringLiteral("select count(*) as counter from LPO_Detail where lpo_no = ?1"), {code}, tag);
    if (lines < 0)
        return -1;
    if (lines < 1)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral(
        "select lpo_detail_id, lpo_no, substr(item_code, 4) as item_ID, item_part_no, item_name, item_desc, LPO_qty, "
        "LPO_unit_price, LPO_FC_item_amount, Taxtype, item_type from LPO_Detail where lpo_no = ?1 "
        "order by lpo_detail_id"));
    r.bind(1, code);
    while (r.next()) {
        QStringList cells;
        for (int i = 0; i < r.columnCount(); ++i)
            cells << r.textAt(i);
        rows.push_back(cells);
    }
    if (r.failed()) {
        db.logError(tag);
        rows.clear();
        return -1;
    }
    return rows.empty() ? 0 : 1;
}

int readAddPOItemForm(int itemId, AddPOItemForm& f)
{
    static const QString tag = QStringLiteral("modDBE.setAdd_PO_Item_Form()");
    const qint64 rows = DbeSupport::count(
        QStringLiteral("select count(*) as counter from item_master where Item_ID = ?1"), {itemId}, tag);
    if (rows < 0)
        return -1;
    if (rows < 1)
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement r = db.prepare(QStringLiteral(
        "select item_name, item_desc, part_no, PO_cost, stock_in_hand, Booked_Qty, taxtype, item_picture "
        "from item_master where Item_ID = ?1"));
    r.bind(1, itemId);
    if (!r.next()) {
        if (r.failed()) {
            db.logError(tag);
            return -1;
        }
        return 0;
    }
    f.txtItemID = QString::number(itemId);
    f.txtItemName = r.textAt(0);
    f.txtItemDesc = r.textAt(1);
    f.txtPartNo = r.textAt(2);
    f.txtPurchasePrice = money(r.doubleAt(3));
    f.txtTotalAmount = money(r.doubleAt(3));
    f.txtInHandQty = QString::number(r.intAt(4));
    f.txtBookedQty = QString::number(r.intAt(5));
    const QString taxType = r.textAt(6);
    if (taxType.compare(QLatin1String("TAXABLE"), Qt::CaseInsensitive) == 0)
        f.taxable = true;
    else if (taxType.compare(QLatin1String("EXEMPTED"), Qt::CaseInsensitive) == 0)
        f.taxable = false;
    else
        f.taxable.reset();
    // Decoded in memory: no temporary picture file is written.
    const QByteArray picture = r.blobAt(7);
    f.picture = picture.isEmpty() ? QImage() : modGlobal::GetThumbnail(QImage::fromData(picture), 200);
    return 1;
}

}  // namespace modDBE
