#include "tools/ShopGenerator.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DatabaseCreator.h"
#include "data/modDBE.h"

#include <QCryptographicHash>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QRandomGenerator>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>

using modDataType::Sales_Inv;
using modDataType::Sales_Inv_Detail;

namespace shopgen {

namespace {

// ---- deterministic numbers ---------------------------------------------------------------------------
// SplitMix64: the same sequence on every platform and library, unlike the standard distributions.
class Rng {
public:
    explicit Rng(quint64 seed) : state_(seed) {}
    quint64 next()
    {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return n <= 1 ? 0 : int(next() % quint64(n)); }
    int range(int lo, int hi) { return lo + below(hi - lo + 1); }
    double unit() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }
    bool chance(double p) { return unit() < p; }
    template <typename T>
    const T& pick(const std::vector<T>& v) { return v[size_t(below(int(v.size())))]; }

private:
    quint64 state_;
};

// Each phase draws from its own stream, so a change in one phase leaves the others' rows alone.
Rng stream(quint64 seed, quint64 phase)
{
    Rng mix(seed * 0x100000001B3ULL + phase);
    return Rng(mix.next());
}

int scaled(int count, double scale)
{
    return std::max(1, int(std::llround(count * scale)));
}

double money(qint64 cents)
{
    return double(cents) / 100.0;
}

qint64 cents(double amount)
{
    return std::llround(amount * 100.0);
}

// ---- names and codes -----------------------------------------------------------------------------------
const std::vector<QString> kAdjectives = {"Classic", "Premium", "Everyday", "Heavy-duty", "Slim", "Compact",
                                          "Deluxe", "Outdoor", "Vintage", "Eco", "Pro", "Soft", "Light",
                                          "Modern", "Rugged", "Kids", "Travel", "Essential"};
const std::vector<QString> kMaterials = {"Cotton", "Leather", "Steel", "Bamboo", "Wool", "Ceramic", "Oak",
                                         "Linen", "Canvas", "Glass", "Aluminium", "Denim", "Silk", "Rubber"};
const std::vector<QString> kStockNouns = {"Shirt", "Jacket", "Backpack", "Kettle", "Lamp", "Mug", "Chair",
                                          "Belt", "Scarf", "Wallet", "Umbrella", "Bottle", "Towel", "Cap",
                                          "Notebook", "Frame", "Basket", "Blanket", "Sandals", "Gloves"};
const std::vector<QString> kNonStockNouns = {"Gift Wrap", "Carrier Bag", "Greeting Card", "Ribbon",
                                             "Gift Box", "Tissue Paper", "Sticker Set"};
const std::vector<QString> kRentNouns = {"Party Tent", "Projector", "Sound System", "Folding Table",
                                         "Banquet Chair", "Bicycle", "Kayak", "Camera Kit", "Tuxedo",
                                         "Wedding Gown", "Stage Light", "Generator"};
const std::vector<QString> kServiceNouns = {"Alteration", "Repair", "Delivery", "Installation", "Cleaning",
                                            "Engraving", "Assembly", "Fitting"};
const std::vector<QString> kMiscNouns = {"Gift Voucher", "Service Charge", "Packing Fee", "Postage",
                                         "Handling Fee", "Donation"};
const std::vector<QString> kColors = {"Black", "White", "Navy", "Red", "Olive", "Grey", "Sand", "Teal",
                                      "Brown", "Mustard"};
const std::vector<QString> kSizes = {"XS", "S", "M", "L", "XL", "XXL", "One Size"};
const std::vector<QString> kFirstNames = {"Amira", "Ben", "Chloe", "Dawit", "Elena", "Farid", "Grace",
                                          "Hiro", "Ines", "Jonas", "Kemal", "Lena", "Mateo", "Nadia",
                                          "Omar", "Priya", "Quinn", "Rosa", "Sami", "Tara", "Uma", "Viktor",
                                          "Wen", "Yusuf", "Zoe", "Ælfrida", "Søren", "Zoë"};
const std::vector<QString> kLastNames = {"Abebe", "Brandt", "Costa", "Dubois", "Eriksen", "Fischer",
                                         "García", "Haddad", "Ivanova", "Jensen", "Kowalski", "Lindqvist",
                                         "Moreau", "Nakamura", "O'Brien", "Petrov", "Quispe", "Rossi",
                                         "Schmidt", "Tanaka", "Ueda", "Varga", "Weber", "Yilmaz", "Zhang"};
const std::vector<QString> kCities = {"Riverton", "Lakeside", "Hillcrest", "Portmore", "Oakdale", "Westfield",
                                      "Brookhaven", "Millbrook"};

// EAN-13 in the in-store range "20": unique per item (a bijection of the index), valid check digit.
QString barcodeFor(int index, quint64 seed)
{
    constexpr quint64 kSpace = 10000000000ULL;  // ten digits
    const quint64 body = (quint64(index) * 3141592653ULL + seed % kSpace) % kSpace;
    QString digits = QStringLiteral("20") + QStringLiteral("%1").arg(body, 10, 10, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 12; ++i)
        sum += (digits[i].unicode() - '0') * (i % 2 == 0 ? 1 : 3);
    digits += QChar(char('0' + (10 - sum % 10) % 10));
    return digits;
}

// "SN" and eight letters or digits, unique per item.
QString serialFor(int index, quint64 seed)
{
    constexpr quint64 kSpace = 2821109907456ULL;  // 36^8
    quint64 v = (quint64(index) * 1000000007ULL + (seed * 7919ULL) % kSpace) % kSpace;
    QString out(8, QLatin1Char('0'));
    for (int i = 7; i >= 0; --i) {
        const int d = int(v % 36);
        out[i] = QChar(char(d < 10 ? '0' + d : 'A' + d - 10));
        v /= 36;
    }
    return QStringLiteral("SN") + out;
}

// "PN-" six digits and a variant letter, unique per item.
QString partNoFor(int index, quint64 seed, Rng& rng)
{
    const quint64 body = (quint64(index) * 7777777ULL + seed % 900000ULL) % 900000ULL + 100000ULL;
    return QStringLiteral("PN-%1-%2").arg(body).arg(QChar(char('A' + rng.below(4))));
}

// ---- the plan ---------------------------------------------------------------------------------------------
struct ItemPlan {
    int id = 0;
    char type = '1';  // "1" stock .. "5" miscellaneous
    QString costing;
    QString name;
    qint64 priceCents = 0;
    qint64 costCents = 0;
    bool taxable = true;
};

struct LinePlan {
    int item = 0;  // index into the item plan
    int quantity = 1;
    qint64 discountCents = 0;
};

struct InvoicePlan {
    double moment = 0;
    int customer = 0;  // customer id
    int taxGroup = 0;  // index into kTaxGroups
    bool credit = false;
    std::vector<LinePlan> lines;
};

struct Authority {
    int id;
    const char* description;
    double rate;
};
const std::vector<Authority> kAuthorities = {{1000, "State VAT", 5.0}, {1001, "City Tax", 2.0},
                                             {1002, "Tourism Levy", 1.5}};
struct TaxGroup {
    int id;
    const char* description;
    std::vector<int> members;  // indexes into kAuthorities, in compounding order
};
const std::vector<TaxGroup> kTaxGroups = {{1000, "VAT", {0}}, {1001, "VAT + City", {0, 1}},
                                          {1002, "VAT + City + Tourism", {0, 1, 2}}};

std::vector<double> groupRates(const TaxGroup& g)
{
    std::vector<double> rates;
    for (int m : g.members)
        rates.push_back(kAuthorities[size_t(m)].rate);
    return rates;
}

double taxRateOf(const TaxGroup& g)
{
    double sum = 0;
    for (double r : groupRates(g))
        sum += r;
    return sum;
}

QString lineFlag(char type)
{
    switch (type) {
    case '1': return QStringLiteral("STOCK_SALES");
    case '2': return QStringLiteral("NON_STOCK_SALES");
    case '4': return QStringLiteral("SERVICE_SALES");
    default: return QStringLiteral("MISCELLANEOUS_SALES");
    }
}

class Generator {
public:
    Generator(const Options& o, Manifest& m) : opt_(o), man_(m) {}
    bool run(QString& error);

private:
    void say(const QString& line)
    {
        if (opt_.progress)
            opt_.progress(line);
    }
    bool fail(QString& error, const QString& what)
    {
        error = what + QStringLiteral(": ") + App::RSysDB().errorText();
        return false;
    }
    void planItems();
    void planCustomers();
    void planInvoices();
    void planReceipts();
    bool writeTaxes(QString& error);
    bool writeCustomers(QString& error);
    bool writeItems(QString& error);
    bool writeReceipts(QString& error);
    bool writeInvoices(QString& error);

