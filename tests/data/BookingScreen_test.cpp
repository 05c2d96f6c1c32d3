// A stored booking and a stored purchase order on the sales screen, and a booking taken onto the
// screen as a new invoice.
#include "BookingTestData.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "pos/modDBE_booking_ui.h"
#include "pos/modDBE_purchase_ui.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace bookingtest;

namespace {

// The rows as text, one line each, cells joined by "|".
std::string rows(const ListBox* list)
{
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r)
        out << list->RowCells(r).mid(0, 17).join('|');
    return out.join('\n').toStdString();
}

std::string lines(const QStringList& rows)
{
    return rows.join('\n').toStdString();
}

QStringList labels(frmSalesInvoice* s)
{
    const std::pair<const char*, QLabel*> shown[] = {
        {"lbBkg_No", s->lbBkg_No},       {"lbBkg_Ref_No", s->lbBkg_Ref_No}, {"lbInv_Date", s->lbInv_Date},
        {"lbCust_ID", s->lbCust_ID},     {"lbCust_Name", s->lbCust_Name},   {"lbTaxDesc", s->lbTaxDesc},
        {"lbTaxID", s->lbTaxID},         {"lbTaxRate", s->lbTaxRate},       {"lbDiscAmt", s->lbDiscAmt},
        {"lbSubTotal", s->lbSubTotal},   {"lbTotalAmt", s->lbTotalAmt},     {"lbBalanceAmt", s->lbBalanceAmt},
        {"lbTaxAmt", s->lbTaxAmt},       {"lbDiscRate", s->lbDiscRate},     {"lbInv_By_emplyee", s->lbInv_By_emplyee},
        {"lbCurrency", s->lbCurrency},   {"lbInv_Ref_No", s->lbInv_Ref_No}, {"lbPO_No", s->lbPO_No},
        {"lbVendor_No", s->lbVendor_No}, {"lbVendor_Name", s->lbVendor_Name},
        {"lbPaymentTermID", s->lbPaymentTermID}, {"lbPaymentTermName", s->lbPaymentTermName},
        {"lbTaxableSubTotal", s->lbTaxableSubTotal},
    };
    QStringList out;
    for (const auto& [name, label] : shown)
        out << QString::fromLatin1(name) + "=" + label->text();
    out << "txtComment=" + s->txtComment->toPlainText();
    return out;
}

QStringList changedLabels(const QStringList& before, const QStringList& after)
{
    QStringList out;
    for (int i = 0; i < after.size(); ++i)
        if (before.value(i) != after.at(i))
            out << after.at(i);
    return out;
}

struct Screen {
    ~Screen() { delete frmSalesInvoice::existing(); }
};

}  // namespace

