#include "backoffice/frmTaxMaster.h"

#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/Timer.h"
#include "backoffice/AdminRights.h"
#include "backoffice/frmTaxAuthoritiesList.h"
#include "backoffice/frmTaxGroupList.h"
#include "data/DbeSupport.h"
#include "data/modDBE_tax.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <vector>

using namespace DialogParts;
using modDBE::TaxGroupSaveStep;

namespace {

const QColor kPanel(0xE6, 0xE6, 0xE6);

PaintedFrame* panel(QWidget* parent, const char* name, const QRect& place)
{
    PaintedFrame* f = roundRect(parent, name, place, kPanel);
    f->setBorder(Qt::black, 1);
    f->setCornerOval(16, 16);
    return f;
}

int confirm(const QString& action, const QString& message)
{
    return modGlobal::ShowMessageDialog(true, true, false, action, QStringLiteral("Cancel"), QString(), message,
                                        QString(), 1, 2);
}

void say(const char* text)
{
    MessageService::showBox(QString::fromLatin1(text));
}

}  // namespace

frmTaxMaster::frmTaxMaster(QWidget* parent) : ClosableWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTaxMaster"));
    setWindowTitle(QStringLiteral("Tax Group"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(460, 470);

    RoundRectangle1 = panel(this, "RoundRectangle1", QRect(12, 12, 436, 176));
    lbTaxMasterID = label(this, "lbTaxMasterID", QStringLiteral("Tax Group"), QRect(26, 24, 110, 22), Qt::black);
    txtTaxMasterID = named(new QLineEdit(this), "txtTaxMasterID", QRect(142, 24, 180, 22));
    txtTaxMasterID->setReadOnly(true);
    setBaseColor(txtTaxMasterID, QColor(0xCC, 0xFF, 0x66));
    cmdSearch = button(this, "cmdSearch", QStringLiteral("Search"), QRect(332, 24, 100, 22));
    lbTaxMasterDesc = label(this, "lbTaxMasterDesc", QStringLiteral("Description"), QRect(26, 56, 110, 22), Qt::black);
    txtTaxMasterDesc = named(new QPlainTextEdit(this), "txtTaxMasterDesc", QRect(142, 56, 290, 60));
    txtTaxMasterDesc->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtTaxMasterDesc->setTabChangesFocus(true);
    setBaseColor(txtTaxMasterDesc, Qt::white);
    lbTotalTaxRate = label(this, "lbTotalTaxRate", QStringLiteral("Total Tax Rate(%)"), QRect(26, 126, 110, 22),
                           Qt::black);
    txtTotalTaxRate = named(new QLineEdit(this), "txtTotalTaxRate", QRect(142, 126, 120, 22));
    txtTotalTaxRate->setReadOnly(true);
    txtTotalTaxRate->setFrame(false);
    setBaseColor(txtTotalTaxRate, kPanel);
    chbSetDefault = named(new QCheckBox(QStringLiteral("Set As Default"), this), "chbSetDefault", QRect(142, 156, 200, 22));

    RoundRectangle2 = panel(this, "RoundRectangle2", QRect(12, 198, 436, 260));
    lbTaxCodeDetail = named(new ListBox(3, this), "lbTaxCodeDetail", QRect(26, 212, 386, 190));
    lbTaxCodeDetail->setHeadings(QStringLiteral("Type Code\tDescription\tTax Rate (%)"));
    lbTaxCodeDetail->setColumnWidths(QStringLiteral("80,224,80"));
    lbTaxCodeDetail->setColumnAlignment(2, Qt::AlignRight);
    lbTaxCodeDetail->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    lbAddTaxCodeDetail = named(new ClickableLabel(QStringLiteral("+"), this), "lbAddTaxCodeDetail",
                               QRect(414, 206, 30, 30));
    lbAddTaxCodeDetail->setAlignment(Qt::AlignCenter);
    setTextPixels(lbAddTaxCodeDetail, 27);
    setTextColor(lbAddTaxCodeDetail, Qt::black);
    cmdNew = button(this, "cmdNew", QStringLiteral("New"), QRect(112, 418, 96, 26));
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(214, 418, 96, 26));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(316, 418, 96, 26));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("Delete"), QRect(316, 480, 96, 26));
    cmdDelete->setVisible(false);
    tmrAddTaxDetailButton = new Timer(Timer::Off, 300, this);
    tmrAddTaxDetailButton->setObjectName(QStringLiteral("tmrAddTaxDetailButton"));

    lbTaxCodeDetail->cellBackgroundPaint = [](QPainter& g, int row, int, const QSize& cell) {
        if (row % 2 == 0)
            g.fillRect(QRect(QPoint(0, 0), cell), QColor(0xF3, 0xF3, 0xF3));
        return false;
    };
    lbTaxCodeDetail->onKeyDown = [this](QKeyEvent* e) {
        // Backspace and Delete by their keys: not every platform gives them a character.
        const int key = e->key() == Qt::Key_Backspace ? 8 : e->key() == Qt::Key_Delete ? 127 : characterCode(e);
        return guarded("frmTaxMaster.lbTaxCodeDetail_KeyDown", [&] { return lbTaxCodeDetail_KeyDown(key); });
    };
    lbAddTaxCodeDetail->onMouseDown = [this](int x, int y) {
        return guarded("frmTaxMaster.lbAddTaxCodeDetail_MouseDown", [&] { return lbAddTaxCodeDetail_MouseDown(x, y); });
    };
    tmrAddTaxDetailButton->onAction = [this] { tmrAddTaxDetailButton_Action(); };
    lbAddTaxCodeDetail->installEventFilter(this);
    txtTaxMasterID->installEventFilter(this);
    txtTotalTaxRate->installEventFilter(this);
    connect(cmdSearch, &QPushButton::clicked, this, [this] { guardedRun("frmTaxMaster.cmdSearch", [this] { cmdSearch_Action(); }); });
    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guardedRun("frmTaxMaster.cmdProcess", [this] { cmdProcess_Action(); }); });
    connect(cmdNew, &QPushButton::clicked, this, [this] { guardedRun("frmTaxMaster.cmdNew", [this] { cmdNew_Action(); }); });
    connect(cmdDelete, &QPushButton::clicked, this,
            [this] { guardedRun("frmTaxMaster.cmdDelete", [this] { cmdDelete_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
}

bool frmTaxMaster::mayChange()
{
    if (AdminRights::sessionUserIsAdministrator())
        return true;
    MessageService::showBox(AdminRights::companyRefusal());
    return false;
}

bool frmTaxMaster::descriptionGiven()
{
    if (!txtTaxMasterDesc->toPlainText().isEmpty())
        return true;
    say("Please enter the Tax Group Description");
    txtTaxMasterDesc->setFocus();
    return false;
}

void frmTaxMaster::fillGroupRecord(int groupId)
{
    TaxCodeMaster.TaxCodeMaster_ID = groupId;
    TaxCodeMaster.Company_Prefix = "CP";
    TaxCodeMaster.Branch_Prefix = "BP";
    TaxCodeMaster.Tax_Code = QStringLiteral("TCM") + QString::number(groupId);
    TaxCodeMaster.Tax_Rate = modGlobal::leadingNumber(txtTotalTaxRate->text().trimmed());
    TaxCodeMaster.DefaultCode = chbSetDefault->isChecked() ? 1 : 0;
    TaxCodeMaster.Tax_Type = "Sales";
    TaxCodeMaster.Tax_Description = txtTaxMasterDesc->toPlainText().trimmed();
}

void frmTaxMaster::cmdProcess_Action()
{
    if (!descriptionGiven() || !mayChange())
        return;
    const bool newGroup = txtTaxMasterID->text().isEmpty();
    if (confirm(newGroup ? QStringLiteral("Add") : QStringLiteral("Save"),
                newGroup ? QStringLiteral("Do you want to add this tax group ?")
                         : QStringLiteral("Do you want to save this tax group ?")) != 1)
        return;

    const int groupId = newGroup ? modDBE::getTheLastTaxCodeMaster_ID() : DbeSupport::wholeNumber(txtTaxMasterID->text());
    if (groupId <= 0) {
        say(newGroup ? "Error during insert Tax Group Master into database"
                     : "Error during update Tax Group Master into database");
        return;
    }
    fillGroupRecord(groupId);
    std::vector<modDataType::TaxCodeDetailStructure> members;
    for (int row = 0; row < lbTaxCodeDetail->ListCount(); ++row) {
        TaxCodeDetail = modDataType::TaxCodeDetailStructure();
        TaxCodeDetail.TaxCode = TaxCodeMaster.Tax_Code;
        TaxCodeDetail.TaxAuthority = QStringLiteral("TAX") + lbTaxCodeDetail->Cell(row, 0);
        TaxCodeDetail.TaxAuthorityName = lbTaxCodeDetail->Cell(row, 1);
        TaxCodeDetail.TaxAuthorityRate = modGlobal::leadingNumber(lbTaxCodeDetail->Cell(row, 2));
        members.push_back(TaxCodeDetail);
    }

    // Group row, default flag, members: all written or none.
    switch (modDBE::saveTaxGroup(TaxCodeMaster, members, newGroup)) {
    case TaxGroupSaveStep::Done:
        break;
    case TaxGroupSaveStep::GroupInsert:
        say("Error during insert Tax Group Master into database");
        return;
    case TaxGroupSaveStep::GroupUpdate:
        say("Error during update Tax Group Master into database");
        return;
    case TaxGroupSaveStep::SetDefault:
        say("Error during set Tax Group Master Default into database");
        return;
    case TaxGroupSaveStep::MemberRemoval:
        say("Error during remove Tax Group Detail with specific Tax Code Master Code");
        return;
    case TaxGroupSaveStep::MemberInsert:
        say("Error during insert Tax Group Detail into database");
        return;
    }
    if (newGroup) {
        txtTaxMasterID->setText(QString::number(groupId));
        for (std::size_t i = 0; i < members.size(); ++i)
            say("Tax Group Inserted Successfully");
    } else {
        say("Tax Group Updated Successfully");
    }
}

void frmTaxMaster::cmdNew_Action()
{
    txtTaxMasterID->clear();
    txtTaxMasterDesc->clear();
    txtTotalTaxRate->clear();
    chbSetDefault->setChecked(false);
    lbTaxCodeDetail->DeleteAllRows();
    txtTaxMasterDesc->setFocus();
}

void frmTaxMaster::cmdDelete_Action()
{
    if (txtTaxMasterID->text().isEmpty() || !mayChange())
        return;
    if (confirm(QStringLiteral("Delete"), QStringLiteral("Do you want to delete this tax group ?")) != 1)
        return;
    fillGroupRecord(DbeSupport::wholeNumber(txtTaxMasterID->text()));
    if (modDBE::deleteTaxGroup(TaxCodeMaster) != TaxGroupSaveStep::Done) {
        say("Tax Group Delete Process Failed");
        return;
    }
    say("Tax Group Deleted Successfully");
    cmdNew_Action();
}

void frmTaxMaster::cmdSearch_Action()
{
    frmTaxGroupList::instance()->setTaxGroupListCallerType(QStringLiteral("TaxCodeMaster"));
}

void frmTaxMaster::cmdExit_Action()
{
    closeWindow();
}

bool frmTaxMaster::memberEditAllowed()
{
    if (txtTaxMasterID->text().isEmpty())
        return true;
    return modGlobal::ShowMessageDialog(
               true, true, false, QStringLiteral("Yes"), QStringLiteral("No"), QString(),
               QStringLiteral("Edit the tax group list will affect all documents which using this tax group as tax "
                              "calculation, are you sure to edit this tax group list ?"),
               QStringLiteral("If you are not sure, we are highly recommanded that you create a new tax group for "
                              "new documents, better than edit the old one."),
               0, 2) == 1;
}

bool frmTaxMaster::lbTaxCodeDetail_KeyDown(int key)
{
    if (key == 8 || key == 127) {
        const int row = lbTaxCodeDetail->ListIndex();
        if (row >= 0 && memberEditAllowed()) {
            lbTaxCodeDetail->RemoveRow(row);
            modGlobal::setTaxGroupTotalTaxRate();
        }
    } else if (isReturnOrEnter(key)) {
        if (memberEditAllowed())
            frmTaxAuthoritiesList::instance()->setTaxListCallerType(QStringLiteral("TaxGroup"));
    }
    return false;
}

bool frmTaxMaster::lbAddTaxCodeDetail_MouseDown(int, int)
{
    if (memberEditAllowed())
        frmTaxAuthoritiesList::instance()->setTaxListCallerType(QStringLiteral("TaxGroup"));
    return true;
}

void frmTaxMaster::setPlusUnderlined(bool on)
{
    QFont f = lbAddTaxCodeDetail->font();
    f.setUnderline(on);
    lbAddTaxCodeDetail->setFont(f);
}

void frmTaxMaster::lbAddTaxCodeDetail_MouseEnter()
{
    tmrAddTaxDetailButton->setMode(Timer::Multiple);
}

void frmTaxMaster::lbAddTaxCodeDetail_MouseExit()
{
    tmrAddTaxDetailButton->setMode(Timer::Off);
    setPlusUnderlined(false);
}

void frmTaxMaster::tmrAddTaxDetailButton_Action()
{
    setPlusUnderlined(!lbAddTaxCodeDetail->font().underline());
}

bool frmTaxMaster::txtTaxMasterID_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        cmdSearch_Action();
    return false;
}

bool frmTaxMaster::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

bool frmTaxMaster::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lbAddTaxCodeDetail && event->type() == QEvent::Enter)
        lbAddTaxCodeDetail_MouseEnter();
    else if (watched == lbAddTaxCodeDetail && event->type() == QEvent::Leave)
        lbAddTaxCodeDetail_MouseExit();
    else if (watched == txtTotalTaxRate && event->type() == QEvent::FocusIn)
        modGlobal::setTaxGroupTotalTaxRate();
    else if (watched == txtTaxMasterID && event->type() == QEvent::KeyPress)
        guardedKey("frmTaxMaster.txtTaxMasterID_KeyDown", static_cast<QKeyEvent*>(event),
                   [this](int key) { return txtTaxMasterID_KeyDown(key); });
    return QWidget::eventFilter(watched, event);
}

void frmTaxMaster::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmTaxMaster.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    QWidget::keyPressEvent(event);
}

void frmTaxMaster::aboutToClose()
{
    tmrAddTaxDetailButton->setMode(Timer::Off);
}