    const Options& opt_;
    Manifest& man_;
    std::vector<ItemPlan> items_;
    std::vector<QString> customerNames_;  // by customer id - 1000
    std::vector<int> stock_;        // indexes of the stock items; the first three are the hot items
    std::vector<int> nonStock_;     // indexes of the types 2, 4 and 5
    std::vector<InvoicePlan> invoices_;
    std::vector<std::vector<int>> batches_;  // per stock item (as in stock_): units received per purchase
    qint64 plannedRows_ = 0;
};

void Generator::planItems()
{
    const int n = scaled(kItems, opt_.scale);
    const int stockCount = std::min(n, std::max(3, scaled(kStockItems, opt_.scale)));
    // Types: the stock items, then the others in fixed shares, shuffled over the ids.
    std::vector<char> types(size_t(n), '2');
    int at = 0;
    for (int i = 0; i < stockCount; ++i)
        types[size_t(at++)] = '1';
    const int others = n - stockCount;
    const int rent = others / 8, service = others * 3 / 16, misc = others / 4;
    for (int i = 0; i < rent && at < n; ++i)
        types[size_t(at++)] = '3';
    for (int i = 0; i < service && at < n; ++i)
        types[size_t(at++)] = '4';
    for (int i = 0; i < misc && at < n; ++i)
        types[size_t(at++)] = '5';
    Rng rng = stream(opt_.seed, 1);
    for (int i = n - 1; i > 3; --i)  // the first three stay stock items: the hot ones
        std::swap(types[size_t(i)], types[size_t(rng.range(3, i))]);

    items_.resize(size_t(n));
    for (int i = 0; i < n; ++i) {
        ItemPlan& p = items_[size_t(i)];
        p.id = 1000 + i;
        p.type = types[size_t(i)];
        const std::vector<QString>* nouns = &kStockNouns;
        switch (p.type) {
        case '2': nouns = &kNonStockNouns; break;
        case '3': nouns = &kRentNouns; break;
        case '4': nouns = &kServiceNouns; break;
        case '5': nouns = &kMiscNouns; break;
        default: break;
        }
        // One draw per statement: the order of a call's arguments is the compiler's choice.
        const QString adjective = rng.pick(kAdjectives);
        const QString material = rng.pick(kMaterials);
        const QString noun = rng.pick(*nouns);
        const QString color = rng.pick(kColors);
        const QString size = rng.pick(kSizes);
        const int model = rng.range(100, 9999);
        p.name = QStringLiteral("%1 %2 %3 %4 %5 #%6").arg(adjective, material, noun, color, size).arg(model);
        // Prices spread evenly over three decades, ending in 9: 0.99 to 998.99 (whole numbers only,
        // so every platform draws the same prices).
        static const qint64 kDecade[] = {1, 10, 100};
        const int decade = rng.below(3);
        p.priceCents = rng.range(100, 999) * kDecade[decade] - 1;
        p.costCents = p.priceCents * rng.range(40, 70) / 100;
        p.taxable = !rng.chance(0.15);
        if (p.type == '1') {
            const int r = rng.below(10);
            p.costing = r < 5 ? QStringLiteral("FIFO") : r < 8 ? QStringLiteral("AVERAGE") : QStringLiteral("LIFO");
        } else {
            p.costing = QStringLiteral("FIFO");
        }
        if (p.type == '1')
            stock_.push_back(i);
        else if (p.type != '3')
            nonStock_.push_back(i);
    }
    items_[0].costing = QStringLiteral("FIFO");
    items_[1].costing = QStringLiteral("LIFO");
    items_[2].costing = QStringLiteral("AVERAGE");
    man_.items = n;
    man_.stockItems = int(stock_.size());
    man_.firstItemId = items_[0].id;
    man_.hotFifoItem = items_[0].id;
    man_.hotLifoItem = items_[1].id;
    man_.hotAverageItem = items_[2].id;
}

void Generator::planCustomers()
{
    Rng rng = stream(opt_.seed, 4);
    man_.customers = scaled(kCustomers, opt_.scale);
    customerNames_.assign(1, QStringLiteral("CASH"));  // the walk-in customer of the sales screen
    for (int i = 1; i < man_.customers; ++i) {
        const QString first = rng.pick(kFirstNames);
        const QString last = rng.pick(kLastNames);
        customerNames_.push_back(first + QLatin1Char(' ') + last);
    }
}

void Generator::planInvoices()
{
    const int n = scaled(kInvoices, opt_.scale);
    const int customers = man_.customers;
    const int hotRows = std::max(50, scaled(kHotItemRows, opt_.scale));
    const int hotSold = hotRows / 5;  // a fifth of the hot items' units are sold
    const int hotStep = std::max(1, n / std::max(1, hotSold));
    Rng rng = stream(opt_.seed, 2);
    // Three years of trading up to the end of 2024, in order, during opening hours.
    const double start = modGlobal::toSeconds(QDate(2022, 1, 1), QTime(0, 0));
    const double span = 3.0 * 365.0 * 86400.0;
    const int regularStock = int(stock_.size()) - 3;
    invoices_.resize(size_t(n));
    int hotPlaced = 0;
    for (int k = 0; k < n; ++k) {
        InvoicePlan& inv = invoices_[size_t(k)];
        const double day = std::floor((start + span * k / n) / 86400.0) * 86400.0;
        inv.moment = day + 9 * 3600 + rng.below(10 * 3600);
        inv.customer = rng.chance(0.7) ? 1000 : 1000 + rng.range(1, std::max(1, customers - 1));
        inv.credit = inv.customer != 1000 && rng.chance(0.3);
        const int g = rng.below(100);
        inv.taxGroup = g < 80 ? 0 : g < 95 ? 1 : 2;
        const int lineCount = rng.range(1, 10);
        if (k % hotStep == 0 && hotPlaced < hotSold) {
            for (int h = 0; h < 3; ++h)
                inv.lines.push_back(LinePlan{stock_[size_t(h)], 1, 0});
            ++hotPlaced;
        }
        while (int(inv.lines.size()) < lineCount) {
            LinePlan l;
            if ((regularStock > 0 && rng.chance(0.55)) || nonStock_.empty()) {
                // Popular items sell more often: the square skews the pick to the front.
                const double u = rng.unit();
                l.item = stock_[size_t(3 + std::min(regularStock - 1, int(u * u * regularStock)))];
                l.quantity = rng.range(1, 3);
            } else {
                l.item = nonStock_[size_t(rng.below(int(nonStock_.size())))];
                l.quantity = rng.range(1, 2);
            }
            if (rng.chance(0.1))
                l.discountCents = items_[size_t(l.item)].priceCents * l.quantity * 5 / 100;
            inv.lines.push_back(l);
        }
    }
    man_.invoices = n;
}

void Generator::planReceipts()
{
    const qint64 total = std::max<qint64>(1, std::llround(double(kMovementRows) * opt_.scale));
    const int hotRows = std::max(50, scaled(kHotItemRows, opt_.scale));
    // Units each stock item sells in the plan: each takes one IN and one OUT row.
    std::vector<qint64> sold(items_.size(), 0);
    for (const InvoicePlan& inv : invoices_)
        for (const LinePlan& l : inv.lines)
            if (items_[size_t(l.item)].type == '1')
                sold[size_t(l.item)] += l.quantity;
    Rng rng = stream(opt_.seed, 3);
    std::vector<qint64> inRows(stock_.size(), 0);
    qint64 rows = 0;
    for (size_t s = 0; s < stock_.size(); ++s) {
        const qint64 out = sold[size_t(stock_[s])];
        inRows[s] = s < 3 ? std::max<qint64>(out, hotRows - out) : out;
        rows += inRows[s] + out;
    }
    // The rest of the rows are unsold units, spread unevenly over the regular stock items.
    const qint64 extra = std::max<qint64>(0, total - rows);
    std::vector<int> weight(stock_.size(), 0);
    qint64 weights = 0;
    for (size_t s = 3; s < stock_.size(); ++s)
        weights += (weight[s] = rng.range(1, 20));
    qint64 given = 0;
    for (size_t s = 3; s < stock_.size() && weights > 0; ++s) {
        const qint64 share = extra * weight[s] / weights;
        inRows[s] += share;
        given += share;
    }
    for (size_t s = 3; given < extra && stock_.size() > 3; s = s + 1 < stock_.size() ? s + 1 : 3) {
        ++inRows[s];
        ++given;
    }
    // Purchases of 5 to 60 units (100 for the hot items), each at its own price.
    batches_.assign(stock_.size(), {});
    plannedRows_ = 0;
    for (size_t s = 0; s < stock_.size(); ++s) {
        qint64 left = inRows[s];
        while (left > 0) {
            const int size = int(std::min<qint64>(left, s < 3 ? 100 : rng.range(5, 60)));
            batches_[s].push_back(size);
            left -= size;
        }
        plannedRows_ += inRows[s] + sold[size_t(stock_[s])];
    }
    man_.movementRows = plannedRows_;
}

bool Generator::writeTaxes(QString& error)
{
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    // The authorities have no insert in the data layer: their window is still to come.
    SqlStatement q = db.prepare(QStringLiteral(
        "INSERT INTO TaxAuthorities (TaxAuthorities_ID, Company_Prefix, Branch_Prefix, Code, Description, TaxRate, "
        "AccountNo, AccountName) VALUES (?1, 'CP', 'MA', ?2, ?3, ?4, '', '')"));
    for (const Authority& a : kAuthorities) {
        q.reset();
        q.bindAll(a.id, QStringLiteral("TAX%1").arg(a.id), QString::fromUtf8(a.description), a.rate);
        if (!q.exec())
            return fail(error, QStringLiteral("Tax authority"));
    }
    for (const TaxGroup& g : kTaxGroups) {
        modDataType::TaxCodeMasterStructure group;
        group.TaxCodeMaster_ID = g.id;
        group.Company_Prefix = "CP";
        group.Branch_Prefix = "MA";
        group.Tax_Code = QStringLiteral("TCM%1").arg(g.id);
        group.Tax_Rate = taxRateOf(g);
        group.DefaultCode = g.id == 1000 ? 1 : 0;
        group.Tax_Type = "Sales";
        group.Tax_Description = QString::fromUtf8(g.description);
        std::vector<modDataType::TaxCodeDetailStructure> members;
        for (int m : g.members) {
            modDataType::TaxCodeDetailStructure d;
            d.TaxAuthority = QStringLiteral("TAX%1").arg(kAuthorities[size_t(m)].id);
            d.TaxAuthorityName = QString::fromUtf8(kAuthorities[size_t(m)].description);
            d.TaxAuthorityRate = kAuthorities[size_t(m)].rate;
            members.push_back(d);
        }
        if (modDBE::saveTaxGroup(group, members, true) != modDBE::TaxGroupSaveStep::Done)
            return fail(error, QStringLiteral("Tax group"));
    }
    return tx.commit() || fail(error, QStringLiteral("Tax commit"));
}

bool Generator::writeCustomers(QString& error)
{
    Rng rng = stream(opt_.seed, 7);
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    for (int i = 0; i < man_.customers; ++i) {
        modDataType::Customer_Master_Structure c;
        c.Customer_ID = 1000 + i;
        c.Customer_Code = QStringLiteral("CUC%1").arg(c.Customer_ID);
        c.Customer_Name = customerNames_[size_t(i)];
        if (i > 0) {
            c.Customer_City = rng.pick(kCities);
            c.Customer_Address = QStringLiteral("%1 Market Street").arg(rng.range(1, 400));
            c.Customer_Phone = QStringLiteral("555-%1").arg(rng.range(1000000, 9999999));
            c.Customer_Email = QStringLiteral("customer%1@example.com").arg(c.Customer_ID);
            c.Customer_Barcode = QStringLiteral("C%1").arg(c.Customer_ID);
            c.customer_credit_Limit = rng.chance(0.3) ? 500.0 * rng.range(1, 10) : 0.0;
        }
        c.Customer_Payment_Type = "CASH";
        c.Currency_Symbol = "$";
        c.Company_Prefix = "CP";
        if (modDBE::Insert_Customer_Master(c) != 1)
            return fail(error, QStringLiteral("Customer %1").arg(c.Customer_ID));
    }
    return tx.commit() || fail(error, QStringLiteral("Customer commit"));
}

bool Generator::writeItems(QString& error)
{
    Rng rng = stream(opt_.seed, 5);
    SqlConnection& db = App::RSysDB();
    const double created = modGlobal::toSeconds(QDate(2021, 12, 1), QTime(9, 0));
    constexpr int kBatch = 1000;
    for (size_t first = 0; first < items_.size(); first += kBatch) {
        SqlTransaction tx(db);
        for (size_t i = first; i < std::min(items_.size(), first + kBatch); ++i) {
            const ItemPlan& p = items_[i];
            modDataType::Item_Master_Structure r;
            r.Item_ID = p.id;
            r.Rel_item_group_no = p.id;
            r.Item_Code = QStringLiteral("ITE%1").arg(p.id);
            r.Item_Name = p.name;
            r.Item_Barcode = barcodeFor(int(i), opt_.seed);
            r.Item_Type = QString(QLatin1Char(p.type));
            r.Part_No = partNoFor(int(i), opt_.seed, rng);
            if (p.type == '1' || p.type == '3' || rng.chance(0.2))
                r.Item_Serial = serialFor(int(i), opt_.seed);
            r.Item_Desc = QStringLiteral("%1, item %2").arg(p.name).arg(p.id);
            r.Costing_Type = p.costing;
            r.TaxType = p.taxable ? "TAXABLE" : "EXEMPTED";
            r.Allow_editing = 1;
            r.sellingPrice = money(p.priceCents);
            r.Min_Selling_Price = money(p.priceCents * 8 / 10);
            r.PO_cost = money(p.costCents);
            r.Company_Prefix = "CP";
            r.Last_Update = created + 60.0 * double(i);
            if (modDBE::Insert_Item_Master(r, QImage()) != 1)
                return fail(error, QStringLiteral("Item %1").arg(p.id));
        }
        if (!tx.commit())
            return fail(error, QStringLiteral("Item commit"));
        if ((first / kBatch) % 20 == 19)
            say(QStringLiteral("items: %1").arg(first + kBatch));
    }
    return true;
}

bool Generator::writeReceipts(QString& error)
{
    Rng rng = stream(opt_.seed, 6);
    SqlConnection& db = App::RSysDB();
    constexpr int kBatch = 1000;  // items per transaction
    int purchase = 1000;
    qint64 rows = 0;
    for (size_t first = 0; first < stock_.size(); first += kBatch) {
        SqlTransaction tx(db);
        for (size_t s = first; s < std::min(stock_.size(), first + kBatch); ++s) {
            const ItemPlan& p = items_[size_t(stock_[s])];
            for (int units : batches_[s]) {
                // Each purchase at its own price: 85 % to 115 % of the usual cost.
                const double cost = money(std::max<qint64>(1, p.costCents * rng.range(85, 115) / 100));
                const QString doc = QStringLiteral("GRN%1").arg(purchase++);
                if (modDBE::Insert_Stock_Movement_Increase(units, p.id, cost, doc, doc) != 1)
                    return fail(error, QStringLiteral("Receipt of item %1").arg(p.id));
                rows += units;
            }
            if (!batches_[s].empty() && modDBE::refreshItemStockFigures(p.id) != 1)
                return fail(error, QStringLiteral("Figures of item %1").arg(p.id));
        }
        if (!tx.commit())
            return fail(error, QStringLiteral("Receipt commit"));
        say(QStringLiteral("stock items received: %1 of %2 (%3 rows)")
                .arg(std::min(stock_.size(), first + kBatch))
                .arg(stock_.size())
                .arg(rows));
    }
    return true;
}

bool Generator::writeInvoices(QString& error)
{
    SqlConnection& db = App::RSysDB();
    constexpr int kBatch = 200;  // invoices per transaction
    for (size_t first = 0; first < invoices_.size(); first += kBatch) {
        SqlTransaction tx(db);
        for (size_t k = first; k < std::min(invoices_.size(), first + kBatch); ++k) {
            const InvoicePlan& inv = invoices_[k];
            const TaxGroup& group = kTaxGroups[size_t(inv.taxGroup)];
            std::vector<SaleLine> lines;
            qint64 subtotal = 0, taxable = 0;
            for (const LinePlan& l : inv.lines) {
                const ItemPlan& p = items_[size_t(l.item)];
                SaleLine s;
                s.itemId = p.id;
                s.itemName = p.name;
                s.flag = lineFlag(p.type);
                s.quantity = l.quantity;
                s.unitPrice = money(p.priceCents);
                s.discount = money(l.discountCents);
                const qint64 amount = p.priceCents * l.quantity - l.discountCents;
                s.amount = money(amount);
                s.taxType = p.taxable ? QStringLiteral("Taxable") : QStringLiteral("Exempted");
                subtotal += amount;
                if (p.taxable)
                    taxable += amount;
                lines.push_back(s);
            }
            const qint64 tax = cents(modDBE::compoundTaxAmount(groupRates(group), money(taxable)));
            const qint64 total = subtotal + tax;
            Sales_Inv h;
            h.Sales_Inv_Date = inv.moment;
            h.Last_Update = inv.moment;
            h.Company_Prefix = "CP";
            h.Branch_Prefix = "MA";
            h.Document_Prefix = "INV";
            h.Customer_Code = QStringLiteral("CUC%1").arg(inv.customer);
            h.Customer_Name = customerNames_[size_t(inv.customer - 1000)];
            h.Payment_Type = inv.credit ? "CREDIT" : "CASH";
            h.Currency_Code = "0";
            h.Currency_Symbol = "$";
            h.Sales_Inv_SubTotal = h.Sales_Inv_FC_SubTotal = money(subtotal);
            h.Sales_Inv_Tax_Amount = h.Sales_Inv_FC_Tax_Amount = money(tax);
            h.Sales_Inv_Total_Amount = h.Sales_Inv_FC_Total_Amount = money(total);
            h.Sales_Inv_Tax_Percent = taxRateOf(group);
            h.Processed_Flag = 1;
            h.Employee_ID = "1000";
            h.Employee_Name = "ADMIN";
            h.Paid_Amount = h.Paid_FC_Amount = inv.credit ? 0.0 : money(total);
            h.Balance_Amount = inv.credit ? money(total) : 0.0;
            h.Exchange_Rate = 1;
            h.Tax_Code = QString::number(group.id);
            h.Tax_Desc = QString::fromUtf8(group.description);
            if (checkoutInvoice(h, lines) == 0)
                return fail(error, QStringLiteral("Invoice %1 of the plan").arg(k));
        }
        if (!tx.commit())
            return fail(error, QStringLiteral("Invoice commit"));
        if ((first / kBatch) % 25 == 24 || first + kBatch >= invoices_.size())
            say(QStringLiteral("invoices: %1 of %2").arg(std::min(invoices_.size(), first + kBatch)).arg(invoices_.size()));
    }
    return true;
}

bool Generator::run(QString& error)
{
    man_.generatorVersion = kGeneratorVersion;
    man_.seed = opt_.seed;
    man_.scale = opt_.scale;
    planItems();
    planCustomers();
    planInvoices();
    planReceipts();
    say(QStringLiteral("plan: %1 items (%2 stock), %3 customers, %4 invoices, %5 ledger rows")
            .arg(man_.items)
            .arg(man_.stockItems)
            .arg(man_.customers)
            .arg(man_.invoices)
            .arg(man_.movementRows));

    // The owner account (user 1000) signs the invoices; its password is random and thrown away.
    QByteArray secret(16, Qt::Uninitialized);
    QRandomGenerator::system()->fillRange(reinterpret_cast<quint32*>(secret.data()), secret.size() / 4);
    const DatabaseCreator::Result created =
        DatabaseCreator::create(opt_.folder, App::DatabaseVersion, QString::fromLatin1(secret.toBase64()));
    secret.fill('\0');
    if (!created.ok) {
        error = created.message;
        return false;
    }
    App::setProgramFolder(opt_.folder);
    if (!App::Event_Open()) {
        error = QStringLiteral("The new database cannot be opened: ") + App::RSysDB().errorText();
        return false;
    }
    // A large page cache for the writing only; the program itself keeps the engine's default.
    App::RSysDB().execScript(QStringLiteral("PRAGMA cache_size=-262144;"));
    const bool ok = writeTaxes(error) && writeCustomers(error) && writeItems(error) && writeReceipts(error)
                    && writeInvoices(error);
    if (ok) {
        SqlStatement q = App::RSysDB().prepare(QStringLiteral("select count(*) from stock_movement"));
        if (q.next() && q.int64At(0) != man_.movementRows) {
            error = QStringLiteral("%1 ledger rows written, %2 planned").arg(q.int64At(0)).arg(man_.movementRows);
            App::Event_Close();
            return false;
        }
    }
    if (ok) {
        say(QStringLiteral("digest..."));
        man_.digest = contentDigest(App::RSysDB());
    }
    App::Event_Close();
    return ok;
}

// Columns the data layer fills with the moment of writing.
bool isWriteStamp(const QString& column)
{
    const QString c = column.toLower();
    return c == QLatin1String("last_update") || c == QLatin1String("document_date") || c.endsWith(QLatin1String("_transdate"));
}

}  // namespace

