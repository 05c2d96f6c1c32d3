#include "backoffice/frmVendorMaster.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmVendorMasterList.h"
#include "data/modDBE_company.h"
#include "data/modDBE_party.h"
#include "data/modDBE_reference.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace DialogParts;

namespace {

constexpr int kCompanyRow = 100;  // the company settings row
const QColor kDark(0x33, 0x33, 0x33);
const QString kOpenTag = QStringLiteral("frmVendorMaster.EventHandles.Open()");

// A yes/no question before a write: "Save" (the default) or "Cancel".
bool askSave(const QString& message)
{
    return modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Save"), QStringLiteral("Cancel"), QString(),
                                        message, QString(), 0, 1)
           == 1;
}

}  // namespace

frmVendorMaster::frmVendorMaster(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmVendorMaster"));
    setWindowTitle(QStringLiteral("Vendor Info"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(775, 518);
    CreateControls();
    Event_Open();
}

void frmVendorMaster::CreateControls()
{
    StaticText17 = label(this, "StaticText17", QStringLiteral("Vendor Information"), QRect(0, 8, 775, 26), Qt::black,
                         Qt::AlignCenter);
    setTextPixels(StaticText17, 18, true);
    cmdNew = button(this, "cmdNew", QStringLiteral("New"), QRect(20, 42, 120, 30));
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(150, 42, 120, 30));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(635, 42, 120, 30));

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(20, 82, 735, 40), kDark);
    StaticText1 = label(this, "StaticText1", QStringLiteral("ID"), QRect(32, 91, 30, 22), Qt::white);
    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(66, 88, 160, 28), QColor(0x32, 0x8F, 0x21));
    lbVendorID = named(new ClickableLabel(this), "lbVendorID", QRect(74, 91, 146, 22));
    setTextColor(lbVendorID, Qt::white);

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 132, 420, 370), kDark);
    const auto caption = [this](const char* name, const char* text, int top) {
        auto* l = label(this, name, QString::fromLatin1(text), QRect(30, top, 80, 22), Qt::white);
        return l;
    };
    StaticText2 = caption("StaticText2", "Company", 142);
    txtCompany = named(new QLineEdit(this), "txtCompany", QRect(114, 142, 316, 24));
    StaticText3 = caption("StaticText3", "Address", 172);
    txtAddress = named(new QPlainTextEdit(this), "txtAddress", QRect(114, 172, 316, 60));
    txtAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    StaticText4 = caption("StaticText4", "City", 238);
    txtCity = named(new QLineEdit(this), "txtCity", QRect(114, 238, 316, 24));
    StaticText5 = caption("StaticText5", "State", 268);
    txtState = named(new QLineEdit(this), "txtState", QRect(114, 268, 316, 24));
    StaticText6 = caption("StaticText6", "Country", 298);
    txtCountry = named(new QLineEdit(this), "txtCountry", QRect(114, 298, 316, 24));
    StaticText7 = caption("StaticText7", "Postal", 328);
    txtPostal = named(new QLineEdit(this), "txtPostal", QRect(114, 328, 316, 24));
    StaticText8 = caption("StaticText8", "Phone", 358);
    txtPhone = named(new QLineEdit(this), "txtPhone", QRect(114, 358, 316, 24));
    StaticText9 = caption("StaticText9", "Fax", 388);
    txtFax = named(new QLineEdit(this), "txtFax", QRect(114, 388, 316, 24));
    StaticText10 = caption("StaticText10", "Email", 418);
    txtEmail = named(new QLineEdit(this), "txtEmail", QRect(114, 418, 316, 24));
    StaticText11 = caption("StaticText11", "Commets", 448);
    txtComments = named(new QPlainTextEdit(this), "txtComments", QRect(114, 448, 316, 46));
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(456, 132, 299, 120), kDark);
    StaticText14 = label(this, "StaticText14", QStringLiteral("Contact Information"), QRect(466, 140, 279, 22), Qt::white);
    StaticText12 = label(this, "StaticText12", QStringLiteral("Name"), QRect(466, 174, 60, 22), Qt::white);
    txtContactName = named(new QLineEdit(this), "txtContactName", QRect(530, 174, 215, 24));
    StaticText13 = label(this, "StaticText13", QStringLiteral("Phone"), QRect(466, 210, 60, 22), Qt::white);
    txtContactPhone = named(new QLineEdit(this), "txtContactPhone", QRect(530, 210, 215, 24));

    RoundRectangle5 = roundRect(this, "RoundRectangle5", QRect(456, 264, 299, 90), QColor(0xE6, 0xE6, 0xE6));
    RoundRectangle5->setBorder(Qt::black, 1);
    StaticText15 = label(this, "StaticText15", QStringLiteral("Purchase Information"), QRect(466, 272, 279, 22), Qt::black);
    StaticText16 = label(this, "StaticText16", QStringLiteral("Term"), QRect(466, 308, 60, 22), Qt::black);
    pmPaymentTerm = named(new PopupMenu(this), "pmPaymentTerm", QRect(530, 306, 215, 26));
    for (QLabel* l : findChildren<QLabel*>())
        if (l != StaticText17)
            setTextPixels(l, 13, l == StaticText14 || l == StaticText15);

    lbVendorID->onMouseDown = [this](int x, int y) {
        return guarded("frmVendorMaster.lbVendorID_MouseDown", [&] { return lbVendorID_MouseDown(x, y); });
    };
    connect(cmdNew, &QPushButton::clicked, this, [this] { guardedRun("frmVendorMaster.cmdNew_Action", [this] { cmdNew_Action(); }); });
    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guardedRun("frmVendorMaster.cmdProcess_Action", [this] { cmdProcess_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { guardedRun("frmVendorMaster.cmdExit_Action", [this] { cmdExit_Action(); }); });
    setTabOrder(txtCompany, txtAddress);
    setTabOrder(txtAddress, txtCity);
    setTabOrder(txtCity, txtState);
    setTabOrder(txtState, txtCountry);
    setTabOrder(txtCountry, txtPostal);
    setTabOrder(txtPostal, txtPhone);
    setTabOrder(txtPhone, txtFax);
    setTabOrder(txtFax, txtEmail);
    setTabOrder(txtEmail, txtComments);
    setTabOrder(txtComments, txtContactName);
    setTabOrder(txtContactName, txtContactPhone);
    setTabOrder(txtContactPhone, pmPaymentTerm);
    txtAddress->setTabChangesFocus(true);
    txtComments->setTabChangesFocus(true);
}

