#include "backoffice/frmCalendarEvent.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/AnchorLayout.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/CalendarEventClass.h"
#include "data/modDBE_calendar.h"
#include "reports/documents/ReportBuilders.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/engine/frmShowReport.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QToolButton>

using namespace DialogParts;

namespace {

QPointer<frmCalendarEvent> g_instance;

constexpr int kBackspace = 8;

}  // namespace

frmCalendarEvent* frmCalendarEvent::instance()
{
    if (!g_instance) {
        new frmCalendarEvent();  // registers itself before its canvas opens
        g_instance->showFullScreen();
    }
    return g_instance;
}

frmCalendarEvent* frmCalendarEvent::existing()
{
    return g_instance;
}

frmCalendarEvent::frmCalendarEvent(QWidget* parent)
    : ClosableWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint
                          | Qt::WindowMaximizeButtonHint)
{
    // Reachable from here on: the canvas's opening loads the events into this very window.
    g_instance = this;
    setObjectName(QStringLiteral("frmCalendarEvent"));
    setWindowTitle(QStringLiteral("Calendar Event Viewer"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    setMinimumSize(64, 64);
    setMaximumSize(32000, 32000);
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0x4C, 0x4C, 0x4C));
    setPalette(p);
    buildLayout();

    Canvas1->Event_Open();
    Months_Open();
    Year_Open();
    Event_Open();
}

