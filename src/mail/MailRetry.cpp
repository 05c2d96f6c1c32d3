#include "mail/MailRetry.h"

#include <algorithm>

MailRetry::MailRetry(int firstWaitMs, int longestWaitMs)
    : firstWaitMs_(std::max(0, firstWaitMs)), longestWaitMs_(std::max(firstWaitMs_, longestWaitMs)), waitMs_(firstWaitMs_)
{
}

bool MailRetry::failed(const QString& what)
{
    const QString failure = what.isEmpty() ? QStringLiteral("?") : what;
    broken_ = true;
    if (failure != failure_) {
        failure_ = failure;
        waitMs_ = firstWaitMs_;
        return true;
    }
    waitMs_ = int(std::min<qint64>(qint64(waitMs_) * 2, longestWaitMs_));
    return false;
}

bool MailRetry::delivered()
{
    const bool wasBroken = broken_;
    broken_ = false;
    failure_.clear();
    waitMs_ = firstWaitMs_;
    return wasBroken;
}

void MailRetry::passed()
{
    waitMs_ = firstWaitMs_;
}

void MailRetry::tryStarts()
{
    atOnce_ = false;
}

void MailRetry::accountChanged()
{
    failure_.clear();
    waitMs_ = firstWaitMs_;
    atOnce_ = true;
}

int MailRetry::nextWaitMs() const
{
    return atOnce_ ? 0 : waitMs_;
}

MailAccountChanges& MailAccountChanges::instance()
{
    static MailAccountChanges changes;
    return changes;
}
