// tavlora-smoke-damage: makes the damaged-middle database of the damage smoke test.
//
//   tavlora-smoke-damage --folder DIR
//
// Fills the new database in DIR as a shop's would be filled (the default rows, then customers, then
// items), closes it, and writes 4 KiB of random bytes over the first pages written after the
// schema: the customer table's first leaf, which every start-up reads. Prints where the damage
// lies. The database is opened as the program opens it, with the installation's key file.
#include "support/DamagedFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 3 || args[1] != QLatin1String("--folder")) {
        err << "usage: tavlora-smoke-damage --folder DIR\n";
        return 2;
    }
    App::setProgramFolder(args[2]);
    if (!App::Event_Open()) {
        err << "the database in " << args[2] << " could not be opened\n";
        return 1;
    }
    const qint64 offset = damagedfile::fillShop();
    if (offset < 0) {
        err << "the rows could not be stored: " << App::RSysDB().errorText() << '\n';
        return 1;
    }
    App::Event_Close();  // the last connection: everything is in the file, no -wal left

    const QString path = App::databasePath();
    const qint64 size = QFileInfo(path).size();
    if (offset < size / 4 || offset + 4096 > size * 3 / 4) {
        err << "the first data page at " << offset << " is not in the middle of the " << size << " bytes\n";
        return 1;
    }
    if (!damagedfile::writeNoise(path, offset, 4096, 40)) {
        err << "the file could not be damaged\n";
        return 1;
    }
    out << "4096 random bytes at " << offset << " of " << size << '\n';
    return 0;
}
