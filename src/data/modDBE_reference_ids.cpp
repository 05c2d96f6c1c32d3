// Reference rows found by their names, for filters that show names and match ids.
#include "data/modDBE_reference.h"

#include "app/App.h"

namespace modDBE {

namespace {

// Table, column and tag come from this file, never from input; the name is bound.
int idByName(const char* sql, const char* tag, const QString& name)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QString::fromLatin1(sql));
    q.bind(1, trimmed);
    if (q.next())
        return q.intAt(0);
    if (q.failed() || !q.isValid())
        db.logError(QString::fromLatin1(tag));
    return 0;
}

}  // namespace

int getFamilyID(const QString& familyName)
{
    return idByName("select Family_ID from Family_master where Family_name = ?1", "modDBE.getFamilyID()", familyName);
}

int getCategoryID(const QString& categoryName)
{
    return idByName("select category_ID from category_master where category_name = ?1", "modDBE.getCategoryID()",
                    categoryName);
}

int getColorID(const QString& colorName)
{
    return idByName("select color_ID from color_master where color_name = ?1", "modDBE.getColorID()", colorName);
}

int getSizeID(const QString& sizeName)
{
    return idByName("select Size_ID from size_master where size_name = ?1", "modDBE.getSizeID()", sizeName);
}

}  // namespace modDBE
