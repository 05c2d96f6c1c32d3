#pragma once
// User accounts: rows, log-in checks, the shift password and user lookups.
// Passwords are stored as salted hashes and only ever verified; no function returns one.
#include "records/modDataType_company.h"

#include <QString>

namespace modDBE {

// user_identity of the first user whose user_name equals the name (engine text comparison);
// 0 when none, 0 on a database error.
int getUserMaster_User_Identity_with_User_Name(const QString& userName);

// cashierflag of the user: 0 administrator, non-zero cashier. A missing user or a database error
// gives 1, so nobody unknown counts as administrator.
int getUserMaster_CashierFlag(int userIdentity);

// ---- password forms ----------------------------------------------------------------------
// Letter case of passwords: both the stored hash and every check use upper case, so a password
// opens the account whatever case it is typed in.
QString passwordCase(const QString& text);
// What is hashed and stored for a password typed into the user window or the set-up: apostrophes
// to blanks, trimmed, upper-cased. The owner account uses the same form.
QString storedPasswordText(const QString& typed);
// What a password typed at log-in is verified as: upper-cased, nothing else (a trailing blank
// counts).
QString loginPasswordText(const QString& typed);

// ---- rows (user_master) ------------------------------------------------------------------
// Highest identity + 1; 1000 on an empty table; 0 on a database error (logged).
int getTheLast_User_Master_ID();
// Inserts the record; the password is stored as its hash. 1 inserted; 0 refused (identity 0, an
// empty password) or failed (logged).
int Insert_User_Master(modDataType::User_Master_Structure user);
// Rewrites the record's row. An empty password keeps the stored one. 1 written; 0 when no row has
// the identity or on a database error (logged).
int Update_User_Master(modDataType::User_Master_Structure user);

// What the user window shows of one row (never the password).
struct UserFormRow {
    int user_identity = 0;
    QString user_name, user_desc, user_email, user_id;
    int void_flag = 0;
    int cashierflag = 0;
};
// Reads the row. 1 with *found telling whether a row has the identity; 0 on a database error
// (logged under the window fill's tag).
int readUserMaster_Form(int userIdentity, UserFormRow& row, bool* found);
// The window's fill is in backoffice/modDBE_users_ui.h.

// One column of the row: 1 written, 0 when no row has the identity (or, for the password, when it
// is empty), -1 on a database error (logged). The login id is stored as given; the password as
// its hash.
int Update_User_Master_User_ID(int userIdentity, const QString& loginId);
int Update_User_Master_User_Password(int userIdentity, const QString& password);

// ---- log-in checks and lookups -----------------------------------------------------------
// 1 when exactly one user holds the login id (apostrophes to blanks, trimmed, case folded) and the
// password, as typed, verifies ignoring letter case; else 0. A password stored in clear by an
// earlier installation is checked as such, and it or a hash of an older cost is hashed anew on success.
int checkUserLogin(const QString& loginId, const QString& password);
// user_identity of the first user holding the login id (matched as above); 0 when none.
int getUserMaster_User_Identity(const QString& loginId);
// user_name of the user; "" when none or on a database error.
QString getUserMaster_User_Name(int userIdentity);
// void_flag of the user; 0 when none or on a database error.
int getUserMaster_Void_Flag(int userIdentity);
// 1 when the password, as typed, verifies for that user ignoring letter case; else 0.
// (Replaces reading a user's password back.)
int verifyUserMaster_User_Password(int userIdentity, const QString& password);
// user_identity of the one user holding the login id; 0 when none or several.
int CheckUserLogin_ID_Duplicate(const QString& loginId);

// The shift password is verified (apostrophes to blanks, trimmed, ignoring letter case) against
// every user that is not void; it names a user only when exactly one matches.
int CheckUserLogin_ShiftChange_Password(const QString& password);          // 1 / 0
int getUserMaster_User_Identity_Using_Password(const QString& password);  // identity / 0
// user_name of the one user that is not void whose password matches (upper-cased, trimmed); "" when
// none or several.
QString getUserMaster_User_Name_Using_Password(const QString& password);

// Every user_name in name order, joined by commas; "" when there are none.
QString getUserMaster_User_Name_Full_List();

// ---- log-in window, user window and first-start set-up -----------------------------------
// The one form of a login id, stored and checked alike: apostrophes to blanks, trimmed, at most the
// record's 50 bytes.
QString storedLoginIdText(const QString& typed);
// A typed password as the user record holds it (at most 100 bytes, cut at a character boundary):
// the form that is hashed, and checked, after storedPasswordText.
QString passwordFieldText(const QString& typed);

// What a log-in yields of the account.
struct LoginAccount {
    int user_identity = 0;
    QString user_name;
    int void_flag = 0;
};
// The log-in check in one lookup: reads the single account whose login id matches (both sides in
// storedLoginIdText form, folded) with its identity, name, void flag and stored password, and
// verifies the password in storedPasswordText form. 1 accepted (account filled); 0 refused: no
// such account, several, a void account, an account without a password or a wrong password;
// -1 on a database error (logged under "modDBE.logInUserMaster()"). A password stored in clear by
// an earlier installation, or hashed at an older cost, is hashed anew on success.
int logInUserMaster(const QString& loginId, const QString& password, LoginAccount& account);
// Rows of user_master; -1 on a database error (logged under "modDBE.getUserMaster_Count()").
int getUserMaster_Count();
// 1 when the user has a stored password; 0 when it is empty or no row has the identity; -1 on a
// database error (logged under "modDBE.getUserMaster_Has_Password()").
int getUserMaster_Has_Password(int userIdentity);

}  // namespace modDBE
