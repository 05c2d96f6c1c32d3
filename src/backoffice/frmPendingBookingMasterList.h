#pragma once
// The pending booking list, "Pending Booking List": the bookings with lines neither invoiced nor
// returned. A pick turns the booking into the new, unsaved invoice of the sales screen: its open
// lines, its header, the totals, and the balance less what was paid on the booking. The opener
// shows it without waiting. One instance, created on first use; closing discards it.
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_invoice.h"

#include "app/widgets/ClosableWindow.h"

class ListBox;
class PaintedFrame;
class QLabel;
class QPainter;
class QPushButton;
class QSize;

class frmPendingBookingMasterList : public ClosableDialog, public SoleWindow<frmPendingBookingMasterList> {
    Q_OBJECT
    friend class SoleWindow<frmPendingBookingMasterList>;

public:
    QLabel* StaticText1 = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbPendingBookingList = nullptr;  // "Booking No", "Booking Date", "Customer Name"
    QPushButton* cmdExit = nullptr;

    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes
    void lbPendingBookingList_DoubleClick();
    bool lbPendingBookingList_KeyDown(int key);
    bool lbPendingBookingList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void cmdExit_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmPendingBookingMasterList(QWidget* parent = nullptr);
    void ProcessPendingListSelect();

    modDataType::Sales_Inv_Detail SalesInvDetail;
};
