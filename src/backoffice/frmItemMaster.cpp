#include "backoffice/frmItemMaster.h"

#include "app/App.h"
#include "app/FileTypes.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"

#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>

using namespace DialogParts;

namespace {

const QColor kLightBox(230, 230, 230);
const QColor kMidGrey(153, 153, 153);
const QColor kPriceBox(25, 25, 25);

PaintedFrame* box(QWidget* parent, const char* name, const QRect& place, const QColor& fill, bool border)
{
    PaintedFrame* f = roundRect(parent, name, place, fill);
    if (border)
        f->setBorder(Qt::black, 1);
    return f;
}

QLineEdit* field(QWidget* parent, const char* name, const QRect& place, int maxLength = 0)
{
    auto* f = named(new QLineEdit(parent), name, place);
    if (maxLength > 0)
        f->setMaxLength(maxLength);
    return f;
}

PopupMenu* popup(QWidget* parent, const char* name, const QRect& place)
{
    return named(new PopupMenu(parent), name, place);
}

}  // namespace

frmItemMaster::frmItemMaster(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmItemMaster"));
    setWindowTitle(QStringLiteral("Item"));
    // No close, minimise or maximise button: "Exit" and Esc close the card.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(950, 566);
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(13);
    setFont(f);
    buildLayout();
    connectHandlers();
    Event_Open();
    show();
}

