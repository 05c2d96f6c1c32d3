#pragma once
namespace AppStartup {
// The program's start-up and event loop; returns the exit status.
int run(int argc, char** argv);
}
