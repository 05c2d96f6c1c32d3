// The line-edit dialog: window, controls, the opener's entry points and "Done".
// The edit's own checks (stock, minimum price, quantity) belong with the dialog's editing rules;
// what stands here is the window and the write-back into the listed line.
#include "pos/frmEditItemList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/HandlerGuard.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_item.h"
#include "records/modDataType_item.h"

#include <QCheckBox>
#include <functional>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

using DialogParts::named;

namespace {

QPointer<frmEditItemList> g_instance;

const QColor kWhite(255, 255, 255);
const QColor kBlack(0, 0, 0);

QLabel* text(QWidget* parent, const char* name, const QString& caption, const QRect& place, const QColor& color)
{
    return DialogParts::label(parent, name, caption, place, color);
}

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

frmEditItemList* frmEditItemList::instance()
{
    if (!g_instance)
        g_instance = new frmEditItemList();
    return g_instance;
}

frmEditItemList* frmEditItemList::existing()
{
    return g_instance;
}

frmEditItemList::frmEditItemList(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmEditItemList"));
    setWindowTitle(QStringLiteral("Edit Item"));
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(859, 504);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    CreateControls();
}

void frmEditItemList::CreateControls()
{
    using DialogParts::roundRect;
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 57, 512, 33), QColor(230, 230, 230));
    RoundRectangle1->setBorder(kBlack, 1);
    chbTaxable = named(new QCheckBox(QStringLiteral("Taxable"), this), "chbTaxable", QRect(400, 63, 120, 22));
    txtItemType = text(this, "txtItemType", QString(), QRect(120, 63, 260, 22), kBlack);
    lbItemType = text(this, "lbItemType", QStringLiteral("Item Type :"), QRect(30, 63, 88, 22), kBlack);

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(17, 100, 515, 184), QColor(25, 25, 25));
    txtItemDesc = text(this, "txtItemDesc", QStringLiteral("XXXXXXXXXXXXXXXXXX"), QRect(117, 200, 404, 66), kWhite);
    txtItemDesc->setWordWrap(true);
    txtItemDesc->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    StaticText1 = text(this, "StaticText1", QStringLiteral("Desc. :"), QRect(27, 200, 88, 22), kWhite);
    txtitemName = text(this, "txtitemName", QStringLiteral("XXXXXXXXXXXXXXXX"), QRect(117, 160, 404, 22), kWhite);
    lbItemName = text(this, "lbItemName", QStringLiteral("Name :"), QRect(27, 160, 88, 22), kWhite);
    txtBarCode = text(this, "txtBarCode", QStringLiteral("XXXXXXXXXXXXXXX"), QRect(367, 120, 154, 22), kWhite);
    lbBarCode = text(this, "lbBarCode", QStringLiteral("Barcode :"), QRect(287, 120, 78, 22), kWhite);
    txtItemID = text(this, "txtItemID", QStringLiteral("XXXXXXXXX"), QRect(117, 120, 160, 22), kWhite);
    lbItemID = text(this, "lbItemID", QStringLiteral("Item ID :"), QRect(27, 120, 88, 22), kWhite);

    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(17, 290, 512, 194), QColor(51, 51, 51));
    lbInv_Qty_Price = text(this, "lbInv_Qty_Price", QStringLiteral("Unit Price :"), QRect(27, 360, 100, 22), kWhite);
    txtInv_Qty_Price = named(new TextField(this), "txtInv_Qty_Price", QRect(130, 360, 140, 22));
    txtAvailableQty = text(this, "txtAvailableQty", QStringLiteral("XXXXX"), QRect(420, 310, 100, 22), kWhite);
    StaticText2 = text(this, "StaticText2", QStringLiteral("Available Qty. :"), QRect(290, 310, 128, 22), kWhite);
    lbInv_Qty = text(this, "lbInv_Qty", QStringLiteral("Qty. :"), QRect(27, 310, 100, 22), kWhite);
    txtInv_Qty = named(new TextField(this), "txtInv_Qty", QRect(130, 310, 140, 22));
    txtInv_Qty->setText(QStringLiteral("1"));

    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(541, 290, 300, 194), QColor(51, 51, 51));
    lbAmt = text(this, "lbAmt", QStringLiteral("Amount :"), QRect(551, 430, 130, 22), kWhite);
    txtAmt = text(this, "txtAmt", QStringLiteral("0.00"), QRect(690, 430, 140, 22), kWhite);
    txtDiscountRate = text(this, "txtDiscountRate", QStringLiteral("0.00"), QRect(690, 395, 140, 22), kWhite);
    lbDiscountRate = text(this, "lbDiscountRate", QStringLiteral("Disc. Rate % :"), QRect(551, 395, 130, 22), kWhite);
    lbTrade_Disc_Amt = text(this, "lbTrade_Disc_Amt", QStringLiteral("Disc. Amt :"), QRect(551, 360, 130, 22), kWhite);
    txtTrade_Disc_Amt = text(this, "txtTrade_Disc_Amt", QStringLiteral("0.00"), QRect(690, 360, 140, 22), kWhite);
    txtTrade_Disc_Amt_Per_Qty = named(new TextField(this), "txtTrade_Disc_Amt_Per_Qty", QRect(690, 310, 140, 22));
    txtTrade_Disc_Amt_Per_Qty->setText(QStringLiteral("0.00"));
    StaticText3 = text(this, "StaticText3", QStringLiteral("Disc.Amt (Per Qty.) :"), QRect(551, 310, 137, 22), kWhite);

    RoundRectangle5 = roundRect(this, "RoundRectangle5", QRect(541, 57, 300, 224), QColor(51, 51, 51));
    imgItem = named(new ImageWell(this), "imgItem", QRect(546, 63, 290, 212));
    cmdAdd = named(new QPushButton(QStringLiteral("Done"), this), "cmdAdd", QRect(278, 23, 254, 22));
    cmdCancel = named(new QPushButton(QStringLiteral("Cancel"), this), "cmdCancel", QRect(541, 23, 300, 22));
    cmdAdd->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);

    setTabOrder(chbTaxable, txtInv_Qty_Price);
    setTabOrder(txtInv_Qty_Price, txtInv_Qty);
    setTabOrder(txtInv_Qty, txtTrade_Disc_Amt_Per_Qty);
    setTabOrder(txtTrade_Disc_Amt_Per_Qty, cmdAdd);
    setTabOrder(cmdAdd, cmdCancel);

    connect(cmdAdd, &QPushButton::clicked, this,
            [this] { HandlerGuard::run("frmEditItemList.cmdAdd_Action", std::function<void()>([this] { cmdAdd_Click(); })); });
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::close);
    for (TextField* field : {txtInv_Qty, txtInv_Qty_Price, txtTrade_Disc_Amt_Per_Qty})
        field->onTextChange = [this] { Calculate_Amount(); };
}

