#pragma once
// "Calendar Event Viewer": the full-screen month calendar of open rental and service lines and of
// booking lines not yet invoiced. "<" and ">" step months, "Today" comes back, a press on a day
// shows its date below the grid and a double click lays that day's events out for the chosen
// paper in the preview window. The month menu, year field and arrows are hidden but follow the
// canvas; their change handlers re-date it unless the window itself is setting them
// (ChangedByCode). One instance, created and shown on first use; closing ends it.
#include "app/widgets/ClosableWindow.h"

class CalendarEventClass;
class ClickableLabel;
class PaintedFrame;
class PopupMenu;
class QLabel;
class QPushButton;
class QToolButton;
class TextField;

class frmCalendarEvent : public ClosableWindow {
    Q_OBJECT
public:
    // The open window, or a new one: built, its events loaded, shown full screen.
    static frmCalendarEvent* instance();
    static frmCalendarEvent* existing();  // without creating it

    bool ChangedByCode = false;

    // ---- controls ----
    PaintedFrame* RoundRectangle1 = nullptr;
    CalendarEventClass* Canvas1 = nullptr;
    PaintedFrame* Oval1 = nullptr;
    ClickableLabel* lbPreviousMonth = nullptr;  // "<"
    PaintedFrame* Oval2 = nullptr;
    ClickableLabel* lbNextMonth = nullptr;  // ">"
    QPushButton* PushButton1 = nullptr;  // "Today"
    QPushButton* PushButton2 = nullptr;  // "Next", hidden
    QPushButton* PushButton3 = nullptr;  // "Previous", hidden
    PopupMenu* Months = nullptr;         // hidden
    QLabel* StaticText1 = nullptr;       // "Month:", hidden
    QLabel* StaticText2 = nullptr;       // "Year:", hidden
    TextField* Year = nullptr;           // hidden
    QWidget* LittleArrows1 = nullptr;    // hidden up and down arrows
    QToolButton* LittleArrowsUp = nullptr;
    QToolButton* LittleArrowsDown = nullptr;
    QLabel* DateSelected = nullptr;  // "00/00/00" until a day is pressed
    QPushButton* cmdExit = nullptr;
    QLabel* StaticText3 = nullptr;  // "Paper Size:"
    PopupMenu* pmPaperSize = nullptr;

    // ---- handlers ----
    void Canvas1_DoubleClick(double date);
    void Canvas1_Change(double date);
    void Canvas1_Open();
    bool lbPreviousMonth_MouseDown(int x, int y);
    bool lbNextMonth_MouseDown(int x, int y);
    void PushButton1_Action();
    void PushButton2_Action();
    void PushButton3_Action();
    void Months_Open();
    void Months_Change();
    void Year_TextChange();
    void Year_Open();
    bool Year_KeyDown(int key);
    void LittleArrows1_Up();
    void LittleArrows1_Down();
    void cmdExit_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void aboutToClose() override;

private:
    explicit frmCalendarEvent(QWidget* parent = nullptr);
    void buildLayout();
    // After a month step: the hidden month and year follow the canvas without re-dating it.
    void followCanvas();
    void redateFromMonthAndYear();
};
