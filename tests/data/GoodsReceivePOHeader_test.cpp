#include "GoodsReceiveTestData.h"
#include "LogWatch.h"
#include "app/widgets/ClickableLabel.h"
#include "pos/frmSalesInvoice.h"
#include "pos/modDBE_purchase_ui.h"
#include "support/TestEnv.h"

#include <QLabel>

using namespace grtest;

namespace {

double number(const char* column)
{
    return value(QStringLiteral("select %1 from LPO_master where LPO_identity = 1007").arg(column)).toDouble();
}

QString text(const char* column)
{
    return value(QStringLiteral("select %1 from LPO_master where LPO_identity = 1007").arg(column)).toString();
}

}  // namespace

TEST(POHeaderUpdaters, EachSetsItsFigureAndItsTwin)
{
    TempInstall install;
    addOrder(1007);
    const struct {
        int (*set)(int, double);
        const char* column;
        const char* twin;
        double stored;  // amounts to the cent, rates as given
    } kSetters[] = {
        {modDBE::Update_PO_Master_SubTotal, "lpo_subtotal", "lpo_fc_subtotal", 12.35},
        {modDBE::Update_PO_Master_Disc_Amount, "lpo_discount_amount", "lpo_fc_discount_amount", 12.35},
        {modDBE::Update_PO_Master_Total_Amount, "LPO_total_amount", "LPO_fc_total_Amount", 12.35},
        {modDBE::Update_PO_Master_Tax_Amount, "LPO_TaxAmount", nullptr, 12.35},
        {modDBE::Update_PO_Master_Disc_Percent, "lpo_discount_percent", nullptr, 12.345},
        {modDBE::Update_PO_Master_Tax_Percent, "LPO_taxRate", nullptr, 12.345},
        {modDBE::Update_PO_Master_Balance_amount, "balance_amount", nullptr, 12.35},
    };
    for (const auto& s : kSetters) {
        SCOPED_TRACE(s.column);
        const double subtotalBefore = number("lpo_fc_subtotal");
        EXPECT_EQ(s.set(1007, 12.345), 1);
        EXPECT_DOUBLE_EQ(number(s.column), s.stored);
        if (s.twin)
            EXPECT_DOUBLE_EQ(number(s.twin), s.stored);
        else
            EXPECT_DOUBLE_EQ(number("lpo_fc_subtotal"), subtotalBefore);
        EXPECT_EQ(s.set(1006, 1), 0);
        EXPECT_EQ(s.set(0, 1), 0);
    }

    EXPECT_EQ(modDBE::Update_PO_Master_TaxCode(1007, "1003"), 1);
    EXPECT_EQ(text("taxcode"), "1003");
    EXPECT_EQ(modDBE::Update_PO_Master_TaxDesc(1007, " Tax'n ship "), 1);
    EXPECT_EQ(text("taxDescription"), " Tax'n ship ");
    const struct {
        const char* typed;
        const char* stored;
    } kNotes[] = {{"it's here", "it s here"}, {"  'quoted' ", "quoted"}, {" ' '' ", ""}};
    for (const auto& n : kNotes) {
        EXPECT_EQ(modDBE::Update_PO_Master_Comments(1007, n.typed), 1);
        EXPECT_EQ(text("LPO_comments"), n.stored);
    }
}

TEST(POHeaderUpdaters, AdjustersAddToTheStoredFigure)
{
    TempInstall install;
    addOrder(1007, "VEC1000", "Acme", 0, 100);
    EXPECT_EQ(modDBE::Update_PO_Master_Balance_amount_Adjust(1007, -20), 1);
    EXPECT_EQ(modDBE::Update_PO_Master_Paid_To_Vendor_Amount_Adjust(1007, 20), 1);
    EXPECT_EQ(modDBE::Update_PO_Master_Paid_To_Vendor_Amount_Adjust(1007, 0), 1);
    EXPECT_DOUBLE_EQ(number("balance_amount"), 80);
    EXPECT_DOUBLE_EQ(number("paid_To_Vendor_Amt"), 20);
    exec("update LPO_master set paid_To_Vendor_Amt = null;");
    EXPECT_EQ(modDBE::Update_PO_Master_Paid_To_Vendor_Amount_Adjust(1007, 5.5), 1);
    EXPECT_DOUBLE_EQ(number("paid_To_Vendor_Amt"), 5.5);
    EXPECT_EQ(modDBE::Update_PO_Master_Balance_amount_Adjust(4711, 1), 0);
}

