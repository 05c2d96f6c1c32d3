#pragma once
// The report engine: every printed document and report is laid out on one of these. A builder
// starts a report for a paper, resolution and margins (createReportMM), writes rules, breaks,
// wrapped text, pictures and table rows from top to bottom, closes it (finishReportMM), then
// shows, prints or exports it. Lengths are millimetres (the ...MM operations) or inches (the
// ...INCH twins); inside, every length is whole pixels at the report resolution.
//
// The engine keeps, per page, the list of what was drawn (ReportDisplayList.h); page pictures
// are rendered from it when they are shown, printed or exported, so a report of many pages holds
// no full-size pictures. Operations never throw and never show anything: each leaves a result
// code (getErrorCodeMM, getErrorDescMM).
//
// This class needs no widget. Its preview area with scroll bars is ReportPreview (GUI library),
// which views one engine; frmShowReport holds one as VedozAzuzov1.
#include "reports/engine/CellStyle.h"
#include "reports/engine/ReportDisplayList.h"
#include "reports/engine/ReportFonts.h"

#include <QCache>
#include <QElapsedTimer>
#include <QHash>
#include <QColor>
#include <QImage>
#include <QList>
#include <QMap>
#include <QObject>
#include <QSize>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QPainter;

class VedozAzuzov : public QObject {
    Q_OBJECT
public:
    // Result codes.
    enum : int {
        NoError = 100,
        MakeNoSense = 101,
        ReportNotCreated = 200,
        ReportNotFinished = 201,
        UnknownType = 300,
        ResolutionInvalid = 301,
        PageSizeInvalid = 302,
        MarginInvalid = 303,
        HeightInvalid = 304,
        ImageInvalid = 305,
        AlignInvalid = 306,
        PufferInvalid = 307,
        CoordinateInvalid = 308,
        FontInvalid = 309,
        WidthTooSmall = 310,
        WidthInvalid = 311,
        ParameterMissing = 400,
        FileWriteFailed = 500,
    };

    // The engine's properties, named as the layout rules name them. Read-only from outside
    // (builders may read PagesCount; tests read the rest).
    struct State {
        QList<ReportPage> Pages;
        QImage PageHeader;
        QImage PageFooter;
        int MaxHeight = 0;
        int MaxWidth = 0;
        int CurrentHeight = 0;
        int PaperHeight = 0;
        int PaperWidth = 0;
        int Resolution = 0;
        int MarginLeft = 0;
        int MarginRight = 0;
        int MarginTop = 0;
        int MarginBottom = 0;
        int HeaderHeight = 0;
        int FooterHeight = 0;
        int PagesCount = 1;
        int CurrentPageID = 0;
        int PosY1 = 0;
        int PosY2 = 0;
        int PosY1XY = 0;
        int PosY2XY = 0;
        int PageHeight = 0;
        int PageWidth = 0;
        double table_padding = 0.0;
        double table_border = 0.0;
        std::optional<CellStyle> table_default;
        QColor table_border_color = QColor(Qt::black);
        int PosY2HighestXY = 0;
        bool created = false;
        bool finished = false;
        int errorCode = 0;
        QString errorDesc;
    };

    // The stacked preview of a finished report: every page one below another on grey, framed,
    // with a shadow; at full size and at the zoom last asked by showReportMM.
    struct Preview {
        bool exists = false;
        QList<ReportPage> pages;  // the pages of the report that was finished
        int pageWidth = 0;
        int pageHeight = 0;
        int gap = 0;              // G, around and between the pages
        int shadow = 0;           // S, the shadow's offset
        QSize fullSize;           // the stacked picture at full size
        QSize size;               // the picture the canvas shows (after the zoom)
        int zoom = 100;
        // Where page i lies on the full-size picture.
        QRect pageRect(int i) const;
    };

    explicit VedozAzuzov(QObject* parent = nullptr);
    ~VedozAzuzov() override;

    const State& state() const { return s_; }
    const Preview& preview() const { return preview_; }
    int pagesCount() const { return s_.PagesCount; }
    const ReportPage& page(int index) const { return s_.Pages.at(index); }

    // ---- report creation and result codes ----
    void createReportMM(int resolution, double paperWidth, double paperHeight, double top, double left,
                        double right, double bottom, const QImage& header = QImage(), const QImage& footer = QImage());
    void createReportINCH(int resolution, double paperWidth, double paperHeight, double top, double left,
                          double right, double bottom, const QImage& header = QImage(), const QImage& footer = QImage());
    int getErrorCodeMM() const { return s_.errorCode; }
    QString getErrorDescMM() const { return s_.errorDesc; }
    int getErrorCodeINCH() const { return s_.errorCode; }
    QString getErrorDescINCH() const { return s_.errorDesc; }

