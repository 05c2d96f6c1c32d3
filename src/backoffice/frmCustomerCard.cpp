#include "backoffice/frmCustomerCard.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmCurrencyMaster.h"
#include "backoffice/frmCustomerCardList.h"
#include "data/modDBE_party.h"
#include "data/modDBE_reference.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>

using namespace DialogParts;

namespace {

const QColor kGroup(51, 51, 51);
const QColor kIdBlue(0, 128, 255);
const QString kNotDefined = QStringLiteral("NOT DEFINE YET");

QLabel* caption(QWidget* parent, const char* name, const char* text, const QRect& place)
{
    return label(parent, name, QString::fromLatin1(text), place, Qt::white);
}

QLineEdit* field(QWidget* parent, const char* name, const QRect& place, int maxLength = 0)
{
    auto* f = named(new QLineEdit(parent), name, place);
    if (maxLength > 0)
        f->setMaxLength(maxLength);
    return f;
}

// A text area with a vertical scroll bar; typing or pasting beyond the limit is cut off.
QPlainTextEdit* area(QWidget* parent, const char* name, const QRect& place, int limit)
{
    auto* a = named(new QPlainTextEdit(parent), name, place);
    a->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    a->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QObject::connect(a, &QPlainTextEdit::textChanged, a, [a, limit] {
        const QString text = a->toPlainText();
        if (text.size() <= limit)
            return;
        int cut = limit;
        if (cut > 0 && text.at(cut - 1).isHighSurrogate())
            --cut;  // never half a character
        a->setPlainText(text.left(cut));
        QTextCursor c = a->textCursor();
        c.movePosition(QTextCursor::End);
        a->setTextCursor(c);
    });
    return a;
}

// A hidden control of the "Others" page: right-aligned black caption.
QLabel* hiddenCaption(QWidget* parent, const char* name, const char* text, const QRect& place)
{
    QLabel* l = label(parent, name, QString::fromLatin1(text), place, Qt::black, Qt::AlignRight | Qt::AlignVCenter);
    l->hide();
    return l;
}

QLineEdit* hiddenField(QWidget* parent, const char* name, const QRect& place)
{
    QLineEdit* f = field(parent, name, place);
    f->hide();
    return f;
}

}  // namespace

frmCustomerCard::frmCustomerCard(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmCustomerCard"));
    setWindowTitle(QStringLiteral("Customer Information"));
    // No close, minimise or maximise button: "Exit" and Esc close the card.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(783, 517);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    setFont(f);
    buildLayout();
    Event_Open();
    show();
}

