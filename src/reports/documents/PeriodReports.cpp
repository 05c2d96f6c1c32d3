#include "reports/documents/PeriodReports.h"

#include "app/modGlobal.h"
#include "data/SqlConnection.h"
#include "data/modDBE_party.h"
#include "data/modDBE_users.h"
#include "reports/documents/DocumentBlocks_lists.h"
#include "reports/documents/PeriodReportData.h"
#include "reports/engine/VedozAzuzov.h"

using namespace DocumentBlocks;

namespace modDBE {

namespace {

const QColor kBlack(0, 0, 0);
const QColor kWhite(255, 255, 255);
const QString kLeft = QStringLiteral("left");
const QString kLeftCapital = QStringLiteral("Left");
const QString kRight = QStringLiteral("right");

QString sqlDayOf(double seconds)
{
    return modGlobal::toSqlDate(seconds);
}

QString money(double amount)
{
    return modGlobal::getRoundedAndFormatedWith2DigitString(amount);
}

// A sheet with the top and bottom margins a report asks for.
ReportPaper sheet(bool a4, double topBottom)
{
    ReportPaper paper = a4 ? ReportPaper::A4() : ReportPaper::A5();
    paper.top = paper.bottom = topBottom;
    return paper;
}

// Widths and sizes of one roll.
struct Roll {
    bool wide;  // 80 mm, else 57 mm
    int size;   // 8 or 6: the report's rows and texts
    RollHeadLook head(double titleWidth, double spacerWidth) const
    {
        RollHeadLook look = wide ? RollHeadLook::roll80() : RollHeadLook::roll57();
        look.titleWidth = titleWidth;
        look.numberWidth = spacerWidth;
        return look;
    }
    ReportPaper paper() const { return wide ? ReportPaper::Roll80() : ReportPaper::Roll57(); }
    double pick(double w80, double w57) const { return wide ? w80 : w57; }
};
const Roll k80{true, 8};
const Roll k57{false, 6};

// The four papers of every period report: A4 and A5 sheets, 80 and 57 mm rolls.
struct Paper {
    bool isRoll;
    bool a4;
    Roll roll;
};
const Paper kA4{false, true, k80};
const Paper kA5{false, false, k80};
const Paper k72{true, false, k80};
const Paper k60{true, false, k57};

void text(VedozAzuzov& report, const QString& line, int size, bool bold)
{
    report.writeTextMM(line, kBlack, size, QStringLiteral("Arial"), kLeft, bold, false, false);
}

// Sheets: the six company rows on the left, six texts on the right (title 15 pt, the second 11 pt
// bold, the rest 10 pt bold), then a 1 mm rule between 2 mm breaks.
void sheetHead(DocumentFrame& frame, const DocumentRow& company, const QStringList& right)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = sheetDefault(true);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kWhite, def);
    const QStringList left{company.text("company_name"),
                           company.text("company_address"),
                           company.text("company_postal") + QLatin1Char(' ') + company.text("company_city"),
                           company.text("company_state") + QLatin1Char(' ') + company.text("company_country"),
                           QStringLiteral("Email: ") + company.text("company_email"),
                           QStringLiteral("Phone: ") + company.text("company_phone") + QStringLiteral("      Fax: ")
                               + company.text("company_fax")};
    for (int i = 0; i < left.size(); ++i) {
        const int size = i == 0 ? 15 : 10;
        const int rightSize = i == 0 ? 15 : i == 1 ? 11 : 10;
        const bool bold = i > 0;
        report.writeTableMM(cellOf(def, 110, left.at(i), {{"size", size}, {"is_bold", bold}}),
                            cellOf(def, 10, QString(), {{"size", size}, {"is_bold", bold}}),
                            cellOf(def, 50, right.value(i), {{"size", rightSize}, {"is_bold", bold}}));
    }
    rule(report, 2, 1);
}

