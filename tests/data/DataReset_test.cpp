#include "app/App.h"
#include "data/Schema.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <gtest/gtest.h>

namespace {

const QStringList kEmptied = {
    "sales_invoice_master", "sales_invoice_detail", "booking_master", "booking_detail", "item_master",
    "stock_movement", "non_stock_movement", "item_qty_adjust", "BookedSlot", "receipt_master", "DeDelivery_Detail",
    "AR_Adjustment_master", "AP_Adjustment_master", "customer_master", "vendor_master", "LPO_master", "LPO_Detail",
    "goods_receive_detail", "category_master", "color_master", "size_master", "Family_master", "currency_master",
    "payment_terms",
};
const QStringList kKept = {
    "company_master", "user_master", "TaxAuthorities", "TaxCodeMaster", "TaxCodeDetails", "Email_Account_Config",
    "Email_Query_Pool", "item_favorite_master", "item_OB", "DeDelivery_Master", "version_master",
};

int rows(const QString& table)
{
    // Table names come from the lists above, never from input.
    SqlStatement q = App::RSysDB().prepare(QStringLiteral("select count(*) from \"%1\"").arg(table));
    return q.next() ? q.intAt(0) : -1;
}

// One row in every table (the version row is there already).
void fillEveryTable()
{
    for (const Schema::Table& t : Schema::tables()) {
        if (QString::fromLatin1(t.name) == QLatin1String("version_master"))
            continue;
        SqlStatement q = App::RSysDB().prepare(
            QStringLiteral("INSERT INTO \"%1\" (\"%2\") VALUES (1000)").arg(QLatin1String(t.name), QLatin1String(t.columns.front().name)));
        ASSERT_TRUE(q.exec()) << t.name << " " << App::RSysDB().errorText().toStdString();
    }
}

}  // namespace

TEST(DataReset, EmptiesTheWorkingTablesAndKeepsTheInstallation)
{
    TempInstall install;
    LogWatch log(install);
    fillEveryTable();
    EXPECT_EQ(modDBE::Inital_Database_Table(), 1);
    for (const QString& t : kEmptied)
        EXPECT_EQ(rows(t), 0) << t.toStdString();
    for (const QString& t : kKept)
        EXPECT_EQ(rows(t), 1) << t.toStdString();
    EXPECT_EQ(modDBE::getTheLastCustomerMasterID(), 1000);
    EXPECT_EQ(modDBE::getTheLast_Vendor_Master_ID(), 1000);
    EXPECT_EQ(modDBE::getDatabaseVersion(1000), 4);
    EXPECT_EQ(log.text(), "");

    // Already empty: still a success.
    EXPECT_EQ(modDBE::Inital_Database_Table(), 1);
}

TEST(DataReset, AFailingTableLeavesEveryTableAsItWas)
{
    TempInstall install;
    LogWatch log(install);
    fillEveryTable();
    ASSERT_TRUE(App::RSysDB().execScript(
        "CREATE TRIGGER keep_vendors BEFORE DELETE ON vendor_master BEGIN SELECT RAISE(ABORT, 'vendors are kept'); END;"));
    EXPECT_EQ(modDBE::Inital_Database_Table(), 0);
    for (const QString& t : kEmptied)
        EXPECT_EQ(rows(t), 1) << t.toStdString();
    EXPECT_FALSE(App::RSysDB().inTransaction());
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 1);
    EXPECT_TRUE(entries[0].contains("\tmodDBE.Inital_Database_Table() : Database Error: 19\n\nvendors are kept"));
}
