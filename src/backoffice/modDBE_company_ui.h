#pragma once
// The company window's fill (GUI library). It reads through data/modDBE_company.h first, then
// writes the controls.

namespace modDBE {

// Fills frmCompanyMaster (GUI library). 1 filled, or no such row (nothing written); 0 on a
// database error (nothing written).
int setCompany_Master_Form(int companyId);

}  // namespace modDBE