// ---- checkout ----------------------------------------------------------------------------------------------
int checkoutInvoice(Sales_Inv header, const std::vector<SaleLine>& lines)
{
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started())
        return 0;
    const int invoiceId = modDBE::getTheLastInvoiceID();
    if (invoiceId == 0)
        return 0;
    header.Sales_Inv_Id = invoiceId;
    header.Sales_Inv_No = QStringLiteral("INV%1").arg(invoiceId);
    if (modDBE::Insert_Sale_Inv_Master(header) != 1)
        return 0;
    const QString documentNo = header.Sales_Inv_No.Get();
    int serial = 0;
    for (const SaleLine& s : lines) {
        const int lineId = modDBE::getTheLast_Sales_Inv_DTL_ID();
        if (lineId == 0)
            return 0;
        Sales_Inv_Detail d;
        d.Sales_Inv_Dtl_ID = lineId;
        d.Sales_Inv_No = documentNo;
        d.Item_No = QStringLiteral("ITE%1").arg(s.itemId);
        d.Item_Name = s.itemName;
        d.Unit_Qty = 1;
        d.Sales_Inv_Qty = s.quantity;
        d.Delivery_Qty = s.quantity;
        d.SL_No = ++serial;
        d.Sales_Inv_Unit_Price = d.Sales_Inv_FC_Unit_Price = s.unitPrice;
        d.Sales_Inv_Item_Amount = d.Sales_Inv_FC_Item_Amount = s.amount;
        d.Sales_Inv_Dtl_Disc_Amount = d.Sales_Inv_Dtl_FC_Disc_Amount = s.discount;
        d.Delivery_Date = header.Sales_Inv_Date;
        d.Delivery_Flag = s.flag;
        d.Last_Update = header.Sales_Inv_Date;
        d.FOC_Flag = s.amount == 0 ? 1 : 0;
        d.Delivery_Dtl_FC_Unit_Price = s.amount;
        d.TaxType = s.taxType;
        if (modDBE::Insert_Sale_Inv_Detail(d) != 0)
            return 0;
        const QString reference = QStringLiteral("SID%1").arg(lineId);
        const double each = s.quantity > 0 ? s.amount / s.quantity : 0.0;
        if (s.flag == QLatin1String("STOCK_SALES")) {
            if (modDBE::Update_Stock_Movement_INStock_Sold(s.quantity, s.itemId, each, documentNo, reference) != 1
                || modDBE::Update_Item_Master_Sold_Qty_Direct(s.itemId, modDBE::getProduct_Final_Total_Stock_SoldQty(s.itemId)) != 1
                || modDBE::refreshItemStockFigures(s.itemId) != 1)
                return 0;
        } else {
            const double price = s.flag == QLatin1String("SERVICE_SALES") ? s.amount : each;
            if (modDBE::Insert_Non_Stock_Movement_SoldOut(s.quantity, s.itemId, price,
                                                          modDBE::getProductPurchaseCost(s.itemId), documentNo, reference) != 1
                || modDBE::Update_Item_Master_Sold_Qty_Direct(s.itemId,
                                                              modDBE::getProduct_Final_Total_Non_Stock_SoldQty(s.itemId)) != 1)
                return 0;
        }
    }
    return tx.commit() ? invoiceId : 0;
}

