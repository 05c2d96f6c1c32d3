// The list mail texts built as strings from the result set a search hands over: the item lists,
// the customer list, the reservation list, the rent return and goods receive lists.
#include "MailTextsTestData.h"
#include "data/LogWatch.h"
#include "mail/MailTexts.h"

using namespace mailtexts_test;
using MailTexts::MailText;

namespace {

class MailTextListsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        company();
        exec("insert into Family_master (Family_ID, Family_name) values (1, 'Outdoor')");
        exec("insert into category_master (category_ID, Category_name) values (1, 'Tents')");
        exec("insert into color_master (color_ID, Color_name) values (1, 'Green')");
        exec("insert into size_master (Size_ID, size_name) values (1, 'XL')");
    }
    void TearDown() override { install.reset(); }

    static void item(int id, const QString& name, int family, int category, int stock, int booked,
                     const QString& partNo)
    {
        exec("insert into item_master (Item_ID, item_code, item_name, item_serial, item_Barcode, family_code, "
             "category_code, color_code, size_code, stock_in_hand, Booked_Qty, part_no, item_type) "
             "values (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?6, ?7, ?8, ?9, ?10, '3')",
             {id, QStringLiteral("ITE%1").arg(id), name, QStringLiteral("S%1").arg(id), QStringLiteral("B%1").arg(id),
              family, category, stock, booked, partNo});
    }

    static SqlStatement select(const QString& sql) { return App::RSysDB().prepare(sql); }

    std::unique_ptr<TempInstall> install;
};

const QString kGap(5, ' ');

TEST_F(MailTextListsTest, TheItemListsReadAsTheWorkedExampleAndDifferInFieldsFiveAndSix)
{
    item(1000, "Tent", 1, 1, 4, 1, "P-1");
    item(1001, "Peg", 0, 0, -2, 0, "");
    exec("update Family_master set Family_name = 'Camping' where Family_ID = 1");  // the name now in force

    SqlStatement first = select("select * from item_master where Item_ID > 0 order by Item_ID");
    const MailText one = MailTexts::itemList1(first);
    EXPECT_TRUE(one.write);
    EXPECT_FALSE(one.writesTo);
    EXPECT_EQ(one.result, 0);
    EXPECT_EQ(one.subject, "Acme Item List 1");
    EXPECT_TRUE(one.body.startsWith(acmeHeader("Item List 1")));
    const QStringList rows = one.body.mid(acmeHeader("Item List 1").size()).split('\n');
    ASSERT_EQ(rows.size(), 3);
    EXPECT_EQ(rows[0], "ID: 1000" + kGap + "Name: Tent" + kGap + "Family: Camping" + kGap + "Category: Tents" + kGap +
                           "Color: Green" + kGap + "Size: XL" + kGap + "In Qty: 4" + kGap + "Booked: 1" + kGap +
                           "Part No: P-1");
    EXPECT_TRUE(rows[1].startsWith("ID: 1001" + kGap + "Name: Peg" + kGap + "Family: "));
    EXPECT_TRUE(rows[1].endsWith(kGap + "Category: " + kGap + "Color: " + kGap + "Size: " + kGap + "In Qty: -2" + kGap +
                                 "Booked: 0" + kGap + "Part No: "));
    EXPECT_EQ(rows[2], "");

    SqlStatement second = select("select * from item_master where Item_ID = 1000");
    const MailText two = MailTexts::itemList2(second);
    EXPECT_EQ(two.subject, "Acme Item List 2");
    EXPECT_EQ(two.body, acmeHeader("Item List 2") + "ID: 1000" + kGap + "Name: Tent" + kGap + "Family: Camping" + kGap +
                            "Category: Tents" + kGap + "Serial: S1000" + kGap + "Barcode: B1000" + kGap + "In Qty: 4" +
                            kGap + "Booked: 1" + kGap + "Part No: P-1\n");
}

TEST_F(MailTextListsTest, TheCustomerListAndAnEmptyOrSpentSet)
{
    exec("insert into customer_master (Customer_ID, Customer_Code, customer_company, Customer_Name, "
         "Customer_Contact_Name, Customer_Phone, Customer_Fax, Customer_Email) "
         "values (1001, 'CUC1001', 'Ann AG', 'Ann', 'Bert', '044 9', '', '')");
    SqlStatement set = select("select * from customer_master where Customer_ID = 1001");
    const MailText m = MailTexts::customerList(set);
    EXPECT_EQ(m.subject, "Acme Customer List");
    EXPECT_EQ(m.body, acmeHeader("Customer List") + "ID: 1001" + kGap + "Company Name: Ann AG" + kGap +
                          "Contact Name: Ann" + kGap + "Phone: 044 9" + kGap + "Fax: " + kGap + "Email: \n");
    // The same set again stands at its end: the header alone.
    const MailText spent = MailTexts::customerList(set);
    EXPECT_TRUE(spent.write);
    EXPECT_EQ(spent.body, acmeHeader("Customer List"));
}

