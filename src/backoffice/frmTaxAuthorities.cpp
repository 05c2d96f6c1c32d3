#include "backoffice/frmTaxAuthorities.h"

#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "backoffice/AdminRights.h"
#include "backoffice/frmTaxAuthoritiesList.h"
#include "data/DbeSupport.h"
#include "data/modDBE_tax.h"
#include "backoffice/modDBE_tax_ui.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace DialogParts;

namespace {

// The confirmations: caution icon, all three buttons, the cancel button under its usual caption.
int confirm(const QString& action, const QString& alternate, const QString& message, const QString& explanation)
{
    return modGlobal::ShowMessageDialog(true, true, true, action, QStringLiteral("Cancel"), alternate, message,
                                        explanation, 1, 2);
}

}  // namespace

frmTaxAuthorities::frmTaxAuthorities(QWidget* parent) : ClosableWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTaxAuthorities"));
    setWindowTitle(QStringLiteral("Tax Type"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(420, 200);

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(12, 12, 396, 176), QColor(0xE6, 0xE6, 0xE6));
    lbCode = label(this, "lbCode", QStringLiteral("Tax Code"), QRect(28, 28, 90, 22), Qt::black);
    txtCode = named(new QLineEdit(this), "txtCode", QRect(124, 28, 160, 22));
    txtCode->setReadOnly(true);
    txtCode->setFrame(false);
    setBaseColor(txtCode, QColor(0xCC, 0xFF, 0x66));
    cmdSearch = button(this, "cmdSearch", QStringLiteral("Search"), QRect(294, 28, 96, 22));
    lbDesc = label(this, "lbDesc", QStringLiteral("Description"), QRect(28, 62, 90, 22), Qt::black);
    txtDesc = named(new QLineEdit(this), "txtDesc", QRect(124, 62, 266, 22));
    lbTaxRate = label(this, "lbTaxRate", QStringLiteral("Tax Rate (%)"), QRect(28, 96, 90, 22), Qt::black);
    txtTaxRate = named(new QLineEdit(this), "txtTaxRate", QRect(124, 96, 120, 22));
    cmdNew = button(this, "cmdNew", QStringLiteral("New"), QRect(124, 146, 84, 24));
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(215, 146, 84, 24));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(306, 146, 84, 24));
    cmdDelete = button(this, "cmdDelete", QStringLiteral("Delete"), QRect(28, 146, 84, 24));
    cmdDelete->setVisible(false);

    setTabOrder(cmdExit, cmdProcess);
    setTabOrder(cmdProcess, cmdNew);
    setTabOrder(cmdNew, txtTaxRate);
    setTabOrder(txtTaxRate, txtDesc);
    setTabOrder(txtDesc, cmdSearch);
    setTabOrder(cmdSearch, txtCode);

    txtDesc->installEventFilter(this);
    connect(cmdNew, &QPushButton::clicked, this, [this] { guardedRun("frmTaxAuthorities.cmdNew", [this] { cmdNew_Action(); }); });
    connect(cmdSearch, &QPushButton::clicked, this,
            [this] { guardedRun("frmTaxAuthorities.cmdSearch", [this] { cmdSearch_Action(); }); });
    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guardedRun("frmTaxAuthorities.cmdProcess", [this] { cmdProcess_Action(); }); });
    connect(cmdDelete, &QPushButton::clicked, this,
            [this] { guardedRun("frmTaxAuthorities.cmdDelete", [this] { cmdDelete_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
    txtDesc->setFocus();
}

void frmTaxAuthorities::clearFields()
{
    txtCode->clear();
    txtDesc->clear();
    txtTaxRate->clear();
}

void frmTaxAuthorities::enableButtons()
{
    cmdNew->setEnabled(true);
    cmdProcess->setEnabled(true);
    cmdExit->setEnabled(true);
    cmdDelete->setEnabled(true);
}

bool frmTaxAuthorities::mayChange()
{
    if (AdminRights::sessionUserIsAdministrator())
        return true;
    MessageService::showBox(AdminRights::companyRefusal());
    return false;
}

void frmTaxAuthorities::cmdNew_Action()
{
    clearFields();
    cmdNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    cmdProcess->setEnabled(true);
}

void frmTaxAuthorities::cmdSearch_Action()
{
    frmTaxAuthoritiesList::instance()->setTaxListCallerType(QStringLiteral("TaxType"));
}

void frmTaxAuthorities::cmdProcess_Action()
{
    const double rate = modGlobal::leadingNumber(txtTaxRate->text());
    if (rate == 0 || txtDesc->text().isEmpty()) {
        txtDesc->setFocus();
        return;
    }
    if (!mayChange())
        return;
    const QString failed = QStringLiteral("The tax type could not be saved.");
    if (txtCode->text().isEmpty()) {
        const int answer = confirm(QStringLiteral("Add"), QStringLiteral("Don't Add"),
                                   QStringLiteral("Do you want to add this tax type ?"),
                                   QStringLiteral("If you don't add, the Add New process will be cancelled. "));
        if (answer == 3) {
            clearFields();
            enableButtons();
            return;
        }
        if (answer != 1)
            return;
        const int id = modDBE::getTheLastTaxAuthoritiesID();
        if (id <= 0 || modDBE::Insert_TaxAuthorities(id, txtDesc->text(), rate) != 1) {
            MessageService::showBox(failed);
            return;
        }
        MessageService::showBox(QStringLiteral("New tax type added"));
        modDBE::setTaxTypeForm(QString::number(id));
        enableButtons();
        return;
    }
    const int answer = confirm(
        QStringLiteral("Save"), QStringLiteral("Don't Save"),
        QStringLiteral("Do you want to save changes to this tax type before closing?"),
        QStringLiteral("Edit the tax rate will affect all previous documents which using this tax rate as tax "
                       "calculation, If you are not sure, we are highly recommanded that you create a new tax type "
                       "for new documents, better than edit the old one."));
    if (answer != 1)
        return;
    // A type deleted meanwhile has no row to rewrite: that ends with the failure message.
    if (modDBE::Update_TaxAuthorities(DbeSupport::wholeNumber(txtCode->text()), txtDesc->text(), rate) != 1) {
        MessageService::showBox(failed);
        return;
    }
    MessageService::showBox(QStringLiteral("Tax type saved"));
    enableButtons();
}

void frmTaxAuthorities::cmdDelete_Action()
{
    if (txtCode->text().isEmpty() || !mayChange())
        return;
    const int answer = confirm(QStringLiteral("Delete"), QStringLiteral("Don't Delete"),
                               QStringLiteral("Do you want to delete this tax type ?"),
                               QStringLiteral("If you don't delete, the Delete process will be cancelled. "));
    if (answer == 3) {
        clearFields();
        enableButtons();
        return;
    }
    if (answer != 1)
        return;
    if (modDBE::Remove_TaxAuthorities(DbeSupport::wholeNumber(txtCode->text())) != 1) {
        MessageService::showBox(QStringLiteral("The tax type could not be deleted."));
        return;
    }
    MessageService::showBox(QStringLiteral("Delete Process Complete"));
    clearFields();
    enableButtons();
}

void frmTaxAuthorities::cmdExit_Action()
{
    closeWindow();
}

bool frmTaxAuthorities::txtDesc_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        txtTaxRate->setFocus();
    return false;
}

bool frmTaxAuthorities::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

bool frmTaxAuthorities::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtDesc && event->type() == QEvent::KeyPress)
        guardedKey("frmTaxAuthorities.txtDesc_KeyDown", static_cast<QKeyEvent*>(event),
                   [this](int key) { return txtDesc_KeyDown(key); });
    return QWidget::eventFilter(watched, event);
}

void frmTaxAuthorities::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmTaxAuthorities.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    QWidget::keyPressEvent(event);
}

