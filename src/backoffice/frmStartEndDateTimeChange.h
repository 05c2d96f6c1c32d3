#pragma once
// The start and end date-time dialog "Seach Time": asks for a period. A click on either date-time
// box picks its day in the date picker (keeping the time of day); the half-hour pop-up beside it
// sets the time of day. "Ok" closes the dialog only when the start lies before the end. No close
// box, no cancel; Return and Escape do nothing. One instance at a time; closing ends it.
#include "app/widgets/ClosableWindow.h"
#include <memory>

class ClickableLabel;
class PaintedFrame;
class PopupMenu;
class QKeyEvent;
class QLabel;
class QPushButton;

class frmStartEndDateTimeChange : public ClosableDialog {
    Q_OBJECT
public:
    // The open dialog, or a new one (layout and open step).
    static frmStartEndDateTimeChange* instance();
    static frmStartEndDateTimeChange* existing();

    // Shows the period (date seconds) modally and returns when "Ok" accepted it; start and end then
    // hold the confirmed period. Caller kind 1 (the add-line dialog) sets the time pop-ups from the
    // given times under its "Hourly" rule and hides them under any other rule. Always 1.
    int getStartEndDateTimeFromUser(double& start, double& end, int callerKind);

    // ---- controls ----
    PaintedFrame* RoundRectangle3 = nullptr;
    QLabel* StaticText1 = nullptr;  // "Start:"
    PaintedFrame* RoundRectangle2 = nullptr;
    ClickableLabel* lbStartDateTime = nullptr;
    PopupMenu* pmStartTime = nullptr;
    QLabel* StaticText2 = nullptr;  // "End:"
    PaintedFrame* RoundRectangle1 = nullptr;
    ClickableLabel* lbEndDateTime = nullptr;
    PopupMenu* pmEndTime = nullptr;
    QPushButton* cmdConfirm = nullptr;  // "Ok"

    // ---- handlers ----
    void cmdConfirm_Action();
    bool lbEndDateTime_MouseDown(int x, int y);
    void pmStartTime_Change();
    void pmEndTime_Change();
    bool lbStartDateTime_MouseDown(int x, int y);
    void Event_Open();

    // The period as the dialog holds it now (0 while unset).
    double startSeconds() const { return state_->start; }
    double endSeconds() const { return state_->end; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool mayClose() override { return confirmed_; }

private:
    explicit frmStartEndDateTimeChange(QWidget* parent = nullptr);
    void buildLayout();
    void timeChanged(bool start);
    void pickDay(bool start);
    void storeTimeOfDay(bool start);

    int StartHour = 0, StartMinute = 0, StartSecond = 0;
    int EndHour = 0, EndMinute = 0, EndSecond = 0;

    // LocalStartDateTime and LocalEndDateTime. Shared with the caller, which reads them after the
    // modal show, when the dialog may already be gone.
    struct Period {
        bool set = false;
        double start = 0;
        double end = 0;
    };
    std::shared_ptr<Period> state_ = std::make_shared<Period>();
    bool confirmed_ = false;  // only "Ok" with a valid range closes it
};
