#pragma once
// The pending booking list: the bookings with lines still to invoice; its pick turns one into the
// new invoice of the sales screen. The opener shows it without waiting.
// One instance, created on first use. The window, its search and its pick belong with the
// window's own work; what stands here is the window the opener shows.
#include "app/widgets/ClosableWindow.h"

class ListBox;
class QLineEdit;

class frmPendingBookingMasterList : public ClosableDialog {
    Q_OBJECT
public:
    static frmPendingBookingMasterList* instance();
    static frmPendingBookingMasterList* existing();  // without creating it

    QLineEdit* txtSearchBooking = nullptr;
    ListBox* lbPendingBookingList = nullptr;

private:
    explicit frmPendingBookingMasterList(QWidget* parent = nullptr);
};
