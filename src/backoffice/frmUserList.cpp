#include "backoffice/frmUserList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "backoffice/modDBE_users_ui.h"
#include "data/modDBE_users.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using namespace DialogParts;

namespace {
QPointer<frmUserList> g_instance;
}

frmUserList* frmUserList::instance()
{
    if (!g_instance || g_instance->isClosing()) {
        g_instance = new frmUserList();
        g_instance->show();
        g_instance->raise();
        g_instance->activateWindow();
    }
    return g_instance;
}

frmUserList* frmUserList::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmUserList::frmUserList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmUserList"));
    setWindowTitle(QStringLiteral("User List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    // The user window runs modally; this list must take input above it without a loop of its own.
    setWindowModality(Qt::ApplicationModal);
    setFixedSize(518, 436);

    StaticText1 = label(this, "StaticText1", QStringLiteral("User List"), QRect(206, 10, 102, 28), Qt::black,
                        Qt::AlignCenter);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 50, 478, 318), QColor(0x33, 0x33, 0x33));
    lbUserList = named(new ListBox(2, this), "lbUserList", QRect(31, 66, 453, 286));
    lbUserList->setHeadings(QStringLiteral("ID\tUser Name"));
    lbUserList->setColumnWidths(QStringLiteral("15%,85%"));
    lbUserList->setShowGrid(false);  // the vertical lines come from the cell painter
    lbUserList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lbUserList->setDragEnabled(false);
    lbUserList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbUserList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(344, 387, 154, 22));
    setTabOrder(lbUserList, cmdExit);

    lbUserList->onDoubleClick = [this] { lbUserList_DoubleClick(); };
    lbUserList->onKeyDown = [this](QKeyEvent* e) { return lbUserList_KeyDown(e); };
    lbUserList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbUserList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
    Event_Open();
}

void frmUserList::Event_Open()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement rs = db.prepare(QStringLiteral("select user_identity, user_name from user_master"));
    App::populateListBox(lbUserList, rs);
    if (rs.failed() || !rs.isValid()) {
        // The list stays empty; the user can only leave it.
        db.logError(QStringLiteral("frmUserList.Event_Open()"));
    }
}

int frmUserList::setUserListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

void frmUserList::SearchUser_Selected()
{
    if (CallerTypeDesc.compare(QStringLiteral("UserMaster"), Qt::CaseInsensitive) != 0)
        return;
    const int identity = int(modGlobal::leadingNumber(lbUserList->Cell(lbUserList->ListIndex(), 0)));
    modDBE::setUserMaster_Form(identity);
    closeWindow();
}

void frmUserList::lbUserList_DoubleClick()
{
    if (lbUserList->ListCount() > 0 && lbUserList->ListIndex() >= 0)
        SearchUser_Selected();
}

bool frmUserList::lbUserList_KeyDown(QKeyEvent* key)
{
    if (isReturnOrEnter(key) && lbUserList->ListCount() > 0 && lbUserList->ListIndex() >= 0)
        SearchUser_Selected();
    return false;
}

QColor frmUserList::rowBackground(int row) const
{
    if (row == lbUserList->ListIndex())
        return lbUserList->palette().color(QPalette::Active, QPalette::Highlight);
    return row % 2 == 0 ? QColor(0xF3, 0xF3, 0xF3) : QColor(0xFF, 0xFF, 0xFE);
}

bool frmUserList::lbUserList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell)
{
    g.fillRect(QRect(QPoint(0, 0), cell), rowBackground(row));
    // Vertical grid lines between the columns, none between the rows.
    if (column < lbUserList->columnCount() - 1) {
        g.setPen(lbUserList->palette().color(QPalette::Mid));
        g.drawLine(cell.width() - 1, 0, cell.width() - 1, cell.height() - 1);
    }
    return true;
}

void frmUserList::cmdExit_Action()
{
    closeWindow();
}

bool frmUserList::Event_KeyDown(QKeyEvent* key)
{
    if (isEsc(key))
        closeWindow();
    return false;
}

void frmUserList::keyPressEvent(QKeyEvent* event)
{
    Event_KeyDown(event);
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}
