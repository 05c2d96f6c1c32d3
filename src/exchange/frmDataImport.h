#pragma once
// The data import window: a file of items or customers is loaded into the grid of its kind, looked
// at (rows may be removed), checked cell by cell and imported. One instance, created on first use;
// closing it ends it with its rows.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "exchange/DataImport.h"


class ListBox;
class PagePanel;
class PaintedFrame;
class PopupMenu;
class QLabel;
class QPushButton;

class frmDataImport : public ClosableWindow, public SoleWindow<frmDataImport> {
    Q_OBJECT
    friend class SoleWindow<frmDataImport>;

public:
    QLabel* StaticText1 = nullptr;  // "Import Type :"
    PopupMenu* pmImportType = nullptr;
    PagePanel* PagePanel1 = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    QLabel* StaticText2 = nullptr;  // "Item"
    ListBox* Listbox1 = nullptr;    // the item grid, 23 columns
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText3 = nullptr;  // "Customer"
    ListBox* lbCustomerList = nullptr;  // the customer grid, 21 columns
    QPushButton* cmdOpenFile = nullptr;
    QPushButton* cmdImport = nullptr;
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    void cmdOpenFile_Action();
    void cmdImport_Action();
    void cmdExit_Action();
    bool Listbox1_KeyDown(int key);       // Backspace or Delete removes the selected row
    bool lbCustomerList_KeyDown(int key);
    void pmImportType_Change();
    void Event_Open();
    bool Event_KeyDown(int key);          // Esc closes; the key is reported as not handled

    // The cell check of the grid of the chosen kind: -2 no rows, -1 all good, else the first bad row.
    int Check_All_Column(DataImport::CellProblem* problem = nullptr) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmDataImport(QWidget* parent = nullptr);
    ListBox* chosenGrid() const;
    DataImport::Kind chosenKind() const;
    static DataImport::Rows gridRows(const ListBox* grid);
    static bool removeSelectedRow(ListBox* grid, int key);
    void setBusy(bool busy);

    bool busy_ = false;
};
