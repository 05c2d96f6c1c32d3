#pragma once
// The booking search list: picks a saved booking for the sales screen (caller type "BookingForm").
// One instance, created on first use. The window, its search and its pick belong with the
// window's own work; what stands here is the opener's entry point.
#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class QLineEdit;

class frmBookingMasterList : public ClosableDialog {
    Q_OBJECT
public:
    static frmBookingMasterList* instance();
    static frmBookingMasterList* existing();  // without creating it

    // Stores the caller type, focuses the search field and shows the list modally; returns when it
    // has closed. Always 0.
    int setBookingMasterListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLineEdit* txtSearchBooking = nullptr;
    ListBox* lbBookingList = nullptr;

private:
    explicit frmBookingMasterList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
