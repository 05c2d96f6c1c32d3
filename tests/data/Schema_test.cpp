#include "app/App.h"
#include "app/InstallationKey.h"
#include "app/PasswordHash.h"
#include "data/DatabaseCreator.h"
#include "data/Schema.h"
#include "support/TestEnv.h"

#include <QFile>
#include <QMap>
#include <QSet>
#include <gtest/gtest.h>
#include <sqlite3.h>

namespace {

struct ColumnInfo {
    QString type;
    bool pk = false;
};

QMap<QString, ColumnInfo> liveColumns(SqlConnection& db, const QString& table)
{
    QMap<QString, ColumnInfo> out;
    SqlStatement q = db.prepare(QStringLiteral("PRAGMA table_info(\"%1\")").arg(table));
    while (q.next())
        out.insert(q.textAt(1).toLower(), {q.textAt(2).toUpper(), q.intAt(5) > 0});
    return out;
}

QSet<QString> liveIndexes(SqlConnection& db, const QString& table)
{
    QSet<QString> out;
    SqlStatement q = db.prepare(QStringLiteral("PRAGMA index_list(\"%1\")").arg(table));
    while (q.next())
        out.insert(q.textAt(1));
    return out;
}

QString queryPlan(SqlConnection& db, const QString& sql)
{
    SqlStatement q = db.prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + sql);
    QStringList lines;
    while (q.next())
        lines << q.textAt(q.columnCount() - 1);
    return lines.join(QLatin1Char('\n'));
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Every table the system names, spelled as the program spells it.
const QStringList kAllTables = {
    "version_master", "sales_invoice_master", "sales_invoice_detail", "booking_master", "booking_detail",
    "BookedSlot", "stock_movement", "non_stock_movement", "item_master", "item_qty_adjust", "item_OB",
    "item_favorite_master", "customer_master", "vendor_master", "receipt_master", "AR_Adjustment_master",
    "AP_Adjustment_master", "LPO_master", "LPO_Detail", "goods_receive_detail", "DeDelivery_Master",
    "DeDelivery_Detail", "company_master", "user_master", "TaxAuthorities", "TaxCodeMaster", "TaxCodeDetails",
    "category_master", "color_master", "size_master", "Family_master", "currency_master", "payment_terms",
    "Email_Query_Pool", "Email_Account_Config", "item_name_changes",
};

}  // namespace

TEST(Schema, DeclarationNamesEveryTableOnceWithKeysAndValidIndexes)
{
    QSet<QString> declared;
    QSet<QString> indexNames;
    for (const Schema::Table& t : Schema::tables()) {
        const QString name = QString::fromLatin1(t.name);
        EXPECT_FALSE(declared.contains(name.toLower())) << t.name;
        declared.insert(name.toLower());
        QSet<QString> columns;
        for (const Schema::Column& c : t.columns) {
            EXPECT_FALSE(columns.contains(QString::fromLatin1(c.name).toLower())) << t.name << "." << c.name;
            columns.insert(QString::fromLatin1(c.name).toLower());
        }
        for (const Schema::Index& i : t.indexes) {
            EXPECT_FALSE(indexNames.contains(QString::fromLatin1(i.name))) << i.name;
            indexNames.insert(QString::fromLatin1(i.name));
            // An index naming a column that is not declared would silently never be created.
            EXPECT_EQ(Schema::createIndexSqls(Schema::Table{t.name, t.since, t.columns, {i}}, 1000).size(), 1)
                << t.name << ": " << i.name;
        }
    }
    for (const QString& t : kAllTables)
        EXPECT_TRUE(declared.contains(t.toLower())) << t.toStdString();
    EXPECT_EQ(declared.size(), kAllTables.size());
}

