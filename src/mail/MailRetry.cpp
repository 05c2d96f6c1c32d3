#include "mail/MailRetry.h"

#include <algorithm>

MailRetry::MailRetry(int firstWaitMs, int longestWaitMs)
    : firstWaitMs_(std::max(0, firstWaitMs)), longestWaitMs_(std::max(firstWaitMs_, longestWaitMs)), waitMs_(firstWaitMs_)
{
}

bool MailRetry::failed(const QString& what)
{
    const QString failure = what.isEmpty() ? QStringLiteral("?") : what;
    if (failure != failure_) {
        failure_ = failure;
        repeats_ = 0;
        waitMs_ = firstWaitMs_;
        return true;
    }
    ++repeats_;
    // Doubled in 64 bits: the cap holds long before anything overflows.
    qint64 wait = firstWaitMs_;
    for (int i = 0; i < repeats_ && wait < longestWaitMs_; ++i)
        wait *= 2;
    waitMs_ = int(std::min<qint64>(wait, longestWaitMs_));
    return false;
}

bool MailRetry::delivered()
{
    const bool wasFailing = failing();
    failure_.clear();
    repeats_ = 0;
    waitMs_ = firstWaitMs_;
    return wasFailing;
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
    repeats_ = 0;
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
