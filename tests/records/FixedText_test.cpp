#include "records/FixedText.h"

#include <gtest/gtest.h>

using modDataType::FixedText;

namespace {

struct StoreCase {
    const char* name;
    QString stored;
    QString readBack;
};

// Capacity 6 bytes throughout.
const StoreCase kStoreCases[] = {
    {"empty", QString(), QString()},
    {"fits", QStringLiteral("ABC"), QStringLiteral("ABC")},
    {"exactly N bytes", QStringLiteral("ABCDEF"), QStringLiteral("ABCDEF")},
    {"N + 1 bytes", QStringLiteral("ABCDEFG"), QStringLiteral("ABCDEF")},
    {"much longer", QStringLiteral("ABCDEFGHIJKLMNOP"), QStringLiteral("ABCDEF")},
    {"trailing blanks kept", QStringLiteral("AB  "), QStringLiteral("AB  ")},
    {"two-byte letters fill exactly", QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9"),  // ééé = 6 bytes
     QString::fromUtf8("\xC3\xA9\xC3\xA9\xC3\xA9")},
    {"two-byte letter straddles", QString::fromUtf8("ABCDE\xC3\xA9"),  // é would need bytes 6-7
     QStringLiteral("ABCDE")},
    {"three-byte sign straddles", QString::fromUtf8("ABCD\xE2\x82\xAC"),  // € needs bytes 5-7
     QStringLiteral("ABCD")},
    {"four-byte character straddles", QString::fromUtf8("AB\xF0\x9F\x98\x80X"),  // emoji fits, X does not
     QString::fromUtf8("AB\xF0\x9F\x98\x80")},
    {"four-byte character cut after its first byte", QString::fromUtf8("ABCDE\xF0\x9F\x98\x80"),
     QStringLiteral("ABCDE")},
};

}  // namespace

TEST(FixedText, StoresWhatFitsAndCutsAtACharacterBoundary)
{
    for (const StoreCase& c : kStoreCases) {
        SCOPED_TRACE(c.name);
        FixedText<6> field;
        field = c.stored;
        EXPECT_EQ(field.Get(), c.readBack);
        EXPECT_LE(field.size(), 6);
        EXPECT_TRUE(QString::fromUtf8(field.toUtf8()).toUtf8() == field.toUtf8()) << "split UTF-8 sequence";
        // The same through Set() and through a UTF-8 literal.
        FixedText<6> viaSet;
        viaSet.Set(c.stored);
        EXPECT_EQ(viaSet.Get(), c.readBack);
        FixedText<6> viaLiteral;
        const QByteArray utf8 = c.stored.toUtf8();
        viaLiteral = utf8.constData();
        EXPECT_EQ(viaLiteral.Get(), c.readBack);
    }
}

TEST(FixedText, NewFieldIsEmptyAndStoringEmptyOrShorterTextLeavesNothingBehind)
{
    FixedText<10> field;
    EXPECT_TRUE(field.empty());
    EXPECT_EQ(field.Get(), QString());
    field = QStringLiteral("STOCK_SALES");  // 11 bytes: cut
    EXPECT_EQ(field.Get(), QStringLiteral("STOCK_SALE"));
    field = QStringLiteral("RENT");
    EXPECT_EQ(field.Get(), QStringLiteral("RENT"));
    field = QString();
    EXPECT_TRUE(field.empty());
    EXPECT_EQ(field.Get(), QString());
    field = "X";
    field.clear();
    EXPECT_TRUE(field.isEmpty());
    field = static_cast<const char*>(nullptr);
    EXPECT_TRUE(field.empty());
}

TEST(FixedText, ComparesWithLiteralsAndTextsAsStoredIgnoringLetterCase)
{
    FixedText<25> flag;
    flag = QStringLiteral("RENT_SALES");
    EXPECT_TRUE(flag == "RENT_SALES");
    EXPECT_TRUE(flag == QStringLiteral("RENT_SALES"));
    EXPECT_TRUE(QStringLiteral("RENT_SALES") == flag);
    EXPECT_TRUE(flag == "rent_sales");  // the program's comparisons ignore letter case
    EXPECT_FALSE(flag == "RENT_SALES ");
    EXPECT_FALSE(flag == "RENT");
    EXPECT_TRUE(flag != "REFUND_RENT");
    EXPECT_FALSE(flag == QString());

    FixedText<25> empty;
    EXPECT_TRUE(empty == "");
    EXPECT_TRUE(empty == QString());

    FixedText<10> name;
    name = QString::fromUtf8("\xC3\x89tude");  // Étude
    EXPECT_TRUE(name == QString::fromUtf8("\xC3\xA9TUDE"));

    // A literal longer than the field never equals what the field could hold.
    FixedText<4> code;
    code = QStringLiteral("TAXABLE");
    EXPECT_FALSE(code == "TAXABLE");
    EXPECT_TRUE(code == "TAXA");

    // Fields of different capacities compare by their texts.
    FixedText<50> wide;
    wide = QStringLiteral("taxa");
    EXPECT_TRUE(code == wide);
    EXPECT_TRUE(wide == code);
    // Exact letters are still at hand where they matter.
    EXPECT_NE(wide.Get(), code.Get());
}

TEST(FixedText, ReadsNaturallyAsQStringAndCopiesBetweenCapacities)
{
    FixedText<25> custName;
    custName = QStringLiteral("CASH");
    const QString s = custName;
    EXPECT_EQ(s, QStringLiteral("CASH"));
    auto takesText = [](const QString& t) { return t.size(); };
    EXPECT_EQ(takesText(custName), 4);

    // A 30-byte name into a 25-byte field keeps its first 25 bytes; into 50 bytes, all of it.
    FixedText<50> source;
    source = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ1234");
    custName = source;
    EXPECT_EQ(custName.Get(), QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXY"));
    FixedText<50> back = custName;
    EXPECT_EQ(back.Get(), custName.Get());

    // Narrowing between fields also cuts at a character boundary.
    FixedText<8> euros;
    euros = QString::fromUtf8("\xE2\x82\xAC\xE2\x82\xAC\xE2\x82\xAC");  // €€€ = 9 bytes
    EXPECT_EQ(euros.Get(), QString::fromUtf8("\xE2\x82\xAC\xE2\x82\xAC"));
    FixedText<5> narrow;
    narrow = euros;
    EXPECT_EQ(narrow.Get(), QString::fromUtf8("\xE2\x82\xAC"));
}