// Rolls: seven company rows, the bold title beside an empty cell, one-cell rows (date, period),
// then a 0.5 mm rule between 0.5 mm breaks.
void rollHead(DocumentFrame& frame, const DocumentRow& company, const RollHeadLook& look, const QString& title,
              const QStringList& rows)
{
    VedozAzuzov& report = frame.report();
    const CellStyle def = rollDefault();
    const double padding = frame.paper().tablePadding, border = frame.paper().tableBorder;
    rollCompanyBlock(frame, company, look);
    report.TableStartMM(padding, border, kWhite, def);
    report.writeTableMM(cellOf(def, look.titleWidth, title, {{"size", look.textSize}, {"is_bold", true}}),
                        cellOf(def, look.numberWidth, QString(), {{"size", look.textSize}, {"is_bold", true}}));
    report.TableStartMM(padding, border, kWhite, def);
    for (const QString& row : rows)
        report.writeTableMM(cellOf(def, look.width, row, {{"size", look.textSize}}));
    rule(report, 0.5, 0.5);
}

QString printDate()
{
    return printDateCell(QDate::currentDate());
}

// ---- end of day ---------------------------------------------------------------------------------

void endOfDaySheet(DocumentFrame& frame, const DocumentRow& company, const EndOfDay& data, double day, bool a4)
{
    VedozAzuzov& report = frame.report();
    frame.start(sheet(a4, a4 ? 10 : 5));
    sheetHead(frame, company, {QStringLiteral("End Of Day Report"), QStringLiteral("Date : ") + sqlDayOf(day)});
    report.writeBreakMM(2, false);
    text(report, QStringLiteral(" Sales Detail"), 10, true);
    ListTable table(frame,
                    {{QStringLiteral("Date"), 37},
                     {QStringLiteral("Description"), 56, kLeftCapital},
                     {QStringLiteral("Qty"), 10, kRight},
                     {QStringLiteral("Unit Price"), 23, kRight},
                     {QStringLiteral("Disc. Amt"), 23, kRight},
                     {QStringLiteral("Total"), 23, kRight}},
                    ListLook::sheet(ListShade::Zebra));
    for (const EndOfDayLine& l : data.lines)
        table.row({l.when, l.itemName, l.quantity, masked(l.unitPrice, Mask::Unsigned),
                   masked(l.discount, Mask::Unsigned), masked(l.amount, Mask::Signed)});
    table.close({0, 5});
    // Signed, so that a day whose refunds exceed its sales does not read as takings.
    text(report, QStringLiteral(" Total Item Sales: ") + masked(data.itemSales, Mask::Signed), 10, true);
    text(report, QStringLiteral(" Total Invoice Discount Amount: ") + masked(data.invoiceDiscount, Mask::Signed), 10,
         true);
    text(report, QStringLiteral(" Total Tax Amount: ") + masked(data.tax, Mask::Signed), 10, true);
    text(report, QStringLiteral(" Net Invoice Amount: ") + masked(data.netInvoice, Mask::Signed), 10, true);
}

void endOfDayRoll(DocumentFrame& frame, const DocumentRow& company, const EndOfDay& data, double day, const Roll& roll)
{
    VedozAzuzov& report = frame.report();
    frame.start(roll.paper(), 2);
    rollHead(frame, company, roll.head(roll.pick(37, 27), roll.pick(30, 25)), QStringLiteral("End Of Day Report"),
             {QStringLiteral("Date : ") + sqlDayOf(day)});
    report.writeBreakMM(0.5, false);
    text(report, QStringLiteral(" Sales Detail"), 8, false);
    ListTable table(frame,
                    {{QStringLiteral("Description"), roll.pick(29, 27)},
                     {QStringLiteral("Qty"), roll.pick(9, 4), kRight},
                     {QStringLiteral("Price"), roll.pick(13, 9), kRight},
                     {QStringLiteral("Amt"), roll.pick(16, 12), kRight}},
                    ListLook::roll(roll.size));
    for (const EndOfDayLine& l : data.lines)
        table.row({l.itemName, l.quantity, masked(netUnitPrice(l.unitPrice, l.discount, l.quantity), Mask::Unsigned),
                   masked(l.amount, Mask::Signed)});
    table.close({0, 1});
    text(report, QStringLiteral(" Total Item Sales: ") + masked(data.itemSales, Mask::Signed), roll.size, true);
    text(report, QStringLiteral(" Total Invoice Discount Amount: ") + masked(data.invoiceDiscount, Mask::Signed),
         roll.size, true);
    text(report, QStringLiteral(" Total Tax Amount: ") + masked(data.tax, Mask::Signed), roll.size, true);
    text(report, QStringLiteral(" Net Invoice Amount: ") + masked(data.netInvoice, Mask::Signed), roll.size, true);
    report.writeBreakMM(1, false);
}

