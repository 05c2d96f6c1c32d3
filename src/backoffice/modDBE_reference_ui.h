#pragma once
// The reference windows' form fills: one stored row into the editor of the window's one instance
// (created when it is not open). 1 filled, and 1 with nothing written when no row has the id; 0 on
// a database error (logged, nothing written).
namespace modDBE {
int setCategory_Master_Form(int categoryId);
int setColor_Master_Form(int colorId);
int setSize_Master_Form(int sizeId);
int setFamily_Master_Form(int familyId);
int setCurrency_Master_Form(int currencyId);
int setPaymentTerms_Master_Form(int paymentTermsId);
}  // namespace modDBE