void frmCustomerCard::buildLayout()
{
    cmdAddNew = button(this, "cmdAddNew", QStringLiteral("New"), QRect(20, 12, 90, 26));
    cmdSave = button(this, "cmdSave", QStringLiteral("Save"), QRect(118, 12, 90, 26));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(673, 12, 90, 26));

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 46, 743, 38), kGroup);
    StaticText1 = caption(RoundRectangle1, "StaticText1", "ID", QRect(12, 7, 30, 24));
    RoundRectangle2 = roundRect(RoundRectangle1, "RoundRectangle2", QRect(46, 5, 160, 28), kIdBlue);
    txtCustID = named(new ClickableLabel(QStringLiteral("XXXXXXXX"), RoundRectangle2), "txtCustID", QRect(8, 2, 144, 24));
    setTextColor(txtCustID, Qt::white);
    lbLast_Update = label(RoundRectangle1, "lbLast_Update", QStringLiteral("XXXXXXXXXXXXXXX"), QRect(440, 7, 290, 24),
                          Qt::white, Qt::AlignRight | Qt::AlignVCenter);

    TabPanel1 = named(new QTabWidget(this), "TabPanel1", QRect(20, 94, 743, 408));
    auto* billing = new QWidget();
    auto* shipping = new QWidget();
    auto* others = new QWidget();
    TabPanel1->addTab(billing, QStringLiteral("Billing Info"));
    TabPanel1->addTab(shipping, QStringLiteral("Shipping Info"));
    TabPanel1->addTab(others, QStringLiteral("Others"));

    // Billing: the address on the left, the ways to reach the customer on the right.
    RoundRectangle3 = roundRect(billing, "RoundRectangle3", QRect(10, 10, 430, 336), kGroup);
    RoundRectangle4 = roundRect(billing, "RoundRectangle4", QRect(450, 10, 275, 128), kGroup);
    StaticText2 = caption(billing, "StaticText2", "Name", QRect(22, 22, 80, 24));
    txtCustName = field(billing, "txtCustName", QRect(110, 22, 316, 24), 50);
    StaticText19 = caption(billing, "StaticText19", "Company", QRect(22, 56, 80, 24));
    txtCustomerCompany = field(billing, "txtCustomerCompany", QRect(110, 56, 316, 24));
    StaticText3 = caption(billing, "StaticText3", "Address", QRect(22, 90, 80, 24));
    txtCustAddress = area(billing, "txtCustAddress", QRect(110, 90, 316, 150), 250);
    StaticText4 = caption(billing, "StaticText4", "City", QRect(22, 250, 80, 24));
    txtCustCity = field(billing, "txtCustCity", QRect(110, 250, 120, 24));
    StaticText5 = caption(billing, "StaticText5", "State", QRect(240, 250, 50, 24));
    txtCustState = field(billing, "txtCustState", QRect(296, 250, 130, 24));
    StaticText6 = caption(billing, "StaticText6", "Country", QRect(22, 284, 80, 24));
    txtCustCountry = field(billing, "txtCustCountry", QRect(110, 284, 120, 24));
    StaticText7 = caption(billing, "StaticText7", "Postal", QRect(240, 284, 50, 24));
    txtCustPostal = field(billing, "txtCustPostal", QRect(296, 284, 130, 24));
    StaticText8 = caption(billing, "StaticText8", "Phone", QRect(462, 22, 60, 24));
    txtCustPhone = field(billing, "txtCustPhone", QRect(526, 22, 186, 24));
    StaticText9 = caption(billing, "StaticText9", "Fax", QRect(462, 56, 60, 24));
    txtCustFax = field(billing, "txtCustFax", QRect(526, 56, 186, 24));
    StaticText10 = caption(billing, "StaticText10", "Email", QRect(462, 90, 60, 24));
    txtCustEmail = field(billing, "txtCustEmail", QRect(526, 90, 186, 24));

    // Shipping.
    RoundRectangle5 = roundRect(shipping, "RoundRectangle5", QRect(10, 10, 430, 336), kGroup);
    cmdSameAsBilling = button(shipping, "cmdSameAsBilling", QStringLiteral("Same as billing"), QRect(450, 20, 150, 28));
    StaticText28 = caption(shipping, "StaticText28", "Name", QRect(22, 22, 80, 24));
    txtCustShippingName = field(shipping, "txtCustShippingName", QRect(110, 22, 316, 24), 50);
    StaticText27 = caption(shipping, "StaticText27", "Company", QRect(22, 56, 80, 24));
    txtCustShippingCompany = field(shipping, "txtCustShippingCompany", QRect(110, 56, 316, 24));
    StaticText26 = caption(shipping, "StaticText26", "Address", QRect(22, 90, 80, 24));
    txtCustShippingAddress = area(shipping, "txtCustShippingAddress", QRect(110, 90, 316, 150), 250);
    StaticText25 = caption(shipping, "StaticText25", "City", QRect(22, 250, 80, 24));
    txtCustShippingCity = field(shipping, "txtCustShippingCity", QRect(110, 250, 120, 24));
    StaticText24 = caption(shipping, "StaticText24", "State", QRect(240, 250, 50, 24));
    txtCustShippingState = field(shipping, "txtCustShippingState", QRect(296, 250, 130, 24));
    StaticText23 = caption(shipping, "StaticText23", "Country", QRect(22, 284, 80, 24));
    txtCustShippingCountry = field(shipping, "txtCustShippingCountry", QRect(110, 284, 120, 24));
    StaticText22 = caption(shipping, "StaticText22", "Postal", QRect(240, 284, 50, 24));
    txtCustShippingPostal = field(shipping, "txtCustShippingPostal", QRect(296, 284, 130, 24));

    // Others: barcode and comments; the contact, discount, credit limit, balance and currency
    // controls are hidden and carry a loaded customer's values through to the save.
    RoundRectangle6 = roundRect(others, "RoundRectangle6", QRect(10, 10, 430, 48), kGroup);
    StaticText18 = caption(others, "StaticText18", "Barcode", QRect(22, 22, 80, 24));
    txtCustBarCode = field(others, "txtCustBarCode", QRect(110, 22, 316, 24));
    RoundRectangle7 = roundRect(others, "RoundRectangle7", QRect(10, 68, 430, 180), kGroup);
    StaticText14 = caption(others, "StaticText14", "Comments", QRect(22, 80, 80, 24));
    txtCustComments = area(others, "txtCustComments", QRect(110, 80, 316, 156), 300);
    StaticText12 = hiddenCaption(others, "StaticText12", "Contact Name", QRect(450, 22, 100, 24));
    txtContactName = hiddenField(others, "txtContactName", QRect(556, 22, 160, 24));
    StaticText13 = hiddenCaption(others, "StaticText13", "Contact Phone", QRect(450, 56, 100, 24));
    txtContactPhone = hiddenField(others, "txtContactPhone", QRect(556, 56, 160, 24));
    StaticText15 = hiddenCaption(others, "StaticText15", "Discount %", QRect(450, 90, 100, 24));
    txtCustDiscount = hiddenField(others, "txtCustDiscount", QRect(556, 90, 160, 24));
    StaticText16 = hiddenCaption(others, "StaticText16", "Credit Limit", QRect(450, 124, 100, 24));
    txtCustCreditLimit = hiddenField(others, "txtCustCreditLimit", QRect(556, 124, 160, 24));
    StaticText17 = hiddenCaption(others, "StaticText17", "Balance", QRect(450, 158, 100, 24));
    txtCustBalance = hiddenField(others, "txtCustBalance", QRect(556, 158, 160, 24));
    txtCustBalance->setReadOnly(true);
    setBaseColor(txtCustBalance, QColor(230, 230, 230));
    StaticText20 = hiddenCaption(others, "StaticText20", "Currency", QRect(450, 192, 100, 24));
    pmCurrencyName = named(new PopupMenu(others), "pmCurrencyName", QRect(556, 192, 100, 24));
    pmCurrencyName->hide();
    cmdCurrencyEdit = button(others, "cmdCurrencyEdit", QStringLiteral("Edit"), QRect(662, 192, 54, 24));
    cmdCurrencyEdit->hide();

    auto action = [this](QPushButton* b, void (frmCustomerCard::*handler)(), const char* tag) {
        connect(b, &QPushButton::clicked, this,
                [this, handler, tag] { guardedRun(tag, [this, handler] { (this->*handler)(); }); });
    };
    action(cmdAddNew, &frmCustomerCard::cmdAddNew_Action, "frmCustomerCard.cmdAddNew_Action");
    action(cmdSave, &frmCustomerCard::cmdSave_Action, "frmCustomerCard.cmdSave_Action");
    action(cmdExit, &frmCustomerCard::cmdExit_Action, "frmCustomerCard.cmdExit_Action");
    action(cmdSameAsBilling, &frmCustomerCard::cmdSameAsBilling_Action, "frmCustomerCard.cmdSameAsBilling_Action");
    action(cmdCurrencyEdit, &frmCustomerCard::cmdCurrencyEdit_Action, "frmCustomerCard.cmdCurrencyEdit_Action");
    txtCustID->onMouseDown = [this](int x, int y) {
        return guarded("frmCustomerCard.txtCustID_MouseDown", [&] { return txtCustID_MouseDown(x, y); });
    };
}

