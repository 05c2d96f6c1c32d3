#pragma once
// The preview window: one report engine area (VedozAzuzov1) and the buttons "Open as pdf",
// "Exit" and "Print". Builders lay their documents out on VedozAzuzov1->engine(); the window
// itself draws nothing. One instance, created and shown on first use; a closed window is
// discarded, so the next use meets a fresh one with an empty engine.
#include "app/widgets/ClosableWindow.h"

class QLabel;
class QPushButton;
class ReportPreview;
class VedozAzuzov;

class frmShowReport : public ClosableWindow {
    Q_OBJECT
public:
    // Creates, opens and shows the window on first use; the same instance while it is open.
    static frmShowReport* instance();
    static frmShowReport* existing();  // without creating it

    // The engine builders draw on: VedozAzuzov1->engine().
    VedozAzuzov& report() const;

    ReportPreview* VedozAzuzov1 = nullptr;
    QPushButton* PushButton1 = nullptr;  // "Print"
    QPushButton* PushButton3 = nullptr;  // "Open as pdf"
    QPushButton* cmdExit = nullptr;
    QLabel* lbScaleTip = nullptr;

    // True while a close waits for printing or the PDF export to end.
    bool isClosePending() const { return closePending_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool mayClose() override;
    void resizeEvent(QResizeEvent* event) override;

private:
    explicit frmShowReport(QWidget* parent = nullptr);

    void PushButton1_Action();
    void PushButton3_Action();
    void cmdExit_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

    bool closePending_ = false;
};
