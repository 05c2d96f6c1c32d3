// Finishing, the stacked preview, printing through the output seam, and "report.pdf".
#include "ReportTestSupport.h"
#include "support/FileModes.h"
#include "support/TestEnv.h"

#include "app/App.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>


namespace {

// Points the program folder at a temporary one for the test's lifetime.
class TempProgramFolder {
public:
    TempProgramFolder() : old_(App::programFolder()) { App::setProgramFolder(dir_.path()); }
    ~TempProgramFolder() { App::setProgramFolder(old_); }
    QString path(const QString& name) const { return QDir(dir_.path()).filePath(name); }
    QString folder() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    QString old_;
};

// A finished A4 report of `pages` pages; page i holds "Page i+1" and a 20 mm black rule whose
// top stands 50 x (i + 1) mm below the top margin.
void threePageReport(VedozAzuzov& e, int pages = 3)
{
    createA4(e);
    for (int i = 0; i < pages; ++i) {
        if (i > 0)
            e.writeNextpageMM();
        e.writeTextMM(QStringLiteral("Page %1").arg(i + 1), Qt::black, 10, "Arial", "left", true, false, false);
        e.writeBreakMM(50.0 * (i + 1) - e.getY2MM(), false);
        e.writeLineMM(Qt::black, 20);
    }
    e.finishReportMM();
}

int pageObjects(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

}  // namespace

TEST(ReportEngineOutput, StackedPreviewGeometryAndZoom)
{
    VedozAzuzov e;
    createA4(e);
    e.finishReportMM();
    const auto& p = e.preview();
    ASSERT_TRUE(p.exists);
    EXPECT_EQ(p.gap, 68);
    EXPECT_EQ(p.shadow, 2);
    EXPECT_EQ(p.fullSize, QSize(1326, 1819));
    EXPECT_EQ(p.pageRect(0), QRect(68, 68, 1190, 1683));

    e.showReportMM(50);
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(p.size, QSize(663, 910));
    e.showReportMM(100);
    EXPECT_EQ(p.size, QSize(1326, 1819));  // every zoom starts from the full size
    e.showReportINCH(75);
    EXPECT_EQ(p.size, QSize(995, 1365));
    e.showReportMM(0);
    EXPECT_EQ(e.getErrorCodeMM(), 304);
    EXPECT_EQ(p.size, QSize(995, 1365));

    // The frame rings the page, the shadow lies S pixels down and right.
    e.showReportMM(100);
    QImage canvas(1326, 1819, QImage::Format_RGB32);
    canvas.fill(Qt::magenta);
    {
        QPainter painter(&canvas);
        e.paintPreview(painter, QRect(0, 0, 1326, 1819), QPoint(0, 0));
    }
    EXPECT_EQ(canvas.pixel(10, 10), qRgb(0x99, 0x99, 0x99));
    EXPECT_EQ(canvas.pixel(67, 67), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(1258, 1751), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(68, 68), qRgb(255, 255, 255));
    EXPECT_EQ(canvas.pixel(1261, 1754), qRgb(0, 0, 0));
    EXPECT_EQ(canvas.pixel(1262, 1755), qRgb(0x99, 0x99, 0x99));

    VedozAzuzov two;
    createA4(two);
    two.writeNextpageMM();
    two.finishReportMM();
    EXPECT_EQ(two.preview().fullSize.height(), 3570);
    EXPECT_EQ(two.preview().pageRect(1).top(), 1819);
}

TEST(ReportEngineOutput, PreviewKeepsTheFinishedReportUntilTheNextFinish)
{
    VedozAzuzov e;
    threePageReport(e);
    e.showReportMM(50);
    createA4(e);  // a new report starts; the preview still shows the last one
    EXPECT_EQ(e.preview().pages.size(), 3);
    EXPECT_EQ(e.preview().size, QSize(663, 2661));  // Ceil(50 x 5321 / 100)
    EXPECT_FALSE(e.renderPreviewPage(2).isNull());
    e.showReportMM(50);
    EXPECT_EQ(e.getErrorCodeMM(), 201);
    e.finishReportMM();
    EXPECT_EQ(e.preview().pages.size(), 1);
    EXPECT_EQ(e.preview().zoom, 100);
}

TEST(ReportEngineOutput, PrintingGoesThroughTheSeamOnePagePerSheet)
{
    RecordingOutput output;
    VedozAzuzov e;
    createA4(e);
    e.printReportMM();
    EXPECT_EQ(e.getErrorCodeMM(), 201);
    EXPECT_TRUE(output.printed.empty());

    threePageReport(e);
    e.printReportMM();
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    ASSERT_EQ(output.printed.size(), 1u);
    const auto& job = output.printed[0];
    EXPECT_FALSE(job.job.pageSetupFirst);
    EXPECT_EQ(job.job.resolution, 144);
    EXPECT_EQ(job.job.pageCount, 3);
    ASSERT_EQ(job.sheets.size(), 3u);
    for (const QImage& sheet : job.sheets)
        EXPECT_EQ(sheet.size(), QSize(1190, 1683));

    e.printReportDialogINCH();
    ASSERT_EQ(output.printed.size(), 2u);
    EXPECT_TRUE(output.printed[1].job.pageSetupFirst);

    output.confirm = false;  // cancelled: nothing printed, still 100
    e.printReportDialogMM();
    EXPECT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_TRUE(output.printed.back().sheets.empty());

    // While a dialog is open the same work cannot start again.
    output.confirm = true;
    bool busyInside = false;
    output.whileDialogOpen = [&] {
        busyInside = e.isBusy();
        e.printReportMM();
        e.openPDFMM();
    };
    const size_t before = output.printed.size();
    e.printReportMM();
    EXPECT_TRUE(busyInside);
    EXPECT_EQ(output.printed.size(), before + 1);
    EXPECT_TRUE(output.opened.isEmpty());
    EXPECT_FALSE(e.isBusy());
}

TEST(ReportEngineOutput, PdfHasOnePictureOfEachPage)
{
    TempProgramFolder folder;
    RecordingOutput output;
    {
        QFile old(folder.path("report.pdf"));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old export");
    }
    VedozAzuzov unfinished;
    createA4(unfinished);
    unfinished.openPDFMM();
    EXPECT_EQ(unfinished.getErrorCodeMM(), 201);

    VedozAzuzov e;
    threePageReport(e);
    e.openPDFMM();
    ASSERT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(output.opened, QStringList{folder.path("report.pdf")});

    QFile file(folder.path("report.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1.3"));
    EXPECT_EQ(pageObjects(pdf), 3);
    // Nothing but the PDF is left beside the program.
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::Files), QStringList{"report.pdf"});

    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftoppm.isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    QTemporaryDir out;
    QProcess render;
    render.start(pdftoppm, {"-r", "36", "-png", folder.path("report.pdf"), QDir(out.path()).filePath("page")});
    ASSERT_TRUE(render.waitForFinished(60000));
    ASSERT_EQ(render.exitCode(), 0) << render.readAllStandardError().toStdString();
    const QStringList pictures = QDir(out.path()).entryList({"page-*.png"}, QDir::Files, QDir::Name);
    ASSERT_EQ(pictures.size(), 3);

    // Each page is A4 and shows its own rule: dark in its middle, white where the other pages'
    // rules stand.
    auto rowAt = [](double mmFromTop) { return static_cast<int>(mmFromTop / 25.4 * 36); };
    for (int i = 0; i < 3; ++i) {
        const QImage page(QDir(out.path()).filePath(pictures[i]));
        ASSERT_FALSE(page.isNull());
        EXPECT_NEAR(page.width(), 298, 1);
        EXPECT_NEAR(page.height(), 421, 1);
        const int x = page.width() / 2;
        for (int j = 0; j < 3; ++j) {
            const int gray = qGray(page.pixel(x, rowAt(10 + 50.0 * (j + 1) + 10)));
            if (i == j)
                EXPECT_LT(gray, 60) << "page " << i;
            else
                EXPECT_GT(gray, 200) << "page " << i << " at rule " << j;
        }
        // The page's title line is drawn near the top-left corner.
        bool ink = false;
        for (int y = rowAt(10); y < rowAt(16) && !ink; ++y)
            for (int xx = rowAt(20); xx < rowAt(40) && !ink; ++xx)
                ink = qGray(page.pixel(xx, y)) < 128;
        EXPECT_TRUE(ink) << "page " << i;
    }
}

