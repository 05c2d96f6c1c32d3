#pragma once
// The sales invoice search list: finds a saved invoice by one of five modes and loads the pick into
// the sales screen ("SalesInvoice") or into the credit/debit memo window ("CreditDebitMemo"). One
// instance at a time; closing discards it.
#include "app/widgets/SoleWindow.h"

#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class PaintedFrame;
class PopupMenu;
class QLabel;
class QLineEdit;
class QPainter;
class QPushButton;
class QSize;

class frmSalesInvoiceList : public ClosableDialog, public SoleWindow<frmSalesInvoiceList> {
    Q_OBJECT
    friend class SoleWindow<frmSalesInvoiceList>;

public:
    // Stores the caller type, focuses the search field and shows the list modally. Always 0.
    int setSalesInvoiceListCallerType(const QString& callerType);

    // ---- controls ----
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText1 = nullptr;  // "Search :"
    QLineEdit* txtInvoiceSearch = nullptr;
    PopupMenu* pmSearchInvoiceBy = nullptr;  // the five search modes
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbSalesInvoiceList = nullptr;   // "Invoice No", "Invoice Date", "Customer Name"
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    void txtInvoiceSearch_GotFocus();
    bool txtInvoiceSearch_KeyDown(int key);  // Return or Enter searches; the key goes on
    // Even rows (0, 2, ...) filled light grey; reports "not handled" so text and selection draw.
    bool lbSalesInvoiceList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void lbSalesInvoiceList_DoubleClick();
    void lbSalesInvoiceList_GotFocus();
    bool lbSalesInvoiceList_KeyDown(int key);  // Return or Enter picks; the key goes on
    void cmdExit_Action();
    void pmSearchInvoiceBy_Change();
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes the list

    QString callerType() const { return CallerTypeDesc; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmSalesInvoiceList(QWidget* parent = nullptr);
    void buildLayout();
    void SearchInvoice();
    void pick();

    QString CallerTypeDesc;
};
