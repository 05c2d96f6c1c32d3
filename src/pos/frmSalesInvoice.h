#pragma once
// The sales screen: the program's default window, one instance for the whole run. Its controls
// are the open document: other windows and the data layer reach them as public members of
// frmSalesInvoice::instance(), each also named by its objectName ("RRect_3" for member 3 of an
// array). Controls stand at fixed pixel places of the 1437 x 734 design and keep their anchored
// edges when the window is resized.
//
// Every control event goes to the window method named after the control and the event. The
// methods live in files by concern: frmSalesInvoice_shell.cpp (modes, start-over, navigation),
// _lines.cpp (line lists), _pickers.cpp (header pickers), _writers.cpp (line writers of
// checkout), _search.cpp (product search and favourites),
// _checkout.cpp and _mail.cpp. The layout itself is frmSalesInvoice_layout.cpp.
//
// Until a user has logged in, presses, keys and typing on the screen run no handler (quitting
// stays possible); timers, the threads and the mail socket work regardless.
// The kit headers come with this one, so code that fills the screen by member name needs no more.
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "app/widgets/WorkerThread.h"
#include "mail/MailRetry.h"
#include "mail/SMTPSocket.h"
#include "records/modDataType.h"

#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStringList>
#include <QVariantList>
#include <array>
#include <vector>

class QKeyEvent;
class QPainter;
class QTimer;

