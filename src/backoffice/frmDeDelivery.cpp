#include "backoffice/frmDeDelivery.h"

#include "app/MessageService.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "backoffice/frmCustomerCardList.h"
#include "backoffice/frmDeDeliveryMasterList.h"
#include "backoffice/modDBE_return_ui.h"
#include "data/DbeSupport.h"
#include "data/modDBE_return.h"

#include "backoffice/frmItemList.h"

#include <QCloseEvent>
#include <QHeaderView>
#include <QPlainTextEdit>
#include <vector>

using namespace DialogParts;
using DbeSupport::wholeNumber;

namespace {

const QString kHeadings = QStringLiteral(
    "Item No\tName\tRent Start Date\tRent End Date\tRented Qty\tSales_Inv_DTL_ID\tSales_Inv_No\tCust_ID\tNow\tExpired");
const QString kWidths = QStringLiteral("10%,20%,16%,16%,10%,16%,10%,10%,10%,10%");

ClickableLabel* plusLabel(QWidget* parent, const char* name, const QRect& place)
{
    auto* l = named(new ClickableLabel(QStringLiteral("+"), parent), name, place);
    l->setAlignment(Qt::AlignCenter);
    setTextPixels(l, 18, true);
    return l;
}

ListBox* lineList(QWidget* parent, const char* name, const QRect& place)
{
    auto* l = named(new ListBox(10, parent), name, place);
    l->setHeadings(kHeadings);
    l->setColumnWidths(kWidths);
    l->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    l->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    return l;
}

// A line row read back into the record, as both lists hold their cells.
void readRow(const ListBox* list, int row, modDataType::DeDelivery_Detail_Structure& d)
{
    d.Item_No = list->Cell(row, 0);
    d.Item_Name = list->Cell(row, 1);
    d.Rent_Start_Date = modGlobal::ConvertSQLDateTimeToDouble(list->Cell(row, 2));
    d.Rent_End_Date = modGlobal::ConvertSQLDateTimeToDouble(list->Cell(row, 3));
    d.Sales_Inv_Qty = wholeNumber(list->Cell(row, 4));
    d.Sales_Inv_DTL_ID = wholeNumber(list->Cell(row, 5));
    d.Sales_Inv_No = list->Cell(row, 6);
    d.Cust_ID = modDBE::customerIdOfCode(list->Cell(row, 7));
    d.DeDelivery_Date = modGlobal::ConvertSQLDateTimeToDouble(list->Cell(row, 8));
}

}  // namespace

