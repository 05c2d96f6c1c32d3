// Reference ids by name: what the item card's and the customer card's saves store beside a name.
#include "data/modDBE_reference.h"

#include "app/App.h"

namespace modDBE {

namespace {
// The statement is fixed per caller; only the trimmed name is bound. Names are compared by the
// database engine, as they are stored.
int idByName(const char* sql, const QString& name, const char* tag)
{
    const QString trimmed = name.trimmed();
    if (trimmed.isEmpty())
        return 0;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QString::fromLatin1(sql));
    q.bind(1, trimmed);
    if (q.next())
        return q.intAt(0);
    if (q.failed())
        db.logError(QString::fromLatin1(tag));
    return 0;
}
}  // namespace

int getCategoryID(const QString& name)
{
    return idByName("select category_ID from category_master where category_name = ?1 order by category_ID limit 1",
                    name, "modDBE.getCategoryID()");
}

int getColorID(const QString& name)
{
    return idByName("select color_ID from color_master where color_name = ?1 order by color_ID limit 1", name,
                    "modDBE.getColorID()");
}

int getSizeID(const QString& name)
{
    return idByName("select Size_ID from size_master where size_name = ?1 order by Size_ID limit 1", name,
                    "modDBE.getSizeID()");
}

int getFamilyID(const QString& name)
{
    return idByName("select Family_ID from Family_master where Family_name = ?1 order by Family_ID limit 1", name,
                    "modDBE.getFamilyID()");
}

int getCurrencyID(const QString& name)
{
    return idByName("select currency_id from currency_master where currency_name = ?1 order by currency_id limit 1",
                    name, "modDBE.getCurrencyID()");
}

}  // namespace modDBE
