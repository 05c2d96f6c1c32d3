#pragma once
// Reference masters: categories, colours, sizes, families, currencies and payment terms.
#include <QString>

namespace modDBE {

// The name of the row with that id; empty when there is none or on a database error.
QString getCategory_Name(int categoryId);
QString getColor_Name(int colorId);
QString getSize_Name(int sizeId);
// As above, but a database error gives "0".
QString getFamily_Name(int familyId);
// payment_terms_name of the payment term; empty when there is none or on a database error.
QString getPayment_Terms_Name(int paymentTermsId);

}  // namespace modDBE
