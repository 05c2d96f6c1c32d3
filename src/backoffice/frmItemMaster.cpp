#include "backoffice/frmItemMaster.h"

#include "app/App.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PopupMenu.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using DialogParts::named;

frmItemMaster::frmItemMaster(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmItemMaster"));
    setWindowTitle(QStringLiteral("Item"));

    txtItem_ID = named(new ClickableLabel(this), "txtItem_ID");
    txtAverageCost = named(new QLabel(this), "txtAverageCost");
    txtOnHand = named(new QLabel(this), "txtOnHand");
    txtStockValue = named(new QLabel(this), "txtStockValue");
    txtCommitedQty = named(new QLabel(this), "txtCommitedQty");
    txtOrderedQty = named(new QLabel(this), "txtOrderedQty");
    lbItem_CostingType = named(new QLabel(QStringLiteral("Costing Type"), this), "lbItem_CostingType");
    txtItem_Name = named(new QLineEdit(this), "txtItem_Name");
    txtItem_Name->setMaxLength(400);
    txtItem_Barcode = named(new QLineEdit(this), "txtItem_Barcode");
    txtItem_Barcode->setMaxLength(38);
    txtPartNo = named(new QLineEdit(this), "txtPartNo");
    txtPartNo->setMaxLength(50);
    txtItem_Serial = named(new QLineEdit(this), "txtItem_Serial");
    txtItem_Serial->setMaxLength(50);
    txtSellingPrice = named(new QLineEdit(this), "txtSellingPrice");
    txtPurchasePrice = named(new QLineEdit(this), "txtPurchasePrice");
    txtMinSellingPrice = named(new QLineEdit(this), "txtMinSellingPrice");
    txtItem_Desc = named(new QPlainTextEdit(this), "txtItem_Desc");
    pmItemType = named(new PopupMenu(this), "pmItemType");
    pmItemType->AddRows({"STOCK", "NON-STOCK", "RENT", "SERVICE", "MISCELLANEOUS"});
    pmCostingType = named(new PopupMenu(this), "pmCostingType");
    pmCostingType->AddRows({"FIFO", "LIFO", "AVERAGE"});
    pmTaxType = named(new PopupMenu(this), "pmTaxType");
    pmTaxType->AddRows({"TAXABLE", "EXEMPTED"});
    pmCategoryName = named(new PopupMenu(this), "pmCategoryName");
    pmColorName = named(new PopupMenu(this), "pmColorName");
    pmSizeName = named(new PopupMenu(this), "pmSizeName");
    pmFamilyName = named(new PopupMenu(this), "pmFamilyName");
    chkMarkAsDel = named(new QCheckBox(QStringLiteral("Mark as delete"), this), "chkMarkAsDel");
    ckbHoldSales = named(new QCheckBox(QStringLiteral("Hold"), this), "ckbHoldSales");
    chbUsed = named(new QCheckBox(QStringLiteral("Used"), this), "chbUsed");
    imgItem = named(new ImageWell(this), "imgItem");
    imgItem->setMinimumSize(180, 180);
    cmdAdjustOnHand = named(new QPushButton(QStringLiteral("Adjust"), this), "cmdAdjustOnHand");
    cmdSetOB = named(new QPushButton(QStringLiteral("Set O/B"), this), "cmdSetOB");

    auto* form = new QFormLayout();
    form->addRow(QStringLiteral("Item ID"), txtItem_ID);
    form->addRow(QStringLiteral("Name"), txtItem_Name);
    form->addRow(QStringLiteral("Barcode"), txtItem_Barcode);
    form->addRow(QStringLiteral("Part No"), txtPartNo);
    form->addRow(QStringLiteral("Serial No"), txtItem_Serial);
    form->addRow(QStringLiteral("Description"), txtItem_Desc);
    form->addRow(QStringLiteral("Item Type"), pmItemType);
    form->addRow(lbItem_CostingType, pmCostingType);
    form->addRow(QStringLiteral("Tax Type"), pmTaxType);
    form->addRow(QStringLiteral("Category"), pmCategoryName);
    form->addRow(QStringLiteral("Color"), pmColorName);
    form->addRow(QStringLiteral("Size"), pmSizeName);
    form->addRow(QStringLiteral("Family"), pmFamilyName);
    form->addRow(QStringLiteral("Selling Price"), txtSellingPrice);
    form->addRow(QStringLiteral("Purchase Price"), txtPurchasePrice);
    form->addRow(QStringLiteral("Min. Selling Price"), txtMinSellingPrice);

    auto* figures = new QFormLayout();
    figures->addRow(QStringLiteral("Average Cost"), txtAverageCost);
    auto* onHandRow = new QHBoxLayout();
    onHandRow->addWidget(txtOnHand, 1);
    onHandRow->addWidget(cmdAdjustOnHand);
    onHandRow->addWidget(cmdSetOB);
    figures->addRow(QStringLiteral("On Hand"), onHandRow);
    figures->addRow(QStringLiteral("Stock Value"), txtStockValue);
    figures->addRow(QStringLiteral("Sold Qty"), txtCommitedQty);
    figures->addRow(QStringLiteral("Ordered Qty"), txtOrderedQty);
    figures->addRow(chkMarkAsDel);
    figures->addRow(ckbHoldSales);
    figures->addRow(chbUsed);
    figures->addRow(imgItem);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(form, 2);
    layout->addLayout(figures, 1);

    pmItemType->onChange = [this] { pmItemType_Change(); };
    loadReferenceMenus();
    StartOverItemMasterForm();
    cmdAdjustOnHand->hide();
    cmdSetOB->hide();
}

