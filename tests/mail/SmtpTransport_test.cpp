// The SMTP client against a real loopback server: TLS before any log-in, verified certificates,
// no log-in without one asked for, the server's refusals reported with their reply, and the
// message as it arrives (headers, UTF-8, CRLF, leading dots).
#include "MailTestSupport.h"

#include <QRegularExpression>

using namespace mailtest;

namespace {

class SmtpTransportTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_FALSE(certificates().authority.isEmpty()) << "openssl could not make certificates"; }

    // Sends one mail and waits for the end of the connection.
    SmtpOutcome send(int port, const QString& user = {}, const QString& password = {},
                     const QStringList& to = {"anna@example.com"}, EmailMessage mail = {})
    {
        SMTPSocket socket;
        socket.Address = "127.0.0.1";
        socket.Port = port;
        socket.Username = user;
        socket.Password = password;
        if (mail.fromAddress.isEmpty())
            mail.fromAddress = "shop@example.com";
        if (mail.subject.isEmpty())
            mail.subject = "Hello";
        mail.toAddresses = to;
        if (mail.bodyPlainText.isEmpty())
            mail.bodyPlainText = "Line one\nLine two\n";
        socket.Messages.append(mail);
        bool ended = false;
        socket.onError = [&] { ended = true; };
        socket.onServerError = [&](int code, const QString& line, const EmailMessage&) {
            serverErrors << QString::number(code) + "|" + line;
        };
        socket.onMailSent = [&] { ++sentEvents; };
        EXPECT_TRUE(socket.SendMail());
        EXPECT_TRUE(socket.isSending());
        EXPECT_TRUE(waitFor([&] { return ended; }));
        EXPECT_FALSE(socket.isSending());
        return socket.LastOutcome();
    }

    TrustTestAuthority trust;
    QStringList serverErrors;
    int sentEvents = 0;
};

}  // namespace

TEST_F(SmtpTransportTest, CredentialsGoOnlyAfterStartTlsWithAVerifiedCertificate)
{
    SmtpServer server({.tls = true, .user = "clerk", .password = "p'a ss "});
    ASSERT_GT(server.port(), 0) << server.startError().toStdString();

    const SmtpOutcome ok = send(server.port(), "clerk", "p'a ss ");
    EXPECT_EQ(ok.kind, SmtpOutcome::Delivered) << ok.replyText.toStdString();
    EXPECT_EQ(ok.replyCode, 250);
    EXPECT_EQ(sentEvents, 1);
    ASSERT_EQ(server.logIns().size(), 1);
    EXPECT_TRUE(server.logIns()[0].value("tls").toBool());
    EXPECT_TRUE(server.logIns()[0].value("ok").toBool());
    ASSERT_EQ(server.mails().size(), 1);
    EXPECT_TRUE(server.mails()[0].value("tls").toBool());
    EXPECT_TRUE(server.mails()[0].value("authenticated").toBool());

    // A wrong password: 535, refused for good, and the reply never carries the password.
    const SmtpOutcome refused = send(server.port(), "clerk", "wrong-secret");
    EXPECT_EQ(refused.kind, SmtpOutcome::Refused) << refused.replyText.toStdString();
    EXPECT_EQ(refused.replyCode, 535);
    EXPECT_FALSE(refused.replyText.contains("wrong-secret"));
    EXPECT_EQ(server.mails().size(), 1);
    ASSERT_EQ(serverErrors.size(), 1);
    EXPECT_TRUE(serverErrors[0].startsWith("535|535 ")) << serverErrors[0].toStdString();
}

