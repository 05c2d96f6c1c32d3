#pragma once
// What the six reference windows (category, colour, size, family, payment term, currency) share:
// a list of every row on the left, an editor of one row on the right. The ID field alone tells
// what "Process" does: empty inserts a new row, an id rewrites that row. Each window is its own
// class with its controls named after its table; this base holds the behaviour.
#include "app/widgets/ClosableWindow.h"
#include "data/modDBE_reference.h"

#include <QColor>
#include <QDialog>
#include <QRect>
#include <QSize>
#include <QString>
#include <vector>

class ListBox;
class PopupMenu;
class frmItemMaster;
class PaintedFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

struct ReferenceWindowSpec {
    modDBE::Reference kind = modDBE::Reference::Category;
    const char* objectName = "";
    QString title;
    QString word;  // "category": the failure message's word
    QSize size;
    bool documentFrame = false;  // close and minimise boxes (currency); the others: dialog frame without them
    QString heading;             // empty: no heading and no panels (currency)
    QRect headingPlace, listPanel, editorPanel;
    QRect list, idLabel, idField, nameLabel, nameField, thirdLabel, thirdField, lastLabel, lastField;
    QRect newButton, processButton, exitButton;
    const char* listName = "";
    const char* idName = "";
    const char* nameName = "";
    const char* thirdName = "";
    QString nameCaption = QStringLiteral("Name");
    QString thirdCaption = QStringLiteral("Description");
    bool thirdIsDays = false;  // payment terms: a one-line pay-days field in place of the description
    int nameMaxLength = 0;     // 0: no limit
    QColor evenRows = QColor(0xF3, 0xF3, 0xF3);
    bool showsTimeAfterInsert = true;  // payment terms and currencies show only the id after an insert
    std::vector<const char*> tabOrder;
};

class ReferenceWindow : public ClosableDialog {
    Q_OBJECT
public:
    modDBE::Reference kind() const { return spec_.kind; }

    // ---- handlers ----
    void cmdNew_Action();
    void cmdProcess_Action();
    void cmdExit_Action();
    void list_Change();  // loads the selected row into the editor (also on a double-click)
    bool Event_KeyDown(int key);
    void Event_Open();

    // Refills the list from the table: 1, or 0 after a database error (list left empty, logged).
    int ReloadList();
    // Empties the ID, name, third and last-update fields.
    void ClearForm();
    // Shows one stored row in the editor (the form fill).
    void showRow(const modDBE::ReferenceFormRow& row);

    ListBox* list = nullptr;
    QLineEdit* idField = nullptr;         // read-only
    QLineEdit* nameField = nullptr;
    QPlainTextEdit* descField = nullptr;  // null for payment terms
    QLineEdit* daysField = nullptr;       // payment terms only
    QLineEdit* txtLastUpdate = nullptr;   // read-only
    QPushButton* cmdNew = nullptr;
    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdExit = nullptr;
    QLabel* StaticText1 = nullptr;  // "ID"
    QLabel* StaticText2 = nullptr;  // the name's caption
    QLabel* StaticText3 = nullptr;  // the third field's caption
    QLabel* StaticText4 = nullptr;  // "Last Update"
    QLabel* StaticText5 = nullptr;  // the heading; null for currencies
    PaintedFrame* RoundRectangle1 = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;

protected:
    explicit ReferenceWindow(const ReferenceWindowSpec& spec);

    // Fills the window's record from the editor and inserts or rewrites it: 1 done.
    virtual int saveRecord(bool insert, int id, double now, int paymentDays) = 0;
    // Refills the opener's pop-up after a save (the payment-term window has none).
    virtual void refillOpenerPopup() {}

    QString thirdText() const;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void buildLayout();

    ReferenceWindowSpec spec_;
};

namespace ReferenceWindows {
// Fills a pop-up with "N/A" and the names, "N/A" selected.
// Loads a stored row into its window through the form fill (modDBE_reference_ui.cpp).
void loadRow(modDBE::Reference kind, int id);
void fillPopup(PopupMenu* menu, const QStringList& names);
// Refills one of the item card's reference pop-ups. An open card is refilled; a closed one is
// opened only for an administrator, and for anyone else nothing opens. Nothing changes while the
// table is empty or its names cannot be read.
void refillItemCardPopup(modDBE::Reference kind, PopupMenu* (*menuOf)(frmItemMaster*));
}  // namespace ReferenceWindows
