#include "exchange/DataImport.h"

#include "app/App.h"
#include "app/DatabaseFiles.h"
#include "app/modGlobal.h"
#include "data/SqlConnection.h"
#include "data/modDBE_company.h"
#include "data/modDBE_item.h"
#include "data/modDBE_party.h"
#include "data/modDBE_reference.h"
#include "data/modDBE_stock.h"
#include "records/modDataType_item.h"
#include "records/modDataType_party.h"
#include "records/modDataType_reference.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <cmath>
#include <limits>

namespace DataImport {

namespace {

const QString kTag = QStringLiteral("frmDataImport.cmdImport()");
constexpr qint64 kMaxId = std::numeric_limits<qint32>::max();
constexpr qint64 kMaxStock = 100000;

QString tooLargeMessage()
{
    return QStringLiteral("The file could not be opened: it is larger than %1 MiB.").arg(kMaxFileBytes >> 20);
}

// Item grid columns.
enum ItemColumn {
    cId = 0, cBarcode, cName, cType, cCategoryCode, cCategoryName, cPartNo, cStockInHand, cStockAmount,
    cAverageCost, cDescription, cCostingType, cTax, cSellingPrice, cColorCode, cColorName, cSizeCode, cSizeName,
    cPOCost, cSerial, cFamilyCode, cFamilyName, cMinSellingPrice, kItemColumnCount
};

QString cleaned(const QString& text)
{
    return modGlobal::EscapeSQLDataWithTrim(text);
}

// The value of a cell that passed the check.
qint64 whole(const QString& text)
{
    qint64 v = 0;
    readWhole(text, std::numeric_limits<qint64>::min() / 2, std::numeric_limits<qint64>::max() / 2, v);
    return v;
}

double number(const QString& text)
{
    double v = 0;
    readNumber(text, v);
    return v;
}

// ---- cell rules -----------------------------------------------------------------------------------------
struct Rule {
    enum Kind { None, Whole, NonNegative, AnyNumber, Words } kind = None;
    qint64 low = 0;
    qint64 high = 0;
    QStringList words;
};

Rule wholeRule(qint64 low, qint64 high) { return {Rule::Whole, low, high, {}}; }

Rule itemRule(int column)
{
    switch (column) {
    case cId:
        return wholeRule(1, kMaxId);
    case cType:
        return wholeRule(1, 5);
    case cCategoryCode:
    case cColorCode:
    case cSizeCode:
    case cFamilyCode:
        return wholeRule(0, kMaxId);
    case cStockInHand:
        return wholeRule(0, kMaxStock);
    case cStockAmount:
    case cAverageCost:
    case cSellingPrice:
    case cMinSellingPrice:
        return {Rule::NonNegative, 0, 0, {}};
    case cPOCost:
        return {Rule::AnyNumber, 0, 0, {}};
    case cCostingType:
        return {Rule::Words, 0, 0, {QStringLiteral("FIFO"), QStringLiteral("LIFO"), QStringLiteral("AVERAGE")}};
    case cTax:
        return {Rule::Words, 0, 0, {QStringLiteral("TAXABLE"), QStringLiteral("EXEMPTED")}};
    default:
        return {};
    }
}

Rule customerRule(int column)
{
    return column == 0 ? wholeRule(1, kMaxId) : Rule{};
}

bool passes(const Rule& rule, const QString& cell)
{
    switch (rule.kind) {
    case Rule::None:
        return true;
    case Rule::Whole: {
        qint64 v = 0;
        return readWhole(cell, rule.low, rule.high, v);
    }
    case Rule::NonNegative: {
        double v = 0;
        return readNumber(cell, v) && v >= 0;
    }
    case Rule::AnyNumber: {
        double v = 0;
        return readNumber(cell, v);
    }
    case Rule::Words:
        return rule.words.contains(cell.toUpper());
    }
    return false;
}

QString ruleText(const Rule& rule)
{
    switch (rule.kind) {
    case Rule::Whole:
        return QStringLiteral("a whole number from %1 to %2").arg(rule.low).arg(rule.high);
    case Rule::NonNegative:
        return QStringLiteral("a number of 0 or more");
    case Rule::AnyNumber:
        return QStringLiteral("a number");
    case Rule::Words:
        return QStringLiteral("one of ") + rule.words.join(QStringLiteral(", "));
    case Rule::None:
        break;
    }
    return QString();
}

// A rent row ("Type" 3) takes at most one unit: each rented piece has its own item id.
bool overRentalLimit(const QStringList& row)
{
    qint64 type = 0;
    double stock = 0;
    return readWhole(row.value(cType), 1, 5, type) && type == 3 && readNumber(row.value(cStockInHand), stock) &&
           stock > 1;
}

// ---- writing ----------------------------------------------------------------------------------------------
modDataType::Item_Master_Structure itemFromRow(const QStringList& c, double now)
{
    modDataType::Item_Master_Structure item;
    item.Item_ID = qint32(whole(c[cId]));
    item.Item_Barcode = cleaned(c[cBarcode]);
    item.Item_Name = cleaned(c[cName]);
    // Stored as its digit: "3.0" or "+3" is a rent item like "3".
    const QString type = QString::number(whole(c[cType]));
    item.Item_Type = type;
    item.category_code = qint32(whole(c[cCategoryCode]));
    item.Category_Name = cleaned(c[cCategoryName]);
    item.Part_No = cleaned(c[cPartNo]);
    item.stock_in_hand = qint32(whole(c[cStockInHand]));
    item.stock_amount = number(c[cStockAmount]);
    item.average_cost = number(c[cAverageCost]);
    item.Item_Desc = cleaned(c[cDescription]);
    item.Costing_Type = c[cCostingType];
    item.TaxType = cleaned(c[cTax]);
    item.sellingPrice = number(c[cSellingPrice]);
    item.color_code = qint32(whole(c[cColorCode]));
    item.Color_Name = cleaned(c[cColorName]);
    item.size_code = qint32(whole(c[cSizeCode]));
    item.Size_Name = cleaned(c[cSizeName]);
    item.PO_cost = number(c[cPOCost]);
    item.Item_Serial = cleaned(c[cSerial]);
    item.family_code = qint32(whole(c[cFamilyCode]));
    item.Family_Name = cleaned(c[cFamilyName]);
    item.Min_Selling_Price = number(c[cMinSellingPrice]);

    item.Item_Code = modDBE::itemCode(item.Item_ID);
    // Every imported item starts its own group, as a new item of the card does.
    item.Rel_item_group_no = item.Item_ID;
    item.Last_Update = now;
    item.Allow_editing = 1;
    if (type == QLatin1String("2") || type == QLatin1String("4") || type == QLatin1String("5")) {
        item.stock_in_hand = 0;
        item.stock_amount = 0.0;
        item.average_cost = 0.0;
    }
    return item;
}

// Creates the reference row of `id` when it is missing; a code of 0 means "none" and makes nothing.
// False on a database error (logged by the data layer).
template <typename Record>
bool ensureReference(int id, int (*check)(int), int (*insert)(const Record&), const Record& record)
{
    if (id == 0)
        return true;
    const int exists = check(id);
    if (exists != 0)
        return exists > 0;
    return insert(record) == 1;
}

bool ensureReferences(const modDataType::Item_Master_Structure& item)
{
    modDataType::Category_Master_Structure category;
    category.category_ID = item.category_code;
    category.Category_Code = QStringLiteral("CAM") + QString::number(item.category_code);
    category.Category_Name = item.Category_Name.Get();
    modDataType::Color_Master_Structure color;
    color.color_ID = item.color_code;
    color.Color_Code = QStringLiteral("COM") + QString::number(item.color_code);
    color.Color_Name = item.Color_Name.Get();
    modDataType::Size_Master_Structure size;
    size.Size_ID = item.size_code;
    size.Size_Code = QStringLiteral("SIM") + QString::number(item.size_code);
    size.Size_Name = item.Size_Name.Get();
    modDataType::Family_Master_Structure family;
    family.Family_ID = item.family_code;
    family.Family_Code = QStringLiteral("FAM") + QString::number(item.family_code);
    family.Family_Name = item.Family_Name.Get();
    return ensureReference(item.category_code, &modDBE::CheckCategory_Master_Exist, &modDBE::Insert_Category_Master,
                           category) &&
           ensureReference(item.color_code, &modDBE::CheckColor_Master_Exist, &modDBE::Insert_Color_Master, color) &&
           ensureReference(item.size_code, &modDBE::CheckSize_Master_Exist, &modDBE::Insert_Size_Master, size) &&
           ensureReference(item.family_code, &modDBE::CheckFamily_Master_Exist, &modDBE::Insert_Family_Master, family);
}

// 1 written, 0 skipped (the id exists), -1 failed.
int importItemRow(const QStringList& row)
{
    const modDataType::Item_Master_Structure item = itemFromRow(row, modGlobal::nowSeconds());
    const int exists = modDBE::CheckItemMasterExist(item.Item_ID);
    if (exists < 0)
        return -1;
    if (exists > 0)
        return 0;
    if (modDBE::Insert_Item_Master_WithOut_Image(item) != 1)
        return -1;
    if (!ensureReferences(item))
        return -1;
    if (modDBE::bookImportedOpeningStock(item.Item_ID, item.Item_Type, item.Item_Name, item.stock_in_hand,
                                         item.PO_cost) != 1)
        return -1;
    return 1;
}

int importCustomerRow(const QStringList& c, const QString& currencySymbol)
{
    const QString notDefined = QStringLiteral("NOT DEFINE YET");
    modDataType::Customer_Master_Structure m;
    m.Customer_ID = qint32(whole(c[0]));
    m.Customer_Code = QStringLiteral("CUC") + QString::number(m.Customer_ID);
    m.Customer_Barcode = QString();
    m.Customer_Name = cleaned(c[1]);
    m.Customer_Address = cleaned(c[2]);
    m.Customer_City = cleaned(c[3]);
    m.Customer_State = cleaned(c[4]);
    m.Customer_Postal = cleaned(c[5]);
    m.Customer_Counttry = cleaned(c[6]);
    m.Country_ID = 1;
    m.Customer_Phone = cleaned(c[7]);
    m.Customer_Fax = cleaned(c[8]);
    m.Customer_Email = cleaned(c[9]);
    m.Customer_Contact_Name = cleaned(c[10]);
    m.Customer_Contact_Phone = cleaned(c[11]);
    m.Customer_Payment_Type = notDefined;
    m.Customer_Payment_Term = notDefined;
    m.Payment_Term_ID = 1;
    m.Customer_Currency_Code = "CUR1000";
    m.Currency_Code = "CUR1000";
    m.Currency_Symbol = currencySymbol;
    m.Currency_Name = QString();
    m.foreign_currency_flag = 1;
    m.customer_inactive_flag = 0;
    m.Customer_Comments = cleaned(c[12]);
    m.Employee_ID = notDefined;
    m.Sales_Person_Name = notDefined;
    m.AR_Account_No = notDefined;
    m.Accrual_Account_No = notDefined;
    m.allow_delete_flag = 1;
    m.customer_OB_amount = 0;
    m.Customer_OB_Ledger_No = notDefined;
    m.Customer_OB_Type = notDefined;
    m.Customer_OB_Documnet_No = notDefined;
    m.Customer_Grade = notDefined;
    m.Company_Prefix = notDefined;
    m.Customer_FlatNo = notDefined;
    m.Customer_Building = notDefined;
    m.Customer_Block = notDefined;
    m.Customer_Road = notDefined;
    m.Customer_Contact_Designation = notDefined;
    m.Customer_Contact_Site = notDefined;
    m.Customer_Contact_Remarks = notDefined;
    m.Customer_Owner_Name = notDefined;
    m.Customer_Owner_CPRNO = notDefined;
    m.customer_addressFlag = 0;
    m.customer_CPRFlag = 0;
    m.Customer_Company = cleaned(c[13]);
    m.Customer_Shipping_Company = cleaned(c[14]);
    m.Customer_Shipping_Name = cleaned(c[15]);
    m.Customer_Shipping_Address = cleaned(c[16]);
    m.Customer_Shipping_Postal = cleaned(c[17]);
    m.Customer_Shipping_City = cleaned(c[18]);
    m.Customer_Shipping_Country = cleaned(c[19]);
    m.Customer_Shipping_State = cleaned(c[20]);

    const int exists = modDBE::CheckCustomerMasterExist(m.Customer_ID);
    if (exists < 0)
        return -1;
    if (exists > 0)
        return 0;
    return modDBE::Insert_Customer_Master(m) == 1 ? 1 : -1;
}

template <typename WriteRow>
ImportOutcome importRows(Kind kind, const Rows& rows, WriteRow writeRow)
{
    ImportOutcome outcome;
    if (Check_All_Column(kind, rows) != -1) {
        outcome.status = ImportOutcome::BadRows;
        return outcome;
    }
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started()) {
        db.logError(kTag);
        outcome.status = ImportOutcome::Failed;
        return outcome;
    }
    for (size_t r = 0; r < rows.size(); ++r) {
        const int written = writeRow(rows[r]);
        if (written < 0) {
            tx.rollback();
            modGlobal::WriteLog(kTag, QStringLiteral("Import stopped at row %1; nothing was imported").arg(r + 1));
            return {ImportOutcome::Failed, 0, 0, int(r), {}};
        }
        if (written > 0) {
            ++outcome.written;
        } else {
            ++outcome.skipped;
            outcome.skippedIds.append(whole(rows[r][0]));
        }
    }
    if (!tx.commit()) {
        db.logError(kTag);
        return {ImportOutcome::Failed, 0, 0, -1, {}};
    }
    return outcome;
}

}  // namespace

