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

}  // namespace modDBE