// ---- income statement ---------------------------------------------------------------------------

// The figure rows: label, second and third column; sheets bold, rolls regular.
struct FigureLook {
    double label, second, third;
    int size;
    bool bold;
    double firstBreak, sectionBreak, closingBreak;
    QString inventory, totalHanded;
};

void incomeBody(DocumentFrame& frame, const IncomeStatementFigures& f, const FigureLook& look)
{
    VedozAzuzov& report = frame.report();
    report.writeBreakMM(look.firstBreak, false);
    text(report, QStringLiteral("Income :"), look.size, true);
    const CellStyle def = sheetDefault(false);
    report.TableStartMM(frame.paper().tablePadding, frame.paper().tableBorder, kBlack, def);
    const auto row = [&](const QString& label, const QString& second, const QString& third, bool underline2,
                         bool underline3) {
        const auto cell = [&](double width, const QString& value, const QString& align, bool underline) {
            return cellOf(def, width, value,
                          {{"size", look.size},
                           {"is_bold", look.bold},
                           {"background", kWhite},
                           {"halign", align},
                           {"is_underline", underline},
                           {"border_left", false},
                           {"border_right", false},
                           {"border_top", false},
                           {"border_bottom", false}});
        };
        report.writeTableMM(cell(look.label, label, kLeft, false), cell(look.second, second, kRight, underline2),
                            cell(look.third, third, kRight, underline3));
    };
    const auto section = [&](const QString& heading) {
        report.writeBreakMM(look.sectionBreak, false);
        text(report, heading, look.size, true);
    };
    row(QStringLiteral("Gross Sale"), money(f.GrossSale), QString(), false, false);
    row(QStringLiteral("Less Return"), money(f.LessReturn), QString(), false, false);
    row(QStringLiteral("Net Sales"), QString(), money(f.NetSales), false, false);
    section(QStringLiteral("Cost of Goods :"));
    row(look.inventory, money(f.Merchandise_Inventory), QString(), false, false);
    row(QStringLiteral("Other Charge"), money(f.TaxAmount), QString(), true, false);
    row(look.totalHanded, money(f.TotalMerchandiseHanded), QString(), false, false);
    section(QStringLiteral("Less Inventory :"));
    row(QStringLiteral("Cost of Goods Sold"), QString(), money(f.CostOfGoodsSold), false, true);
    row(QStringLiteral("Gross Profit"), QString(), money(f.GrossProfit), false, false);
    report.TableEndMM();
    report.writeBreakMM(look.closingBreak, false);
}

void incomeSheet(DocumentFrame& frame, const DocumentRow& company, const IncomeStatementFigures& figures, double from,
                 double to, bool a4)
{
    frame.start(sheet(a4, 10));
    sheetHead(frame, company,
              {QStringLiteral("Income Statement"), printDate(), QString(), QStringLiteral("Statement Date Range"),
               QStringLiteral("From: ") + modGlobal::toSqlDateTime(from),
               QStringLiteral("To: ") + modGlobal::toSqlDateTime(to)});
    incomeBody(frame, figures,
               {110, 30, 30, 10, true, 2, 5, 5, QStringLiteral("Merchandise Inventory"),
                QStringLiteral("Total Merchandise Handed")});
}

void incomeRoll(DocumentFrame& frame, const DocumentRow& company, const IncomeStatementFigures& figures, double from,
                double to, const Roll& roll)
{
    frame.start(roll.paper(), 0.5);
    rollHead(frame, company, roll.head(roll.pick(37, 27), roll.pick(30, 25)), QStringLiteral("Income Statement"),
             {printDate(), QStringLiteral("Statement Date Range"),
              QStringLiteral("From: ") + modGlobal::toSqlDateTime(from),
              QStringLiteral("To: ") + modGlobal::toSqlDateTime(to)});
    incomeBody(frame, figures,
               {18, roll.pick(24, 17), roll.pick(25, 17), roll.size, false, 0.5, 0.5, 0.5, QStringLiteral("Inventory"),
                QStringLiteral("Total Handed")});
}

// ---- calendar day -------------------------------------------------------------------------------

