#pragma once
// The user pick list, "User List": every account by id and name. A pick (double click, Return or
// Enter on a selected row) loads the account into the user window through
// modDBE::setUserMaster_Form and closes the list; it acts only for the caller type "UserMaster".
// Shown without waiting and application-modal, so it takes input above the modal user window.
//
// Opener: frmUserList::instance()->setUserListCallerType(QStringLiteral("UserMaster"));
#include "app/widgets/ClosableWindow.h"
#include <QString>

class ListBox;
class PaintedFrame;
class QKeyEvent;
class QLabel;
class QPainter;
class QPushButton;

class frmUserList : public ClosableDialog {
    Q_OBJECT
public:
    static frmUserList* instance();  // the open window, or a new one: built, filled, shown
    static frmUserList* existing();  // without creating one

    // Stores the caller type. Always 0.
    int setUserListCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    // ---- handlers ----
    void lbUserList_DoubleClick();
    bool lbUserList_CellBackgroundPaint(QPainter& g, int row, int column, const QSize& cell);
    bool lbUserList_KeyDown(QKeyEvent* key);
    void cmdExit_Action();
    void Event_Open();
    bool Event_KeyDown(QKeyEvent* key);
    // The colour a row's cells are painted in.
    QColor rowBackground(int row) const;

    // ---- controls (window coordinates) ----
    QLabel* StaticText1 = nullptr;  // "User List"
    PaintedFrame* RoundRectangle1 = nullptr;
    ListBox* lbUserList = nullptr;  // "ID", "User Name"
    QPushButton* cmdExit = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmUserList(QWidget* parent = nullptr);
    void SearchUser_Selected();

    QString CallerTypeDesc;
};
