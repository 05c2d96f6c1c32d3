#include "data/DatabaseCreator.h"

#include "app/InstallationKey.h"
#include "app/PrivateFile.h"
#include "data/OwnerAccount.h"
#include "data/Schema.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace DatabaseCreator {

Result create(const QString& folder, int version, const QString& ownerPassword)
{
    Result r;
    if (version < 1 || version > 4) {
        r.message = QStringLiteral("Unknown database version %1 (1 to 4).").arg(version);
        return r;
    }
    const QString path = QDir(folder).filePath(QStringLiteral("RSDB.rsd"));
    if (QFileInfo::exists(path)) {
        r.message = QStringLiteral("%1 exists already; it is not overwritten.").arg(path);
        return r;
    }
    if (!QDir().mkpath(folder)) {
        r.message = QStringLiteral("The folder %1 cannot be created.").arg(folder);
        return r;
    }
    InstallationKey::ReadResult key = InstallationKey::createIfMissing();
    if (!key.ok) {
        r.message = key.error;
        return r;
    }
    // Built under a temporary name and renamed at the end, so a failure leaves no half database.
    const QString temp = path + QStringLiteral(".new");
    QFile::remove(temp);
    bool ok;
    QString error;
    {
        SqlConnection db;
        ok = db.open(temp, &key.key, true) && db.execScript(QStringLiteral("PRAGMA journal_mode=DELETE;")) &&
             Schema::createAll(db, version);
        if (ok && !ownerPassword.isEmpty())
            ok = OwnerAccount::create(db, ownerPassword);
        if (!ok)
            error = db.errorText();
        db.close();
    }
    InstallationKey::wipe(key.key);
    if (!ok) {
        QFile::remove(temp);
        r.message = QStringLiteral("The database could not be created: %1").arg(error);
        return r;
    }
    if (QFileInfo::exists(path) || !QFile::rename(temp, path)) {
        QFile::remove(temp);
        r.message = QStringLiteral("%1 exists already; it is not overwritten.").arg(path);
        return r;
    }
    PrivateFile::restrict(path);  // made private at creation; a stale temporary file may not have been
    r.ok = true;
    r.message = QStringLiteral("Created %1 (database version %2).").arg(path).arg(version);
    return r;
}

}  // namespace DatabaseCreator
