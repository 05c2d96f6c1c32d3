#include "app/modGlobal.h"

#include <QDate>
#include <QLocale>
#include <QTime>
#include <cmath>
#include <gtest/gtest.h>

using namespace modGlobal;

TEST(MoneyText, FormatsAndParsesBackToTheRoundedAmount)
{
    struct Case {
        double amount;
        const char* text;
        double parsed;
    };
    const Case cases[] = {
        {0, ".00", 0},
        {0.5, ".50", 0.5},
        {-0.5, "-.50", -0.5},
        {1234.5, "1234.50", 1234.5},
        {-1234.5, "-1234.50", -1234.5},
        {1234.567, "1234.57", 1234.57},
        {1000000, "1000000.00", 1000000},
        {-0.004, "-.00", 0},
        {0.004, ".00", 0},
        {0.005, ".01", 0.01},
        {1.005, "1.01", 1.01},      // written as a half cent, held just below it in binary
        {2.675, "2.68", 2.68},
        {0.1 + 0.2, ".30", 0.3},
        {-0.0, ".00", 0},           // not below zero
        {19.999, "20.00", 20},
        {0.07, ".07", 0.07},
        {-7, "-7.00", -7},
        {123456789012.34, "123456789012.34", 123456789012.34},
    };
    for (const Case& c : cases) {
        const QString text = getRoundedAndFormatedWith2DigitString(c.amount);
        EXPECT_EQ(text, QString::fromLatin1(c.text)) << "amount " << c.amount;
        EXPECT_DOUBLE_EQ(leadingNumber(text), c.parsed) << "text " << c.text;
    }
}

TEST(RoundMoney, CentsHalfAwayFromZeroAsWrittenNeverMinusZero)
{
    const std::pair<double, double> cases[] = {
        {0.005, 0.01},       {-0.005, -0.01},      {1.005, 1.01},   // held just below the half cent in binary
        {-1.005, -1.01},     {2.675, 2.68},        {-2.675, -2.68}, {1.015, 1.02},
        {0.004, 0},          {0.0049999, 0},       {1.2345, 1.23},  {-1.2355, -1.24},
        {0.1 + 0.2, 0.3},    {111.6 - 50 - 61.6, 0},                {100 - 33.33 - 33.33 - 33.34, 0},
        {10.0 / 3, 3.33},    {-20.0 / 3, -6.67},   {61.6, 61.6},    {1234567.895, 1234567.9},
        {-0.0, 0},           {-0.004, 0},          {-7.105427357601e-15, 0},
    };
    for (const auto& [amount, cents] : cases) {
        const double r = roundMoney(amount);
        EXPECT_EQ(r, cents) << "amount " << amount;  // the very double of the decimal, not a neighbour
        EXPECT_FALSE(std::signbit(r) && r == 0) << "-0 from " << amount;
        EXPECT_EQ(getRoundedAndFormatedWith2DigitString(r), getRoundedAndFormatedWith2DigitString(cents));
    }
    EXPECT_TRUE(std::isnan(roundMoney(std::nan(""))));
    EXPECT_EQ(roundMoney(HUGE_VAL), HUGE_VAL);
    EXPECT_EQ(roundMoney(1e20), 1e20);  // beyond whole cents: unchanged
}

TEST(MoneyText, PointWhateverTheLocaleAndNonFiniteAmounts)
{
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(getRoundedAndFormatedWith2DigitString(1234.5), "1234.50");
    EXPECT_DOUBLE_EQ(leadingNumber("1234.50"), 1234.5);
    QLocale::setDefault(saved);
    EXPECT_EQ(getRoundedAndFormatedWith2DigitString(std::nan("")), ".00");
    EXPECT_EQ(getRoundedAndFormatedWith2DigitString(-HUGE_VAL), "-.00");
    EXPECT_EQ(getRoundedAndFormatedWith2DigitString(1e20), "100000000000000000000.00");
}

