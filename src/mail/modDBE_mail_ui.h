#pragma once
// The fill of the mail account window.

namespace modDBE {

// Writes account `id` into frmEmailConfig (all but the password, whose masked field is emptied).
// 1 filled, or no such row (the window unchanged); 0 on a database error (logged).
int setEmail_Account_Config_Form(int id);

}  // namespace modDBE
