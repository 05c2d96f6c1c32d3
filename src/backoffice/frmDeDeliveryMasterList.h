#pragma once
// The list of stored batch returns of about the last hundred days ("DeDelivery List"), opened modally
// by the batch return window with the caller type "DeDeliveryForm". A double click shows the picked
// return's header and lines there, Return or Enter its header only. Closing discards it.
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class QLineEdit;
class QPainter;
class QPushButton;
class QSize;

class frmDeDeliveryMasterList : public ClosableDialog, public SoleWindow<frmDeDeliveryMasterList> {
    Q_OBJECT
    friend class SoleWindow<frmDeDeliveryMasterList>;

public:
    // Stores the caller type, focuses the search field and shows the list modally; 0 once closed.
    int setDeDeliveryMasterListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QLineEdit* txtSearchDeDeliveryMaster = nullptr;
    ListBox* lbDeDeliveryMasterList = nullptr;  // "DeDelivery ID", "Date", "Customer Name"
    QPushButton* cmdExit = nullptr;

    void lbDeDeliveryMasterList_DoubleClick();
    bool lbDeDeliveryMasterList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void lbDeDeliveryMasterList_GotFocus();
    bool lbDeDeliveryMasterList_KeyDown(int key);
    void cmdExit_Action();
    void Event_Open();

protected:

private:
    explicit frmDeDeliveryMasterList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
