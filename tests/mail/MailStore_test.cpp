// The mail account and queue store, the address rules and the composed acknowledgment text.
#include "MailTestSupport.h"
#include "app/App.h"
#include "data/TaxTestData.h"
#include "data/modDBE_mail.h"

using namespace mailtest;

namespace {

class MailStoreTest : public ::testing::Test {
protected:
    void SetUp() override { install = std::make_unique<TempInstall>(); }
    void TearDown() override { install.reset(); }

    static void exec(const QString& sql) { ASSERT_TRUE(App::RSysDB().execScript(sql)) << App::RSysDB().errorText().toStdString(); }

    static void queue(int id, const QString& to = "a@b.c")
    {
        modDataType::Email_Query_Pool_Structure row;
        row.EQP_ID = id;
        row.document_type = 1;
        row.document_id = id;
        row.To_Email = to;
        ASSERT_EQ(modDBE::Insert_Email_Query_Pool(row), 1);
    }

    std::unique_ptr<TempInstall> install;
};

}  // namespace

TEST_F(MailStoreTest, TheAccountIsInsertedReadAndUpdatedWithThePasswordAsTyped)
{
    modDataType::Email_Account_Config_Structure a;
    a.EAC_ID = 77;  // left untouched by a read of a missing row
    EXPECT_EQ(modDBE::getTheLast_Email_Account_Config_ID(), 1000);
    EXPECT_EQ(modDBE::getEmail_Account_Config(1000, a), 0);
    EXPECT_EQ(a.EAC_ID, 77);

    a.EAC_ID = 0;
    EXPECT_EQ(modDBE::Insert_Email_Account_Config(a), 0);  // a failed next id never becomes a row
    a.EAC_ID = 1000;
    a.Server_Name = " smtp.o'shop.com ";
    a.server_port = 587;
    a.authenticate_flag = 2;
    a.User_Name = " o'clerk";
    a.User_Password = " it's secret ";
    a.From_Email = "shop@example.com ";
    ASSERT_EQ(modDBE::Insert_Email_Account_Config(a), 1);
    EXPECT_EQ(modDBE::Insert_Email_Account_Config(a), 0);  // the key exists
    EXPECT_TRUE(install->logText().contains("modDBE.Insert_Email_Account_Config() : Database Error: "));
    EXPECT_EQ(modDBE::getTheLast_Email_Account_Config_ID(), 1001);

    modDataType::Email_Account_Config_Structure read;
    ASSERT_EQ(modDBE::getEmail_Account_Config(1000, read), 1);
    EXPECT_EQ(read.Server_Name.Get(), "smtp.o shop.com");
    EXPECT_EQ(read.User_Name.Get(), "o clerk");
    EXPECT_EQ(read.User_Password.Get(), " it's secret ");
    EXPECT_EQ(read.From_Email.Get(), "shop@example.com");
    EXPECT_EQ(read.authenticate_flag, 2);

    read.Server_Name = "";
    read.server_port = 0;
    read.User_Password = "";
    ASSERT_EQ(modDBE::Update_Email_Account_Config(read), 1);
    modDataType::Email_Account_Config_Structure again;
    ASSERT_EQ(modDBE::getEmail_Account_Config(1000, again), 1);
    EXPECT_EQ(again.Server_Name.Get(), "");
    EXPECT_EQ(again.server_port, 0);
    EXPECT_EQ(again.User_Password.Get(), "");
    read.EAC_ID = 4242;
    EXPECT_EQ(modDBE::Update_Email_Account_Config(read), 0);
    EXPECT_FALSE(install->logText().contains("secret"));
}

TEST_F(MailStoreTest, TheQueueGivesItsOldestRowFirstAndRemovesByKey)
{
    modDataType::Email_Query_Pool_Structure row;
    row.EQP_ID = 5;
    EXPECT_EQ(modDBE::getEmail_Query_Pool(row), 0);
    EXPECT_EQ(row.EQP_ID, 5);
    EXPECT_EQ(modDBE::Remove_EmailQueryPool(1000), 0);

    queue(1005, "late@x.y");
    queue(1000, "early@x.y");
    ASSERT_EQ(modDBE::getEmail_Query_Pool(row), 1);
    EXPECT_EQ(row.EQP_ID, 1000);
    EXPECT_EQ(row.To_Email.Get(), "early@x.y");
    EXPECT_GT(row.trantime, 0);
    EXPECT_EQ(modDBE::getTheLast_Email_Query_Pool_ID(), 1006);
    EXPECT_EQ(modDBE::Remove_EmailQueryPool(1000), 1);
    ASSERT_EQ(modDBE::getEmail_Query_Pool(row), 1);
    EXPECT_EQ(row.EQP_ID, 1005);
    EXPECT_EQ(modDBE::Remove_EmailQueryPool(1005), 1);
    EXPECT_EQ(modDBE::getTheLast_Email_Query_Pool_ID(), 1000);
}

