#pragma once
// The desktop output of the report engine: the page-setup and print dialogs with QPrinter, and
// the system's default viewer for files. Installed once by the first preview area.
class ReportOutput;

namespace DesktopReportOutput {
// Installs the desktop output as the default when none is installed yet.
void install();
ReportOutput& instance();
}  // namespace DesktopReportOutput