// ---- opening, clearing, keys, closing -------------------------------------------------------------------

void frmCustomerCard::Event_Open()
{
    SqlConnection& db = App::RSysDB();
    const QString tag = QStringLiteral("frmCurrencyMaster.EventHandles.Open()");
    const QString countSql = QStringLiteral("select count(*) counter from Currency_master");
    const QString namesSql = QStringLiteral("select currency_name from currency_master order by currency_ID asc");
    SqlStatement count = db.prepare(countSql);
    if (!count.next()) {
        db.logError(tag);
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), countSql);
    } else if (count.intAt(QStringLiteral("counter")) > 0) {
        SqlStatement names = db.prepare(namesSql);
        if (!names.isValid()) {
            db.logError(tag);
            modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), namesSql);
        } else {
            App::populatePopUpMenuWithRecordset(pmCurrencyName, names, QStringLiteral("N/A"));
            if (names.failed()) {
                pmCurrencyName->DeleteAllRows();
                db.logError(tag);
                modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), namesSql);
            }
        }
    }
    ClearCustomerCard_Form();
    txtCustName->setFocus();
}

void frmCustomerCard::ClearCustomerCard_Form()
{
    txtCustID->clear();
    for (QLineEdit* f : {txtCustName, txtCustomerCompany})
        f->clear();
    txtCustAddress->clear();
    for (QLineEdit* f : {txtCustCity, txtCustState, txtCustCountry, txtCustPostal, txtCustPhone, txtCustFax,
                         txtCustEmail, txtCustBarCode, txtContactName, txtContactPhone})
        f->clear();
    for (QLineEdit* f : {txtCustDiscount, txtCustCreditLimit, txtCustBalance})
        f->setText(QStringLiteral("0"));
    txtCustComments->clear();
    lbLast_Update->clear();
    txtCustShippingName->clear();
    txtCustShippingCompany->clear();
    txtCustShippingAddress->clear();
    for (QLineEdit* f : {txtCustShippingCity, txtCustShippingState, txtCustShippingCountry, txtCustShippingPostal})
        f->clear();
}