TEST(BookingScreen, HeaderAndLinesOfAStoredBooking)
{
    TempInstall install;
    Screen screen;
    exec("INSERT INTO user_master (user_identity, user_name) VALUES (1000, 'Mary Ann');");
    modDataType::Bkg_Master b = booking(1000);
    b.Booking_Ref_No = "R7";
    b.Booking_Comments = "Gift";
    b.Balance_Amount = -3;
    addBooking(b);
    addBookingLine(rentLine(1000, 1000, 1234, t(10), t(12)));
    modDataType::Bkg_Detail voided = bookingLine(1001, 1000, 1005);
    voided.Booking_Flag = "REFUND_STOCK_SALES";
    voided.TaxType = "Exempted";
    addBookingLine(voided);

    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbInv_By->setVisible(false);
    s->lbInv_By_emplyee->setVisible(false);
    s->lbCurrency->setText("EUR");
    s->lbTaxableSubTotal->setText("55.00");
    const QStringList before = labels(s);

    EXPECT_EQ(modDBE::setBookingForm_Master(1000), 1);
    EXPECT_EQ(changedLabels(before, labels(s)),
              (QStringList{"lbBkg_No=1000", "lbBkg_Ref_No=R7", "lbInv_Date=2024-05-06 09:15:30", "lbCust_ID=1000",
                           "lbCust_Name=CASH", "lbTaxDesc=VAT", "lbTaxID=1000", "lbTaxRate=5.00", "lbDiscAmt=10.00",
                           "lbSubTotal=100.00", "lbTotalAmt=94.50", "lbBalanceAmt=-3.00", "lbTaxAmt=4.50",
                           "lbDiscRate=10.00", "lbInv_By_emplyee=Mary Ann", "txtComment=Gift"}));
    EXPECT_FALSE(s->lbInv_By->isHidden());
    EXPECT_FALSE(s->lbInv_By_emplyee->isHidden());

    // No such booking: nothing changes.
    const QStringList shown = labels(s);
    EXPECT_EQ(modDBE::setBookingForm_Master(4711), 1);
    EXPECT_EQ(labels(s), shown);

    s->lbBooking_Detail_List->AddRow({"stale"});
    modDataType::Bkg_Detail work;
    work.Booking_Qty = 99;
    EXPECT_EQ(modDBE::setBookingForm_Detail(1000, work), 1);
    EXPECT_EQ(rows(s->lbBooking_Detail_List),
              lines(QStringList{"1000|BKG1000|0|2024-05-06 09:15:30|1234|Bouncy castle|Taxable|RENT_SALES|1|10.00|1.00|"
                           "19.00|2024-05-06 10:00:00|2024-05-06 12:00:00||" + modGlobal::plainNumberText(t(10)) + "|"
                               + modGlobal::plainNumberText(t(12)),
                           "1001|BKG1000|0|2024-05-06 09:15:30|1005|Blue shirt|Exempted|REFUND_STOCK_SALES|2|10.00|"
                           "1.00|19.00||||0|0"}));
    EXPECT_EQ(work.Booking_Qty, 99);

    // A booking without lines empties the list; a failed count leaves it.
    EXPECT_EQ(modDBE::setBookingForm_Detail(4711, work), 1);
    EXPECT_EQ(s->lbBooking_Detail_List->ListCount(), 0);
    EXPECT_EQ(modDBE::setBookingForm_Detail(1000, work), 1);
    dropTable("booking_detail");
    EXPECT_EQ(modDBE::setBookingForm_Detail(1000, work), 0);
    EXPECT_EQ(s->lbBooking_Detail_List->ListCount(), 2);
    dropTable("booking_master");
    EXPECT_EQ(modDBE::setBookingForm_Master(1000), 0);
    EXPECT_EQ(labels(s), shown);
}

TEST(BookingScreen, BookingTakenOntoTheScreenAsANewInvoice)
{
    TempInstall install;
    Screen screen;
    ScriptedMessages messages;
    addItem(1005, "1", 3);
    modDataType::Bkg_Master b = booking(1000);
    b.Booking_Comments = "Party";
    addBooking(b);
    addBookingLine(bookingLine(1000, 1000, 1005));
    addBookingLine(bookingLine(1001, 1000, 1005));  // 2 listed already + 2 > 3 in stock

    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbInv_No->setText("");
    s->lbBalanceAmt->setText("7.00");
    const QStringList before = labels(s);
    EXPECT_EQ(modDBE::setSalesInvoice_Detail_From_UnInvoiceBooking_Detail("BKG1000", modDataType::Sales_Inv_Detail()), 1);
    EXPECT_EQ(s->lbInv_Detail->ListCount(), 1);
    EXPECT_EQ(s->lbInv_Detail->Cell(0, 2), "1000");      // Booking ID
    EXPECT_EQ(s->lbInv_Detail->Cell(0, 14), "BKG1000");  // Ref. No
    EXPECT_EQ(messages.boxes(), (QStringList{"Out Of Stock: Blue shirt with Item ID: 1005"}));

    EXPECT_EQ(modDBE::setSalesInvoice_Master_From_UnInvoiceBooking_Master("BKG1000"), 1);
    EXPECT_EQ(changedLabels(before, labels(s)),
              (QStringList{"lbCust_ID=1000", "lbCust_Name=CASH", "lbTaxDesc=VAT", "lbTaxID=1000", "lbTaxRate=5.00",
                           "lbDiscAmt=10.00", "lbDiscRate=10.00", "lbCurrency=$", "lbInv_Ref_No=1000",
                           "txtComment=Party"}));
    EXPECT_EQ(s->lbInv_No->text(), "");

    const QStringList shown = labels(s);
    EXPECT_EQ(modDBE::setSalesInvoice_Master_From_UnInvoiceBooking_Master("BKG4711"), 1);
    EXPECT_EQ(labels(s), shown);
}

