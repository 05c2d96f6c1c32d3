// tavlora-smoke-db: the smoke test's hands in the database, through the program's own data layer.
//
//   tavlora-smoke-db seed  --folder DIR   stores the item the sale will sell (3 units in stock)
//   tavlora-smoke-db check --folder DIR   prints the stored sale and checks it: one invoice for one
//                                         unit, paid in cash, and the unit gone from stock
//   tavlora-smoke-db check-copy --folder DIR                 the same check on RSDB.rsd copied alone
//                                                              to another folder, as a backup takes it
//   tavlora-smoke-db company  --folder DIR NAME SYMBOL         company 100 has the name and currency
//   tavlora-smoke-db item     --folder DIR NAME BARCODE PRICE TYPE  one item has these (TYPE: stored code)
//   tavlora-smoke-db category --folder DIR NAME                one category has the name
//   tavlora-smoke-db customer --folder DIR NAME PHONE          one customer has the name and phone
//   tavlora-smoke-db items    --folder DIR COUNT               stores COUNT service items "Shelf Item N",
//                                                              enough for a list report of many pages
//
// The database is opened as the program opens it: the key comes from the installation's key file
// ($XDG_CONFIG_HOME/tavlora/RSDB.key) and is never printed.
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/SqlConnection.h"
#include "data/modDBE_item.h"
#include "data/modDBE_stock.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

constexpr int kItemId = 1000;
const QString kItemName = QStringLiteral("Brass Lamp");
constexpr double kPrice = 12.5;
constexpr double kUnitCost = 5;
constexpr int kUnits = 3;

QTextStream& out()
{
    static QTextStream s(stdout);
    return s;
}

QTextStream& err()
{
    static QTextStream s(stderr);
    return s;
}

int seed()
{
    SqlConnection& db = App::RSysDB();
    modDataType::Item_Master_Structure item;
    item.Item_ID = kItemId;
    item.Rel_item_group_no = kItemId;
    item.Item_Code = modDBE::itemCode(kItemId);
    item.Item_Name = kItemName;
    item.Item_Barcode = QStringLiteral("4006381333931");
    item.Item_Desc = QStringLiteral("Table lamp, brass");
    item.Item_Type = QStringLiteral("1");  // stock item
    item.Costing_Type = QStringLiteral("FIFO");
    item.TaxType = QStringLiteral("EXEMPTED");
    item.Allow_editing = 1;
    item.sellingPrice = kPrice;
    item.PO_cost = kUnitCost;
    item.Company_Prefix = QStringLiteral("CP");
    item.Last_Update = modGlobal::nowSeconds();

    // The item and its received units stand or fall together.
    SqlTransaction tx(db);
    const bool ok = tx.started() && modDBE::Insert_Item_Master(item, QImage()) == 1 &&
                    modDBE::Insert_Stock_Movement_Increase(kUnits, kItemId, kUnitCost, QStringLiteral("GRN1"),
                                                           QStringLiteral("GRN1")) == 1 &&
                    modDBE::refreshItemStockFigures(kItemId) == 1 && tx.commit();
    if (!ok) {
        err() << "seed: the item could not be stored: " << db.errorText() << '\n';
        return 1;
    }
    out() << "seeded item " << kItemId << " \"" << kItemName << "\", " << kUnits << " units at " << kPrice << '\n';
    return 0;
}

// Service items after the seeded one, so the item list runs over many pages.
int items(int count)
{
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    bool ok = tx.started();
    for (int i = 1; ok && i <= count; ++i) {
        modDataType::Item_Master_Structure item;
        item.Item_ID = kItemId + i;
        item.Rel_item_group_no = item.Item_ID;
        item.Item_Code = modDBE::itemCode(item.Item_ID);
        item.Item_Name = QStringLiteral("Shelf Item %1").arg(i);
        item.Item_Type = QStringLiteral("4");  // service: nothing in stock to receive
        item.TaxType = QStringLiteral("EXEMPTED");
        item.Allow_editing = 1;
        item.sellingPrice = kPrice;
        item.Company_Prefix = QStringLiteral("CP");
        item.Last_Update = modGlobal::nowSeconds();
        ok = modDBE::Insert_Item_Master(item, QImage()) == 1;
    }
    if (!ok || !tx.commit()) {
        err() << "items: the items could not be stored: " << db.errorText() << '\n';
        return 1;
    }
    out() << "stored " << count << " service items\n";
    return 0;
}

