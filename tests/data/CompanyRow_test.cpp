#include "app/App.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

namespace {

using modDataType::Company_Master_Structure;

SqlConnection& db()
{
    return App::RSysDB();
}

void exec(const QString& sql)
{
    ASSERT_TRUE(db().execScript(sql)) << db().errorText().toStdString();
}

QVariant column(const char* name)
{
    SqlStatement q = db().prepare(QStringLiteral("select %1 from company_master where company_ID = 100").arg(QLatin1String(name)));
    return q.next() ? q.valueAt(0) : QVariant();
}

// What the company window puts into the record.
Company_Master_Structure fromWindow()
{
    Company_Master_Structure c;
    c.company_ID = 100;
    c.Company_Name = "Tavlora Rentals";
    c.Company_Email = "shop@example.com";
    c.Currency_Symbol = "US$";
    c.DefaultPaperType = "72mm";
    return c;
}

QImage picture(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::darkCyan);
    return img;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(CompanyRow, InsertStoresCleanedTextsFlagsAndTheLogoAsJpeg)
{
    TempInstall install;
    LogWatch log(install);
    Company_Master_Structure c = fromWindow();
    c.Company_Name = " Smith's Rentals  ";
    c.Company_Prefix = " ";
    c.WeekEnd = " Sat ";
    c.DefaultPaperType = " 72mm ";
    c.prefixID = 1;
    c.initalSetup = 0;
    c.qtyDigits = 1;
    c.amountDigits = 1;
    ASSERT_EQ(modDBE::Insert_Company_Master(c, picture(68, 34)), 1);
    EXPECT_EQ(column("company_name").toString(), "Smith s Rentals");
    EXPECT_EQ(column("company_Prefix").toString(), " ");
    EXPECT_EQ(column("weekend").toString(), " Sat ");
    EXPECT_EQ(column("defaultpapertype").toString(), " 72mm ");
    EXPECT_EQ(column("prefixID").toInt(), 1);
    EXPECT_EQ(column("initalSetup").toInt(), 0);
    EXPECT_EQ(column("qtyDigits").toInt(), 1);
    EXPECT_EQ(column("pricingDigits").toInt(), 0);
    EXPECT_EQ(column("amountDigits").toInt(), 1);
    EXPECT_FALSE(column("last_update").toString().isEmpty());
    const QByteArray logo = column("company_logo").toByteArray();
    EXPECT_TRUE(logo.startsWith("\xFF\xD8"));  // JPEG
    const QImage back = QImage::fromData(logo);
    EXPECT_EQ(back.size(), QSize(68, 34));
    EXPECT_EQ(log.text(), "");

    // A second insert while the row exists is refused by the key; the row stays.
    c.Company_Name = "Other";
    EXPECT_EQ(modDBE::Insert_Company_Master(c, QImage()), 0);
    EXPECT_EQ(column("company_name").toString(), "Smith s Rentals");
    EXPECT_TRUE(log.text().contains("\tmodDBE.Insert_Company_Master() : Database Error: 19\n\n"));
}

TEST(CompanyRow, UpdateRewritesTheRowAndAnEmptyWellErasesTheLogo)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Company_Master(fromWindow(), picture(40, 40)), 1);
    exec("UPDATE company_master SET last_update = '2001-01-01 00:00:00';");
    Company_Master_Structure c = fromWindow();
    c.Company_Name = "New Name ";
    c.prefixID = 1;
    EXPECT_EQ(modDBE::Update_Company_Master(c, QImage()), 1);
    EXPECT_EQ(column("company_name").toString(), "New Name");
    EXPECT_EQ(column("prefixID").toInt(), 1);
    EXPECT_EQ(column("company_ID").toInt(), 100);
    EXPECT_EQ(column("company_logo").toByteArray().size(), 0);
    EXPECT_NE(column("last_update").toString(), "2001-01-01 00:00:00");
    EXPECT_EQ(log.text(), "");

    c.company_ID = 101;  // no such row: nothing changes
    EXPECT_EQ(modDBE::Update_Company_Master(c, QImage()), 0);
    EXPECT_EQ(log.text(), "");
}

TEST(CompanyRow, FailedUpdateReportsZeroLeavesTheRowAndLogsUnderItsTag)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Company_Master(fromWindow(), QImage()), 1);
    Company_Master_Structure c = fromWindow();
    c.Company_Name = "Changed";
    c.Company_Email = "shop@example.com\r\nBcc: x@evil.example";
    EXPECT_EQ(modDBE::Update_Company_Master(c, QImage()), 0);
    EXPECT_EQ(modDBE::Insert_Company_Master(c, QImage()), 0);
    c.Company_Email = "shop@example.com";
    exec("CREATE TRIGGER no_write BEFORE UPDATE ON company_master BEGIN SELECT RAISE(ABORT, 'read only'); END;");
    EXPECT_EQ(modDBE::Update_Company_Master(c, QImage()), 0);
    EXPECT_EQ(column("company_name").toString(), "Tavlora Rentals");
    const QStringList entries = log.entries();
    ASSERT_EQ(entries.size(), 3);
    EXPECT_TRUE(entries[0].contains("\tmoddbe.Update_Company_Master() : Database Error: "));
    EXPECT_TRUE(entries[1].contains("\tmodDBE.Insert_Company_Master() : Database Error: "));
    EXPECT_TRUE(entries[2].contains("\tmoddbe.Update_Company_Master() : Database Error: 19\n\nread only"));
    EXPECT_FALSE(log.text().contains("evil"));

    exec("DROP TABLE company_master;");
    EXPECT_EQ(modDBE::Update_Company_Master(c, QImage()), 0);
    EXPECT_TRUE(log.text().contains("\tmoddbe.Update_Company_Master() rs.edit:  : Database Error: 1\n\nno such table"));
}

