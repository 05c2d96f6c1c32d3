#include "app/widgets/ComboBox.h"

#include "app/widgets/HandlerGuard.h"

#include <QLineEdit>
#include <QSignalBlocker>

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    connect(this, &QComboBox::currentIndexChanged, this,
            [this](int) { HandlerGuard::run("ComboBox.Change", onChange); });
    connect(this, &QComboBox::editTextChanged, this,
            [this](const QString&) { HandlerGuard::run("ComboBox.TextChange", onTextChange); });
}

void ComboBox::AddRow(const QString& text)
{
    const int before = currentIndex();
    const QString keep = currentText();
    const QSignalBlocker block(this);
    addItem(text);
    if (before < 0) {
        setCurrentIndex(-1);
        setEditText(keep);
    }
}

void ComboBox::AddRows(const QStringList& texts)
{
    for (const QString& t : texts)
        AddRow(t);
}

void ComboBox::RemoveRow(int index)
{
    if (index >= 0 && index < count())
        removeItem(index);
}

void ComboBox::DeleteAllRows()
{
    const QString keep = currentText();
    const QSignalBlocker block(this);
    clear();
    setEditText(keep);
}

QString ComboBox::List(int index) const
{
    return index >= 0 && index < count() ? itemText(index) : QString();
}

void ComboBox::setText(const QString& text)
{
    setEditText(text);
}

void ComboBox::setListIndex(int index)
{
    if (index < -1 || index >= count())
        return;
    setCurrentIndex(index);
}

QVariant ComboBox::RowTag(int index) const
{
    return itemData(index, Qt::UserRole);
}

void ComboBox::setRowTag(int index, const QVariant& tag)
{
    if (index >= 0 && index < count())
        setItemData(index, tag, Qt::UserRole);
}
