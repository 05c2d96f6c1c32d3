#pragma once
// The logged-in user of this run. Rights checks and the shift password work on the user's id
// kept here, never on the text of a label.
#include <QString>

namespace Session {

struct User {
    int id = 0;        // user_identity; 0 when nobody is logged in
    QString name;      // user_name, as shown in frmSalesInvoice.lbUserName
};

void logIn(int userId, const QString& userName);
void logOut();
bool isLoggedIn();
User current();
int currentUserId();

}  // namespace Session