void frmItemMaster::buildLayout()
{
    // Top row, left to right; "Set O/B" lies below the window's lower edge.
    cmdAddNew = button(this, "cmdAddNew", QStringLiteral("New"), QRect(20, 10, 90, 26));
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(118, 10, 90, 26));
    cmdDual = button(this, "cmdDual", QStringLiteral("Copy it as new"), QRect(216, 10, 130, 26));
    cmdAddFavorite = button(this, "cmdAddFavorite", QStringLiteral("Add to favorite List"), QRect(354, 10, 160, 26));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(840, 10, 90, 26));
    cmdSetOB = button(this, "cmdSetOB", QStringLiteral("Set O/B"), QRect(20, 695, 90, 26));
    cmdSetOB->hide();

    // Item box.
    RoundRectangle2 = box(this, "RoundRectangle2", QRect(20, 44, 910, 240), kLightBox, true);
    lbItem_ID = label(this, "lbItem_ID", QStringLiteral("Item ID"), QRect(36, 56, 88, 24));
    RoundRectangle5 = box(this, "RoundRectangle5", QRect(130, 54, 150, 28), kMidGrey, false);
    txtItem_ID = named(new ClickableLabel(QStringLiteral("XXXXXXX"), RoundRectangle5), "txtItem_ID",
                       QRect(8, 2, 134, 24));
    setTextColor(txtItem_ID, Qt::white);
    chkMarkAsDel = named(new QCheckBox(QStringLiteral("Mark as delete"), this), "chkMarkAsDel", QRect(300, 56, 130, 24));
    ckbHoldSales = named(new QCheckBox(QStringLiteral("Hold"), this), "ckbHoldSales", QRect(440, 56, 80, 24));
    chbUsed = named(new QCheckBox(QStringLiteral("Used"), this), "chbUsed", QRect(530, 56, 80, 24));
    lbItem_Name = label(this, "lbItem_Name", QStringLiteral("Name"), QRect(36, 90, 88, 24));
    txtItem_Name = field(this, "txtItem_Name", QRect(130, 90, 520, 24), 400);
    StaticText7 = label(this, "StaticText7", QStringLiteral("Serial No"), QRect(36, 122, 88, 24));
    txtItem_Serial = field(this, "txtItem_Serial", QRect(130, 122, 260, 24), 50);
    StaticText8 = label(this, "StaticText8", QStringLiteral("(Use it as a item group search if this item is for rent)"),
                        QRect(130, 147, 420, 14));
    setTextPixels(StaticText8, 11);
    lbItem_Barcode = label(this, "lbItem_Barcode", QStringLiteral("Barcode"), QRect(36, 166, 88, 24));
    txtItem_Barcode = field(this, "txtItem_Barcode", QRect(130, 166, 220, 24), 38);
    StaticText9 = label(this, "StaticText9", QStringLiteral("Part No"), QRect(365, 166, 60, 24));
    txtPartNo = field(this, "txtPartNo", QRect(430, 166, 220, 24), 50);
    lbDesc = label(this, "lbDesc", QStringLiteral("Description"), QRect(36, 198, 88, 24));
    txtItem_Desc = named(new QPlainTextEdit(this), "txtItem_Desc", QRect(130, 198, 520, 74));
    txtItem_Desc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtItem_Desc->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    imgItem = named(new ImageWell(this), "imgItem", QRect(676, 50, 238, 199));
    imgItem->setFrameShape(QFrame::Box);
    cmdClearImage = button(this, "cmdClearImage", QStringLiteral("Clear"), QRect(676, 253, 115, 24));
    cmdBrowse = button(this, "cmdBrowse", QStringLiteral("Browse"), QRect(799, 253, 115, 24));

    // Classification box: a label and a 160-pixel pop-up per row, the first four with "Edit".
    RoundRectangle1 = box(this, "RoundRectangle1", QRect(20, 294, 440, 262), kLightBox, true);
    const int x0 = 36, xPop = 150, xEdit = 320;
    auto row = [](int i) { return 304 + i * 35; };
    StaticText10 = label(this, "StaticText10", QStringLiteral("Family"), QRect(x0, row(0), 110, 26));
    pmFamilyName = popup(this, "pmFamilyName", QRect(xPop, row(0), 160, 26));
    cmdFamilyModify = button(this, "cmdFamilyModify", QStringLiteral("Edit"), QRect(xEdit, row(0), 70, 26));
    StaticText1 = label(this, "StaticText1", QStringLiteral("Category"), QRect(x0, row(1), 110, 26));
    pmCategoryName = popup(this, "pmCategoryName", QRect(xPop, row(1), 160, 26));
    cmdCategoryModify = button(this, "cmdCategoryModify", QStringLiteral("Edit"), QRect(xEdit, row(1), 70, 26));
    StaticText2 = label(this, "StaticText2", QStringLiteral("Color"), QRect(x0, row(2), 110, 26));
    pmColorName = popup(this, "pmColorName", QRect(xPop, row(2), 160, 26));
    cmdColorModify = button(this, "cmdColorModify", QStringLiteral("Edit"), QRect(xEdit, row(2), 70, 26));
    StaticText3 = label(this, "StaticText3", QStringLiteral("Size"), QRect(x0, row(3), 110, 26));
    pmSizeName = popup(this, "pmSizeName", QRect(xPop, row(3), 160, 26));
    cmdSizeModify = button(this, "cmdSizeModify", QStringLiteral("Edit"), QRect(xEdit, row(3), 70, 26));
    lbItem_Type = label(this, "lbItem_Type", QStringLiteral("Item Type"), QRect(x0, row(4), 110, 26));
    pmItemType = popup(this, "pmItemType", QRect(xPop, row(4), 160, 26));
    lbTaxType = label(this, "lbTaxType", QStringLiteral("Tax Type"), QRect(x0, row(5), 110, 26));
    pmTaxType = popup(this, "pmTaxType", QRect(xPop, row(5), 160, 26));
    lbItem_CostingType = label(this, "lbItem_CostingType", QStringLiteral("Costing Type"), QRect(x0, row(6), 110, 26));
    pmCostingType = popup(this, "pmCostingType", QRect(xPop, row(6), 160, 26));

    // Stock box: figures are labels.
    RoundRectangle4 = box(this, "RoundRectangle4", QRect(476, 294, 454, 130), kLightBox, true);
    lbOnHand = label(this, "lbOnHand", QStringLiteral("On Hand"), QRect(492, 306, 100, 24));
    txtOnHand = label(this, "txtOnHand", QStringLiteral("0"), QRect(600, 306, 110, 24));
    cmdAdjustOnHand = button(this, "cmdAdjustOnHand", QStringLiteral("Adjust"), QRect(820, 304, 94, 26));
    Separator1 = named(new QFrame(this), "Separator1", QRect(492, 338, 422, 2));
    Separator1->setFrameShape(QFrame::HLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    lbStockValue = label(this, "lbStockValue", QStringLiteral("Stock Value"), QRect(492, 348, 100, 24));
    txtStockValue = label(this, "txtStockValue", QStringLiteral("0.00"), QRect(600, 348, 100, 24));
    lbQrderedQty = label(this, "lbQrderedQty", QStringLiteral("Ordered Qty"), QRect(710, 348, 100, 24));
    txtOrderedQty = label(this, "txtOrderedQty", QStringLiteral("0"), QRect(818, 348, 96, 24));
    lbCommitedQty = label(this, "lbCommitedQty", QStringLiteral("Sold Qty"), QRect(492, 384, 100, 24));
    txtCommitedQty = label(this, "txtCommitedQty", QStringLiteral("0"), QRect(600, 384, 100, 24));
    StaticText4 = label(this, "StaticText4", QStringLiteral("Average Cost"), QRect(710, 384, 100, 24));
    txtAverageCost = label(this, "txtAverageCost", QStringLiteral("0.00"), QRect(818, 384, 96, 24));

    // Price box: white captions on the dark box.
    RoundRectangle3 = box(this, "RoundRectangle3", QRect(476, 434, 454, 122), kPriceBox, false);
    lbSellingPrice = label(this, "lbSellingPrice", QStringLiteral("Selling Price"), QRect(492, 444, 120, 24), Qt::white);
    txtSellingPrice = field(this, "txtSellingPrice", QRect(620, 444, 160, 24));
    StaticText6 = label(this, "StaticText6", QStringLiteral("(Price per period if for rent or service)"),
                        QRect(620, 470, 300, 16), Qt::white);
    setTextPixels(StaticText6, 11);
    StaticText11 = label(this, "StaticText11", QStringLiteral("Min. Selling Price"), QRect(492, 492, 150, 24), Qt::white);
    txtMinSellingPrice = field(this, "txtMinSellingPrice", QRect(492, 518, 160, 24));
    StaticText5 = label(this, "StaticText5", QStringLiteral("Purchase Price"), QRect(700, 492, 150, 24), Qt::white);
    txtPurchasePrice = field(this, "txtPurchasePrice", QRect(700, 518, 160, 24));

    setTabOrder(txtItem_Name, txtItem_Serial);
    setTabOrder(txtItem_Serial, txtItem_Barcode);
    setTabOrder(txtItem_Barcode, txtPartNo);
    setTabOrder(txtPartNo, txtItem_Desc);
    setTabOrder(txtSellingPrice, txtMinSellingPrice);
    setTabOrder(txtMinSellingPrice, txtPurchasePrice);
}

