#include "exchange/FileDialogs_ui.h"

#include "app/FileTypes.h"

#include <QFileDialog>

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
    return QFileDialog::getSaveFileName(parent, QString(), suggested, filter, nullptr,
                                        QFileDialog::DontConfirmOverwrite);
}

QString openFileName(QWidget* parent, const FileType& type)
{
    const QString filter = type.nameFilter();
    if (hook())
        return hook()(Purpose::Open, QString(), filter);
    return QFileDialog::getOpenFileName(parent, QString(), QString(), filter);
}

}  // namespace FileDialogs
