#pragma once
namespace AppStartup {

// A damaged database met on any thread shows its message once and ends the program (from the
// main thread, through ProgramExit).
void watchForDamage();

// Before the event loop: file types registered, MenuBar1 built with its commands bound, the
// sales screen created (not shown).
void prepare();
// First thing on the event loop: App::Event_Open; when it connected, automatic quit on and the
// sales screen's open event, then the screen is shown. False: the program must end (status 0);
// the database could not be opened, or the sales screen's open event ended the program.
bool open();

// After the event loop, whichever way it ended: App::Event_Close (the background threads stop and
// close their connections, then the main connection closes last), the file types are released.
void finish();

// The program's start-up and event loop; returns the exit status.
int run(int argc, char** argv);

}  // namespace AppStartup
