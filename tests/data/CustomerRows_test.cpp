#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <gtest/gtest.h>

namespace {

using modDataType::Customer_Master_Structure;

SqlConnection& db()
{
    return App::RSysDB();
}

void exec(const QString& sql)
{
    ASSERT_TRUE(db().execScript(sql)) << db().errorText().toStdString();
}

QVariant column(int customerId, const char* name)
{
    SqlStatement q = db().prepare(QStringLiteral("select %1 from customer_master where Customer_ID = ?1").arg(QLatin1String(name)));
    q.bind(1, customerId);
    return q.next() ? q.valueAt(0) : QVariant();
}

int rowCount()
{
    SqlStatement q = db().prepare("select count(*) from customer_master");
    return q.next() ? q.intAt(0) : -1;
}

Customer_Master_Structure cardCustomer(int id)
{
    Customer_Master_Structure c;
    c.Customer_ID = id;
    c.Customer_Code = QStringLiteral("CUC%1").arg(id);
    c.Customer_Name = "Ann";
    c.Customer_Payment_Type = "NOT DEFINE YET";
    c.Currency_Symbol = "US$";
    c.Currency_Name = "US$";
    c.Customer_Currency_Code = "CUR1000";
    c.Currency_Code = "CUR1000";
    return c;
}

}  // namespace

TEST(CustomerRows, NextIdStartsAt1000AndFollowsTheHighestId)
{
    TempInstall install;
    LogWatch log(install);
    EXPECT_EQ(modDBE::getTheLastCustomerMasterID(), 1000);
    for (int id : {1000, 1001, 5000})
        ASSERT_EQ(modDBE::Insert_Customer_Master(cardCustomer(id)), 1);
    EXPECT_EQ(modDBE::getTheLastCustomerMasterID(), 5001);
    EXPECT_EQ(log.text(), "");

    exec("DROP TABLE customer_master;");
    EXPECT_EQ(modDBE::getTheLastCustomerMasterID(), 0);
    EXPECT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.text().contains("\tmodDBE.getTheLastCustomerMasterID() : Database Error: 1\n\nno such table"));
}

TEST(CustomerRows, InsertCleansTheTextsAsEachColumnAsks)
{
    TempInstall install;
    LogWatch log(install);
    Customer_Master_Structure c = cardCustomer(1000);
    c.Customer_Code = " CUC1000 ";
    c.Customer_Name = "  O'Brien  ";
    c.Customer_Barcode = " B'12 ";
    c.Customer_Email = " ann@example.com ";
    c.Customer_Payment_Type = " NOT DEFINE YET ";
    c.Customer_Shipping_State = " Bay ";
    c.Customer_CRNO = "never stored";
    c.last_update = 12345;  // ignored: the insert stamps its own time
    c.customer_Discount = 2.5;
    c.customer_FC_Balance = 7.25;
    const double before = modGlobal::nowSeconds();
    ASSERT_EQ(modDBE::Insert_Customer_Master(c), 1);
    EXPECT_EQ(column(1000, "Customer_Code").toString(), " CUC1000 ");
    EXPECT_EQ(column(1000, "Customer_Name").toString(), "O'Brien");
    EXPECT_EQ(column(1000, "Customer_Barcode").toString(), "B 12");
    EXPECT_EQ(column(1000, "Customer_Email").toString(), "ann@example.com");
    EXPECT_EQ(column(1000, "Customer_Payment_Type").toString(), " NOT DEFINE YET ");
    EXPECT_EQ(column(1000, "customer_shipping_state").toString(), "Bay");
    EXPECT_DOUBLE_EQ(column(1000, "customer_Discount").toDouble(), 2.5);
    EXPECT_DOUBLE_EQ(column(1000, "customer_FC_Balance").toDouble(), 7.25);
    const double stamped = modGlobal::ConvertSQLDateTimeToDouble(column(1000, "last_update").toString());
    EXPECT_GE(stamped, before - 1);
    EXPECT_LE(stamped, modGlobal::nowSeconds() + 1);
    EXPECT_EQ(log.text(), "");
}

TEST(CustomerRows, InsertRefusesIdZeroADuplicateAndALineBreakInTheAddress)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Customer_Master(cardCustomer(1000)), 1);

    EXPECT_EQ(modDBE::Insert_Customer_Master(cardCustomer(0)), 0);
    EXPECT_EQ(modDBE::Insert_Customer_Master(cardCustomer(1000)), 0);
    Customer_Master_Structure c = cardCustomer(1001);
    c.Customer_Email = "a@b.c\r\nBcc: x@y.z";
    EXPECT_EQ(modDBE::Insert_Customer_Master(c), 0);
    EXPECT_EQ(rowCount(), 1);
    const QStringList lines = log.entries();
    ASSERT_EQ(lines.size(), 3);
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains("\tmodDBE.Insert_Customer_Master() : Database Error: ")) << line.toStdString();
    EXPECT_FALSE(log.text().contains("x@y.z"));
}

