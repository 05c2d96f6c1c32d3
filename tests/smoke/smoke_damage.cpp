// tavlora-smoke-damage: makes the damaged-middle database of the damage smoke test.
//
//   tavlora-smoke-damage --folder DIR
//
// Fills the new database in DIR as a shop's would be filled (the default rows, then customers, then
// items), closes it, and writes 4 KiB of random bytes over the first pages written after the
// schema: the customer table's first leaf, which every start-up reads. Prints where the damage
// lies. The database is opened as the program opens it, with the installation's key file.
#include "app/App.h"
#include "data/SqlConnection.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QTextStream>

namespace {

int number(const char* sql)
{
    SqlStatement q = App::RSysDB().prepare(QString::fromLatin1(sql));
    return q.next() ? q.intAt(0) : -1;
}

bool fill()
{
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    bool ok = tx.started() &&
              db.execScript(QStringLiteral(
                  "INSERT INTO Currency_Master (currency_ID, Currency_Code, Currency_Name) VALUES (1000, 'CUR1000', 'US$');"
                  "INSERT INTO payment_terms (payment_terms_ID, Payment_Terms_Name, payment_days) VALUES (1000, 'COD', 1);"
                  "INSERT INTO vendor_master (vendor_id, Vendor_Name) VALUES (1000, 'Default Company Name');"));
    for (int i = 0; ok && i < 200; ++i) {
        SqlStatement c = db.prepare(QStringLiteral(
            "INSERT INTO Customer_Master (Customer_ID, Customer_Code, Customer_Name, Customer_Address) VALUES (?1, ?2, ?3, ?4)"));
        c.bindAll(1000 + i, QStringLiteral("CUC%1").arg(1000 + i), i == 0 ? QStringLiteral("CASH") : QStringLiteral("Customer %1").arg(i),
                  QStringLiteral("Street %1, a town somewhere with a longer address line").arg(i));
        ok = c.exec();
    }
    for (int i = 0; ok && i < 1000; ++i) {
        SqlStatement it = db.prepare(
            QStringLiteral("INSERT INTO item_master (Item_ID, Item_Code, Item_Name, Item_Desc) VALUES (?1, ?2, ?3, ?4)"));
        it.bindAll(1000 + i, QStringLiteral("ITE%1").arg(1000 + i), QStringLiteral("Shelf item %1").arg(i),
                   QStringLiteral("A description long enough to fill the pages of the item table %1").arg(i));
        ok = it.exec();
    }
    return ok && tx.commit();
}

}  // namespace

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
    const qint64 offset = qint64(number("PRAGMA page_count")) * number("PRAGMA page_size");
    if (!fill()) {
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
    QByteArray noise(4096, '\0');
    for (char& c : noise)
        c = char(QRandomGenerator::global()->bounded(256));
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(offset) || f.write(noise) != noise.size()) {
        err << "the file could not be damaged\n";
        return 1;
    }
    out << "4096 random bytes at " << offset << " of " << size << '\n';
    return 0;
}
