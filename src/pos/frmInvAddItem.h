#pragma once
// The add-line dialog "Add Invoice Item": turns one item picked on the sales screen into one line of
// the open invoice or booking (quantity, unit price, discount per unit; for rent and service items
// the rental period by hour, day or month). Its add checks the line and either lists it on the
// unsaved document or, for a saved document, stores it at once with its stock, slot and header
// effects in one transaction.
//
// One instance at a time, a sheet over the sales screen, visible from its creation; nobody waits for
// it to close. Closing (Cancel, Escape, an accepted add) destroys it with all its state; the next
// use of instance() builds a fresh one.
//
// Handlers live in files by concern: frmInvAddItem.cpp (window, open step, keys, item load),
// _amount.cpp (the four typed fields), _period.cpp (rent period), _add.cpp (checking and adding a
// line), _post.cpp (posting to a saved invoice or booking, pinning to the favourites).
#include "records/modDataType_booking.h"
#include "records/modDataType_invoice.h"
#include "records/modDataType_item.h"

#include "app/widgets/ClosableWindow.h"

#include <QString>

class ImageWell;
class PagePanel;
class PaintedFrame;
class PopupMenu;
class TextField;
class QCheckBox;
class QKeyEvent;
class QLabel;
class QPushButton;

class frmInvAddItem : public ClosableDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one (layout, open step, shown) when none is open.
    static frmInvAddItem* instance();
    static frmInvAddItem* existing();  // without creating it; null once closing has begun

    // ---- controls --------------------------------------------------------------------------------
    QPushButton* cmdAdd = nullptr;
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdAddFavorite = nullptr;

    PaintedFrame* RoundRectangle1 = nullptr;  // item type and tax flag
    QLabel* lbItemType = nullptr;
    QLabel* txtItemType = nullptr;  // "STOCK", "NON-STOCK", "RENT", "SERVICE", "MISCELLANEOUS"
    QCheckBox* chbTaxable = nullptr;

    PaintedFrame* RoundRectangle2 = nullptr;  // item id, barcode, name, description
    QLabel* lbItemID = nullptr;
    QLabel* txtItemID = nullptr;
    QLabel* lbBarCode = nullptr;
    QLabel* txtBarCode = nullptr;
    QLabel* lbItemName = nullptr;
    QLabel* txtitemName = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* txtItemDesc = nullptr;

    PaintedFrame* RoundRectangle7 = nullptr;  // the picture
    ImageWell* imgItem = nullptr;

    PaintedFrame* RoundRectangle5 = nullptr;  // discount and amount
    QLabel* StaticText2 = nullptr;
    TextField* txtTrade_Disc_Amt_Per_Qty = nullptr;
    QLabel* lbTrade_Disc_Amt = nullptr;
    QLabel* txtTrade_Disc_Amt = nullptr;
    QLabel* lbDiscountRate = nullptr;
    QLabel* txtDiscountRate = nullptr;
    QLabel* lbAmt = nullptr;
    QLabel* txtAmt = nullptr;

    // Page 0: the sale page; page 1: the rent page.
    PagePanel* PagePanel1 = nullptr;
    PaintedFrame* RoundRectangle6 = nullptr;  // sale page
    QLabel* lbInv_Qty = nullptr;
    TextField* txtInv_Qty = nullptr;
    QLabel* StaticText3 = nullptr;  // "Available Qty. :"
    QLabel* txtAvailableQty = nullptr;
    QLabel* lbInv_Qty_Price = nullptr;
    TextField* txtInv_Qty_Price = nullptr;

    PaintedFrame* RoundRectangle3 = nullptr;  // rent page: period and time rule
    PagePanel* PagePanel2 = nullptr;          // page 0: date-time page; page 1: month page
    QLabel* StaticText6 = nullptr;
    PopupMenu* pmTimeRule = nullptr;  // "Hourly", "Daily", "Monthly"
    QLabel* StaticText4 = nullptr;
    QLabel* txtStartDate = nullptr;  // "YYYY-MM-DD HH:MM:SS"
    QLabel* StaticText5 = nullptr;
    QLabel* txtEndDate = nullptr;
    QPushButton* cmdChangeDate = nullptr;
    QLabel* StaticText8 = nullptr;
    PopupMenu* pmStartYear = nullptr;
    QLabel* StaticText9 = nullptr;
    PopupMenu* pmStartMonth = nullptr;
    QLabel* StaticText7 = nullptr;
    PopupMenu* pmEndYear = nullptr;
    QLabel* StaticText10 = nullptr;
    PopupMenu* pmEndMonth = nullptr;
    PaintedFrame* RoundRectangle4 = nullptr;  // rent page: period count and rent price
    QLabel* lbPeriodCount = nullptr;
    QLabel* txtPeriodQty = nullptr;
    QLabel* lbRentPrice = nullptr;
    TextField* txtRentPrice = nullptr;

    // Hidden, outside the visible area; nothing shows them.
    PopupMenu* pmStartHour = nullptr;
    PopupMenu* pmEndHour = nullptr;
    QPushButton* cmdStartDate = nullptr;
    QPushButton* cmdEndDate = nullptr;
    QCheckBox* chbDaily = nullptr;

    // ---- handlers --------------------------------------------------------------------------------
    // Key handlers get the key's character code (Return 13, Enter 3, Escape 27) and return false:
    // the key is never consumed.
    bool txtTrade_Disc_Amt_Per_Qty_KeyDown(int key);
    void txtTrade_Disc_Amt_Per_Qty_GotFocus();
    void txtTrade_Disc_Amt_Per_Qty_TextChange();
    void cmdAdd_Action();
    void cmdCancel_Action();
    void txtInv_Qty_Price_GotFocus();
    bool txtInv_Qty_Price_KeyDown(int key);
    void txtInv_Qty_Price_TextChange();
    void txtInv_Qty_GotFocus();
    bool txtInv_Qty_KeyDown(int key);
    void txtInv_Qty_TextChange();
    void txtRentPrice_GotFocus();
    bool txtRentPrice_KeyDown(int key);
    void txtRentPrice_TextChange();
    void pmTimeRule_Change();
    void cmdChangeDate_Action();
    void pmStartYear_Change();
    void pmStartMonth_Change();
    void pmEndYear_Change();
    void pmEndMonth_Change();
    void pmEndHour_Change();
    void cmdEndDate_Action();
    void cmdStartDate_Action();
    void pmStartHour_Change();
    void cmdAddFavorite_Action();
    void chbDaily_Action();
    void Event_Open();
    bool Event_KeyDown(int key);  // Escape closes the dialog

    // Loads the item (its id as decimal text) into the dialog; a quick-sale flag of 0 then shows it.
    // 1 when loaded; 0 on a database error and for an id that no item has (the dialog unchanged).
    int setInvoiceItem(const QString& itemId, int quickSale);
    // "INVOICE" or "BOOKING": where the add posts the line. Always 0.
    int setInvoiceItemListCallerType(const QString& callerType);
    // Checks the line and adds it (Return in the quantity field, "Add", quick sale).
    void cmdAdd_Click();

    // The message shown when a line cannot be stored on a saved document.
    static QString failureMessage();

    // Years offered by the four year pop-ups: 2007 up to at least the current year + 20.
    static int firstYear();
    static int lastYear();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    friend struct frmInvAddItemTestPeer;

    explicit frmInvAddItem(QWidget* parent = nullptr);
    void buildLayout();
    void bindEvents();

    // The add's steps (frmInvAddItem_add.cpp).
    void buildInvoiceLine(double lineDate, double rentStart, double rentEnd);
    void buildBookingLine(double lineDate, double rentStart, double rentEnd);
    QString itemNameWithDescription() const;
    QString withRentDateSuffix(const QString& name, double rentStart, double rentEnd) const;
    void addToUnsavedInvoice();
    void addToUnsavedBooking();
    void closingSteps();

    // Saved documents (frmInvAddItem_post.cpp). Each returns true when the line is stored; on false
    // nothing of it is kept and the failure has been shown.
    bool postToSavedInvoice(double lineDate);
    bool postToSavedBooking();
    bool set_Insert_Booking_Detail();
    bool set_Update_Booking_Master();

    // Rent period (frmInvAddItem_period.cpp).
    void Calcualte_Monthly_Period_Qty();
    void recomputeDiscountAndAmount();
    void writePeriodCount(double startSeconds, double endSeconds);
    void hourPopupChanged(bool start);
    void dateButtonPressed(bool start);

    // The four typed fields (frmInvAddItem_amount.cpp).
    void guardedRecompute(const TextField* changed);

    // ---- window state ----
    modDataType::InvoiceDetailItemStructure InvItem;
    QString CallerTypeDesc;
    modDataType::BookingDetailItemStructure bkgItem;
    modDataType::Bkg_Detail BkgDetail;
    modDataType::Bkg_Master BkgMaster;
    modDataType::Sales_Inv_Detail SalesInvDetail;
    modDataType::Sales_Inv SalesInvMaster;
    modDataType::Item_Favorite_Master_Structure Favorite_Master;

};
