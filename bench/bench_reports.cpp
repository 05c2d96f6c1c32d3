// Reports on the shop database: the end of day over its invoice lines, "Item List 1" over every
// item and an invoice of 200 lines, each on A4 and on the 80 mm roll. Timed to the finished display
// list, to the first page painted in the preview window, to "report.pdf", and a preview scrolled
// from the first page to the last. Each ".../layer" path has a ".../bare" limit: the same rows read
// on the bare connection and the same pages drawn straight onto a QImage with QPainter (and, for
// the PDF, handed to libharu as PNG files read while the document is written) without the engine. Memory/... reports the peak resident memory
// (VmHWM) while the item list is shown in the preview and written as PDF.
#include "BenchSupport.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/Schema.h"
#include "reports/ReportSelections.h"
#include "reports/documents/ListReports.h"
#include "reports/documents/PeriodReports.h"
#include "reports/documents/SalesInvoiceDocuments.h"
#include "reports/engine/ReportOutput.h"
#include "reports/engine/ReportPaper.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/engine/VedozAzuzov.h"
#include "reports/engine/frmShowReport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QScrollBar>
#include <QTemporaryDir>

#include <hpdf.h>
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <memory>

namespace {

using bench::BareStatement;

// ---- the rows each report prints ----------------------------------------------------------------

const char* const kDay = "2031-06-15";  // after the generated years: holds only the moved lines

struct Fixture {
    int endOfDayLines = 0;
    int invoiceId = 0;
    QByteArray invoiceNo;
};

// Moves generated invoice lines onto one day (10 000 at full scale) and onto one invoice (200), so
// the reports have their size on a database of any scale. The bench copy is the program's own.
const Fixture& fixture()
{
    static const Fixture f = [] {
        Fixture out;
        // The program adds the indexes it declares when it starts; the reports run with them.
        if (!Schema::ensureIndexes(App::RSysDB()))
            bench::die("The declared indexes cannot be added to the shop database");
        const double scale = bench::shop().manifest.scale;
        const int dayLines = std::max(50, int(std::lround(10000 * scale)));
        sqlite3* db = bench::bare().handle();
        {
            BareStatement q(bench::bare(),
                            "update sales_invoice_detail set last_update = ?1 || substr(last_update, 11) "
                            "where rowid in (select rowid from sales_invoice_detail order by rowid limit ?2)");
            q.bind(1, QByteArray(kDay)).bind(2, dayLines);
            q.step();
        }
        {
            BareStatement q(bench::bare(), "select count(*) from sales_invoice_detail where last_update >= ?1 "
                                           "and last_update <= ?2");
            q.bind(1, QByteArray(kDay) + " 00:00:00").bind(2, QByteArray(kDay) + " 23:59:59");
            q.step();
            out.endOfDayLines = q.intAt(0);
        }
        {
            BareStatement q(bench::bare(), "select sales_inv_id, sales_inv_no from sales_invoice_master "
                                           "order by sales_inv_id desc limit 1");
            if (!q.step())
                bench::die("No invoice in the shop database");
            out.invoiceId = q.intAt(0);
            out.invoiceNo = q.textAt(1);
        }
        {
            BareStatement q(bench::bare(),
                            "update sales_invoice_detail set sales_inv_no = ?1 where rowid in (select rowid from "
                            "sales_invoice_detail where sales_inv_no <> ?1 order by rowid desc limit 200 - "
                            "(select count(*) from sales_invoice_detail where sales_inv_no = ?1))");
            q.bind(1, out.invoiceNo);
            q.step();
        }
        if (sqlite3_errcode(db) != SQLITE_OK && sqlite3_errcode(db) != SQLITE_DONE && sqlite3_errcode(db) != SQLITE_ROW)
            bench::die(std::string("Preparing the report rows failed: ") + sqlite3_errmsg(db));
        return out;
    }();
    return f;
}

double daySeconds()
{
    return modGlobal::ConvertSQLDateTimeToDouble(QString::fromLatin1(kDay) + QStringLiteral(" 00:00:00"));
}

// ---- the reports ----------------------------------------------------------------------------------

enum class Kind { EndOfDay, ItemList, Invoice };
enum class Paper { A4, Roll80 };

const char* kindName(Kind k)
{
    return k == Kind::EndOfDay ? "EndOfDay" : k == Kind::ItemList ? "ItemList" : "Invoice";
}

const char* paperName(Paper p)
{
    return p == Paper::A4 ? "A4" : "80mm";
}

ReportPaper paperOf(Paper p)
{
    return p == Paper::A4 ? ReportPaper::A4() : ReportPaper::Roll80();
}

// The builder as the report window calls it: the item list from the window's selection.
void build(Kind kind, Paper paper, VedozAzuzov& report)
{
    const bool a4 = paper == Paper::A4;
    switch (kind) {
    case Kind::EndOfDay:
        a4 ? modDBE::setReport_EndOfDay_A4(daySeconds(), false, report, 100)
           : modDBE::setReport_EndOfDay_72(daySeconds(), false, report, 100);
        break;
    case Kind::ItemList: {
        SqlStatement items = ReportSelections::open(ReportSelections::itemList(
            QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL"), QStringLiteral("ALL")));
        a4 ? modDBE::setReport_Item_List_A4(items, false, report, 100)
           : modDBE::setReport_Item_List_72(items, false, report, 100);
        break;
    }
    case Kind::Invoice:
        a4 ? modDBE::setReport_Invoice_A4(fixture().invoiceId, false, report, 100)
           : modDBE::setReport_Invoice_72(fixture().invoiceId, false, report, 100);
        break;
    }
}

// ---- the limit: the same rows read bare and drawn straight ------------------------------------------

using Rows = std::vector<QStringList>;

QString money(double v)
{
    return QString::number(v, 'f', 2);
}

// The rows of the report read on the bare connection with the report's own statements.
Rows bareRows(Kind kind)
{
    Rows rows;
    switch (kind) {
    case Kind::EndOfDay: {
        static BareStatement q(bench::bare(),
                               "select last_update, item_name, sales_inv_qty, sales_inv_fc_unit_price, "
                               "sales_inv_dtl_fc_disc_amount, sales_inv_fc_item_amount from sales_invoice_detail "
                               "where last_update >= ?1 and last_update <= ?2");
        static BareStatement sums(bench::bare(),
                                  "select sum(sales_inv_fc_item_amount) from sales_invoice_detail "
                                  "where last_update >= ?1 and last_update <= ?2");
        const QByteArray from = QByteArray(kDay) + " 00:00:00", to = QByteArray(kDay) + " 23:59:59";
        q.reset();
        q.bind(1, from).bind(2, to);
        while (q.step())
            rows.push_back({QString::fromUtf8(q.textAt(0)).mid(11), QString::fromUtf8(q.textAt(1)),
                            QString::number(q.intAt(2)), money(q.doubleAt(3)), money(q.doubleAt(4)),
                            money(q.doubleAt(5))});
        sums.reset();
        sums.bind(1, from).bind(2, to);
        sums.step();
        rows.push_back({QString(), QStringLiteral("Total Item Sales"), QString(), QString(), QString(),
                        money(sums.doubleAt(0))});
        break;
    }
    case Kind::ItemList: {
        // Family, category, colour and size names by join: the names the report prints.
        static BareStatement q(bench::bare(),
                               "select i.item_id, i.item_name, f.family_name, c.category_name, o.color_name, "
                               "s.size_name, i.stock_in_hand, i.part_no from item_master i "
                               "left join family_master f on f.family_id = i.family_code "
                               "left join category_master c on c.category_id = i.category_code "
                               "left join color_master o on o.color_id = i.color_code "
                               "left join size_master s on s.size_id = i.size_code "
                               "where i.item_id > 0 order by i.family_code, i.category_code, i.color_code, i.size_code");
        q.reset();
        while (q.step())
            rows.push_back({QString::number(q.intAt(0)), QString::fromUtf8(q.textAt(1)), QString::fromUtf8(q.textAt(2)),
                            QString::fromUtf8(q.textAt(3)), QString::fromUtf8(q.textAt(4)),
                            QString::fromUtf8(q.textAt(5)), QString::number(q.intAt(6)),
                            QString::fromUtf8(q.textAt(7))});
        break;
    }
    case Kind::Invoice: {
        static BareStatement q(bench::bare(), "select item_no, item_name, sales_inv_qty, sales_inv_fc_unit_price, "
                                              "sales_inv_dtl_fc_disc_amount, sales_inv_fc_item_amount, * "
                                              "from sales_invoice_detail where sales_inv_no = ?1");
        static BareStatement head(bench::bare(), "select * from sales_invoice_master where sales_inv_id = ?1");
        head.reset();
        head.bind(1, fixture().invoiceId);
        head.step();
        head.readRow();
        q.reset();
        q.bind(1, fixture().invoiceNo);
        while (q.step()) {
            q.readRow();
            rows.push_back({QString::fromUtf8(q.textAt(0)), QString::fromUtf8(q.textAt(1)), QString::number(q.intAt(2)),
                            money(q.doubleAt(3)), money(q.doubleAt(4)), money(q.doubleAt(5))});
        }
        break;
    }
    }
    return rows;
}

// Pages of a plain table: a heading, then one bordered row per line, as many as fit a page.
class DirectPages {
public:
    DirectPages(Paper paper, Rows rows) : rows_(std::move(rows))
    {
        const ReportPaper p = paperOf(paper);
        const auto px = [&p](double mm) { return int(std::lround(mm / 25.4 * p.resolution)); };
        size_ = QSize(px(p.width), px(p.height));
        left_ = px(p.left);
        top_ = px(p.top);
        width_ = size_.width() - left_ - px(p.right);
        bottom_ = size_.height() - px(p.bottom);
        font_ = QFont(QStringLiteral("Liberation Sans"));
        font_.setPixelSize(int(std::lround((paper == Paper::A4 ? 10 : 8) / 72.0 * p.resolution)));
        const QFontMetrics m(font_);
        rowHeight_ = m.height() + 2 * px(p.tablePadding) + 2;
        headingHeight_ = 4 * rowHeight_;
        perPage_ = std::max(1, (bottom_ - top_ - headingHeight_) / rowHeight_);
        const int columns = rows_.empty() ? 1 : int(rows_.front().size());
        columnWidth_ = width_ / columns;
    }

    int pageCount() const { return std::max<int>(1, int((rows_.size() + perPage_ - 1) / perPage_)); }
    QSize size() const { return size_; }

    void draw(QPainter& g, int page) const
    {
        g.setFont(font_);
        g.setPen(Qt::black);
        g.drawText(QRect(left_, top_, width_, headingHeight_), Qt::AlignLeft | Qt::AlignTop,
                   QStringLiteral("Report\nPage %1").arg(page + 1));
        int y = top_ + headingHeight_;
        const size_t first = size_t(page) * size_t(perPage_);
        for (size_t r = first; r < rows_.size() && r < first + size_t(perPage_); ++r) {
            int x = left_;
            for (const QString& cell : rows_[r]) {
                const QRect box(x, y, columnWidth_, rowHeight_);
                g.drawRect(box);
                g.drawText(box.adjusted(3, 1, -3, -1), Qt::AlignLeft | Qt::AlignVCenter, cell);
                x += columnWidth_;
            }
            y += rowHeight_;
        }
    }

    QImage render(int page, QImage::Format format = QImage::Format_RGB888) const
    {
        QImage image(size_, format);
        image.fill(Qt::white);
        QPainter g(&image);
        draw(g, page);
        return image;
    }

private:
    Rows rows_;
    QSize size_;
    QFont font_;
    int left_ = 0, top_ = 0, width_ = 0, bottom_ = 0;
    int rowHeight_ = 0, headingHeight_ = 0, perPage_ = 1, columnWidth_ = 1;
};

// A page without colour as a palette picture of its greys, the palette from white down to black
// (a palette PNG is written without libpng's row-filter search; the plain grey ramp would be
// written as a grey PNG); the page itself in RGB when it has colour.
QImage pngCarrier(const QImage& page)
{
    static const QList<QRgb> palette = [] {
        QList<QRgb> colors;
        for (int i = 0; i < 256; ++i)
            colors.append(qRgb(255 - i, 255 - i, 255 - i));
        return colors;
    }();
    QImage grey(page.size(), QImage::Format_Indexed8);
    grey.setColorTable(palette);
    for (int y = 0; y < page.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(page.constScanLine(y));
        uchar* out = grey.scanLine(y);
        quint32 mixed = 0;
        for (int x = 0; x < page.width(); ++x) {
            mixed |= (in[x] ^ (in[x] >> 8)) & 0xffffu;
            out[x] = uchar(~in[x]);
        }
        if (mixed != 0)
            return page.convertToFormat(QImage::Format_RGB888);
    }
    return grey;
}

// The pages on A4 in a libharu document saved to the file, each page through a PNG file (zlib
// level 1) that libharu reads only while it writes that page: memory stays at a page or two.
bool writeDirectPdf(const DirectPages& pages, int resolution, const QString& path)
{
    QTemporaryDir folder;
    if (!folder.isValid())
        return false;
    HPDF_Doc doc = HPDF_New(nullptr, nullptr);
    if (!doc)
        return false;
    HPDF_SetCompressionMode(doc, HPDF_COMP_ALL);
    const double pt = 72.0 / resolution;
    bool ok = true;
    for (int i = 0; i < pages.pageCount() && ok; ++i) {
        const QImage image = pages.render(i, QImage::Format_RGB32);
        const QString file = folder.filePath(QString::number(i) + ".png");
        QImageWriter writer(file, "png");
        writer.setCompression(15);
        ok = writer.write(pngCarrier(image));
        HPDF_Page page = HPDF_AddPage(doc);
        HPDF_Page_SetWidth(page, HPDF_REAL(210 / 25.4 * 72));
        HPDF_Page_SetHeight(page, HPDF_REAL(297 / 25.4 * 72));
        HPDF_Image picture = HPDF_LoadPngImageFromFile2(doc, QFile::encodeName(file).constData());
        ok = ok && picture;
        const double w = image.width() * pt, h = image.height() * pt;
        if (ok)
            HPDF_Page_DrawImage(page, picture, 0, HPDF_REAL(297 / 25.4 * 72 - h), HPDF_REAL(w), HPDF_REAL(h));
    }
    ok = ok && HPDF_SaveToFile(doc, QFile::encodeName(path).constData()) == HPDF_OK;
    HPDF_Free(doc);
    return ok;
}

// ---- the program's side ----------------------------------------------------------------------------

// Keeps "report.pdf" from being opened in a viewer and printing from reaching a printer.
class QuietOutput : public ReportOutput {
public:
    bool print(const ReportPrintJob&) override { return true; }
    bool openFile(const QString&) override { return true; }
};

QuietOutput& quietOutput()
{
    static QuietOutput output;
    ReportOutput::setOverride(&output);
    return output;
}

// The preview window with the report built on its engine and its first page painted.
frmShowReport* showInPreview(Kind kind, Paper paper)
{
    frmShowReport* window = frmShowReport::instance();
    build(kind, paper, window->report());
    QCoreApplication::processEvents();
    window->VedozAzuzov1->MyCanvas->repaint();
    return window;
}

// The preview window as the report window uses its preview: the list's first page is laid out
// and painted while the rest waits for the event loop (not run here).
frmShowReport* showFirstPage(Kind kind, Paper paper)
{
    frmShowReport* window = frmShowReport::instance();
    QCoreApplication::processEvents();
    window->report().setLayoutInSlices(true);
    build(kind, paper, window->report());
    window->VedozAzuzov1->MyCanvas->repaint();
    return window;
}

void closePreview()
{
    if (frmShowReport* w = frmShowReport::existing())
        w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QString pdfPath()
{
    return QDir(bench::shop().folder).filePath(QStringLiteral("report.pdf"));
}

bool pdfWritten()
{
    return QFile(pdfPath()).size() > 0;
}

void setPages(benchmark::State& state, int pages)
{
    state.counters["pages"] = pages;
}

// ---- benchmarks ------------------------------------------------------------------------------------

void displayListLayer(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    int pages = 0;
    for (auto _ : state) {
        VedozAzuzov report;
        build(kind, paper, report);
        pages = report.pagesCount();
        if (!report.state().finished) {
            state.SkipWithError("the report was not finished");
            return;
        }
    }
    setPages(state, pages);
}

void displayListBare(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    for (auto _ : state) {
        DirectPages pages(paper, bareRows(kind));
        benchmark::DoNotOptimize(pages.pageCount());
    }
}

void firstPageLayer(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    for (auto _ : state) {
        frmShowReport* w = showFirstPage(kind, paper);
        benchmark::DoNotOptimize(w);
        state.PauseTiming();
        if (w->report().preview().pages.isEmpty()) {
            state.SkipWithError("no page was shown");
            return;
        }
        closePreview();  // drops the rest of the build
        state.ResumeTiming();
    }
}

void firstPageBare(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    for (auto _ : state) {
        DirectPages pages(paper, bareRows(kind));
        benchmark::DoNotOptimize(pages.render(0));
    }
}

void pdfLayer(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    quietOutput();
    int pages = 0;
    for (auto _ : state) {
        QFile::remove(pdfPath());
        VedozAzuzov report;
        build(kind, paper, report);
        report.openPDFMM();
        pages = report.pagesCount();
        if (report.getErrorCodeMM() != VedozAzuzov::NoError || !pdfWritten()) {
            state.SkipWithError("report.pdf was not written");
            return;
        }
    }
    setPages(state, pages);
}

void pdfBare(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    int count = 0;
    for (auto _ : state) {
        DirectPages pages(paper, bareRows(kind));
        count = pages.pageCount();
        if (!writeDirectPdf(pages, paperOf(paper).resolution, pdfPath())) {
            state.SkipWithError("the PDF was not written");
            return;
        }
    }
    setPages(state, count);
}

// One screenful after the other, from the first page to the end of the last.
void scrollLayer(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    frmShowReport* w = showInPreview(kind, paper);
    QScrollBar* bar = w->VedozAzuzov1->ScrollBarY;
    ReportPreviewCanvas* canvas = w->VedozAzuzov1->MyCanvas;
    const int step = std::max(1, canvas->height());
    int screens = 0;
    for (auto _ : state) {
        screens = 0;
        for (int v = 0;; v += step) {
            bar->setValue(std::min(v, bar->maximum()));
            canvas->repaint();
            ++screens;
            if (v >= bar->maximum())
                break;
        }
        state.PauseTiming();
        bar->setValue(0);
        state.ResumeTiming();
    }
    state.counters["screens"] = screens;
    closePreview();
}

// Every page drawn once at the preview's zoom onto a screen-sized picture.
void scrollBare(benchmark::State& state, Kind kind, Paper paper)
{
    fixture();
    const DirectPages pages(paper, bareRows(kind));
    const double zoom = paperOf(paper).zoom / 100.0;
    QImage screen(QSize(int(pages.size().width() * zoom) + 40, int(pages.size().height() * zoom) + 40),
                  QImage::Format_RGB32);
    for (auto _ : state) {
        for (int i = 0; i < pages.pageCount(); ++i) {
            screen.fill(Qt::gray);
            QPainter g(&screen);
            g.translate(20, 20);
            g.scale(zoom, zoom);
            g.fillRect(QRect(QPoint(0, 0), pages.size()), Qt::white);
            pages.draw(g, i);
        }
    }
}

// Peak resident memory from here on: the kernel's high-water mark is reset first.
void resetPeakMemory()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double peakMemoryMB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;  // kB
    return 0;
}

void peakMemoryItemList(benchmark::State& state)
{
    fixture();
    quietOutput();
    double peak = 0;
    double previewPeak = 0;
    for (auto _ : state) {
        resetPeakMemory();
        frmShowReport* w = showInPreview(Kind::ItemList, Paper::A4);
        previewPeak = std::max(previewPeak, peakMemoryMB());
        QFile::remove(pdfPath());
        w->report().openPDFMM();
        if (!pdfWritten()) {
            state.SkipWithError("report.pdf was not written");
            return;
        }
        peak = std::max(peak, peakMemoryMB());
        state.PauseTiming();
        closePreview();
        state.ResumeTiming();
    }
    state.counters["peak_MB"] = peak;
    state.counters["preview_peak_MB"] = previewPeak;  // before the PDF is written
}

void registerBenchmarks()
{
    // First, before the other paths leave their memory behind.
    benchmark::RegisterBenchmark("Memory/ItemList/A4/preview-and-pdf", peakMemoryItemList)
        ->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
    const struct {
        const char* name;
        void (*layer)(benchmark::State&, Kind, Paper);
        void (*bare)(benchmark::State&, Kind, Paper);
    } paths[] = {{"display-list", displayListLayer, displayListBare},
                 {"first-page", firstPageLayer, firstPageBare},
                 {"pdf", pdfLayer, pdfBare},
                 {"scroll", scrollLayer, scrollBare}};
    for (Kind kind : {Kind::EndOfDay, Kind::ItemList, Kind::Invoice})
        for (Paper paper : {Paper::A4, Paper::Roll80})
            for (const auto& p : paths) {
                const std::string base = std::string("Report/") + kindName(kind) + "/" + paperName(paper) + "/" + p.name;
                // The big reports once per repetition; the invoice as often as the library likes.
                const bool heavy = kind != Kind::Invoice;
                auto* layer = benchmark::RegisterBenchmark((base + "/layer").c_str(), p.layer, kind, paper);
                auto* bare = benchmark::RegisterBenchmark((base + "/bare").c_str(), p.bare, kind, paper);
                for (auto* b : {layer, bare}) {
                    b->Unit(benchmark::kMillisecond)->UseRealTime();
                    if (heavy)
                        b->Iterations(1);
                }
            }
}

}  // namespace

// The preview window needs a QApplication.
QCoreApplication* makeApp(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
}

TAVLORA_BENCH_GUI_MAIN(registerBenchmarks, makeApp)
