#pragma once
// One plain-text mail as the senders build it, the rules its addresses and subject must meet, and
// its form on the wire. No HTML part and no attachment: the program's mails are plain text.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct EmailMessage {
    QString fromAddress;
    QStringList toAddresses;
    QStringList ccAddresses;
    QString subject;
    QString bodyPlainText;                     // any line ends; sent with CRLF
    QList<QPair<QString, QString>> headers;    // extra headers, name and value, in order

    void AppendHeader(const QString& name, const QString& value) { headers.append({name, value}); }
    void AddRecipient(const QString& address) { toAddresses.append(address); }
    void AddCCRecipient(const QString& address) { ccAddresses.append(address); }
};

namespace MailText {

// An address list as typed or stored: split at ",", CR and LF, each piece trimmed, empty pieces
// skipped.
QStringList splitAddresses(const QString& list);

// Why an address cannot be used ("" when it can): control characters, blanks, "<" or ">", or not
// exactly one "@". A refused address never reaches a header or an SMTP command.
QString addressProblem(const QString& address);

// Why the mail cannot be sent as it is ("" when it can): a refused sender or recipient address, no
// recipient at all, a subject with CR or LF, or an extra header that could break the header block.
QString messageProblem(const EmailMessage& mail);

// The whole message as it goes on the wire: Date, From, To, Cc, Subject (encoded when not ASCII),
// Message-ID, the MIME headers of UTF-8 plain text and the extra headers, then the body with CRLF
// line ends. The SMTP transport stuffs leading dots. `messageId` is given without angle brackets.
QByteArray wireForm(const EmailMessage& mail, const QDateTime& date, const QString& messageId);

// A new Message-ID (without angle brackets) under the sender's domain.
QString newMessageId(const QString& fromAddress);

}  // namespace MailText
