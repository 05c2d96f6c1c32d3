#pragma once
// The notes dialog "Apply Notes": the notes of the open invoice, booking or purchase order (caller
// types "INVOICE", "BOOKING", "PO"). One instance, shown when it is created; saving the notes
// belongs with the dialog's own work.
#include <QDialog>
#include <QString>

class QPlainTextEdit;

class frmApplyNotes : public QDialog {
    Q_OBJECT
public:
    static frmApplyNotes* instance();  // the open dialog, or a new one (shown)
    static frmApplyNotes* existing();  // without creating it

    // Stores the caller type and fills txtNotes: for a saved document (its number label on the
    // sales screen not empty) with its stored notes, else with the screen's unsaved notes
    // (txtComment). Always 0.
    int setApplyNotesCallerType(const QString& callerType);
    QString callerType() const { return CallerTypeDesc; }

    QPlainTextEdit* txtNotes = nullptr;

private:
    explicit frmApplyNotes(QWidget* parent = nullptr);

    QString CallerTypeDesc;
};