int frmEditItemList::setEditItemListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

int frmEditItemList::setEditItemList(const QString& itemId, int flag)
{
    const int id = int(modGlobal::leadingNumber(itemId));
    modDataType::Item_Master_Structure item;
    if (modDBE::getProduct_Master_Structure_Copy(id, item) != 1) {
        modGlobal::WriteLog(QStringLiteral("frmEditItemList.setEditItemList()"),
                            QStringLiteral("No item could be read for the id ") + itemId);
        return 0;
    }
    txtItemID->setText(QString::number(item.Item_ID));
    txtBarCode->setText(item.Item_Barcode.Get());
    txtitemName->setText(item.Item_Name.Get());
    txtItemDesc->setText(item.Item_Desc.Get());
    txtItemType->setText(App::itemTypeName(int(modGlobal::leadingNumber(item.Item_Type.Get()))));
    const QImage picture = modDBE::getProduct_Picture(id);
    imgItem->setImage(picture.isNull() ? QImage() : modGlobal::GetThumbnail(picture, 240));
    Calculate_Amount();
    if (flag == 0)
        show();
    return 1;
}

void frmEditItemList::Calculate_Amount()
{
    const double quantity = modGlobal::leadingNumber(txtInv_Qty->text());
    const double perUnit = modGlobal::leadingNumber(txtTrade_Disc_Amt_Per_Qty->text());
    txtTrade_Disc_Amt->setText(modGlobal::getRoundedAndFormatedWith2DigitString(quantity * perUnit));

    modGlobal::LineAmountInput in;
    in.itemType = txtItemType->text();
    in.quantity = txtInv_Qty->text();
    in.unitPrice = txtInv_Qty_Price->text();
    in.discount = txtTrade_Disc_Amt->text();
    in.periodPriced = false;
    const modGlobal::LineAmountOutput out = modGlobal::computeLineAmountAndRate(in);
    txtAmt->setText(out.amountText);
    if (out.negative)
        txtTrade_Disc_Amt_Per_Qty->setFocus();
    else
        txtDiscountRate->setText(out.rateText);
}

void frmEditItemList::cmdAdd_Click()
{
    const int itemId = int(modGlobal::leadingNumber(txtItemID->text()));
    const int quantity = int(modGlobal::leadingNumber(txtInv_Qty->text()));
    const double price = modGlobal::leadingNumber(txtInv_Qty_Price->text());
    const double discount = quantity * modGlobal::leadingNumber(txtTrade_Disc_Amt_Per_Qty->text());
    const QString taxable = chbTaxable->isChecked() ? QStringLiteral("Taxable") : QStringLiteral("Exempted");

    if (sameText(CallerTypeDesc, "INVOICE")) {
        modGlobal::Update_SalesInvoiceDetail_Listed_Item(itemId, quantity, price, discount, quantity * price - discount,
                                                         taxable);
        modGlobal::setSaleInvAllAmtAndRate();
    } else if (sameText(CallerTypeDesc, "BOOKING")) {
        modGlobal::Update_BookingDetail_Listed_Item(itemId, quantity, price, discount, quantity * price - discount,
                                                    taxable);
        modGlobal::setBookingAllAmtAndRate();
    } else if (sameText(CallerTypeDesc, "PO")) {
        modGlobal::Update_PODetail_Listed_Item(itemId, quantity, price, quantity * price, taxable);
        modGlobal::setPO_AllAmtAndRate();
    }
    close();
}