// ---- generation, digest and manifest -------------------------------------------------------------------------
bool generate(const Options& options, Manifest& manifest, QString& error)
{
    if (!(options.scale >= 0.001 && options.scale <= 10)) {
        error = QStringLiteral("The scale must be from 0.001 to 10.");
        return false;
    }
    if (QFileInfo::exists(QDir(options.folder).filePath(QStringLiteral("RSDB.rsd")))) {
        error = QStringLiteral("%1 holds a database already; it is not overwritten.").arg(options.folder);
        return false;
    }
    manifest = Manifest();
    Generator g(options, manifest);
    return g.run(error);
}

QString contentDigest(SqlConnection& db)
{
    static const char* const kTables[] = {"TaxAuthorities", "TaxCodeMaster", "TaxCodeDetails", "customer_master",
                                          "item_master", "stock_movement", "non_stock_movement",
                                          "sales_invoice_master", "sales_invoice_detail"};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (const char* table : kTables) {
        // Table names are this list's own constants.
        SqlStatement q = db.prepare(QStringLiteral("select * from %1 order by rowid").arg(QLatin1String(table)));
        hash.addData(QByteArray(table));
        std::vector<int> columns;
        for (int c = 0; c < q.columnCount(); ++c)
            if (!isWriteStamp(q.columnName(c)))
                columns.push_back(c);
        while (q.next()) {
            for (int c : columns) {
                const QVariant v = q.valueAt(c);
                QByteArray bytes;
                if (!v.isValid())
                    bytes = "N";
                else if (v.typeId() == QMetaType::Double)
                    bytes = "R" + QByteArray::number(v.toDouble(), 'g', 17);
                else if (v.typeId() == QMetaType::QByteArray)
                    bytes = "B" + v.toByteArray().toHex();
                else
                    bytes = "T" + v.toString().toUtf8();
                hash.addData(bytes);
                hash.addData(QByteArray(1, '\x1f'));
            }
            hash.addData(QByteArray(1, '\x1e'));
        }
        if (q.failed())
            return QString();
    }
    return QString::fromLatin1(hash.result().toHex());
}

