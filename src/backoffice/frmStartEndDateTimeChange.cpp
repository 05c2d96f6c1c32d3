#include "backoffice/frmStartEndDateTimeChange.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/HandlerGuard.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/Calendar.h"
#include "pos/frmInvAddItem.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <functional>

namespace {

// Runs a handler so that no exception escapes into the event loop.
void guardedRun(const char* tag, const std::function<void()>& handler)
{
    HandlerGuard::run(tag, handler);
}

bool guardedCall(const char* tag, const std::function<bool()>& handler, bool fallback)
{
    return HandlerGuard::call(tag, handler, fallback);
}

QPointer<frmStartEndDateTimeChange> g_instance;

const char* const kHalfHours =
    "00:00,00:30,01:00,01:30,02:00,02:30,03:00,03:30,04:00,04:30,05:00,05:30,06:00,06:30,07:00,07:30,08:00,"
    "08:30,09:00,09:30,10:00,10:30,11:00,11:30,12:00,12:30,13:00,13:30,14:00,14:30,15:00,15:30,16:00,16:30,"
    "17:00,17:30,18:00,18:30,19:00,19:30,20:00,20:30,21:00,21:30,22:00,22:30,23:00,23:30";

QString timeText(int hour, int minute)
{
    return QStringLiteral("%1:%2").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

frmStartEndDateTimeChange* frmStartEndDateTimeChange::instance()
{
    if (!g_instance || g_instance->isClosing())
        g_instance = new frmStartEndDateTimeChange();
    return g_instance;
}

frmStartEndDateTimeChange* frmStartEndDateTimeChange::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

frmStartEndDateTimeChange::frmStartEndDateTimeChange(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmStartEndDateTimeChange"));
    setWindowTitle(QStringLiteral("Seach Time"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(484, 214);
    buildLayout();
    guardedRun("frmStartEndDateTimeChange.Event_Open", [this] { Event_Open(); });
}

void frmStartEndDateTimeChange::buildLayout()
{
    using DialogParts::named;
    RoundRectangle3 = named(new PaintedFrame(this), "RoundRectangle3", QRect(20, 20, 444, 130));
    RoundRectangle3->setFillColor(QColor(0xE6, 0xE6, 0xE6));
    RoundRectangle3->setBorder(Qt::black, 1);
    RoundRectangle3->setCornerOval(16, 16);

    StaticText1 = DialogParts::label(RoundRectangle3, "StaticText1", QStringLiteral("Start:"), QRect(14, 22, 50, 24), Qt::black);
    RoundRectangle2 = DialogParts::roundRect(RoundRectangle3, "RoundRectangle2", QRect(70, 16, 230, 36), QColor(0x40, 0x00, 0x80));
    lbStartDateTime = named(new ClickableLabel(QStringLiteral("YYYY-MM-DD HH:NN:SS"), RoundRectangle2), "lbStartDateTime",
                            QRect(12, 6, 210, 24));
    DialogParts::setTextColor(lbStartDateTime, Qt::white);
    pmStartTime = named(new PopupMenu(RoundRectangle3), "pmStartTime", QRect(316, 20, 110, 28));

    StaticText2 = DialogParts::label(RoundRectangle3, "StaticText2", QStringLiteral("End:"), QRect(14, 80, 50, 24), Qt::black);
    RoundRectangle1 = DialogParts::roundRect(RoundRectangle3, "RoundRectangle1", QRect(70, 74, 230, 36), QColor(0x80, 0x00, 0x80));
    lbEndDateTime = named(new ClickableLabel(QStringLiteral("YYYY-MM-DD HH:NN:SS"), RoundRectangle1), "lbEndDateTime",
                          QRect(12, 6, 210, 24));
    DialogParts::setTextColor(lbEndDateTime, Qt::white);
    pmEndTime = named(new PopupMenu(RoundRectangle3), "pmEndTime", QRect(316, 78, 110, 28));

    cmdConfirm = DialogParts::button(this, "cmdConfirm", QStringLiteral("Ok"), QRect(364, 166, 100, 28));
    setTabOrder(pmStartTime, pmEndTime);
    setTabOrder(pmEndTime, cmdConfirm);

    pmStartTime->onChange = [this] { guardedRun("frmStartEndDateTimeChange.pmStartTime_Change", [this] { pmStartTime_Change(); }); };
    pmEndTime->onChange = [this] { guardedRun("frmStartEndDateTimeChange.pmEndTime_Change", [this] { pmEndTime_Change(); }); };
    lbStartDateTime->onMouseDown = [this](int x, int y) {
        return guardedCall("frmStartEndDateTimeChange.lbStartDateTime_MouseDown",
                                  [&] { return lbStartDateTime_MouseDown(x, y); }, false);
    };
    lbEndDateTime->onMouseDown = [this](int x, int y) {
        return guardedCall("frmStartEndDateTimeChange.lbEndDateTime_MouseDown",
                                  [&] { return lbEndDateTime_MouseDown(x, y); }, false);
    };
    connect(cmdConfirm, &QPushButton::clicked, this,
            [this] { guardedRun("frmStartEndDateTimeChange.cmdConfirm_Action", [this] { cmdConfirm_Action(); }); });
}

// The pop-ups' selections run their handlers, which do nothing while no period is set.
void frmStartEndDateTimeChange::Event_Open()
{
    App::populatePopupMenu(pmStartTime, QString::fromLatin1(kHalfHours), 0);
    App::populatePopupMenu(pmEndTime, QString::fromLatin1(kHalfHours), 0);
}

void frmStartEndDateTimeChange::storeTimeOfDay(bool start)
{
    const QTime t = modGlobal::fromSeconds(start ? state_->start : state_->end).time();
    (start ? StartHour : EndHour) = t.hour();
    (start ? StartMinute : EndMinute) = t.minute();
    (start ? StartSecond : EndSecond) = t.second();
}

int frmStartEndDateTimeChange::getStartEndDateTimeFromUser(double& start, double& end, int callerKind)
{
    const std::shared_ptr<Period> period = state_;
    period->set = true;
    period->start = start;
    period->end = end;
    storeTimeOfDay(true);
    storeTimeOfDay(false);
    lbStartDateTime->setText(modGlobal::toSqlDateTime(period->start));
    lbEndDateTime->setText(modGlobal::toSqlDateTime(period->end));
    const QString startText = timeText(StartHour, StartMinute);
    const QString endText = timeText(EndHour, EndMinute);

    frmInvAddItem* addLine = callerKind == 1 ? frmInvAddItem::existing() : nullptr;
    if (addLine) {
        const bool hourly = addLine->pmTimeRule->Text().compare(QLatin1String("Hourly"), Qt::CaseInsensitive) == 0;
        if (hourly) {
            // The lookup walks the selection entry by entry, each applying its time; a time that is
            // no half hour ends on the first entry, 00:00 of its day.
            pmStartTime->setListIndex(modGlobal::get_Popupmenu_ListIndex(pmStartTime, startText));
            pmEndTime->setListIndex(modGlobal::get_Popupmenu_ListIndex(pmEndTime, endText));
        } else {
            pmStartTime->setListIndex(0);
            pmEndTime->setListIndex(0);
            pmStartTime->hide();
            pmEndTime->hide();
        }
    }

    ModalRunner::run(this);  // the dialog may be gone when this returns
    start = period->start;
    end = period->end;
    return 1;
}

void frmStartEndDateTimeChange::timeChanged(bool start)
{
    if (!state_->set)
        return;
    PopupMenu* menu = start ? pmStartTime : pmEndTime;
    double& moment = start ? state_->start : state_->end;
    moment = modGlobal::getSelectedDateTime(menu->Text(), moment);
    storeTimeOfDay(start);
    (start ? lbStartDateTime : lbEndDateTime)->setText(modGlobal::toSqlDateTime(moment));
}

void frmStartEndDateTimeChange::pmStartTime_Change()
{
    timeChanged(true);
}

void frmStartEndDateTimeChange::pmEndTime_Change()
{
    timeChanged(false);
}

// The picker opens on the current month; the day picked keeps this end's time of day.
void frmStartEndDateTimeChange::pickDay(bool start)
{
    QDateTime picked = modGlobal::fromSeconds(Calendar::GetDate(modGlobal::nowSeconds()));
    picked.setTime(start ? QTime(StartHour, StartMinute, StartSecond) : QTime(EndHour, EndMinute, EndSecond));
    const double moment = modGlobal::toSeconds(picked);
    (start ? state_->start : state_->end) = moment;
    state_->set = true;
    (start ? lbStartDateTime : lbEndDateTime)->setText(modGlobal::toSqlDateTime(moment));
}

bool frmStartEndDateTimeChange::lbStartDateTime_MouseDown(int, int)
{
    pickDay(true);
    return false;
}

bool frmStartEndDateTimeChange::lbEndDateTime_MouseDown(int, int)
{
    pickDay(false);
    return false;
}

void frmStartEndDateTimeChange::cmdConfirm_Action()
{
    if (state_->start < state_->end) {
        confirmed_ = true;
        closeWindow(QDialog::Accepted);
        return;
    }
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                 QStringLiteral("Wrong date range selected"), QString(), 0, 1);
}

// No key closes the dialog; only "Ok" does.
void frmStartEndDateTimeChange::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