TEST(ReportEngineOutput, LongPdfIsPrivateAndLeavesNoPagePicturesBehind)
{
    TempProgramFolder folder;
    PrivateTempPath temp;
    RecordingOutput output;
    const mode_t oldMask = ::umask(022);
    VedozAzuzov e;
    threePageReport(e, 40);
    e.openPDFMM();
    ::umask(oldMask);
    ASSERT_EQ(e.getErrorCodeMM(), 100);
    EXPECT_EQ(output.opened, QStringList{folder.path("report.pdf")});
    EXPECT_EQ(QDir(folder.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"report.pdf"});
    EXPECT_TRUE(temp.leftOver().isEmpty()) << temp.leftOver().join(", ").toStdString();
    EXPECT_EQ(QFileInfo(folder.path("report.pdf")).permissions(),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);
    QFile file(folder.path("report.pdf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-1.3"));
    EXPECT_EQ(pageObjects(pdf), 40);
}

TEST(ReportEngineOutput, FailedPdfWriteIsReportedNotOpened)
{
    TempProgramFolder folder;
    PrivateTempPath temp;
    RecordingOutput output;
    ScriptedMessages messages;
    const QString old = App::programFolder();
    App::setProgramFolder(folder.path("missing/folder"));
    VedozAzuzov e;
    threePageReport(e, 1);
    e.openPDFMM();
    App::setProgramFolder(old);
    EXPECT_EQ(e.getErrorCodeMM(), 500);
    EXPECT_EQ(e.getErrorDescMM(), "file write failed");
    EXPECT_TRUE(output.opened.isEmpty());
    ASSERT_EQ(messages.boxes().size(), 1);
    EXPECT_TRUE(messages.boxes()[0].contains("report.pdf"));
    EXPECT_FALSE(e.isBusy());
    EXPECT_TRUE(temp.leftOver().isEmpty()) << temp.leftOver().join(", ").toStdString();
    EXPECT_TRUE(QDir(folder.folder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty());
}