frmDeDelivery::frmDeDelivery(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmDeDelivery"));
    setWindowTitle(QStringLiteral("DeDelivery From"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                   | Qt::WindowMinimizeButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(1035, 634);
    buildLayout();
}

void frmDeDelivery::buildLayout()
{
    lbDeDelivery_No = label(this, "lbDeDelivery_No", QStringLiteral("DeDelivery No."), QRect(10, 12, 100, 26));
    txtDeDelivery_No = named(new QLineEdit(this), "txtDeDelivery_No", QRect(112, 12, 150, 26));
    lbSearchDeDelivery = plusLabel(this, "lbSearchDeDelivery", QRect(264, 12, 22, 26));
    lbItemBarcode = label(this, "lbItemBarcode", QStringLiteral("Item Barcode"), QRect(300, 12, 90, 26));
    txtItem_Barcode = named(new TextField(this), "txtItem_Barcode", QRect(392, 12, 180, 26));
    lbSearchProduct = plusLabel(this, "lbSearchProduct", QRect(574, 12, 22, 26));
    lbDate = label(this, "lbDate", QStringLiteral("Date"), QRect(620, 12, 40, 26));
    txtDeDeliveryDate = named(new QLineEdit(this), "txtDeDeliveryDate", QRect(662, 12, 170, 26));
    lbCust_No = label(this, "lbCust_No", QStringLiteral("Cust. No"), QRect(10, 46, 100, 26));
    txtCust_No = named(new QLineEdit(this), "txtCust_No", QRect(112, 46, 150, 26));
    lbCust_Name = label(this, "lbCust_Name", QStringLiteral("Cust. Name"), QRect(10, 80, 100, 26));
    txtCust_Name = named(new QLineEdit(this), "txtCust_Name", QRect(112, 80, 460, 26));
    lbSearchCustomer = plusLabel(this, "lbSearchCustomer", QRect(574, 80, 22, 26));
    txtComments = named(new QPlainTextEdit(this), "txtComments", QRect(620, 46, 405, 60));
    txtComments->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    StaticText2 = label(this, "StaticText2", QStringLiteral("Confirmed Return List"), QRect(10, 114, 400, 22),
                        QColor(0x80, 0x40, 0x00));
    lbConfirmedDedeliveryList = lineList(this, "lbConfirmedDedeliveryList", QRect(10, 138, 1015, 200));
    StaticText1 = label(this, "StaticText1", QStringLiteral("Not Yet Return The Rented Product List"),
                        QRect(10, 346, 400, 22), QColor(0xFF, 0x00, 0x00));
    lbDedeliveryList = lineList(this, "lbDedeliveryList", QRect(10, 370, 1015, 200));

    cmdNew = button(this, "cmdNew", QStringLiteral("New"), QRect(300, 584, 110, 36));
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(420, 584, 110, 36));
    cmdStartOver = button(this, "cmdStartOver", QStringLiteral("Start Over"), QRect(540, 584, 110, 36));

    for (QLabel* l : {lbDeDelivery_No, lbItemBarcode, lbDate, lbCust_No, lbCust_Name, StaticText1, StaticText2})
        setTextPixels(l, 13, l == StaticText1 || l == StaticText2);

    tmrlbSearchDeDelivery = new Timer(Timer::Off, 300, this);
    tmrSearchCustomer = new Timer(Timer::Off, 300, this);
    tmrSeachProduct = new Timer(Timer::Off, 300, this);
    tmrlbSearchDeDelivery->setObjectName(QStringLiteral("tmrlbSearchDeDelivery"));
    tmrSearchCustomer->setObjectName(QStringLiteral("tmrSearchCustomer"));
    tmrSeachProduct->setObjectName(QStringLiteral("tmrSeachProduct"));
    tmrlbSearchDeDelivery->onAction = [this] { blink(lbSearchDeDelivery); };
    tmrSearchCustomer->onAction = [this] { blink(lbSearchCustomer); };
    tmrSeachProduct->onAction = [this] { blink(lbSearchProduct); };
    for (ClickableLabel* l : {lbSearchDeDelivery, lbSearchCustomer, lbSearchProduct})
        l->installEventFilter(this);

    lbSearchDeDelivery->onClick = [this] {
        guardedRun("frmDeDelivery.lbSearchDeDelivery_MouseDown", [this] { lbSearchDeDelivery_MouseDown(); });
    };
    lbSearchCustomer->onClick = [this] {
        guardedRun("frmDeDelivery.lbSearchCustomer_MouseDown", [this] { lbSearchCustomer_MouseDown(); });
    };
    lbSearchProduct->onClick = [this] {
        guardedRun("frmDeDelivery.lbSearchProduct_MouseDown", [this] { lbSearchProduct_MouseDown(); });
    };
    txtItem_Barcode->onKeyDown = [this](QKeyEvent* e) {
        guardedKey("frmDeDelivery.txtItem_Barcode_KeyDown", e, [this](int key) { return txtItem_Barcode_KeyDown(key); });
        return false;  // the field takes every key
    };
    lbDedeliveryList->onDoubleClick = [this] {
        guardedRun("frmDeDelivery.lbDedeliveryList_DoubleClick", [this] { lbDedeliveryList_DoubleClick(); });
    };
    lbConfirmedDedeliveryList->onDoubleClick = [this] {
        guardedRun("frmDeDelivery.lbConfirmedDedeliveryList_DoubleClick",
                   [this] { lbConfirmedDedeliveryList_DoubleClick(); });
    };
    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guardedRun("frmDeDelivery.cmdProcess_Action", [this] { cmdProcess_Action(); }); });
    connect(cmdStartOver, &QPushButton::clicked, this,
            [this] { guardedRun("frmDeDelivery.cmdStartOver_Action", [this] { cmdStartOver_Action(); }); });
    connect(cmdNew, &QPushButton::clicked, this,
            [this] { guardedRun("frmDeDelivery.cmdNew_Action", [this] { cmdNew_Action(); }); });

    setTabOrder(txtDeDelivery_No, txtItem_Barcode);
    setTabOrder(txtItem_Barcode, txtCust_No);
    setTabOrder(txtCust_No, txtCust_Name);
    setTabOrder(txtCust_Name, lbConfirmedDedeliveryList);
    setTabOrder(lbConfirmedDedeliveryList, lbDedeliveryList);
    setTabOrder(lbDedeliveryList, cmdNew);
    setTabOrder(cmdNew, cmdProcess);
    setTabOrder(cmdProcess, cmdStartOver);
    setTabOrder(cmdStartOver, txtComments);
    setTabOrder(txtComments, txtDeDeliveryDate);
}

