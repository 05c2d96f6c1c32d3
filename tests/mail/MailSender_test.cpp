// The sales screen's background sender end to end: checkouts queue acknowledgments, the mail
// timer's passes send them through a real SMTP server and the SMTP outcome decides each row.
#include "MailTestSupport.h"
#include "data/modDBE_mail.h"
#include "mail/frmEmailConfig.h"
#include "mail/frmSendMail.h"
#include "pos/LinesFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>

using itemtest::count;
using itemtest::value;
using namespace mailtest;

namespace {

class MailSenderTest : public LinesTest {
protected:
    void SetUp() override
    {
        ASSERT_FALSE(certificates().authority.isEmpty());
        LinesTest::SetUp();
        // The timer's first pass must not come before a test asks for it.
        screen->tmrCallMailThread->setMode(Timer::Off);
        screen->tmrCallMailThread->setPeriod(20);
        screen->MailRetries = MailRetry(20, 20);
        itemtest::insertShop("72mm", true, "shop@example.com");
        itemtest::exec("insert into customer_master (Customer_ID, Customer_Code, Customer_Name, Customer_Email) "
                       "values (1000, 'CUC1000', 'CASH', 'cash@example.com')");
        screen->lbUserName->setText("ADMIN");
    }

    void TearDown() override
    {
        screen->tmrCallMailThread->setMode(Timer::Off);
        screen->MailThread->waitIdle(10000);
        LinesTest::TearDown();
    }

    void addAccount(int port, int authenticate, const QString& user = "clerk", const QString& password = "s3cret pw")
    {
        modDataType::Email_Account_Config_Structure a;
        a.EAC_ID = 1000;
        a.Server_Name = "127.0.0.1";
        a.server_port = port;
        a.authenticate_flag = authenticate;
        a.User_Name = user;
        a.User_Password = password;
        a.From_Email = "shop@example.com";
        ASSERT_EQ(modDBE::Insert_Email_Account_Config(a), 1);
    }

    void queue(int id, int type, int documentId, const QString& to, const QString& cc = QString())
    {
        modDataType::Email_Query_Pool_Structure row;
        row.EQP_ID = id;
        row.document_type = type;
        row.document_id = documentId;
        row.Document_Code = (type == 2 ? "BKG" : "INV") + QString::number(documentId);
        row.customer_id = 1000;
        row.Customer_Code = "CUC1000";
        row.To_Email = to;
        row.CC_Email = cc;
        ASSERT_EQ(modDBE::Insert_Email_Query_Pool(row), 1);
    }

    // A stored invoice 1000 of one non-stock line.
    void storeInvoice()
    {
        itemtest::exec("insert into sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Customer_Code, TaxCode, "
                       "currency_symbol, Sales_Inv_FC_SubTotal, Sales_Inv_Disc_Percent, Sales_Inv_FC_Disc_Amount, "
                       "Sales_Inv_FC_Tax_Amount, Sales_Inv_FC_Total_Amount) values (1000, 'INV1000', 'CUC1000', '', "
                       "'EUR', 20, 0, 0, 0, 20)");
        itemtest::exec("insert into sales_invoice_detail (Sales_Inv_No, Item_No, item_name, Sales_Inv_Qty, "
                       "Sales_Inv_FC_Unit_Price, Sales_Inv_Dtl_FC_Disc_Amount, Sales_Inv_FC_Item_Amount) values "
                       "('INV1000', 'ITE2002', 'Item 2002', 1, 20, 0, 20)");
    }

    // Starts passes until `done` holds, then stops the timer.
    bool runPassesUntil(const std::function<bool()>& done)
    {
        screen->tmrCallMailThread->setMode(Timer::Single);
        const bool ok = waitFor(done);
        screen->tmrCallMailThread->setMode(Timer::Off);
        screen->MailThread->waitIdle(10000);
        waitFor([this] { return !screen->SMTPSck->isSending(); });
        return ok;
    }

    // One pass, as when the timer runs out; returns the wait the pass armed the timer with once it
    // is over (-1: it never armed it). The timer is then stopped: the test is the clock.
    int onePass()
    {
        screen->tmrCallMailThread->setMode(Timer::Off);
        screen->tmrCallMailThread_Action();
        const bool armed = waitFor([this] { return screen->tmrCallMailThread->isCounting(); });
        const int wait = armed ? screen->tmrCallMailThread->Period() : -1;
        screen->tmrCallMailThread->setMode(Timer::Off);
        screen->MailThread->waitIdle(10000);
        return wait;
    }

