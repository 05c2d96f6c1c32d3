#pragma once
// The database key is an installation setting: "tavlora/RSDB.key" under the user's configuration
// folder, 53 letters and digits, readable by its owner alone. It is handed only to the engine.
#include <QByteArray>
#include <QString>

namespace InstallationKey {

constexpr int KeyLength = 53;

struct ReadResult {
    bool ok = false;
    QByteArray key;  // wiped by the caller after use
    QString error;   // a clear reason when !ok (never contains the key)
};

// $XDG_CONFIG_HOME/tavlora/RSDB.key, with ~/.config when the variable is unset.
QString keyFilePath();
bool isWellFormed(const QByteArray& key);
ReadResult read();
// Writes a new random key (mode 0600) when there is no key file; keeps an existing one.
// Returns the key in force.
ReadResult createIfMissing();
void wipe(QByteArray& key);

}  // namespace InstallationKey