// ---- barcode, start over, the "+" labels ----------------------------------------------------------

bool frmDeDelivery::txtItem_Barcode_KeyDown(int key)
{
    if (!isReturnOrEnter(key))
        return false;
    const QString barcode = txtItem_Barcode->text();
    if (barcode.trimmed().isEmpty())
        return false;  // nothing to look up
    const int customerId = modDBE::getDeDelivery_CustomerID_From_ItemBarcode(barcode);
    if (customerId != 0)
        modDBE::setDeDeliveryForm_DeDeliveryList_with_CustomerCode(customerId);
    return false;
}

void frmDeDelivery::cmdStartOver_Action()
{
    for (QLineEdit* e : {txtDeDelivery_No, txtCust_No, txtCust_Name, txtDeDeliveryDate,
                         static_cast<QLineEdit*>(txtItem_Barcode)})
        e->clear();
    txtComments->clear();
    lbConfirmedDedeliveryList->DeleteAllRows();
    lbDedeliveryList->DeleteAllRows();
}

// A new return starts from an empty window: the same as Start Over.
void frmDeDelivery::cmdNew_Action()
{
    cmdStartOver_Action();
    txtItem_Barcode->setFocus();
}

bool frmDeDelivery::isStartedOver() const
{
    if (lbConfirmedDedeliveryList->ListCount() > 0 || lbDedeliveryList->ListCount() > 0)
        return false;
    for (const QLineEdit* e : std::initializer_list<const QLineEdit*>{txtDeDelivery_No, txtCust_No, txtCust_Name,
                                                                      txtDeDeliveryDate, txtItem_Barcode})
        if (!e->text().isEmpty())
            return false;
    return txtComments->toPlainText().isEmpty();
}

void frmDeDelivery::lbSearchDeDelivery_MouseDown()
{
    if (!isStartedOver()) {
        MessageService::showBox(QStringLiteral("Please start over the form first"));
        return;
    }
    frmDeDeliveryMasterList::instance()->setDeDeliveryMasterListCallerType(QStringLiteral("DeDeliveryForm"));
}

void frmDeDelivery::lbSearchCustomer_MouseDown()
{
    if (!isStartedOver()) {
        MessageService::showBox(QStringLiteral("Please start over the form first"));
        return;
    }
    frmCustomerCardList::instance()->setCustomerListCallerType(QStringLiteral("DeDeliveryForm"));
}

void frmDeDelivery::lbSearchProduct_MouseDown()
{
    if (!isStartedOver()) {
        MessageService::showBox(QStringLiteral("Please start over the form first"));
        return;
    }
    frmItemList::instance()->setItemSearchListCallerType(QStringLiteral("DeDeliveryForm"));
}

void frmDeDelivery::blink(ClickableLabel* label)
{
    QFont f = label->font();
    f.setUnderline(!f.underline());
    label->setFont(f);
}

void frmDeDelivery::hover(ClickableLabel* label, Timer* timer, bool entered)
{
    if (entered) {
        timer->setMode(Timer::Multiple);
        return;
    }
    QFont f = label->font();
    f.setUnderline(false);
    label->setFont(f);
    timer->setMode(Timer::Off);
}

