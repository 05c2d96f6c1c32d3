// Row texts of the item search lists. No widget here: the type-ahead search reads its rows with
// these on its own thread and connection and hands them to the main thread.
#include "app/App.h"

#include "data/modDBE_reference.h"

#include <QHash>

namespace {

const QString kThreeLineEnds = QStringLiteral("\n\n\n");

QString intText(const SqlStatement& rs, const char* name)
{
    return QString::number(rs.intAt(QString::fromLatin1(name)));
}

QString text(const SqlStatement& rs, const char* name)
{
    return rs.textAt(QString::fromLatin1(name));
}

}  // namespace

QString App::itemTypeName(int code)
{
    switch (code) {
    case 1: return QStringLiteral("STOCK");
    case 2: return QStringLiteral("NON-STOCK");
    case 3: return QStringLiteral("RENT");
    case 4: return QStringLiteral("SERVICE");
    case 5: return QStringLiteral("MISCELLANEOUS");
    default: return QString();
    }
}

namespace {

// The colour and size names of one read, looked up once per code rather than once per row.
struct ReferenceNames {
    QHash<int, QString> colors;
    QHash<int, QString> sizes;

    QString color(int code)
    {
        auto it = colors.find(code);
        if (it == colors.end())
            it = colors.insert(code, modDBE::getColor_Name(code));
        return *it;
    }
    QString size(int code)
    {
        auto it = sizes.find(code);
        if (it == sizes.end())
            it = sizes.insert(code, modDBE::getSize_Name(code));
        return *it;
    }
};

QStringList searchRow(const SqlStatement& rs, ReferenceNames& names)
{
    const QString id = intText(rs, "item_ID");
    const QString name = text(rs, "item_name");
    const QString desc = text(rs, "item_desc");
    const int color = rs.intAt(QStringLiteral("color_code"));
    const int size = rs.intAt(QStringLiteral("size_code"));

    const QString description = (desc.isEmpty() ? name : desc) + kThreeLineEnds + QStringLiteral("ID: ") + id
        + QStringLiteral(",Color: ") + names.color(color) + QStringLiteral(",Size: ") + names.size(size);

    return {id,
            name,
            intText(rs, "item_type"),
            intText(rs, "stock_in_hand"),
            intText(rs, "booked_qty"),
            description,
            QString::number(color),
            QString::number(size),
            intText(rs, "item_void"),
            intText(rs, "inactive_flag")};
}

}  // namespace

QStringList App::itemSearchRow(const SqlStatement& rs)
{
    ReferenceNames names;
    return searchRow(rs, names);
}

std::vector<QStringList> App::readItemSearchRows(SqlStatement& rs)
{
    std::vector<QStringList> rows;
    ReferenceNames names;
    while (rs.next())
        rows.push_back(searchRow(rs, names));
    return rows;
}

QStringList App::itemAdvanceSearchRow(const SqlStatement& rs)
{
    const QString name = text(rs, "item_name");
    const QString desc = text(rs, "item_desc");
    const int category = rs.intAt(QStringLiteral("Category_code"));
    const int color = rs.intAt(QStringLiteral("color_code"));
    const int size = rs.intAt(QStringLiteral("size_code"));
    const QString family = modDBE::getFamily_Name(rs.intAt(QStringLiteral("Family_code")));
    const QString categoryName = modDBE::getCategory_Name(category);
    const QString colorName = modDBE::getColor_Name(color);
    const QString sizeName = modDBE::getSize_Name(size);

    QString description;
    if (desc.isEmpty()) {
        description = name + kThreeLineEnds + QStringLiteral("Family: ") + family + QStringLiteral(", Category: ")
            + categoryName + QStringLiteral(", Color: ") + colorName + QStringLiteral(", Size: ") + sizeName;
    } else {
        description = name + kThreeLineEnds + desc + kThreeLineEnds + QStringLiteral("Family: ") + family
            + QStringLiteral(", Category: ") + categoryName + QStringLiteral(", Color:") + colorName
            + QStringLiteral(", Size:") + sizeName;
    }

    return {intText(rs, "item_ID"),
            name,
            description,
            itemTypeName(rs.intAt(QStringLiteral("item_type"))),
            intText(rs, "stock_in_hand"),
            intText(rs, "booked_qty"),
            intText(rs, "purchase_order_qty"),
            QString::number(category),
            QString::number(color),
            QString::number(size),
            rs.intAt(QStringLiteral("inactive_flag")) == 1 ? QStringLiteral("Hold") : QStringLiteral("Active"),
            intText(rs, "item_void")};
}
