#include "backoffice/frmCurrencyMaster.h"

#include "backoffice/frmCustomerCard.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace {

ReferenceWindowSpec spec()
{
    ReferenceWindowSpec s;
    s.kind = modDBE::Reference::Currency;
    s.objectName = "frmCurrencyMaster";
    s.title = QStringLiteral("Currrency");
    s.word = QStringLiteral("currency");
    s.size = QSize(564, 356);
    s.documentFrame = true;
    s.list = QRect(20, 14, 214, 212);
    s.idLabel = QRect(262, 14, 50, 21);
    s.idField = QRect(343, 14, 148, 21);
    s.nameLabel = QRect(262, 55, 57, 21);
    s.nameField = QRect(344, 55, 147, 21);
    s.thirdLabel = QRect(262, 96, 79, 27);
    s.thirdField = QRect(343, 96, 148, 93);
    s.lastLabel = QRect(262, 202, 79, 27);
    s.lastField = QRect(343, 204, 148, 22);
    s.newButton = QRect(173, 253, 101, 47);
    s.processButton = QRect(286, 253, 97, 47);
    s.exitButton = QRect(395, 253, 96, 47);
    s.listName = "lbCurrencyList";
    s.idName = "txtCurrencyID";
    s.nameName = "txtCurrencyName";
    s.thirdName = "txtCurrencyDesc";
    s.nameCaption = QStringLiteral("Symbol");
    s.nameMaxLength = 4;
    s.evenRows = QColor(0xCC, 0xFF, 0xCC);
    s.showsTimeAfterInsert = false;
    s.tabOrder = {"txtCurrencyID", "txtCurrencyName", "txtCurrencyDesc", "txtLastUpdate",
                  "lbCurrencyList", "cmdNew", "cmdProcess", "cmdExit"};
    return s;
}

}  // namespace

frmCurrencyMaster::frmCurrencyMaster() : ReferenceWindow(spec())
{
    lbCurrencyList = list;
    txtCurrencyID = idField;
    txtCurrencyName = nameField;
    txtCurrencyDesc = descField;
}

int frmCurrencyMaster::setCurrencyMasterCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

int frmCurrencyMaster::saveRecord(bool insert, int id, double now, int)
{
    CurrencyMaster.currency_ID = id;
    CurrencyMaster.Currency_Code = QStringLiteral("CUR") + QString::number(id);
    CurrencyMaster.Currency_Name = txtCurrencyName->text();
    CurrencyMaster.Currency_Description = txtCurrencyDesc->toPlainText();
    CurrencyMaster.Last_Update = now;
    return insert ? modDBE::Insert_Currency_Master(CurrencyMaster) : modDBE::Update_Currency_Master(CurrencyMaster);
}

void frmCurrencyMaster::Reload_Item_Master_Currency_PopUpMenu()
{
    QStringList names;
    if (modDBE::readReferenceNames(modDBE::Reference::Currency, names) != 1 || names.isEmpty())
        return;
    // The customer card is opened when it is closed, so that the new currency can be chosen there.
    const bool wasOpen = frmCustomerCard::existing() != nullptr;
    frmCustomerCard* card = frmCustomerCard::instance();
    if (!wasOpen)
        card->show();
    ReferenceWindows::fillPopup(card->pmCurrencyName, names);
}