void frmItemMaster::connectHandlers()
{
    auto action = [this](QPushButton* b, void (frmItemMaster::*handler)(), const char* tag) {
        connect(b, &QPushButton::clicked, this, [this, handler, tag] { guardedRun(tag, [this, handler] { (this->*handler)(); }); });
    };
    action(cmdAddNew, &frmItemMaster::cmdAddNew_Action, "frmItemMaster.cmdAddNew_Action");
    action(cmdProcess, &frmItemMaster::cmdProcess_Action, "frmItemMaster.cmdProcess_Action");
    action(cmdDual, &frmItemMaster::cmdDual_Action, "frmItemMaster.cmdDual_Action");
    action(cmdAddFavorite, &frmItemMaster::cmdAddFavorite_Action, "frmItemMaster.cmdAddFavorite_Action");
    action(cmdExit, &frmItemMaster::cmdExit_Action, "frmItemMaster.cmdExit_Action");
    action(cmdSetOB, &frmItemMaster::cmdSetOB_Action, "frmItemMaster.cmdSetOB_Action");
    action(cmdClearImage, &frmItemMaster::cmdClearImage_Action, "frmItemMaster.cmdClearImage_Action");
    action(cmdBrowse, &frmItemMaster::cmdBrowse_Action, "frmItemMaster.cmdBrowse_Action");
    action(cmdFamilyModify, &frmItemMaster::cmdFamilyModify_Action, "frmItemMaster.cmdFamilyModify_Action");
    action(cmdCategoryModify, &frmItemMaster::cmdCategoryModify_Action, "frmItemMaster.cmdCategoryModify_Action");
    action(cmdColorModify, &frmItemMaster::cmdColorModify_Action, "frmItemMaster.cmdColorModify_Action");
    action(cmdSizeModify, &frmItemMaster::cmdSizeModify_Action, "frmItemMaster.cmdSizeModify_Action");
    action(cmdAdjustOnHand, &frmItemMaster::cmdAdjustOnHand_Action, "frmItemMaster.cmdAdjustOnHand_Action");
    pmItemType->onChange = [this] { guardedRun("frmItemMaster.pmItemType_Change", [this] { pmItemType_Change(); }); };
    txtItem_ID->onMouseDown = [this](int x, int y) {
        return guarded("frmItemMaster.txtItem_ID_MouseDown", [&] { return txtItem_ID_MouseDown(x, y); });
    };
    for (QLineEdit* price : {txtSellingPrice, txtMinSellingPrice, txtPurchasePrice})
        price->installEventFilter(this);
    imgItem_Open();
}

