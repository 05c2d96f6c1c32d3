#pragma once
// A label that acts on the mouse press (not the release), like a button made of a caption.
#include <QLabel>
#include <functional>

class ClickableLabel : public QLabel {
    Q_OBJECT
public:
    explicit ClickableLabel(QWidget* parent = nullptr);
    explicit ClickableLabel(const QString& text, QWidget* parent = nullptr);

    // The press position relative to the label.
    std::function<bool(int x, int y)> onMouseDown;
    // Simple form for callers that do not need the position.
    std::function<void()> onClick;

    // Runs the handlers as a press at the label's top-left corner would.
    void click();

Q_SIGNALS:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    void pressed(int x, int y);
};