TEST(Schema, NewDatabaseHasEveryDeclaredTableColumnTypeKeyAndIndex)
{
    TempInstall install;
    ASSERT_TRUE(install.opened());
    SqlConnection& db = App::RSysDB();
    for (const Schema::Table& t : Schema::tables()) {
        const QString table = QString::fromLatin1(t.name);
        ASSERT_TRUE(Schema::tableExists(db, table)) << t.name;
        const QMap<QString, ColumnInfo> live = liveColumns(db, table);
        EXPECT_EQ(live.size(), static_cast<int>(t.columns.size())) << t.name;
        for (const Schema::Column& c : t.columns) {
            const QString col = QString::fromLatin1(c.name).toLower();
            ASSERT_TRUE(live.contains(col)) << t.name << "." << c.name;
            EXPECT_EQ(live[col].type, QString::fromLatin1(c.type)) << t.name << "." << c.name;
            EXPECT_EQ(live[col].pk, QString::fromLatin1(c.constraint).contains("PRIMARY KEY")) << t.name << "." << c.name;
        }
        const QSet<QString> indexes = liveIndexes(db, table);
        for (const Schema::Index& i : t.indexes)
            EXPECT_TRUE(indexes.contains(QString::fromLatin1(i.name))) << t.name << ": " << i.name;
    }

    // A few types other parts depend on, stated independently of the declaration.
    const struct {
        const char* table;
        const char* column;
        const char* type;
    } kTypes[] = {
        {"stock_movement", "sold_flag", "INTEGER"},    {"non_stock_movement", "sold_flag", "INTEGER"},
        {"item_master", "item_picture", "BLOB"},       {"company_master", "company_logo", "BLOB"},
        {"item_master", "Min_Selling_Price", "REAL"},  {"sales_invoice_master", "Sales_Inv_Date", "TEXT"},
        {"sales_invoice_detail", "Sales_Inv_Qty", "INTEGER"}, {"receipt_master", "receipt_FC_amount", "REAL"},
        {"version_master", "SoftwareType", "INTEGER"},
    };
    for (const auto& k : kTypes)
        EXPECT_EQ(liveColumns(db, k.table).value(QString::fromLatin1(k.column).toLower()).type, k.type)
            << k.table << "." << k.column;

    SqlStatement v = db.prepare(
        "SELECT SoftwareType, DatabaseVersion, StructureVersion FROM version_master WHERE version_ID = 1000");
    ASSERT_TRUE(v.next());
    EXPECT_EQ(v.intAt(0), 1);
    EXPECT_EQ(v.intAt(1), 4);
    EXPECT_EQ(v.intAt(2), 12);
    EXPECT_FALSE(v.next());
}

TEST(Schema, OlderVersionsLackWhatLaterVersionsAdded)
{
    const struct {
        int version;
        bool favourites;
        bool minSellingPrice;
        bool mailTables;
    } kCases[] = {
        {1, false, false, false},
        {2, true, false, false},
        {3, true, true, false},
        {4, true, true, true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.version);
        InstallOptions o;
        o.version = c.version;
        TempInstall install(o);
        ASSERT_TRUE(install.opened());
        SqlConnection& db = App::RSysDB();
        EXPECT_EQ(Schema::tableExists(db, "item_favorite_master"), c.favourites);
        EXPECT_EQ(Schema::columnExists(db, "item_master", "Min_Selling_Price"), c.minSellingPrice);
        EXPECT_EQ(Schema::tableExists(db, "Email_Account_Config"), c.mailTables);
        EXPECT_EQ(Schema::tableExists(db, "Email_Query_Pool"), c.mailTables);
        EXPECT_TRUE(Schema::columnExists(db, "item_master", "item_picture"));
        SqlStatement v = db.prepare(
            "SELECT SoftwareType, DatabaseVersion, StructureVersion FROM version_master WHERE version_ID = 1000");
        ASSERT_TRUE(v.next());
        EXPECT_EQ(v.intAt(0), 1);
        EXPECT_EQ(v.intAt(1), c.version);
        if (c.version < 4)
            EXPECT_LT(v.intAt(2), 12);
        else
            EXPECT_EQ(v.intAt(2), 12);
    }
}

TEST(Schema, CreatingOverAnExistingDatabaseIsRefusedAndLeavesItUnchanged)
{
    InstallOptions o;
    o.open = false;
    TempInstall install(o);
    const QByteArray before = fileBytes(install.databasePath());
    ASSERT_FALSE(before.isEmpty());
    const DatabaseCreator::Result r = DatabaseCreator::create(install.folder(), 4, "secret");
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains("exists already")) << r.message.toStdString();
    EXPECT_EQ(fileBytes(install.databasePath()), before);
    EXPECT_FALSE(QFile::exists(install.databasePath() + ".new"));
}

