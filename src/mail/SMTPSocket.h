#pragma once
// The SMTP client of the program's two senders (the sales screen's background sender and the
// send-mail window): where to send (server, port, optional log-in), a list of plain-text messages
// and three events. SendMail returns at once; the messages go out on a thread of the socket's own,
// one libcurl handle per message, and the events arrive on the socket's thread:
//   ServerError  the server refused a step of a message (reply code, reply line, the message);
//   MailSent     every message of the send was delivered;
//   Error        the send is over (always raised last, whatever happened); LastOutcome() says how.
// Security: credentials go only over TLS (STARTTLS, or SMTPS on port 465), otherwise STARTTLS is
// used when the server offers it; certificates are always verified; the server name must be a host
// name or an IP address; no protocol trace is kept beyond the server's last reply line, and the
// password never appears in it.
#include "mail/EmailMessage.h"

#include <QObject>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

// How the last message of a send ended.
struct SmtpOutcome {
    enum Kind {
        None,          // nothing sent yet
        Delivered,     // the server accepted the message
        Refused,       // a 5xx reply: the server will not take it as it is
        Deferred,      // a 4xx reply: try again later
        NotConnected,  // no usable connection: unreachable, time-out, TLS or certificate failure
        NotSent        // refused before connecting: the message breaks the mail rules
    };
    Kind kind = None;
    int replyCode = 0;   // the server's reply code; 0 when the server said nothing to the point
    QString replyText;   // the server's reply line, or what went wrong without one

    // Whether a queued mail is finished with (sent, or never sendable as it is).
    bool endsQueuedMail() const { return kind == Delivered || kind == Refused || kind == NotSent; }
};

class SMTPSocket : public QObject {
    Q_OBJECT
public:
    explicit SMTPSocket(QObject* parent = nullptr);
    ~SMTPSocket() override;  // stops a send under way and waits for its thread

    QString Address;   // host name or IP address
    int Port = 0;      // 0 means the standard SMTP port 25; 465 is SMTPS
    QString Username;  // the socket logs in when it is not empty
    QString Password;  // used as typed; never logged or shown
    QList<EmailMessage> Messages;  // waiting to be sent; SendMail takes them

    int effectivePort() const { return Port == 0 ? 25 : Port; }

    // Starts sending the listed messages and returns at once: false, with the list kept, while an
    // earlier send is still under way.
    bool SendMail();
    bool isSending() const { return sending_; }
    const SmtpOutcome& LastOutcome() const { return outcome_; }

    // Why the server name cannot be used ("" when it can).
    static QString serverNameProblem(const QString& name);

    // Test seams: the certificate authority to trust instead of the system store ("" for the
    // system store), and the connect and total time-outs in milliseconds (0 restores the defaults).
    static void setTrustedAuthorityFile(const QString& caFile);
    static void setTimeouts(int connectMs, int totalMs);

    std::function<void(int code, const QString& line, const EmailMessage& mail)> onServerError;
    std::function<void()> onMailSent;
    std::function<void()> onError;

    struct Job;  // what one send takes to its thread

private:
    void run(std::shared_ptr<Job> job);
    void finished(SmtpOutcome outcome, bool allDelivered);

    std::thread thread_;
    std::shared_ptr<std::atomic<bool>> abort_ = std::make_shared<std::atomic<bool>>(false);
    bool sending_ = false;
    SmtpOutcome outcome_;
};
