#include "backoffice/frmSizeMaster.h"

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
    s.kind = modDBE::Reference::Size;
    s.objectName = "frmSizeMaster";
    s.title = QStringLiteral("Size");
    s.word = QStringLiteral("size");
    s.size = QSize(676, 414);
    s.heading = QStringLiteral("Size");
    s.headingPlace = QRect(257, 14, 133, 24);
    s.listPanel = QRect(18, 55, 240, 338);
    s.list = QRect(31, 70, 214, 306);
    s.editorPanel = QRect(276, 55, 380, 338);
    s.idLabel = QRect(298, 93, 50, 21);
    s.idField = QRect(379, 93, 250, 21);
    s.nameLabel = QRect(298, 134, 57, 21);
    s.nameField = QRect(380, 134, 249, 21);
    s.thirdLabel = QRect(298, 175, 79, 27);
    s.thirdField = QRect(379, 175, 250, 93);
    s.lastLabel = QRect(298, 281, 79, 27);
    s.lastField = QRect(379, 283, 250, 22);
    s.newButton = QRect(311, 354, 101, 22);
    s.processButton = QRect(424, 354, 97, 22);
    s.exitButton = QRect(533, 354, 96, 22);
    s.listName = "lbSizeList";
    s.idName = "txtSizeID";
    s.nameName = "txtSizeName";
    s.thirdName = "txtSizeDesc";
    s.tabOrder = {"cmdExit", "cmdProcess", "cmdNew", "txtLastUpdate", "txtSizeDesc", "txtSizeName", "txtSizeID"};
    return s;
}

}  // namespace

frmSizeMaster::frmSizeMaster() : ReferenceWindow(spec())
{
    lbSizeList = list;
    txtSizeID = idField;
    txtSizeName = nameField;
    txtSizeDesc = descField;
}

int frmSizeMaster::setSizeMasterCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

int frmSizeMaster::saveRecord(bool insert, int id, double now, int)
{
    SizeMaster.Size_ID = id;
    SizeMaster.Size_Code = QStringLiteral("SIM") + QString::number(id);
    SizeMaster.Size_Name = txtSizeName->text();
    SizeMaster.Size_Description = txtSizeDesc->toPlainText();
    SizeMaster.Last_Update = now;
    return insert ? modDBE::Insert_Size_Master(SizeMaster) : modDBE::Update_Size_Master(SizeMaster);
}

void frmSizeMaster::Reload_Item_Master_Size_PopUpMenu()
{
    ReferenceWindows::refillItemCardPopup(modDBE::Reference::Size,
                                          [](frmItemMaster* card) { return card->pmSizeName; });
}