TEST_F(MailTextListsTest, TheReservationListShowsInvoiceRentalsThenBookingRentalsPerItem)
{
    item(1003, "Tent", 1, 1, 1, 1, "P-3");
    const auto invoiceLine = [](const char* inv, int returned, const char* flag, const char* start) {
        exec("insert into sales_invoice_detail (Sales_Inv_No, Item_No, Return_Qty, Delivery_Flag, "
             "Sales_Inv_Rent_Start_Date, Sales_Inv_Rent_End_Date) values (?1, 'ITE1003', ?2, ?3, ?4, "
             "'2024-03-07 18:00:00')",
             {QString(inv), returned, QString(flag), QString(start)});
    };
    const auto bookingLine = [](const char* bkg, const QVariant& ref, const char* flag) {
        exec("insert into booking_detail (Booking_No, Item_No, Invoice_Ref_No, Booking_Flag, Booking_Rent_Start_Date, "
             "Booking_Rent_End_Date) values (?1, 'ITE1003', ?2, ?3, '2024-04-01 09:00:00', '2024-04-02 09:30:00')",
             {QString(bkg), ref, QString(flag)});
    };
    bookingLine("BKG2001", QString(""), "RENT_SALES");
    bookingLine("BKG2002", QString("INV1009"), "RENT_SALES");
    bookingLine("BKG2003", QVariant(), "RENT_SALES");
    bookingLine("BKG2004", QString(""), "REFUND_RENT_SALES");
    invoiceLine("INV1005", 0, "RENT_SALES", "2024-03-05 09:00:00");
    invoiceLine("INV1006", 1, "RENT_SALES", "2024-03-05 09:00:00");
    invoiceLine("INV1007", 0, "SALES", "2024-03-05 09:00:00");

    SqlStatement set = select("select Item_ID as item_id, item_name from item_master where Item_ID = 1003");
    const MailText m = MailTexts::itemReserveList(set);
    EXPECT_EQ(m.subject, "Acme Item Reserve List");
    EXPECT_EQ(m.body, acmeHeader("Item Reserve List") + "ID: 1003" + kGap + "Name: Tent" + kGap +
                          "Document No: INV1005" + kGap + "Start Date: 2024-03-05 09:00:00" + kGap +
                          "End Date: 2024-03-07 18:00:00\n" + "ID: 1003" + kGap + "Name: Tent" + kGap +
                          "Document No: BKG2001" + kGap + "Start Date: 2024-04-01 09:00:00" + kGap +
                          "End Date: 2024-04-02 09:30:00\n");

    // A failing statement of the text: logged under its tag, the window left alone.
    exec("alter table booking_detail rename to booking_detail_gone");
    LogWatch log(*install);
    SqlStatement again = select("select * from item_master where Item_ID = 1003");
    EXPECT_FALSE(MailTexts::itemReserveList(again).write);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.entries()[0].contains("\tmodDBE.setSendEmailForm_Item_Reserve_List() : Database Error: "));
}

TEST_F(MailTextListsTest, TheRentReturnAndGoodsReceiveLines)
{
    exec("insert into DeDelivery_Detail (Item_No, item_name, Rent_Start_Date, Rent_End_Date, DeDelivery_Date, "
         "Sales_Inv_No, dedelivery_dtl_remark) values ('ITE1003', 'Tent', '2024-03-05 09:00:00', '2024-03-07', "
         "'2024-03-07 17:45:10', 'INV1005', 'dry')");
    exec("insert into DeDelivery_Detail (Item_No, item_name, Rent_Start_Date, Rent_End_Date, DeDelivery_Date, "
         "Sales_Inv_No, dedelivery_dtl_remark) values ('ITE', 'Odd', '', '', '', 'INV', '')");
    exec("insert into goods_receive_detail (item_code, item_desc, last_update, grn_qty, lpo_no, vendor_delivery_no, "
         "grn_remark) values ('ITE1005', 'Rope 10 m', '2024-03-08 11:00:00', 0, 'LPO4001', 'DN-77', '')");

    struct Case {
        const char* name;
        MailText mail;
        QString subject, body;
    } cases[] = {
        {"rent return",
         [] {
             SqlStatement s = App::RSysDB().prepare("select * from DeDelivery_Detail order by rowid");
             return MailTexts::rentReturnList(s);
         }(),
         "Acme Rent Return Report",
         acmeHeader("Rent Return Report") + "ID: 1003" + kGap + "Item Name: Tent" + kGap +
             "Rent Date Range: From : 2024-03-05 09:00:00 To : 2024-03-07 00:00:00" + kGap +
             "Return Date: 2024-03-07 17:45:10" + kGap + "Invoice No: 1005" + kGap + "Remark: dry\n" + "ID: " + kGap +
             "Item Name: Odd" + kGap + "Rent Date Range: From :  To : " + kGap + "Return Date: " + kGap +
             "Invoice No: " + kGap + "Remark: \n"},
        {"goods receive",
         [] {
             SqlStatement s = App::RSysDB().prepare("select * from goods_receive_detail");
             return MailTexts::goodsReceiveList(s);
         }(),
         "Acme Purchase Receive Report",
         acmeHeader("Purchase Receive Report") + "ID: 1005" + kGap + "Item Desc.: Rope 10 m (Arrive: 2024-03-08 11:00:00)" +
             kGap + "Qty: 0" + kGap + "Po No.: 4001" + kGap + "Delivery Code: DN-77" + kGap + "Remarks: \n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(c.mail.write);
        EXPECT_FALSE(c.mail.writesTo);
        EXPECT_EQ(c.mail.subject, c.subject);
        EXPECT_EQ(c.mail.body.toStdString(), c.body.toStdString());
    }

    // No company row: empty company texts; a failing company read: logged, the window left alone.
    exec("delete from company_master");
    SqlStatement empty = select("select * from goods_receive_detail where 0");
    EXPECT_EQ(MailTexts::goodsReceiveList(empty).subject, " Purchase Receive Report");
    exec("alter table company_master rename to company_gone");
    LogWatch log(*install);
    SqlStatement set = select("select * from goods_receive_detail");
    EXPECT_FALSE(MailTexts::goodsReceiveList(set).write);
    ASSERT_EQ(log.entries().size(), 1);
    EXPECT_TRUE(log.entries()[0].contains("\tmodDBE.setSendEmailForm_Goods_Receive_Detail() : Database Error: "));
}

}  // namespace