void calendarSheet(DocumentFrame& frame, const DocumentRow& company, const QList<CalendarDayLine>& lines, double day,
                   bool a4)
{
    VedozAzuzov& report = frame.report();
    frame.start(sheet(a4, 10));
    sheetHead(frame, company, {QStringLiteral("Calendar Events"), QStringLiteral("Date : ") + sqlDayOf(day)});
    report.writeBreakMM(2, false);
    ListTable table(frame,
                    {{QStringLiteral("Document No"), 37},
                     {QStringLiteral("Description"), 56, kLeftCapital},
                     {QStringLiteral("Qty"), 10, kRight},
                     {QStringLiteral("Unit Price"), 23, kRight},
                     {QStringLiteral("Disc. Amt"), 23, kRight},
                     {QStringLiteral("Total"), 23, kRight}},
                    ListLook::sheet(ListShade::Zebra));
    for (const CalendarDayLine& l : lines)
        table.row({l.documentNo, l.itemName, l.quantity, masked(l.unitPrice, Mask::Unsigned),
                   masked(l.discount, Mask::Unsigned), masked(l.amount, Mask::Unsigned)});
    table.close({0, 5});
}

void calendarRoll(DocumentFrame& frame, const DocumentRow& company, const QList<CalendarDayLine>& lines, double day,
                  const Roll& roll)
{
    VedozAzuzov& report = frame.report();
    frame.start(roll.paper(), 0.5);
    rollHead(frame, company, roll.head(roll.pick(37, 27), roll.pick(30, 25)), QStringLiteral("Calendar Events"),
             {QStringLiteral("Date : ") + sqlDayOf(day)});
    report.writeBreakMM(2, false);
    ListTable table(frame,
                    {{QStringLiteral("Doc. No"), roll.pick(16, 12)},
                     {QStringLiteral("Description"), roll.pick(42, 36), kLeftCapital},
                     {QStringLiteral("Qty"), roll.pick(9, 4), kRight}},
                    ListLook::roll(roll.size));
    for (const CalendarDayLine& l : lines)
        table.row({l.documentNo, l.itemName, l.quantity});
    table.close({0, 5});
}

// ---- end of shift -------------------------------------------------------------------------------

void endOfShiftSheet(DocumentFrame& frame, const DocumentRow& company, const QList<DocumentRow>& rows, double from,
                     double to, bool a4)
{
    frame.start(sheet(a4, 5));
    sheetHead(frame, company,
              {QStringLiteral("End Of Shift Report"), QString(), QStringLiteral("Fr : ") + modGlobal::toSqlDateTime(from),
               QStringLiteral("To : ") + modGlobal::toSqlDateTime(to)});
    ListTable table(frame,
                    {{QStringLiteral("Shift Staff"), 47, kLeftCapital},
                     {QStringLiteral("Subtotal"), 25, kRight},
                     {QStringLiteral("Discount"), 25, kRight},
                     {QStringLiteral("Tax"), 25, kRight},
                     {QStringLiteral("Total"), 25, kRight},
                     {QStringLiteral("Net Sale"), 25, kRight}},
                    ListLook::sheet(ListShade::Zebra));
    for (const DocumentRow& r : rows)
        table.row({getUserMaster_User_Name(r.whole("employee_id")), money(r.number("SumSubTotal")),
                   money(r.number("SumDiscount")), money(r.number("SumTax")), money(r.number("SumTotal")),
                   money(r.number("SumNetSale"))});
    table.close({0, 5});
}

void endOfShiftRoll(DocumentFrame& frame, const DocumentRow& company, const QList<DocumentRow>& rows, double from,
                    double to, const Roll& roll)
{
    frame.start(roll.paper(), 2);
    rollHead(frame, company, roll.head(roll.pick(65, 50), 2), QStringLiteral("Report Type : End Of Shift Report"),
             {QStringLiteral("From: ") + modGlobal::toSqlDateTime(from) + QStringLiteral(" To: ")
              + modGlobal::toSqlDateTime(to)});
    ListTable table(frame,
                    {{QStringLiteral("Staff"), roll.pick(19, 16)},
                     {QStringLiteral("Sub."), roll.pick(16, 12), kRight},
                     {QStringLiteral("Disc."), roll.pick(16, 12), kRight},
                     {QStringLiteral("Net"), roll.pick(16, 12), kRight}},
                    ListLook::roll(roll.size));
    for (const DocumentRow& r : rows)
        table.row({getUserMaster_User_Name(r.whole("employee_id")), money(r.number("SumSubTotal")),
                   money(r.number("SumDiscount")), money(r.number("SumNetSale"))});
    table.close({0, 1});
}

