// The advanced item search window: layout, the open step, keys, the period and the thumbnail.
// The search and what is done with a result are in frmAdvanceItemSearch_results.cpp.
#include "pos/frmAdvanceItemSearch.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/frmStartEndDateTimeChange.h"
#include "backoffice/modDBE_item_ui.h"
#include "data/modDBE_item.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

using namespace DialogParts;

namespace {

QPointer<frmAdvanceItemSearch> g_instance;

const QColor kBarFill(230, 230, 230);
const QColor kBlack(0, 0, 0);

PaintedFrame* bar(QWidget* parent, const char* name, const QRect& place)
{
    PaintedFrame* f = roundRect(parent, name, place, kBarFill);
    f->setBorder(kBlack, 1);
    return f;
}

QLabel* caption(QWidget* parent, const char* name, const QString& text, const QRect& place)
{
    return label(parent, name, text, place, kBlack);
}

QCheckBox* checkBox(QWidget* parent, const char* name, const QString& text, const QRect& place, bool checked)
{
    auto* box = named(new QCheckBox(text, parent), name, place);
    setTextColor(box, kBlack);
    box->setChecked(checked);
    return box;
}

}  // namespace

frmAdvanceItemSearch* frmAdvanceItemSearch::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmAdvanceItemSearch();
        g_instance->show();
    }
    return g_instance;
}

frmAdvanceItemSearch* frmAdvanceItemSearch::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmAdvanceItemSearch::frmAdvanceItemSearch(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmAdvanceItemSearch"));
    setWindowTitle(QStringLiteral("Advance Item Search"));
    // Left only through its own buttons: no close, minimise or maximise button; a fixed size.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(1020, 550);
    CreateControls();
    bindEvents();
    guardedRun("frmAdvanceItemSearch.Event_Open", [this] { Event_Open(); });
}

void frmAdvanceItemSearch::CreateControls()
{
    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(20, 168, 747, 372), QColor(51, 51, 51));
    lbItemList = named(new ListBox(12, this), "lbItemList", QRect(29, 181, 725, 346));
    lbItemList->setHeadings(QStringLiteral("ID\tItem_Name\tDescription\tType\tSt Qty\tBk Qty\tPO Qty\tCategory_Code\t"
                                           "ColorCode\tSizeCode\tStatus\tMarkAsDelete"));
    lbItemList->setHasHeading(true);
    lbItemList->setColumnWidths(QStringLiteral("7%,0%,50%,10%,8%,8%,8%,0%,0%,0%,10%,0%"));
    lbItemList->setDefaultRowHeight(120);
    lbItemList->setRequiresSelection(true);
    lbItemList->setGridStyle(Qt::DotLine);
    lbItemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbItemList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);

    RoundRectangle1 = bar(this, "RoundRectangle1", QRect(20, 11, 980, 38));
    StaticText1 = caption(this, "StaticText1", QStringLiteral("Search:"), QRect(30, 19, 50, 22));
    txtItemSearch = named(new TextField(this), "txtItemSearch", QRect(82, 19, 250, 22));
    pmItemType = named(new PopupMenu(this), "pmItemType", QRect(340, 18, 130, 24));
    pmByItem = named(new PopupMenu(this), "pmByItem", QRect(478, 18, 140, 24));
    chbHasStock = checkBox(this, "chbHasStock", QStringLiteral("In hand now"), QRect(628, 19, 104, 22), false);
    chkNotHold = checkBox(this, "chkNotHold", QStringLiteral("Not hold"), QRect(736, 19, 84, 22), true);
    chkMarkAsDel = checkBox(this, "chkMarkAsDel", QStringLiteral("Deleted"), QRect(824, 19, 80, 22), false);
    chbUsed = checkBox(this, "chbUsed", QStringLiteral("Used"), QRect(910, 19, 80, 22), false);

    RoundRectangle2 = bar(this, "RoundRectangle2", QRect(20, 104, 980, 52));
    StaticText2 = caption(this, "StaticText2", QStringLiteral("From:"), QRect(430, 119, 40, 22));
    lbStartDate = caption(this, "lbStartDate", QStringLiteral("YYYY-MM-DD hh:nn:ss"), QRect(472, 119, 150, 22));
    StaticText3 = caption(this, "StaticText3", QStringLiteral("To:"), QRect(630, 119, 28, 22));
    lbEndDate = caption(this, "lbEndDate", QStringLiteral("YYYY-MM-DD hh:nn:ss"), QRect(660, 119, 150, 22));
    cmdChangeTimeSlot = button(this, "cmdChangeTimeSlot", QStringLiteral("Change"), QRect(820, 118, 100, 24));
    chbTimeSlot = checkBox(this, "chbTimeSlot", QStringLiteral("Available in this time slot (Search for rent item only)"),
                           QRect(30, 119, 390, 22), false);

    RoundRectangle3 = bar(this, "RoundRectangle3", QRect(20, 57, 980, 38));
    pmCategory = named(new PopupMenu(this), "pmCategory", QRect(405, 64, 160, 24));
    pmColor = named(new PopupMenu(this), "pmColor", QRect(620, 64, 160, 24));
    pmSize = named(new PopupMenu(this), "pmSize", QRect(830, 64, 160, 24));
    StaticText5 = caption(this, "StaticText5", QStringLiteral("Sub filter:"), QRect(30, 65, 80, 22));
    StaticText6 = caption(this, "StaticText6", QStringLiteral("Size:"), QRect(790, 65, 40, 22));
    StaticText7 = caption(this, "StaticText7", QStringLiteral("Color:"), QRect(575, 65, 45, 22));
    StaticText8 = caption(this, "StaticText8", QStringLiteral("Category:"), QRect(340, 65, 65, 22));
    StaticText9 = caption(this, "StaticText9", QStringLiteral("Family:"), QRect(115, 65, 55, 22));
    pmFamily = named(new PopupMenu(this), "pmFamily", QRect(170, 64, 160, 24));

    RoundRectangle5 = bar(this, "RoundRectangle5", QRect(775, 168, 225, 372));
    imgItem = named(new ImageWell(this), "imgItem", QRect(779, 182, 218, 191));
    cmdTakeThis = button(this, "cmdTakeThis", QStringLiteral("Take it"), QRect(807, 392, 161, 22));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(807, 494, 161, 22));
    cmdSearch = button(this, "cmdSearch", QStringLiteral("Search"), QRect(807, 426, 161, 22));
    cmdAddFavorite = button(this, "cmdAddFavorite", QStringLiteral("Add to favorite List"), QRect(807, 460, 161, 22));

    QWidget* const order[] = {lbItemList,  txtItemSearch, pmItemType,        pmByItem,    chbHasStock, chkNotHold,
                              chkMarkAsDel, chbUsed,      cmdChangeTimeSlot, chbTimeSlot, pmCategory,  pmColor,
                              pmSize,       pmFamily,     cmdTakeThis,       cmdExit,     cmdSearch,   cmdAddFavorite};
    for (size_t i = 1; i < std::size(order); ++i)
        setTabOrder(order[i - 1], order[i]);
}