void frmCalendarEvent::buildLayout()
{
    auto* layout = new AnchorLayout(this, QSize(1024, 600));
    using A = AnchorLayout;
    const QColor white(255, 255, 255);

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(13, 43, 998, 507), QColor(0x99, 0x99, 0x99));
    layout->add(RoundRectangle1, QRect(13, 43, 998, 507), A::parse("LTRB"));

    Canvas1 = named(new CalendarEventClass(this), "Canvas1");
    layout->add(Canvas1, QRect(38, 56, 948, 482), A::parse("LTRB"));
    Canvas1->onOpen = [this] { Canvas1_Open(); };
    Canvas1->onChange = [this](double d) { Canvas1_Change(d); };
    Canvas1->onDoubleClick = [this](double d) { Canvas1_DoubleClick(d); };

    auto oval = [&](const char* name, const QRect& place, const char* anchors) {
        auto* o = named(new PaintedFrame(this), name);
        o->setFillColor(QColor(0, 255, 0));
        o->setBorder(QColor(), 0);
        o->setCornerOval(place.width(), place.height());
        layout->add(o, place, A::parse(anchors));
        return o;
    };
    auto arrow = [&](PaintedFrame* in, const char* name, const QString& text, const QRect& place) {
        auto* l = named(new ClickableLabel(text, in), name, place);
        l->setAlignment(Qt::AlignCenter);
        setTextColor(l, QColor(0, 0, 0));
        return l;
    };
    Oval1 = oval("Oval1", QRect(15, 348, 22, 22), "LT");
    lbPreviousMonth = arrow(Oval1, "lbPreviousMonth", QStringLiteral("<"), QRect(2, 1, 18, 18));
    lbPreviousMonth->onMouseDown = [this](int x, int y) {
        return guarded("frmCalendarEvent.lbPreviousMonth_MouseDown", [&] { return lbPreviousMonth_MouseDown(x, y); });
    };
    Oval2 = oval("Oval2", QRect(987, 348, 22, 22), "RT");
    lbNextMonth = arrow(Oval2, "lbNextMonth", QStringLiteral(">"), QRect(4, 1, 18, 18));
    lbNextMonth->onMouseDown = [this](int x, int y) {
        return guarded("frmCalendarEvent.lbNextMonth_MouseDown", [&] { return lbNextMonth_MouseDown(x, y); });
    };

    auto push = [&](const char* name, const QString& caption, const QRect& place, const char* anchors,
                    void (frmCalendarEvent::*handler)(), const char* tag) {
        auto* b = button(this, name, caption, place);
        layout->add(b, place, A::parse(anchors));
        connect(b, &QPushButton::clicked, this, [this, handler, tag] { guardedRun(tag, [&] { (this->*handler)(); }); });
        return b;
    };
    PushButton1 = push("PushButton1", QStringLiteral("Today"), QRect(179, 565, 75, 20), "LB",
                       &frmCalendarEvent::PushButton1_Action, "frmCalendarEvent.PushButton1_Action");
    PushButton2 = push("PushButton2", QStringLiteral("Next"), QRect(96, 565, 75, 20), "LB",
                       &frmCalendarEvent::PushButton2_Action, "frmCalendarEvent.PushButton2_Action");
    PushButton2->setVisible(false);
    PushButton3 = push("PushButton3", QStringLiteral("Previous"), QRect(13, 565, 75, 20), "LB",
                       &frmCalendarEvent::PushButton3_Action, "frmCalendarEvent.PushButton3_Action");
    PushButton3->setVisible(false);

    Months = named(new PopupMenu(this), "Months");
    layout->add(Months, QRect(68, 10, 120, 22), A::parse("LT"));
    Months->AddRows({QStringLiteral("January"), QStringLiteral("February"), QStringLiteral("March"),
                     QStringLiteral("April"), QStringLiteral("May"), QStringLiteral("June"), QStringLiteral("July"),
                     QStringLiteral("August"), QStringLiteral("September"), QStringLiteral("October"),
                     QStringLiteral("November"), QStringLiteral("December")});
    Months->setListIndex(0);
    Months->onChange = [this] { guardedRun("frmCalendarEvent.Months_Change", [this] { Months_Change(); }); };
    Months->setVisible(false);

    StaticText1 = label(this, "StaticText1", QStringLiteral("Month:"), QRect(13, 12, 50, 20), white,
                        Qt::AlignRight | Qt::AlignVCenter);
    layout->add(StaticText1, QRect(13, 12, 50, 20), A::parse("LT"));
    StaticText1->setVisible(false);
    StaticText2 = label(this, "StaticText2", QStringLiteral("Year:"), QRect(192, 12, 44, 20), white,
                        Qt::AlignRight | Qt::AlignVCenter);
    setTextPixels(StaticText2, 16);
    layout->add(StaticText2, QRect(192, 12, 44, 20), A::parse("LT"));
    StaticText2->setVisible(false);

    Year = named(new TextField(this), "Year");
    layout->add(Year, QRect(240, 10, 60, 22), A::parse("LT"));
    Year->onTextChange = [this] { guardedRun("frmCalendarEvent.Year_TextChange", [this] { Year_TextChange(); }); };
    Year->onKeyDown = [this](QKeyEvent* e) {
        return guardedKey("frmCalendarEvent.Year_KeyDown", e, [this](int key) { return Year_KeyDown(key); });
    };
    Year->setVisible(false);

    LittleArrows1 = named(new QWidget(this), "LittleArrows1");
    layout->add(LittleArrows1, QRect(302, 10, 13, 22), A::parse("LT"));
    LittleArrowsUp = named(new QToolButton(LittleArrows1), "LittleArrowsUp", QRect(0, 0, 13, 11));
    LittleArrowsUp->setArrowType(Qt::UpArrow);
    LittleArrowsDown = named(new QToolButton(LittleArrows1), "LittleArrowsDown", QRect(0, 11, 13, 11));
    LittleArrowsDown->setArrowType(Qt::DownArrow);
    for (QWidget* w : {static_cast<QWidget*>(LittleArrows1), static_cast<QWidget*>(LittleArrowsUp),
                       static_cast<QWidget*>(LittleArrowsDown)})
        w->setFocusPolicy(Qt::NoFocus);
    connect(LittleArrowsUp, &QToolButton::clicked, this,
            [this] { guardedRun("frmCalendarEvent.LittleArrows1_Up", [this] { LittleArrows1_Up(); }); });
    connect(LittleArrowsDown, &QToolButton::clicked, this,
            [this] { guardedRun("frmCalendarEvent.LittleArrows1_Down", [this] { LittleArrows1_Down(); }); });
    LittleArrows1->setVisible(false);

    DateSelected = label(this, "DateSelected", QStringLiteral("00/00/00"), QRect(262, 567, 88, 16), white,
                         Qt::AlignLeft | Qt::AlignVCenter);
    layout->add(DateSelected, QRect(262, 567, 88, 16), A::parse("LB"));

    cmdExit = push("cmdExit", QStringLiteral("Exit"), QRect(783, 564, 228, 22), "RB", &frmCalendarEvent::cmdExit_Action,
                   "frmCalendarEvent.cmdExit_Action");

    StaticText3 = label(this, "StaticText3", QStringLiteral("Paper Size:"), QRect(690, 12, 90, 20), white,
                        Qt::AlignLeft | Qt::AlignVCenter);
    layout->add(StaticText3, QRect(690, 12, 90, 20), A::parse("LT"));
    pmPaperSize = named(new PopupMenu(this), "pmPaperSize");
    layout->add(pmPaperSize, QRect(785, 9, 139, 23), A::parse("LT"));

    Canvas1->raise();
    Oval1->raise();
    Oval2->raise();
}

