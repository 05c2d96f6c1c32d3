#include "backoffice/frmPurchaseReceive.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

using DialogParts::named;

frmPurchaseReceive::frmPurchaseReceive(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPurchaseReceive"));
    setWindowTitle(QStringLiteral("Purchase Receive"));

    txtSearchPO = named(new QLineEdit(this), "txtSearchPO");
    lbVendorName = named(new QLabel(this), "lbVendorName");
    lbPOItemList = named(new ListBox(12, this), "lbPOItemList");
    lbPOItemList->setHeadings(QStringLiteral(
        "LPO_Detail_ID\tLPO_No\tItem_ID\tPart No\tItem_Name\tDescription\tQty\tPrice\tAmount\tTaxable\tItem_Type\tStatus"));
    lbPOItemList->setColumnWidths(QStringLiteral("0%,0%,0%,15%,0%,51%,5%,10%,10%,0%,0%,10%"));
    ImageWell1 = named(new ImageWell(this), "ImageWell1");
    ImageWell1->setFixedSize(213, 197);
    lbItemDesc = named(new QLabel(this), "lbItemDesc");
    lbItemDesc->setWordWrap(true);
    lbItem_Type = named(new QLabel(this), "lbItem_Type");
    lbItem_ID = named(new QLabel(this), "lbItem_ID");
    lbLPO_DTL_ID = named(new QLabel(this), "lbLPO_DTL_ID");
    lbLPO_DTL_ID->setVisible(false);
    txtVendorDeliveryCode = named(new QLineEdit(this), "txtVendorDeliveryCode");
    txtGRN_Remark = named(new QPlainTextEdit(this), "txtGRN_Remark");
    cmdSettle = named(new QPushButton(QStringLiteral("Settle this item"), this), "cmdSettle");
    cmdExit = named(new QPushButton(QStringLiteral("Exit"), this), "cmdExit");

    auto* layout = new QVBoxLayout(this);
    auto* search = new QFormLayout();
    search->addRow(QStringLiteral("Search By PO No :"), txtSearchPO);
    search->addRow(QStringLiteral("Vendor Name :"), lbVendorName);
    layout->addLayout(search);
    layout->addWidget(lbPOItemList);
    auto* item = new QFormLayout();
    item->addRow(ImageWell1);
    item->addRow(lbItemDesc);
    item->addRow(QStringLiteral("Type :"), lbItem_Type);
    item->addRow(QStringLiteral("Item ID :"), lbItem_ID);
    item->addRow(QStringLiteral("Vendor Delivery Code :"), txtVendorDeliveryCode);
    item->addRow(QStringLiteral("Remarks :"), txtGRN_Remark);
    layout->addLayout(item);
    layout->addWidget(lbLPO_DTL_ID);
    layout->addWidget(cmdSettle);
    layout->addWidget(cmdExit);
}
