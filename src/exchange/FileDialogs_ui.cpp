#include "exchange/FileDialogs_ui.h"

#include "app/FileTypes.h"
#include "app/widgets/FileDialog.h"

namespace FileDialogs {

namespace {
Hook& hook()
{
    static Hook h;
    return h;
}
}  // namespace

void setHook(Hook h)
{
    hook() = std::move(h);
}

QString saveFileName(QWidget* parent, const QString& suggested, const FileType& type)
{
    const QString filter = type.nameFilter();
    if (hook())
        return hook()(Purpose::Save, suggested, filter);
    return FileDialog::saveFileName(parent, suggested, filter);
}

QString openFileName(QWidget* parent, const FileType& type)
{
    const QString filter = type.nameFilter();
    if (hook())
        return hook()(Purpose::Open, QString(), filter);
    return FileDialog::openFileName(parent, filter);
}

}  // namespace FileDialogs
