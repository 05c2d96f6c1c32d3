#include "backoffice/Calendar.h"

#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <algorithm>
#include <cmath>

Calendar* Calendar::s_instance = nullptr;
Calendar::ModalRunner Calendar::s_runner;

namespace {

constexpr int kFirstYear = 1904;
// The year list reaches this many years past the current one, so it never runs out.
constexpr int kYearsAhead = 20;

QFont gridFont(bool bold)
{
    return DialogParts::textFont(10, bold);
}

// Weekday of a date, 1 for Sunday to 7 for Saturday.
int sundayFirstWeekday(const QDate& d)
{
    return d.dayOfWeek() % 7 + 1;
}

}  // namespace

Calendar::Calendar(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("Calendar"));
    setWindowTitle(QStringLiteral("Choose a Date"));
    setFixedSize(213, 229);
    setModal(true);
    setWindowModality(Qt::ApplicationModal);

    static const char* const months[12] = {"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    PopupMonth = new QComboBox(this);
    PopupMonth->setObjectName(QStringLiteral("PopupMonth"));
    PopupMonth->setGeometry(14, 13, 90, 16);
    for (const char* m : months)
        PopupMonth->addItem(QString::fromLatin1(m));

    PopupYear = new QComboBox(this);
    PopupYear->setObjectName(QStringLiteral("PopupYear"));
    PopupYear->setGeometry(112, 13, 79, 16);

    static const char* const heads[7] = {"S", "M", "T", "W", "T", "F", "S"};
    for (int i = 0; i < 7; ++i) {
        QLabel* l = new QLabel(QString::fromLatin1(heads[i]), this);
        l->setObjectName(QStringLiteral("StaticText1_%1").arg(i));
        l->setGeometry(13 + 27 * i, 41, 24, 16);
        l->setFont(gridFont(true));
        l->setAlignment(Qt::AlignCenter);
        const bool weekend = i == 0 || i == 6;
        l->setStyleSheet(weekend ? QStringLiteral("color: #FF0002;") : QStringLiteral("color: #4750FF;"));
        StaticText1[static_cast<size_t>(i)] = l;
    }

    for (int i = 0; i < 37; ++i) {
        QPushButton* b = new QPushButton(this);
        b->setObjectName(QStringLiteral("BevelButton1_%1").arg(i));
        b->setGeometry(13 + 27 * (i % 7), 61 + 23 * (i / 7), 24, 22);
        b->setFont(gridFont(false));
        b->setAutoDefault(false);  // the window has no default button
        connect(b, &QPushButton::clicked, this, [this, i] { BevelButton1_Action(i); });
        BevelButton1[static_cast<size_t>(i)] = b;
    }

    const auto smallButton = [this](const char* name, const char* caption, int left) {
        QPushButton* b = new QPushButton(QString::fromLatin1(caption), this);
        b->setObjectName(QString::fromLatin1(name));
        b->setGeometry(left, 200, 26, 16);
        b->setAutoDefault(false);
        return b;
    };
    PushButton2 = smallButton("PushButton2", "<", 61);
    PushButton3 = smallButton("PushButton3", "-", 94);
    PushButton1 = smallButton("PushButton1", ">", 127);
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
    connect(PushButton2, &QPushButton::clicked, this, [this] { PushButton2_Action(); });
    connect(PushButton3, &QPushButton::clicked, this, [this] { PushButton3_Action(); });

    // A selection made by code runs the same handling as a user's choice.
    connect(PopupMonth, &QComboBox::currentIndexChanged, this, [this] { PopupMonth_Change(); });
    connect(PopupYear, &QComboBox::currentIndexChanged, this, [this] { PopupYear_Change(); });

    whichDate = modGlobal::fromSeconds(modGlobal::nowSeconds());
    setWhichDate(QDate(whichDate.date().year(), whichDate.date().month(), 1));
    Event_Open();
}

Calendar::~Calendar()
{
    if (s_instance == this)
        s_instance = nullptr;
}

Calendar* Calendar::instance()
{
    if (!s_instance)
        s_instance = new Calendar();
    return s_instance;
}

void Calendar::setModalRunner(ModalRunner runner)
{
    s_runner = std::move(runner);
}

void Calendar::Event_Open()
{
    // The list must not end in the near future: it runs from 1904 to twenty years past now.
    const int current = QDate::currentDate().year();
    fillYears(kFirstYear, std::max(2039, current + kYearsAhead));
}