    QStringList senderLog() const
    {
        QStringList out;
        for (const QString& l : install->logLines())
            if (l.contains("frmSalesInvoice.MailThread() : "))
                out << l.section("frmSalesInvoice.MailThread() : ", 1);
        return out;
    }

    bool logged(const QString& start) const
    {
        for (const QString& l : senderLog())
            if (l.startsWith(start))
                return true;
        return false;
    }

    void payWhenAsked(const QString& amount)
    {
        onModal = [amount](QWidget* w) {
            if (auto* payment = qobject_cast<frmPayment*>(w)) {
                payment->lbCash_MouseDown();
                payment->txtPaymentAmount->setText(amount);
                payment->lbPay_MouseDown();
            }
        };
    }

    TrustTestAuthority trust;
};

}  // namespace

TEST_F(MailSenderTest, CheckoutsOfAnInvoiceAndABookingEachDeliverOneAcknowledgmentAndLeaveNoRow)
{
    SmtpServer server({.tls = true, .user = "clerk", .password = "s3cret pw"});
    ASSERT_GT(server.port(), 0) << server.startError().toStdString();
    addAccount(server.port(), 1);
    itemtest::addItem(2001, "1", "FIFO");
    itemtest::addItem(2002, "2");

    // An invoice, paid in full, not printed.
    screen->lbInv_Detail->AddRow(lineRow(2002, "NON_STOCK_SALES", 1, 20, 0, 20));
    for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
        l->setText("20.00");
    messages.answer(1);  // Confirm
    messages.answer(2);  // no print
    payWhenAsked("20");
    screen->cmdCheckOut_MouseDown(0, 0);
    flushDeletes();
    ASSERT_EQ(count("select count(*) from Email_Query_Pool"), 1) << dialogs().join("|").toStdString();

    ASSERT_TRUE(runPassesUntil([&] { return server.mails().size() == 1 && count("select count(*) from Email_Query_Pool") == 0; }))
        << senderLog().join("\n").toStdString();
    const QJsonObject invoiceMail = server.mails()[0];
    EXPECT_EQ(invoiceMail.value("from").toString(), "shop@example.com");
    EXPECT_EQ(invoiceMail.value("rcpt").toVariant().toStringList(), QStringList({"cash@example.com", "shop@example.com"}));
    EXPECT_TRUE(invoiceMail.value("tls").toBool());
    EXPECT_TRUE(invoiceMail.value("authenticated").toBool());
    EXPECT_EQ(headerOf(invoiceMail, "To"), "cash@example.com");
    EXPECT_EQ(headerOf(invoiceMail, "Cc"), "shop@example.com");
    EXPECT_EQ(headerOf(invoiceMail, "Subject"), "Tavlora Shop Invoice Order Acknowledgment (1000)");
    EXPECT_EQ(headerOf(invoiceMail, "X-Mailer"), "Tavlora POS X-Mailer");
    const QStringList body = bodyOf(invoiceMail).split("\r\n");
    EXPECT_EQ(body.value(0), "Tavlora Shop                Invoice: INV1000");
    EXPECT_TRUE(body.contains("Email: shop@example.com"));
    EXPECT_TRUE(body.contains("Bill To:"));
    EXPECT_TRUE(body.contains("CASH"));
    const int item = body.indexOf("ITE2002     Item 2002");
    ASSERT_GE(item, 0) << bodyOf(invoiceMail).toStdString();
    EXPECT_EQ(body.value(item + 1), "Qty: 1   Unit Price: 20.00   Disc. Amt: .00   Line Total: 20.00");
    EXPECT_EQ(body.mid(item + 2), QStringList({"", "", "Subtotal: 20.00", "Discount % (.00): .00",
                                               "Tax % (0.00): .00", "Total: EUR20.00", ""}));
    EXPECT_EQ(senderLog().mid(0, 4), QStringList({"Email Query Pool found", "Email config found", "Document Type=1",
                                                  "Mail sent, remove the query (SMTP 250 2.0.0 Message accepted)"}));

    // A booking with a deposit.
    screen->Current_Form_Type = "BOOKING";
    screen->lbBooking_Detail_List->AddRow(lineRow(2001, "STOCK_SALES", 2, 10, 0, 20));
    for (QLabel* l : {screen->lbSubTotal, screen->lbTotalAmt, screen->lbBalanceAmt})
        l->setText("20.00");
    messages.clear();
    messages.answer(1);  // Confirm
    messages.answer(1);  // Pay the deposit
    messages.answer(2);  // no print
    payWhenAsked("8");
    screen->cmdCheckOut_MouseDown(0, 0);
    flushDeletes();
    ASSERT_EQ(value("select Document_Code from Email_Query_Pool").toString(), "BKG1000");

    ASSERT_TRUE(runPassesUntil([&] { return server.mails().size() == 2 && count("select count(*) from Email_Query_Pool") == 0; }));
    const QJsonObject bookingMail = server.mails()[1];
    EXPECT_EQ(headerOf(bookingMail, "Subject"), "Tavlora Shop Booking Order Acknowledgment (1000)");
    EXPECT_EQ(bodyOf(bookingMail).split("\r\n").value(0), "Tavlora Shop                Booking: BKG1000");
    EXPECT_TRUE(bodyOf(bookingMail).contains("ITE2001     Item 2001\r\nQty: 2   Unit Price: 10.00"));
    EXPECT_TRUE(bodyOf(bookingMail).endsWith("Total: EUR20.00\r\n"));
    EXPECT_TRUE(senderLog().contains("Document Type=2"));
    EXPECT_FALSE(install->logText().contains("s3cret"));
}

