#pragma once
// Another client of the database, as a shell or a backup tool is: the sqlcipher shell in its own
// process opens the file with the key, runs one query and closes it. Its close checkpoints and
// deletes the -wal when it finds no other process holding the database.
#include <QFile>
#include <QProcess>
#include <QString>

// The query's last line of output; a null text when the shell could not run or failed.
inline QString outsideQuery(const QString& databasePath, const QString& keyPath, const QString& sql)
{
    QFile keyFile(keyPath);
    if (!keyFile.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray key = keyFile.readAll().trimmed();
    QProcess shell;
    // The key goes in on standard input, never on the command line.
    shell.start(QStringLiteral("sqlcipher"), {QStringLiteral("-batch"), databasePath});
    if (!shell.waitForStarted(10000))
        return QString();
    shell.write("PRAGMA key = '" + key + "';\n" + sql.toUtf8() + "\n.quit\n");
    shell.closeWriteChannel();
    if (!shell.waitForFinished(30000) || shell.exitStatus() != QProcess::NormalExit || shell.exitCode() != 0)
        return QString();
    const QList<QByteArray> lines = shell.readAllStandardOutput().trimmed().split('\n');
    return QString::fromUtf8(lines.isEmpty() ? QByteArray() : lines.last().trimmed());
}
