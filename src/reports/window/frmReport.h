#pragma once
// The report window "Report": seventeen report types on fifteen parameter pages, four papers, a
// preview (TBReport) and the actions Search, Open as PDF, Print, Send to mail and Exit. One
// instance, created on first use (layout, then the opening); Esc or Exit ends it.
#include "app/widgets/ClosableWindow.h"
#include "reports/ReportSelections.h"

#include <map>
#include <optional>

class ClickableLabel;
class ListBox;
class PagePanel;
class PaintedFrame;
class PopupMenu;
class QGroupBox;
class QLabel;
class QPainter;
class QPushButton;
class QRadioButton;
class ReportPreview;
class TextField;

class frmReport : public ClosableWindow {
    Q_OBJECT
public:
    static frmReport* instance();
    static frmReport* existing();  // without creating it

    // ---- frame ----
    PaintedFrame* RoundRectangle4 = nullptr;
    ReportPreview* TBReport = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;
    PopupMenu* pmPrinterSelect = nullptr;
    PopupMenu* pmReportType = nullptr;
    PaintedFrame* Canvas1 = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    PagePanel* PagePanel1 = nullptr;
    QPushButton* cmdSearch = nullptr;
    QPushButton* cmdPrintReportDialog = nullptr;
    QPushButton* cmdPrint = nullptr;  // "Print without dialog", never shown
    QPushButton* cmdExit = nullptr;
    QPushButton* cmdOpenPDF = nullptr;
    QLabel* lbScaleTip = nullptr;
    QPushButton* cmdSendToMail = nullptr;

    // ---- document pages 1 to 5 ----
    PopupMenu* pmCRDRDocumentType = nullptr;
    QRadioButton* rbCRDRDocumentNo = nullptr;
    TextField* txtCRDRDocumentNo = nullptr;
    QRadioButton* rbCRDRDateRange = nullptr;
    ClickableLabel* lbCRDRStartDate = nullptr;
    ClickableLabel* lbCRDREndDate = nullptr;
    QPushButton* cmdCRDRChangeDate = nullptr;
    ListBox* lbCRDRList = nullptr;
    PopupMenu* pmReceiptDocumentType = nullptr;
    TextField* txtReceiptDocumnetNo = nullptr;
    QRadioButton* rbByReceiptDocumentNo = nullptr;
    QRadioButton* rbByReceiptDocumentDataRange = nullptr;
    ClickableLabel* lbReceiptDocumentStartDate = nullptr;
    ClickableLabel* lbReceiptDocumentEndDate = nullptr;
    QPushButton* cmdReceiptDocumentChangeDate = nullptr;
    ListBox* lbReceiptDocumentList = nullptr;
    QRadioButton* rbByInvoiceID = nullptr;
    QRadioButton* rbByDateRange = nullptr;
    TextField* txtInvoiceNo = nullptr;
    ClickableLabel* lbStartDate = nullptr;
    ClickableLabel* lbEndDate = nullptr;
    QPushButton* cmdChangeDate = nullptr;
    ListBox* lbInvoiceList = nullptr;
    QRadioButton* rbByBookingNo = nullptr;
    TextField* txtBookingNo = nullptr;
    QRadioButton* rbByBookingDateRange = nullptr;
    ClickableLabel* lbBookingStartDate = nullptr;
    ClickableLabel* lbBookingEndDate = nullptr;
    QPushButton* cmdChangeBookingDate = nullptr;
    ListBox* lbBookingList = nullptr;
    QRadioButton* rbByPONo = nullptr;
    TextField* txtPONo = nullptr;
    QRadioButton* rbByPODateRange = nullptr;
    ClickableLabel* lbPOStartDate = nullptr;
    ClickableLabel* lbPOEndDate = nullptr;
    QPushButton* cmdPOChangeDate = nullptr;
    ListBox* lbPOList = nullptr;

    // ---- list and period pages 6 to 15 ----
    PopupMenu* pmCategoryName = nullptr;
    PopupMenu* pmColorName = nullptr;
    PopupMenu* pmSizeName = nullptr;
    PopupMenu* pmItemType = nullptr;
    PopupMenu* pmFamilyName = nullptr;
    PopupMenu* pmItemList = nullptr;
    PopupMenu* pmByItemReserve = nullptr;
    TextField* txtItemReserve = nullptr;
    PopupMenu* pmByCust = nullptr;
    TextField* txtbyCust = nullptr;
    ClickableLabel* lbDateSelect = nullptr;
    PopupMenu* pmByDeDelivery = nullptr;
    TextField* txtByDeDelivery = nullptr;
    QRadioButton* rbPReceiveItem = nullptr;
    PopupMenu* pmPReceive = nullptr;
    QRadioButton* rbPreceiveDateRange = nullptr;
    TextField* txtPReceive = nullptr;
    ClickableLabel* lbPReceiveStartDate = nullptr;
    ClickableLabel* lbPReceiveEndDate = nullptr;
    QPushButton* cmdPReceiveChangeDate = nullptr;
    ClickableLabel* lbIncomeStartDate = nullptr;
    ClickableLabel* lbIncomeEndDate = nullptr;
    QPushButton* cmdIncomeChangeDate = nullptr;
    ClickableLabel* lbEndOfShiftStartDate = nullptr;
    ClickableLabel* lbEndOfShiftEndDate = nullptr;
    QPushButton* cmdEndOfShiftChangeDate = nullptr;
    PopupMenu* pmStaffName = nullptr;
    ClickableLabel* lbSalesStatisticStartDate = nullptr;
    ClickableLabel* lbSalesStatisticEndDate = nullptr;
    ClickableLabel* lbClientSalesStatisticStartDate = nullptr;
    ClickableLabel* lbClientSalesStatisticEndDate = nullptr;
    PopupMenu* pmCustomerName = nullptr;

