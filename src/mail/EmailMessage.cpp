#include "mail/EmailMessage.h"

#include <QRandomGenerator>
#include <QRegularExpression>

namespace MailText {

QStringList splitAddresses(const QString& list)
{
    static const QRegularExpression separators(QStringLiteral("[,\\r\\n]"));
    QStringList out;
    for (const QString& piece : list.split(separators)) {
        const QString address = piece.trimmed();
        if (!address.isEmpty())
            out << address;
    }
    return out;
}

QString addressProblem(const QString& address)
{
    for (const QChar c : address) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Control)
            return QStringLiteral("it holds a control character");
    }
    for (const QChar c : address) {
        if (c.isSpace())
            return QStringLiteral("it holds a blank");
        if (c == QLatin1Char('<') || c == QLatin1Char('>'))
            return QStringLiteral("it holds \"<\" or \">\"");
    }
    if (address.count(QLatin1Char('@')) != 1)
        return QStringLiteral("it must hold exactly one \"@\"");
    return QString();
}

namespace {

bool holdsLineBreak(const QString& text)
{
    return text.contains(QLatin1Char('\r')) || text.contains(QLatin1Char('\n'));
}

bool validHeaderName(const QString& name)
{
    if (name.isEmpty())
        return false;
    for (const QChar c : name) {
        const ushort u = c.unicode();
        if (u <= 0x20 || u >= 0x7F || c == QLatin1Char(':'))
            return false;
    }
    return true;
}

QString refusedAddress(const QString& role, const QString& address, const QString& problem)
{
    return QStringLiteral("The %1 address \"%2\" is refused: %3.").arg(role, address, problem);
}

bool isAscii(const QString& text)
{
    for (const QChar c : text)
        if (c.unicode() >= 0x80)
            return false;
    return true;
}

// RFC 2047 encoded words of at most 45 UTF-8 bytes each, never cut inside a character.
QByteArray encodedSubject(const QString& subject)
{
    const QByteArray utf8 = subject.toUtf8();
    QList<QByteArray> words;
    int start = 0;
    while (start < utf8.size()) {
        int end = qMin(start + 45, int(utf8.size()));
        while (end < utf8.size() && end > start && (uchar(utf8.at(end)) & 0xC0) == 0x80)
            --end;
        words << "=?UTF-8?B?" + utf8.mid(start, end - start).toBase64() + "?=";
        start = end;
    }
    return words.join("\r\n ");
}

QByteArray crlfBody(const QString& body)
{
    QString text = body;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    QByteArray bytes = text.toUtf8();
    if (!bytes.endsWith("\r\n"))
        bytes += "\r\n";
    return bytes;
}

}  // namespace

QString messageProblem(const EmailMessage& mail)
{
    if (const QString p = addressProblem(mail.fromAddress); !p.isEmpty())
        return refusedAddress(QStringLiteral("sender"), mail.fromAddress, p);
    for (const QString& a : mail.toAddresses)
        if (const QString p = addressProblem(a); !p.isEmpty())
            return refusedAddress(QStringLiteral("To"), a, p);
    for (const QString& a : mail.ccAddresses)
        if (const QString p = addressProblem(a); !p.isEmpty())
            return refusedAddress(QStringLiteral("CC"), a, p);
    if (mail.toAddresses.isEmpty() && mail.ccAddresses.isEmpty())
        return QStringLiteral("The mail has no recipient.");
    if (holdsLineBreak(mail.subject))
        return QStringLiteral("The subject must not hold a line break.");
    for (const auto& [name, value] : mail.headers)
        if (!validHeaderName(name) || holdsLineBreak(value))
            return QStringLiteral("The header \"%1\" is refused.").arg(name);
    return QString();
}

QByteArray wireForm(const EmailMessage& mail, const QDateTime& date, const QString& messageId)
{
    QByteArray out;
    auto header = [&out](const char* name, const QByteArray& value) {
        out += name;
        out += ": ";
        out += value;
        out += "\r\n";
    };
    header("Date", date.toString(Qt::RFC2822Date).toLatin1());
    header("From", mail.fromAddress.toUtf8());
    if (!mail.toAddresses.isEmpty())
        header("To", mail.toAddresses.join(QStringLiteral(", ")).toUtf8());
    if (!mail.ccAddresses.isEmpty())
        header("Cc", mail.ccAddresses.join(QStringLiteral(", ")).toUtf8());
    header("Subject", isAscii(mail.subject) ? mail.subject.toLatin1() : encodedSubject(mail.subject));
    header("Message-ID", "<" + messageId.toUtf8() + ">");
    header("MIME-Version", "1.0");
    header("Content-Type", "text/plain; charset=UTF-8");
    header("Content-Transfer-Encoding", "8bit");
    for (const auto& [name, value] : mail.headers) {
        out += name.toLatin1() + ": " + value.toUtf8() + "\r\n";
    }
    out += "\r\n";
    out += crlfBody(mail.bodyPlainText);
    return out;
}

QString newMessageId(const QString& fromAddress)
{
    const int at = fromAddress.indexOf(QLatin1Char('@'));
    QString domain = at >= 0 ? fromAddress.mid(at + 1) : QString();
    if (domain.isEmpty())
        domain = QStringLiteral("localhost");
    const quint64 a = QRandomGenerator::global()->generate64();
    const quint64 b = QRandomGenerator::global()->generate64();
    return QStringLiteral("%1.%2@%3").arg(a, 16, 16, QLatin1Char('0')).arg(b, 16, 16, QLatin1Char('0')).arg(domain);
}

}  // namespace MailText
