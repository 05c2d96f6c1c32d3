#include "app/widgets/PopupMenu.h"

#include "app/widgets/HandlerGuard.h"

#include <QSignalBlocker>

PopupMenu::PopupMenu(QWidget* parent) : QComboBox(parent)
{
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, this, &PopupMenu::indexWasChanged);
}

void PopupMenu::AddRow(const QString& text)
{
    InsertRow(count(), text);
}

void PopupMenu::AddRows(const QStringList& texts)
{
    for (const QString& t : texts)
        AddRow(t);
}

void PopupMenu::InsertRow(int index, const QString& text)
{
    // QComboBox selects the first entry put into an empty box; a pop-up menu does not.
    const int before = currentIndex();
    {
        const QSignalBlocker block(this);
        insertItem(index, text);
        if (before < 0)
            setCurrentIndex(-1);
    }
}

void PopupMenu::RemoveRow(int index)
{
    if (index >= 0 && index < count())
        removeItem(index);
}

void PopupMenu::DeleteAllRows()
{
    const QSignalBlocker block(this);
    clear();
}

QString PopupMenu::List(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

QString PopupMenu::Text() const
{
    return currentIndex() >= 0 ? itemText(currentIndex()) : QString();
}

void PopupMenu::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    setCurrentIndex(index);
}

QVariant PopupMenu::RowTag(int index) const
{
    return itemData(index, Qt::UserRole);
}

void PopupMenu::setRowTag(int index, const QVariant& tag)
{
    if (index >= 0 && index < count())
        setItemData(index, tag, Qt::UserRole);
}

void PopupMenu::indexWasChanged(int)
{
    HandlerGuard::run("PopupMenu.Change", onChange);
}