TEST(POHeaderUpdaters, ADatabaseErrorGivesMinusOneAndTwoLogLines)
{
    TempInstall install;
    addOrder(1007);
    LogWatch log(install);
    EXPECT_EQ(modDBE::Update_PO_Master_SubTotal(4711, 1), 0);
    EXPECT_EQ(log.text(), "");
    exec("alter table LPO_master rename to LPO_master_gone;");
    EXPECT_EQ(modDBE::Update_PO_Master_SubTotal(1007, 1), -1);
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.Update_PO_Master_SubTotal() : Database Error: "));
    EXPECT_TRUE(entries[1].trimmed().endsWith("modDBE.Update_PO_Master_SubTotal() SQL:  : "
                                    "select count(*) counter from LPO_master where LPO_identity=1007"));
}

TEST(POHeaderLookups, ReadOneFigureOrTheFallback)
{
    TempInstall install;
    addOrder(1007, "VEC1000", "Acme", 37.5, 0, "line one\nline two");
    addOrder(1008, "VEC", "");
    LogWatch log(install);
    EXPECT_DOUBLE_EQ(modDBE::getLPO_Master_Paid_To_Vendor_Amount(1007), 37.5);
    EXPECT_EQ(modDBE::getLPO_Master_Vendor_Name(1007), "Acme");
    EXPECT_EQ(modDBE::getLPO_Master_Vendor_ID(1007), 1000);
    EXPECT_EQ(modDBE::getLPO_Master_Comments(1007), "line one\nline two");
    EXPECT_EQ(modDBE::getLPO_Master_Vendor_Name(1008), "N/A");
    EXPECT_EQ(modDBE::getLPO_Master_Vendor_ID(1008), 0);
    for (int missing : {0, 4711}) {
        EXPECT_DOUBLE_EQ(modDBE::getLPO_Master_Paid_To_Vendor_Amount(missing), 0);
        EXPECT_EQ(modDBE::getLPO_Master_Vendor_Name(missing), "N/A");
        EXPECT_EQ(modDBE::getLPO_Master_Vendor_ID(missing), 0);
        EXPECT_EQ(modDBE::getLPO_Master_Comments(missing), "");
    }
    EXPECT_EQ(log.text(), "");

    exec("alter table LPO_master rename to LPO_master_gone;");
    EXPECT_EQ(modDBE::getLPO_Master_Vendor_Name(1007), "N/A");
    EXPECT_EQ(modDBE::getLPO_Master_Comments(1007), "");
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 2);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.getLPO_Master_Vendor_Name() : Database Error: "));
    EXPECT_TRUE(entries[1].contains("\tmodDBE.getLPO_Master_Comments() : Database Error: "));
}

TEST(POHeaderLookups, PaymentTermPanelShowsAStoredTermOnly)
{
    TempInstall install;
    exec("insert into payment_terms (payment_terms_ID, payment_terms_name) values (1000, 'COD'), (1001, 'Net 30');");
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    LogWatch log(install);
    EXPECT_EQ(modDBE::setPO_Form_Payment_Terms(1000), 1);
    EXPECT_EQ(screen->lbPaymentTermID->text(), "1000");
    EXPECT_EQ(screen->lbPaymentTermName->text(), "COD");
    for (int missing : {0, 4711}) {
        EXPECT_EQ(modDBE::setPO_Form_Payment_Terms(missing), 0);
        EXPECT_EQ(screen->lbPaymentTermID->text(), "1000");
        EXPECT_EQ(screen->lbPaymentTermName->text(), "COD");
    }
    EXPECT_EQ(log.text(), "");
    exec("alter table payment_terms rename to payment_terms_gone;");
    EXPECT_EQ(modDBE::setPO_Form_Payment_Terms(1001), -1);
    EXPECT_EQ(screen->lbPaymentTermName->text(), "COD");
    EXPECT_TRUE(log.text().contains("\tmodDBE.setPO_Form_Payment_Terms() : Database Error: "));
}
