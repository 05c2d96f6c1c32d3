// Every file the program and the database tool write holds the shop's data: mode 0600 whatever the
// umask, which these tests set to 022 so that only the code can make the files private.
#include "app/App.h"
#include "app/InstallationKey.h"
#include "app/PrivateFile.h"
#include "app/modGlobal.h"
#include "data/modDBE_company.h"
#include "reports/ReportTestSupport.h"
#include "support/FileModes.h"
#include "support/TestEnv.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>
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

TEST(PrivateFiles, ALinkPlantedAtANameTheProgramWritesIsReplacedNeverWrittenThrough)
{
    struct Case {
        const char* name;
        std::function<QString(const TempInstall&)> file;  // where the link is planted
        std::function<void()> write;                     // the program writes that file
        bool readsAFileThere = false;  // a link to a file is used as the file: only a dangling one is tried
    };
    const Case cases[] = {
        {"the company logo", [](const TempInstall& i) { return i.path("companylogo.jpg"); },
         [] {
             storeCompanyWithLogo();
             ASSERT_EQ(modDBE::ExportCompanyPicuture(100, "companylogo.jpg"), 1);
         }},
        {"report.pdf", [](const TempInstall& i) { return i.path("report.pdf"); }, [] { writeReportPdf(); }},
        {"the daily log", [](const TempInstall& i) { return todaysLog(i); },
         [] { modGlobal::WriteLog("PrivateFiles", "Invoice 1 for Ann, 12.50"); }},
        {"the database key", [](const TempInstall& i) { return i.keyPath(); },
         [] { ASSERT_TRUE(InstallationKey::createIfMissing().ok); }, true},
    };
    for (const Case& c : cases) {
        for (const bool dangling : {false, true}) {
            if (c.readsAFileThere && !dangling)
                continue;
            SCOPED_TRACE(std::string(c.name) + (dangling ? ", link to no file" : ", link to a file"));
            Umask umask(022);
            ScriptedMessages messages;
            TempInstall install;
            QTemporaryDir elsewhere;
            const QString target = elsewhere.filePath("victim");
            if (!dangling)
                writeShared(target, "kept");
            const QString file = c.file(install);
            QFile::remove(file);
            ASSERT_TRUE(QFile::link(target, file));

            c.write();

            if (dangling) {
                EXPECT_FALSE(QFileInfo::exists(target)) << "nothing is made at the link's target";
            } else {
                QFile victim(target);
                ASSERT_TRUE(victim.open(QIODevice::ReadOnly));
                EXPECT_EQ(victim.readAll(), QByteArray("kept"));
                EXPECT_EQ(modeOf(target), 0644);
            }
            const QFileInfo written(file);
            EXPECT_FALSE(written.isSymLink());
            EXPECT_TRUE(written.isFile());
            EXPECT_GT(written.size(), 0);
            EXPECT_EQ(modeOf(file), 0600);
            EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList({".*"}, QDir::Files | QDir::Hidden),
                      QStringList())
                << "no temporary file is left";
        }
    }
}

TEST(PrivateFiles, AWriteThatFailsLeavesTheOldFileAndNoTemporaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("companylogo.jpg");
    writeShared(path, "old logo");
    QString error;
    EXPECT_FALSE(PrivateFile::writeStreamed(
        path, [](QFile& out) { return out.write("half a pic") > 0 && false; }, &error));
    EXPECT_FALSE(error.isEmpty());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("old logo"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"companylogo.jpg"});
}