// ---- the canvas ----------------------------------------------------------------------------------------

void frmCalendarEvent::Canvas1_Open()
{
    modDBE::setCalendarEvent(*Canvas1);
}

void frmCalendarEvent::Canvas1_Change(double date)
{
    DateSelected->setText(modGlobal::toSqlDate(date));
}

void frmCalendarEvent::Canvas1_DoubleClick(double date)
{
    const ReportBuilders::DayBuilder build = ReportBuilders::table().calendarDay.forPaper(pmPaperSize->Text());
    if (!build)
        return;  // no such paper, or no day report for it: nothing to lay out
    frmShowReport* preview = frmShowReport::instance();
    build(date, false, preview->VedozAzuzov1->engine(), 100);
}

// ---- month steps ---------------------------------------------------------------------------------------

void frmCalendarEvent::followCanvas()
{
    ChangedByCode = true;
    const QDate shown = modGlobal::dateOfSeconds(Canvas1->CalendarDate);
    Months->setListIndex(shown.month() - 1);
    Year->setText(QString::number(shown.year()));
    ChangedByCode = false;
}

bool frmCalendarEvent::lbPreviousMonth_MouseDown(int, int)
{
    Canvas1->PreviousMonth();
    followCanvas();
    return false;
}

bool frmCalendarEvent::lbNextMonth_MouseDown(int, int)
{
    Canvas1->NextMonth();
    followCanvas();
    return false;
}

void frmCalendarEvent::PushButton1_Action()
{
    ChangedByCode = true;
    const double now = modGlobal::nowSeconds();
    const QDate today = modGlobal::dateOfSeconds(now);
    Year->setText(QString::number(today.year()));
    Months->setListIndex(today.month() - 1);
    Canvas1->SetDate(now);
    ChangedByCode = false;
}

void frmCalendarEvent::PushButton2_Action()
{
    lbNextMonth_MouseDown(0, 0);
}

void frmCalendarEvent::PushButton3_Action()
{
    lbPreviousMonth_MouseDown(0, 0);
}

// ---- hidden month and year -----------------------------------------------------------------------------

void frmCalendarEvent::Months_Open()
{
    Months->setListIndex(modGlobal::dateOfSeconds(modGlobal::nowSeconds()).month() - 1);
}

void frmCalendarEvent::Year_Open()
{
    Year->setText(QString::number(modGlobal::dateOfSeconds(modGlobal::nowSeconds()).year()));
}

void frmCalendarEvent::redateFromMonthAndYear()
{
    const int year = Year->text().toInt();
    const int month = Months->ListIndex() + 1;
    // A year the calendar cannot show (none typed yet) leaves the month shown as it is.
    if (year < 1 || month < 1)
        return;
    // Day 1 first, so that the current day of the month never rolls into the next month.
    const double now = modGlobal::nowSeconds();
    Canvas1->SetDate(modGlobal::toSeconds(QDate(year, month, 1), modGlobal::fromSeconds(now).time()));
}

void frmCalendarEvent::Months_Change()
{
    if (ChangedByCode)
        return;
    redateFromMonthAndYear();
}

void frmCalendarEvent::Year_TextChange()
{
    if (ChangedByCode || Year->text().size() != 4)
        return;
    redateFromMonthAndYear();
}

bool frmCalendarEvent::Year_KeyDown(int key)
{
    if (key == kBackspace || (key >= '0' && key <= '9'))
        return false;
    QApplication::beep();
    return true;
}

void frmCalendarEvent::LittleArrows1_Up()
{
    Year->setText(QString::number(Year->text().toInt() + 1));
}

void frmCalendarEvent::LittleArrows1_Down()
{
    Year->setText(QString::number(Year->text().toInt() - 1));
}

// ---- window --------------------------------------------------------------------------------------------

void frmCalendarEvent::Event_Open()
{
    App::populatePopupMenu(pmPaperSize, QStringLiteral("A4,A5,72mm,60mm"), 0);
}

void frmCalendarEvent::cmdExit_Action()
{
    closeWindow();
}

bool frmCalendarEvent::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmCalendarEvent::keyPressEvent(QKeyEvent* event)
{
    if (!guardedKey("frmCalendarEvent.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        QWidget::keyPressEvent(event);
}

void frmCalendarEvent::aboutToClose()
{
    // The closing window is discarded: the next use loads the events afresh.
    if (g_instance == this)
        g_instance = nullptr;
}