TEST_F(MailSenderTest, ARefusedLogInOrRecipientRemovesTheRowAndAClosedPortOrDeferralKeepsIt)
{
    SmtpServer server({.tls = true, .user = "clerk", .password = "right"});
    ASSERT_GT(server.port(), 0);
    storeInvoice();

    // A refused log-in: 535, logged without the password, the row removed.
    addAccount(server.port(), 1, "clerk", "s3cret pw");
    queue(1000, 1, 1000, "anna@example.com");
    ASSERT_TRUE(runPassesUntil([&] { return logged("Mail refused"); })) << senderLog().join("\n").toStdString();
    EXPECT_TRUE(senderLog().contains("Mail refused, remove the query (SMTP 535 5.7.8 Authentication credentials invalid)"))
        << senderLog().join("\n").toStdString();
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 0);
    EXPECT_FALSE(install->logText().contains("s3cret"));

    // A refused recipient: 550, the row removed.
    itemtest::exec("update Email_Account_Config set User_Password = 'right'");
    queue(1000, 1, 1000, "refuse@example.com");
    ASSERT_TRUE(runPassesUntil([&] { return count("select count(*) from Email_Query_Pool") == 0; }));
    EXPECT_TRUE(senderLog().contains("Mail refused, remove the query (SMTP 550 5.1.1 Mailbox refused)"));

    // A deferral: 451, the row kept.
    queue(1000, 1, 1000, "defer@example.com");
    ASSERT_TRUE(runPassesUntil([&] { return logged("Mail deferred, keep the query (SMTP 451"); }));
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 1);

    // Nobody listening: the row kept for the next pass.
    itemtest::exec(QStringLiteral("update Email_Account_Config set server_Port = %1").arg(closedPort()));
    ASSERT_TRUE(runPassesUntil([&] { return logged("No connection, keep the query (SMTP 0 "); }));
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 1);
    EXPECT_TRUE(server.mails().isEmpty());
    EXPECT_FALSE(install->logText().contains("right"));
}

TEST_F(MailSenderTest, TheAuthenticateFlagAloneDecidesTheLogInAndAServerWithoutStartTlsGetsNoPassword)
{
    SmtpServer plain({.user = "clerk", .password = "s3cret pw", .plainAuth = true});
    ASSERT_GT(plain.port(), 0);
    storeInvoice();

    // Flag off, user name stored: the mail goes without a log-in.
    addAccount(plain.port(), 0);
    queue(1000, 1, 1000, "anna@example.com, bad address@example.com");
    ASSERT_TRUE(runPassesUntil([&] { return plain.mails().size() == 1 && count("select count(*) from Email_Query_Pool") == 0; }));
    EXPECT_TRUE(plain.logIns().isEmpty());
    EXPECT_EQ(plain.mails()[0].value("rcpt").toVariant().toStringList(), QStringList({"anna@example.com"}));
    EXPECT_TRUE(senderLog().contains("Recipient dropped, \"bad address@example.com\": it holds a blank"));

    // Flag on, no STARTTLS offered: nothing is sent, no password crosses, the row stays.
    itemtest::exec("update Email_Account_Config set Authenticate_flag = 1");
    queue(1001, 1, 1000, "anna@example.com");
    ASSERT_TRUE(runPassesUntil([&] { return logged("No connection, keep the query"); }));
    EXPECT_TRUE(plain.logIns().isEmpty());
    EXPECT_EQ(plain.mails().size(), 1);
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 1);
}

