#include "exchange/frmDataImport.h"

#include "app/FileTypes.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/AnchorLayout.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "exchange/ExchangeRights.h"
#include "exchange/FileDialogs_ui.h"

#include <QKeyEvent>
#include <QPushButton>

using namespace DialogParts;

namespace {

constexpr int kBackspace = 8;
constexpr int kDelete = 127;
const QColor kWhite(255, 255, 255);

void showOkMessage(const QString& message, const QString& explanation, int icon)
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message, explanation,
                                 icon, 1);
}

ListBox* grid(QWidget* parent, const char* name, const QStringList& headings, const QString& widths)
{
    auto* g = named(new ListBox(int(headings.size()), parent), name);
    g->setHeadings(headings.join(QLatin1Char('\t')));
    g->setHasHeading(true);
    g->setColumnWidths(widths);
    g->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    g->setFrameShape(QFrame::Box);
    return g;
}

QLabel* title(QWidget* parent, const char* name, const QString& text)
{
    auto* l = named(new QLabel(text, parent), name);
    setTextColor(l, kWhite);
    setTextPixels(l, 15, true);
    return l;
}

// Keys of a grid as character codes: the Delete key has no text on every platform.
int gridKeyCode(const QKeyEvent* e)
{
    if (e->key() == Qt::Key_Backspace)
        return kBackspace;
    if (e->key() == Qt::Key_Delete)
        return kDelete;
    return characterCode(e);
}

}  // namespace

