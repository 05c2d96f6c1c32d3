// One document line while it is entered or edited: the time of a half-hour slot, the rent period
// in half hours, the line amount and the discount rate.
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"

#include <algorithm>
#include <cmath>

namespace modGlobal {

namespace {

constexpr double kSlotSeconds = 1800;

// The number with its fraction dropped, held within the range of an int.
int wholeNumber(double value)
{
    if (!std::isfinite(value))
        return 0;
    return static_cast<int>(std::clamp(std::trunc(value), -2147483648.0, 2147483647.0));
}

bool isUnitPriced(const QString& itemType)
{
    for (const char* type : {"STOCK", "NON-STOCK", "MISCELLANEOUS"})
        if (itemType.compare(QLatin1String(type), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

}  // namespace

double getSelectedDateTime(const QString& slot, double seconds)
{
    // Exactly "HH:00" or "HH:30" with a two-digit hour from 00 to 23.
    if (slot.size() != 5 || slot.at(2) != QLatin1Char(':'))
        return seconds;
    bool hourOk = false;
    const int hour = slot.left(2).toInt(&hourOk);
    const QString minutes = slot.mid(3);
    if (!hourOk || !slot.at(0).isDigit() || !slot.at(1).isDigit() || hour < 0 || hour > 23)
        return seconds;
    if (minutes != QLatin1String("00") && minutes != QLatin1String("30"))
        return seconds;
    const QDateTime day = fromSeconds(seconds);
    return toSeconds(day.date(), QTime(hour, minutes == QLatin1String("30") ? 30 : 0, 0));
}

int getPeriodQty(double startSeconds, double endSeconds)
{
    if (startSeconds < endSeconds && startSeconds > 0)
        return wholeNumber((endSeconds - startSeconds) / kSlotSeconds);
    return 0;
}

double getAddInvoiceDetailAmount(int quantity, double unitPrice, double discount)
{
    return quantity * unitPrice - discount;
}

LineAmountOutput computeLineAmountAndRate(const LineAmountInput& in)
{
    LineAmountOutput out;
    double amount = 0;
    const double discount = leadingNumber(in.discount);
    if (in.unitPricedAlways || isUnitPriced(in.itemType))
        amount = getAddInvoiceDetailAmount(wholeNumber(leadingNumber(in.quantity)), leadingNumber(in.unitPrice), discount);
    else if (in.periodPriced)
        amount = getAddInvoiceDetailAmount(wholeNumber(leadingNumber(in.periodQty)), leadingNumber(in.rentPrice), discount);
    // The edit-line dialog has no period fields: its other lines are priced at 0.
    out.amountText = getRoundedAndFormatedWith2DigitString(amount);
    if (amount < 0) {
        out.negative = true;
        return out;
    }
    if (discount == 0) {
        out.rateText = getRoundedAndFormatedWith2DigitString(0);
        return out;
    }
    const double gross = amount + discount;
    if (gross == 0) {
        // A (negative) discount on a line worth nothing: no percentage to take.
        out.rateText = QStringLiteral("0.00");
        return out;
    }
    const double rate = QString::number(discount / gross * 100, 'f', 2).toDouble();
    out.rateText = getRoundedAndFormatedWith2DigitString(rate);
    return out;
}

}  // namespace modGlobal
