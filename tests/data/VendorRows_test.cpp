#include "app/App.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmVendorMaster.h"
#include "backoffice/modDBE_party_ui.h"
#include "data/modDBE.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <gtest/gtest.h>

namespace {

using modDataType::Vendor_Master_Structure;

SqlConnection& db()
{
    return App::RSysDB();
}

void exec(const QString& sql)
{
    ASSERT_TRUE(db().execScript(sql)) << db().errorText().toStdString();
}

QVariant column(int vendorId, const char* name)
{
    SqlStatement q = db().prepare(QStringLiteral("select %1 from vendor_master where vendor_id = ?1").arg(QLatin1String(name)));
    q.bind(1, vendorId);
    return q.next() ? q.valueAt(0) : QVariant();
}

Vendor_Master_Structure named(const QString& name, int termId = 0)
{
    Vendor_Master_Structure v;
    v.Vendor_Name = name;
    v.payment_terms_id = termId;
    v.Company_Prefix = "CP";
    return v;
}

void addPaymentTerm(int id, const QString& name)
{
    SqlStatement q = db().prepare("INSERT INTO payment_terms (payment_terms_ID, payment_terms_name) VALUES (?1, ?2)");
    q.bindAll(id, name);
    ASSERT_TRUE(q.exec());
}

}  // namespace

TEST(VendorRows, InsertTakesTheNextIdWhateverTheRecordCarries)
{
    TempInstall install;
    LogWatch log(install);
    EXPECT_EQ(modDBE::getTheLast_Vendor_Master_ID(), 1000);
    int id = 0;
    ASSERT_EQ(modDBE::Insert_Vendor_Master(named("Default Company Name", 1000), &id), 1);
    EXPECT_EQ(id, 1000);
    exec("INSERT INTO vendor_master (vendor_id, vendor_name) VALUES (1003, 'x');");
    Vendor_Master_Structure v = named("Acme");
    v.vendor_id = 5;
    EXPECT_EQ(modDBE::Insert_Vendor_Master(v), 1);
    EXPECT_EQ(column(1004, "vendor_name").toString(), "Acme");
    EXPECT_FALSE(column(5, "vendor_name").isValid());
    EXPECT_EQ(modDBE::getTheLast_Vendor_Master_ID(), 1005);
    EXPECT_EQ(column(1000, "payment_terms_id").toInt(), 1000);
    EXPECT_EQ(column(1000, "company_prefix").toString(), "CP");
    EXPECT_EQ(log.text(), "");
}

TEST(VendorRows, CleanedAndUnchangedColumns)
{
    TempInstall install;
    LogWatch log(install);
    Vendor_Master_Structure v = named("  Smith's Supply  ");
    v.Vendor_Phone = " 555 ";
    v.Vendor_Email = " sales@smith.example ";
    v.Currency_Symbol = " US'$ ";
    v.Vendor_Payment_Terms = " Net'30 ";
    v.Vendor_OB_Type = " keep ";
    v.Company_Prefix = " CP ";
    // Longer than the field: cut to 100 bytes first, then cleaned.
    v.Vendor_Name = QString(99, QLatin1Char('a')) + QStringLiteral("'bcd");
    ASSERT_EQ(modDBE::Insert_Vendor_Master(v), 1);
    EXPECT_EQ(column(1000, "vendor_name").toString(), QString(99, QLatin1Char('a')));
    EXPECT_EQ(column(1000, "vendor_phone").toString(), "555");
    EXPECT_EQ(column(1000, "vendor_email").toString(), "sales@smith.example");
    EXPECT_EQ(column(1000, "currency_symbol").toString(), "US $");
    EXPECT_EQ(column(1000, "vendor_payment_terms").toString(), "Net 30");
    EXPECT_EQ(column(1000, "vendor_ob_type").toString(), " keep ");
    EXPECT_EQ(column(1000, "company_prefix").toString(), " CP ");

    Vendor_Master_Structure blanks = named("   ");
    ASSERT_EQ(modDBE::Insert_Vendor_Master(blanks), 1);
    EXPECT_EQ(column(1001, "vendor_name").toString(), "");
}

