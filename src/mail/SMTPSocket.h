#pragma once
// The SMTP client that the sales screen holds for its background mail sender: where to send
// (server, port, optional log-in) and the three events the sender listens to. The sender sets the
// server from the stored mail account before each send; the transport itself is the mail
// sender's. Error is raised at the end of every connection, successful or not.
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// One mail as handed to the socket.
struct EmailMessage {
    QString fromAddress;
    QStringList toAddresses;
    QStringList ccAddresses;
    QString subject;
    QString bodyPlainText;
    QString bodyHTML;
    QString attachmentPath;  // one attachment, empty for none
    QStringList headers;     // extra header lines ("Name: value")
};

class SMTPSocket : public QObject {
    Q_OBJECT
public:
    explicit SMTPSocket(QObject* parent = nullptr);

    QString Address;   // server name; empty until the sender sets it
    int Port = 0;      // 0 means the standard SMTP port 25
    QString Username;  // set only when the account logs in
    QString Password;  // used as typed; never logged or shown

    int effectivePort() const { return Port == 0 ? 25 : Port; }

    // The server answered a command with an error reply.
    std::function<void(int code, const QString& line, const EmailMessage& mail)> onServerError;
    // Every handed mail was processed, just before QUIT.
    std::function<void()> onMailSent;
    // The connection failed or ended.
    std::function<void()> onError;
};
