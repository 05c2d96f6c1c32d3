// A saved invoice, a customer and a tax group on the sales screen.
#include "TaxTestData.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "pos/modDBE_invoice_ui.h"
#include "backoffice/modDBE_tax_ui.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QPlainTextEdit>

using namespace testdata;

namespace {

QStringList rows(const ListBox* list)
{
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r)
        out << list->RowCells(r).mid(0, 17).join('|');
    return out;
}

// The header labels the fill writes, as "name=text".
QStringList headerLabels(frmSalesInvoice* s)
{
    const std::pair<const char*, QLabel*> labels[] = {
        {"lbInv_No", s->lbInv_No},     {"lbInv_Ref_No", s->lbInv_Ref_No}, {"lbInv_Date", s->lbInv_Date},
        {"lbCust_ID", s->lbCust_ID},   {"lbCust_Name", s->lbCust_Name},   {"lbTaxDesc", s->lbTaxDesc},
        {"lbTaxID", s->lbTaxID},       {"lbTaxRate", s->lbTaxRate},       {"lbDiscAmt", s->lbDiscAmt},
        {"lbSubTotal", s->lbSubTotal}, {"lbTotalAmt", s->lbTotalAmt},     {"lbBalanceAmt", s->lbBalanceAmt},
        {"lbTaxAmt", s->lbTaxAmt},     {"lbDiscRate", s->lbDiscRate},     {"lbInv_By_emplyee", s->lbInv_By_emplyee},
        {"lbCurrency", s->lbCurrency},
    };
    QStringList out;
    for (const auto& [name, label] : labels)
        out << QString::fromLatin1(name) + "=" + label->text();
    out << "txtComment=" + s->txtComment->toPlainText();
    return out;
}

struct Screen {
    ~Screen() { delete frmSalesInvoice::existing(); }
};

}  // namespace

TEST(InvoiceScreen, HeaderFillShowsTheSavedInvoice)
{
    TempInstall install;
    Screen screen;
    exec("INSERT INTO user_master (user_identity, user_name) VALUES (1000, 'Mary Ann');");
    modDataType::Sales_Inv r = invoice(1000);
    r.Invoice_Ref_No = "1002";
    r.Sales_Inv_Disc_Percent = 12.5;
    r.Sales_Inv_Comments = "Gift";
    addInvoice(r);
    exec("UPDATE sales_invoice_master SET Last_Update = '2024-04-01 09:15:00', Balance_Amount = -3.5 "
         "WHERE Sales_Inv_Id = 1000;");
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbInv_By->setVisible(false);
    s->lbInv_By_emplyee->setVisible(false);

    EXPECT_EQ(modDBE::setSalesInvoiceForm_Master(1000), 1);
    const QStringList shown = headerLabels(s);
    EXPECT_EQ(shown, (QStringList{"lbInv_No=1000", "lbInv_Ref_No=1002", "lbInv_Date=2024-04-01 09:15:00",
                                  "lbCust_ID=1000", "lbCust_Name=CASH", "lbTaxDesc=VAT", "lbTaxID=1000",
                                  "lbTaxRate=5.00", "lbDiscAmt=10.00", "lbSubTotal=100.00", "lbTotalAmt=94.50",
                                  "lbBalanceAmt=-3.50", "lbTaxAmt=4.50", "lbDiscRate=12.50",
                                  "lbInv_By_emplyee=Mary Ann", "lbCurrency=$", "txtComment=Gift"}));
    EXPECT_FALSE(s->lbInv_By->isHidden());
    EXPECT_FALSE(s->lbInv_By_emplyee->isHidden());

    // Loading twice leaves the same screen; an id with no invoice leaves everything as it was.
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Master(1000), 1);
    EXPECT_EQ(headerLabels(s), shown);
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Master(4711), 1);
    EXPECT_EQ(headerLabels(s), shown);

    dropTable("sales_invoice_master");
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Master(1000), 0);
    EXPECT_EQ(headerLabels(s), shown);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoiceForm_Master()", 1));
}