TEST(CompanyLookups, GettersReturnTheColumnOrTheEmptyValue)
{
    TempInstall install;
    LogWatch log(install);
    // No row yet: empty values, no log.
    EXPECT_EQ(modDBE::getCompany_Master_Currency_Symbol(100), "");
    EXPECT_EQ(modDBE::getCompany_Master_PaperType(100), "");
    EXPECT_EQ(modDBE::getCompany_Master_PrefixID(100), 0);
    EXPECT_EQ(log.text(), "");

    Company_Master_Structure c = fromWindow();
    c.prefixID = 1;
    c.initalSetup = 1;
    c.qtyDigits = 0;
    c.amountDigits = 1;
    ASSERT_EQ(modDBE::Insert_Company_Master(c, QImage()), 1);
    EXPECT_EQ(modDBE::getCompany_Master_Currency_Symbol(100), "US$");
    EXPECT_EQ(modDBE::getCompany_Master_PaperType(100), "72mm");
    EXPECT_EQ(modDBE::getCompany_Master_PrefixID(100), 1);
    EXPECT_EQ(modDBE::getCompany_Master_InitalSetup(100), 1);
    EXPECT_EQ(modDBE::getCompany_Master_QtyDigits(100), 0);
    EXPECT_EQ(modDBE::getCompany_Master_AmountDigits(100), 1);
    EXPECT_EQ(modDBE::getCompany_Master_AmountDigits(101), 0);
    EXPECT_EQ(log.text(), "");

    exec("DROP TABLE company_master;");
    EXPECT_EQ(modDBE::getCompany_Master_Currency_Symbol(100), "");
    EXPECT_EQ(modDBE::getCompany_Master_PaperType(100), "");
    EXPECT_EQ(modDBE::getCompany_Master_PrefixID(100), 0);
    EXPECT_EQ(modDBE::getCompany_Master_InitalSetup(100), 0);
    EXPECT_EQ(modDBE::getCompany_Master_QtyDigits(100), 0);
    EXPECT_EQ(modDBE::getCompany_Master_AmountDigits(100), 0);
    for (const char* tag : {"modDBE.getCompany_Master_Currency_Symbol()", "modDBE.getCompany_Master_PaperType()",
                            "modDBE.getCompany_Master_PrefixID()", "modDBE.getCompany_Master_Inital_Setup()",
                            "modDBE.getCompany_Master_QtyDigits()", "modDBE.getCompany_Master_AmountDigits()"})
        EXPECT_TRUE(log.text().contains(QStringLiteral("\t%1 : Database Error: 1\n\n").arg(QLatin1String(tag)))) << tag;
}

TEST(CompanyLogoExport, WritesExactlyTheStoredBytes)
{
    TempInstall install;
    LogWatch log(install);
    const QString path = install.path("companylogo.jpg");
    // No row: nothing is created, and an existing file stays as it was.
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
    EXPECT_FALSE(QFile::exists(path));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("old picture bytes");
    }
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
    EXPECT_EQ(fileBytes(path), QByteArray("old picture bytes"));

    ASSERT_EQ(modDBE::Insert_Company_Master(fromWindow(), picture(68, 68)), 1);
    const QByteArray big = column("company_logo").toByteArray();
    ASSERT_GT(big.size(), 0);
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
    EXPECT_EQ(fileBytes(path), big);

    // A shorter logo leaves nothing of the longer one behind; no logo gives an empty file.
    SqlStatement q = db().prepare("UPDATE company_master SET company_logo = ?1");
    q.bind(1, QByteArray("tiny"));
    ASSERT_TRUE(q.exec());
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
    EXPECT_EQ(fileBytes(path), QByteArray("tiny"));
    ASSERT_EQ(modDBE::Update_Company_Master(fromWindow(), QImage()), 1);
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(fileBytes(path).size(), 0);
    EXPECT_EQ(log.text(), "");
}

TEST(CompanyLogoExport, RefusesPathsAndLeavesTheFileOnDatabaseErrors)
{
    TempInstall install;
    LogWatch log(install);
    ASSERT_EQ(modDBE::Insert_Company_Master(fromWindow(), picture(10, 10)), 1);
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "../companylogo.jpg"), 0);
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "sub/companylogo.jpg"), 0);
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, ""), 0);
    EXPECT_FALSE(QFile::exists(install.path("../companylogo.jpg")));

    {
        QFile f(install.path("companylogo.jpg"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep");
    }
    exec("DROP TABLE company_master;");
    EXPECT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 0);
    EXPECT_EQ(fileBytes(install.path("companylogo.jpg")), QByteArray("keep"));
    EXPECT_TRUE(log.text().contains("\tmodDBE.ExportCompanyPicuture() : Database Error: 1\n\n"));
}