    // ---- handlers ----
    void pmPrinterSelect_Change();
    void pmReportType_Change();
    void pmReceiptDocumentType_Change();
    void pmCRDRDocumentType_Change();
    void pmStaffName_Change();
    void pmCustomerName_Change();
    // A search field got the focus: its whole text is selected.
    void searchField_GotFocus(TextField* field);
    // Return or Enter in a search field runs the search; every key still reaches the field.
    bool searchField_KeyDown(int key);
    // A press on a date label: the picked day at 00:00:00 (start) or 23:59:59 (end).
    bool dateLabel_MouseDown(ClickableLabel* label, bool end);
    bool lbDateSelect_MouseDown(int x, int y);
    // A hidden "Change" button: both ends of the page's range in the start and end dialog.
    void changeDate_Action(ClickableLabel* start, ClickableLabel* end);
    bool resultList_CellBackgroundPaint(ListBox* list, QPainter& g, int row, const QSize& cell);
    void resultList_Change();
    void resultList_DoubleClick();
    bool resultList_KeyDown(int key);
    void cmdSearch_Action();
    void cmdPrintReportDialog_Action();
    void cmdPrint_Action();
    void cmdExit_Action();
    void cmdOpenPDF_Action();
    void cmdSendToMail_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

    // True while a close waits for printing or the PDF to end.
    bool isClosePending() const { return closePending_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool mayClose() override;
    void aboutToClose() override;

private:
    explicit frmReport(QWidget* parent = nullptr);
    void Layout();
    void CreateControls();
    void createDocumentPages();
    void createListPages();
    void createButtonRow();
    void fillFromTable(PopupMenu* menu, const char* countSql, const char* selectSql, const QString& firstEntry);

public:
    enum class Document { None, Invoice, InvoiceWithReceipt, Booking, BookingWithReceipt, PurchaseOrder, Receipt, Memo };

private:
    // The report type's row of the dispatch, when the text names one of the seventeen types.
    struct TypeRow;
    static const TypeRow* typeRow(const QString& reportType);
    TextField* searchFieldOf(const TypeRow& row) const;
    ListBox* resultListOf(const TypeRow& row) const;
    // Writes the page's search field back cleaned, as every search and mail does first.
    void cleanSearchField(const TypeRow& row);
    // The id in the first column of the selected row of a document type's list; 0 when none.
    int selectedDocumentId(const TypeRow& row) const;

    void ProcessSearch();
    void ProcessListBoxSelected();
    void ProcessSendEmailForm();

    // ---- searches, one per row of the dispatch ----
    void logSearchError(const QString* statement);
    void searchDocuments(ReportSelections::DocumentKind kind, bool byNumber, TextField* field, ClickableLabel* from,
                         ClickableLabel* to, ListBox* list);
    void searchInvoice();
    void searchBooking();
    void searchPurchaseOrder();
    void searchReceipt();
    void searchMemo();
    void searchList();
    void searchEndOfDay();
    void searchIncomeStatement();
    void searchEndOfShift();
    void searchSalesStatistic();
    void searchClientSalesStatistic();
    // The selection of a list report (and of the end-of-shift sums) from the page's values.
    std::optional<ReportSelections::Selection> selectionOf(const TypeRow& row) const;
    SqlStatement openRows(const TypeRow& row, const QString& tag, bool& selected) const;

    // ---- the picked document ----
    struct PickedDocument {
        ReportSelections::DocumentKind kind;
        int id;
    };
    std::optional<ReportSelections::DocumentKind> listedKind(ListBox* list, PopupMenu* kindMenu) const;
    std::optional<PickedDocument> pickedDocument(const TypeRow& row) const;

    // ---- mails, one per row of the dispatch ----
    bool openMailWindow();
    void mailDocument();
    void mailList();
    void mailEndOfDay();
    void mailIncomeStatement();
    void mailEndOfShift();
    void mailSalesStatistic();
    void mailClientSalesStatistic();

    // The kind each document list was filled with: a pick or mail reads its rows as that kind.
    std::map<ListBox*, ReportSelections::DocumentKind> listKinds_;

    bool closePending_ = false;
};