bool frmDeDelivery::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
        const bool entered = event->type() == QEvent::Enter;
        if (watched == lbSearchDeDelivery)
            hover(lbSearchDeDelivery, tmrlbSearchDeDelivery, entered);
        else if (watched == lbSearchCustomer)
            hover(lbSearchCustomer, tmrSearchCustomer, entered);
        else if (watched == lbSearchProduct)
            hover(lbSearchProduct, tmrSeachProduct, entered);
    }
    return QWidget::eventFilter(watched, event);
}

// ---- moving lines and Process -------------------------------------------------------------------

void frmDeDelivery::moveLine(ListBox* source, bool toConfirmed)
{
    if (source->ListCount() < 1)
        return;
    const int row = source->ListIndex() >= 0 ? source->ListIndex() : 0;
    readRow(source, row, DeDeliveryDetail);
    DeDeliveryDetail.Expired_flag = source->Cell(row, 9).compare(QLatin1String("NO"), Qt::CaseInsensitive) == 0 ? 0 : 1;
    if (toConfirmed)
        modGlobal::Add_DeDeliveryForm_ConfirmDeDeliveryList(DeDeliveryDetail);
    else
        modGlobal::Add_DeDeliveryForm_DeDeliveryList(DeDeliveryDetail);
    source->RemoveRow(row);
}

void frmDeDelivery::lbDedeliveryList_DoubleClick()
{
    moveLine(lbDedeliveryList, true);
}

void frmDeDelivery::lbConfirmedDedeliveryList_DoubleClick()
{
    moveLine(lbConfirmedDedeliveryList, false);
}

void frmDeDelivery::cmdProcess_Action()
{
    const double now = modGlobal::nowSeconds();
    ListBox* list = lbConfirmedDedeliveryList;
    if (list->ListCount() < 1) {
        MessageService::showBox(QStringLiteral("No Item selected for DeDelivery"));
        return;
    }
    if (!txtDeDelivery_No->text().isEmpty()) {
        MessageService::showBox(QStringLiteral("Processed DeDelivery Records cannot be modified"));
        return;
    }

    // The customer is stored as "CUC" + id, whichever way the window took it.
    int customerId = modDBE::customerIdOfCode(txtCust_No->text());
    if (customerId == 0)
        customerId = modDBE::customerIdOfCode(list->Cell(0, 7));
    const Session::User user = Session::current();
    modDataType::DeDelivery_Master_Structure& m = DeDeliveryMaster;
    m.Customer_Code = customerId > 0 ? QStringLiteral("CUC") + QString::number(customerId) : QString();
    m.Customer_Name = txtCust_Name->text();
    m.Employee_ID = QString::number(user.id);
    m.Employee_Name = user.name;
    m.DeDelivery_Comments = txtComments->toPlainText();
    m.Last_Update = now;
    m.DeDelivery_Date = now;

    std::vector<modDataType::DeDelivery_Detail_Structure> lines;
    for (int row = 0; row < list->ListCount(); ++row) {
        modDataType::DeDelivery_Detail_Structure d;
        readRow(list, row, d);
        d.Expired_flag = d.Rent_End_Date < now ? 1 : 0;  // judged at the press
        d.DeDelivery_Qty = d.Sales_Inv_Qty;
        d.Booked_Qty = 0;
        d.Last_Update = now;
        lines.push_back(d);
    }

    QString failure;
    if (!modDBE::postBatchReturn(m, lines, failure)) {
        MessageService::showBox(failure);
        return;
    }
    DeDeliveryDetail = lines.back();
    txtDeDelivery_No->setText(QString::number(m.DeDelivery_ID));
    txtDeDeliveryDate->setText(modGlobal::toSqlDateTime(now));
    MessageService::showBox(QStringLiteral("Add New DeDelivery Records Success"));
}

// Discarded on closing; the blink stops with it.
void frmDeDelivery::aboutToClose()
{
    for (Timer* t : {tmrlbSearchDeDelivery, tmrSearchCustomer, tmrSeachProduct})
        t->setMode(Timer::Off);
}
