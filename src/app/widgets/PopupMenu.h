#pragma once
// A pop-up menu: a list of text entries with one selected entry. Adding entries selects nothing;
// the change handler runs whenever the selected entry changes, whether the user or code chose it.
#include <QComboBox>
#include <QVariant>
#include <functional>

class PopupMenu : public QComboBox {
    Q_OBJECT
public:
    explicit PopupMenu(QWidget* parent = nullptr);

    void AddRow(const QString& text);
    void AddRows(const QStringList& texts);
    void InsertRow(int index, const QString& text);
    void RemoveRow(int index);
    void DeleteAllRows();  // leaves no entry selected; the change handler does not run
    int ListCount() const { return count(); }
    QString List(int index) const;
    QString Text() const;  // the selected entry's text, "" when none
    int ListIndex() const { return currentIndex(); }
    void setListIndex(int index);  // -1 selects nothing
    QVariant RowTag(int index) const;
    void setRowTag(int index, const QVariant& tag);

    std::function<void()> onChange;

private:
    void indexWasChanged(int index);
};
