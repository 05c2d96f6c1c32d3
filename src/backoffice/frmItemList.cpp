#include "backoffice/frmItemList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "backoffice/DeDeliveryPicks.h"
#include "backoffice/modDBE_item_ui.h"
#include "data/modDBE_item.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace DialogParts;

namespace {
bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

frmItemList::frmItemList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmItemList"));
    setWindowTitle(QStringLiteral("Item List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(513, 449);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    setFont(f);

    txtItemSearch = named(new QLineEdit(this), "txtItemSearch", QRect(14, 12, 485, 26));
    lbItemList = named(new ListBox(3, this), "lbItemList", QRect(14, 48, 485, 348));
    lbItemList->setHeadings(QStringLiteral("Item ID\tItem Name\tDescription"));
    lbItemList->setColumnWidths(QStringLiteral("80,150,246"));
    lbItemList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    lbItemList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbItemList->setShowGrid(true);
    lbItemList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbItemList_CellBackgroundPaint(g, row, column, cell);
    };
    lbItemList->onDoubleClick = [this] { guardedRun("frmItemList.lbItemList_DoubleClick", [this] { lbItemList_DoubleClick(); }); };
    lbItemList->onGotFocus = [this] { lbItemList_GotFocus(); };
    lbItemList->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmItemList.lbItemList_KeyDown", e, [this](int key) { return lbItemList_KeyDown(key); });
    };
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(379, 408, 120, 28));
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmItemList.cmdExit_Action", [this] { cmdExit_Action(); }); });
    setTabOrder(txtItemSearch, lbItemList);
    setTabOrder(lbItemList, cmdExit);
    Event_Open();
}

void frmItemList::Event_Open()
{
    // The items written from 730 days ago through today, the bounds compared as date texts.
    const double today = modGlobal::toSeconds(modGlobal::dateOfSeconds(modGlobal::nowSeconds()));
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select Item_ID, Item_Name, Item_Desc from item_master where last_update >= ?1 and last_update <= ?2"));
    q.bindAll(modGlobal::toSqlDate(today - 730 * 86400.0), modGlobal::toSqlDate(today + 86400.0));
    App::populateListBox(lbItemList, q);
    if (!q.isValid() || q.failed()) {
        lbItemList->DeleteAllRows();
        db.logError(QStringLiteral("frmItemList.Event_Open()"));
    }
}

int frmItemList::setItemSearchListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    setWindowModality(Qt::ApplicationModal);
    show();
    ModalRunner::run(this);
    return 0;
}

bool frmItemList::lbItemList_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
    return false;
}

void frmItemList::lbItemList_GotFocus()
{
    if (lbItemList->ListCount() > 0)
        lbItemList->setListIndex(0);
}

void frmItemList::lbItemList_DoubleClick()
{
    if (DeDeliveryPicks::itemPicked(CallerTypeDesc, lbItemList))
        return closeWindow();  // the batch return window's pick (double click only)
    // A double click on the empty part of the list picks nothing.
    if (lbItemList->ListIndex() >= 0)
        pick(lbItemList->ListIndex());
}

bool frmItemList::lbItemList_KeyDown(int key)
{
    const int row = lbItemList->ListIndex();
    if (row >= 0 && isReturnOrEnter(key) && sameText(CallerTypeDesc, "ItemMaster"))
        pick(row);
    return false;
}

void frmItemList::pick(int row)
{
    const int itemId = int(modGlobal::leadingNumber(lbItemList->Cell(row, 0)));
    if (sameText(CallerTypeDesc, "ItemMaster"))
        modDBE::setItemMasterForm_Master(itemId);
    else
        return;  // no pick for another caller: the list stays open
    closeWindow();
}

void frmItemList::cmdExit_Action()
{
    closeWindow();
}

void frmItemList::keyPressEvent(QKeyEvent* event)
{
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