TEST(VendorRows, UpdateRewritesTheCardsColumnsAndKeepsTheRest)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Vendor_Master(named("Old", 1000)), 1);
    exec("UPDATE vendor_master SET last_update = '2001-01-01 00:00:00', vendor_comments = 'old', vendor_balance = 80.5, "
         "vendor_credit_limit = 500, vendor_ob_amount = 12, ap_account_no = 'AP-7', currency_code = 'USD', "
         "vendor_currency_code = 'USD', company_prefix = 'XY';");
    Vendor_Master_Structure v = named(" New ");
    v.vendor_id = 1000;
    v.Currency_Symbol = "US$";
    EXPECT_EQ(modDBE::Update_Vendor_Master(v), 1);
    EXPECT_EQ(column(1000, "vendor_name").toString(), "New");
    EXPECT_EQ(column(1000, "vendor_comments").toString(), "");
    EXPECT_EQ(column(1000, "payment_terms_id").toInt(), 0);
    EXPECT_EQ(column(1000, "currency_symbol").toString(), "US$");
    EXPECT_NE(column(1000, "last_update").toString(), "2001-01-01 00:00:00");
    // No window keeps these: a save leaves them as they were.
    EXPECT_DOUBLE_EQ(column(1000, "vendor_balance").toDouble(), 80.5);
    EXPECT_DOUBLE_EQ(column(1000, "vendor_credit_limit").toDouble(), 500);
    EXPECT_DOUBLE_EQ(column(1000, "vendor_ob_amount").toDouble(), 12);
    EXPECT_EQ(column(1000, "ap_account_no").toString(), "AP-7");
    EXPECT_EQ(column(1000, "currency_code").toString(), "USD");
    EXPECT_EQ(column(1000, "vendor_currency_code").toString(), "USD");
    EXPECT_EQ(column(1000, "company_prefix").toString(), "XY");
    EXPECT_EQ(modDBE::getTheLast_Vendor_Master_ID(), 1001);

    v.vendor_id = 4711;  // no such vendor: nothing is created
    EXPECT_EQ(modDBE::Update_Vendor_Master(v), 0);
    EXPECT_EQ(modDBE::getTheLast_Vendor_Master_ID(), 1001);
    EXPECT_EQ(log.text(), "");
}

TEST(VendorRows, FailuresReportZeroAndLogUnderTheirTags)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Vendor_Master(named("Acme")), 1);
    Vendor_Master_Structure v = named("Acme");
    v.vendor_id = 1000;
    v.Vendor_Email = "a@b.c\rBcc: evil@x.y";
    EXPECT_EQ(modDBE::Insert_Vendor_Master(v), 0);
    EXPECT_EQ(modDBE::Update_Vendor_Master(v), 0);
    v.Vendor_Email = "a@b.c";
    v.Vendor_Name = "Changed";
    exec("CREATE TRIGGER no_write BEFORE UPDATE ON vendor_master BEGIN SELECT RAISE(ABORT, 'locked'); END;");
    EXPECT_EQ(modDBE::Update_Vendor_Master(v), 0);
    EXPECT_EQ(column(1000, "vendor_name").toString(), "Acme");
    EXPECT_EQ(modDBE::getTheLast_Vendor_Master_ID(), 1001);
    const QString text = log.text();
    EXPECT_TRUE(text.contains("\tmodDBE.Insert_Vendor_Master() : Database Error: "));
    EXPECT_EQ(text.count("\tmoddbe.Update_Vendor_Master() : Database Error: "), 2);
    EXPECT_FALSE(text.contains("evil"));

    exec("DROP TABLE vendor_master;");
    EXPECT_EQ(modDBE::getTheLast_Vendor_Master_ID(), 0);
    EXPECT_EQ(modDBE::Insert_Vendor_Master(named("Acme")), 0);  // no next id: no row
    EXPECT_EQ(modDBE::getVendorMaster_CompanyName(1000), "");
    EXPECT_EQ(modDBE::getVendorMaster_Payment_Terms_ID(1000), 0);
    const QString after = log.text();
    EXPECT_EQ(after.count("\tmodDBE.getTheLast_Vendor_Master_ID() : Database Error: 1\n\n"), 2);
    EXPECT_TRUE(after.contains("\tmodDBE.getVendorMaster_CompanyName() : Database Error: 1\n\n"));
    EXPECT_TRUE(after.contains("\tmodDBE.getVendorMaster_Payment_Terms_ID() : Database Error: 1\n\n"));
}

