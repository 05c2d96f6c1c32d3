#include "app/widgets/FileDialog.h"

#include "app/DatabaseFiles.h"

#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QTreeView>

namespace {

// Icons and type names from the kind of entry alone. Qt's own provider asks the MIME database,
// which opens a file whose name it does not know to look at its first bytes.
class KindIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;

    QIcon icon(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return icon(Drive);
        return icon(info.isDir() ? Folder : File);
    }

    QString type(const QFileInfo& info) const override
    {
        if (info.isRoot())
            return QStringLiteral("Drive");
        if (info.isDir())
            return QStringLiteral("Folder");
        const QString suffix = info.suffix();
        return suffix.isEmpty() ? QStringLiteral("File") : suffix.toUpper() + QStringLiteral(" File");
    }
};

// The model asks its provider from the file-info thread as well and keeps the pointer until it
// goes: one provider that lives as long as the program.
QFileIconProvider* kindIcons()
{
    static auto* provider = new KindIconProvider;
    return provider;
}

// The folder listing without the database files.
class WithoutDatabaseFiles : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;

protected:
    bool filterAcceptsRow(int row, const QModelIndex& parent) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        return !files || !database_.contains(files->filePath(files->index(row, 0, parent)));
    }

private:
    DatabaseFiles::Set database_;
};

}  // namespace

FileDialog::FileDialog(QWidget* parent, const QString& nameFilter) : QFileDialog(parent)
{
    setOption(DontUseNativeDialog);
    setIconProvider(kindIcons());
    setProxyModel(new WithoutDatabaseFiles(this));
    setNameFilter(nameFilter);
    // Qt's own widths elide the sizes, types and dates of the detail view.
    resize(900, 520);
    if (auto* details = findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = details->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(QHeaderView::ResizeToContents);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
    }
}

QString FileDialog::openFileName(QWidget* parent, const QString& nameFilter)
{
    FileDialog dialog(parent, nameFilter);
    dialog.setAcceptMode(AcceptOpen);
    dialog.setFileMode(ExistingFile);
    if (dialog.exec() != Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

QString FileDialog::saveFileName(QWidget* parent, const QString& suggested, const QString& nameFilter)
{
    FileDialog dialog(parent, nameFilter);
    dialog.setAcceptMode(AcceptSave);
    dialog.setFileMode(AnyFile);
    dialog.setOption(DontConfirmOverwrite);
    if (!suggested.isEmpty())
        dialog.selectFile(suggested);
    if (dialog.exec() != Accepted)
        return QString();
    return dialog.selectedFiles().value(0);
}

void FileDialog::accept()
{
    const QStringList chosen = selectedFiles();
    for (const QString& path : chosen)
        if (DatabaseFiles::refuseChosen(path))
            return;
    QFileDialog::accept();
}