const QStringList& itemHeadings()
{
    static const QStringList h = {
        QStringLiteral("ID"),            QStringLiteral("Barcode"),      QStringLiteral("Name"),
        QStringLiteral("Type"),          QStringLiteral("Category Code"), QStringLiteral("Category Name"),
        QStringLiteral("Part No"),       QStringLiteral("Stock In Hand"), QStringLiteral("Stock Amount"),
        QStringLiteral("Average Cost"),  QStringLiteral("Description"),  QStringLiteral("Costing Type"),
        QStringLiteral("Tax"),           QStringLiteral("Selling Price"), QStringLiteral("Color Code"),
        QStringLiteral("Color Name"),    QStringLiteral("Size Code"),    QStringLiteral("Size Name"),
        QStringLiteral("PO Cost"),       QStringLiteral("Serial"),       QStringLiteral("Family Code"),
        QStringLiteral("Family Name"),   QStringLiteral("Min Selling Price")};
    return h;
}

const QStringList& customerHeadings()
{
    static const QStringList h = {
        QStringLiteral("ID"),
        QStringLiteral("Name"),
        QStringLiteral("Address"),
        QStringLiteral("City"),
        QStringLiteral("State"),
        QStringLiteral("Postal"),
        QStringLiteral("Country"),
        QStringLiteral("Phone"),
        QStringLiteral("Fax"),
        QStringLiteral("Email"),
        QStringLiteral("Contact.Name"),
        QStringLiteral("Contact.Phone"),
        QStringLiteral("Comments"),
        QStringLiteral("Company"),
        QStringLiteral("Shipping.Company"),
        QStringLiteral("Shipping.Name"),
        QStringLiteral("Shipping.Address"),
        QStringLiteral("Shipping.Postal"),
        QStringLiteral("Shipping.City"),
        QStringLiteral("Shipping.Country"),
        QStringLiteral("Shipping.State")};
    return h;
}