void Calendar::fillYears(int first, int last)
{
    const QSignalBlocker block(PopupYear);
    PopupYear->clear();
    for (int y = first; y <= last; ++y)
        PopupYear->addItem(QString::number(y));
    firstYear_ = first;
    lastYear_ = last;
}

void Calendar::coverYear(int year)
{
    // A date outside the list widens it, so every date can be shown.
    if (year >= firstYear_ && year <= lastYear_)
        return;
    fillYears(std::min(firstYear_, year), std::max(lastYear_, year));
}

void Calendar::setWhichDate(const QDate& date)
{
    if (!date.isValid())
        return;
    whichDate.setDate(date);
}

int Calendar::shownYear() const
{
    return static_cast<int>(modGlobal::leadingNumber(PopupYear->currentText()));
}

double Calendar::GetDate(double dateSeconds)
{
    Calendar* c = instance();
    if (!std::isfinite(dateSeconds))
        dateSeconds = modGlobal::nowSeconds();
    QDateTime given = modGlobal::fromSeconds(dateSeconds);
    if (!given.isValid() || given.date().year() < 1 || given.date().year() > 9999)
        given = modGlobal::fromSeconds(modGlobal::nowSeconds());
    given.setDate(QDate(given.date().year(), given.date().month(), 1));
    c->whichDate = given;
    c->update();
    if (s_runner) {
        c->show();
        const ModalRunner runner = s_runner;
        runner(*c);
        c->hide();
    } else {
        c->exec();
    }
    const double result = modGlobal::toSeconds(c->whichDate);
    delete c;  // the next request builds a new window
    return result;
}

void Calendar::update()
{
    const QDate first = whichDate.date();
    const int year = first.year();
    const int month = first.month();
    coverYear(year);
    {
        const QSignalBlocker blockMonth(PopupMonth);
        const QSignalBlocker blockYear(PopupYear);
        PopupMonth->setCurrentIndex(month - 1);
        PopupYear->setCurrentIndex(year - firstYear_);
    }
    const int daysInMonth = modGlobal::get_the_Last_Day_Of_the_Month(year, month);
    const int weekday = sundayFirstWeekday(QDate(year, month, 1));
    for (int i = 0; i < 37; ++i) {
        QPushButton* b = BevelButton1[static_cast<size_t>(i)];
        const int day = i - weekday + 2;
        if (day >= 1 && day <= daysInMonth) {
            b->setText(QString::number(day));
            b->setVisible(true);
        } else {
            b->setVisible(false);
        }
    }
    QDialog::update();
}

void Calendar::PopupMonth_Change()
{
    const int index = PopupMonth->currentIndex();
    if (index < 0)
        return;
    setWhichDate(QDate(whichDate.date().year(), index + 1, 1));
    update();
}

void Calendar::PopupYear_Change()
{
    const int year = shownYear();
    if (PopupYear->currentIndex() < 0 || year < 1)
        return;
    setWhichDate(QDate(year, whichDate.date().month(), 1));
    update();
}

void Calendar::BevelButton1_Action(int index)
{
    if (index < 0 || index >= 37)
        return;
    const int day = static_cast<int>(modGlobal::leadingNumber(BevelButton1[static_cast<size_t>(index)]->text()));
    const QDate d = whichDate.date();
    setWhichDate(QDate(d.year(), d.month(), day));
    accept();
}

void Calendar::PushButton1_Action()
{
    const int month = PopupMonth->currentIndex() + 1;
    const int year = shownYear();
    if (month == 12) {
        if (year < lastYear_) {
            PopupYear->setCurrentIndex(PopupYear->currentIndex() + 1);
            PopupMonth->setCurrentIndex(0);
        }
    } else {
        PopupMonth->setCurrentIndex(month);
    }
}

void Calendar::PushButton2_Action()
{
    const int month = PopupMonth->currentIndex() + 1;
    const int year = shownYear();
    if (month == 1) {
        if (year > firstYear_) {
            PopupYear->setCurrentIndex(PopupYear->currentIndex() - 1);
            PopupMonth->setCurrentIndex(11);
        }
    } else {
        PopupMonth->setCurrentIndex(month - 2);
    }
}

void Calendar::PushButton3_Action()
{
    QDateTime now = modGlobal::fromSeconds(modGlobal::nowSeconds());
    now.setDate(QDate(now.date().year(), now.date().month(), 1));
    whichDate = now;
    update();
}

void Calendar::keyPressEvent(QKeyEvent* event)
{
    // Only the close box leaves without a pick; Escape does not close the picker.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
