#include "reports/documents/ListReports.h"

#include "data/modDBE_reference.h"
#include "data/modDBE_reservation.h"
#include "reports/documents/DocumentBlocks_lists.h"
#include "reports/engine/VedozAzuzov.h"

#include "app/App.h"
#include "data/SqlConnection.h"

#include <QHash>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

using namespace DocumentBlocks;

namespace modDBE {

namespace {

// The family, category, colour and size names of one build, each looked up once per code: a
// list of many items names the same few again and again.
class Names {
public:
    QString family(int id) { return lookUp(families_, id, &getFamily_Name); }
    QString category(int id) { return lookUp(categories_, id, &getCategory_Name); }
    QString color(int id) { return lookUp(colors_, id, &getColor_Name); }
    QString size(int id) { return lookUp(sizes_, id, &getSize_Name); }

private:
    static QString lookUp(QHash<int, QString>& known, int id, QString (*read)(int))
    {
        auto it = known.constFind(id);
        if (it == known.constEnd())
            it = known.insert(id, read(id));
        return it.value();
    }
    QHash<int, QString> families_, categories_, colors_, sizes_;
};

// One list report on one paper: its page, title, columns, look, the values of a row and the
// closing.
struct ListSpec {
    ListPage page;
    QString title;
    QList<ListColumn> columns;
    ListLook look;
    std::function<QVariantList(const DocumentRow&, Names&)> values;
    ListClosing closing;
    // The columns `values` reads (lower case); empty: every column of the set.
    QStringList reads = {};
};

// What the item lists print of an item row.
const QStringList kItemColumns = {
    QStringLiteral("item_id"),       QStringLiteral("item_name"),     QStringLiteral("family_code"),
    QStringLiteral("category_code"), QStringLiteral("color_code"),    QStringLiteral("size_code"),
    QStringLiteral("stock_in_hand"), QStringLiteral("part_no"),       QStringLiteral("item_serial"),
    QStringLiteral("item_barcode")};

// The texts of the rows read, one after the other in blocks of rows: a list of 100 000 items
// keeps what it prints without a list and a string per value, and gives each block back once its
// rows are drawn.
class KeptRows {
public:
    void append(const QVariantList& values)
    {
        if (blocks_.empty() || blocks_.back().rowEnds.size() >= kRowsPerBlock
            || blocks_.back().texts.size() >= kTextsPerBlock)
            blocks_.emplace_back();
        Block& block = blocks_.back();
        for (const QVariant& v : values) {
            // A value prints as its text (an int as its digits), as a cell's "text" does.
            block.texts += v.toString();
            block.ends.append(qint32(block.texts.size()));
        }
        block.rowEnds.append(qint32(block.ends.size()));
    }
    // The rows in the order read, each once; a block is given back when its last row is taken.
    bool takeNext(QStringList& texts)
    {
        while (!blocks_.empty() && next_ >= blocks_.front().rowEnds.size()) {
            blocks_.pop_front();
            next_ = 0;
        }
        if (blocks_.empty())
            return false;
        const Block& block = blocks_.front();
        const qint32 first = next_ == 0 ? 0 : block.rowEnds.at(next_ - 1);
        const qint32 last = block.rowEnds.at(next_);
        texts.clear();
        texts.reserve(last - first);
        for (qint32 v = first; v < last; ++v) {
            const qint32 start = v == 0 ? 0 : block.ends.at(v - 1);
            texts << block.texts.mid(start, block.ends.at(v) - start);
        }
        ++next_;
        return true;
    }

private:
    static constexpr qsizetype kRowsPerBlock = 2048;
    static constexpr qsizetype kTextsPerBlock = qsizetype(1) << 26;  // positions stay within 32 bits
    struct Block {
        QString texts;
        QList<qint32> ends;     // where each value ends in texts
        QList<qint32> rowEnds;  // where each row's values end in ends
    };
    std::deque<Block> blocks_;
    qsizetype next_ = 0;  // the next row of the first block
};

// A list laid out while it is shown: the set (now owned here, so it lives between slices) is
// read and laid out a row at a time.
class ListInSlices {
public:
    ListInSlices(VedozAzuzov& report, const char* name, SqlStatement&& set, const ListSpec& spec)
        : frame_(report, builderTag(name)), set_(std::move(set)), spec_(spec), reader_(set_, spec_.reads)
    {
    }