TEST_F(SmtpTransportTest, WithoutStartTlsOrWithAnUntrustedCertificateNothingIsSent)
{
    // The server offers AUTH in the clear but no STARTTLS: the client refuses to log in.
    {
        SmtpServer plain({.user = "clerk", .password = "secret", .plainAuth = true});
        ASSERT_GT(plain.port(), 0) << plain.startError().toStdString();
        const SmtpOutcome o = send(plain.port(), "clerk", "secret");
        EXPECT_EQ(o.kind, SmtpOutcome::NotConnected);
        EXPECT_EQ(o.replyCode, 0);
        EXPECT_TRUE(plain.logIns().isEmpty());
        EXPECT_TRUE(plain.mails().isEmpty());
    }
    // A certificate the trusted authority did not sign: no TLS, no log-in, no mail.
    SmtpServer tls({.tls = true, .user = "clerk", .password = "secret"});
    ASSERT_GT(tls.port(), 0);
    SMTPSocket::setTrustedAuthorityFile(certificates().otherAuthority);
    const SmtpOutcome o = send(tls.port(), "clerk", "secret");
    EXPECT_EQ(o.kind, SmtpOutcome::NotConnected) << o.replyText.toStdString();
    EXPECT_TRUE(tls.logIns().isEmpty());
    EXPECT_TRUE(tls.mails().isEmpty());
    // Without credentials the client still insists on a good certificate once TLS is offered.
    EXPECT_EQ(send(tls.port()).kind, SmtpOutcome::NotConnected);
    EXPECT_TRUE(tls.mails().isEmpty());
    EXPECT_EQ(sentEvents, 0);
}

TEST_F(SmtpTransportTest, WithoutAUserNameThereIsNoLogInAndTlsIsUsedWhenOffered)
{
    SmtpServer tls({.tls = true, .user = "clerk", .password = "secret"});
    SmtpServer plain;
    ASSERT_GT(tls.port(), 0);
    ASSERT_GT(plain.port(), 0);

    EXPECT_EQ(send(tls.port()).kind, SmtpOutcome::Delivered);
    EXPECT_EQ(send(plain.port()).kind, SmtpOutcome::Delivered);
    EXPECT_TRUE(tls.logIns().isEmpty());
    ASSERT_EQ(tls.mails().size(), 1);
    EXPECT_TRUE(tls.mails()[0].value("tls").toBool());
    EXPECT_FALSE(tls.mails()[0].value("authenticated").toBool());
    ASSERT_EQ(plain.mails().size(), 1);
    EXPECT_FALSE(plain.mails()[0].value("tls").toBool());
}

TEST_F(SmtpTransportTest, RefusalsDeferralsAndAClosedPortEndAsTheirKind)
{
    SmtpServer server;
    ASSERT_GT(server.port(), 0);

    const SmtpOutcome refused = send(server.port(), {}, {}, {"anna@example.com", "refuse@example.com"});
    EXPECT_EQ(refused.kind, SmtpOutcome::Refused) << refused.replyText.toStdString();
    EXPECT_EQ(refused.replyCode, 550);
    EXPECT_EQ(refused.replyText, "550 5.1.1 Mailbox refused");
    EXPECT_TRUE(refused.endsQueuedMail());

    const SmtpOutcome deferred = send(server.port(), {}, {}, {"defer@example.com"});
    EXPECT_EQ(deferred.kind, SmtpOutcome::Deferred);
    EXPECT_EQ(deferred.replyCode, 451);
    EXPECT_FALSE(deferred.endsQueuedMail());

    const SmtpOutcome closed = send(closedPort());
    EXPECT_EQ(closed.kind, SmtpOutcome::NotConnected);
    EXPECT_EQ(closed.replyCode, 0);
    EXPECT_FALSE(closed.replyText.isEmpty());
    EXPECT_FALSE(closed.endsQueuedMail());

    EXPECT_EQ(serverErrors, QStringList({"550|550 5.1.1 Mailbox refused", "451|451 4.3.0 Try again later"}));
    EXPECT_TRUE(server.mails().isEmpty());
    EXPECT_EQ(sentEvents, 0);
}