void frmCustomerCard::cmdAddNew_Action()
{
    ClearCustomerCard_Form();
    txtCustName->setFocus();
}

void frmCustomerCard::cmdExit_Action()
{
    closeWindow();
}

bool frmCustomerCard::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmCustomerCard::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmCustomerCard.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}

// ---- the other handlers -------------------------------------------------------------------------------

void frmCustomerCard::cmdSameAsBilling_Action()
{
    txtCustShippingCompany->setText(txtCustomerCompany->text());
    txtCustShippingName->setText(txtCustName->text());
    txtCustShippingAddress->setPlainText(txtCustAddress->toPlainText());
    txtCustShippingPostal->setText(txtCustPostal->text());
    txtCustShippingCity->setText(txtCustCity->text());
    txtCustShippingCountry->setText(txtCustCountry->text());
    txtCustShippingState->setText(txtCustState->text());
}

bool frmCustomerCard::txtCustID_MouseDown(int, int)
{
    frmCustomerCardList::instance()->setCustomerListCallerType(QStringLiteral("CustomerMaster"));
    return false;
}

void frmCustomerCard::cmdCurrencyEdit_Action()
{
    frmCurrencyMaster::instance()->setCurrencyMasterCallerType(QStringLiteral("CUSTOMER_MASTER_FORM"));
}

// ---- save -------------------------------------------------------------------------------------------------