    // The letterhead and the rows of the first page; false when nothing could be read (logged,
    // the engine untouched, as when the whole list is laid out at once).
    bool start()
    {
        DocumentRow company;
        if (!readCompany(frame_, company))
            return false;
        // The first row before the page: a set that fails at once leaves the engine as it was.
        const bool any = reader_.next();
        if (reader_.failed()) {
            App::RSysDB().logError(frame_.tag());
            return false;
        }
        startList(frame_, spec_.page, company, {spec_.title, printDateCell(QDate::currentDate())});
        table_.emplace(frame_, spec_.columns, spec_.look);
        if (any)
            table_->row(spec_.values(reader_.row(), names_));
        else
            atEnd_ = true;
        return true;
    }

    // Lays out rows until the first page is full (true: the list ended before) ...
    bool firstPage() { return layOut(true); }
    // ... then a slice at a time; true once the report is finished or dropped.
    bool slice() { return layOut(false); }
    int zoom() const { return frame_.paper().zoom; }

private:
    bool layOut(bool firstPage)
    {
        VedozAzuzov& report = frame_.report();
        while (!atEnd_) {
            if (firstPage ? report.pagesCount() > 1 : report.sliceDue()) {
                report.showPagesSoFarMM(zoom());
                return false;
            }
            if (!reader_.next()) {
                atEnd_ = true;
                break;
            }
            table_->row(spec_.values(reader_.row(), names_));
        }
        if (reader_.failed()) {
            // Half a list is never left standing as the report.
            App::RSysDB().logError(frame_.tag());
            report.abandonBuild();
            return true;
        }
        table_->close(spec_.closing);
        frame_.finish(false);
        return true;
    }