TEST(Schema, EnsureTableAndEnsureColumnAreIdempotent)
{
    InstallOptions o;
    o.version = 1;
    TempInstall install(o);
    ASSERT_TRUE(install.opened());
    SqlConnection& db = App::RSysDB();
    ASSERT_TRUE(db.execScript("INSERT INTO item_master (Item_ID, item_code) VALUES (1000, 'ITE1000');"));

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        EXPECT_TRUE(Schema::ensureTable(db, "item_favorite_master", 4)) << db.errorText().toStdString();
        EXPECT_TRUE(Schema::ensureColumn(db, "item_master", "Min_Selling_Price")) << db.errorText().toStdString();
        EXPECT_TRUE(Schema::ensureTable(db, "Email_Query_Pool", 4)) << db.errorText().toStdString();
    }
    EXPECT_TRUE(Schema::tableExists(db, "item_favorite_master"));
    EXPECT_TRUE(liveIndexes(db, "item_favorite_master").contains("idx_item_favorite_master_item"));
    EXPECT_TRUE(Schema::columnExists(db, "item_master", "Min_Selling_Price"));
    EXPECT_EQ(liveColumns(db, "item_master").value("min_selling_price").type, "REAL");
    EXPECT_TRUE(Schema::tableExists(db, "Email_Query_Pool"));

    // Existing rows survive, the existing table is not recreated.
    SqlStatement q = db.prepare("SELECT count(*) FROM item_master");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 1);

    EXPECT_FALSE(Schema::ensureTable(db, "no_such_table", 4));
    EXPECT_FALSE(Schema::ensureColumn(db, "item_master", "no_such_column"));
}

TEST(Schema, OwnerAccountIsAnAdministratorWithAHashedPassword)
{
    const QString typed = QStringLiteral("  o'Wner pw ");
    InstallOptions o;
    o.ownerPassword = typed;
    TempInstall install(o);
    ASSERT_TRUE(install.opened());
    SqlStatement q = App::RSysDB().prepare(
        "SELECT user_identity, user_no, user_id, user_name, user_password, cashierflag, void_flag, default_flag "
        "FROM user_master");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 1000);
    EXPECT_EQ(q.textAt(1), "EMP1000");
    EXPECT_EQ(q.textAt(2), "ADMIN");
    EXPECT_EQ(q.textAt(3), "ADMIN");
    const QString stored = q.textAt(4);
    EXPECT_TRUE(PasswordHash::isHash(stored));
    EXPECT_FALSE(stored.contains("wner", Qt::CaseInsensitive));
    // Stored as the log-in compares it: apostrophes to blanks, trimmed, upper-cased.
    EXPECT_TRUE(PasswordHash::verify(stored, "O WNER PW"));
    EXPECT_FALSE(PasswordHash::verify(stored, typed));
    EXPECT_EQ(q.intAt(5), 0);
    EXPECT_EQ(q.intAt(6), 0);
    EXPECT_EQ(q.intAt(7), 0);
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(install.logText().contains("wner", Qt::CaseInsensitive));
}

TEST(Schema, NoOwnerPasswordMeansNoUser)
{
    TempInstall install;
    SqlStatement q = App::RSysDB().prepare("SELECT count(*) FROM user_master");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 0);
}

TEST(Schema, SoldFlagWrittenAsTextOrNumberMatchesBothComparisons)
{
    TempInstall install;
    SqlConnection& db = App::RSysDB();
    SqlStatement ins = db.prepare(
        "INSERT INTO stock_movement (stock_movement_id, item_code, sold_flag) VALUES (?1, 'ITE1000', ?2)");
    ins.bindAll(1000, QStringLiteral("0"));
    ASSERT_TRUE(ins.exec());
    SqlStatement ins2 = db.prepare(
        "INSERT INTO stock_movement (stock_movement_id, item_code, sold_flag) VALUES (?1, 'ITE1000', ?2)");
    ins2.bindAll(1001, 1);
    ASSERT_TRUE(ins2.exec());
    const struct {
        const char* sql;
        int expected;
    } kQueries[] = {
        {"SELECT stock_movement_id FROM stock_movement WHERE sold_flag = 0", 1000},
        {"SELECT stock_movement_id FROM stock_movement WHERE sold_flag = '0'", 1000},
        {"SELECT stock_movement_id FROM stock_movement WHERE sold_flag = 1", 1001},
        {"SELECT stock_movement_id FROM stock_movement WHERE sold_flag = '1'", 1001},
    };
    for (const auto& k : kQueries) {
        SqlStatement q = db.prepare(k.sql);
        ASSERT_TRUE(q.next()) << k.sql;
        EXPECT_EQ(q.intAt(0), k.expected) << k.sql;
        EXPECT_FALSE(q.next()) << k.sql;
    }
}