const QStringList& headings(Kind kind)
{
    return kind == Kind::Item ? itemHeadings() : customerHeadings();
}

// ---- reading a file -------------------------------------------------------------------------------------
LoadedFile readFile(const QString& path, int columnCount)
{
    LoadedFile refused;
    if (DatabaseFiles::isDatabaseFile(path)) {
        refused.message = DatabaseFiles::refusal();
        return refused;
    }
    refused.message = QStringLiteral("The file could not be opened.");
    // Only a plain file: a device or a pipe would never end, or block the window at the open.
    if (!QFileInfo(path).isFile())
        return refused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refused;
    // Judged by the open file's size before anything is read; reading stops at the limit too, in
    // case the file grows meanwhile.
    if (file.size() > kMaxFileBytes) {
        refused.message = tooLargeMessage();
        return refused;
    }
    QByteArray bytes;
    bytes.reserve(file.size());
    while (bytes.size() <= kMaxFileBytes) {
        const QByteArray chunk = file.read(1 << 20);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
    }
    if (file.error() != QFileDevice::NoError)
        return refused;
    if (bytes.size() > kMaxFileBytes) {
        refused.message = tooLargeMessage();
        return refused;
    }
    return parseText(bytes, columnCount);
}

LoadedFile parseText(const QByteArray& raw, int columnCount)
{
    LoadedFile loaded;
    QByteArray bytes = raw;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        bytes.remove(0, 3);
    if (bytes.contains('\0')) {
        loaded.message = QStringLiteral("The file could not be opened: it is not a text file.");
        return loaded;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        loaded.message = QStringLiteral("The file could not be opened: it is not UTF-8 text.");
        return loaded;
    }
    QStringList lines = text.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")));
    // A final line end closes the last line; it does not start an empty one.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    loaded.rows.reserve(size_t(lines.size()));
    for (const QString& line : lines) {
        const QStringList cells = line.split(QLatin1Char(';'));
        QStringList row;
        row.reserve(columnCount);
        for (int c = 0; c < columnCount; ++c) {
            QString cell = cells.value(c);
            cell.remove(QLatin1Char('"'));
            row << cell.trimmed();
        }
        loaded.rows.push_back(std::move(row));
    }
    loaded.ok = true;
    return loaded;
}