// ---- opening, start-over, keys, closing -----------------------------------------------------------

void frmItemMaster::Event_Open()
{
    loadReferenceMenus();
    App::populatePopupMenu(pmItemType, QStringLiteral("STOCK,NON-STOCK,RENT,SERVICE,MISCELLANEOUS"), 0);
    App::populatePopupMenu(pmCostingType, QStringLiteral("FIFO,LIFO,AVERAGE"), 0);
    App::populatePopupMenu(pmTaxType, QStringLiteral("TAXABLE,EXEMPTED"), 0);
    cmdSetOB->hide();
    cmdAdjustOnHand->hide();
    txtItem_Name->setFocus();
    StartOverItemMasterForm();
}

void frmItemMaster::loadReferenceMenus()
{
    // Fixed statements: each reference table's names in ascending id order, read only when the
    // table has rows (an empty table leaves its pop-up without entries, "N/A" included).
    const struct {
        PopupMenu* menu;
        const char* count;
        const char* names;
    } menus[] = {
        {pmCategoryName, "select count(*) counter from category_master",
         "select category_name from category_master order by category_ID asc"},
        {pmColorName, "select count(*) counter from color_master", "select color_name from color_master order by color_ID asc"},
        {pmSizeName, "select count(*) counter from size_master", "select size_name from size_master order by size_ID asc"},
        {pmFamilyName, "select count(*) counter from Family_master",
         "select Family_name from Family_master order by Family_ID asc"},
    };
    SqlConnection& db = App::RSysDB();
    const QString tag = QStringLiteral("frmItemMaster.EventHandles.Open()");
    for (const auto& m : menus) {
        SqlStatement count = db.prepare(QString::fromLatin1(m.count));
        const bool counted = count.next();
        const QString failed = QString::fromLatin1(counted ? m.names : m.count);
        if (counted && count.intAt(QStringLiteral("counter")) <= 0)
            continue;
        if (counted) {
            SqlStatement names = db.prepare(failed);
            if (names.isValid() && !names.failed()) {
                App::populatePopUpMenuWithRecordset(m.menu, names, QStringLiteral("N/A"));
                if (!names.failed())
                    continue;
            }
        }
        // A statement that fails: two log lines, the pop-up without entries, the next one filled.
        m.menu->DeleteAllRows();
        db.logError(tag);
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), failed);
    }
}