TEST_F(SmtpTransportTest, TheMessageArrivesWithItsHeadersUtf8CrlfAndLeadingDotsIntact)
{
    SmtpServer server;
    ASSERT_GT(server.port(), 0);
    EmailMessage mail;
    mail.fromAddress = "shop@example.com";
    mail.ccAddresses = {"copy@example.com"};
    mail.subject = QString::fromUtf8("Grüße – Café");
    mail.bodyPlainText = QString::fromUtf8(".\n..two\n.one\rmixed\r\nCafé\nlast");
    mail.AppendHeader("X-Mailer", "Tavlora POS X-Mailer");

    ASSERT_EQ(send(server.port(), {}, {}, {"anna@example.com", "bob@example.com"}, mail).kind, SmtpOutcome::Delivered);
    ASSERT_EQ(server.mails().size(), 1);
    const QJsonObject got = server.mails()[0];
    EXPECT_EQ(got.value("from").toString(), "shop@example.com");
    EXPECT_EQ(got.value("rcpt").toVariant().toStringList(),
              QStringList({"anna@example.com", "bob@example.com", "copy@example.com"}));
    EXPECT_EQ(bodyOf(got), QString::fromUtf8(".\r\n..two\r\n.one\r\nmixed\r\nCafé\r\nlast\r\n"));
    EXPECT_EQ(headerOf(got, "From"), "shop@example.com");
    EXPECT_EQ(headerOf(got, "To"), "anna@example.com, bob@example.com");
    EXPECT_EQ(headerOf(got, "Cc"), "copy@example.com");
    EXPECT_EQ(headerOf(got, "X-Mailer"), "Tavlora POS X-Mailer");
    EXPECT_EQ(headerOf(got, "Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_TRUE(QRegularExpression("^<[0-9a-f]{16}\\.[0-9a-f]{16}@example\\.com>$").match(headerOf(got, "Message-ID")).hasMatch());
    EXPECT_FALSE(headerOf(got, "Date").isEmpty());
    const QString subject = headerOf(got, "Subject");
    EXPECT_TRUE(subject.startsWith("=?UTF-8?B?")) << subject.toStdString();
    EXPECT_EQ(QByteArray::fromBase64(subject.mid(10, subject.size() - 12).toLatin1()), mail.subject.toUtf8());
}

TEST_F(SmtpTransportTest, MessagesAndServersOutsideTheRulesAreRefusedBeforeAnyConnection)
{
    struct Case {
        const char* what;
        QString server;
        EmailMessage mail;
    };
    auto mail = [](QString from, QStringList to, QString subject) {
        EmailMessage m;
        m.fromAddress = from;
        m.toAddresses = to;
        m.subject = subject;
        return m;
    };
    const Case cases[] = {
        {"CR in a recipient", "127.0.0.1", mail("a@b.c", {"x@y.z\r\nRCPT TO:<z@z.z>"}, "s")},
        {"LF in the subject", "127.0.0.1", mail("a@b.c", {"x@y.z"}, "s\nBcc: z@z.z")},
        {"no recipient", "127.0.0.1", mail("a@b.c", {}, "s")},
        {"angle bracket in the sender", "127.0.0.1", mail("a@b.c>", {"x@y.z"}, "s")},
        {"a URL for a server", "smtp://127.0.0.1/x", mail("a@b.c", {"x@y.z"}, "s")},
        {"a server with a path", "127.0.0.1/../x", mail("a@b.c", {"x@y.z"}, "s")},
    };
    for (const Case& c : cases) {
        SMTPSocket socket;
        socket.Address = c.server;
        socket.Port = 2525;
        socket.Messages.append(c.mail);
        bool ended = false;
        socket.onError = [&] { ended = true; };
        socket.SendMail();
        ASSERT_TRUE(waitFor([&] { return ended; })) << c.what;
        EXPECT_NE(socket.LastOutcome().kind, SmtpOutcome::Delivered) << c.what;
        EXPECT_FALSE(socket.LastOutcome().replyText.isEmpty()) << c.what;
    }
    EXPECT_EQ(SMTPSocket::serverNameProblem("mail.example.com"), "");
    EXPECT_EQ(SMTPSocket::serverNameProblem("::1"), "");
    EXPECT_NE(SMTPSocket::serverNameProblem("256.1.1.1"), "");
    EXPECT_NE(SMTPSocket::serverNameProblem("bad_host"), "");
}
