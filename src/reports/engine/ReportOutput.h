#pragma once
// The one seam through which the report engine reaches the printer and the system's file
// viewer. The GUI library installs the desktop output (print dialogs, QPrinter, the desktop's
// default viewer); tests install their own and record what would have been printed or opened.
#include <QImage>
#include <QSize>
#include <QString>
#include <functional>

struct ReportPrintJob {
    int pageCount = 0;
    int resolution = 0;           // dots per inch of the page pictures; asked of the printer
    QSize pagePixels;             // size of every page picture
    bool pageSetupFirst = false;  // show the page-setup dialog before the print dialog
    // Renders one page picture at full size (index from 0); pages are rendered one at a time.
    std::function<QImage(int)> renderPage;
};

class ReportOutput {
public:
    virtual ~ReportOutput();

    // Shows the dialogs the job asks for and prints every page on its own sheet. Returns false
    // when the user cancelled a dialog or nothing could be printed.
    virtual bool print(const ReportPrintJob& job) = 0;
    // Opens a file in the system's default viewer.
    virtual bool openFile(const QString& path) = 0;

    // The output in force: a test's override, else the installed default, else one that does
    // nothing (a program without the GUI library has no printer dialogs).
    static ReportOutput& current();
    // Tests: replaces the output until called again with nullptr. Not owned.
    static void setOverride(ReportOutput* output);
    // The GUI library: the desktop output, installed once. Not owned.
    static void setDefault(ReportOutput* output);
    static bool hasDefault();
};
