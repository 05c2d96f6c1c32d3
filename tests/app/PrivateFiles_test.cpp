// Every file the program and the database tool write holds the shop's data: mode 0600 whatever the
// umask, which these tests set to 022 so that only the code can make the files private.
#include "app/App.h"
#include "app/PrivateFile.h"
#include "app/modGlobal.h"
#include "data/modDBE_company.h"
#include "reports/ReportTestSupport.h"
#include "support/FileModes.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>


namespace {

QString todaysLog(const TempInstall& install)
{
    return install.path(QStringLiteral("Log/") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd")) + ".log");
}

void writeShared(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    ASSERT_TRUE(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                                                QFileDevice::ReadOther));
    ASSERT_EQ(modeOf(path), 0644);
}

// The company row with a logo, as the company window stores it.
void storeCompanyWithLogo()
{
    modDataType::Company_Master_Structure c;
    c.company_ID = 100;
    c.Company_Name = "Tavlora Rentals";
    QImage logo(40, 40, QImage::Format_RGB32);
    logo.fill(Qt::darkCyan);
    ASSERT_EQ(modDBE::Insert_Company_Master(c, logo), 1);
}

void writeReportPdf()
{
    RecordingOutput output;
    VedozAzuzov e;
    createA4(e);
    e.writeTextMM(QStringLiteral("Mode check"), Qt::black, 10, "Arial", "left", true, false, false);
    e.finishReportMM();
    e.openPDFMM();
    ASSERT_EQ(e.getErrorCodeMM(), 100);
}

}  // namespace

TEST(PrivateFiles, EveryFileTheToolAndTheProgramCreateIsTheOwnersOnly)
{
    Umask umask(022);
    ScriptedMessages messages;
    InstallOptions o;
    o.open = false;
    TempInstall install(o);  // the database is made by what the database tool runs
    EXPECT_EQ(modeOf(install.databasePath()), 0600);

    ASSERT_TRUE(install.reopen());
    ASSERT_TRUE(App::RSysDB().execScript("CREATE TABLE mode_check (x INTEGER); INSERT INTO mode_check VALUES (1);"));
    EXPECT_EQ(modeOf(install.databasePath() + "-wal"), 0600);
    EXPECT_EQ(modeOf(install.databasePath() + "-shm"), 0600);

    modGlobal::WriteLog("PrivateFiles", "Invoice 1 for Ann, 12.50");
    EXPECT_EQ(modeOf(todaysLog(install)), 0600);

    storeCompanyWithLogo();
    ASSERT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
    EXPECT_GT(QFileInfo(install.path("companylogo.jpg")).size(), 0);
    EXPECT_EQ(modeOf(install.path("companylogo.jpg")), 0600);

    writeReportPdf();
    EXPECT_EQ(modeOf(install.path("report.pdf")), 0600);

    // The helper export files are written through.
    ASSERT_TRUE(PrivateFile::write(install.path("items.csv"), "1,Tent\n"));
    EXPECT_EQ(modeOf(install.path("items.csv")), 0600);
}

TEST(PrivateFiles, FilesOthersCouldReadAreNarrowedWhenTheProgramWritesThemAgain)
{
    Umask umask(022);
    ScriptedMessages messages;
    InstallOptions o;
    o.open = false;
    TempInstall install(o);
    // Left by an earlier installation with the umask's mode.
    ASSERT_TRUE(QFile::setPermissions(install.databasePath(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                  QFileDevice::ReadGroup | QFileDevice::ReadOther));
    writeShared(todaysLog(install), "");
    writeShared(install.path("report.pdf"), "old report");
    writeShared(install.path("companylogo.jpg"), "old logo");
    writeShared(install.path("items.csv"), "old export");

    ASSERT_TRUE(install.reopen());
    ASSERT_TRUE(App::RSysDB().execScript("CREATE TABLE mode_check (x INTEGER); INSERT INTO mode_check VALUES (1);"));
    EXPECT_EQ(modeOf(install.databasePath()), 0600);
    EXPECT_EQ(modeOf(install.databasePath() + "-wal"), 0600);
    EXPECT_EQ(modeOf(install.databasePath() + "-shm"), 0600);

    modGlobal::WriteLog("PrivateFiles", "entry");
    EXPECT_EQ(modeOf(todaysLog(install)), 0600);
    storeCompanyWithLogo();
    ASSERT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
    EXPECT_EQ(modeOf(install.path("companylogo.jpg")), 0600);
    writeReportPdf();
    EXPECT_EQ(modeOf(install.path("report.pdf")), 0600);
    ASSERT_TRUE(PrivateFile::write(install.path("items.csv"), "1,Tent\n"));
    EXPECT_EQ(modeOf(install.path("items.csv")), 0600);
}

TEST(PrivateFiles, CreateEmptyNeverTakesOverAnExistingFile)
{
    Umask umask(022);
    QTemporaryDir dir;
    const QString path = dir.filePath("RSDB.rsd");
    ASSERT_TRUE(PrivateFile::createEmpty(path));
    EXPECT_EQ(modeOf(path), 0600);
    writeShared(path, "kept");
    EXPECT_FALSE(PrivateFile::createEmpty(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("kept"));
}
