#pragma once
// What the damaged-database tests share: the error the program shows, a database filled as a shop's,
// the damage itself, and a file's hash to prove that nothing was written to it. No test framework
// here: the damage smoke test's helper program makes its database with the same code.
#include "app/App.h"
#include "data/SqlConnection.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QString>

namespace damagedfile {

inline const QString kMalformed = QStringLiteral("Database Error: 11\n\ndatabase disk image is malformed");

// Fills the open database in one transaction as a shop's is filled: the default rows, then 200
// customers (the first one "CASH"), then 1000 items. Returns the offset of the first page written
// after the schema, the customer table's first leaf, which every start-up reads; -1 when the rows
// could not be stored.
inline qint64 fillShop()
{
    SqlConnection& db = App::RSysDB();
    const auto number = [&db](const char* sql) {
        SqlStatement q = db.prepare(QString::fromLatin1(sql));
        return q.next() ? qint64(q.intAt(0)) : -1;
    };
    const qint64 firstDataPage = number("PRAGMA page_count") * number("PRAGMA page_size");
    SqlTransaction tx(db);
    bool ok = tx.started() &&
              db.execScript(QStringLiteral(
                  "INSERT INTO Currency_Master (currency_ID, Currency_Code, Currency_Name) VALUES (1000, 'CUR1000', 'US$');"
                  "INSERT INTO payment_terms (payment_terms_ID, Payment_Terms_Name, payment_days) VALUES (1000, 'COD', 1);"
                  "INSERT INTO vendor_master (vendor_id, Vendor_Name) VALUES (1000, 'Default Company Name');"));
    for (int i = 0; ok && i < 200; ++i) {
        SqlStatement c = db.prepare(QStringLiteral("INSERT INTO Customer_Master (Customer_ID, Customer_Code, "
                                                   "Customer_Name, Customer_Address) VALUES (?1, ?2, ?3, ?4)"));
        c.bindAll(1000 + i, QStringLiteral("CUC%1").arg(1000 + i),
                  i == 0 ? QStringLiteral("CASH") : QStringLiteral("Customer %1").arg(i),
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
    return ok && tx.commit() ? firstDataPage : -1;
}

// Random bytes (the same ones for the same seed) over the file from the offset on; false when they
// could not be written.
inline bool writeNoise(const QString& path, qint64 offset, int size, quint32 seed)
{
    QByteArray noise(size, '\0');
    QRandomGenerator random(seed);
    for (char& c : noise)
        c = char(random.bounded(256));
    QFile f(path);
    return f.open(QIODevice::ReadWrite) && f.seek(offset) && f.write(noise) == noise.size();
}

inline QByteArray fileHash(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&f);
    return hash.result();
}

}  // namespace damagedfile
