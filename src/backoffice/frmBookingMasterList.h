#pragma once
// The booking search list, "Booking Search": the modal pick list through which the sales screen
// recalls a saved booking (caller type "BookingForm", compared ignoring case). A pick writes the
// booking's header into the sales screen and closes the list; the screen then loads the lines.
// One instance, created on first use; closing discards it.
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class PaintedFrame;
class PopupMenu;
class QLabel;
class QPainter;
class QPushButton;
class QSize;
class TextField;

class frmBookingMasterList : public ClosableDialog, public SoleWindow<frmBookingMasterList> {
    Q_OBJECT
    friend class SoleWindow<frmBookingMasterList>;

public:
    // Stores the caller type, focuses the search field and shows the list modally; returns when it
    // has closed. Always 0.
    int setBookingMasterListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    PaintedFrame* RoundRectangle2 = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText1 = nullptr;
    TextField* txtSearchBooking = nullptr;
    PopupMenu* pmBookingSearchBy = nullptr;
    ListBox* lbBookingMasterSearch = nullptr;  // "Booking ID", "Booking Date", "Customer Name"
    QPushButton* cmdExit = nullptr;

    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes
    void SearchBooking();
    void txtSearchBooking_GotFocus();
    bool txtSearchBooking_KeyDown(int key);
    void pmBookingSearchBy_Change();
    void lbBookingMasterSearch_GotFocus();
    bool lbBookingMasterSearch_KeyDown(int key);
    void lbBookingMasterSearch_DoubleClick();
    bool lbBookingMasterSearch_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void cmdExit_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmBookingMasterList(QWidget* parent = nullptr);
    void pick(int row);

    QString CallerTypeDesc;
    bool opening_ = false;
};
