#pragma once
// Writes a new encrypted "RSDB.rsd" with every table of a schema version. Never overwrites.
#include <QString>

namespace DatabaseCreator {

struct Result {
    bool ok = false;
    QString message;  // what happened, for the tool and the start command
};

// Creates the key file when there is none, then the database of `version` (1 to 4) in `folder`.
// With a non-empty owner password, also the owner account (user 1000, administrator).
Result create(const QString& folder, int version = 4, const QString& ownerPassword = QString());

}  // namespace DatabaseCreator
