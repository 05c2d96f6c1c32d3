// The item card's tools: the reference editors, the item pick, the picture well, the favourite pin
// and copy as new.
#include "app/App.h"
#include "app/DatabaseFiles.h"
#include "app/FileTypes.h"
#include "app/modGlobal.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/FileDialog.h"
#include "app/widgets/ImageWell.h"
#include "backoffice/frmCategoryMaster.h"
#include "backoffice/frmColorMaster.h"
#include "backoffice/frmFamilyMaster.h"
#include "backoffice/frmSizeMaster.h"
#include "backoffice/frmItemMaster.h"
#include "data/SqlConnection.h"
#include "data/modDBE_item.h"
#include "pos/frmAdvanceItemSearch.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QMimeData>
#include <QMimeDatabase>
#include <QUrl>

using namespace DialogParts;

namespace {

// A picture file larger than this is not a product photo: it is refused unread.
constexpr qint64 kMaxPictureFileBytes = 32LL * 1024 * 1024;
// Decoding stops at this much memory, so a small file that claims a huge picture cannot exhaust it.
constexpr int kPictureAllocationMegabytes = 128;

frmItemMaster::OpenFileDialog& openFileDialog()
{
    static frmItemMaster::OpenFileDialog dialog = FileDialog::openFileName;
    return dialog;
}

// A dropped file counts when its type, by content or by name, is one of the well's picture types.
bool isPictureFile(const QString& path)
{
    if (FileTypes::isPictureWellFile(path))
        return true;
    const QString mime = QMimeDatabase().mimeTypeForFile(path).name();
    for (const QString& name : FileTypes::pictureWellTypeNames())
        if (mime.compare(name, Qt::CaseInsensitive) == 0 || (name == QLatin1String("image/x-bmp") && mime == QLatin1String("image/bmp")))
            return true;
    return false;
}

void showToolMessage(const QString& message, const QString& explanation = QString())
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message, explanation, 3,
                                 1);
}

}  // namespace

void frmItemMaster::setOpenFileDialog(OpenFileDialog dialog)
{
    openFileDialog() = dialog ? std::move(dialog) : FileDialog::openFileName;
}

QImage frmItemMaster::readPictureFile(const QString& path)
{
    QFile file(path);
    if (file.size() > kMaxPictureFileBytes || !file.open(QIODevice::ReadOnly))
        return QImage();
    QByteArray bytes = file.readAll();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(kPictureAllocationMegabytes);
    QImageReader reader(&buffer);
    QImage picture = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    return picture;
}

QImage frmItemMaster::GetThumbnailForProduct(const QImage& picture) const
{
    return modGlobal::GetThumbnail(picture, 180);
}

// ---- reference editors and the item pick ---------------------------------------------------------------

void frmItemMaster::cmdCategoryModify_Action()
{
    frmCategoryMaster::instance()->setCategoryMasterCallerType(QStringLiteral("CATEGORY_MASTER_FORM"));
}

void frmItemMaster::cmdColorModify_Action()
{
    frmColorMaster::instance()->setColorMasterCallerType(QStringLiteral("CATEGORY_MASTER_FORM"));
}

void frmItemMaster::cmdSizeModify_Action()
{
    frmSizeMaster::instance()->setSizeMasterCallerType(QStringLiteral("CATEGORY_MASTER_FORM"));
}

void frmItemMaster::cmdFamilyModify_Action()
{
    frmFamilyMaster::instance()->setFamilyMasterCallerType(QStringLiteral("FAMILY_MASTER_FORM"));
}

bool frmItemMaster::txtItem_ID_MouseDown(int, int)
{
    frmAdvanceItemSearch* search = frmAdvanceItemSearch::instance();
    search->show();
    search->raise();
    search->activateWindow();
    search->setAdvanceItemSearchCallerType(QStringLiteral("ItemMaster"));
    return false;
}

// ---- the picture well -----------------------------------------------------------------------------------

void frmItemMaster::imgItem_Open()
{
    FileTypes::registerAll();  // the well's types; built once, a second call changes nothing
    imgItem->setAcceptDrops(true);
    imgItem->installEventFilter(this);
}

void frmItemMaster::imgItem_DropObject(const QMimeData* data)
{
    if (!data)
        return;
    // The first dragged item only: a file first, else a picture carried directly.
    const QList<QUrl> urls = data->urls();
    if (!urls.isEmpty() && urls.first().isLocalFile()) {
        const QString path = urls.first().toLocalFile();
        // Asked first: the type check may open the file to look at its content.
        if (DatabaseFiles::refuseChosen(path) || !isPictureFile(path))
            return;
        // PICT and any file that holds no readable picture empty the well.
        imgItem->setImage(GetThumbnailForProduct(readPictureFile(path)));
        return;
    }
    if (data->hasImage())
        imgItem->setImage(GetThumbnailForProduct(qvariant_cast<QImage>(data->imageData())));
}

void frmItemMaster::cmdBrowse_Action()
{
    const QString path = openFileDialog()(this, FileTypes::browsePictureNameFilter());
    if (path.isEmpty() || !QFileInfo(path).isFile() || DatabaseFiles::refuseChosen(path))
        return;
    imgItem->setImage(modGlobal::GetThumbnail(readPictureFile(path), 180));
}

void frmItemMaster::cmdClearImage_Action()
{
    imgItem->setImage(QImage());
}

// ---- favourite and copy as new -------------------------------------------------------------------------

void frmItemMaster::cmdAddFavorite_Action()
{
    if (!administratorOrRefuse())
        return;
    const double now = modGlobal::nowSeconds();
    if (txtItem_ID->text().isEmpty()) {
        showToolMessage(QStringLiteral("No item is selected"));
        return;
    }
    const int itemId = int(modGlobal::leadingNumber(txtItem_ID->text()));
    // The pin is replaced in one transaction: the old row goes only when the new one is stored.
    SqlTransaction tx(App::RSysDB());
    if (!tx.started() || modDBE::Remove_Item_Favorite_Master(itemId) < 0)
        return;
    Favorite_Master = modDataType::Item_Favorite_Master_Structure();
    Favorite_Master.item_favorite_Id = modDBE::getTheLast_Item_Favorite_Master_ID();
    Favorite_Master.item_id = itemId;
    Favorite_Master.Item_Code = QStringLiteral("ITE") + txtItem_ID->text();
    Favorite_Master.Last_Update = now;
    if (modDBE::Insert_Item_Favorite_Master(Favorite_Master) == 1 && tx.commit())
        showToolMessage(QStringLiteral("Add to favorite success !"));
}

void frmItemMaster::cmdDual_Action()
{
    if (!administratorOrRefuse())
        return;
    if (txtItem_ID->text().isEmpty()) {
        showToolMessage(QStringLiteral("Please the item for copy first ?"),
                        QStringLiteral("This function is used for quick create item with copying existing item config."));
        return;
    }
    txtItem_ID->clear();
    txtOnHand->setText(QStringLiteral("0"));
    txtStockValue->setText(QStringLiteral("0.00"));
    txtOrderedQty->setText(QStringLiteral("0"));
    txtCommitedQty->setText(QStringLiteral("0"));
    txtAverageCost->setText(QStringLiteral("0.00"));
    showToolMessage(QStringLiteral("item configuration is copied as new ?"));
}
