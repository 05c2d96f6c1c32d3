#pragma once
// The one route for the message dialog and the plain message box, so that windows run
// headless in tests: the GUI installs real dialogs, tests install a script.
#include <QString>
#include <functional>

struct MessageDialogRequest {
    bool showAction = true;
    bool showCancel = false;
    bool showAlternate = false;
    QString actionCaption;
    QString cancelCaption;
    QString alternateCaption;
    QString message;
    QString explanation;
    int icon = 0;
    int defaultButton = 1;
};

namespace MessageService {
using DialogHandler = std::function<int(const MessageDialogRequest&)>;
using BoxHandler = std::function<void(const QString&)>;

void setDialogHandler(DialogHandler handler);
void setBoxHandler(BoxHandler handler);
// Returns 1 action, 2 cancel, 3 alternate, 0 when closed without one of them.
int showDialog(const MessageDialogRequest& request);
// Plain modal box with a single OK button.
void showBox(const QString& text);
}  // namespace MessageService