TEST(VendorLookups, NameAndTermOfPresentAndMissingVendors)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Vendor_Master(named("Default Company Name", 1000)), 1);
    ASSERT_EQ(modDBE::Insert_Vendor_Master(named("No Term", 0)), 1);
    EXPECT_EQ(modDBE::getVendorMaster_CompanyName(1000), "Default Company Name");
    EXPECT_EQ(modDBE::getVendorMaster_Payment_Terms_ID(1000), 1000);
    EXPECT_EQ(modDBE::getVendorMaster_Payment_Terms_ID(1001), 0);
    EXPECT_EQ(modDBE::getVendorMaster_CompanyName(9999), "");
    EXPECT_EQ(modDBE::getVendorMaster_Payment_Terms_ID(9999), 0);
    EXPECT_EQ(log.text(), "");
}

TEST(VendorCard, FillShowsTheRowAndChoosesTheTermByName)
{
    TempInstall install;
    LogWatch log(install);
    addPaymentTerm(1000, "COD");
    addPaymentTerm(1001, "Net 30");
    addPaymentTerm(1002, "net 30");  // same name: the first entry wins
    Vendor_Master_Structure v = named("Acme", 1002);
    v.Vendor_Address = "Line 1\nLine 2";
    v.Vendor_Fax = "fax";
    v.Vendor_Contact_Name = "Bob";
    ASSERT_EQ(modDBE::Insert_Vendor_Master(v), 1);
    ASSERT_EQ(modDBE::Insert_Vendor_Master(named("Termless", 7)), 1);

    if (frmVendorMaster* old = frmVendorMaster::existing())
        delete old;
    frmVendorMaster* card = frmVendorMaster::instance();
    card->pmPaymentTerm->AddRows({"N/A", "COD", "Net 30", "net 30"});
    card->pmPaymentTerm->setListIndex(0);

    EXPECT_EQ(modDBE::setVendorMaster_Form(1000), 1);
    EXPECT_EQ(card->lbVendorID->text(), "1000");
    EXPECT_EQ(card->txtCompany->text(), "Acme");
    EXPECT_EQ(card->txtAddress->toPlainText(), "Line 1\nLine 2");
    EXPECT_EQ(card->txtFax->text(), "fax");
    EXPECT_EQ(card->txtContactName->text(), "Bob");
    EXPECT_EQ(card->pmPaymentTerm->ListIndex(), 2);

    EXPECT_EQ(modDBE::setVendorMaster_Form(1001), 1);
    EXPECT_EQ(card->lbVendorID->text(), "1001");
    EXPECT_EQ(card->pmPaymentTerm->Text(), "N/A");

    EXPECT_EQ(modDBE::setVendorMaster_Form(4711), 1);  // no such vendor: nothing written
    EXPECT_EQ(card->lbVendorID->text(), "1001");
    EXPECT_EQ(log.text(), "");

    exec("DROP TABLE vendor_master;");
    EXPECT_EQ(modDBE::setVendorMaster_Form(1000), 0);
    EXPECT_EQ(card->lbVendorID->text(), "1001");
    EXPECT_EQ(card->txtCompany->text(), "Termless");
    EXPECT_TRUE(log.text().contains("\tmodDBE.setVendorMaster_Form() : Database Error: 1\n\n"));
    delete card;
}

TEST(VendorCard, PurchaseOrderPanelShowsTheVendor)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Vendor_Master(named("Default Company Name", 1000)), 1);
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    screen->lbVendor_No->setText("x");
    screen->lbVendor_Name->setText("y");
    EXPECT_EQ(modDBE::setPO_Form_Vendor(1000), 1);
    EXPECT_EQ(screen->lbVendor_No->text(), "1000");
    EXPECT_EQ(screen->lbVendor_Name->text(), "Default Company Name");

    exec("DROP TABLE vendor_master;");
    EXPECT_EQ(modDBE::setPO_Form_Vendor(1000), 0);
    EXPECT_EQ(screen->lbVendor_No->text(), "1000");
    EXPECT_TRUE(log.text().contains("\tmodDBE.setPO_Form_Vendor() : Database Error: 1\n\n"));
}
