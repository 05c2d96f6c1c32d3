#include "mail/SMTPSocket.h"

#include <QRegularExpression>
#include <curl/curl.h>
#include <mutex>

namespace {

constexpr int kDefaultConnectMs = 15000;
constexpr int kDefaultTotalMs = 60000;

std::mutex g_seamMutex;
QString g_authorityFile;
std::atomic<int> g_connectMs{kDefaultConnectMs};
std::atomic<int> g_totalMs{kDefaultTotalMs};

void initCurl()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// What one transfer keeps of the dialogue: the server's last reply line before QUIT. The client's
// own lines (the log-in among them) are never kept.
struct Dialogue {
    QByteArray lastReply;
    bool quitSent = false;
    const std::atomic<bool>* abort = nullptr;
    QByteArray payload;
    qsizetype sent = 0;
};

int onDebug(CURL*, curl_infotype type, char* data, size_t size, void* user)
{
    auto* d = static_cast<Dialogue*>(user);
    if (type == CURLINFO_HEADER_OUT) {
        if (size >= 4 && qstrnicmp(data, "QUIT", 4) == 0)
            d->quitSent = true;
    } else if (type == CURLINFO_HEADER_IN && !d->quitSent) {
        for (const QByteArray& line : QByteArray(data, qsizetype(size)).split('\n')) {
            const QByteArray trimmed = line.trimmed();
            if (!trimmed.isEmpty())
                d->lastReply = trimmed.left(512);
        }
    }
    return 0;
}

size_t onRead(char* buffer, size_t size, size_t count, void* user)
{
    auto* d = static_cast<Dialogue*>(user);
    const qsizetype room = qsizetype(size * count);
    const qsizetype n = qMin(room, d->payload.size() - d->sent);
    memcpy(buffer, d->payload.constData() + d->sent, size_t(n));
    d->sent += n;
    return size_t(n);
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Dialogue*>(user)->abort->load() ? 1 : 0;
}

QString withoutSecret(QString text, const QString& secret)
{
    if (!secret.isEmpty())
        text.replace(secret, QStringLiteral("****"));
    return text;
}

}  // namespace

struct SMTPSocket::Job {
    QString address;
    int port = 25;
    QString username;
    QString password;
    QList<EmailMessage> messages;
    QString authorityFile;
    int connectMs = kDefaultConnectMs;
    int totalMs = kDefaultTotalMs;
};

namespace {

SmtpOutcome sendOne(const SMTPSocket::Job& job, const EmailMessage& mail, const std::atomic<bool>& abort);

}  // namespace

SMTPSocket::SMTPSocket(QObject* parent) : QObject(parent)
{
    initCurl();
}

SMTPSocket::~SMTPSocket()
{
    abort_->store(true);
    if (thread_.joinable())
        thread_.join();
}

QString SMTPSocket::serverNameProblem(const QString& name)
{
    static const QRegularExpression ipv4(QStringLiteral("^(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})\\.(\\d{1,3})$"));
    static const QRegularExpression ipv6(QStringLiteral("^[0-9A-Fa-f:.]+$"));
    static const QRegularExpression host(QStringLiteral(
        "^[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?(\\.[A-Za-z0-9]([A-Za-z0-9-]{0,61}[A-Za-z0-9])?)*\\.?$"));
    if (name.isEmpty())
        return QStringLiteral("The SMTP server name is empty.");
    const QRegularExpressionMatch quad = ipv4.match(name);
    if (quad.hasMatch()) {
        for (int i = 1; i <= 4; ++i)
            if (quad.captured(i).toInt() > 255)
                return QStringLiteral("The SMTP server address \"%1\" is not an IP address.").arg(name);
        return QString();
    }
    if (name.contains(QLatin1Char(':'))) {
        if (ipv6.match(name).hasMatch())
            return QString();  // libcurl's URL parser checks the form itself
        return QStringLiteral("The SMTP server address \"%1\" is not an IP address.").arg(name);
    }
    if (name.size() > 253 || !host.match(name).hasMatch())
        return QStringLiteral("The SMTP server name \"%1\" is not a host name.").arg(name);
    return QString();
}

void SMTPSocket::setTrustedAuthorityFile(const QString& caFile)
{
    std::lock_guard lock(g_seamMutex);
    g_authorityFile = caFile;
}

void SMTPSocket::setTimeouts(int connectMs, int totalMs)
{
    g_connectMs = connectMs > 0 ? connectMs : kDefaultConnectMs;
    g_totalMs = totalMs > 0 ? totalMs : kDefaultTotalMs;
}

bool SMTPSocket::SendMail()
{
    if (sending_)
        return false;
    if (thread_.joinable())
        thread_.join();  // the previous send has reported its end already
    auto job = std::make_shared<Job>();
    job->address = Address;
    job->port = effectivePort();
    job->username = Username;
    job->password = Password;
    job->messages = Messages;
    Messages.clear();
    {
        std::lock_guard lock(g_seamMutex);
        job->authorityFile = g_authorityFile;
    }
    job->connectMs = g_connectMs;
    job->totalMs = g_totalMs;
    sending_ = true;
    thread_ = std::thread([this, job] { run(job); });
    return true;
}

void SMTPSocket::run(std::shared_ptr<Job> job)
{
    SmtpOutcome last;
    bool allDelivered = true;
    for (const EmailMessage& mail : job->messages) {
        if (abort_->load())
            return;  // the socket is going away: nobody is left to tell
        last = sendOne(*job, mail, *abort_);
        if (last.kind != SmtpOutcome::Delivered) {
            allDelivered = false;
            if (last.replyCode >= 400) {
                QMetaObject::invokeMethod(
                    this,
                    [this, code = last.replyCode, text = last.replyText, mail] {
                        if (onServerError)
                            onServerError(code, text, mail);
                    },
                    Qt::QueuedConnection);
            }
        }
    }
    if (abort_->load())
        return;
    QMetaObject::invokeMethod(
        this, [this, last, allDelivered] { finished(last, allDelivered); }, Qt::QueuedConnection);
}

