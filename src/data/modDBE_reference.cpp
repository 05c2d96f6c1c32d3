#include "data/modDBE_reference.h"

#include "app/App.h"

namespace modDBE {

namespace {
// Statement text is fixed per caller; only the id is bound.
QString nameById(const char* sql, int id, const char* tag, const QString& failure)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QString::fromLatin1(sql));
    q.bind(1, id);
    if (q.next())
        return q.textAt(0);
    if (q.failed()) {
        db.logError(QString::fromLatin1(tag));
        return failure;
    }
    return QString();
}
}  // namespace

QString getCategory_Name(int categoryId)
{
    return nameById("select Category_name from category_master where category_ID = ?1", categoryId,
                    "modDBE.getCategory_Name()", QString());
}

QString getColor_Name(int colorId)
{
    return nameById("select Color_name from color_master where color_ID = ?1", colorId, "modDBE.getColor_Name()",
                    QString());
}

QString getSize_Name(int sizeId)
{
    return nameById("select size_name from size_master where Size_ID = ?1", sizeId, "modDBE.getSize_Name()",
                    QString());
}

QString getFamily_Name(int familyId)
{
    return nameById("select Family_name from Family_master where Family_ID = ?1", familyId,
                    "modDBE.getFamilyName()", QStringLiteral("0"));
}

QString getPayment_Terms_Name(int paymentTermsId)
{
    return nameById("select payment_terms_name from payment_terms where payment_terms_ID = ?1", paymentTermsId,
                    "modDBE.getPayment_Terms_Name()", QString());
}

}  // namespace modDBE
