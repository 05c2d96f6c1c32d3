#pragma once
// Reference masters: categories, colours, sizes, families, currencies and payment terms.
#include <QString>

namespace modDataType {
struct Currency_Master_Structure;
struct Payment_Terms_Master_Structure;
}

namespace modDBE {

// The name of the row with that id; empty when there is none or on a database error.
QString getCategory_Name(int categoryId);
QString getColor_Name(int colorId);
QString getSize_Name(int sizeId);
// As above, but a database error gives "0".
QString getFamily_Name(int familyId);
// The id of the row whose name equals the trimmed name (compared by the database); 0 for an empty
// name, when there is none and on a database error (logged).
int getCategoryID(const QString& name);
int getColorID(const QString& name);
int getSizeID(const QString& name);
int getFamilyID(const QString& name);
int getCurrencyID(const QString& name);
// payment_terms_name of the payment term; empty when there is none or on a database error.
QString getPayment_Terms_Name(int paymentTermsId);

// currency_name of the currency; empty when there is none or on a database error (logged).
QString getCurrency_Name(int currencyId);
// One new row under the record's own id; name and description cleaned of apostrophes and outer
// blanks, the code stored as given. 1 inserted; 0 refused (id 0) or failed (logged).
int Insert_Currency_Master(const modDataType::Currency_Master_Structure& currency);
// One new row under the record's own id; the name trimmed, apostrophes kept. 1 inserted; 0 refused
// (id 0) or failed (logged).
int Insert_Payment_Terms_Master(const modDataType::Payment_Terms_Master_Structure& term);

}  // namespace modDBE