TEST_F(MailSenderTest, RowsThatCannotBeSentAreRemovedWithALogLineAndThePassesGoOn)
{
    storeInvoice();
    // Without an account the row goes unsent.
    queue(1000, 1, 1000, "anna@example.com");
    ASSERT_TRUE(runPassesUntil([&] { return count("select count(*) from Email_Query_Pool") == 0; }));
    EXPECT_EQ(senderLog().mid(0, 2), QStringList({"Email Query Pool found", "No Email config found, remove the query"}));

    // An unknown type, a missing document and a row without a usable address: each removed, and a
    // later row still goes through the next passes.
    addAccount(closedPort(), 0);
    queue(1001, 7, 1000, "anna@example.com");
    queue(1002, 2, 4242, "anna@example.com");
    queue(1003, 1, 1000, "no-at-sign");
    ASSERT_TRUE(runPassesUntil([&] { return count("select count(*) from Email_Query_Pool") == 0; }))
        << senderLog().join("\n").toStdString();
    const QStringList log = senderLog();
    EXPECT_TRUE(log.contains("Unknown document type, remove the query"));
    EXPECT_TRUE(log.contains("Document BKG4242 not found, remove the query"));
    EXPECT_TRUE(log.contains("Recipient dropped, \"no-at-sign\": it must hold exactly one \"@\""));
    EXPECT_TRUE(log.contains("The mail has no recipient. Remove the query"));
    // The timer is armed again after each of them.
    queue(1004, 1, 1000, "anna@example.com");
    ASSERT_TRUE(runPassesUntil([&] { return logged("No connection, keep the query"); }));
}