TEST(PurchaseScreen, HeaderAndLinesOfAStoredOrder)
{
    TempInstall install;
    Screen screen;
    exec("INSERT INTO vendor_master (vendor_id, vendor_name) VALUES (1000, 'Acme Ltd');");
    modDataType::LPO_Master_Structure o;
    o.LPO_No = "LPO1000";
    o.LPO_identity = 1000;
    o.Vendor_Code = "VEC1000";
    o.Vendor_Name = "Old";
    o.LPO_fc_total_Amount = 110;
    o.lpo_fc_subtotal = 100;
    o.lpo_fc_discount_amount = 4.5;
    o.lpo_discount_percent = 2.25;
    o.LPO_taxRate = 10;
    o.LPO_TaxAmount = 12.5;
    o.balance_amount = -3;
    o.Currency_Symbol = "$";
    o.TaxCode = "1000";
    o.TaxDescription = "Vat";
    o.LPO_PaymentTerm_Code = "3";
    o.LPO_PaymentTerm_Name = "30 days";
    o.LPO_Comments = "Rush";
    ASSERT_EQ(modDBE::Insert_LPO_Master(o), 1);
    exec("UPDATE LPO_master SET last_update = '2024-05-06 08:30:00';");
    modDataType::LPO_Detail_Structure d;
    d.lpo_detail_id = 1007;
    d.LPO_No = "LPO1000";
    d.Item_Code = "ITE1005";
    d.Item_Name = "Shirt";
    d.Item_Desc = "Shirt - blue";
    d.Item_Part_No = "P-1";
    d.lpo_qty = 4;
    d.LPO_unit_price = 2.5;
    d.LPO_fc_item_amount = 10;
    d.TaxType = "TAXABLE";
    d.Item_Type = "REFUND_STOCK_SALES";
    ASSERT_EQ(modDBE::Insert_LPO_Detail(d), 1);

    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbTaxableSubTotal->setText("55.00");
    const QStringList before = labels(s);
    EXPECT_EQ(modDBE::setPO_Form_Master(1000), 1);
    EXPECT_EQ(changedLabels(before, labels(s)),
              (QStringList{"lbInv_Date=2024-05-06 08:30:00", "lbTaxDesc=Vat", "lbTaxID=1000", "lbTaxRate=10.00",
                           "lbDiscAmt=4.50", "lbSubTotal=100.00", "lbTotalAmt=110.00", "lbBalanceAmt=-3.00",
                           "lbTaxAmt=12.50", "lbDiscRate=2.25", "lbCurrency=$", "lbPO_No=1000", "lbVendor_No=1000",
                           "lbVendor_Name=Acme Ltd", "lbPaymentTermID=3", "lbPaymentTermName=30 days",
                           "txtComment=Rush"}));

    EXPECT_EQ(modDBE::setPO_Form_Detail(1000), 1);
    EXPECT_EQ(rows(s->lbPO_Detail_List),
              lines(QStringList{"1007|LPO1000|1005|P-1|Shirt|Shirt - blue|4|2.5|10.0|TAXABLE|REFUND_STOCK_SALES"}));
    // An order without lines leaves the list; so does an unknown order's header.
    EXPECT_EQ(modDBE::setPO_Form_Detail(4711), 1);
    EXPECT_EQ(s->lbPO_Detail_List->ListCount(), 1);
    const QStringList shown = labels(s);
    EXPECT_EQ(modDBE::setPO_Form_Master(4711), 1);
    EXPECT_EQ(labels(s), shown);
}
