#include "backoffice/frmDeDeliveryMasterList.h"

#include "app/App.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "backoffice/DeDeliveryPicks.h"
#include "backoffice/modDBE_return_ui.h"
#include "data/DbeSupport.h"
#include "data/modDBE_return.h"

#include <QCloseEvent>
#include <QPainter>

using namespace DialogParts;

frmDeDeliveryMasterList::frmDeDeliveryMasterList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmDeDeliveryMasterList"));
    setWindowTitle(QStringLiteral("DeDelivery List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setModal(true);
    setFixedSize(501, 415);

    txtSearchDeDeliveryMaster = named(new QLineEdit(this), "txtSearchDeDeliveryMaster", QRect(10, 10, 481, 26));
    lbDeDeliveryMasterList = named(new ListBox(3, this), "lbDeDeliveryMasterList", QRect(10, 44, 481, 318));
    lbDeDeliveryMasterList->setHeadings(QStringLiteral("DeDelivery ID\tDate\tCustomer Name"));
    lbDeDeliveryMasterList->setColumnWidths(QStringLiteral("30%,30%,40%"));
    lbDeDeliveryMasterList->setRequiresSelection(true);
    lbDeDeliveryMasterList->setShowGrid(true);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(391, 372, 100, 32));

    lbDeDeliveryMasterList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbDeDeliveryMasterList_CellBackgroundPaint(g, row, column, cell);
    };
    lbDeDeliveryMasterList->onGotFocus = [this] { lbDeDeliveryMasterList_GotFocus(); };
    lbDeDeliveryMasterList->onDoubleClick = [this] {
        guardedRun("frmDeDeliveryMasterList.lbDeDeliveryMasterList_DoubleClick",
                   [this] { lbDeDeliveryMasterList_DoubleClick(); });
    };
    lbDeDeliveryMasterList->onKeyDown = [this](QKeyEvent* e) {
        guardedKey("frmDeDeliveryMasterList.lbDeDeliveryMasterList_KeyDown", e,
                   [this](int key) { return lbDeDeliveryMasterList_KeyDown(key); });
        return false;
    };
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
    guardedRun("frmDeDeliveryMasterList.Event_Open", [this] { Event_Open(); });
}

void frmDeDeliveryMasterList::Event_Open()
{
    SqlStatement rows;
    lbDeDeliveryMasterList->DeleteAllRows();
    if (!modDBE::recentDeDeliveryHeaders(100, rows))
        return;  // logged; the list stays empty
    App::populateListBox(lbDeDeliveryMasterList, rows);
    if (rows.failed()) {
        App::RSysDB().logError(QStringLiteral("frmDeDeliveryMasterList.Event_Open()"));
        lbDeDeliveryMasterList->DeleteAllRows();
    }
}

int frmDeDeliveryMasterList::setDeDeliveryMasterListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txtSearchDeDeliveryMaster->setFocus();
    ModalRunner::run(this);
    return 0;
}

bool frmDeDeliveryMasterList::lbDeDeliveryMasterList_CellBackgroundPaint(QPainter& g, int row, int,
                                                                        const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xCC, 0xFF, 0xCC));
    return false;
}

void frmDeDeliveryMasterList::lbDeDeliveryMasterList_GotFocus()
{
    if (lbDeDeliveryMasterList->ListCount() > 0 && lbDeDeliveryMasterList->ListIndex() < 0)
        lbDeDeliveryMasterList->setListIndex(0);
}

void frmDeDeliveryMasterList::lbDeDeliveryMasterList_DoubleClick()
{
    const int row = lbDeDeliveryMasterList->ListIndex();
    if (lbDeDeliveryMasterList->ListCount() < 1 || row < 0 || !DeDeliveryPicks::isDeDeliveryCaller(CallerTypeDesc))
        return;
    const int headerId = DbeSupport::wholeNumber(lbDeDeliveryMasterList->Cell(row, 0));
    modDBE::setDeDeliveryForm_Master(headerId);
    modDBE::setDeDeliveryForm_ConfirmedDetail(headerId);
    closeWindow();
}

bool frmDeDeliveryMasterList::lbDeDeliveryMasterList_KeyDown(int key)
{
    const int row = lbDeDeliveryMasterList->ListIndex();
    if (row < 0 || !isReturnOrEnter(key))
        return false;
    if (DeDeliveryPicks::isDeDeliveryCaller(CallerTypeDesc)) {
        modDBE::setDeDeliveryForm_Master(DbeSupport::wholeNumber(lbDeDeliveryMasterList->Cell(row, 0)));
        closeWindow();
    }
    return false;
}

void frmDeDeliveryMasterList::cmdExit_Action()
{
    closeWindow();
}