void frmVendorMaster::Event_Open()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from payment_terms"));
    if (count.next() && count.intAt(0) > 0) {
        const QString sql = QStringLiteral("select payment_terms_name from payment_terms order by payment_terms_ID");
        SqlStatement rs = db.prepare(sql);
        if (rs.isValid()) {
            App::populatePopUpMenuWithRecordset(pmPaymentTerm, rs, QStringLiteral("N/A"));
        }
        if (!rs.isValid() || rs.failed()) {
            db.logError(kOpenTag);
            modGlobal::WriteLog(kOpenTag + QStringLiteral(" SQL: "), sql);
            pmPaymentTerm->DeleteAllRows();
        }
    }
    Clear_Vendor_Form();
    txtCompany->setFocus();
}

void frmVendorMaster::Clear_Vendor_Form()
{
    lbVendorID->clear();
    for (QLineEdit* field : {txtCompany, txtCity, txtState, txtCountry, txtPostal, txtPhone, txtFax, txtEmail,
                             txtContactName, txtContactPhone})
        field->clear();
    txtAddress->clear();
    txtComments->clear();
    if (pmPaymentTerm->ListCount() > 0)
        pmPaymentTerm->setListIndex(0);
}

bool frmVendorMaster::lbVendorID_MouseDown(int, int)
{
    frmVendorMasterList::instance()->setVendorListCallerType(QStringLiteral("VendorForm"));
    return false;
}

void frmVendorMaster::cmdNew_Action()
{
    Clear_Vendor_Form();
}

void frmVendorMaster::fillRecord(double now)
{
    modDataType::Vendor_Master_Structure& v = VendorMaster;
    v.Vendor_Name = txtCompany->text();
    v.Vendor_Address = txtAddress->toPlainText();
    v.Vendor_City = txtCity->text();
    v.Vendor_State = txtState->text();
    v.Vendor_Postal = txtPostal->text();
    v.Vendor_Country = txtCountry->text();
    v.country_ID = 0;
    v.Vendor_Phone = txtPhone->text();
    v.Vendor_Fax = txtFax->text();
    v.Vendor_Email = txtEmail->text();
    v.Vendor_Contact_Name = txtContactName->text();
    v.Vendor_Contact_Phone = txtContactPhone->text();
    v.Vendor_Payment_Type = QString();
    const QString term = pmPaymentTerm->Text();
    v.Vendor_Payment_Terms = term == QLatin1String("N/A") ? QString() : term;
    v.payment_terms_id = modDBE::getPayment_Terms_ID(term);
    v.vendor_discount = 0;
    v.vendor_credit_limit = 0;
    v.vendor_balance = 0;
    v.vendor_fc_balance = 0;
    v.Vendor_Currency_Code = QString();
    v.Currency_Code = QString();
    v.Currency_Symbol = modDBE::getCompany_Master_Currency_Symbol(kCompanyRow);
    v.Currency_Name = QString();
    v.foreign_currency_flag = 0;
    v.vendor_inactive_flag = 0;
    v.Vendor_Comments = txtComments->toPlainText();
    v.AP_Account_No = QString();
    v.allow_delete_flag = 0;
    v.Vendor_OB_Ledger_No = QString();
    v.vendor_ob_amount = 0;
    v.Vendor_OB_Type = QString();
    v.Vendor_OB_Document_No = QString();
    v.Company_Prefix = "CP";
    v.last_update = now;
}

void frmVendorMaster::cmdProcess_Action()
{
    const double now = modGlobal::nowSeconds();
    if (txtCompany->text().isEmpty()) {
        txtCompany->setFocus();
        return;
    }
    fillRecord(now);
    if (lbVendorID->text().isEmpty()) {
        if (!askSave(QStringLiteral("Do you want to add a new ventor ?")))
            return;
        VendorMaster.vendor_id = modDBE::getTheLast_Vendor_Master_ID();
        int stored = 0;
        if (VendorMaster.vendor_id != 0 && modDBE::Insert_Vendor_Master(VendorMaster, &stored) == 1) {
            // The insert takes the next id itself: show the one it took.
            VendorMaster.vendor_id = stored;
            showOk(QStringLiteral("Add new record complete"));
            lbVendorID->setText(QString::number(VendorMaster.vendor_id));
        } else {
            showOk(QStringLiteral("Add new record fail"));
        }
        return;
    }
    if (!askSave(QStringLiteral("Do you want to save ?")))
        return;
    VendorMaster.vendor_id = int(modGlobal::leadingNumber(lbVendorID->text()));
    if (modDBE::Update_Vendor_Master(VendorMaster) == 1) {
        showOk(QStringLiteral("Save complete"));
        lbVendorID->setText(QString::number(VendorMaster.vendor_id));
    } else {
        showOk(QStringLiteral("Save fail"));
    }
}

void frmVendorMaster::cmdExit_Action()
{
    closeWindow();
}

bool frmVendorMaster::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmVendorMaster::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmVendorMaster.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    ClosableWindow::keyPressEvent(event);
}