class frmSalesInvoice : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int DesignWidth = 1437;
    static constexpr int DesignHeight = 734;
    static constexpr int FavoriteTiles = 15;

    // Creates the window on first use; the same instance afterwards.
    static frmSalesInvoice* instance();
    // The instance when it exists, without creating it.
    static frmSalesInvoice* existing();
    ~frmSalesInvoice() override;

    // The area the controls stand on (the window less its menu bar), 1437 x 734 as designed.
    QWidget* contentArea() const { return content_; }

    // ---- controls, in creation order --------------------------------------------------------
    QPlainTextEdit* txtComment = nullptr;  // hidden notes of the open document

    // document line lists and the info bar
    PaintedFrame* Canvas1 = nullptr;
    PaintedFrame* RR1 = nullptr;
    QLabel* lbInv_Date = nullptr;
    QLabel* lbUserName = nullptr;  // display only; rights work on the Session's user id
    QLabel* lbFormName = nullptr;
    PaintedFrame* RoundRectangle13 = nullptr;
    ClickableLabel* lbLogout = nullptr;
    QLabel* lbInv_By = nullptr;
    QLabel* lbInv_By_emplyee = nullptr;
    PagePanel* PagePanel1 = nullptr;
    ListBox* lbInv_Detail = nullptr;
    ListBox* lbBooking_Detail_List = nullptr;
    ListBox* lbPO_Detail_List = nullptr;
    QLabel* StaticText1 = nullptr;

    // tax box
    PaintedFrame* Canvas2 = nullptr;
    PaintedFrame* RR2 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    QLabel* lbTaxDesc = nullptr;  // hidden
    QLabel* StaticText6 = nullptr;
    QLabel* lbCurrency = nullptr;
    QLabel* lbTaxRate = nullptr;
    QLabel* lbTaxAmt = nullptr;
    QLabel* lbTaxID = nullptr;
    QLabel* lbTaxableSubTotal = nullptr;  // hidden
    QLabel* StaticText7 = nullptr;        // hidden
    QLabel* StaticText15 = nullptr;
    PaintedFrame* RR_Tax = nullptr;
    ClickableLabel* cmdTaxChange = nullptr;

    // totals box
    PaintedFrame* Canvas3 = nullptr;
    PaintedFrame* RR3 = nullptr;
    QLabel* StaticText10 = nullptr;
    QLabel* lbSubTotal = nullptr;
    QLabel* StaticText11 = nullptr;
    QLabel* lbTotalAmt = nullptr;
    QLabel* StaticText13 = nullptr;
    QLabel* lbBalanceAmt = nullptr;
    PaintedFrame* RoundRectangle5 = nullptr;
    ClickableLabel* cmdApplyNotes = nullptr;

    // discount box
    PaintedFrame* Canvas4 = nullptr;
    PaintedFrame* RR4 = nullptr;
    QLabel* StaticText8 = nullptr;  // hidden
    QLabel* StaticText9 = nullptr;
    QLabel* lbDiscRate = nullptr;
    QLabel* lbDiscAmt = nullptr;  // hidden
    PaintedFrame* RR_Apply_Disc = nullptr;
    ClickableLabel* cmdApplyDiscount = nullptr;

    // party panel
    PaintedFrame* Canvas5 = nullptr;
    PaintedFrame* RR5 = nullptr;
    PagePanel* PagePanel2 = nullptr;
    PaintedFrame* RR_Customer = nullptr;
    ClickableLabel* lbCust_Name = nullptr;
    QLabel* lbCust_ID = nullptr;
    QLabel* StaticText14 = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    ClickableLabel* lbVendor_Name = nullptr;
    QLabel* StaticText19 = nullptr;
    ClickableLabel* lbVendor_No = nullptr;
    QLabel* StaticText52 = nullptr;
    QLabel* StaticText20 = nullptr;

    // document-number panel
    PaintedFrame* Canvas6 = nullptr;
    PaintedFrame* RR6 = nullptr;
    PagePanel* PagePanel3 = nullptr;
    PaintedFrame* RR_Bkg_No = nullptr;
    ClickableLabel* lbBkg_No = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;
    ClickableLabel* lbPaymentTermName = nullptr;
    QLabel* lbPaymentTermID = nullptr;
    QLabel* StaticText21 = nullptr;
    PaintedFrame* RR_PO_No = nullptr;
    ClickableLabel* lbPO_No = nullptr;
    PaintedFrame* RR_BookingRef = nullptr;
    ClickableLabel* lbInv_Ref_No = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    ClickableLabel* lbInv_No = nullptr;
    QLabel* StaticText50 = nullptr;
    QLabel* StaticText51 = nullptr;
    QLabel* StaticText16 = nullptr;
    QLabel* lbBkg_Ref_No = nullptr;  // hidden
    QLabel* StaticText17 = nullptr;  // hidden
    QLabel* StaticText18 = nullptr;
    QLabel* StaticText3 = nullptr;

    // start-over and check-out buttons
    PaintedFrame* RR_StartOver_1 = nullptr;
    PaintedFrame* RR_StartOver = nullptr;
    ClickableLabel* cmdStartOver = nullptr;
    PaintedFrame* RR_CheckOver_1 = nullptr;
    PaintedFrame* RR_CheckOut = nullptr;
    ClickableLabel* cmdCheckOut = nullptr;

    // top button bar: modes and navigation
    PaintedFrame* RR_Invoice_Form = nullptr;
    ClickableLabel* cmdInvoice_Form = nullptr;
    PaintedFrame* RoundRectangle4 = nullptr;
    ClickableLabel* cmdBkg_Form = nullptr;
    PaintedFrame* RR_PO = nullptr;
    ClickableLabel* cmdPO_Form = nullptr;
    PaintedFrame* RR_Item = nullptr;
    ClickableLabel* cmdItem = nullptr;
    PaintedFrame* RR_Report = nullptr;
    ClickableLabel* cmdReport = nullptr;
    PaintedFrame* RR_CustomerButton = nullptr;
    ClickableLabel* cmdCustomer = nullptr;
    PaintedFrame* RR_DC = nullptr;
    ClickableLabel* cmdDebitCredit = nullptr;
    PaintedFrame* RR_DeDeliver = nullptr;
    ClickableLabel* cmdDeDelivery = nullptr;
    PaintedFrame* RR_PurchaseReceive = nullptr;
    ClickableLabel* cmdPurchaseReceive = nullptr;
    PaintedFrame* RR_Company = nullptr;
    ClickableLabel* cmdVendor = nullptr;

    // product panel, page 1: search
    PaintedFrame* Canvas7 = nullptr;
    PagePanel* PagePanel4 = nullptr;
    PaintedFrame* RR_ItemSearchList = nullptr;
    PaintedFrame* RR_Search = nullptr;
    TextField* txtProdSearch = nullptr;
    QLabel* StaticText23 = nullptr;
    ListBox* lbPoductList = nullptr;
    PaintedFrame* RoundRectangle9 = nullptr;
    PaintedFrame* RoundRectangle8 = nullptr;
    ClickableLabel* lbAdvanceSearch = nullptr;
    PopupMenu* pmByItem = nullptr;
    PaintedFrame* RoundRectangle14 = nullptr;
    ClickableLabel* lbLoadFavoriteList = nullptr;
    ImageWell* imgWall = nullptr;
    QLabel* StaticText24 = nullptr;
    QLabel* StaticText25 = nullptr;
    PaintedFrame* RoundRectangle16 = nullptr;
    ClickableLabel* lbAddFavorite = nullptr;

    // product panel, page 2: favourite tiles. Tile i is RRect[i] holding imgItem[i], lbRemove[i]
    // and lbItem_Name[i]; the hidden lbItemID[i] holds its item id.
    PaintedFrame* RoundRectangle7 = nullptr;
    std::array<PaintedFrame*, FavoriteTiles> RRect{};
    std::array<ImageWell*, FavoriteTiles> imgItem{};
    std::array<ClickableLabel*, FavoriteTiles> lbRemove{};
    std::array<QLabel*, FavoriteTiles> lbItem_Name{};
    PaintedFrame* RoundRectangle17 = nullptr;
    ClickableLabel* lbMovePrevious = nullptr;
    PaintedFrame* RoundRectangle18 = nullptr;
    ClickableLabel* lbMoveNext = nullptr;
    PaintedFrame* RoundRectangle19 = nullptr;
    ClickableLabel* lbQuitFavoriteIcon = nullptr;

    // top button bar: quit, favourites, full screen, calendar
    PaintedFrame* RoundRectangle6 = nullptr;
    ClickableLabel* lbQuit = nullptr;
    Timer* tmrCallLoginForm = nullptr;
    PaintedFrame* RoundRectangle10 = nullptr;
    ClickableLabel* lbFavoriteList = nullptr;
    PaintedFrame* RoundRectangle11 = nullptr;
    ClickableLabel* lbMaxNormal = nullptr;
    PaintedFrame* RoundRectangle12 = nullptr;
    ClickableLabel* lbCalendar = nullptr;

    // background members
    Timer* tmrRefreshPagePanel = nullptr;
    SMTPSocket* SMTPSck = nullptr;
    WorkerThread* MailThread = nullptr;
    Timer* tmrCallMailThread = nullptr;
    MailRetry MailRetries;  // the waits between passes of the mail queue (tests shorten them)
    WorkerThread* ItemSearchThread = nullptr;
    Timer* tmrCallItemSeachThread = nullptr;
    std::array<QLabel*, FavoriteTiles> lbItemID{};  // hidden
    Timer* tmrPlusOne = nullptr;
    QLabel* lbPlusOne = nullptr;  // the "+1" badge, hidden at rest

    // hidden controls that nothing shows: data reset, print, user, search-all and payment
    // commands, and a spare button of the mail sender
    QPushButton* cmdInital = nullptr;
    QPushButton* cmdPrint = nullptr;
    ClickableLabel* lbUser = nullptr;
    QPushButton* cmdProdSearch = nullptr;
    QPushButton* cmdPayment = nullptr;
    QPushButton* PushButton1 = nullptr;

    // The mode of the open document: "INVOICE", "BOOKING" or "PO"; compare ignoring case.
    QString Current_Form_Type;

    // ---- control event handlers -------------------------------------------------------------
    // MouseDown handlers get the press position relative to the label and return false unless
    // they say otherwise. Key handlers return true to keep the key from the control.
    bool lbLogout_MouseDown(int x, int y);
    void PagePanel1_Change();
    bool lbInv_Detail_KeyDown(QKeyEvent* key);
    bool lbInv_Detail_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    bool lbInv_Detail_CellKeyDown(int row, int column, QKeyEvent* key);
    bool lbInv_Detail_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell);
    void lbInv_Detail_Open();
    void lbInv_Detail_DoubleClick();
    bool lbBooking_Detail_List_KeyDown(QKeyEvent* key);
    bool lbBooking_Detail_List_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell);
    bool lbBooking_Detail_List_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void lbBooking_Detail_List_Open();
    void lbBooking_Detail_List_DoubleClick();
    bool lbPO_Detail_List_KeyDown(QKeyEvent* key);
    bool lbPO_Detail_List_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    bool lbPO_Detail_List_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell);
    void lbPO_Detail_List_Open();
    void lbPO_Detail_List_DoubleClick();
    void cmdPrint_Action();
    void cmdInital_Action();
    bool cmdTaxChange_MouseDown(int x, int y);
    bool cmdApplyNotes_MouseDown(int x, int y);
    bool cmdApplyDiscount_MouseDown(int x, int y);
    bool lbCust_Name_MouseDown(int x, int y);
    bool lbVendor_Name_MouseDown(int x, int y);
    bool lbVendor_No_MouseDown(int x, int y);
    bool lbBkg_No_MouseDown(int x, int y);
    bool lbPaymentTermName_MouseDown(int x, int y);
    bool lbPO_No_MouseDown(int x, int y);
    bool lbInv_Ref_No_MouseDown(int x, int y);
    bool lbInv_No_MouseDown(int x, int y);
    bool cmdStartOver_MouseDown(int x, int y);
    bool cmdCheckOut_MouseDown(int x, int y);
    bool cmdInvoice_Form_MouseDown(int x, int y);
    bool cmdBkg_Form_MouseDown(int x, int y);
    bool cmdPO_Form_MouseDown(int x, int y);
    bool cmdItem_MouseDown(int x, int y);
    bool cmdReport_MouseDown(int x, int y);
    bool cmdCustomer_MouseDown(int x, int y);
    bool cmdDebitCredit_MouseDown(int x, int y);
    bool cmdDeDelivery_MouseDown(int x, int y);
    bool cmdPurchaseReceive_MouseDown(int x, int y);
    bool cmdVendor_MouseDown(int x, int y);
    void txtProdSearch_GotFocus();
    bool txtProdSearch_KeyDown(QKeyEvent* key);
    void txtProdSearch_TextChange();
    bool lbPoductList_KeyDown(QKeyEvent* key);
    void lbPoductList_GotFocus();
    bool lbPoductList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    void lbPoductList_DoubleClick();
    void lbPoductList_Change();
    bool lbPoductList_CellTextPaint(QPainter& g, int row, int column, int x, int y, const QSize& cell);
    void lbPoductList_Open();
    // A press on the product list while a type-ahead is under way runs that search at once.
    void lbPoductList_Pressed();
    // Every fill of the product list but the type-ahead's own: a type-ahead still counting down or
    // running will not write over it.
    void supersedeTypeAhead();
    // A fill of the product list from a search or pick: supersedes the type-ahead, the first row is
    // selected and the list takes the focus.
    void showProductRows(const std::vector<QStringList>& rows);
    bool lbAdvanceSearch_MouseDown(int x, int y);
    void pmByItem_Change();
    bool lbLoadFavoriteList_MouseDown(int x, int y);
    bool lbAddFavorite_MouseDown(int x, int y);
    // Array members: `index` is the member that raised the event.
    bool imgItem_MouseDown(int index, int x, int y);
    bool lbRemove_MouseDown(int index, int x, int y);
    bool lbMovePrevious_MouseDown(int x, int y);
    bool lbMoveNext_MouseDown(int x, int y);
    bool lbQuitFavoriteIcon_MouseDown(int x, int y);
    void cmdProdSearch_Action();
    void cmdPayment_Action();
    void PushButton1_Action();
    bool lbQuit_MouseDown(int x, int y);
    void tmrCallLoginForm_Action();
    bool lbFavoriteList_MouseDown(int x, int y);
    bool lbMaxNormal_MouseDown(int x, int y);
    bool lbCalendar_MouseDown(int x, int y);
    void tmrRefreshPagePanel_Action();
    bool lbUser_MouseDown(int x, int y);
    void SMTPSck_ServerError(int code, const QString& line, const EmailMessage& mail);
    void SMTPSck_MailSent();
    void SMTPSck_Error();
    // The two jobs run on their threads (WorkerThread::Start): they take their inputs by value and
    // return the step that then runs on the main thread; they never touch a control themselves.
    // quiet: a failure is repeating, so the pass writes no progress lines.
    WorkerThread::Finish MailThread_Run(const WorkerThread::Run& run, bool quiet);
    void tmrCallMailThread_Action();
    // A saved mail account: a sender waiting for its next pass tries at once.
    void mailAccountSaved();
    // The pass kept its row for `failure`: `line` is logged when that failure is new.
    void mailTryFailed(const QString& failure, const QString& line);
    // The timer armed for the next pass, with the wait MailRetries gives.
    void armMailTimer();
    // The inputs are read on the main thread when the countdown runs out.
    WorkerThread::Finish ItemSearchThread_Run(const WorkerThread::Run& run, const QString& modeText,
                                              const QString& searchText);
    void tmrCallItemSeachThread_Action();
    void showTypeAheadRows(const std::vector<QStringList>& rows);
    bool typeAheadUnderWay() const;
    void tmrPlusOne_Action();

    // ---- window events ----------------------------------------------------------------------
    // Open event: runs once, after App::Event_Open has connected the database.
    void Event_Open();
    bool wasOpened() const { return opened_; }
    // True when the open event ended the program (version mismatch, failed upgrade).
    bool endedAtOpen() const { return endedAtOpen_; }
    // After a resize has settled.
    void Event_Resized();
    // Returns false for every key; the window's own handling goes on.
    bool Event_KeyDown(QKeyEvent* key);
    // On every change of the window's size, also while the user drags it.
    void Event_Resizing();

    // Starts the document of the current mode over.
    void set_Form_Start_Over();

    // Queues the checkout's acknowledgment mail of the document whose number numberLabel holds
    // (type 1 invoice "INV", 2 booking "BKG") when a company mail option is 1.
    void Set_Insert_Email_Query_Pool(int documentType, const QString& prefix, QLabel* numberLabel);

    // True when a user is logged in: presses, keys and typing on the screen act only then.
    static bool userMayAct();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct frmSalesInvoiceTestPeer;
    friend struct SalesScreenLinesTestPeer;  // tests of the line writers and the product search

    explicit frmSalesInvoice(QWidget* parent = nullptr);

    void Layout();
    void CreateControls();
    void bindEvents();

    // The line writers of checkout: they run inside checkout's transaction and return false when
    // a line could not be written (nothing of theirs is then kept).
    bool Set_Insert_Sale_Inv_Detail();
    bool Set_Insert_Booking_Detail();
    bool Set_Insert_PO_Detail();
    // Checkout branches (frmSalesInvoice_checkout.cpp).
    bool saveNewInvoice(double clickTime);
    void checkOutNewInvoice(double clickTime);
    void transferBookingDeposits(double clickTime);
    void checkOutSavedInvoice();
    void checkOutPurchaseOrder(double clickTime);
    void checkOutNewBooking(double clickTime);
    void checkOutSavedBooking();
    void refundAllBookingDeposits();
    void MakePayment();
    int Prepare_Default_Database_Records();
    void set_All_Form_StartOver();
    void ProcessItemListSelected();
    void LoadFavoriteListing();
    void Rearrange_Form_Layout();
    void ClearItemList();
    void Reload_Favorite_List();
    void setFavoriteListMoveNext();
    void setFavoriteListMovePrevious();
    void setFavoriteListPosition();
    void ProcessFavoriteListClicked(int itemId);
    // Steps of ProcessItemListSelected and of the line lists (frmSalesInvoice_search.cpp, _lines.cpp).
    void addOneMoreUnit(int itemId, bool invoiceMode);
    void openAddLineDialog(const QString& itemIdText, int itemId, const QString& type, bool quickAdd);
    void editListedLine(ListBox* list);
    void voidBookingLine(int row);
    void voidPOLine(int row);

    // ---- window state (working records of the handlers) -------------------------------------
    modDataType::Sales_Inv_Detail Inv_Detail;
    modDataType::Sales_Inv SalesInv;
    modDataType::Bkg_Detail BkgDetail;
    modDataType::Bkg_Master BkgMaster;
    modDataType::LPO_Detail_Structure PO_Detail;
    modDataType::LPO_Master_Structure PO_Master;
    modDataType::Customer_Master_Structure CustMaster;
    modDataType::Currency_Master_Structure CurrencyMaster;
    modDataType::Payment_Terms_Master_Structure PaymentTerm;
    modDataType::Receipt_Master_Structure ReceiptMaster;
    modDataType::AR_Adjustment_Master_Structure AR_Adj_Master;
    modDataType::Vendor_Master_Structure VendorMaster;
    modDataType::Email_Query_Pool_Structure EmailQueryPool;
    modDataType::Email_Account_Config_Structure EmailAccountConfig;
    modDataType::Item_Favorite_Master_Structure Favorite_Master;
    int MaxNumOfIcon = 8;
    int RowCountPosition = 0;
    std::vector<QVariantList> RS_FavItem;  // favourite rows read by the last refill of the tiles

    QWidget* content_ = nullptr;
    QTimer* resizeSettled_ = nullptr;
    bool opened_ = false;
    bool endedAtOpen_ = false;
    int closeStep_ = 0;  // App's close step: the mail timer stops when the database closes
    int typeAheadRun_ = 0;  // the type-ahead's latest run on ItemSearchThread
};
