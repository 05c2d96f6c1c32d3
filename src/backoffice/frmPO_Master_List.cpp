#include "backoffice/frmPO_Master_List.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "pos/frmSalesInvoice.h"
#include "pos/modDBE_purchase_ui.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

using namespace DialogParts;

namespace {

const QString kColumns = QStringLiteral("select LPO_identity, last_update, vendor_name from LPO_master ");

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

}  // namespace

frmPO_Master_List::frmPO_Master_List(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmPO_Master_List"));
    setWindowTitle(QStringLiteral("Search Purchase Order"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(554, 483);

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(20, 16, 330, 32), Qt::white);
    StaticText1 = label(this, "StaticText1", QStringLiteral("Search :"), QRect(28, 21, 60, 22), Qt::black);
    txtPO_Search = named(new TextField(this), "txtPO_Search", QRect(90, 21, 252, 22));
    txtPO_Search->setFrame(false);
    pmSearchPOBy = named(new PopupMenu(this), "pmSearchPOBy", QRect(364, 19, 170, 26));
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 60, 514, 360), QColor(0x4C, 0x4C, 0x4C));
    lbPO_List = named(new ListBox(3, this), "lbPO_List", QRect(30, 70, 494, 340));
    lbPO_List->setHeadings(QStringLiteral("PO No\tDate\tVendor Name"));
    lbPO_List->setColumnWidths(QStringLiteral("20%,30%,50%"));
    lbPO_List->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    lbPO_List->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(404, 436, 130, 28));
    for (QLabel* l : {StaticText1})
        setTextPixels(l, 13);

    txtPO_Search->onGotFocus = [this] { guardedRun("frmPO_Master_List.txtPO_Search_GotFocus", [this] { txtPO_Search_GotFocus(); }); };
    txtPO_Search->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmPO_Master_List.txtPO_Search_KeyDown", e, [this](int key) { return txtPO_Search_KeyDown(key); });
    };
    lbPO_List->onDoubleClick = [this] { guardedRun("frmPO_Master_List.lbPO_List_DoubleClick", [this] { lbPO_List_DoubleClick(); }); };
    lbPO_List->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmPO_Master_List.lbPO_List_KeyDown", e, [this](int key) { return lbPO_List_KeyDown(key); });
    };
    lbPO_List->cellBackgroundPaint = [this](QPainter& g, int row, int column, const QSize& cell) {
        return lbPO_List_CellBackgroundPaint(g, row, column, cell);
    };
    connect(cmdExit, &QPushButton::clicked, this, [this] { guardedRun("frmPO_Master_List.cmdExit_Action", [this] { cmdExit_Action(); }); });
    setTabOrder(txtPO_Search, pmSearchPOBy);
    setTabOrder(pmSearchPOBy, lbPO_List);
    setTabOrder(lbPO_List, cmdExit);
    Event_Open();
    // Only a user's choice searches; the entries added at opening do not.
    pmSearchPOBy->onChange = [this] { guardedRun("frmPO_Master_List.pmSearchPOBy_Change", [this] { pmSearchPOBy_Change(); }); };
}

void frmPO_Master_List::Event_Open()
{
    SqlStatement rs = App::RSysDB().prepare(kColumns + QStringLiteral("order by LPO_Date desc limit 20"));
    App::populateListBox(lbPO_List, rs);
    if (!rs.isValid() || rs.failed())
        lbPO_List->DeleteAllRows();
    pmSearchPOBy->DeleteAllRows();
    pmSearchPOBy->AddRows({QStringLiteral("By PO No"), QStringLiteral("By Vendor Name"), QStringLiteral("By Vendor ID"),
                           QStringLiteral("Last 100 Records")});
    pmSearchPOBy->setListIndex(0);
}

void frmPO_Master_List::ProcessPOSearch()
{
    const QString text = modGlobal::EscapeSQLDataWithTrim(txtPO_Search->text());
    txtPO_Search->setText(text);
    const QString mode = pmSearchPOBy->Text();
    SqlConnection& db = App::RSysDB();
    SqlStatement rs;
    if (sameText(mode, "By PO No")) {
        rs = db.prepare(kColumns + QStringLiteral("where LPO_identity = ?1"));
        rs.bind(1, text);
    } else if (sameText(mode, "By Vendor Name")) {
        rs = db.prepare(kColumns
                        + QStringLiteral("where fold(vendor_name) like ?1 escape '\\' order by LPO_Date desc limit 100"));
        rs.bind(1, modGlobal::containsLikePattern(modGlobal::foldCase(text)));
    } else if (sameText(mode, "By Vendor ID")) {
        rs = db.prepare(kColumns + QStringLiteral("where vendor_code = ?1"));
        rs.bind(1, QStringLiteral("VEC") + text);
    } else if (sameText(mode, "Last 100 Records")) {
        rs = db.prepare(kColumns + QStringLiteral("order by LPO_Date desc limit 100"));
    } else {
        return;
    }
    App::populateListBox(lbPO_List, rs);
    if (!rs.isValid() || rs.failed()) {
        db.logError(QStringLiteral("frmPO_Master_List.ProcessPOListClick()"));
        lbPO_List->DeleteAllRows();
    }
    txtPO_Search->setFocus();
    txtPO_Search->selectAll();
}

void frmPO_Master_List::loadSelectedOrder()
{
    const int row = lbPO_List->ListIndex();
    if (lbPO_List->ListCount() == 0 || row < 0)
        return;
    const int orderId = int(modGlobal::leadingNumber(lbPO_List->Cell(row, 0)));
    modDBE::setPO_Form_Master(orderId);
    frmSalesInvoice::instance()->lbPO_Detail_List->DeleteAllRows();
    modDBE::setPO_Form_Detail(orderId);
    modGlobal::setPO_TaxableSubTotal();
    closeWindow();
}

void frmPO_Master_List::txtPO_Search_GotFocus()
{
    txtPO_Search->selectAll();
}

bool frmPO_Master_List::txtPO_Search_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        ProcessPOSearch();
    return false;
}

void frmPO_Master_List::pmSearchPOBy_Change()
{
    if (sameText(pmSearchPOBy->Text(), "Last 100 Records"))
        ProcessPOSearch();
}

void frmPO_Master_List::lbPO_List_DoubleClick()
{
    loadSelectedOrder();
}

bool frmPO_Master_List::lbPO_List_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        loadSelectedOrder();
    return false;
}

bool frmPO_Master_List::lbPO_List_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    if (row % 2 == 0)
        g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
    return false;
}

void frmPO_Master_List::cmdExit_Action()
{
    closeWindow();
}

bool frmPO_Master_List::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmPO_Master_List::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmPO_Master_List.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        ClosableDialog::keyPressEvent(event);
}