void frmAdvanceItemSearch::bindEvents()
{
    lbItemList->cellTextPaint = [this](QPainter& g, int row, int column, int x, int y, const QSize& cell) {
        return lbItemList_CellTextPaint(g, row, column, x, y, cell);
    };
    lbItemList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbItemList_CellBackgroundPaint(g, row, column, cell);
    };
    lbItemList->onChange = [this] { guardedRun("frmAdvanceItemSearch.lbItemList_Change", [this] { lbItemList_Change(); }); };
    lbItemList->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmAdvanceItemSearch.lbItemList_KeyDown", e, [this](int key) { return lbItemList_KeyDown(key); });
    };
    lbItemList->onDoubleClick = [this] {
        guardedRun("frmAdvanceItemSearch.lbItemList_DoubleClick", [this] { lbItemList_DoubleClick(); });
    };
    txtItemSearch->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmAdvanceItemSearch.txtItemSearch_KeyDown", e,
                          [this](int key) { return txtItemSearch_KeyDown(key); });
    };
    txtItemSearch->onGotFocus = [this] {
        guardedRun("frmAdvanceItemSearch.txtItemSearch_GotFocus", [this] { txtItemSearch_GotFocus(); });
    };
    const auto action = [this](QAbstractButton* b, void (frmAdvanceItemSearch::*handler)(), const char* tag) {
        connect(b, &QAbstractButton::clicked, this,
                [this, handler, tag] { guardedRun(tag, [this, handler] { (this->*handler)(); }); });
    };
    action(cmdChangeTimeSlot, &frmAdvanceItemSearch::cmdChangeTimeSlot_Action, "frmAdvanceItemSearch.cmdChangeTimeSlot_Action");
    action(chbTimeSlot, &frmAdvanceItemSearch::chbTimeSlot_Action, "frmAdvanceItemSearch.chbTimeSlot_Action");
    action(cmdTakeThis, &frmAdvanceItemSearch::cmdTakeThis_Action, "frmAdvanceItemSearch.cmdTakeThis_Action");
    action(cmdExit, &frmAdvanceItemSearch::cmdExit_Action, "frmAdvanceItemSearch.cmdExit_Action");
    action(cmdSearch, &frmAdvanceItemSearch::cmdSearch_Action, "frmAdvanceItemSearch.cmdSearch_Action");
    action(cmdAddFavorite, &frmAdvanceItemSearch::cmdAddFavorite_Action, "frmAdvanceItemSearch.cmdAddFavorite_Action");
}

// ---- opening ----------------------------------------------------------------------------------------

