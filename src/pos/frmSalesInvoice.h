#pragma once
// The sales screen: the program's default window, one instance for the whole run. Other windows
// and the data layer reach its controls as members of frmSalesInvoice::instance().
#include <QMainWindow>

class QLabel;
class QThread;

class frmSalesInvoice : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window on first use; the same instance afterwards.
    static frmSalesInvoice* instance();
    // The instance when it exists, without creating it.
    static frmSalesInvoice* existing();

    // Open event: runs once, after App::Event_Open has connected the database.
    void Event_Open();
    bool wasOpened() const { return opened_; }

    // Starts the document of the current mode over.
    void set_Form_Start_Over();

    // ---- controls ----
    QLabel* lbUserName = nullptr;  // name of the logged-in user (display only; rights use Session)
    QLabel* lbVendor_No = nullptr;    // purchase order: vendor id as bare decimal text
    QLabel* lbVendor_Name = nullptr;  // purchase order: vendor name

    // ---- background members ----
    QThread* ItemSearchThread = nullptr;  // type-ahead product search
    QThread* MailThread = nullptr;        // queued acknowledgment mails

private:
    explicit frmSalesInvoice(QWidget* parent = nullptr);
    bool opened_ = false;
};
