#include "backoffice/frmFamilyMaster.h"

#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmItemMaster.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

ReferenceWindowSpec spec()
{
    ReferenceWindowSpec s;
    s.kind = modDBE::Reference::Family;
    s.objectName = "frmFamilyMaster";
    s.title = QStringLiteral("Family Master");
    s.word = QStringLiteral("family");
    s.size = QSize(653, 447);
    s.heading = QStringLiteral("Family");
    s.headingPlace = QRect(245, 6, 138, 23);
    s.listPanel = QRect(20, 38, 244, 393);
    s.list = QRect(35, 59, 214, 352);
    s.editorPanel = QRect(276, 38, 357, 393);
    s.idLabel = QRect(289, 65, 50, 21);
    s.idField = QRect(370, 65, 244, 21);
    s.nameLabel = QRect(289, 106, 57, 21);
    s.nameField = QRect(371, 106, 243, 21);
    s.thirdLabel = QRect(289, 147, 79, 27);
    s.thirdField = QRect(370, 147, 244, 93);
    s.lastLabel = QRect(289, 253, 79, 27);
    s.lastField = QRect(370, 255, 244, 22);
    s.newButton = QRect(296, 353, 101, 22);
    s.processButton = QRect(409, 353, 97, 22);
    s.exitButton = QRect(518, 353, 96, 22);
    s.listName = "lbFamilyList";
    s.idName = "txtFamilyID";
    s.nameName = "txtFamilyName";
    s.thirdName = "txtFamilyDesc";
    s.tabOrder = {"cmdExit", "cmdProcess", "cmdNew", "txtLastUpdate", "txtFamilyDesc", "txtFamilyName", "txtFamilyID"};
    return s;
}

}  // namespace

frmFamilyMaster::frmFamilyMaster() : ReferenceWindow(spec())
{
    lbFamilyList = list;
    txtFamilyID = idField;
    txtFamilyName = nameField;
    txtFamilyDesc = descField;
}

QString frmFamilyMaster::setFamilyMasterCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return QString();
}

int frmFamilyMaster::saveRecord(bool insert, int id, double now, int)
{
    FamilyMaster.Family_ID = id;
    FamilyMaster.Family_Code = QStringLiteral("FAM") + QString::number(id);
    FamilyMaster.Family_Name = txtFamilyName->text();
    FamilyMaster.Family_Description = txtFamilyDesc->toPlainText();
    FamilyMaster.Last_Update = now;
    return insert ? modDBE::Insert_Family_Master(FamilyMaster) : modDBE::Update_Family_Master(FamilyMaster);
}

void frmFamilyMaster::Reload_Item_Master_Family_PopUpMenu()
{
    ReferenceWindows::refillItemCardPopup(modDBE::Reference::Family,
                                          [](frmItemMaster* card) { return card->pmFamilyName; });
}

