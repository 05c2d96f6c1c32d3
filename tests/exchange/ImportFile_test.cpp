// Reading an import file into rows and the cell check, without the window.
#include "exchange/DataImport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

using DataImport::Rows;

namespace {

Rows rowsOf(std::initializer_list<QStringList> rows)
{
    return Rows(rows);
}

// A valid item row; cases change one cell.
QStringList goodItem()
{
    return {"1500", "B1", "Hat", "1", "0", "", "", "1", "0", "0", "", "FIFO", "TAXABLE", "10", "0", "", "0", "",
            "4", "", "0", "", "0"};
}

}  // namespace

TEST(ImportFileReading, LinesEndingsQuotesAndCellCounts)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        Rows rows;
    };
    const Rows abc = rowsOf({{"a", "b", "c"}, {"d", "e", "f"}});
    const Case cases[] = {
        {"LF with final line end", "a;b;c\nd;e;f\n", abc},
        {"no final line end", "a;b;c\nd;e;f", abc},
        {"CRLF and a byte-order mark", "\xEF\xBB\xBF" "a;b;c\r\nd;e;f\r\n", abc},
        {"lone CR", "a;b;c\rd;e;f\r", abc},
        {"quotes deleted, cells trimmed, ';' between quotes still cuts", " \"12\" ;ab\"c;\"x;y\"\n",
         rowsOf({{"12", "abc", "x"}})},
        {"short line padded, long line cut", "1\n1;2;3;4;5\n", rowsOf({{"1", "", ""}, {"1", "2", "3"}})},
        {"an empty line is a row", "a;b;c\n\nd;e;f\n", rowsOf({{"a", "b", "c"}, {"", "", ""}, {"d", "e", "f"}})},
        {"a lone line end is one empty line", "\n", rowsOf({{"", "", ""}})},
        {"empty file", "", Rows()},
        {"letters beyond ASCII", "Zoë;Ørn;日本\n", rowsOf({{"Zoë", "Ørn", "日本"}})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DataImport::LoadedFile loaded = DataImport::parseText(c.bytes, 3);
        ASSERT_TRUE(loaded.ok) << loaded.message.toStdString();
        EXPECT_EQ(loaded.rows, c.rows);
    }
}