void frmAdvanceItemSearch::Event_Open()
{
    const double now = modGlobal::nowSeconds();
    App::populatePopupMenu(pmItemType, QStringLiteral("ALL,STOCK,NON_STOCK,RENT,SERVICE,MISCELLANEOUS"), 0);
    App::populatePopupMenu(pmByItem,
                           QStringLiteral("By Barcode,By Item ID,By Item Desc.,By Item Name,By Part No,By Serial No"), 2);
    fillReferenceMenu(pmFamily, "select count(*) counter from Family_master",
                      "select Family_name from Family_master order by Family_ID asc");
    fillReferenceMenu(pmCategory, "select count(*) counter from category_master",
                      "select category_name from category_master order by category_ID asc");
    fillReferenceMenu(pmColor, "select count(*) counter from color_master",
                      "select color_name from color_master order by color_ID asc");
    fillReferenceMenu(pmSize, "select count(*) counter from size_master",
                      "select size_name from size_master order by size_ID asc");
    // The first half-hour slot of today.
    const QString day = modGlobal::toSqlDate(now);
    lbStartDate->setText(day + QStringLiteral(" 00:00:00"));
    lbEndDate->setText(day + QStringLiteral(" 00:30:00"));
    txtItemSearch->setFocus();
    txtItemSearch_GotFocus();
}

// A table without rows leaves its pop-up without entries; a failed statement is logged and the
// pop-up stays empty, and the window opens all the same.
void frmAdvanceItemSearch::fillReferenceMenu(PopupMenu* menu, const char* countSql, const char* listSql)
{
    static const QString tag = QStringLiteral("frmAdvanceItemSearch.EventHandles.Open()");
    SqlConnection& db = App::RSysDB();
    const QString countText = QString::fromLatin1(countSql);
    SqlStatement count = db.prepare(countText);
    if (!count.next()) {
        db.logError(tag);
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), countText);
        return;
    }
    if (count.intAt(QStringLiteral("counter")) <= 0)
        return;
    const QString listText = QString::fromLatin1(listSql);
    SqlStatement rows = db.prepare(listText);
    std::vector<QString> names;
    while (rows.next())
        names.push_back(rows.textAt(0));
    if (rows.failed() || !rows.isValid()) {
        db.logError(tag);
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), listText);
        return;
    }
    menu->DeleteAllRows();
    menu->AddRow(QStringLiteral("ALL"));
    for (const QString& name : names)
        menu->AddRow(name);
    menu->setListIndex(0);
}

int frmAdvanceItemSearch::setAdvanceItemSearchCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

// ---- the period ---------------------------------------------------------------------------------------

void frmAdvanceItemSearch::cmdChangeTimeSlot_Action()
{
    double start = modGlobal::ConvertSQLDateTimeToDouble(lbStartDate->text());
    double end = modGlobal::ConvertSQLDateTimeToDouble(lbEndDate->text());
    QPointer<frmAdvanceItemSearch> self(this);
    frmStartEndDateTimeChange::instance()->getStartEndDateTimeFromUser(start, end, 0);
    if (!self)
        return;
    lbStartDate->setText(modGlobal::toSqlDateTime(start));
    lbEndDate->setText(modGlobal::toSqlDateTime(end));
}

void frmAdvanceItemSearch::chbTimeSlot_Action()
{
    pmItemType->setListIndex(chbTimeSlot->isChecked() ? 3 : 0);
}

// ---- the thumbnail ---------------------------------------------------------------------------------------

void frmAdvanceItemSearch::lbItemList_Change()
{
    std::vector<int> rows;
    if (lbItemList->selectionModel())
        for (const QModelIndex& index : lbItemList->selectionModel()->selectedRows())
            rows.push_back(index.row());
    if (rows.empty() && lbItemList->ListIndex() >= 0)
        rows.push_back(lbItemList->ListIndex());
    std::sort(rows.begin(), rows.end());
    for (int row : rows)
        modDBE::setAdvanceItemSearchForm(int(modGlobal::leadingNumber(lbItemList->Cell(row, 0))));
}

// ---- keys and buttons -------------------------------------------------------------------------------------

bool frmAdvanceItemSearch::lbItemList_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        TakeThisItem();
    return false;
}

void frmAdvanceItemSearch::lbItemList_DoubleClick()
{
    TakeThisItem();
}

bool frmAdvanceItemSearch::txtItemSearch_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        ProcessItemAdvanceSearch();
    return false;
}

void frmAdvanceItemSearch::txtItemSearch_GotFocus()
{
    txtItemSearch->selectAll();
}

void frmAdvanceItemSearch::cmdTakeThis_Action()
{
    TakeThisItem();
}

void frmAdvanceItemSearch::cmdExit_Action()
{
    closeWindow();
}

void frmAdvanceItemSearch::cmdSearch_Action()
{
    ProcessItemAdvanceSearch();
}

bool frmAdvanceItemSearch::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmAdvanceItemSearch::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmAdvanceItemSearch.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    // No button is the default: Return and Enter do nothing of their own.
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