frmDataImport::frmDataImport(QWidget* parent)
    : ClosableWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint)
{
    setObjectName(QStringLiteral("frmDataImport"));
    setWindowTitle(QStringLiteral("Data Import"));
    setAttribute(Qt::WA_DeleteOnClose);
    setMinimumSize(64, 64);

    auto* layout = new AnchorLayout(this, QSize(1024, 545));
    const auto LT = AnchorLayout::parse("LT");
    const auto LTRB = AnchorLayout::parse("LTRB");

    StaticText1 = named(new QLabel(QStringLiteral("Import Type :"), this), "StaticText1");
    StaticText1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->add(StaticText1, QRect(408, 14, 150, 16), LT);
    pmImportType = named(new PopupMenu(this), "pmImportType");
    layout->add(pmImportType, QRect(578, 11, 407, 24), LT);

    PagePanel1 = named(new PagePanel(2, this), "PagePanel1");
    layout->add(PagePanel1, QRect(20, 46, 984, 445), LTRB);

    QWidget* itemPage = PagePanel1->page(0);
    auto* itemPageLayout = new AnchorLayout(itemPage, QSize(984, 445));
    RoundRectangle1 = roundRect(itemPage, "RoundRectangle1", QRect(), QColor(0x4C, 0x4C, 0x4C));
    itemPageLayout->add(RoundRectangle1, QRect(8, 6, 968, 432), LTRB);
    auto* rr1Layout = new AnchorLayout(RoundRectangle1, QSize(968, 432));
    StaticText2 = title(RoundRectangle1, "StaticText2", QStringLiteral("Item"));
    rr1Layout->add(StaticText2, QRect(15, 7, 108, 22), LT);
    Listbox1 = grid(RoundRectangle1, "Listbox1", DataImport::itemHeadings(),
                    QStringLiteral("10%,10%,30%,10%,10%,10%,10%,10%,10%,10%,10%,50%,10%,10%,10%,10%,10%,10%,10%,10%,10%,"
                                   "10%,10%"));
    rr1Layout->add(Listbox1, QRect(7, 34, 954, 385), LTRB);

    QWidget* customerPage = PagePanel1->page(1);
    auto* customerPageLayout = new AnchorLayout(customerPage, QSize(984, 445));
    RoundRectangle2 = roundRect(customerPage, "RoundRectangle2", QRect(), QColor(0x33, 0x33, 0x33));
    customerPageLayout->add(RoundRectangle2, QRect(10, 10, 964, 424), LTRB);
    auto* rr2Layout = new AnchorLayout(RoundRectangle2, QSize(964, 424));
    StaticText3 = title(RoundRectangle2, "StaticText3", QStringLiteral("Customer"));
    rr2Layout->add(StaticText3, QRect(16, 7, 123, 21), LT);
    lbCustomerList = grid(RoundRectangle2, "lbCustomerList", DataImport::customerHeadings(),
                          QStringLiteral("10%,20%,40%,10%,10%,10%,10%,10%,10%,20%,30%,30%,40%,30%,40%,20%,30%,10%,10%,"
                                         "15%,15%"));
    rr2Layout->add(lbCustomerList, QRect(9, 34, 946, 378), LTRB);

    cmdOpenFile = button(this, "cmdOpenFile", QStringLiteral("Open File"), QRect());
    layout->add(cmdOpenFile, QRect(20, 503, 240, 22), LT);
    cmdImport = button(this, "cmdImport", QStringLiteral("Import"), QRect());
    layout->add(cmdImport, QRect(279, 503, 240, 22), LT);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect());
    layout->add(cmdExit, QRect(742, 503, 262, 22), LT);

    connect(cmdOpenFile, &QPushButton::clicked, this,
            [this] { guardedRun("frmDataImport.cmdOpenFile", [this] { cmdOpenFile_Action(); }); });
    connect(cmdImport, &QPushButton::clicked, this,
            [this] { guardedRun("frmDataImport.cmdImport", [this] { cmdImport_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmDataImport.cmdExit", [this] { cmdExit_Action(); }); });
    Listbox1->onKeyDown = [this](QKeyEvent* e) { return Listbox1_KeyDown(gridKeyCode(e)); };
    lbCustomerList->onKeyDown = [this](QKeyEvent* e) { return lbCustomerList_KeyDown(gridKeyCode(e)); };

    Event_Open();
    pmImportType->onChange = [this] { pmImportType_Change(); };
}

void frmDataImport::Event_Open()
{
    pmImportType->DeleteAllRows();
    pmImportType->AddRows(QStringLiteral("Item,Customer").split(QLatin1Char(',')));
    pmImportType->setListIndex(0);
    PagePanel1->setValue(0);
}

void frmDataImport::pmImportType_Change()
{
    const int index = pmImportType->ListIndex();
    if (index == 0 || index == 1)
        PagePanel1->setValue(index);
}

ListBox* frmDataImport::chosenGrid() const
{
    return pmImportType->ListIndex() == 1 ? lbCustomerList : Listbox1;
}

DataImport::Kind frmDataImport::chosenKind() const
{
    return pmImportType->ListIndex() == 1 ? DataImport::Kind::Customer : DataImport::Kind::Item;
}

DataImport::Rows frmDataImport::gridRows(const ListBox* grid)
{
    DataImport::Rows rows;
    rows.reserve(size_t(grid->ListCount()));
    for (int r = 0; r < grid->ListCount(); ++r) {
        QStringList cells;
        cells.reserve(grid->columnCount());
        for (int c = 0; c < grid->columnCount(); ++c)
            cells << grid->Cell(r, c);
        rows.push_back(std::move(cells));
    }
    return rows;
}

int frmDataImport::Check_All_Column(DataImport::CellProblem* problem) const
{
    return DataImport::Check_All_Column(chosenKind(), gridRows(chosenGrid()), problem);
}

void frmDataImport::setBusy(bool busy)
{
    busy_ = busy;
    cmdOpenFile->setEnabled(!busy);
    cmdImport->setEnabled(!busy);
}

void frmDataImport::cmdOpenFile_Action()
{
    if (busy_)
        return;
    const QString path = FileDialogs::openFileName(this, FileTypes::pAny);
    if (path.isEmpty())
        return;
    ListBox* target = chosenGrid();
    const DataImport::LoadedFile loaded = DataImport::readFile(path, target->columnCount());
    if (!loaded.ok) {
        // The rows of an earlier file would otherwise be imported in the refused file's name.
        target->DeleteAllRows();
        MessageService::showBox(loaded.message);
        return;
    }
    target->setUpdatesEnabled(false);
    target->DeleteAllRows();
    for (const QStringList& row : loaded.rows)
        target->AddRow(row);
    target->setUpdatesEnabled(true);
}

void frmDataImport::cmdImport_Action()
{
    if (busy_)
        return;
    if (!ExchangeRights::administratorAtPress(QStringLiteral("Only administrator can import data.")))
        return;
    const DataImport::Kind kind = chosenKind();
    ListBox* target = chosenGrid();
    const DataImport::Rows rows = gridRows(target);
    DataImport::CellProblem problem;
    const int check = DataImport::Check_All_Column(kind, rows, &problem);
    if (check == -2) {
        showOkMessage(QStringLiteral("There is nothing to import."),
                      QStringLiteral("Open a file first: its rows are shown in the grid and imported from there."), 0);
        return;
    }
    if (check >= 0) {
        target->setListIndex(check);
        if (kind == DataImport::Kind::Item && problem.rentalLimit)
            showOkMessage(QStringLiteral("The rental item qty cannot be larger than 1 ?"),
                          QStringLiteral("All item for rental must have their own item ID"), 3);
        else
            showOkMessage(DataImport::problemMessage(problem), QStringLiteral("Nothing was imported."), 1);
        return;
    }

    setBusy(true);
    const DataImport::ImportOutcome outcome =
        kind == DataImport::Kind::Item ? DataImport::importItems(rows) : DataImport::importCustomers(rows);
    setBusy(false);
    if (outcome.status == DataImport::ImportOutcome::Done) {
        const DataImport::ImportReport report = DataImport::reportOf(kind, outcome);
        showOkMessage(report.message, report.explanation, 3);
        return;
    }
    if (outcome.failedRow >= 0) {
        target->setListIndex(outcome.failedRow);
        showOkMessage(QStringLiteral("Row %1 could not be written. Nothing was imported.").arg(outcome.failedRow + 1),
                      QStringLiteral("The log holds the database error."), 1);
    } else {
        showOkMessage(QStringLiteral("The import could not be written. Nothing was imported."),
                      QStringLiteral("The log holds the database error."), 1);
    }
}

void frmDataImport::cmdExit_Action()
{
    closeWindow();
}

bool frmDataImport::removeSelectedRow(ListBox* grid, int key)
{
    if (key != kBackspace && key != kDelete)
        return false;
    const int row = grid->ListIndex();
    if (row >= 0)
        grid->RemoveRow(row);
    return false;
}

bool frmDataImport::Listbox1_KeyDown(int key)
{
    return removeSelectedRow(Listbox1, key);
}

bool frmDataImport::lbCustomerList_KeyDown(int key)
{
    return removeSelectedRow(lbCustomerList, key);
}

bool frmDataImport::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmDataImport::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmDataImport.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    ClosableWindow::keyPressEvent(event);
}

