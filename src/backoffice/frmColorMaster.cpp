#include "backoffice/frmColorMaster.h"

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
    s.kind = modDBE::Reference::Color;
    s.objectName = "frmColorMaster";
    s.title = QStringLiteral("Color");
    s.word = QStringLiteral("color");
    s.size = QSize(654, 391);
    s.heading = QStringLiteral("Color");
    s.headingPlace = QRect(232, 11, 154, 23);
    s.listPanel = QRect(14, 46, 236, 329);
    s.list = QRect(25, 62, 214, 297);
    s.editorPanel = QRect(262, 46, 372, 329);
    s.idLabel = QRect(284, 67, 50, 21);
    s.idField = QRect(365, 67, 247, 21);
    s.nameLabel = QRect(284, 108, 57, 21);
    s.nameField = QRect(366, 108, 246, 21);
    s.thirdLabel = QRect(284, 149, 79, 27);
    s.thirdField = QRect(365, 149, 247, 93);
    s.lastLabel = QRect(284, 255, 79, 27);
    s.lastField = QRect(365, 257, 247, 22);
    s.newButton = QRect(290, 338, 101, 22);
    s.processButton = QRect(403, 338, 97, 22);
    s.exitButton = QRect(512, 338, 96, 22);
    s.listName = "lbColorList";
    s.idName = "txtColorID";
    s.nameName = "txtColorName";
    s.thirdName = "txtColorDesc";
    s.tabOrder = {"txtColorID", "txtColorName", "txtColorDesc", "txtLastUpdate", "cmdProcess", "cmdNew", "cmdExit"};
    return s;
}

}  // namespace

frmColorMaster::frmColorMaster() : ReferenceWindow(spec())
{
    lbColorList = list;
    txtColorID = idField;
    txtColorName = nameField;
    txtColorDesc = descField;
}

int frmColorMaster::setColorMasterCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

int frmColorMaster::saveRecord(bool insert, int id, double now, int)
{
    ColorMaster.color_ID = id;
    ColorMaster.Color_Code = QStringLiteral("COM") + QString::number(id);
    ColorMaster.Color_Name = txtColorName->text();
    ColorMaster.Color_Description = txtColorDesc->toPlainText();
    ColorMaster.Last_Update = now;
    return insert ? modDBE::Insert_Color_Master(ColorMaster) : modDBE::Update_Color_Master(ColorMaster);
}

void frmColorMaster::Reload_Item_Master_Color_PopUpMenu()
{
    ReferenceWindows::refillItemCardPopup(modDBE::Reference::Color,
                                          [](frmItemMaster* card) { return card->pmColorName; });
}