// ---- sales statistics ---------------------------------------------------------------------------

void statisticRows(ListTable& table, const QList<SalesStatisticRow>& rows)
{
    for (const SalesStatisticRow& r : rows)
        table.row({r.itemNo, r.itemName, r.quantity});
}

// Sheets: the non-rental table, ended, then the rental table, shaded on from the first and left
// open for finishing.
void statisticSheetTables(DocumentFrame& frame, const SalesStatistic& data)
{
    const ListLook look = ListLook::sheet(ListShade::Zebra);
    ListTable nonRental(frame,
                        {{QStringLiteral("Item Code (Non-Rental)"), 30, kLeftCapital},
                         {QStringLiteral("Item Name"), 120, kLeftCapital},
                         {QStringLiteral("Sold Qty."), 20, kRight}},
                        look);
    statisticRows(nonRental, data.nonRental);
    nonRental.close({0, 5});
    ListTable rental(frame,
                     {{QStringLiteral("Item Code (Rental)"), 30, kLeftCapital},
                      {QStringLiteral("Item Name"), 120, kLeftCapital},
                      {QStringLiteral("Count"), 20, kRight}},
                     look);
    rental.continueShadeOf(nonRental);
    statisticRows(rental, data.rental);
}

struct RollStatisticLook {
    QString nonRental, sold, rental, count;
    double code, name, quantity;
    ListShade shade;
};

// Rolls: the rules under the headings are 1 mm between 2 mm breaks; the rental table has the
// sheet's padding and border.
void statisticRollTables(DocumentFrame& frame, const SalesStatistic& data, const Roll& roll,
                         const RollStatisticLook& t)
{
    ListLook look = ListLook::roll(roll.size);
    look.ruleGap = 2;
    look.ruleThickness = 1;
    look.shade = t.shade;
    ListTable nonRental(frame,
                        {{t.nonRental, t.code, kLeftCapital},
                         {QStringLiteral("Item Name"), t.name, kLeftCapital},
                         {t.sold, t.quantity, kRight}},
                        look);
    statisticRows(nonRental, data.nonRental);
    nonRental.close({0, 5});
    look.padding = 1;
    look.border = 0.5;
    ListTable rental(frame,
                     {{t.rental, t.code, kLeftCapital},
                      {QStringLiteral("Item Name"), t.name, kLeftCapital},
                      {t.count, t.quantity, kRight}},
                     look);
    rental.continueShadeOf(nonRental);
    statisticRows(rental, data.rental);
}

void itemStatisticSheet(DocumentFrame& frame, const DocumentRow& company, const SalesStatistic& data, double from,
                        double to, bool a4)
{
    frame.start(sheet(a4, 5));
    sheetHead(frame, company,
              {QStringLiteral("Sales Statistic"), QString(), QStringLiteral("Fr : ") + sqlDayOf(from),
               QStringLiteral("To : ") + sqlDayOf(to)});
    statisticSheetTables(frame, data);
}

void itemStatisticRoll(DocumentFrame& frame, const DocumentRow& company, const SalesStatistic& data, const Roll& roll)
{
    frame.start(roll.paper(), 2);
    rollHead(frame, company, roll.head(roll.pick(60, 50), roll.pick(7, 2)), QStringLiteral("Sales Statistic Report"),
             {printDate()});
    statisticRollTables(frame, data, roll,
                        {QStringLiteral("Non-Rental"), QStringLiteral("Sold"), QStringLiteral("Rental"),
                         QStringLiteral("Cnt."), roll.pick(15, 12), roll.pick(44, 34), roll.pick(8, 6),
                         ListShade::White});
}

void clientStatisticSheet(DocumentFrame& frame, const DocumentRow& company, const SalesStatistic& data, double from,
                          double to, const QString& customer, bool a4)
{
    VedozAzuzov& report = frame.report();
    frame.start(sheet(a4, 5));
    sheetHead(frame, company,
              {QStringLiteral("Client Sales Statistic Report"), QString(), QStringLiteral("Fr : ") + sqlDayOf(from),
               QStringLiteral("To : ") + sqlDayOf(to)});
    text(report, QStringLiteral("Customer Name: ") + customer, 10, true);
    report.writeBreakMM(2, false);
    statisticSheetTables(frame, data);
}