// Prints each row of the query as "label: a | b | c" and gives them back.
QList<QStringList> rows(const QString& label, const QString& sql, const QVariant& value = QVariant())
{
    QList<QStringList> result;
    SqlStatement q = App::RSysDB().prepare(sql);
    if (value.isValid())
        q.bindVariant(1, value);
    while (q.next()) {
        QStringList row;
        for (int c = 0; c < q.columnCount(); ++c)
            row << q.textAt(c);
        out() << label << ": " << row.join(QStringLiteral(" | ")) << '\n';
        result << row;
    }
    if (q.failed())
        err() << label << ": query failed: " << App::RSysDB().errorText() << '\n';
    if (result.isEmpty())
        out() << label << ": (no row)\n";
    return result;
}

bool sameMoney(const QString& a, double b)
{
    bool ok = false;
    const double v = a.toDouble(&ok);
    return ok && qAbs(v - b) < 0.005;
}

int check()
{
    QStringList faults;
    const auto expect = [&faults](bool condition, const QString& what) {
        if (!condition)
            faults << what;
    };
    const QString code = modDBE::itemCode(kItemId);

    const auto invoices = rows(QStringLiteral("invoice"),
                               QStringLiteral("select sales_inv_no, customer_code, employee_id, sales_inv_total_amount, "
                                              "paid_FC_amount, balance_amount from sales_invoice_master "
                                              "order by sales_inv_id"));
    expect(invoices.size() == 1, QStringLiteral("one stored invoice"));
    const QString invoiceNo = invoices.value(0).value(0);
    const double total = invoices.value(0).value(3).toDouble();
    expect(sameMoney(invoices.value(0).value(3), kPrice), QStringLiteral("the invoice total is the item's price"));
    expect(sameMoney(invoices.value(0).value(4), kPrice), QStringLiteral("the invoice is paid in full"));
    expect(sameMoney(invoices.value(0).value(5), 0), QStringLiteral("the invoice balance is 0"));
    expect(invoices.value(0).value(2) == QLatin1String("1000"), QStringLiteral("the invoice is the owner's (1000)"));

    const auto lines = rows(QStringLiteral("invoice line"),
                            QStringLiteral("select sales_inv_no, item_no, sales_inv_qty, sales_inv_fc_item_amount, "
                                           "delivery_flag from sales_invoice_detail order by sales_inv_dtl_id"));
    expect(lines.size() == 1 && lines[0].value(0) == invoiceNo && lines[0].value(1) == code &&
               lines[0].value(2).toDouble() == 1 && sameMoney(lines[0].value(3), kPrice),
           QStringLiteral("one invoice line: one unit of the item at its price"));

    const auto receipts = rows(QStringLiteral("receipt"),
                               QStringLiteral("select receipt_no, receipt_to_code, receipt_type, receipt_FC_amount, "
                                              "balance_fc_amount, receipt_status from receipt_master "
                                              "order by receipt_identity"));
    expect(receipts.size() == 1 && receipts[0].value(1) == invoiceNo &&
               receipts[0].value(2) == QLatin1String("Cash") && sameMoney(receipts[0].value(3), total) &&
               sameMoney(receipts[0].value(4), 0),
           QStringLiteral("one cash receipt for the invoice's total, nothing left to pay"));

    const auto taken = rows(QStringLiteral("stock out"),
                          QStringLiteral("select item_code, document_type, document_no, out_qty from stock_movement "
                                         "where document_type = 'OUT' order by stock_movement_id"));
    expect(taken.size() == 1 && taken[0].value(0) == code && taken[0].value(2) == invoiceNo,
           QStringLiteral("one unit taken out of stock for the invoice"));
    const auto unsold = rows(QStringLiteral("stock unsold"),
                             QStringLiteral("select count(*) from stock_movement where item_code = ?1 and "
                                            "document_type <> 'OUT' and sold_flag = 0"),
                             code);
    expect(unsold.value(0).value(0).toInt() == kUnits - 1, QStringLiteral("two units left unsold in the ledger"));
    const auto figures = rows(QStringLiteral("item"),
                              QStringLiteral("select item_name, stock_in_hand from item_master where item_id = ?1"),
                              kItemId);
    expect(figures.value(0).value(1).toInt() == kUnits - 1, QStringLiteral("the item shows two units in hand"));

    for (const QString& f : faults)
        err() << "check failed: " << f << '\n';
    if (faults.isEmpty())
        out() << "the stored sale is as expected\n";
    return faults.isEmpty() ? 0 : 1;
}

