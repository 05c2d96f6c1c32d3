#pragma once
// The user window's fill (GUI library). It reads through data/modDBE_users.h first, then writes
// the controls.

namespace modDBE {

// Fills frmUserMaster (GUI library); the password field is left empty. 1 filled, and 1 with
// nothing written when no row has the identity; 0 on a database error (nothing written).
int setUserMaster_Form(int userIdentity);

}  // namespace modDBE