TEST(ImportFileReading, OtherEncodingsAndUnreadableFilesAreRefused)
{
    const DataImport::LoadedFile latin1 = DataImport::parseText("1200;Zo\xEB;M\xFCnchen\n", 21);
    EXPECT_FALSE(latin1.ok);
    EXPECT_EQ(latin1.message, "The file could not be opened: it is not UTF-8 text.");
    EXPECT_TRUE(latin1.rows.empty());

    const QString text = QStringLiteral("1200;Ann\n");
    const QByteArray utf16 = QByteArray("\xFF\xFE") +
                             QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    const DataImport::LoadedFile wide = DataImport::parseText(utf16, 21);
    EXPECT_FALSE(wide.ok);
    EXPECT_EQ(wide.message, "The file could not be opened: it is not a text file.");

    QTemporaryDir dir;
    const DataImport::LoadedFile missing = DataImport::readFile(dir.filePath("none.txt"), 21);
    EXPECT_FALSE(missing.ok);
    EXPECT_EQ(missing.message, "The file could not be opened.");
    const DataImport::LoadedFile folder = DataImport::readFile(dir.path(), 21);
    EXPECT_FALSE(folder.ok);
    // A pipe would block the window at the open and never end: refused at once.
    const QString pipe = dir.filePath("pipe");
    ASSERT_EQ(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const DataImport::LoadedFile fifo = DataImport::readFile(pipe, 21);
    EXPECT_FALSE(fifo.ok);
    EXPECT_EQ(fifo.message, "The file could not be opened.");
}

TEST(ImportFileReading, AFileAboveTheLimitIsRefusedBeforeItIsRead)
{
    // Sparse files: the sizes take no disk.
    QTemporaryDir dir;
    const auto sparse = [&dir](const char* name, qint64 size) {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("1200;Ann\n");
        EXPECT_TRUE(f.resize(size));
        return f.fileName();
    };
    const DataImport::LoadedFile big = DataImport::readFile(sparse("big.csv", 65 << 20), 21);
    EXPECT_FALSE(big.ok);
    EXPECT_EQ(big.message, "The file could not be opened: it is larger than 64 MiB.");
    EXPECT_TRUE(big.rows.empty());
    const DataImport::LoadedFile byOne = DataImport::readFile(sparse("by one.csv", (64 << 20) + 1), 21);
    EXPECT_EQ(byOne.message, "The file could not be opened: it is larger than 64 MiB.");
    // At the limit the file is read: its zeros make it no text file.
    const DataImport::LoadedFile atLimit = DataImport::readFile(sparse("at limit.csv", 64 << 20), 21);
    EXPECT_EQ(atLimit.message, "The file could not be opened: it is not a text file.");
}

TEST(ImportReport, EveryRowStoredOrTheCountAndTheSkippedIds)
{
    using DataImport::Kind;
    struct Case {
        Kind kind;
        int written;
        QList<qint64> skipped;
        const char* message;
        QString explanation;
    };
    QList<qint64> many;
    for (qint64 id = 1; id <= 25; ++id)
        many << id;
    QStringList first20;
    for (qint64 id = 1; id <= 20; ++id)
        first20 << QString::number(id);
    const Case cases[] = {
        {Kind::Item, 1, {}, "Import items process success", "1 item was stored."},
        {Kind::Item, 7, {}, "Import items process success", "7 items were stored."},
        {Kind::Customer, 2, {}, "Import customer process success", "2 customers were stored."},
        {Kind::Item, 3, {1000}, "3 of 4 items were stored.", "Skipped because its ID exists already: 1000."},
        {Kind::Customer, 0, {12, 1000}, "No customer was stored.",
         "Skipped because their ID exists already: 12, 1000."},
        {Kind::Item, 1, many, "1 of 26 items were stored.",
         "Skipped because their ID exists already: " + first20.join(", ") + " and 5 more."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        DataImport::ImportOutcome outcome;
        outcome.written = c.written;
        outcome.skipped = int(c.skipped.size());
        outcome.skippedIds = c.skipped;
        const DataImport::ImportReport report = DataImport::reportOf(c.kind, outcome);
        EXPECT_EQ(report.message, c.message);
        EXPECT_EQ(report.explanation, c.explanation);
    }
}

TEST(ImportCellCheck, ItemRulesCellByCell)
{
    struct Case {
        int column;
        const char* value;
        bool passes;
    };
    const Case cases[] = {
        {0, "1", true}, {0, "0012", true}, {0, "2147483647", true}, {0, "1.0", true}, {0, "+7", true},
        {0, "0", false}, {0, "-3", false}, {0, "2147483648", false}, {0, "0.5", false}, {0, "1.5", false},
        {0, "abc", false}, {0, "", false}, {0, "1e3", false}, {0, "1 000", false}, {0, "1,000", false},
        {3, "1", true}, {3, "5", true}, {3, "3.0", true}, {3, "0", false}, {3, "6", false}, {3, "2.5", false},
        {4, "0", true}, {4, "7", true}, {4, "-1", false}, {14, "-1", false}, {16, "0.5", false}, {20, "x", false},
        {7, "0", true}, {7, "2", true}, {7, "100000", true}, {7, "-1", false}, {7, "100001", false}, {7, "2.5", false},
        {8, ".5", true}, {8, "12.", true}, {8, "-0.5", false}, {8, "nan", false}, {8, "inf", false},
        {8, "1,5", false}, {9, "-1", false}, {13, "-1", false}, {22, "-1", false},
        {18, "-10", true}, {18, "abc", false}, {18, "", false},
        {11, "fifo", true}, {11, "Average", true}, {11, "LIFO", true}, {11, "FIFO LIFO", false}, {11, "", false},
        {12, "taxable", true}, {12, "EXEMPTED", true}, {12, "TAX", false}, {12, "", false},
        {1, "", true}, {2, "anything;", true}, {19, "", true},
    };
    for (const Case& c : cases) {
        QStringList row = goodItem();
        row[c.column] = QString::fromUtf8(c.value);
        DataImport::CellProblem p;
        const int result = DataImport::Check_All_Column(DataImport::Kind::Item, rowsOf({goodItem(), row}), &p);
        EXPECT_EQ(result, c.passes ? -1 : 1) << "column " << c.column << " value '" << c.value << "'";
        if (!c.passes) {
            EXPECT_EQ(p.column, c.column);
        }
    }
}

TEST(ImportCellCheck, RentalLimitFirstBadRowEmptyGridAndCustomers)
{
    QStringList rent = goodItem();
    rent[3] = "3";
    rent[7] = "1";
    EXPECT_EQ(DataImport::Check_All_Column(DataImport::Kind::Item, rowsOf({rent})), -1);
    rent[7] = "2";
    DataImport::CellProblem p;
    EXPECT_EQ(DataImport::Check_All_Column(DataImport::Kind::Item, rowsOf({goodItem(), goodItem(), rent}), &p), 2);
    EXPECT_TRUE(p.rentalLimit);
    EXPECT_EQ(p.heading, "Stock In Hand");

    QStringList badType = goodItem();
    badType[3] = "9";
    QStringList badTax = goodItem();
    badTax[12] = "NONE";
    EXPECT_EQ(DataImport::Check_All_Column(DataImport::Kind::Item, rowsOf({goodItem(), badType, badTax}), &p), 1);
    EXPECT_FALSE(p.rentalLimit);
    EXPECT_EQ(DataImport::problemMessage(p), "Row 2, column \"Type\": the cell must hold a whole number from 1 to 5.");

    EXPECT_EQ(DataImport::Check_All_Column(DataImport::Kind::Item, Rows()), -2);

    QStringList customer(21);
    customer[0] = "12";
    EXPECT_EQ(DataImport::Check_All_Column(DataImport::Kind::Customer, rowsOf({customer})), -1);
    QStringList heading = DataImport::customerHeadings();
    EXPECT_EQ(DataImport::Check_All_Column(DataImport::Kind::Customer, rowsOf({heading, customer}), &p), 0);
    EXPECT_EQ(DataImport::problemMessage(p),
              "Row 1, column \"ID\": the cell must hold a whole number from 1 to 2147483647.");
}
