#pragma once
// The return of rented items, one invoice line at a time: find the open rental by barcode, item id
// or invoice number, list the invoice's rented lines, and return the selected one to stock (or save
// the remark of a line already returned). One instance, created on first use; closing discards it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_return.h"

class ImageWell;
class ListBox;
class PaintedFrame;
class PopupMenu;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class TextField;

class frmDeDelivery_RentedItem : public ClosableWindow, public SoleWindow<frmDeDelivery_RentedItem> {
    Q_OBJECT
    friend class SoleWindow<frmDeDelivery_RentedItem>;

public:
    QLabel* StaticText6 = nullptr;  // the title
    PaintedFrame* RoundRectangle5 = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* lbInv_No = nullptr;     // bare invoice number
    QLabel* StaticText1 = nullptr;
    QLabel* lbCustName = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText2 = nullptr;
    TextField* txtSearch = nullptr;
    PopupMenu* pmSearchBy = nullptr;
    PaintedFrame* RoundRectangle4 = nullptr;
    ListBox* lbInv_Detail_List = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;
    ImageWell* ImageWell1 = nullptr;
    QLabel* lbItem_Desc = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* lbDeDelivery_Date = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText5 = nullptr;
    QPlainTextEdit* txtDeDelivery_Remark = nullptr;
    QPushButton* cmdBatchReturn = nullptr;  // opens the batch return window
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdConfirm = nullptr;

    // Handlers, public so that the opener and tests reach them as the events do.
    bool lbInv_Detail_List_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    bool lbInv_Detail_List_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell);
    void lbInv_Detail_List_Change();
    bool txtSearch_KeyDown(int key);
    void txtSearch_GotFocus();
    void cmdConfirm_Action();
    void cmdExit_Action();
    void cmdBatchReturn_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit frmDeDelivery_RentedItem(QWidget* parent = nullptr);
    void buildLayout();
    void placeControls();
    void Clear_DeDelivery_RentItem_Form();
    void showNotFound();
    void listInvoice(int invoiceId);
    void returnSelectedLine(int row, double now);
    void saveRemark(int row);

    modDataType::DeDelivery_Detail_Structure DeDeliveryDetail;
};
