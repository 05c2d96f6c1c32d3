#include "backoffice/frmTaxGroupList.h"

#include "app/App.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "data/DbeSupport.h"
#include "backoffice/modDBE_tax_ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

using namespace DialogParts;

namespace {
QPointer<frmTaxGroupList> g_instance;

bool same(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

frmTaxGroupList* frmTaxGroupList::instance()
{
    if (!g_instance || g_instance->isClosing())
        g_instance = new frmTaxGroupList();
    return g_instance;
}

frmTaxGroupList* frmTaxGroupList::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmTaxGroupList::frmTaxGroupList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmTaxGroupList"));
    setWindowTitle(QStringLiteral("Tax Group List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(507, 444);

    StaticText1 = label(this, "StaticText1", QStringLiteral("Tax Group"), QRect(20, 10, 467, 22), Qt::black,
                        Qt::AlignCenter);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 38, 467, 352), QColor(0x33, 0x33, 0x33));
    lbTaxGroupList = named(new ListBox(4, this), "lbTaxGroupList", QRect(30, 48, 447, 332));
    lbTaxGroupList->setHeadings(QStringLiteral("Group ID\tDescription\tTotal Tax Rate(%)\tDefault"));
    lbTaxGroupList->setColumnWidths(QStringLiteral("70,200,100,62"));
    lbTaxGroupList->setColumnAlignment(2, Qt::AlignRight);
    lbTaxGroupList->setColumnAlignment(3, Qt::AlignRight);
    lbTaxGroupList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lbTaxGroupList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbTaxGroupList->setRequiresSelection(true);
    txttaxGroupSerach = named(new QLineEdit(this), "txttaxGroupSerach", QRect(526, 10, 120, 22));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(387, 404, 100, 26));

    lbTaxGroupList->cellBackgroundPaint = [](QPainter& g, int row, int, const QSize& cell) {
        if (row % 2 == 0)
            g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
        return false;
    };
    lbTaxGroupList->cellStyle = [this](int row, int column, ListBox::CellStyle& style) {
        if (lbTaxGroupList->Cell(row, column).compare(QLatin1String("Yes"), Qt::CaseInsensitive) == 0)
            style.textColor = QColor(0xFF, 0x00, 0x00);
    };
    lbTaxGroupList->onGotFocus = [this] {
        if (lbTaxGroupList->ListCount() > 0)
            lbTaxGroupList->setListIndex(0);
    };
    lbTaxGroupList->onDoubleClick = [this] { guardedRun("frmTaxGroupList.lbTaxGroupList_DoubleClick", [this] { pick(); }); };
    lbTaxGroupList->onKeyDown = [this](QKeyEvent* e) {
        if (isReturnOrEnter(e))
            guardedRun("frmTaxGroupList.lbTaxGroupList_KeyDown", [this] { pick(); });
        return false;
    };
    txttaxGroupSerach->installEventFilter(this);
    connect(cmdExit, &QPushButton::clicked, this, [this] { closeWindow(); });
    Event_Open();
}

void frmTaxGroupList::Event_Open()
{
    static const QString tag = QStringLiteral("frmTaxGroupList.Event_Open()");
    lbTaxGroupList->DeleteAllRows();
    SqlStatement rs = App::RSysDB().prepare(
        QStringLiteral("select TaxCodeMaster_ID, Tax_Description, Round(Tax_Rate,2), DefaultCode from TaxCodeMaster "
                       "order by TaxCodeMaster_ID asc"));
    if (!rs.isValid()) {
        App::RSysDB().logError(tag);
        return;
    }
    App::populateTaxGroupMasterList(lbTaxGroupList, rs);
    if (rs.failed()) {
        App::RSysDB().logError(tag);
        lbTaxGroupList->DeleteAllRows();
    }
}

int frmTaxGroupList::setTaxGroupListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    show();
    raise();
    activateWindow();
    txttaxGroupSerach->setFocus();
    return 0;
}

void frmTaxGroupList::pick()
{
    const int row = lbTaxGroupList->ListIndex();
    if (row < 0)
        return;
    const int groupId = DbeSupport::wholeNumber(lbTaxGroupList->Cell(row, 0));
    if (same(CallerTypeDesc, "TaxCodeMaster")) {
        modDBE::setTaxGroupMasterForm(groupId);
        closeWindow();
    } else if (same(CallerTypeDesc, "SalesInvoice") || same(CallerTypeDesc, "BookingForm") || same(CallerTypeDesc, "PO")) {
        ProcessTaxGroupSelected(CallerTypeDesc, groupId);
    }
}

bool frmTaxGroupList::txttaxGroupSerach_KeyDown(int key)
{
    if (isReturnOrEnter(key)) {
        lbTaxGroupList->DeleteAllRows();
        modDBE::SearchEngine_TaxGroupList(txttaxGroupSerach->text().trimmed(), lbTaxGroupList);
    }
    return false;
}

bool frmTaxGroupList::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

bool frmTaxGroupList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txttaxGroupSerach && event->type() == QEvent::KeyPress)
        guardedKey("frmTaxGroupList.txttaxGroupSerach_KeyDown", static_cast<QKeyEvent*>(event),
                   [this](int key) { return txttaxGroupSerach_KeyDown(key); });
    return QDialog::eventFilter(watched, event);
}

void frmTaxGroupList::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmTaxGroupList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}

