#pragma once
// The application object: opens the one database file at start-up, keeps the connection for the
// run, carries the schema versions this build expects, handles the menu commands and offers the
// list-filling helpers. Its database part needs no widget and lives in the core library; the
// menu handlers and list helpers are defined in the GUI library (App_*_ui.cpp).
#include "data/SqlConnection.h"

#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class ListBox;
class PopupMenu;
class ComboBox;
class QWidget;

class App {
public:
    // The installation's software type, the first number of the version text ("v1.4.12").
    static constexpr int SoftwareType = 1;
    static constexpr int DatabaseVersion = 4;
    static constexpr int StructureVersion = 12;

    // The folder that holds the program, "RSDB.rsd" and "Log". The program passes its own folder;
    // tests pass a temporary one.
    static void setProgramFolder(const QString& folder);
    static QString programFolder();
    static QString databasePath();

    // The calling thread's connection to "RSDB.rsd". The main thread gets the one Event_Open made;
    // the search and mail threads each get their own, opened the same way.
    static SqlConnection& RSysDB();
    // Closes the calling thread's own connection (never the main one): a thread that keeps one
    // closes it here before it ends or is stopped. Its next RSysDB() opens it again.
    static void closeThreadConnection();

    // Opens the database. False when the program must end (exit status 0): the user has been told.
    static bool Event_Open();
    // Closes the database at the program's end. First it runs the close steps (in the order they
    // were added), which stop whatever works on the database in the background: each thread that
    // keeps a connection closes it and is waited for. The main connection then closes last, so its
    // close writes the log back into "RSDB.rsd" and removes "RSDB.rsd-wal".
    static void Event_Close();
    // A step for Event_Close, run on the main thread; returns its id for removeCloseStep.
    static int addCloseStep(std::function<void()> step);
    static void removeCloseStep(int id);
    static void DisplayDatabaseError(bool rollbackFlag);
    // The damage found on any connection (DatabaseDamage), in DisplayDatabaseError's form, shown
    // once per run; the main connection's open transaction is rolled back. Main thread only.
    static void showDamageOnce();

    // ---- menu command handlers (GUI library) ----
    static void _mSubCompanyMaster_Action();
    static void _mSubDataExport_Action();
    static void _mSubUser_Action();
    static void _mSubEmailConfig_Action();
    static void _mSubDataImport_Action();
    static void _mSubSendEmail_Action();
    static void _mSubQuit_Action();

    // ---- list and pop-up filling helpers (GUI library) ----
#include "app/App_populate.inc"

private:
    App() = delete;
};
