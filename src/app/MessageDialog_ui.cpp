#include "app/MessageDialog_ui.h"

#include "app/MessageService.h"

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <algorithm>

namespace {

// A close event reaches the box only when it is closed by its close box (a clicked button ends
// it through done(), Escape clicks the escape button). QMessageBox would report its escape
// button for that, or refuse to close when it has none; here it always closes with no button.
class CloseWatcher : public QObject {
public:
    bool closedByWindow = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Close && watched->isWidgetType()) {
            closedByWindow = true;
            static_cast<QDialog*>(watched)->done(0);
            event->accept();
            return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

// Without a parent Qt centres the box over whatever it picks as transient parent (often the
// sales screen), far from the window the user is working in; it belongs over that window.
// The box stays parentless so that a window closing behind it cannot take it down.
class PlacedMessageBox : public QMessageBox {
public:
    PlacedMessageBox() : over_(QApplication::activeWindow()) {}

protected:
    void showEvent(QShowEvent* event) override
    {
        QMessageBox::showEvent(event);  // settles the box's size first
        if (event->spontaneous() || !over_ || over_ == this)
            return;
        QRect placed = frameGeometry();
        placed.moveCenter(over_->frameGeometry().center());
        if (const QScreen* screen = over_->screen()) {
            const QRect room = screen->availableGeometry();
            placed.moveLeft(std::max(room.left(), std::min(placed.left(), room.right() - placed.width() + 1)));
            placed.moveTop(std::max(room.top(), std::min(placed.top(), room.bottom() - placed.height() + 1)));
        }
        move(placed.topLeft());
    }

private:
    QPointer<QWidget> over_;
};

QMessageBox::Icon iconFor(int code)
{
    switch (code) {
    case 1:
        return QMessageBox::Information;
    case 3:
        return QMessageBox::Warning;
    default:
        return QMessageBox::NoIcon;
    }
}

int showRealDialog(const MessageDialogRequest& r)
{
    PlacedMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(iconFor(r.icon));
    box.setText(r.message);
    if (!r.explanation.isEmpty())
        box.setInformativeText(r.explanation);
    QPushButton* action = r.showAction ? box.addButton(r.actionCaption, QMessageBox::AcceptRole) : nullptr;
    QPushButton* alternate = r.showAlternate ? box.addButton(r.alternateCaption, QMessageBox::ActionRole) : nullptr;
    QPushButton* cancel = r.showCancel ? box.addButton(r.cancelCaption, QMessageBox::RejectRole) : nullptr;
    QPushButton* def = r.defaultButton == 1 ? action : r.defaultButton == 2 ? cancel : r.defaultButton == 3 ? alternate : nullptr;
    if (def)
        box.setDefaultButton(def);
    CloseWatcher watcher;
    box.installEventFilter(&watcher);
    box.exec();
    if (watcher.closedByWindow)
        return 0;
    const QAbstractButton* clicked = box.clickedButton();
    if (clicked && clicked == action)
        return 1;
    if (clicked && clicked == alternate)
        return 3;
    if (clicked && clicked == cancel)
        return 2;
    return 0;
}

void showRealBox(const QString& text)
{
    PlacedMessageBox box;
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::Information);
    box.setWindowTitle(QApplication::applicationName());
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

}  // namespace

void installGuiMessageService()
{
    MessageService::setDialogHandler(showRealDialog);
    MessageService::setBoxHandler(showRealBox);
}