namespace {
QString manifestPath(const QString& folder)
{
    return QDir(folder).filePath(QStringLiteral("generated.ini"));
}
}  // namespace

bool writeManifest(const QString& folder, const Manifest& m)
{
    QSettings s(manifestPath(folder), QSettings::IniFormat);
    s.clear();
    s.setValue(QStringLiteral("generator_version"), m.generatorVersion);
    s.setValue(QStringLiteral("seed"), QString::number(m.seed));
    s.setValue(QStringLiteral("scale"), QString::number(m.scale, 'g', 10));
    s.setValue(QStringLiteral("items"), m.items);
    s.setValue(QStringLiteral("stock_items"), m.stockItems);
    s.setValue(QStringLiteral("customers"), m.customers);
    s.setValue(QStringLiteral("invoices"), m.invoices);
    s.setValue(QStringLiteral("movement_rows"), m.movementRows);
    s.setValue(QStringLiteral("first_item_id"), m.firstItemId);
    s.setValue(QStringLiteral("hot_fifo_item"), m.hotFifoItem);
    s.setValue(QStringLiteral("hot_lifo_item"), m.hotLifoItem);
    s.setValue(QStringLiteral("hot_average_item"), m.hotAverageItem);
    s.setValue(QStringLiteral("digest"), m.digest);
    s.sync();
    return s.status() == QSettings::NoError;
}

