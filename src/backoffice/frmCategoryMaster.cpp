#include "backoffice/frmCategoryMaster.h"

#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "backoffice/AdminRights.h"
#include "data/DbeSupport.h"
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
    s.kind = modDBE::Reference::Category;
    s.objectName = "frmCategoryMaster";
    s.title = QStringLiteral("Category");
    s.word = QStringLiteral("category");
    s.size = QSize(635, 449);
    s.heading = QStringLiteral("Category");
    s.headingPlace = QRect(246, 6, 116, 23);
    s.listPanel = QRect(20, 41, 239, 385);
    s.list = QRect(33, 59, 214, 349);
    s.editorPanel = QRect(271, 41, 344, 385);
    s.idLabel = QRect(293, 63, 50, 21);
    s.idField = QRect(374, 63, 226, 21);
    s.nameLabel = QRect(293, 104, 57, 21);
    s.nameField = QRect(375, 104, 225, 21);
    s.thirdLabel = QRect(293, 145, 79, 27);
    s.thirdField = QRect(374, 145, 226, 93);
    s.lastLabel = QRect(293, 251, 79, 27);
    s.lastField = QRect(374, 253, 226, 22);
    s.newButton = QRect(282, 374, 101, 22);
    s.processButton = QRect(395, 374, 97, 22);
    s.exitButton = QRect(504, 374, 96, 22);
    s.listName = "lbCategoryList";
    s.idName = "txtCategoryID";
    s.nameName = "txtCategoryName";
    s.thirdName = "txtCategoryDesc";
    s.tabOrder = {"txtCategoryID", "txtCategoryName", "txtCategoryDesc", "txtLastUpdate", "cmdExit", "cmdProcess", "cmdNew"};
    return s;
}

}  // namespace

frmCategoryMaster::frmCategoryMaster() : ReferenceWindow(spec())
{
    lbCategoryList = list;
    txtCategoryID = idField;
    txtCategoryName = nameField;
    txtCategoryDesc = descField;
    cmdDelete = DialogParts::button(this, "cmdDelete", QStringLiteral("Delete"), QRect(522, 468, 93, 16));
    cmdDelete->setVisible(false);
    connect(cmdDelete, &QPushButton::clicked, this,
            [this] { DialogParts::guardedRun("frmCategoryMaster.cmdDelete", [this] { cmdDelete_Action(); }); });
}

int frmCategoryMaster::setCategoryMasterCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

int frmCategoryMaster::saveRecord(bool insert, int id, double now, int)
{
    CategoryMaster.category_ID = id;
    CategoryMaster.Category_Code = QStringLiteral("CAM") + QString::number(id);
    CategoryMaster.Category_Name = txtCategoryName->text();
    CategoryMaster.Category_Description = txtCategoryDesc->toPlainText();
    CategoryMaster.Last_Update = now;
    return insert ? modDBE::Insert_Category_Master(CategoryMaster) : modDBE::Update_Category_Master(CategoryMaster);
}

void frmCategoryMaster::Reload_Item_Master_Category_PopUpMenu()
{
    ReferenceWindows::refillItemCardPopup(modDBE::Reference::Category,
                                          [](frmItemMaster* card) { return card->pmCategoryName; });
}


void frmCategoryMaster::cmdDelete_Action()
{
    if (idField->text().isEmpty())
        return;
    if (!AdminRights::sessionUserIsAdministrator()) {
        MessageService::showBox(AdminRights::companyRefusal());
        return;
    }
    const int answer = modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Yes"), QStringLiteral("No"),
                                                    QString(), QStringLiteral("Do you want to remove it from the list ?"),
                                                    QString(), 3, 2);
    if (answer != 1)
        return;
    if (modDBE::Remove_Category_Master(DbeSupport::wholeNumber(idField->text())) < 0)
        MessageService::showBox(QStringLiteral("The category could not be removed."));
    ClearForm();
    ReloadList();
}
