// The rent page: the time rule ("Hourly" counts half hours, "Daily" days, "Monthly" months), the
// period's start and end, and the period count in txtPeriodQty, which prices a rent or service line.
#include "pos/frmInvAddItem.h"

#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/Calendar.h"
#include "backoffice/frmStartEndDateTimeChange.h"

#include <QCheckBox>
#include <QLabel>

namespace {

constexpr double kHalfHoursPerDay = 48.0;

bool is(const QString& text, const char* word)
{
    return text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

bool isNonNegativeNumber(const QString& text)
{
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok && value >= 0;
}

// Today at 00:00:00 and the next day at 00:00:00.
void todayAsOneDay(double& start, double& end)
{
    const QDate today = modGlobal::dateOfSeconds(modGlobal::nowSeconds());
    start = modGlobal::toSeconds(today, QTime(0, 0, 0));
    end = modGlobal::toSeconds(today.addDays(1), QTime(0, 0, 0));
}

}  // namespace

// The count of the hourly or daily rule for the period, in txtPeriodQty.
void frmInvAddItem::writePeriodCount(double startSeconds, double endSeconds)
{
    const int halfHours = modGlobal::getPeriodQty(startSeconds, endSeconds);
    if (is(pmTimeRule->Text(), "Daily"))
        txtPeriodQty->setText(modGlobal::plainNumberText(halfHours / kHalfHoursPerDay));
    else
        txtPeriodQty->setText(QString::number(halfHours));
}

void frmInvAddItem::pmTimeRule_Change()
{
    const QString rule = pmTimeRule->Text();
    if (is(rule, "Hourly")) {
        PagePanel2->setValue(0);
        writePeriodCount(modGlobal::ConvertSQLDateTimeToDouble(txtStartDate->text()),
                         modGlobal::ConvertSQLDateTimeToDouble(txtEndDate->text()));
    } else if (is(rule, "Daily")) {
        PagePanel2->setValue(0);
        double start = 0;
        double end = 0;
        todayAsOneDay(start, end);
        txtStartDate->setText(modGlobal::toSqlDateTime(start));
        txtEndDate->setText(modGlobal::toSqlDateTime(end));
        writePeriodCount(start, end);
    } else if (is(rule, "Monthly")) {
        PagePanel2->setValue(1);
        Calcualte_Monthly_Period_Qty();
    }
    if (modGlobal::leadingNumber(txtPeriodQty->text()) > 0 && isNonNegativeNumber(txtRentPrice->text()))
        recomputeDiscountAndAmount();
}

void frmInvAddItem::cmdChangeDate_Action()
{
    double start = modGlobal::ConvertSQLDateTimeToDouble(txtStartDate->text());
    double end = modGlobal::ConvertSQLDateTimeToDouble(txtEndDate->text());
    frmStartEndDateTimeChange::instance()->getStartEndDateTimeFromUser(start, end, 1);
    txtStartDate->setText(modGlobal::toSqlDateTime(start));
    txtEndDate->setText(modGlobal::toSqlDateTime(end));
    const QString rule = pmTimeRule->Text();
    if (is(rule, "Hourly") || is(rule, "Daily"))
        writePeriodCount(start, end);
    // The discount amount stays; amount and rate follow the new count.
    modGlobal::setAddInvoiceItemDiscountRateAndAmount();
}

void frmInvAddItem::pmStartYear_Change()
{
    Calcualte_Monthly_Period_Qty();
}

void frmInvAddItem::pmStartMonth_Change()
{
    Calcualte_Monthly_Period_Qty();
}

void frmInvAddItem::pmEndYear_Change()
{
    Calcualte_Monthly_Period_Qty();
}

void frmInvAddItem::pmEndMonth_Change()
{
    Calcualte_Monthly_Period_Qty();
}

// Months from the first day of the start month to the last day of the end month, both included:
// a walk day by day from the first day that counts every 1st it reaches while not past the last day
// comes to exactly this. The day of the month today plays no part.
void frmInvAddItem::Calcualte_Monthly_Period_Qty()
{
    const int startYear = static_cast<int>(modGlobal::leadingNumber(pmStartYear->Text()));
    const int startMonth = static_cast<int>(modGlobal::leadingNumber(pmStartMonth->Text()));
    const int endYear = static_cast<int>(modGlobal::leadingNumber(pmEndYear->Text()));
    const int endMonth = static_cast<int>(modGlobal::leadingNumber(pmEndMonth->Text()));
    const long long months =
        (static_cast<long long>(endYear) * 12 + endMonth) - (static_cast<long long>(startYear) * 12 + startMonth) + 1;
    txtPeriodQty->setText(QString::number(months >= 1 ? months : 0));
}

// ---- hidden controls ----

void frmInvAddItem::hourPopupChanged(bool start)
{
    PopupMenu* hour = start ? pmStartHour : pmEndHour;
    QLabel* label = start ? txtStartDate : txtEndDate;
    if (is(CallerTypeDesc, "INVOICE") || is(CallerTypeDesc, "BOOKING")) {
        const bool invoice = is(CallerTypeDesc, "INVOICE");
        double& moment = invoice ? (start ? InvItem.RentStart : InvItem.RentEnd) : (start ? bkgItem.RentStart : bkgItem.RentEnd);
        const double t = modGlobal::getSelectedDateTime(hour->Text(), moment);
        if (t == 0)
            return;
        moment = t;
        if (invoice)
            modGlobal::setAddInvoiceDetailPeriodQty(InvItem);
        else
            modGlobal::setAddBookingDetailPeriodQty(bkgItem);
        label->setText(modGlobal::toSqlDateTime(t));
        return;
    }
    label->setText(modGlobal::toSqlDateTime(modGlobal::nowSeconds()));
}

void frmInvAddItem::pmStartHour_Change()
{
    hourPopupChanged(true);
}

void frmInvAddItem::pmEndHour_Change()
{
    hourPopupChanged(false);
}

void frmInvAddItem::dateButtonPressed(bool start)
{
    // The chosen day at the current time of day, put on the half hour at or before it.
    QDateTime chosen = modGlobal::fromSeconds(Calendar::GetDate(modGlobal::nowSeconds()));
    const QTime time = chosen.time();
    const int minute = time.minute() > 30 ? 30 : 0;
    chosen.setTime(QTime(time.hour(), minute, 0));
    const double moment = modGlobal::toSeconds(chosen);
    (start ? txtStartDate : txtEndDate)->setText(modGlobal::toSqlDateTime(moment));
    if (is(CallerTypeDesc, "INVOICE")) {
        (start ? InvItem.RentStart : InvItem.RentEnd) = moment;
        modGlobal::setAddInvoiceDetailPeriodQty(InvItem);
    } else if (is(CallerTypeDesc, "BOOKING")) {
        (start ? bkgItem.RentStart : bkgItem.RentEnd) = moment;
        modGlobal::setAddBookingDetailPeriodQty(bkgItem);
    }
    const QString hourText = QStringLiteral("%1:%2")
                                 .arg(chosen.time().hour(), 2, 10, QLatin1Char('0'))
                                 .arg(minute == 0 ? QStringLiteral("00") : QStringLiteral("30"));
    PopupMenu* hour = start ? pmStartHour : pmEndHour;
    for (int i = 0; i < hour->ListCount(); ++i) {
        if (hour->List(i) == hourText)
            hour->setListIndex(i);
    }
}

void frmInvAddItem::cmdStartDate_Action()
{
    dateButtonPressed(true);
}

void frmInvAddItem::cmdEndDate_Action()
{
    dateButtonPressed(false);
}

void frmInvAddItem::chbDaily_Action()
{
    if (chbDaily->isChecked()) {
        double start = 0;
        double end = 0;
        todayAsOneDay(start, end);
        txtStartDate->setText(modGlobal::toSqlDateTime(start));
        txtEndDate->setText(modGlobal::toSqlDateTime(end));
        txtPeriodQty->setText(modGlobal::plainNumberText(modGlobal::getPeriodQty(start, end) / kHalfHoursPerDay));
    } else {
        txtPeriodQty->setText(QString::number(modGlobal::getPeriodQty(
            modGlobal::ConvertSQLDateTimeToDouble(txtStartDate->text()),
            modGlobal::ConvertSQLDateTimeToDouble(txtEndDate->text()))));
    }
    if (isNonNegativeNumber(txtRentPrice->text()))
        recomputeDiscountAndAmount();
}
