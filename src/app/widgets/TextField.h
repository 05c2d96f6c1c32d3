#pragma once
// A one-line text field with the events the windows bind: a key handler that sees every key first
// (returning true keeps the key from the field), a focus handler and a text-change handler that
// runs for typed and for programmatic changes alike. Password mode masks the text as it is shown.
#include <QLineEdit>
#include <functional>

class TextField : public QLineEdit {
    Q_OBJECT
public:
    explicit TextField(QWidget* parent = nullptr);

    void setPasswordMode(bool on);
    bool PasswordMode() const { return echoMode() == QLineEdit::Password; }

    std::function<bool(QKeyEvent* key)> onKeyDown;
    std::function<void()> onGotFocus;
    std::function<void()> onTextChange;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
};
