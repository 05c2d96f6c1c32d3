#pragma once
// The data export window: one kind of data changed within a range of days to a semicolon-separated
// file. One instance, created on first use; closing it ends it, and the next use starts over with
// "Item" and today's date.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"


class ClickableLabel;
class PaintedFrame;
class PopupMenu;
class QLabel;
class QPushButton;

class frmDataExport : public ClosableWindow, public SoleWindow<frmDataExport> {
    Q_OBJECT
    friend class SoleWindow<frmDataExport>;

public:
    QLabel* StaticText3 = nullptr;  // "Data Export"
    PaintedFrame* RoundRectangle1 = nullptr;
    PopupMenu* pmExportType = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    QLabel* StaticText4 = nullptr;  // "Last Update"
    QLabel* StaticText1 = nullptr;  // "From :"
    PaintedFrame* RoundRectangle3 = nullptr;
    ClickableLabel* lbStartDate = nullptr;
    QLabel* StaticText2 = nullptr;  // "To :"
    PaintedFrame* RoundRectangle4 = nullptr;
    ClickableLabel* lbEndDate = nullptr;
    QPushButton* cmdExport = nullptr;
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    void Event_Open();
    bool Event_KeyDown(int key);  // Esc closes; the key is reported as not handled
    bool lbStartDate_MouseDown(int x, int y);
    bool lbEndDate_MouseDown(int x, int y);
    void cmdExport_Action();
    void cmdExit_Action();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmDataExport(QWidget* parent = nullptr);
    void pickDate(ClickableLabel* label);

    bool busy_ = false;
};