TEST(LeadingNumber, ReadsTheNumberAtTheStart)
{
    const std::pair<const char*, double> cases[] = {
        {"12.5abc", 12.5}, {"abc", 0},    {".50", 0.5},     {"-.50", -0.5},  {"", 0},
        {"  42 pcs", 42},  {"-", 0},      {".", 0},         {"-.", 0},       {"7.", 7},
        {"+3", 3},         {"1e3x", 1000}, {"12e", 12},     {"1,5", 1},      {"05", 5},
        {"a12", 0},        {"1.2.3", 1.2}, {"-0012.30", -12.3},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(leadingNumber(QString::fromLatin1(text)), value) << "text '" << text << "'";
}

TEST(EscapeSQLDataWithTrim, ApostrophesBecomeBlanksThenTrimmed)
{
    EXPECT_EQ(EscapeSQLDataWithTrim("  O'Neil's  "), "O Neil s");
    EXPECT_EQ(EscapeSQLDataWithTrim(" ' '' '\t"), "");
    EXPECT_EQ(EscapeSQLDataWithTrim("a \"b\" \\c  d"), "a \"b\" \\c  d");
    EXPECT_EQ(EscapeSQLDataWithTrim("\n x'\n"), "x");
    EXPECT_EQ(EscapeSQLDataWithTrim(QString::fromUtf8("  Zoë's ")), QString::fromUtf8("Zoë s"));
    EXPECT_EQ(EscapeSQLDataWithTrim(""), "");
}

TEST(ConvertSQLDateTimeToDouble, ReadsFieldsByPosition)
{
    const double day = toSeconds(QDate(2024, 2, 29));
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024-02-29 00:00:00"), day);
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024-02-29 23:59:59"), day + 86399);
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024-02-29"), day);
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024-02-29 13:30:15"), toSeconds(QDate(2024, 2, 29), QTime(13, 30, 15)));
    // the separators are not examined
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024/02/29T13.30.15"), toSeconds(QDate(2024, 2, 29), QTime(13, 30, 15)));
    // round trip with the one formatter, across a DST change in most zones
    for (const char* text : {"1904-01-01 00:00:00", "2023-03-26 02:30:00", "2023-10-29 02:30:00", "2099-12-31 23:59:59"})
        EXPECT_EQ(toSqlDateTime(ConvertSQLDateTimeToDouble(QString::fromLatin1(text))), QString::fromLatin1(text));
    // every day is 86400 s of wall-clock time
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2023-03-27") - ConvertSQLDateTimeToDouble("2023-03-26"), 86400);
}

TEST(ConvertSQLDateTimeToDouble, ShortEmptyAndOutOfRangeTextsDoNotCrash)
{
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble(""), 0);          // no year: the epoch
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("abcd-ef-gh"), 0);
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024"), toSeconds(QDate(2024, 1, 1)));
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024-05"), toSeconds(QDate(2024, 5, 1)));
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024-05-06 1"), toSeconds(QDate(2024, 5, 6), QTime(1, 0)));
    // out-of-range fields are held to the nearest valid value
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2024-13-00 25:61:99"), toSeconds(QDate(2024, 12, 1), QTime(23, 59, 59)));
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2023-02-31"), toSeconds(QDate(2023, 2, 28)));
    EXPECT_DOUBLE_EQ(ConvertSQLDateTimeToDouble("2023-04-31"), toSeconds(QDate(2023, 4, 30)));
    // seconds that no date can hold read as the epoch or the nearest date, never undefined
    EXPECT_EQ(toSqlDateTime(std::nan("")), "1904-01-01 00:00:00");
    EXPECT_TRUE(fromSeconds(1e300).isValid());
    EXPECT_TRUE(fromSeconds(-HUGE_VAL).isValid());
}

TEST(GetThumbnail, LongerSideGetsTheSizeAndProportionsStay)
{
    struct Case {
        int w, h, size, tw, th;
    };
    const Case cases[] = {
        {400, 200, 100, 100, 50}, {200, 400, 100, 50, 100}, {300, 300, 68, 68, 68},
        {10, 5, 240, 240, 120},   // scaled up as well
        {1000, 1, 100, 100, 1},   // never a zero side
    };
    for (const Case& c : cases) {
        QImage src(c.w, c.h, QImage::Format_RGB888);
        src.fill(Qt::red);
        const QImage t = GetThumbnail(src, c.size);
        EXPECT_EQ(t.width(), c.tw) << c.w << "x" << c.h;
        EXPECT_EQ(t.height(), c.th) << c.w << "x" << c.h;
        EXPECT_EQ(t.depth(), 32);
        EXPECT_EQ(QColor(t.pixel(t.width() / 2, t.height() / 2)), QColor(Qt::red));
        EXPECT_EQ(src.size(), QSize(c.w, c.h));  // the source is not changed
        EXPECT_EQ(src.format(), QImage::Format_RGB888);
    }
    EXPECT_TRUE(GetThumbnail(QImage(), 100).isNull());
    EXPECT_TRUE(GetThumbnail(QImage(10, 10, QImage::Format_RGB32), 0).isNull());
}

TEST(CutString_With_DotEnding, ShortensLongTextsOnly)
{
    struct Case {
        const char* text;
        int n;
        const char* result;
    };
    const Case cases[] = {
        {"Hello World", 5, "Hello..."},
        {"Hello World", 6, "Hello ..."},
        {"  Hello", 3, "H..."},
        {"  Hello  ", 5, "  Hello  "},  // trimmed length equals n: unchanged, untrimmed
        {"Hello", 80, "Hello"},
        {"", 3, ""},
        {"Hello", 0, "..."},
        {"Hello", -4, "..."},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CutString_With_DotEnding(QString::fromLatin1(c.text), c.n), QString::fromLatin1(c.result))
            << c.text << " / " << c.n;
    // a character outside the BMP is not split
    const QString clef = QString::fromUtf8("ab\xF0\x9D\x84\x9E" "cd");
    EXPECT_EQ(CutString_With_DotEnding(clef, 3), QStringLiteral("ab..."));
}

TEST(get_the_Last_Day_Of_the_Month, GregorianCalendar)
{
    struct Case {
        int year, month, days;
    };
    const Case cases[] = {
        {2012, 2, 29}, {2013, 2, 28}, {2000, 2, 29}, {1900, 2, 28}, {2100, 2, 28}, {2400, 2, 29},
        {2024, 1, 31}, {2024, 4, 30}, {2024, 6, 30}, {2024, 9, 30}, {2024, 11, 30}, {2024, 12, 31},
        {2024, 7, 31}, {2024, 8, 31},
        {2023, 14, 29},  // rolls into February 2024
        {2024, 0, 31},   // December 2023
        {2024, -10, 28}, // February 2023
    };
    for (const Case& c : cases)
        EXPECT_EQ(get_the_Last_Day_Of_the_Month(c.year, c.month), c.days) << c.year << "-" << c.month;
}