bool readManifest(const QString& folder, Manifest& m)
{
    if (!QFileInfo::exists(manifestPath(folder)))
        return false;
    QSettings s(manifestPath(folder), QSettings::IniFormat);
    m.generatorVersion = s.value(QStringLiteral("generator_version")).toInt();
    m.seed = s.value(QStringLiteral("seed")).toString().toULongLong();
    m.scale = s.value(QStringLiteral("scale")).toString().toDouble();
    m.items = s.value(QStringLiteral("items")).toInt();
    m.stockItems = s.value(QStringLiteral("stock_items")).toInt();
    m.customers = s.value(QStringLiteral("customers")).toInt();
    m.invoices = s.value(QStringLiteral("invoices")).toInt();
    m.movementRows = s.value(QStringLiteral("movement_rows")).toLongLong();
    m.firstItemId = s.value(QStringLiteral("first_item_id")).toInt();
    m.hotFifoItem = s.value(QStringLiteral("hot_fifo_item")).toInt();
    m.hotLifoItem = s.value(QStringLiteral("hot_lifo_item")).toInt();
    m.hotAverageItem = s.value(QStringLiteral("hot_average_item")).toInt();
    m.digest = s.value(QStringLiteral("digest")).toString();
    return m.generatorVersion > 0 && m.items > 0;
}

}  // namespace shopgen
