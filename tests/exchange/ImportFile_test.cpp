// Reading an import file into rows and the cell check, without the window.
#include "exchange/DataImport.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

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
