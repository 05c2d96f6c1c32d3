#pragma once
// The program's one menu bar: File (Quit), Edit (the standard text commands, acting on the
// focused text control) and Company (back-office windows). Its commands are bound to the
// handlers of App when the bar is built.
#include <QMenuBar>

class QAction;
class QMenu;

class MenuBar1 : public QMenuBar {
    Q_OBJECT
public:
    // The single instance, created (and bound) on first use. The sales screen takes it as its
    // menu bar; should that window go, the next call builds a new one.
    static MenuBar1* instance();

    QMenu* FileMenu = nullptr;
    QAction* mSubQuit = nullptr;

    QMenu* EditMenu = nullptr;
    QAction* EditUndo = nullptr;
    QAction* UntitledMenu1 = nullptr;
    QAction* EditCut = nullptr;
    QAction* EditCopy = nullptr;
    QAction* EditPaste = nullptr;
    QAction* EditClear = nullptr;
    QAction* UntitledMenu0 = nullptr;
    QAction* EditSelectAll = nullptr;

    QMenu* mItemCompany = nullptr;
    QAction* mSubCompanyMaster = nullptr;
    QAction* mSubUser = nullptr;
    QMenu* CompanyData = nullptr;
    QAction* mSubDataExport = nullptr;
    QAction* mSubDataImport = nullptr;
    QMenu* CompanyEmail = nullptr;
    QAction* mSubEmailConfig = nullptr;
    QAction* mSubSendEmail = nullptr;

    // Enables the Company commands only while a user is logged in (their handlers check too)
    // and the Edit commands only while a text control has the focus.
    void updateEnabling();

private:
    explicit MenuBar1(QWidget* parent = nullptr);
    void bindCommands();
};