void frmCustomerCard::cmdSave_Action()
{
    auto dialog = [](const QString& message) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message, QString(),
                                     0, 1);
    };
    if (txtCustName->text().isEmpty()) {
        dialog(QStringLiteral("Customer name cannot be blank"));
        txtCustName->setFocus();
        return;
    }
    const bool insert = txtCustID->text().isEmpty();
    modDataType::Customer_Master_Structure& c = CustMaster;
    if (insert) {
        c.Customer_ID = modDBE::getTheLastCustomerMasterID();
        c.Customer_Code = QStringLiteral("CUC") + QString::number(c.Customer_ID);
    } else {
        c.Customer_ID = int(modGlobal::leadingNumber(txtCustID->text()));
    }

    // What both the insert and the update write.
    c.Customer_Barcode = txtCustBarCode->text();
    c.Customer_Name = txtCustName->text();
    c.Customer_Address = txtCustAddress->toPlainText();
    c.Customer_City = txtCustCity->text();
    c.Customer_State = txtCustState->text();
    c.Customer_Postal = txtCustPostal->text();
    c.Customer_Counttry = txtCustCountry->text();
    c.Customer_Phone = txtCustPhone->text();
    c.Customer_Fax = txtCustFax->text();
    c.Customer_Email = txtCustEmail->text();
    c.Customer_Contact_Name = txtContactName->text();
    c.Customer_Contact_Phone = txtContactPhone->text();
    c.customer_Discount = modGlobal::leadingNumber(txtCustDiscount->text());
    c.customer_credit_Limit = modGlobal::leadingNumber(txtCustCreditLimit->text());
    const QString currency = pmCurrencyName->Text();  // "" for a pop-up without entries
    c.Customer_Currency_Code = QStringLiteral("CUR") + QString::number(modDBE::getCurrencyID(currency));
    c.Currency_Code = QStringLiteral("CUR") + QString::number(modDBE::getCurrencyID(currency));
    c.Currency_Symbol = currency;
    c.Currency_Name = currency;
    c.Customer_Comments = txtCustComments->toPlainText();
    c.Customer_Company = txtCustomerCompany->text();
    c.Customer_Shipping_Company = txtCustShippingCompany->text();
    c.Customer_Shipping_Name = txtCustShippingName->text();
    c.Customer_Shipping_Address = txtCustShippingAddress->toPlainText();
    c.Customer_Shipping_Postal = txtCustShippingPostal->text();
    c.Customer_Shipping_City = txtCustShippingCity->text();
    c.Customer_Shipping_Country = txtCustShippingCountry->text();
    c.Customer_Shipping_State = txtCustShippingState->text();

    if (!insert) {
        if (modDBE::Update_Customer_Master(c) == 1)
            dialog(QStringLiteral("Save complete"));
        else
            MessageService::showBox(QStringLiteral("Fail to update customer recorder"));
        return;
    }

    // A new customer: the balances from the card and the fixed values of a new row.
    c.customer_Balance = modGlobal::leadingNumber(txtCustBalance->text());
    c.customer_FC_Balance = modGlobal::leadingNumber(txtCustBalance->text());
    c.Country_ID = 1;
    c.Payment_Term_ID = 1;
    c.foreign_currency_flag = 1;
    c.customer_inactive_flag = 0;
    c.allow_delete_flag = 1;
    c.customer_OB_amount = 0;
    c.customer_addressFlag = 0;
    c.customer_CPRFlag = 0;
    c.Customer_Payment_Type = kNotDefined;
    c.Customer_Payment_Term = kNotDefined;
    c.Employee_ID = kNotDefined;
    c.Sales_Person_Name = kNotDefined;
    c.AR_Account_No = kNotDefined;
    c.Accrual_Account_No = kNotDefined;
    c.Customer_OB_Ledger_No = kNotDefined;
    c.Customer_OB_Type = kNotDefined;
    c.Customer_OB_Documnet_No = kNotDefined;
    c.Customer_Grade = kNotDefined;
    c.Company_Prefix = kNotDefined;
    c.Customer_FlatNo = kNotDefined;
    c.Customer_Building = kNotDefined;
    c.Customer_Block = kNotDefined;
    c.Customer_Road = kNotDefined;
    c.Customer_Contact_Designation = kNotDefined;
    c.Customer_Contact_Site = kNotDefined;
    c.Customer_Contact_Remarks = kNotDefined;
    c.Customer_Owner_Name = kNotDefined;
    c.Customer_Owner_CPRNO = kNotDefined;
    // A next id of 0 is a database error: nothing is stored under it.
    if (c.Customer_ID == 0 || modDBE::Insert_Customer_Master(c) != 1) {
        MessageService::showBox(QStringLiteral("Fail to add new customer recorder"));
        return;
    }
    txtCustID->setText(QString::number(c.Customer_ID));
    dialog(QStringLiteral("Add new customer complete"));
}
