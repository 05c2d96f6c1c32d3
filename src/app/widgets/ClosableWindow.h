#pragma once
// The one way a window closes. Its buttons, Esc and the close box all end in closeWindow(): the
// window may refuse (mayClose), its last steps run once (aboutToClose), it is hidden, which ends
// the modal loop waiting for it and releases its modality, the focus goes back (to the control the
// window names, else to the control that had it when the window was shown) and a window discarded
// on closing is deleted. A window on its way out counts as gone for SoleWindow's accessors. Every
// window starts with the kit's text font in pixels (DialogParts::textFont).
//
// A window that is not modal itself, shown from an application-modal window (a list's "Edit" or
// "Go to ..." button), joins that window: it becomes its transient child, which the modality does not
// block, so both take input; when it closes the focus goes back into the modal window. A window
// that is open already but blocked by a newer modal window joins it when that one shows it again.
//
//     class frmX : public ClosableDialog, public SoleWindow<frmX> { ... };
//     cmdCancel->onClick = [this] { closeWindow(); };
//     setFocusAfterClose(frmSalesInvoice::instance()->txtProdSearch);
#include <QDialog>
#include <QPointer>
#include <QWidget>

class QCloseEvent;
class QShowEvent;
class QWindow;

// What the two window kinds share: the closing state and the focus to give back.
class WindowClosing {
public:
    bool closing = false;
    QPointer<QWidget> focusAfter;  // named by the window
    QPointer<QWidget> opener;      // the focus when the window was shown
    QPointer<QWidget> modalOpener; // the application-modal window it was shown from
    bool joined = false;           // its transient parent is modalOpener's, until it hides
    QPointer<QWindow> transientBefore;

    void shown(QWidget* window);
    // After the window is hidden: its own transient parent back.
    void hidden(QWidget* window);
    // After the window is hidden: the focus goes back (when it was shown), a discarded window is
    // deleted.
    void finish(QWidget* window, bool discard, bool wasShown);
};

class ClosableDialog : public QDialog {
    Q_OBJECT
public:
    explicit ClosableDialog(QWidget* parent = nullptr, Qt::WindowFlags flags = {});

    // Closes the window with the dialog result (Rejected unless told). Runs once; does nothing
    // while the window refuses to close.
    void closeWindow(int result = QDialog::Rejected);
    bool isClosing() const { return state_.closing; }
    // The control that gets the focus once the window has closed.
    void setFocusAfterClose(QWidget* control) { state_.focusAfter = control; }

    // accept(), reject() and Esc come here: the same path as closeWindow.
    void done(int result) override;
    void setVisible(bool visible) override;
    // The control that had the focus when the window was shown.
    QWidget* openedFrom() const { return state_.opener; }

protected:
    virtual bool mayClose() { return true; }
    virtual void aboutToClose() {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool closeNow(int result);  // false when refused
    WindowClosing state_;
};

class ClosableWindow : public QWidget {
    Q_OBJECT
public:
    explicit ClosableWindow(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::Window);

    void closeWindow();
    bool isClosing() const { return state_.closing; }
    void setFocusAfterClose(QWidget* control) { state_.focusAfter = control; }
    void setVisible(bool visible) override;
    QWidget* openedFrom() const { return state_.opener; }

protected:
    virtual bool mayClose() { return true; }
    virtual void aboutToClose() {}
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    bool closeNow();
    WindowClosing state_;
};