TEST(InvoiceScreen, LineFillReplacesTheListWithTheStoredLines)
{
    TempInstall install;
    Screen screen;
    modDataType::Sales_Inv_Detail rent = line(1000, 1000);
    rent.Item_No = "ITE77";
    rent.Item_Name = "Tent";
    rent.Delivery_Flag = "RENT_SALES";
    rent.Delivery_Id = 1234;
    rent.Delivery_Ref_No = "BKG1001";
    rent.Sales_Inv_Qty = 2;
    rent.Sales_Inv_FC_Unit_Price = 12.5;
    rent.Sales_Inv_Dtl_FC_Disc_Amount = 0;
    rent.Sales_Inv_FC_Item_Amount = 25;
    rent.TaxType = "TAXABLE";
    rent.Sales_Inv_Rent_Start_Date = at(2024, 3, 5, 10);
    rent.Sales_Inv_Rent_End_Date = at(2024, 3, 5, 11);
    addLine(rent);
    modDataType::Sales_Inv_Detail refund = line(1001, 1000);
    refund.Delivery_Flag = "REFUND_STOCK";
    refund.Sales_Inv_Qty = -1;
    refund.Sales_Inv_FC_Item_Amount = -9.5;
    refund.TaxType = "Exempted";
    addLine(refund);

    ListBox* list = frmSalesInvoice::instance()->lbInv_Detail;
    for (int i = 0; i < 5; ++i)
        list->AddRow({"old"});
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Detail(1000), 1);
    const double start = at(2024, 3, 5, 10);
    EXPECT_EQ(rows(list).join("\n").toStdString(),
              (QStringList{"1000|INV1000|1234|2024-03-05 14:30:15|77|Tent|Taxable|RENT_SALES|2|12.50|.00|25.00|"
                           "2024-03-05 10:00:00|2024-03-05 11:00:00|BKG1001|" +
                               modGlobal::plainNumberText(start) + "|" + modGlobal::plainNumberText(start + 3600),
                           "1001|INV1000|0|2024-03-05 14:30:15|1005|Blue shirt|Exempted|REFUND_STOCK|-1|10.00|1.50|"
                           "-9.50||||0|0"})
                  .join("\n")
                  .toStdString());
    EXPECT_DOUBLE_EQ(modGlobal::leadingNumber(list->Cell(0, 15)), start);

    // Again: the same rows, not twice as many. An invoice without lines leaves the list alone.
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Detail(1000), 1);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Detail(4711), 0);
    EXPECT_EQ(list->ListCount(), 2);
    dropTable("sales_invoice_detail");
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Detail(1000), 0);
    EXPECT_EQ(list->ListCount(), 2);
}

TEST(InvoiceScreen, CustomerFill)
{
    TempInstall install;
    Screen screen;
    exec("INSERT INTO customer_master (Customer_ID, Customer_Code, Customer_Name) VALUES (1042, 'CUC1042', 'Jörg');");
    frmSalesInvoice* s = frmSalesInvoice::instance();
    modDBE::setSalesInvoiceForm_Customer(1042);
    EXPECT_EQ(s->lbCust_ID->text(), "1042");
    EXPECT_EQ(s->lbCust_Name->text(), "Jörg");
    modDBE::setSalesInvoiceForm_Customer(4711);
    EXPECT_EQ(s->lbCust_ID->text(), "4711");
    EXPECT_EQ(s->lbCust_Name->text(), "");
    dropTable("customer_master");
    EXPECT_EQ(modDBE::setSalesInvoiceForm_Customer(1042), 0);
    EXPECT_EQ(s->lbCust_ID->text(), "1042");
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoiceForm_Customer()", 1));
}

TEST(InvoiceScreen, TaxGroupLabels)
{
    TempInstall install;
    Screen screen;
    frmSalesInvoice* s = frmSalesInvoice::instance();
    s->lbTaxID->setText("XXX");
    s->lbTaxDesc->setText("Desc. Here");
    s->lbTaxRate->setText("#.00");
    modDBE::setSalesInvoiceFormDefaultTaxRate();  // no default group: the layout texts stay
    EXPECT_EQ(s->lbTaxID->text(), "XXX");

    addGroup(group(1000, "Vat", 7.5, 1));
    addGroup(group(1001, "Luxury", 12.125));
    modDBE::setSalesInvoiceFormDefaultTaxRate();
    EXPECT_EQ(s->lbTaxID->text(), "1000");
    EXPECT_EQ(s->lbTaxDesc->text(), "Vat");
    EXPECT_EQ(s->lbTaxRate->text(), "7.50");
    modDBE::setSalesInvoiceForm_TaxGroup(1000);
    EXPECT_EQ(s->lbTaxRate->text(), "7.5");
    modDBE::setSalesInvoiceForm_TaxGroup(1001);
    EXPECT_EQ(s->lbTaxID->text(), "1001");
    EXPECT_EQ(s->lbTaxRate->text(), "12.125");

    // Two defaults: none applies; the picked group stays on the next document.
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1002, "Second", 5, 1)), 1);
    modDBE::setSalesInvoiceFormDefaultTaxRate();
    EXPECT_EQ(s->lbTaxID->text(), "1001");
    modDBE::setSalesInvoiceForm_TaxGroup(4711);
    EXPECT_EQ(s->lbTaxID->text(), "1001");
}