    // ---- page flow ----
    void writeLineMM(const QColor& color, double thickness);
    void writeLineINCH(const QColor& color, double thickness);
    void writeBreakMM(double height, bool dropOverflow);
    void writeBreakINCH(double height, bool dropOverflow);
    void writeNextpageMM();
    void writeNextpageINCH();
    void followXYMM(const QString& mode);
    void followXYINCH(const QString& mode);
    double getY1MM();
    double getY2MM();
    double getY1XYMM();
    double getY2XYMM();
    double getMaxHeightMM();
    double getMaxWidthMM();
    double getY1INCH();
    double getY2INCH();
    double getY1XYINCH();
    double getY2XYINCH();
    double getMaxHeightINCH();
    double getMaxWidthINCH();

    // ---- text ----
    void writeTextMM(const QString& text, const QColor& color, int size, const QString& font, const QString& align,
                     bool bold, bool underline, bool italic);
    void writeTextINCH(const QString& text, const QColor& color, int size, const QString& font, const QString& align,
                       bool bold, bool underline, bool italic);
    void writeTextXYMM(const QString& text, const QColor& color, int size, const QString& font, const QString& align,
                       bool bold, bool underline, bool italic, double x, double y, double width);
    void writeTextXYINCH(const QString& text, const QColor& color, int size, const QString& font,
                         const QString& align, bool bold, bool underline, bool italic, double x, double y,
                         double width);

    // ---- pictures ----
    void writeImageMM(const QImage& picture, const QString& align, double puffer);
    void writeImageINCH(const QImage& picture, const QString& align, double puffer);
    void writeImageXYMM(const QImage& picture, double x, double y);
    void writeImageXYINCH(const QImage& picture, double x, double y);

    // ---- tables ----
    // The default is held, not copied: rows are completed from it until the next TableStartMM.
    void TableStartMM(double padding, double border, const QColor& borderColor, const CellStyle& defaults);
    void TableStartINCH(double padding, double border, const QColor& borderColor, const CellStyle& defaults);
    void TableEndMM();
    void TableEndINCH();
    // One table row; each cell is completed from the default in the caller's dictionary.
    void writeTableMM(const QList<CellStyle>& row);
    void writeTableINCH(const QList<CellStyle>& row);
    // One row of cells given by complete formats and a text each (missing texts print empty):
    // drawn as writeTableMM draws dictionaries of the same values, without reading or
    // completing a dictionary, so the rows of a long list can share one format per column.
    void writeTableRowMM(const QList<CellFormat>& formats, const QStringList& texts);
    template <typename... Cells>
    void writeTableMM(const CellStyle& first, const Cells&... rest)
    {
        writeTableMM(QList<CellStyle>{first, rest...});
    }
    template <typename... Cells>
    void writeTableINCH(const CellStyle& first, const Cells&... rest)
    {
        writeTableINCH(QList<CellStyle>{first, rest...});
    }

    // ---- finishing, preview, printing and PDF ----
    void finishReportMM();
    void finishReportINCH();
    void showReportMM(int zoom);
    void showReportINCH(int zoom);
    // Print dialog, then every page on its own sheet.
    void printReportMM();
    void printReportINCH();
    // Page-setup dialog, then the same as printReportMM.
    void printReportDialogMM();
    void printReportDialogINCH();
    // Writes "report.pdf" beside the program and opens it in the system's viewer.
    void openPDFMM();
    void openPDFINCH();

    // ---- laying out while shown ----
    // A long list can be shown while it is still being laid out: the builder lays out its first
    // page, shows it (showPagesSoFarMM) and hands the rest over (continueInSlices); the engine then
    // calls it from the event loop, a slice at a time, until it finishes the report. Off by
    // default: every builder lays out whole before it returns (direct printing, mails, exports).
    void setLayoutInSlices(bool on) { layoutInSlices_ = on; }
    bool layoutInSlices() const { return layoutInSlices_; }
    // How long one slice runs; with `steps` > 0 also at most that many steps (sliceDue calls).
    void setSliceSize(int milliseconds, int steps = 0);
    // `slice` runs again and again from the event loop until it returns true. A new report on this
    // engine (createReportMM), cancelBuild or the engine's end drops it unfinished.
    void continueInSlices(std::function<bool()> slice);
    // Asked by a slice after each step: true once this slice has used its time.
    bool sliceDue();
    bool isBuilding() const { return building_; }
    void cancelBuild();
    // The build failed half-way: it is dropped and nothing of it stays shown.
    void abandonBuild();
    // Shows the pages laid out so far (all but the one being written) at the zoom; the first call
    // of a report starts the preview at its top, later ones only make it longer.
    void showPagesSoFarMM(int zoom);