TEST_F(MailSenderTest, AFailingServerIsLoggedOnceRetriedEverMoreSlowlyAndTheRowWaitsUntilItIsBack)
{
    // A server that stops: its port is then closed, the account as it was.
    int port = 0;
    {
        SmtpServer gone;
        port = gone.port();
    }
    ASSERT_GT(port, 0);
    screen->MailRetries = MailRetry();  // the real waits; no test waits for them
    addAccount(port, 0);
    storeInvoice();
    queue(1000, 1, 1000, "anna@example.com");

    std::vector<int> waits;
    for (int i = 0; i < 9; ++i)
        waits.push_back(onePass());
    EXPECT_EQ(waits, (std::vector<int>{10'000, 20'000, 40'000, 80'000, 160'000, 320'000, 600'000, 600'000, 600'000}));
    const QStringList failing = senderLog();
    ASSERT_EQ(failing.size(), 4) << failing.join("\n").toStdString();
    EXPECT_EQ(failing.mid(0, 3), QStringList({"Email Query Pool found", "Email config found", "Document Type=1"}));
    EXPECT_TRUE(failing[3].startsWith("No connection, keep the query (SMTP 0 ")) << failing[3].toStdString();
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 1);

    // Back on the same port: the next pass sends the row and says so once.
    ServerOptions samePort;
    samePort.port = port;
    SmtpServer back(samePort);
    ASSERT_EQ(back.port(), port) << back.startError().toStdString();
    EXPECT_EQ(onePass(), 10'000);
    ASSERT_EQ(back.mails().size(), 1);
    EXPECT_EQ(count("select count(*) from Email_Query_Pool"), 0);
    const QStringList afterwards = senderLog().mid(failing.size());
    ASSERT_EQ(afterwards.size(), 2) << afterwards.join("\n").toStdString();
    EXPECT_TRUE(afterwards[0].startsWith("Mail sent, remove the query (SMTP 250 "));
    EXPECT_EQ(afterwards[1], "sending works again");
}

TEST_F(MailSenderTest, AnAccountSavedInItsWindowIsTriedAtOnce)
{
    SmtpServer server;
    ASSERT_GT(server.port(), 0) << server.startError().toStdString();
    screen->MailRetries = MailRetry();
    addAccount(closedPort(), 0);
    storeInvoice();
    queue(1000, 1, 1000, "anna@example.com");
    for (int i = 0; i < 3; ++i)
        onePass();
    EXPECT_EQ(senderLog().size(), 4);

    // The sender waits 40 s for its next pass when the owner mends the port and saves.
    screen->tmrCallMailThread->setPeriod(screen->MailRetries.nextWaitMs());
    screen->tmrCallMailThread->setMode(Timer::Single);
    ASSERT_EQ(screen->tmrCallMailThread->Period(), 40'000);
    frmEmailConfig* config = frmEmailConfig::instance();
    config->show();
    ASSERT_EQ(config->txtPort->text(), "1");
    QTest::mouseClick(config->txtPort, Qt::LeftButton);
    config->txtPort->selectAll();
    QTest::keyClicks(config->txtPort, QString::number(server.port()));
    messages.clear();
    QTest::mouseClick(config->cmdSave, Qt::LeftButton);
    EXPECT_EQ(dialogs(), QStringList({"Email SMTP Account is updated."}));
    EXPECT_TRUE(screen->tmrCallMailThread->isCounting());
    EXPECT_EQ(screen->tmrCallMailThread->Period(), 0);

    ASSERT_TRUE(waitFor([&] { return server.mails().size() == 1 && count("select count(*) from Email_Query_Pool") == 0; }))
        << senderLog().join("\n").toStdString();
    waitFor([this] { return screen->tmrCallMailThread->isCounting(); });
    EXPECT_EQ(screen->tmrCallMailThread->Period(), 10'000);
    const QStringList log = senderLog();
    EXPECT_EQ(log.mid(4, 3), QStringList({"Email Query Pool found", "Email config found", "Document Type=1"}));
    EXPECT_TRUE(log.value(7).startsWith("Mail sent, remove the query (SMTP 250 "));
    EXPECT_EQ(log.value(8), "sending works again");
    delete config;
    flushDeletes();
}

// The sales screen's hidden button asks for the cash customer's client statistic from this day of
// May up to today; it is never shown, so the handler is called as its action would.
TEST_F(MailSenderTest, TheHiddenButtonPutsTheCashCustomersStatisticSinceMayIntoTheSendMailWindow)
{
    addAccount(25, 0);
    const QDate today = QDate::currentDate();
    const QDate from(today.year(), 5, today.day());
    itemtest::exec("insert into item_master (Item_ID, item_code, item_name, item_type) values "
                   "(9001, 'ITE9001', 'Lantern', '1')");
    const auto invoice = [](int id, const QDate& day, const char* time, int qty) {
        const QString when = day.toString("yyyy-MM-dd") + " " + time;
        itemtest::exec(QStringLiteral("insert into sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Customer_Code, "
                                      "last_update) values (%1, 'INV%1', 'CUC1000', '%2')")
                           .arg(id)
                           .arg(when));
        itemtest::exec(QStringLiteral("insert into sales_invoice_detail (Sales_Inv_No, Item_No, item_name, "
                                      "Sales_Inv_Qty, Return_Qty, item_Rent_Flag, last_update) values ('INV%1', "
                                      "'ITE9001', 'Lantern', %2, 0, 0, '%3')")
                           .arg(id)
                           .arg(qty)
                           .arg(when));
    };
    invoice(7001, from, "00:00:00", 2);
    invoice(7002, from.addDays(-1), "23:59:59", 50);  // the day before the first
    invoice(7003, today, "23:59:59", 1);

    screen->PushButton1_Action();
    frmSendMail* mail = frmSendMail::existing();
    ASSERT_NE(mail, nullptr);
    EXPECT_TRUE(mail->isVisible());
    EXPECT_EQ(mail->toAddressFld->toPlainText(), "");
    EXPECT_EQ(mail->subjectFld->text(), "Tavlora Shop Client Sales Statistic Report");
    const QString rule(88, '-');
    // From January to April the first day lies after today: nothing is counted.
    const QString sold = from <= today ? "Item No: ITE9001     Sold: 3    Lantern\n" : "";
    EXPECT_TRUE(mail->bodyFld->toPlainText().endsWith("\n" + rule + "\n\nCustomer Name: CASH\nItem Sold (Non-rental)\n" +
                                                      rule + "\n" + sold + "\n\nItem Sold (Rental)\n" + rule + "\n"))
        << mail->bodyFld->toPlainText().toStdString();
    mail->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

