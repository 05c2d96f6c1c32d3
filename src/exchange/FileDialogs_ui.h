#pragma once
// The save and open dialogs of the export and import windows. Tests set a hook that answers in
// place of the dialog, so nothing blocks under the offscreen platform.
#include <QString>
#include <functional>

class QWidget;
struct FileType;

namespace FileDialogs {

enum class Purpose { Save, Open };

// Answers a dialog: the chosen path, or an empty text for a cancelled dialog. `suggested` is the
// offered file name (Save only), `filter` the Qt name filter of the file type.
using Hook = std::function<QString(Purpose purpose, const QString& suggested, const QString& filter)>;

// An empty hook restores the real dialogs.
void setHook(Hook hook);

// A save dialog offering `suggested`, of the given file type. It does not ask before a chosen
// file that exists: the export appends to it. Empty when cancelled.
QString saveFileName(QWidget* parent, const QString& suggested, const FileType& type);
// An open dialog for an existing file of the given type. Empty when cancelled.
QString openFileName(QWidget* parent, const FileType& type);

}  // namespace FileDialogs