// ---- cell check ---------------------------------------------------------------------------------------------
bool readNumber(const QString& text, double& value)
{
    static const QRegularExpression pattern(QStringLiteral("^[+-]?([0-9]+(\\.[0-9]*)?|\\.[0-9]+)$"));
    if (!pattern.match(text).hasMatch())
        return false;
    bool ok = false;
    const double v = text.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    value = v;
    return true;
}

bool readWhole(const QString& text, qint64 low, qint64 high, qint64& value)
{
    double v = 0;
    if (!readNumber(text, v))
        return false;
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        for (int i = point + 1; i < text.size(); ++i)
            if (text[i] != QLatin1Char('0'))
                return false;
    }
    if (v < double(low) || v > double(high))
        return false;
    value = qint64(v);
    return true;
}

int Check_All_Column(Kind kind, const Rows& rows, CellProblem* problem)
{
    if (rows.empty())
        return -2;
    const QStringList& names = headings(kind);
    for (size_t r = 0; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        for (int c = 0; c < names.size(); ++c) {
            const Rule rule = kind == Kind::Item ? itemRule(c) : customerRule(c);
            const bool rentalLimit = kind == Kind::Item && c == cStockInHand && overRentalLimit(row);
            if (passes(rule, row.value(c)) && !rentalLimit)
                continue;
            if (problem) {
                problem->row = int(r);
                problem->column = c;
                problem->heading = names[c];
                problem->rule = rentalLimit ? QStringLiteral("at most 1 for a rent item") : ruleText(rule);
                problem->rentalLimit = kind == Kind::Item && overRentalLimit(row);
            }
            return int(r);
        }
    }
    return -1;
}

