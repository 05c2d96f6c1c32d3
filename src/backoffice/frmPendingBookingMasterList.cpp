#include "backoffice/frmPendingBookingMasterList.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "data/DbeSupport.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_booking_lists.h"
#include "pos/frmSalesInvoice.h"
#include "pos/modDBE_booking_ui.h"

#include <QHeaderView>
#include <QPainter>

using namespace DialogParts;

frmPendingBookingMasterList::frmPendingBookingMasterList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPendingBookingMasterList"));
    setWindowTitle(QStringLiteral("Pending Booking List"));
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(529, 461);

    StaticText1 = named(new QLabel(QStringLiteral("Pending Booking List"), this), "StaticText1", QRect(10, 8, 509, 28));
    StaticText1->setAlignment(Qt::AlignCenter);
    setTextPixels(StaticText1, 16, true);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(10, 42, 509, 362), QColor(0x33, 0x33, 0x33));
    lbPendingBookingList = named(new ListBox(3, this), "lbPendingBookingList", QRect(18, 50, 493, 346));
    lbPendingBookingList->setHeadings(QStringLiteral("Booking No\tBooking Date\tCustomer Name"));
    lbPendingBookingList->setColumnWidths(QStringLiteral("20%,40%,60%"));
    lbPendingBookingList->setShowGrid(true);
    lbPendingBookingList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbPendingBookingList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(419, 414, 100, 36));

    lbPendingBookingList->onDoubleClick = [this] {
        guardedRun("frmPendingBookingMasterList.lbPendingBookingList_DoubleClick",
                   [this] { lbPendingBookingList_DoubleClick(); });
    };
    lbPendingBookingList->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmPendingBookingMasterList.lbPendingBookingList_KeyDown", e,
                          [this](int key) { return lbPendingBookingList_KeyDown(key); });
    };
    lbPendingBookingList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbPendingBookingList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
    guardedRun("frmPendingBookingMasterList.Event_Open", [this] { Event_Open(); });
}

void frmPendingBookingMasterList::Event_Open()
{
    const QString tag = QStringLiteral("frmPendingBookingMasterList.Event_Open()");
    SqlStatement rows;
    lbPendingBookingList->DeleteAllRows();
    if (!modDBE::pendingBookings(rows, tag))
        return;  // logged; the list stays empty
    App::populateListBox(lbPendingBookingList, rows);
    if (rows.failed()) {
        App::RSysDB().logError(tag);
        lbPendingBookingList->DeleteAllRows();
    }
}

void frmPendingBookingMasterList::ProcessPendingListSelect()
{
    const int row = lbPendingBookingList->ListIndex();
    if (row < 0)
        return;  // nothing picked
    const QString bookingId = lbPendingBookingList->Cell(row, 0);
    const QString bookingCode = QStringLiteral("BKG") + bookingId;
    const int listed = modDBE::setSalesInvoice_Detail_From_UnInvoiceBooking_Detail(bookingCode, SalesInvDetail);
    if (listed == -1) {
        MessageService::showBox(QStringLiteral("Error during set SalesInvoice from Booking"));
        return;
    }
    if (listed == 0) {
        MessageService::showBox(QStringLiteral("No record found in Booking Item"));
        return;
    }
    modDBE::setSalesInvoice_Master_From_UnInvoiceBooking_Master(bookingCode);
    modGlobal::setSaleInvAllAmtAndRate();
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    const double total = modGlobal::leadingNumber(screen->lbTotalAmt->text());
    const double paid = modDBE::getBooking_Master_Paid_Amount(DbeSupport::wholeNumber(bookingId));
    screen->lbBalanceAmt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(modGlobal::roundMoney(total - paid)));
}

void frmPendingBookingMasterList::lbPendingBookingList_DoubleClick()
{
    if (lbPendingBookingList->ListIndex() < 0)
        return;  // a double click below the last row picks nothing
    ProcessPendingListSelect();
    closeWindow();
}

bool frmPendingBookingMasterList::lbPendingBookingList_KeyDown(int key)
{
    if (!isReturnOrEnter(key) || lbPendingBookingList->ListIndex() < 0)
        return false;
    ProcessPendingListSelect();
    closeWindow();
    return true;
}

bool frmPendingBookingMasterList::lbPendingBookingList_CellBackgroundPaint(QPainter& g, int row, int,
                                                                          const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
    return false;
}

void frmPendingBookingMasterList::cmdExit_Action()
{
    closeWindow();
}

bool frmPendingBookingMasterList::Event_KeyDown(int key)
{
    if (key != kEsc)
        return false;
    closeWindow();
    return true;
}

void frmPendingBookingMasterList::keyPressEvent(QKeyEvent* event)
{
    if (guardedKey("frmPendingBookingMasterList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        return;
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}


