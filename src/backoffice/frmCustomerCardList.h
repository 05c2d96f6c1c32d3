#pragma once
// The customer pick list, "Customer Listing": the customers written in the last 100 days, a search
// by id, name, phone or e-mail, or all customers. The opener calls setCustomerListCallerType,
// which shows the list modally; a pick writes the customer into the opener ("CustomerMaster": the
// customer card; "Invoice"/"Booking": the sales screen) and closes the list. Closing discards it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"

#include <QDialog>
#include <QString>

class ListBox;
class PaintedFrame;
class PopupMenu;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QSize;

class frmCustomerCardList : public ClosableDialog, public SoleWindow<frmCustomerCardList> {
    Q_OBJECT
    friend class SoleWindow<frmCustomerCardList>;

public:
    // Stores the caller type and shows the list modally; returns 0 once it has closed.
    int setCustomerListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText1 = nullptr;  // "Search :"
    QLineEdit* EditField1 = nullptr;
    PopupMenu* pmSearchCustomerBy = nullptr;  // By ID, By Name, By Phone, By Email, All
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbCustomerListing = nullptr;  // "ID", "Name", "Phone", "Email"
    QPushButton* cmdExit = nullptr;

    bool EditField1_KeyDown(int key);  // Return or Enter searches; the key goes on
    void EditField1_GotFocus();
    // Even rows (0, 2, ...) filled #F3F3F3; "not handled", so text and selection still draw.
    bool lbCustomerListing_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void lbCustomerListing_DoubleClick();
    void lbCustomerListing_GotFocus();
    bool lbCustomerListing_KeyDown(int key);  // Return or Enter picks the selected row; the key goes on
    void cmdExit_Action();
    void pmSearchCustomerBy_Change();  // "All" lists every customer at once
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes the list

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmCustomerCardList(QWidget* parent = nullptr);
    void buildLayout();
    void searchAll();
    // Counts, then lists the rows of the condition; "No record found" when there are none (the
    // list keeps its rows). A failed statement empties the list and is logged.
    void listWhere(const QString& condition, const QString& order, const QString& value, bool bindValue);
    void pick();

    QString CallerTypeDesc;
};