QString problemMessage(const CellProblem& p)
{
    return QStringLiteral("Row %1, column \"%2\": the cell must hold %3.").arg(p.row + 1).arg(p.heading, p.rule);
}

// ---- the imports ----------------------------------------------------------------------------------------------
ImportOutcome importItems(const Rows& rows)
{
    return importRows(Kind::Item, rows, [](const QStringList& row) { return importItemRow(row); });
}

ImportReport reportOf(Kind kind, const ImportOutcome& outcome)
{
    const bool items = kind == Kind::Item;
    const QString one = items ? QStringLiteral("item") : QStringLiteral("customer");
    const QString many = one + QLatin1Char('s');
    ImportReport report;
    if (outcome.skipped == 0) {
        report.message = items ? QStringLiteral("Import items process success")
                               : QStringLiteral("Import customer process success");
        report.explanation = outcome.written == 1 ? QStringLiteral("1 %1 was stored.").arg(one)
                                                  : QStringLiteral("%1 %2 were stored.").arg(outcome.written).arg(many);
        return report;
    }
    const int total = outcome.written + outcome.skipped;
    report.message = outcome.written == 0
                         ? QStringLiteral("No %1 was stored.").arg(one)
                         : QStringLiteral("%1 of %2 %3 were stored.").arg(outcome.written).arg(total).arg(many);
    // A long list is cut: the message must stay on the screen.
    constexpr int kListed = 20;
    QStringList ids;
    for (int i = 0; i < outcome.skippedIds.size() && i < kListed; ++i)
        ids << QString::number(outcome.skippedIds[i]);
    QString list = ids.join(QStringLiteral(", "));
    if (outcome.skippedIds.size() > kListed)
        list += QStringLiteral(" and %1 more").arg(outcome.skippedIds.size() - kListed);
    report.explanation = (outcome.skipped == 1 ? QStringLiteral("Skipped because its ID exists already: ")
                                               : QStringLiteral("Skipped because their ID exists already: ")) +
                         list + QLatin1Char('.');
    return report;
}

ImportOutcome importCustomers(const Rows& rows)
{
    // One company row for the whole import: the symbol cannot change within its transaction.
    const QString symbol = modDBE::getCompany_Master_Currency_Symbol(100);
    return importRows(Kind::Customer, rows, [&symbol](const QStringList& row) { return importCustomerRow(row, symbol); });
}

}  // namespace DataImport
