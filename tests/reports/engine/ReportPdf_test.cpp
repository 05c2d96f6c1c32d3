// The PDF writer on its own: many pages through private temporary files, nothing left behind,
// the document private and whole, and what the pages show.
#include "reports/engine/ReportPdf.h"
#include "support/FileModes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <functional>


namespace {

constexpr int kResolution = 144;
const QSize kA4(1190, 1683);

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int pageObjects(const QByteArray& pdf)
{
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

// Page i: a black bar whose top stands 20 + 10 x (i % 100) px down, a block of middle grey
// (0x80) and, on every tenth page, a red block: pages with and without colour in one document.
QImage pageOf(int i)
{
    QImage image(kA4, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter g(&image);
    g.fillRect(QRect(100, 20 + 10 * (i % 100), 400, 6), Qt::black);
    g.fillRect(QRect(600, 1200, 200, 200), QColor(0x80, 0x80, 0x80));
    if (i % 10 == 0)
        g.fillRect(QRect(100, 1200, 200, 200), QColor(0xd0, 0x10, 0x10));
    g.setFont(QFont(QStringLiteral("Liberation Sans"), 30));
    g.drawText(QPoint(100, 1000), QStringLiteral("Page %1").arg(i + 1));
    return image;
}

// Page `page` (1-based) of the PDF as a picture at the report resolution, by poppler's pdftoppm.
QImage renderedPage(const QString& pdf, int page)
{
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    QTemporaryDir out;
    QProcess render;
    render.start(pdftoppm, {"-r", QString::number(kResolution), "-f", QString::number(page), "-l",
                            QString::number(page), "-png", "-singlefile", pdf, QDir(out.path()).filePath("page")});
    if (!render.waitForFinished(60000) || render.exitCode() != 0)
        return QImage();
    return QImage(QDir(out.path()).filePath("page.png"));
}

}  // namespace

TEST(ReportPdf, ManyPagesGoThroughPrivateFilesAndLeaveOnlyTheDocument)
{
    Umask umask(022);
    QTemporaryDir destination;
    PrivateTempPath temp;
    const QString path = QDir(destination.path()).filePath("report.pdf");

    // While pages are drawn, their pictures lie in a folder of their own that only the owner can
    // enter, each file readable by the owner only.
    constexpr int kPages = 60;
    QStringList seenFolders;
    bool privateFolder = true;
    bool privateFiles = true;
    const auto render = [&](int i) {
        for (const QString& name : temp.leftOver()) {
            const QFileInfo folder(QDir(temp.path()).filePath(name));
            if (!seenFolders.contains(name))
                seenFolders << name;
            privateFolder = privateFolder && folder.isDir() && modeOf(folder.filePath()) == 0700;
            for (const QFileInfo& file : QDir(folder.filePath()).entryInfoList(QDir::Files))
                privateFiles = privateFiles && modeOf(file.filePath()) == 0600;
        }
        return pageOf(i);
    };
    const ReportPdf::Result result = ReportPdf::write(path, kPages, kResolution, render);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    EXPECT_TRUE(result.error.isEmpty());
    EXPECT_EQ(seenFolders.size(), 1);
    EXPECT_TRUE(privateFolder);
    EXPECT_TRUE(privateFiles);

    EXPECT_TRUE(temp.leftOver().isEmpty()) << temp.leftOver().join(", ").toStdString();
    EXPECT_EQ(entriesOf(destination.path()), QStringList{"report.pdf"});
    EXPECT_EQ(modeOf(path), 0600);
    const QByteArray pdf = contentOf(path);
    EXPECT_TRUE(pdf.startsWith("%PDF-1.3"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(pageObjects(pdf), kPages);

    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm (poppler-utils) is not installed";
    // Grey pages keep their greys, the colour page its colour, and each page its own bar.
    for (int page : {1, 2, 11, kPages}) {
        const QImage shown = renderedPage(path, page);
        ASSERT_FALSE(shown.isNull()) << "page " << page;
        EXPECT_NEAR(shown.width(), kA4.width(), 1);
        EXPECT_NEAR(shown.height(), kA4.height(), 1);
        const int i = page - 1;
        const int barRow = 20 + 10 * (i % 100) + 3;
        EXPECT_LT(qGray(shown.pixel(300, barRow)), 40) << "page " << page;
        EXPECT_GT(qGray(shown.pixel(300, barRow + 20)), 240) << "page " << page;
        const QRgb grey = shown.pixel(700, 1300);
        EXPECT_NEAR(qRed(grey), 0x80, 2) << "page " << page;
        EXPECT_NEAR(qGreen(grey), 0x80, 2) << "page " << page;
        EXPECT_NEAR(qBlue(grey), 0x80, 2) << "page " << page;
        const QRgb colour = shown.pixel(200, 1300);
        if (i % 10 == 0) {
            EXPECT_NEAR(qRed(colour), 0xd0, 2) << "page " << page;
            EXPECT_NEAR(qGreen(colour), 0x10, 2) << "page " << page;
            EXPECT_NEAR(qBlue(colour), 0x10, 2) << "page " << page;
        } else {
            EXPECT_EQ(colour, qRgb(255, 255, 255)) << "page " << page;
        }
        // The page's caption is drawn: ink in its line.
        int ink = 0;
        for (int y = 960; y < 1005; ++y)
            for (int x = 100; x < 400; ++x)
                ink += qGray(shown.pixel(x, y)) < 128;
        EXPECT_GT(ink, 200) << "page " << page;
    }
}

TEST(ReportPdf, FailedWriteKeepsTheOldDocumentAndLeavesNoTemporaryFile)
{
    struct Case {
        const char* name;
        std::function<void(const QString& folder, PrivateTempPath& temp)> arrange;
        int failingPage;  // 0: every page draws
        const char* error;
    };
    const Case cases[] = {
        {"a page cannot be drawn", [](const QString&, PrivateTempPath&) {}, 7, "page 7 could not be drawn"},
        {"the first page cannot be drawn", [](const QString&, PrivateTempPath&) {}, 1, "page 1 could not be drawn"},
        {"no temporary folder for the pages",
         [](const QString&, PrivateTempPath& temp) { temp.pointAt(QDir(temp.path()).filePath("missing")); }, 0,
         "no private folder for the page pictures"},
        // The document cannot take the name: a folder stands there.
        {"report.pdf is a folder",
         [](const QString& folder, PrivateTempPath&) {
             QFile::remove(QDir(folder).filePath("report.pdf"));
             QDir(folder).mkdir("report.pdf");
         },
         0, "could not take its name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir destination;
        PrivateTempPath temp;
        const QString path = QDir(destination.path()).filePath("report.pdf");
        {
            QFile old(path);
            ASSERT_TRUE(old.open(QIODevice::WriteOnly));
            old.write("old export");
        }
        c.arrange(destination.path(), temp);
        const QStringList before = entriesOf(destination.path());

        const ReportPdf::Result result = ReportPdf::write(path, 12, kResolution, [&c](int i) {
            return i + 1 == c.failingPage ? QImage() : pageOf(i);
        });
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(result.error.contains(QLatin1String(c.error))) << result.error.toStdString();
        EXPECT_EQ(entriesOf(destination.path()), before);
        if (QFileInfo(path).isFile()) {
            EXPECT_EQ(contentOf(path), QByteArray("old export"));
        }
        temp.pointAt(temp.path());
        EXPECT_TRUE(temp.leftOver().isEmpty()) << temp.leftOver().join(", ").toStdString();
        // Nor in the working folder, where a missing temporary folder would otherwise send them.
        EXPECT_TRUE(QDir::current().entryList({"tavlora-pdf-*"}, QDir::AllEntries | QDir::Hidden).isEmpty());
    }

    // A destination folder that does not exist: nothing is made anywhere.
    QTemporaryDir root;
    PrivateTempPath temp;
    const QString missing = QDir(root.path()).filePath("missing/report.pdf");
    const ReportPdf::Result result = ReportPdf::write(missing, 3, kResolution, pageOf);
    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(result.error.isEmpty());
    EXPECT_TRUE(entriesOf(root.path()).isEmpty());
    EXPECT_TRUE(temp.leftOver().isEmpty());

    // Nothing to write is refused before anything is made.
    EXPECT_FALSE(ReportPdf::write(missing, 0, kResolution, pageOf).ok);
    EXPECT_FALSE(ReportPdf::write(missing, 1, 0, pageOf).ok);
    EXPECT_TRUE(temp.leftOver().isEmpty());
}