void clientStatisticRoll(DocumentFrame& frame, const DocumentRow& company, const SalesStatistic& data,
                         const QString& customer, const Roll& roll)
{
    VedozAzuzov& report = frame.report();
    frame.start(roll.paper(), 2);
    rollHead(frame, company, roll.head(roll.pick(62, 50), roll.pick(5, 2)),
             QStringLiteral("Client Sales Statistic Report"), {printDate()});
    text(report, QStringLiteral("Customer Name: ") + customer, 8, true);
    report.writeBreakMM(2, false);
    statisticRollTables(frame, data, roll,
                        {QStringLiteral("Non-Rental:"), QStringLiteral("Sold Qty."), QStringLiteral("Rental:"),
                         QStringLiteral("Count"), roll.pick(18, 13), roll.pick(35, 29), roll.pick(14, 10),
                         ListShade::Zebra});
}

// ---- one builder on a paper ---------------------------------------------------------------------

// The company row and the report's own rows are read first: a database error is logged under the
// builder's tag and leaves the engine untouched.
int endOfDay(double day, bool printDirect, VedozAzuzov& report, const Paper& paper, const char* name)
{
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    EndOfDay data;
    if (!readCompany(frame, company) || !readEndOfDay(modGlobal::dateOfSeconds(day), frame.tag(), data))
        return 0;
    if (paper.isRoll)
        endOfDayRoll(frame, company, data, day, paper.roll);
    else
        endOfDaySheet(frame, company, data, day, paper.a4);
    frame.finish(printDirect);
    return 0;
}

int income(double from, double to, bool printDirect, VedozAzuzov& report, const Paper& paper, const char* name)
{
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    IncomeStatementFigures figures;
    if (!readCompany(frame, company) || !readIncomeStatementFigures(from, to, frame.tag(), figures))
        return 0;
    if (paper.isRoll)
        incomeRoll(frame, company, figures, from, to, paper.roll);
    else
        incomeSheet(frame, company, figures, from, to, paper.a4);
    frame.finish(printDirect);
    return 0;
}

int calendar(double day, bool printDirect, VedozAzuzov& report, const Paper& paper, const char* name)
{
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    QList<CalendarDayLine> lines;
    if (!readCompany(frame, company) || !readCalendarDay(modGlobal::dateOfSeconds(day), frame.tag(), lines))
        return 0;
    if (paper.isRoll)
        calendarRoll(frame, company, lines, day, paper.roll);
    else
        calendarSheet(frame, company, lines, day, paper.a4);
    frame.finish(printDirect);
    return 0;
}

int endOfShift(SqlStatement& set, double from, double to, bool printDirect, VedozAzuzov& report, const Paper& paper,
               const char* name)
{
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    QList<DocumentRow> rows;
    if (!readCompany(frame, company) || !readSet(frame, set, rows))
        return 0;
    if (paper.isRoll)
        endOfShiftRoll(frame, company, rows, from, to, paper.roll);
    else
        endOfShiftSheet(frame, company, rows, from, to, paper.a4);
    frame.finish(printDirect);
    return 0;
}

int itemStatistic(double from, double to, bool printDirect, VedozAzuzov& report, const Paper& paper,
                  const char* name)
{
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    SalesStatistic data;
    if (!readCompany(frame, company)
        || !readItemSalesStatistic(modGlobal::dateOfSeconds(from), modGlobal::dateOfSeconds(to), frame.tag(), data))
        return 0;
    if (paper.isRoll)
        itemStatisticRoll(frame, company, data, paper.roll);
    else
        itemStatisticSheet(frame, company, data, from, to, paper.a4);
    frame.finish(printDirect);
    return 0;
}

int clientStatistic(double from, double to, int customerId, bool printDirect, VedozAzuzov& report,
                    const Paper& paper, const char* name)
{
    DocumentFrame frame(report, builderTag(name));
    DocumentRow company;
    SalesStatistic data;
    if (!readCompany(frame, company)
        || !readClientSalesStatistic(modGlobal::dateOfSeconds(from), modGlobal::dateOfSeconds(to), customerId,
                                     frame.tag(), data))
        return 0;
    const QString customer = getCustomerName(customerId);
    if (paper.isRoll)
        clientStatisticRoll(frame, company, data, customer, paper.roll);
    else
        clientStatisticSheet(frame, company, data, from, to, customer, paper.a4);
    frame.finish(printDirect);
    return 0;
}

}  // namespace

