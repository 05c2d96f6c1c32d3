#include "app/PrivateFile.h"
#include "app/Startup_ui.h"

int main(int argc, char** argv)
{
    // Everything the program creates holds the shop's data: private unless a file says otherwise.
    PrivateFile::restrictUmask();
    return AppStartup::run(argc, argv);
}