TEST(CustomerRows, NameAndExistenceLookups)
{
    TempInstall install;
    LogWatch log(install);
    Customer_Master_Structure c = cardCustomer(1000);
    c.Customer_Name = "Jörg";
    ASSERT_EQ(modDBE::Insert_Customer_Master(c), 1);
    EXPECT_EQ(modDBE::getCustomerName(1000), "Jörg");
    EXPECT_EQ(modDBE::getCustomerName(1001), "");
    EXPECT_EQ(modDBE::CheckCustomerMasterExist(1000), 1);
    EXPECT_EQ(modDBE::CheckCustomerMasterExist(1001), 0);
    EXPECT_EQ(log.text(), "");

    exec("DROP TABLE customer_master;");
    EXPECT_EQ(modDBE::getCustomerName(1000), "0");
    EXPECT_EQ(modDBE::CheckCustomerMasterExist(1000), -1);
    const QString text = log.text();
    EXPECT_TRUE(text.contains("\tmodDBE.getCustomerName() : Database Error: 1\n\n"));
    EXPECT_TRUE(text.contains("\tmodDBE.CheckCustmerMasterExist() : Database Error: 1\n\n"));
}

TEST(CustomerRows, UpdateWritesOnlyTheCardColumns)
{
    TempInstall install;
    LogWatch log(install);
    Customer_Master_Structure c = cardCustomer(1000);
    c.customer_Balance = 50;
    c.customer_FC_Balance = 50;
    c.Customer_Payment_Type = "NOT DEFINE YET";
    c.Customer_Grade = "A";
    c.allow_delete_flag = 1;
    ASSERT_EQ(modDBE::Insert_Customer_Master(c), 1);
    exec("UPDATE customer_master SET last_update = '2001-02-03 04:05:06';");

    Customer_Master_Structure edit;
    edit.Customer_ID = 1000;
    edit.Customer_Name = " O'Hara ";
    edit.Customer_Barcode = " B'1 ";
    edit.customer_Discount = 5;
    edit.customer_credit_Limit = 100;
    edit.customer_Balance = 999;  // typed on the card, not stored by the update
    edit.Currency_Symbol = " HK$ ";
    edit.Currency_Name = " HK$ ";
    edit.Customer_Currency_Code = "CUR1001";
    edit.Customer_Shipping_City = " Kowloon ";
    ASSERT_EQ(modDBE::Update_Customer_Master(edit), 1);

    EXPECT_EQ(column(1000, "Customer_Name").toString(), "O'Hara");
    EXPECT_EQ(column(1000, "Customer_Barcode").toString(), "B'1");
    EXPECT_EQ(column(1000, "currency_symbol").toString(), " HK$ ");
    EXPECT_EQ(column(1000, "Currency_name").toString(), " HK$ ");
    EXPECT_EQ(column(1000, "customer_currency_code").toString(), "CUR1001");
    EXPECT_EQ(column(1000, "customer_shipping_city").toString(), "Kowloon");
    EXPECT_DOUBLE_EQ(column(1000, "customer_Discount").toDouble(), 5);
    EXPECT_DOUBLE_EQ(column(1000, "customer_credit_Limit").toDouble(), 100);
    // Left alone: balances, code, bookkeeping columns.
    EXPECT_DOUBLE_EQ(column(1000, "customer_Balance").toDouble(), 50);
    EXPECT_DOUBLE_EQ(column(1000, "customer_FC_Balance").toDouble(), 50);
    EXPECT_EQ(column(1000, "Customer_Code").toString(), "CUC1000");
    EXPECT_EQ(column(1000, "Customer_Payment_Type").toString(), "NOT DEFINE YET");
    EXPECT_EQ(column(1000, "customer_grade").toString(), "A");
    EXPECT_EQ(column(1000, "allow_delete_flag").toInt(), 1);
    EXPECT_NE(column(1000, "last_update").toString(), "2001-02-03 04:05:06");
    EXPECT_EQ(log.text(), "");

    // Saving the same values again still renews the time.
    exec("UPDATE customer_master SET last_update = '2001-02-03 04:05:06';");
    ASSERT_EQ(modDBE::Update_Customer_Master(edit), 1);
    EXPECT_NE(column(1000, "last_update").toString(), "2001-02-03 04:05:06");
}

TEST(CustomerRows, UpdateOfAMissingRowALineBreakOrAFailureReportsZero)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Customer_Master(cardCustomer(1000)), 1);
    Customer_Master_Structure edit = cardCustomer(4711);
    EXPECT_EQ(modDBE::Update_Customer_Master(edit), 0);
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(log.text(), "");

    edit.Customer_ID = 1000;
    edit.Customer_Name = "Changed";
    edit.Customer_Email = "a@b.c\nx";
    EXPECT_EQ(modDBE::Update_Customer_Master(edit), 0);
    EXPECT_EQ(column(1000, "Customer_Name").toString(), "Ann");

    edit.Customer_Email = "a@b.c";
    exec("CREATE TRIGGER no_write BEFORE UPDATE ON customer_master BEGIN SELECT RAISE(ABORT, 'disk full'); END;");
    EXPECT_EQ(modDBE::Update_Customer_Master(edit), 0);
    EXPECT_EQ(column(1000, "Customer_Name").toString(), "Ann");
    const QStringList lines = log.entries();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains("\tmoddbe.Update_Customer_Master() : Database Error: "));
    EXPECT_TRUE(lines[1].contains("\tmoddbe.Update_Customer_Master() : Database Error: 19"));
    EXPECT_TRUE(log.text().contains("disk full"));
}