TEST(Schema, LookupsAndJoinsUseTheirIndexes)
{
    TempInstall install;
    SqlConnection& db = App::RSysDB();
    const struct {
        const char* sql;
        const char* index;
    } kPlans[] = {
        {"SELECT stock_movement_id, in_price FROM stock_movement WHERE item_code = ?1 AND sold_flag = 0 "
         "ORDER BY stock_movement_transdate",
         "idx_stock_movement_item_sold"},
        {"SELECT * FROM item_master WHERE item_Barcode = ?1", "idx_item_master_barcode"},
        {"SELECT * FROM item_master WHERE item_serial = ?1", "idx_item_master_serial"},
        {"SELECT * FROM sales_invoice_detail WHERE Sales_Inv_No = ?1", "idx_sales_invoice_detail_no"},
        {"SELECT * FROM stock_movement WHERE Stock_Movement_Ref = ?1 AND Document_type = 'OUT'",
         "idx_stock_movement_ref"},
        {"SELECT count(*) FROM BookedSlot WHERE ProdID = ?1 AND BookedTime >= ?2 AND BookedTime <= ?3",
         "idx_bookedslot_item_time"},
        {"SELECT user_identity FROM user_master WHERE user_id = ?1 COLLATE NOCASE", "idx_user_master_login"},
        {"SELECT * FROM sales_invoice_master WHERE Last_Update BETWEEN ?1 AND ?2", "idx_sales_invoice_master_update"},
        {"SELECT b.item_name FROM sales_invoice_detail a JOIN item_master b ON a.Item_No = b.item_code "
         "WHERE a.Sales_Inv_No = ?1",
         "idx_item_master_code"},
    };
    for (const auto& p : kPlans) {
        const QString plan = queryPlan(db, QString::fromLatin1(p.sql));
        EXPECT_TRUE(plan.contains(QLatin1String(p.index))) << p.sql << "\n" << plan.toStdString();
    }
}

TEST(Schema, EnsureIndexesAddsMissingIndexesOnlyWhereTheColumnsExist)
{
    InstallOptions o;
    o.version = 1;  // no favourites table, no Min_Selling_Price, no mail tables
    TempInstall install(o);
    SqlConnection& db = App::RSysDB();
    ASSERT_TRUE(db.execScript("DROP INDEX idx_item_master_barcode_nocase;"));
    ASSERT_FALSE(liveIndexes(db, "item_master").contains("idx_item_master_barcode_nocase"));

    ASSERT_TRUE(Schema::ensureIndexes(db));
    EXPECT_TRUE(liveIndexes(db, "item_master").contains("idx_item_master_barcode_nocase"));
    EXPECT_FALSE(Schema::tableExists(db, "item_favorite_master"));
    EXPECT_FALSE(db.inTransaction());
    // A second run finds nothing to do.
    EXPECT_TRUE(Schema::ensureIndexes(db));
}

// With every index in place the start-up's index check only reads: it succeeds even while another
// connection holds the write lock, and commits nothing.
TEST(Schema, EnsureIndexesTakesNoWriteLockWhenNothingIsMissing)
{
    TempInstall install;
    SqlConnection& db = App::RSysDB();
    InstallationKey::ReadResult key = InstallationKey::read();
    ASSERT_TRUE(key.ok);
    SqlConnection writer;
    ASSERT_TRUE(writer.open(install.databasePath(), &key.key));
    ASSERT_TRUE(writer.execScript("BEGIN IMMEDIATE;"));
    sqlite3_busy_timeout(db.handle(), 0);

    EXPECT_TRUE(Schema::ensureIndexes(db));
    EXPECT_FALSE(db.inTransaction());

    // A missing index still needs the lock: refused while the other connection writes, added after.
    ASSERT_TRUE(writer.execScript("DROP INDEX idx_item_master_name_void;"));
    ASSERT_TRUE(writer.execScript("COMMIT;"));
    ASSERT_TRUE(writer.execScript("BEGIN IMMEDIATE;"));
    EXPECT_FALSE(Schema::ensureIndexes(db));
    ASSERT_TRUE(writer.execScript("COMMIT;"));
    ASSERT_TRUE(Schema::ensureIndexes(db));
    EXPECT_TRUE(liveIndexes(db, "item_master").contains("idx_item_master_name_void"));
    sqlite3_busy_timeout(db.handle(), 10000);
}