// ---- the builders -------------------------------------------------------------------------------
// One line per paper; the log tag is the builder's own name.

#define TAVLORA_DAY_BUILDER(function, build, paper)                                               \
    int function(double day, bool printDirect, VedozAzuzov& report, int)                          \
    {                                                                                             \
        return build(day, printDirect, report, paper, #function);                                 \
    }
#define TAVLORA_PERIOD_BUILDER(function, build, paper)                                            \
    int function(double from, double to, bool printDirect, VedozAzuzov& report, int)              \
    {                                                                                             \
        return build(from, to, printDirect, report, paper, #function);                            \
    }
#define TAVLORA_SHIFT_BUILDER(function, paper)                                                    \
    int function(SqlStatement& staffSums, double from, double to, bool printDirect,               \
                 VedozAzuzov& report, int)                                                        \
    {                                                                                             \
        return endOfShift(staffSums, from, to, printDirect, report, paper, #function);            \
    }
#define TAVLORA_CLIENT_BUILDER(function, paper)                                                   \
    int function(double from, double to, int customerId, bool printDirect, VedozAzuzov& report,   \
                 int)                                                                             \
    {                                                                                             \
        return clientStatistic(from, to, customerId, printDirect, report, paper, #function);      \
    }

TAVLORA_DAY_BUILDER(setReport_EndOfDay_A4, endOfDay, kA4)
TAVLORA_DAY_BUILDER(setReport_EndOfDay_A5, endOfDay, kA5)
TAVLORA_DAY_BUILDER(setReport_EndOfDay_72, endOfDay, k72)
TAVLORA_DAY_BUILDER(setReport_EndOfDay_60, endOfDay, k60)

TAVLORA_PERIOD_BUILDER(setReport_Income_Statement_A4, income, kA4)
TAVLORA_PERIOD_BUILDER(setReport_Income_Statement_A5, income, kA5)
TAVLORA_PERIOD_BUILDER(setReport_Income_Statement_72, income, k72)
TAVLORA_PERIOD_BUILDER(setReport_Income_Statement_60, income, k60)

TAVLORA_DAY_BUILDER(setReport_CalendarEvent_DateClicked_A4, calendar, kA4)
TAVLORA_DAY_BUILDER(setReport_CalendarEvent_DateClicked_A5, calendar, kA5)
TAVLORA_DAY_BUILDER(setReport_CalendarEvent_DateClicked_72, calendar, k72)
TAVLORA_DAY_BUILDER(setReport_CalendarEvent_DateClicked_60, calendar, k60)

TAVLORA_SHIFT_BUILDER(setReport_EndOfShift_A4, kA4)
TAVLORA_SHIFT_BUILDER(setReport_EndOfShift_A5, kA5)
TAVLORA_SHIFT_BUILDER(setReport_EndOfShift_72, k72)
TAVLORA_SHIFT_BUILDER(setReport_EndOfShift_60, k60)

TAVLORA_PERIOD_BUILDER(setReport_Item_Sales_Statistic_Report_A4, itemStatistic, kA4)
TAVLORA_PERIOD_BUILDER(setReport_Item_Sales_Statistic_Report_A5, itemStatistic, kA5)
TAVLORA_PERIOD_BUILDER(setReport_Item_Sales_Statistic_Report_72, itemStatistic, k72)
TAVLORA_PERIOD_BUILDER(setReport_Item_Sales_Statistic_Report_60, itemStatistic, k60)

TAVLORA_CLIENT_BUILDER(setReport_Item_Client_Sales_Statistic_Report_A4, kA4)
TAVLORA_CLIENT_BUILDER(setReport_Item_Client_Sales_Statistic_Report_A5, kA5)
TAVLORA_CLIENT_BUILDER(setReport_Item_Client_Sales_Statistic_Report_72, k72)
TAVLORA_CLIENT_BUILDER(setReport_Item_Client_Sales_Statistic_Report_60, k60)

#undef TAVLORA_DAY_BUILDER
#undef TAVLORA_PERIOD_BUILDER
#undef TAVLORA_SHIFT_BUILDER
#undef TAVLORA_CLIENT_BUILDER

}  // namespace modDBE
