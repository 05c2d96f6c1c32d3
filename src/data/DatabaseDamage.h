#pragma once
// Damage to the database file stops the program's writing for the rest of the run. The engine's
// "database disk image is malformed" (11) or "file is not a database" (26), met by a statement on
// any thread's connection, marks the file damaged: from then on no write transaction begins, no
// statement that writes runs and no transaction commits, so the damaged file is never written over.
// The first damage is logged with the statement that met it and handed to a listener, which tells
// the user once and ends the program.
// The start-up runs no whole-file check (quick_check reads every page: about 0.25 s per 32 MB, seconds
// for a shop of some years). None is needed to keep a damaged page from being written over: the
// engine reads a page before it changes it, and SQLCipher's page check fails on any damaged page.
#include <QString>
#include <functional>

namespace DatabaseDamage {

bool isDamageCode(int code);
bool found();

// Called by the data layer for every engine error: a damage code marks the file damaged. The first
// damage is logged with the statement's text (never its bound values) and the listener is called on
// the thread that met it; later ones change nothing.
void note(int code, const QString& message, const QString& statement);

// The first damage's error code and engine message (0 and empty before any).
int code();
QString message();

using Listener = std::function<void()>;
void setListener(Listener listener);

// True for the first caller after the damage was found: the user is told once, the program ended once.
bool takeNotice();
bool takeStop();

// A newly opened file starts undamaged.
void reset();

}  // namespace DatabaseDamage