void frmItemMaster::StartOverItemMasterForm()
{
    txtItem_ID->clear();
    txtItem_Name->clear();
    txtItem_Barcode->clear();
    txtItem_Serial->clear();
    txtItem_Desc->clear();
    txtSellingPrice->setText(QStringLiteral("0.00"));
    txtMinSellingPrice->setText(QStringLiteral("0.00"));
    txtOnHand->setText(QStringLiteral("0"));
    txtStockValue->setText(QStringLiteral("0.00"));
    txtCommitedQty->setText(QStringLiteral("0"));
    txtOrderedQty->setText(QStringLiteral("0"));
    txtAverageCost->setText(QStringLiteral("0.00"));
    pmItemType->setEnabled(true);
    imgItem->setImage(QImage());
    for (PopupMenu* menu : {pmCategoryName, pmColorName, pmSizeName, pmItemType, pmCostingType, pmTaxType})
        menu->setListIndex(menu->ListCount() > 0 ? 0 : -1);
    txtPartNo->clear();
    txtPurchasePrice->clear();
    pmFamilyName->setListIndex(pmFamilyName->ListCount() > 0 ? 0 : -1);
    cmdAdjustOnHand->hide();
    chbUsed->setChecked(false);
    ckbHoldSales->setChecked(false);
    chkMarkAsDel->setChecked(false);
    // "STOCK" chosen again: the costing choice shows, whether or not the selection changed.
    pmItemType_Change();
}

void frmItemMaster::cmdAddNew_Action()
{
    StartOverItemMasterForm();
}

void frmItemMaster::pmItemType_Change()
{
    const bool stock = pmItemType->Text().compare(QLatin1String("STOCK"), Qt::CaseInsensitive) == 0;
    lbItem_CostingType->setVisible(stock);
    pmCostingType->setVisible(stock);
}

bool frmItemMaster::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmItemMaster::cmdExit_Action()
{
    closeWindow();
}

void frmItemMaster::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmItemMaster.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    // Return presses no button and Esc has been handled: neither goes on to the dialog.
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}

// ---- price fields ------------------------------------------------------------------------------------

void frmItemMaster::txtSellingPrice_GotFocus()
{
    txtSellingPrice->selectAll();
}

void frmItemMaster::txtMinSellingPrice_GotFocus()
{
    txtMinSellingPrice->selectAll();
}

void frmItemMaster::txtPurchasePrice_GotFocus()
{
    txtPurchasePrice->selectAll();
}

bool frmItemMaster::txtSellingPrice_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        txtMinSellingPrice->setFocus(Qt::TabFocusReason);
    return false;
}

bool frmItemMaster::txtMinSellingPrice_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        txtPurchasePrice->setFocus(Qt::TabFocusReason);
    return false;
}

bool frmItemMaster::txtPurchasePrice_KeyDown(int)
{
    return false;
}

bool frmItemMaster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == imgItem) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            const QMimeData* data = drag->mimeData();
            if (data && (data->hasImage() || data->hasUrls()))
                drag->acceptProposedAction();
            return true;
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            guardedRun("frmItemMaster.imgItem_DropObject", [&] { imgItem_DropObject(drop->mimeData()); });
            drop->acceptProposedAction();
            return true;
        }
        return QDialog::eventFilter(watched, event);
    }
    const struct {
        QLineEdit* field;
        void (frmItemMaster::*gotFocus)();
        bool (frmItemMaster::*keyDown)(int);
        const char* tag;
    } prices[] = {
        {txtSellingPrice, &frmItemMaster::txtSellingPrice_GotFocus, &frmItemMaster::txtSellingPrice_KeyDown,
         "frmItemMaster.txtSellingPrice"},
        {txtMinSellingPrice, &frmItemMaster::txtMinSellingPrice_GotFocus, &frmItemMaster::txtMinSellingPrice_KeyDown,
         "frmItemMaster.txtMinSellingPrice"},
        {txtPurchasePrice, &frmItemMaster::txtPurchasePrice_GotFocus, &frmItemMaster::txtPurchasePrice_KeyDown,
         "frmItemMaster.txtPurchasePrice"},
    };
    for (const auto& p : prices) {
        if (watched != p.field)
            continue;
        if (event->type() == QEvent::FocusIn) {
            guardedRun(p.tag, [&] { (this->*p.gotFocus)(); });
            // A mouse press that gave the focus would place the cursor afterwards: select once more.
            QTimer::singleShot(0, p.field, [field = p.field] {
                if (field->hasFocus())
                    field->selectAll();
            });
        } else if (event->type() == QEvent::KeyPress) {
            // Every key goes on to the field as well.
            guardedKey(p.tag, static_cast<QKeyEvent*>(event), [&](int key) { return (this->*p.keyDown)(key); });
        }
    }
    return QDialog::eventFilter(watched, event);
}
