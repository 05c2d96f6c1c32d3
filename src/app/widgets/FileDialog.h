#pragma once
// The program's one file dialog: every open and save dialog is this one. It never reads a file's
// content (icons and types come from what stat tells), never hands over to a native dialog that
// might, and leaves out the database and the files SQLite keeps beside it; a typed name of one of
// them is refused with a message. Opening any of those files outside SQLite would drop the
// program's locks on them (see DatabaseFiles).
#include <QFileDialog>

class FileDialog : public QFileDialog {
public:
    // Opens on the working folder (or the one last visited), showing files of `nameFilter`.
    FileDialog(QWidget* parent, const QString& nameFilter);

    // An existing file; empty when cancelled.
    static QString openFileName(QWidget* parent, const QString& nameFilter);
    // A file to write, offering `suggested`; a file that exists is taken without asking (the
    // caller appends to it). Empty when cancelled.
    static QString saveFileName(QWidget* parent, const QString& suggested, const QString& nameFilter);

    // Refuses a database file before the dialog closes on it.
    void accept() override;
};
