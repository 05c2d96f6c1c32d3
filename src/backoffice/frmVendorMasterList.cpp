#include "backoffice/frmVendorMasterList.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/modDBE_party_ui.h"
#include "data/modDBE_party.h"
#include "pos/modDBE_purchase_ui.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace DialogParts;

namespace {

const QString kColumns = QStringLiteral("select vendor_id, vendor_name, vendor_contact_name from vendor_master ");

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

frmVendorMasterList::frmVendorMasterList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmVendorMasterList"));
    setWindowTitle(QStringLiteral("Vendor Search List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(553, 506);

    StaticText1 = label(this, "StaticText1", QStringLiteral("Vendor List"), QRect(0, 8, 553, 24), Qt::black, Qt::AlignCenter);
    setTextPixels(StaticText1, 16, true);
    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(20, 40, 330, 32), Qt::white);
    RoundRectangle2->setBorder(Qt::black, 1);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Search :"), QRect(28, 45, 60, 22), Qt::black);
    setTextPixels(StaticText2, 13);
    txtSearchVendor = named(new TextField(this), "txtSearchVendor", QRect(90, 45, 252, 22));
    txtSearchVendor->setFrame(false);
    pmVendorSearchBy = named(new PopupMenu(this), "pmVendorSearchBy", QRect(364, 43, 169, 26));
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 84, 513, 364), QColor(0x33, 0x33, 0x33));
    lbVendorList = named(new ListBox(3, this), "lbVendorList", QRect(30, 94, 493, 344));
    lbVendorList->setHeadings(QStringLiteral("ID\tCompany\tContact Name"));
    lbVendorList->setColumnWidths(QStringLiteral("10%,51%,40%"));
    lbVendorList->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lbVendorList->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(403, 462, 130, 28));

    txtSearchVendor->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmVendorMasterList.txtSearchVendor_KeyDown", e,
                          [this](int key) { return txtSearchVendor_KeyDown(key); });
    };
    txtSearchVendor->onGotFocus = [this] {
        guardedRun("frmVendorMasterList.txtSearchVendor_GotFocus", [this] { txtSearchVendor_GotFocus(); });
    };
    lbVendorList->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmVendorMasterList.lbVendorList_KeyDown", e, [this](int key) { return lbVendorList_KeyDown(key); });
    };
    lbVendorList->onDoubleClick = [this] {
        guardedRun("frmVendorMasterList.lbVendorList_DoubleClick", [this] { lbVendorList_DoubleClick(); });
    };
    lbVendorList->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbVendorList_CellBackgroundPaint(g, row, column, cell);
    };
    connect(cmdExit, &QPushButton::clicked, this,
            [this] { guardedRun("frmVendorMasterList.cmdExit_Action", [this] { cmdExit_Action(); }); });
    setTabOrder(txtSearchVendor, pmVendorSearchBy);
    setTabOrder(pmVendorSearchBy, lbVendorList);
    setTabOrder(lbVendorList, cmdExit);
    Event_Open();
}

void frmVendorMasterList::Event_Open()
{
    txtSearchVendor->clear();
    txtSearchVendor->setFocus();
    SqlStatement rs = App::RSysDB().prepare(kColumns + QStringLiteral("limit 100"));
    App::populateListBox(lbVendorList, rs);
    if (!rs.isValid() || rs.failed())
        lbVendorList->DeleteAllRows();
    App::populatePopupMenu(pmVendorSearchBy, QStringLiteral("By Vendor ID,By Vendor Name,By Vendor Company"), 0);
}

int frmVendorMasterList::setVendorListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    txtSearchVendor->setFocus();
    ModalRunner::run(this);
    return 0;
}

void frmVendorMasterList::ProcessVendorSearch()
{
    const QString text = modGlobal::EscapeSQLDataWithTrim(txtSearchVendor->text());
    txtSearchVendor->setText(text);
    const QString mode = pmVendorSearchBy->Text();
    SqlConnection& db = App::RSysDB();
    SqlStatement rs;
    if (sameText(mode, "By Vendor ID")) {
        rs = db.prepare(kColumns + QStringLiteral("where vendor_id = ?1"));
        rs.bind(1, text);
    } else if (sameText(mode, "By Vendor Name") || sameText(mode, "By Vendor Company")) {
        const QString column = sameText(mode, "By Vendor Name") ? QStringLiteral("vendor_contact_name")
                                                                : QStringLiteral("vendor_name");
        rs = db.prepare(kColumns + QStringLiteral("where fold(") + column
                        + QStringLiteral(") like ?1 escape '\\' order by vendor_id limit 100"));
        rs.bind(1, modGlobal::containsLikePattern(modGlobal::foldCase(text)));
    } else {
        return;
    }
    App::populateListBox(lbVendorList, rs);
    if (!rs.isValid() || rs.failed()) {
        db.logError(QStringLiteral("frmVendorMasterList.ProcessVendorSearch()"));
        lbVendorList->DeleteAllRows();
    }
}

void frmVendorMasterList::SearchVendor_Selected()
{
    const int row = lbVendorList->ListIndex();
    if (lbVendorList->ListCount() == 0 || row < 0)
        return;
    const int vendorId = int(modGlobal::leadingNumber(lbVendorList->Cell(row, 0)));
    if (sameText(CallerTypeDesc, "VendorForm")) {
        modDBE::setVendorMaster_Form(vendorId);
        closeWindow();
    } else if (sameText(CallerTypeDesc, "PO")) {
        modDBE::setPO_Form_Vendor(vendorId);
        modDBE::setPO_Form_Payment_Terms(modDBE::getVendorMaster_Payment_Terms_ID(vendorId));
        closeWindow();
    }
}

bool frmVendorMasterList::txtSearchVendor_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        ProcessVendorSearch();
    return false;
}

void frmVendorMasterList::txtSearchVendor_GotFocus()
{
    txtSearchVendor->selectAll();
}

bool frmVendorMasterList::lbVendorList_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        SearchVendor_Selected();
    return false;
}

void frmVendorMasterList::lbVendorList_DoubleClick()
{
    SearchVendor_Selected();
}

bool frmVendorMasterList::lbVendorList_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
    return false;
}

void frmVendorMasterList::cmdExit_Action()
{
    closeWindow();
}

bool frmVendorMasterList::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmVendorMasterList::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmVendorMasterList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        ClosableDialog::keyPressEvent(event);
}