// A back-office record stored through a window: exactly one row of the query, with the expected texts.
int expectRow(const QString& label, const QString& sql, const QVariant& key, const QStringList& expected)
{
    const auto found = rows(label, sql, key);
    if (found.size() != 1) {
        err() << "check failed: " << found.size() << " stored " << label << " rows, not one\n";
        return 1;
    }
    int faults = 0;
    for (int c = 0; c < expected.size(); ++c) {
        const QString& want = expected[c];
        const QString got = found[0].value(c);
        bool number = false;
        const double wanted = want.toDouble(&number);
        if (number ? !sameMoney(got, wanted) : got != want) {
            err() << "check failed: " << label << " column " << c + 1 << " is \"" << got << "\", not \"" << want << "\"\n";
            ++faults;
        }
    }
    if (faults == 0)
        out() << "the stored " << label << " is as expected\n";
    return faults == 0 ? 0 : 1;
}

int checkRecord(const QString& command, const QStringList& values)
{
    if (command == QLatin1String("company"))
        return expectRow(QStringLiteral("company"),
                         QStringLiteral("select company_name, Currency_symbol from company_master where company_ID = ?1"),
                         100, values);
    if (command == QLatin1String("item"))
        return expectRow(QStringLiteral("item"),
                         QStringLiteral("select item_Name, item_Barcode, sellingPrice, item_type from item_master "
                                        "where item_Name = ?1"),
                         values.value(0), values);
    if (command == QLatin1String("category"))
        return expectRow(QStringLiteral("category"),
                         QStringLiteral("select Category_name from category_master where Category_name = ?1"),
                         values.value(0), values);
    return expectRow(QStringLiteral("customer"),
                     QStringLiteral("select Customer_Name, Customer_Phone from customer_master where Customer_Name = ?1"),
                     values.value(0), values);
}

// A backup taken after the program ended: RSDB.rsd alone, in a folder of its own, opened with the
// installation's key.
int checkLoneCopy(const QString& folder)
{
    QTemporaryDir copyDir;
    const QString copy = copyDir.filePath(QStringLiteral("RSDB.rsd"));
    if (!copyDir.isValid() || !QFile::copy(QDir(folder).filePath(QStringLiteral("RSDB.rsd")), copy)) {
        err() << "check-copy: RSDB.rsd could not be copied\n";
        return 1;
    }
    App::setProgramFolder(copyDir.path());
    if (!App::Event_Open()) {
        err() << "check-copy: the copy of RSDB.rsd could not be opened\n";
        return 1;
    }
    const int status = check();
    App::Event_Close();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    // The number of values each command takes after --folder DIR.
    const QMap<QString, int> commands{{QStringLiteral("seed"), 0},    {QStringLiteral("check"), 0},
                                      {QStringLiteral("check-copy"), 0},
                                      {QStringLiteral("company"), 2}, {QStringLiteral("item"), 4},
                                      {QStringLiteral("category"), 1}, {QStringLiteral("customer"), 2},
                                      {QStringLiteral("items"), 1}};
    const QString command = args.value(1);
    if (args.size() < 4 || args[2] != QLatin1String("--folder") || !commands.contains(command) ||
        args.size() != 4 + commands.value(command)) {
        err() << "usage: tavlora-smoke-db seed|check|check-copy --folder DIR\n"
                 "       tavlora-smoke-db company|item|category|customer|items --folder DIR VALUES...\n";
        return 2;
    }
    if (command == QLatin1String("check-copy"))
        return checkLoneCopy(args[3]);
    App::setProgramFolder(args[3]);
    if (!App::Event_Open()) {
        err() << "the database in " << args[3] << " could not be opened\n";
        return 1;
    }
    const int status = command == QLatin1String("seed")    ? seed()
                       : command == QLatin1String("check") ? check()
                       : command == QLatin1String("items") ? items(args.value(4).toInt())
                                                           : checkRecord(command, args.mid(4));
    App::Event_Close();
    return status;
}
