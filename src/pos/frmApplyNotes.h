#pragma once
// The notes dialog "Apply Notes": the notes of the document open on the sales screen (caller types
// "INVOICE", "BOOKING", "PO", the screen's mode). It is on screen from its creation; the opener
// only sets the caller type, which loads the notes. Apply copies the notes into the screen's
// txtComment and, for a saved document, stores them in its header row at once; the dialog stays
// open until Exit or Esc, which discard it.
#include "app/widgets/ClosableWindow.h"

#include <QDialog>
#include <QString>

class PaintedFrame;
class QKeyEvent;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class frmApplyNotes : public ClosableDialog {
    Q_OBJECT
public:
    static frmApplyNotes* instance();  // the open dialog, or a new one (shown)
    static frmApplyNotes* existing();  // without creating it

    // Stores the caller type and fills txtNotes: for a saved document (its number label on the
    // sales screen not empty) with its stored notes, else with the screen's unsaved notes
    // (txtComment). Always 0.
    int setApplyNotesCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    static constexpr int NotesLength = 500;  // the notes fields of the document headers

    // ---- controls, in creation order ----
    QLabel* StaticText1 = nullptr;  // "Apply Notes"
    PaintedFrame* RoundRectangle1 = nullptr;
    QPlainTextEdit* txtNotes = nullptr;
    QPushButton* cmdApply = nullptr;
    QPushButton* cmdExit = nullptr;

    // ---- handlers ----
    void cmdExit_Action();
    void cmdApply_Action();
    bool Event_KeyDown(int key);  // Esc closes as Exit does

    static QString failureMessage();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmApplyNotes(QWidget* parent = nullptr);
    void CreateControls();
    void keepWithinLength();

    QString CallerTypeDesc;
};
