#pragma once
// Routes the message dialog and the plain message box to real Qt dialogs.
void installGuiMessageService();
