#pragma once
// An editable combo box: a list of entries and a free text. Adding entries selects nothing and
// leaves the text alone; the change handler runs when the selected entry changes (user or code),
// the text-change handler when the text changes.
#include <QComboBox>
#include <QVariant>
#include <functional>

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    void AddRow(const QString& text);
    void AddRows(const QStringList& texts);
    void RemoveRow(int index);
    void DeleteAllRows();  // entries only; the text stays
    int ListCount() const { return count(); }
    QString List(int index) const;
    QString Text() const { return currentText(); }
    void setText(const QString& text);
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);
    QVariant RowTag(int index) const;
    void setRowTag(int index, const QVariant& tag);

    std::function<void()> onChange;
    std::function<void()> onTextChange;
};
