#include "backoffice/frmTaxAuthoritiesList.h"

#include "app/App.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "backoffice/frmTaxAuthorities.h"
#include "backoffice/modDBE_tax_ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

using namespace DialogParts;

frmTaxAuthoritiesList::frmTaxAuthoritiesList(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmTaxAuthoritiesList"));
    setWindowTitle(QStringLiteral("Tax Type List"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(582, 420);

    StaticText1 = label(this, "StaticText1", QStringLiteral("Tax Type"), QRect(20, 10, 542, 22), Qt::black,
                        Qt::AlignCenter);
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 38, 542, 330), QColor(0x19, 0x19, 0x19));
    RoundRectangle1->setCornerOval(16, 16);
    lbTaxTypeList = named(new ListBox(3, this), "lbTaxTypeList", QRect(30, 48, 522, 310));
    lbTaxTypeList->setHeadings(QStringLiteral("Tax Code\tDescription\tTax Rate(%)"));
    lbTaxTypeList->setColumnWidths(QStringLiteral("90,331,90"));
    lbTaxTypeList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lbTaxTypeList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    txtSearch = named(new QLineEdit(this), "txtSearch", QRect(600, 10, 120, 22));
    txtSearch->setVisible(false);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(462, 380, 100, 26));
    cmdAddMoreType = button(this, "cmdAddMoreType", QStringLiteral("Go to Tax Type"), QRect(600, 380, 120, 26));

    lbTaxTypeList->cellBackgroundPaint = [](QPainter& g, int row, int, const QSize& cell) {
        if (row % 2 == 0)
            g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
        return false;
    };
    lbTaxTypeList->onGotFocus = [this] {
        if (lbTaxTypeList->ListCount() > 0)
            lbTaxTypeList->setListIndex(0);
    };
    lbTaxTypeList->onDoubleClick = [this] { guardedRun("frmTaxAuthoritiesList.lbTaxTypeList_DoubleClick", [this] { pick(); }); };
    lbTaxTypeList->onKeyDown = [this](QKeyEvent* e) {
        if (isReturnOrEnter(e))
            guardedRun("frmTaxAuthoritiesList.lbTaxTypeList_KeyDown", [this] { pick(); });
        return false;
    };
    txtSearch->installEventFilter(this);
    connect(cmdExit, &QPushButton::clicked, this, [this] { closeWindow(); });
    connect(cmdAddMoreType, &QPushButton::clicked, this,
            [this] { guardedRun("frmTaxAuthoritiesList.cmdAddMoreType", [this] { cmdAddMoreType_Action(); }); });
    show();
    Event_Open();
}

void frmTaxAuthoritiesList::Event_Open()
{
    static const QString tag = QStringLiteral("frmTaxAuthoritiesList.Event_Open()");
    lbTaxTypeList->DeleteAllRows();
    SqlStatement rs = App::RSysDB().prepare(QStringLiteral(
        "select TaxAuthorities_ID, Description, Round(TaxRate,2) from TaxAuthorities order by TaxAuthorities_ID"));
    if (!rs.isValid()) {
        App::RSysDB().logError(tag);
        return;
    }
    App::populateListBox(lbTaxTypeList, rs);
    if (rs.failed()) {
        App::RSysDB().logError(tag);
        lbTaxTypeList->DeleteAllRows();
    }
}

int frmTaxAuthoritiesList::setTaxListCallerType(const QString& callerType)
{
    txtSearch->setFocus();
    CallerTypeDesc = callerType;
    show();
    raise();
    return 0;
}

void frmTaxAuthoritiesList::pick()
{
    const int row = lbTaxTypeList->ListIndex();
    if (row < 0)
        return;
    const QString code = lbTaxTypeList->Cell(row, 0);
    if (CallerTypeDesc.compare(QLatin1String("TaxType"), Qt::CaseInsensitive) == 0) {
        modDBE::setTaxTypeForm(code);
        frmTaxAuthorities* typeWindow = frmTaxAuthorities::instance();
        typeWindow->show();
        typeWindow->txtDesc->setFocus();
    } else if (CallerTypeDesc.compare(QLatin1String("TaxGroup"), Qt::CaseInsensitive) == 0) {
        modDBE::AddTaxDetailList(code);
    }
    closeWindow();
}

bool frmTaxAuthoritiesList::txtSearch_KeyDown(int key)
{
    if (isReturnOrEnter(key)) {
        lbTaxTypeList->DeleteAllRows();
        modDBE::SearchEngine_TaxAuthoritiesList(txtSearch->text().trimmed(), lbTaxTypeList);
    }
    return false;
}

void frmTaxAuthoritiesList::cmdAddMoreType_Action()
{
    frmTaxAuthorities::instance()->show();
    closeWindow();
}

bool frmTaxAuthoritiesList::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

bool frmTaxAuthoritiesList::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtSearch && event->type() == QEvent::KeyPress)
        guardedKey("frmTaxAuthoritiesList.txtSearch_KeyDown", static_cast<QKeyEvent*>(event),
                   [this](int key) { return txtSearch_KeyDown(key); });
    return QDialog::eventFilter(watched, event);
}

void frmTaxAuthoritiesList::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmTaxAuthoritiesList.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}