void frmItemMaster::pmItemType_Change()
{
    const bool stock = pmItemType->Text().compare(QLatin1String("STOCK"), Qt::CaseInsensitive) == 0;
    lbItem_CostingType->setVisible(stock);
    pmCostingType->setVisible(stock);
}

void frmItemMaster::loadReferenceMenus()
{
    // Fixed statements: the names of each reference table in ascending id order.
    const struct {
        PopupMenu* menu;
        const char* sql;
    } menus[] = {
        {pmCategoryName, "select category_name from category_master order by category_ID"},
        {pmColorName, "select color_name from color_master order by color_ID"},
        {pmSizeName, "select size_name from size_master order by Size_ID"},
        {pmFamilyName, "select Family_name from Family_master order by Family_ID"},
    };
    for (const auto& m : menus) {
        SqlStatement rs = App::RSysDB().prepare(QString::fromLatin1(m.sql));
        App::populatePopUpMenuWithRecordset(m.menu, rs, QStringLiteral("N/A"));
    }
}

void frmItemMaster::StartOverItemMasterForm()
{
    txtItem_ID->clear();
    txtItem_Name->clear();
    txtItem_Barcode->clear();
    txtPartNo->clear();
    txtItem_Serial->clear();
    txtItem_Desc->clear();
    txtPurchasePrice->clear();
    txtSellingPrice->setText(QStringLiteral("0.00"));
    txtMinSellingPrice->setText(QStringLiteral("0.00"));
    txtOnHand->setText(QStringLiteral("0"));
    txtStockValue->setText(QStringLiteral("0.00"));
    txtCommitedQty->setText(QStringLiteral("0"));
    txtOrderedQty->setText(QStringLiteral("0"));
    txtAverageCost->setText(QStringLiteral("0.00"));
    for (PopupMenu* menu : {pmItemType, pmCostingType, pmTaxType, pmCategoryName, pmColorName, pmSizeName, pmFamilyName})
        menu->setListIndex(menu->ListCount() > 0 ? 0 : -1);
    pmItemType->setEnabled(true);
    imgItem->setImage(QImage());
    chkMarkAsDel->setChecked(false);
    ckbHoldSales->setChecked(false);
    chbUsed->setChecked(false);
    cmdAdjustOnHand->hide();
}