    // Page i rendered at full size from its display list (white paper, 32 bits per pixel).
    QImage renderPage(int index) const;
    // Page i of the finished report's preview, rendered at the preview's zoom.
    QImage renderPreviewPage(int index) const;
    // Paints the part `source` of the preview picture (at its zoom) with its top-left corner at
    // `target` on the painter. Only the pages that reach into `source` are drawn.
    void paintPreview(QPainter& painter, const QRect& source, const QPoint& target) const;

    // Printing, PDF writing and opening run dialogs or the viewer; while one runs, another is
    // refused and the window holding the engine defers its closing until workEnded().
    bool isBusy() const { return busy_; }
    // Asks the window that shows this engine to hide itself (a direct print hides the preview).
    void hideHostWindow();

    // ---- units (also the engine's internal conversions) ----
    int mm2px(double mm) const;
    int inch2px(double inch) const;
    double px2mm(int px) const;
    double px2inch(int px) const;
    static double inch2mm(double inch) { return inch * 25.4; }
    int internScaleFont(int points) const;

    // The word-wrap rule with the settings of the current drawing surface.
    // With `oneLineWidth`: see ReportFonts::wrapLines.
    QStringList internGetLines(const QString& text, int width, double* oneLineWidth = nullptr) const;
    static bool internFontAvailable(const QString& name);
    static QImage resizeImage(const QImage& picture, int maxHeight, int maxWidth);
    static QImage internScaleImage(const QImage& picture, int height, int width);

Q_SIGNALS:
    // showReportMM asked for a zoom: the view sets its scroll bars and redraws.
    void previewShown();
    // The preview picture changed (finishReportMM): the view redraws.
    void previewChanged();
    void hostHideRequested();
    void workEnded();
    // More pages of a report being laid out are shown (or the last of them is finished): the view
    // lengthens its scroll range and keeps its place.
    void previewGrown();
    // A build in slices started or ended (finished, cancelled or dropped).
    void buildingChanged(bool building);

private:
    // The text settings of the drawing surface: set by every text writer before it measures,
    // kept until the next one changes them.
    struct Surface {
        QString font;
        QString family;
        int points = 0;
        int pixelSize = 0;
        QColor color = QColor(Qt::black);
        bool bold = false;
        bool underline = false;
        bool italic = false;
        std::shared_ptr<ReportFonts::Measure> measure;
    };
    class BusyScope;
    friend class BusyScope;
    struct TableCell;

    void Event_Open();
    void setError(int code);
    bool isOpen() const { return s_.created && !s_.finished; }
    ReportPage& currentPage() { return s_.Pages[s_.CurrentPageID]; }
    void addHeaderFooter();
    bool fitsAtCursor(qint64 height) const;
    void setSurfaceText(const QString& font, int size, const QColor& color, bool bold, bool underline, bool italic);
    void drawTextLine(const QString& line, int x, int top, int width);
    ReportTextItem textItem(const QString& part, int x, int lineTop, int width) const;
    void drawPicture(const QImage& picture, int x, int y);
    CellStyle internGetTableSettings(const CellStyle& cell);
    bool checkCell(const CellFormat& cell);
    // The checks a table row starts with; false when the row is refused (the error set).
    bool startTableRow();
    void writeTableCells(std::vector<TableCell>& cells);
    int checkCellStyle(const CellStyle& cell) const;
    int checkCellValues(const QString& halign, const QString& valign, int size, const QString& font, double width,
                        double minHeight) const;
    void writePreviewOf(const QList<ReportPage>& pages, bool keepPictures = false);
    bool zoomPreview(int zoom);
    void scheduleSlice();
    void runSlice();
    void setBuilding(bool on);

    State s_;
    Preview preview_;
    QMap<int, QString> error_codes;
    Surface surface_;
    // Measures by font, kept with their remembered widths: table cells switch between a few
    // fonts cell by cell.
    QHash<QString, std::shared_ptr<ReportFonts::Measure>> measures_;
    bool busy_ = false;
    mutable QCache<int, QImage> previewCache_;

    bool layoutInSlices_ = false;
    int sliceMilliseconds_ = 30;
    int sliceSteps_ = 0;
    int sliceStepsTaken_ = 0;
    QElapsedTimer sliceClock_;
    std::function<bool()> continuation_;
    bool building_ = false;
    // Counts builds: a slice queued for a build that was since cancelled or replaced does nothing.
    quint64 buildGeneration_ = 0;
    // Pages of the report being laid out already shown, and at which zoom.
    qsizetype pagesShown_ = 0;
    int zoomShown_ = 0;
};