void SMTPSocket::finished(SmtpOutcome outcome, bool allDelivered)
{
    if (thread_.joinable())
        thread_.join();  // it has posted this as its last act
    sending_ = false;
    outcome_ = std::move(outcome);
    if (allDelivered && onMailSent)
        onMailSent();
    if (onError)
        onError();
}

namespace {

SmtpOutcome sendOne(const SMTPSocket::Job& job, const EmailMessage& mail, const std::atomic<bool>& abort)
{
    SmtpOutcome out;
    if (const QString problem = SMTPSocket::serverNameProblem(job.address); !problem.isEmpty()) {
        out.kind = SmtpOutcome::NotConnected;
        out.replyText = problem;
        return out;
    }
    if (job.port < 1 || job.port > 65535) {
        out.kind = SmtpOutcome::NotConnected;
        out.replyText = QStringLiteral("The SMTP port %1 is out of range.").arg(job.port);
        return out;
    }
    if (const QString problem = MailText::messageProblem(mail); !problem.isEmpty()) {
        out.kind = SmtpOutcome::NotSent;
        out.replyText = problem;
        return out;
    }

    Dialogue dialogue;
    dialogue.abort = &abort;
    dialogue.payload = MailText::wireForm(mail, QDateTime::currentDateTime(), MailText::newMessageId(mail.fromAddress));

    const bool logIn = !job.username.isEmpty();
    const bool smtps = job.port == 465;
    CURLU* url = curl_url();
    const QString host = job.address.contains(QLatin1Char(':')) ? QStringLiteral("[%1]").arg(job.address) : job.address;
    CURLUcode urlResult = curl_url_set(url, CURLUPART_SCHEME, smtps ? "smtps" : "smtp", 0);
    if (urlResult == CURLUE_OK)
        urlResult = curl_url_set(url, CURLUPART_HOST, host.toUtf8().constData(), 0);
    if (urlResult == CURLUE_OK)
        urlResult = curl_url_set(url, CURLUPART_PORT, QByteArray::number(job.port).constData(), 0);
    if (urlResult != CURLUE_OK) {
        curl_url_cleanup(url);
        out.kind = SmtpOutcome::NotConnected;
        out.replyText = QStringLiteral("The SMTP server name \"%1\" is refused.").arg(job.address);
        return out;
    }

    CURL* curl = curl_easy_init();
    char errorBuffer[CURL_ERROR_SIZE] = {0};
    curl_slist* recipients = nullptr;
    for (const QString& a : mail.toAddresses + mail.ccAddresses)
        recipients = curl_slist_append(recipients, ("<" + a.toUtf8() + ">").constData());
    const QByteArray from = "<" + mail.fromAddress.toUtf8() + ">";
    const QByteArray user = job.username.toUtf8();
    const QByteArray password = job.password.toUtf8();
    const QByteArray authority = job.authorityFile.toLocal8Bit();

    curl_easy_setopt(curl, CURLOPT_CURLU, url);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, long(job.connectMs));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(job.totalMs));
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(curl, CURLOPT_USE_SSL, long(logIn ? CURLUSESSL_ALL : CURLUSESSL_TRY));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!authority.isEmpty())
        curl_easy_setopt(curl, CURLOPT_CAINFO, authority.constData());
    if (logIn) {
        curl_easy_setopt(curl, CURLOPT_USERNAME, user.constData());
        curl_easy_setopt(curl, CURLOPT_PASSWORD, password.constData());
    }
    curl_easy_setopt(curl, CURLOPT_MAIL_FROM, from.constData());
    curl_easy_setopt(curl, CURLOPT_MAIL_RCPT, recipients);
    curl_easy_setopt(curl, CURLOPT_UPLOAD, 1L);
    curl_easy_setopt(curl, CURLOPT_INFILESIZE_LARGE, curl_off_t(dialogue.payload.size()));
    curl_easy_setopt(curl, CURLOPT_READFUNCTION, onRead);
    curl_easy_setopt(curl, CURLOPT_READDATA, &dialogue);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &dialogue);
    // The debug hook only keeps the server's last reply; nothing of the dialogue is printed.
    curl_easy_setopt(curl, CURLOPT_VERBOSE, 1L);
    curl_easy_setopt(curl, CURLOPT_DEBUGFUNCTION, onDebug);
    curl_easy_setopt(curl, CURLOPT_DEBUGDATA, &dialogue);

    const CURLcode result = curl_easy_perform(curl);
    const QByteArray reply = dialogue.lastReply;  // before the clean-up's QUIT
    curl_easy_cleanup(curl);
    curl_slist_free_all(recipients);
    curl_url_cleanup(url);

    const int code = reply.size() >= 3 ? reply.left(3).toInt() : 0;
    if (result == CURLE_OK) {
        out.kind = SmtpOutcome::Delivered;
        out.replyCode = code;
        out.replyText = QString::fromUtf8(reply);
    } else if (code >= 400 && code <= 599) {
        out.kind = code >= 500 ? SmtpOutcome::Refused : SmtpOutcome::Deferred;
        out.replyCode = code;
        out.replyText = QString::fromUtf8(reply);
    } else {
        out.kind = SmtpOutcome::NotConnected;
        out.replyText = QString::fromUtf8(errorBuffer[0] ? errorBuffer : curl_easy_strerror(result));
    }
    out.replyText = withoutSecret(out.replyText, job.password);
    return out;
}

}  // namespace
