#pragma once
// The payment-term pick list, "Payment Term List": every payment term with its id, name and
// payment days. A double click on a row shows that term on the sales screen's purchase-order panel
// and closes; "Go to modify term" opens the payment-terms window beside it. The opener shows it
// modally after setting the caller type, which nothing reads. One instance; every way out
// discards it.
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class PaintedFrame;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;

class frmPaymentTermSearchList : public ClosableDialog, public SoleWindow<frmPaymentTermSearchList> {
    Q_OBJECT
    friend class SoleWindow<frmPaymentTermSearchList>;

public:
    // Only stores the caller type. Always 0.
    int setPaymentSearchListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    // ---- controls (window coordinates) ----
    QLabel* StaticText1 = nullptr;  // "Payment Term List"
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbPaymentTermSearchList = nullptr;  // "ID", "Description", "Payment Days"
    QPushButton* cmdPaymentTermEdit = nullptr;   // "Go to modify term"
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    void lbPaymentTermSearchList_DoubleClick();
    bool lbPaymentTermSearchList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void cmdExit_Action();
    void cmdPaymentTermEdit_Action();
    void Event_Open();
    bool Event_KeyDown(int key);
    // The colour a row's cells are filled with.
    QColor rowBackground(int row) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmPaymentTermSearchList(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
