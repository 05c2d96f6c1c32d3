#include "reports/documents/ListReports.h"

#include "data/modDBE_reference.h"
#include "reports/documents/DocumentBlocks_lists.h"
#include "reports/engine/VedozAzuzov.h"

using namespace DocumentBlocks;

namespace modDBE {

namespace {

QString builderTag(const char* name)
{
    return QStringLiteral("modDBE.") + QLatin1String(name) + QStringLiteral("()");
}

// The company row and the handed-over rows; false after a database error (logged, engine untouched).
bool readList(DocumentFrame& frame, SqlStatement& set, DocumentRow& company, QList<DocumentRow>& rows)
{
    return readCompany(frame, company) && readSet(frame, set, rows);
}

// ---- Item List 1 --------------------------------------------------------------------------------

int itemList1Sheet(SqlStatement& items, bool printDirect, VedozAzuzov& report, const ListPage& page,
                   const char* name)
{
    const QDate printed = QDate::currentDate();
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    QList<DocumentRow> rows;
    if (!readList(frame, items, company, rows))
        return 0;
    startList(frame, page, company, {QStringLiteral("Item List 1"), printDateCell(printed)});
    ListTable table(frame,
                    {{QStringLiteral("ID"), 15},
                     {QStringLiteral("Item Name"), 32},
                     {QStringLiteral("Family"), 25, QStringLiteral("Left")},
                     {QStringLiteral("Category"), 25, QStringLiteral("Left")},
                     {QStringLiteral("Color"), 20},
                     {QStringLiteral("Size"), 15},
                     {QStringLiteral("In Qty."), 15, QStringLiteral("right")},
                     {QStringLiteral("Part No"), 25, QStringLiteral("Left")}},
                    ListLook::sheet(ListShade::Zebra));
    for (const DocumentRow& r : rows) {
        table.row({r.whole("item_id"), r.text("item_name"), getFamily_Name(r.whole("family_code")),
                   getCategory_Name(r.whole("category_code")), getColor_Name(r.whole("color_code")),
                   getSize_Name(r.whole("size_code")), r.whole("stock_in_hand"), r.text("part_no")});
    }
    table.close(ListClosing::sheet());
    frame.finish(printDirect);
    return 0;
}

struct ItemRollLook {
    double id, name, color, size, qty;
    int size_;
};

int itemList1Roll(SqlStatement& items, bool printDirect, VedozAzuzov& report, const ListPage& page,
                  const ItemRollLook& look, const char* name)
{
    const QDate printed = QDate::currentDate();
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    QList<DocumentRow> rows;
    if (!readList(frame, items, company, rows))
        return 0;
    startList(frame, page, company, {QStringLiteral("Item List 1"), printDateCell(printed)});
    ListTable table(frame,
                    {{QStringLiteral("ID"), look.id},
                     {QStringLiteral("Item Name"), look.name},
                     {QStringLiteral("Color"), look.color},
                     {QStringLiteral("Size"), look.size},
                     {QStringLiteral("Qty"), look.qty, QStringLiteral("right")}},
                    ListLook::roll(look.size_));
    for (const DocumentRow& r : rows) {
        table.row({r.whole("item_id"), r.text("item_name"), getColor_Name(r.whole("color_code")),
                   getSize_Name(r.whole("size_code")), r.whole("stock_in_hand")});
    }
    table.close(ListClosing::roll(1));
    frame.finish(printDirect);
    return 0;
}

}  // namespace

int setReport_Item_List_A4(SqlStatement& items, bool printDirect, VedozAzuzov& report, int)
{
    return itemList1Sheet(items, printDirect, report, ListPage::a4(), "setReport_Item_List_A4");
}

int setReport_Item_List_A5(SqlStatement& items, bool printDirect, VedozAzuzov& report, int)
{
    return itemList1Sheet(items, printDirect, report, ListPage::a5(), "setReport_Item_List_A5");
}

int setReport_Item_List_72(SqlStatement& items, bool printDirect, VedozAzuzov& report, int)
{
    return itemList1Roll(items, printDirect, report, ListPage::roll80(2), {10, 21, 15, 12, 9, 8},
                         "setReport_Item_List_72");
}

int setReport_Item_List_60(SqlStatement& items, bool printDirect, VedozAzuzov& report, int)
{
    return itemList1Roll(items, printDirect, report, ListPage::roll57(2), {8, 18, 10, 10, 6, 6},
                         "setReport_Item_List_60");
}

ListBuilder listReportBuilderFor(const QString& kind, const QString& paper)
{
    struct Entry {
        const char* kind;
        ListBuilder a4, a5, roll80, roll57;
    };
    static const Entry kEntries[] = {
        {"Item List 1", &setReport_Item_List_A4, &setReport_Item_List_A5, &setReport_Item_List_72,
         &setReport_Item_List_60},
    };
    static const char* const kPapers[] = {"A4", "A5", "72mm", "60mm"};
    int p = -1;
    for (int i = 0; i < 4; ++i)
        if (paper.compare(QLatin1String(kPapers[i]), Qt::CaseInsensitive) == 0)
            p = i;
    if (p < 0)
        return nullptr;
    for (const Entry& e : kEntries) {
        if (kind.compare(QLatin1String(e.kind), Qt::CaseInsensitive) != 0)
            continue;
        const ListBuilder builders[] = {e.a4, e.a5, e.roll80, e.roll57};
        return builders[p];
    }
    return nullptr;
}

}  // namespace modDBE
