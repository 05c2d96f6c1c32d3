#pragma once
// Real SMTP exchanges for the mail tests: a throw-away certificate authority and server
// certificate for 127.0.0.1 made with the openssl tool, and the loopback server of
// smtp_test_server.py, started and stopped by the test that uses it.
#include "mail/SMTPSocket.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Readable failures.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << '[' << l.join("|").toStdString() << ']'; }

namespace mailtest {

// The authority and the server's key and certificate, made once per test program.
struct Certificates {
    QString authority;    // ca.pem: what the client is told to trust
    QString serverCert;
    QString serverKey;
    QString otherAuthority;  // an authority that signed nothing of the server's
};

inline bool runOpenssl(const QStringList& args, const QString& dir)
{
    QProcess p;
    p.setWorkingDirectory(dir);
    p.start(QStringLiteral("openssl"), args);
    return p.waitForFinished(60000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

inline const Certificates& certificates()
{
    static QTemporaryDir dir;
    static Certificates made = [] {
        const QString d = dir.path();
        QFile ext(d + "/server.ext");
        ext.open(QIODevice::WriteOnly);
        ext.write("subjectAltName=IP:127.0.0.1,DNS:localhost\nbasicConstraints=CA:FALSE\n");
        ext.close();
        const bool ok =
            runOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "ca.key", "-out", "ca.pem",
                        "-days", "2", "-subj", "/CN=Tavlora Test CA"}, d) &&
            runOpenssl({"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-keyout", "other.key", "-out", "other.pem",
                        "-days", "2", "-subj", "/CN=Other Test CA"}, d) &&
            runOpenssl({"req", "-newkey", "rsa:2048", "-nodes", "-keyout", "server.key", "-out", "server.csr", "-subj",
                        "/CN=127.0.0.1"}, d) &&
            runOpenssl({"x509", "-req", "-in", "server.csr", "-CA", "ca.pem", "-CAkey", "ca.key", "-CAcreateserial",
                        "-out", "server.pem", "-days", "2", "-extfile", "server.ext"}, d);
        Certificates c;
        if (ok) {
            c.authority = d + "/ca.pem";
            c.serverCert = d + "/server.pem";
            c.serverKey = d + "/server.key";
            c.otherAuthority = d + "/other.pem";
        }
        return c;
    }();
    return made;
}

struct ServerOptions {
    bool tls = false;
    QString user;      // the log-in the server accepts; empty: no AUTH offered
    QString password;
    bool plainAuth = false;  // offer AUTH without TLS
    int port = 0;            // 0: a free port
};

class SmtpServer {
public:
    explicit SmtpServer(const ServerOptions& options = {})
    {
        events_ = dir_.filePath("events.jsonl");
        QStringList args{testDataPath("mail/smtp_test_server.py"), "--events", events_};
        if (options.tls)
            args << "--tls" << certificates().serverCert << certificates().serverKey;
        if (!options.user.isEmpty())
            args << "--user" << options.user << "--password" << options.password;
        if (options.plainAuth)
            args << "--plain-auth";
        if (options.port > 0)
            args << "--port" << QString::number(options.port);
        process_.setProgram("/usr/bin/python3");
        process_.setArguments(args);
        process_.setProcessChannelMode(QProcess::SeparateChannels);
        process_.start();
        if (!process_.waitForStarted(10000))
            return;
        while (process_.waitForReadyRead(20000)) {
            const QByteArray line = process_.readLine().trimmed();
            if (line.startsWith("READY ")) {
                port_ = line.mid(6).toInt();
                break;
            }
        }
    }

    ~SmtpServer()
    {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.closeWriteChannel();  // the server stops when its input ends
        if (!process_.waitForFinished(10000)) {
            process_.kill();
            process_.waitForFinished(5000);
        }
    }

    int port() const { return port_; }
    QString startError() const { return QString::fromUtf8(const_cast<QProcess&>(process_).readAllStandardError()); }

    QList<QJsonObject> events(const QString& kind) const
    {
        QList<QJsonObject> out;
        QFile f(events_);
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QByteArray& line : f.readAll().split('\n')) {
            const QJsonObject o = QJsonDocument::fromJson(line).object();
            if (o.value("event").toString() == kind)
                out << o;
        }
        return out;
    }
    QList<QJsonObject> mails() const { return events("mail"); }
    QList<QJsonObject> logIns() const { return events("auth"); }

private:
    QTemporaryDir dir_;
    QString events_;
    QProcess process_;
    int port_ = 0;
};

// A port on 127.0.0.1 that nothing listens on.
inline int closedPort()
{
    return 1;  // tcpmux: privileged and unused on a test machine
}

// Runs the event loop until `done` holds or a generous bound passes (a hang fails, a slow machine
// does not).
inline bool waitFor(const std::function<bool()>& done, int boundMs = 60000)
{
    for (int waited = 0; waited < boundMs; waited += 5) {
        if (done())
            return true;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QThread::msleep(5);
    }
    return done();
}

// Trusts the test authority for the life of the fixture and shortens the time-outs.
class TrustTestAuthority {
public:
    explicit TrustTestAuthority(const QString& file = certificates().authority)
    {
        SMTPSocket::setTrustedAuthorityFile(file);
        SMTPSocket::setTimeouts(10000, 30000);
    }
    ~TrustTestAuthority()
    {
        SMTPSocket::setTrustedAuthorityFile(QString());
        SMTPSocket::setTimeouts(0, 0);
    }
};

// The body of a received mail (after the header block), with the line ends it came with.
inline QString bodyOf(const QJsonObject& mail)
{
    const QString data = mail.value("data").toString();
    const int split = data.indexOf("\r\n\r\n");
    return split < 0 ? QString() : data.mid(split + 4);
}

inline QString headerOf(const QJsonObject& mail, const QString& name)
{
    const QString data = mail.value("data").toString();
    const QString head = data.left(data.indexOf("\r\n\r\n"));
    for (const QString& line : head.split("\r\n"))
        if (line.startsWith(name + ": ", Qt::CaseInsensitive))
            return line.mid(name.size() + 2);
    return QString();
}

}  // namespace mailtest
