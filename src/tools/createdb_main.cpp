// tavlora-createdb: writes a new encrypted "RSDB.rsd" with every table, creating the installation
// key when there is none. Never overwrites an existing database.
//
//   tavlora-createdb [--folder DIR] [--db-version N] [--owner]
//
// --owner reads the owner's password (user 1000, administrator) from standard input.
#include "app/PrivateFile.h"
#include "data/DatabaseCreator.h"

#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    PrivateFile::restrictUmask();  // the database, its key and journal are the owner's alone
    QCoreApplication app(argc, argv);
    QString folder = QCoreApplication::applicationDirPath();
    int version = 4;
    bool owner = false;
    const QStringList args = QCoreApplication::arguments();
    QTextStream err(stderr);
    QTextStream out(stdout);
    for (int i = 1; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--folder") && i + 1 < args.size()) {
            folder = args[++i];
        } else if (a == QLatin1String("--db-version") && i + 1 < args.size()) {
            bool ok = false;
            version = args[++i].toInt(&ok);
            if (!ok) {
                err << "--db-version takes a number from 1 to 4\n";
                return 2;
            }
        } else if (a == QLatin1String("--owner")) {
            owner = true;
        } else {
            err << "usage: tavlora-createdb [--folder DIR] [--db-version N] [--owner]\n";
            return 2;
        }
    }
    QString password;
    if (owner) {
        err << "Owner password (user 1000): " << Qt::flush;
        std::string line;
        if (!std::getline(std::cin, line) || line.empty()) {
            err << "\nNo password given; nothing was created.\n";
            return 2;
        }
        password = QString::fromStdString(line);
        std::fill(line.begin(), line.end(), '\0');
    }
    const DatabaseCreator::Result r = DatabaseCreator::create(folder, version, password);
    (r.ok ? out : err) << r.message << '\n';
    return r.ok ? 0 : 1;
}