TEST_F(MailStoreTest, AddressListsAreSplitTrimmedAndCheckedByTheRules)
{
    EXPECT_EQ(MailText::splitAddresses(" a@b.c , d@e.f\r\ng@h.i\n,,"), QStringList({"a@b.c", "d@e.f", "g@h.i"}));
    EXPECT_TRUE(MailText::splitAddresses("  ").isEmpty());
    const std::pair<const char*, const char*> cases[] = {
        {"anna@example.com", ""},
        {"an na@example.com", "it holds a blank"},
        {"anna\t@example.com", "it holds a control character"},
        {"<anna@example.com>", "it holds \"<\" or \">\""},
        {"anna.example.com", "it must hold exactly one \"@\""},
        {"a@b@example.com", "it must hold exactly one \"@\""},
    };
    for (const auto& [address, problem] : cases)
        EXPECT_EQ(MailText::addressProblem(QString::fromUtf8(address)), QString::fromUtf8(problem)) << address;
}

TEST_F(MailStoreTest, TheBookingAcknowledgmentListsTheGroupRatesAndLeavesOutAMissingCustomer)
{
    testdata::addAuthority(1, "State", 5);
    testdata::addAuthority(2, "City", 2.5);
    testdata::addGroup(testdata::group(1000, "Both", 7.5), {testdata::member(1, "State", 5), testdata::member(2, "City", 2.5)});
    exec("insert into company_master (company_ID, company_name, company_Address, company_postal, company_city, "
         "company_state, company_country, company_email, company_phone, company_fax) values (100, 'Acme', "
         "'1 Main St', '1000', 'Town', 'ST', 'Land', 'shop@acme.test', '555', '556')");
    exec("insert into booking_master (Booking_Id, Booking_No, Customer_Code, TaxCode, currency_symbol, "
         "Booking_FC_SubTotal, Booking_Disc_Percent, booking_FC_Disc_Amount, Booking_FC_Tax_Amount, "
         "Booking_FC_Total_Amount) values (1000, 'BKG1000', 'CUC999', '1000', 'US$', 105, 10, 5, 7.69, 107.69)");
    exec("insert into booking_detail (Booking_No, Item_No, item_name, Booking_Qty, Booking_FC_Unit_Price, "
         "Booking_Dtl_FC_Disc_Amount, Booking_FC_Item_Amount) values ('BKG1000', 'ITE5', 'Tent', -1, 105, 0, -105)");

    modDataType::Email_Account_Config_Structure account;
    account.From_Email = "shop@acme.test";
    modDBE::AcknowledgmentMail mail;
    EXPECT_EQ(modDBE::composeSendEmail_Booking(4242, "x@y.z", "", account, mail), 0);
    ASSERT_EQ(modDBE::composeSendEmail_Booking(1000, " anna@x.y , bad", "shop@acme.test", account, mail), 1);
    EXPECT_EQ(mail.message.subject, "Acme Booking Order Acknowledgment (1000)");
    EXPECT_EQ(mail.message.toAddresses, QStringList({"anna@x.y"}));
    EXPECT_EQ(mail.message.ccAddresses, QStringList({"shop@acme.test"}));
    EXPECT_EQ(mail.droppedRecipients.size(), 1);
    const QString rule(88, '-');
    EXPECT_EQ(mail.message.bodyPlainText, "Acme                Booking: BKG1000\n"
                                          "1 Main St\n"
                                          "1000 Town\n"
                                          "ST Land\n"
                                          "Email: shop@acme.test\n"
                                          "Phone: 555   Fax: 556\n"
                                          "\n" + rule + "\n\n"
                                          "ITE5     Tent\n"
                                          "Qty: -1   Unit Price: 105.00   Disc. Amt: .00   Line Total: -105.00\n"
                                          "\n"
                                          "\n"
                                          "Subtotal: 105.00\n"
                                          "Discount % (10.00): 5.00\n"
                                          "Tax % (5.00,2.50): 7.69\n"
                                          "Total: US$107.69\n");
}
