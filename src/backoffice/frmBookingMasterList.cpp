#include "backoffice/frmBookingMasterList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "data/DbeSupport.h"
#include "data/modDBE_booking_lists.h"
#include "pos/modDBE_booking_ui.h"

#include <QPainter>

using namespace DialogParts;

namespace {

// Fills the list from the statement; a statement that fails while read leaves it empty.
void fill(ListBox* list, SqlStatement& rows, bool prepared, const QString& tag)
{
    if (!prepared) {
        list->DeleteAllRows();
        return;
    }
    App::populateListBox(list, rows);
    if (rows.failed()) {
        App::RSysDB().logError(tag);
        list->DeleteAllRows();
    }
}

}  // namespace

frmBookingMasterList::frmBookingMasterList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmBookingMasterList"));
    setWindowTitle(QStringLiteral("Booking Search"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setModal(true);
    setFixedSize(559, 499);

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(10, 10, 539, 44), Qt::white);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(10, 62, 539, 380), QColor(0x33, 0x33, 0x33));
    StaticText1 = label(this, "StaticText1", QStringLiteral("Search :"), QRect(20, 19, 60, 26));
    txtSearchBooking = named(new TextField(this), "txtSearchBooking", QRect(82, 19, 270, 26));
    txtSearchBooking->setFrame(false);
    pmBookingSearchBy = named(new PopupMenu(this), "pmBookingSearchBy", QRect(362, 19, 178, 26));
    lbBookingMasterSearch = named(new ListBox(3, this), "lbBookingMasterSearch", QRect(20, 72, 519, 360));
    lbBookingMasterSearch->setHeadings(QStringLiteral("Booking ID\tBooking Date\tCustomer Name"));
    lbBookingMasterSearch->setColumnWidths(QStringLiteral("90,160,228"));
    lbBookingMasterSearch->setShowGrid(true);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(449, 454, 100, 34));
    setTextPixels(StaticText1, 13, true);
    setTextPixels(txtSearchBooking, 14);

    txtSearchBooking->onKeyDown = [this](QKeyEvent* e) {
        guardedKey("frmBookingMasterList.txtSearchBooking_KeyDown", e,
                   [this](int key) { return txtSearchBooking_KeyDown(key); });
        return isReturnOrEnter(e);  // Return searches; no default button to press
    };
    txtSearchBooking->onGotFocus = [this] { txtSearchBooking_GotFocus(); };
    pmBookingSearchBy->onChange = [this] {
        guardedRun("frmBookingMasterList.pmBookingSearchBy_Change", [this] { pmBookingSearchBy_Change(); });
    };
    lbBookingMasterSearch->onGotFocus = [this] { lbBookingMasterSearch_GotFocus(); };
    lbBookingMasterSearch->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmBookingMasterList.lbBookingMasterSearch_KeyDown", e,
                          [this](int key) { return lbBookingMasterSearch_KeyDown(key); });
    };
    lbBookingMasterSearch->onDoubleClick = [this] {
        guardedRun("frmBookingMasterList.lbBookingMasterSearch_DoubleClick",
                   [this] { lbBookingMasterSearch_DoubleClick(); });
    };
    lbBookingMasterSearch->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbBookingMasterSearch_CellBackgroundPaint(g, row, column, cell);
    };
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
    setTabOrder(txtSearchBooking, pmBookingSearchBy);
    setTabOrder(pmBookingSearchBy, lbBookingMasterSearch);
    setTabOrder(lbBookingMasterSearch, cmdExit);
    guardedRun("frmBookingMasterList.Event_Open", [this] { Event_Open(); });
}

void frmBookingMasterList::Event_Open()
{
    const QString tag = QStringLiteral("frmBookingMasterList.EventHandlers()");
    SqlStatement rows;
    const bool prepared = modDBE::newestBookings(20, rows, tag);
    fill(lbBookingMasterSearch, rows, prepared, tag);
    opening_ = true;
    pmBookingSearchBy->DeleteAllRows();
    App::populatePopupMenu(pmBookingSearchBy,
                           QStringLiteral("By Booking No,By Customer Name,By Customer ID,Last 100 Records"), 0);
    opening_ = false;
    txtSearchBooking->setFocus();
}

int frmBookingMasterList::setBookingMasterListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txtSearchBooking->setFocus();
    ModalRunner::run(this);
    return 0;
}

void frmBookingMasterList::SearchBooking()
{
    const QString tag = QStringLiteral("frmBookingMasterList.SearchBooking()");
    const QString value = modGlobal::EscapeSQLDataWithTrim(txtSearchBooking->text());
    txtSearchBooking->setText(value);
    SqlStatement rows;
    const bool prepared = modDBE::searchBookings(pmBookingSearchBy->Text(), value, rows, tag);
    fill(lbBookingMasterSearch, rows, prepared, tag);
    txtSearchBooking->setFocus();
}

void frmBookingMasterList::txtSearchBooking_GotFocus()
{
    txtSearchBooking->selectAll();
}

bool frmBookingMasterList::txtSearchBooking_KeyDown(int key)
{
    if (!isReturnOrEnter(key))
        return false;
    SearchBooking();
    return true;
}

void frmBookingMasterList::pmBookingSearchBy_Change()
{
    if (!opening_ && pmBookingSearchBy->Text().compare(QLatin1String("Last 100 Records"), Qt::CaseInsensitive) == 0)
        SearchBooking();
}

void frmBookingMasterList::lbBookingMasterSearch_GotFocus()
{
    if (lbBookingMasterSearch->ListCount() > 0 && lbBookingMasterSearch->ListIndex() < 0)
        lbBookingMasterSearch->setListIndex(0);
}

bool frmBookingMasterList::lbBookingMasterSearch_KeyDown(int key)
{
    if (!isReturnOrEnter(key))
        return false;
    if (lbBookingMasterSearch->ListIndex() >= 0)
        pick(lbBookingMasterSearch->ListIndex());
    return true;
}

void frmBookingMasterList::lbBookingMasterSearch_DoubleClick()
{
    if (lbBookingMasterSearch->ListIndex() >= 0)
        pick(lbBookingMasterSearch->ListIndex());
}

void frmBookingMasterList::pick(int row)
{
    if (CallerTypeDesc.compare(QLatin1String("BookingForm"), Qt::CaseInsensitive) != 0)
        return;
    modDBE::setBookingForm_Master(DbeSupport::wholeNumber(lbBookingMasterSearch->Cell(row, 0)));
    closeWindow();
}

bool frmBookingMasterList::lbBookingMasterSearch_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
    return false;
}

void frmBookingMasterList::cmdExit_Action()
{
    closeWindow();
}

bool frmBookingMasterList::Event_KeyDown(int key)
{
    if (key != kEsc)
        return false;
    closeWindow();
    return true;
}

void frmBookingMasterList::keyPressEvent(QKeyEvent* event)
{
    if (guardedKey("frmBookingMasterList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        return;
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}