    DocumentFrame frame_;
    SqlStatement set_;
    ListSpec spec_;
    SetReader reader_;
    Names names_;
    std::optional<ListTable> table_;
    bool atEnd_ = false;
};

int buildListInSlices(SqlStatement& set, VedozAzuzov& report, const char* name, const ListSpec& spec)
{
    auto build = std::make_shared<ListInSlices>(report, name, std::move(set), spec);
    if (!build->start() || build->firstPage())
        return 0;
    report.continueInSlices([build] { return build->slice(); });
    return 0;
}

// Reads the company row and the handed-over rows (a database error is logged and leaves the
// engine untouched), then lays the list out and finishes it. Of each row only the texts it
// prints are kept while the set is read. An engine that lays out in slices gets the first page
// at once and the rest from the event loop.
int buildList(SqlStatement& set, bool printDirect, VedozAzuzov& report, const char* name, const ListSpec& spec)
{
    if (!printDirect && report.layoutInSlices())
        return buildListInSlices(set, report, name, spec);
    const QDate printed = QDate::currentDate();
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    KeptRows rows;
    Names names;
    const auto keep = [&](const DocumentRow& r) { rows.append(spec.values(r, names)); };
    if (!readCompany(frame, company) || !readSet(frame, set, keep, spec.reads))
        return 0;
    startList(frame, spec.page, company, {spec.title, printDateCell(printed)});
    ListTable table(frame, spec.columns, spec.look);
    QStringList texts;
    while (rows.takeNext(texts))
        table.rowTexts(texts);
    table.close(spec.closing);
    frame.finish(printDirect);
    return 0;
}

const QString kLeft = QStringLiteral("left");
const QString kLeftCapital = QStringLiteral("Left");
const QString kRight = QStringLiteral("right");

// Rolls: the sizes of the letterhead and of the list rows.
struct RollSizes {
    double width;  // 67 or 52: the company rows and the list's columns add up to it
    int size;      // list rows
};
const RollSizes k80{67, 8};
const RollSizes k57{52, 6};

ListPage rollPage(const RollSizes& roll, double firstBreak)
{
    return roll.width > 60 ? ListPage::roll80(firstBreak) : ListPage::roll57(firstBreak);
}

// ---- Item List 1 and 2 ---------------------------------------------------------------------------

// The item lists' sheets: ID, name, family, category, two columns of the list's own, the stock
// and the part number.
ListSpec itemSheet(const ListPage& page, const QString& title, const ListColumn& own1, const ListColumn& own2,
                   const ListColumn& stock, QVariantList (*own)(const DocumentRow&, Names&))
{
    return {page,
            title,
            {{QStringLiteral("ID"), 15},
             {QStringLiteral("Item Name"), 32},
             {QStringLiteral("Family"), 25, kLeftCapital},
             {QStringLiteral("Category"), 25, kLeftCapital},
             own1,
             own2,
             stock,
             {QStringLiteral("Part No"), 25, kLeftCapital}},
            ListLook::sheet(ListShade::Zebra),
            [own](const DocumentRow& r, Names& names) -> QVariantList {
                QVariantList values{r.whole("item_id"), r.text("item_name"), names.family(r.whole("family_code")),
                                    names.category(r.whole("category_code"))};
                values += own(r, names);
                values << r.whole("stock_in_hand") << r.text("part_no");
                return values;
            },
            ListClosing::sheet(),
            kItemColumns};
}

ListSpec itemList1Sheet(const ListPage& page)
{
    return itemSheet(page, QStringLiteral("Item List 1"), {QStringLiteral("Color"), 20}, {QStringLiteral("Size"), 15},
                     {QStringLiteral("In Qty."), 15, kRight}, [](const DocumentRow& r, Names& names) -> QVariantList {
                         return {names.color(r.whole("color_code")), names.size(r.whole("size_code"))};
                     });
}

ListSpec itemList1Roll(const RollSizes& roll)
{
    const bool wide = roll.width > 60;
    return {rollPage(roll, 2),
            QStringLiteral("Item List 1"),
            {{QStringLiteral("ID"), wide ? 10. : 8.},
             {QStringLiteral("Item Name"), wide ? 21. : 18.},
             {QStringLiteral("Color"), wide ? 15. : 10.},
             {QStringLiteral("Size"), wide ? 12. : 10.},
             {QStringLiteral("Qty"), wide ? 9. : 6., kRight}},
            ListLook::roll(roll.size),
            [](const DocumentRow& r, Names& names) -> QVariantList {
                return {r.whole("item_id"), r.text("item_name"), names.color(r.whole("color_code")),
                        names.size(r.whole("size_code")), r.whole("stock_in_hand")};
            },
            ListClosing::roll(1),
            kItemColumns};
}

ListSpec itemList2Sheet(const ListPage& page)
{
    return itemSheet(page, QStringLiteral("Item List 2"), {QStringLiteral("Serial No"), 21},
                     {QStringLiteral("Barcode"), 17}, {QStringLiteral("In"), 12, kRight},
                     [](const DocumentRow& r, Names&) -> QVariantList {
                         return {r.text("item_serial"), r.text("item_barcode")};
                     });
}

ListSpec itemList2Roll(const RollSizes& roll)
{
    const bool wide = roll.width > 60;
    return {rollPage(roll, 2),
            QStringLiteral("Item List 2"),
            {{QStringLiteral("Item Name"), 22},
             {QStringLiteral("Serial No"), wide ? 15. : 10.},
             {QStringLiteral("Barcode"), wide ? 15. : 10.},
             {QStringLiteral("Part No"), wide ? 15. : 10., kLeftCapital}},
            ListLook::roll(roll.size),
            [](const DocumentRow& r, Names&) -> QVariantList {
                return {r.text("item_name"), r.text("item_serial"), r.text("item_barcode"), r.text("part_no")};
            },
            ListClosing::roll(1),
            kItemColumns};
}

// ---- Customer list --------------------------------------------------------------------------------

ListSpec customerListSheet(const ListPage& page)
{
    return {page,
            QStringLiteral("Customer List"),
            {{QStringLiteral("ID"), 15},
             {QStringLiteral("Company Name"), 35},
             {QStringLiteral("Contact Name"), 28, kLeftCapital},
             {QStringLiteral("Phone"), 22},
             {QStringLiteral("Fax"), 22},
             {QStringLiteral("Email"), 50}},
            ListLook::sheet(ListShade::Zebra),
            [](const DocumentRow& r, Names&) -> QVariantList {
                return {r.whole("customer_id"),    r.text("customer_company"), r.text("customer_name"),
                        r.text("customer_phone"), r.text("customer_fax"),     r.text("customer_email")};
            },
            ListClosing::sheet()};
}

ListSpec customerListRoll(const RollSizes& roll)
{
    const bool wide = roll.width > 60;
    return {rollPage(roll, 0.5),
            QStringLiteral("Customer List"),
            {{QStringLiteral("ID"), wide ? 8. : 7.},
             {wide ? QStringLiteral("Company Name") : QStringLiteral("Company"), wide ? 24. : 15.},
             {QStringLiteral("Contact"), 15, kLeftCapital},
             {QStringLiteral("Email"), wide ? 20. : 15.}},
            ListLook::roll(roll.size),
            [](const DocumentRow& r, Names&) -> QVariantList {
                return {r.whole("customer_id"), r.text("customer_company"), r.text("customer_name"),
                        r.text("customer_email")};
            },
            ListClosing::roll(0.5)};
}

// ---- Rent return report -----------------------------------------------------------------------------

ListSpec returnListSheet(const ListPage& page)
{
    return {page,
            QStringLiteral("Rent Return Report"),
            {{QStringLiteral("ID"), 15},
             {QStringLiteral("Item Name"), 35},
             {QStringLiteral("Rent Date Range"), 37, kLeftCapital},
             {QStringLiteral("Return Date"), 37},
             {QStringLiteral("Invoice No"), 22},
             {QStringLiteral("Remark"), 29}},
            ListLook::sheet(ListShade::Zebra),
            [](const DocumentRow& r, Names&) -> QVariantList {
                return {codeWithoutPrefix(r.text("item_no")),
                        r.text("item_name"),
                        QStringLiteral("From : ") + sqlDateTime(r.text("rent_start_date")) + QStringLiteral(" To : ")
                            + sqlDateTime(r.text("rent_end_date")),
                        sqlDateTime(r.text("dedelivery_date")),
                        codeWithoutPrefix(r.text("sales_inv_no")),
                        r.text("dedelivery_dtl_remark")};
            },
            ListClosing::sheet()};
}

ListSpec returnListRoll(const RollSizes& roll)
{
    const bool wide = roll.width > 60;
    return {rollPage(roll, 0.5),
            QStringLiteral("Rent Return Report"),
            {{QStringLiteral("Item Name"), wide ? 50. : 27.}, {QStringLiteral("Return Date"), wide ? 17. : 25.}},
            ListLook::roll(roll.size),
            [](const DocumentRow& r, Names&) -> QVariantList {
                return {r.text("item_name"), sqlDateTime(r.text("dedelivery_date"))};
            },
            ListClosing::roll(0.5)};
}

// ---- Goods receive report -------------------------------------------------------------------------

QString arrival(const DocumentRow& r)
{
    return r.text("item_desc") + QStringLiteral(" (Arrive: ") + sqlDateTime(r.text("last_update"))
           + QLatin1Char(')');
}

ListSpec goodsReceiveSheet(const ListPage& page)
{
    return {page,
            QStringLiteral("P. Receive Report"),
            {{QStringLiteral("ID"), 15},
             {QStringLiteral("Item Description"), 60},
             {QStringLiteral("Qty"), 15, kLeftCapital},
             {QStringLiteral("PO No"), 22, kLeftCapital},
             {QStringLiteral("Delivery Code"), 30},
             {QStringLiteral("Remarks"), 30}},
            ListLook::sheet(ListShade::Zebra),
            [](const DocumentRow& r, Names&) -> QVariantList {
                return {codeWithoutPrefix(r.text("item_code")), arrival(r),
                        r.whole("grn_qty"),                      codeWithoutPrefix(r.text("lpo_no")),
                        r.text("vendor_delivery_no"),            r.text("grn_remark")};
            },
            ListClosing::sheet()};
}

ListSpec goodsReceiveRoll(const RollSizes& roll)
{
    const bool wide = roll.width > 60;
    ListPage page = rollPage(roll, 0.5);
    if (!wide) {
        // The 57 mm roll's title takes 50 mm beside a 2 mm cell.
        page.rollHead.titleWidth = 50;
        page.rollHead.numberWidth = 2;
    }
    return {page,
            QStringLiteral("P. Receive Report"),
            {{QStringLiteral("Description"), wide ? 42. : 36.},
             {QStringLiteral("Qty"), wide ? 9. : 4.},
             {QStringLiteral("PO No"), wide ? 16. : 12., kLeftCapital}},
            ListLook::roll(roll.size),
            [](const DocumentRow& r, Names&) -> QVariantList {
                return {arrival(r), r.whole("grn_qty"), codeWithoutPrefix(r.text("lpo_no"))};
            },
            ListClosing::roll(0.5)};
}

// ---- Item reservation list ----------------------------------------------------------------------------

struct ReserveLook {
    ListPage page;
    QList<ListColumn> columns;
    ListLook look;
    ListClosing closing;
};

ReserveLook reserveSheet(const ListPage& page)
{
    return {page,
            {{QStringLiteral("ID"), 15},
             {QStringLiteral("Item Name"), 52},
             {QStringLiteral("Docment No"), 25, kLeftCapital},
             {QStringLiteral("Start Date"), 40},
             {QStringLiteral("End Date"), 40}},
            ListLook::sheet(ListShade::White),
            ListClosing::sheet()};
}

ReserveLook reserveRoll(const RollSizes& roll)
{
    const bool wide = roll.width > 60;
    return {rollPage(roll, 2),
            {{QStringLiteral("ID"), wide ? 8. : 6.},
             {QStringLiteral("Name"), 10},
             {QStringLiteral("Docment"), wide ? 15. : 10., kLeftCapital},
             {QStringLiteral("Start Date"), wide ? 17. : 13.},
             {QStringLiteral("End Date"), wide ? 17. : 13.}},
            ListLook::roll(roll.size),
            ListClosing::roll(1)};
}

// Per item its open rentals, invoice lines first; a failing statement is logged and leaves the
// report unfinished, never shown or printed.
int buildReserveList(SqlStatement& items, bool printDirect, VedozAzuzov& report, const char* name,
                     const ReserveLook& spec)
{
    const QDate printed = QDate::currentDate();
    // This family's log tag has always been written in lower case.
    DocumentFrame frame(report, QStringLiteral("moddbe.") + QLatin1String(name) + QStringLiteral("()"));
    DocumentRow company;
    QList<DocumentRow> rows;
    if (!readCompany(frame, company) || !readSet(frame, items, rows))
        return 0;
    startList(frame, spec.page, company, {QStringLiteral("Item Reserve List"), printDateCell(printed)});
    ListTable table(frame, spec.columns, spec.look);
    QList<ReservedLine> lines;
    for (const DocumentRow& item : rows) {
        const int id = item.whole("item_id");
        const bool read = openRentalsOfItem(id, frame.tag(), lines);
        for (const ReservedLine& line : lines)
            table.row({id, item.text("item_name"), line.documentNo, sqlDateTime(line.rentStart),
                       sqlDateTime(line.rentEnd)});
        if (!read)
            return 0;
    }
    table.close(spec.closing);
    frame.finish(printDirect);
    return 0;
}

}  // namespace

// ---- the builders -------------------------------------------------------------------------------------

#define TAVLORA_LIST_BUILDER(function, spec)                                                \
    int function(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int)            \
    {                                                                                       \
        return buildList(rows, printDirect, report, #function, spec);                       \
    }

TAVLORA_LIST_BUILDER(setReport_Item_List_A4, itemList1Sheet(ListPage::a4()))
TAVLORA_LIST_BUILDER(setReport_Item_List_A5, itemList1Sheet(ListPage::a5()))
TAVLORA_LIST_BUILDER(setReport_Item_List_72, itemList1Roll(k80))
TAVLORA_LIST_BUILDER(setReport_Item_List_60, itemList1Roll(k57))
TAVLORA_LIST_BUILDER(setReport_Item_List_2_A4, itemList2Sheet(ListPage::a4()))
TAVLORA_LIST_BUILDER(setReport_Item_List_2_A5, itemList2Sheet(ListPage::a5()))
TAVLORA_LIST_BUILDER(setReport_Item_List_2_72, itemList2Roll(k80))
TAVLORA_LIST_BUILDER(setReport_Item_List_2_60, itemList2Roll(k57))
TAVLORA_LIST_BUILDER(setReport_Customer_List_A4, customerListSheet(ListPage::a4()))
TAVLORA_LIST_BUILDER(setReport_Customer_List_A5, customerListSheet(ListPage::a5()))
TAVLORA_LIST_BUILDER(setReport_Customer_List_72, customerListRoll(k80))
TAVLORA_LIST_BUILDER(setReport_Customer_List_60, customerListRoll(k57))
TAVLORA_LIST_BUILDER(setReport_DeDelivery_A4, returnListSheet(ListPage::a4()))
TAVLORA_LIST_BUILDER(setReport_DeDelivery_A5, returnListSheet(ListPage::a5()))
TAVLORA_LIST_BUILDER(setReport_DeDelivery_72, returnListRoll(k80))
TAVLORA_LIST_BUILDER(setReport_DeDelivery_60, returnListRoll(k57))
TAVLORA_LIST_BUILDER(setReport_Goods_Receive_Detail_A4, goodsReceiveSheet(ListPage::a4()))
TAVLORA_LIST_BUILDER(setReport_Goods_Receive_Detail_A5, goodsReceiveSheet(ListPage::a5()))
TAVLORA_LIST_BUILDER(setReport_Goods_Receive_Detail_72, goodsReceiveRoll(k80))
TAVLORA_LIST_BUILDER(setReport_Goods_Receive_Detail_60, goodsReceiveRoll(k57))

#undef TAVLORA_LIST_BUILDER

#define TAVLORA_RESERVE_BUILDER(function, spec)                                             \
    int function(SqlStatement& items, bool printDirect, VedozAzuzov& report, int)           \
    {                                                                                       \
        return buildReserveList(items, printDirect, report, #function, spec);               \
    }

TAVLORA_RESERVE_BUILDER(setReport_Item_Reserve_List_A4, reserveSheet(ListPage::a4()))
TAVLORA_RESERVE_BUILDER(setReport_Item_Reserve_List_A5, reserveSheet(ListPage::a5()))
TAVLORA_RESERVE_BUILDER(setReport_Item_Reserve_List_72, reserveRoll(k80))
TAVLORA_RESERVE_BUILDER(setReport_Item_Reserve_List_60, reserveRoll(k57))

#undef TAVLORA_RESERVE_BUILDER

ListBuilder listReportBuilderFor(const QString& kind, const QString& paper)
{
    struct Entry {
        const char* kind;
        ListBuilder a4, a5, roll80, roll57;
    };
    static const Entry kEntries[] = {
        {"Item List 1", &setReport_Item_List_A4, &setReport_Item_List_A5, &setReport_Item_List_72,
         &setReport_Item_List_60},
        {"Item List 2", &setReport_Item_List_2_A4, &setReport_Item_List_2_A5, &setReport_Item_List_2_72,
         &setReport_Item_List_2_60},
        {"Item Reserve List", &setReport_Item_Reserve_List_A4, &setReport_Item_Reserve_List_A5,
         &setReport_Item_Reserve_List_72, &setReport_Item_Reserve_List_60},
        {"Customer List", &setReport_Customer_List_A4, &setReport_Customer_List_A5, &setReport_Customer_List_72,
         &setReport_Customer_List_60},
        {"Rent Return Report", &setReport_DeDelivery_A4, &setReport_DeDelivery_A5, &setReport_DeDelivery_72,
         &setReport_DeDelivery_60},
        {"Purchase Receive Report", &setReport_Goods_Receive_Detail_A4, &setReport_Goods_Receive_Detail_A5,
         &setReport_Goods_Receive_Detail_72, &setReport_Goods_Receive_Detail_60},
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
