#pragma once
// When the background sender tries the mail queue again. A queued mail that cannot go (no
// connection, a deferral, a database error) keeps its row; while that same failure repeats, the
// waits between tries double from 10 seconds up to 10 minutes and the failure is logged only when
// it starts. The first delivery after it says "sending works again". A saved mail account is tried
// at once, and its first failure is logged afresh. Core code: no widgets and no timer of its own,
// the sender arms its timer with nextWaitMs().
#include <QObject>
#include <QString>

class MailRetry {
public:
    static constexpr int kFirstWaitMs = 10'000;
    static constexpr int kLongestWaitMs = 600'000;

    explicit MailRetry(int firstWaitMs = kFirstWaitMs, int longestWaitMs = kLongestWaitMs);

    // A try kept its row for `failure` (what failed and with which account). True when the
    // failure is new and is to be logged; a repeat of the current one doubles the wait instead.
    bool failed(const QString& failure);
    // A mail was delivered. True when that ends a run of failures, with this account or one saved
    // since ("sending works again").
    bool delivered();
    // A try that neither failed nor delivered (an empty queue, a row removed): the normal wait.
    void passed();
    // The mail account was saved: the next try goes at once, even when a try under way with the
    // old account ends first, and its failure is logged as a new one.
    void accountChanged();
    // A try begins (it reads the account as it is now).
    void tryStarts();

    bool failing() const { return !failure_.isEmpty(); }
    // The wait before the next try, in milliseconds; 0 from accountChanged() to the next try.
    int nextWaitMs() const;

private:
    int firstWaitMs_;
    int longestWaitMs_;
    QString failure_;  // the failure being repeated, "" while sending works
    bool broken_ = false;  // a failure was logged and nothing was delivered since
    int waitMs_;
    bool atOnce_ = false;
};

// A saved mail account, announced to whoever sends mail in the background.
class MailAccountChanges : public QObject {
    Q_OBJECT
public:
    static MailAccountChanges& instance();
    static void announceSaved() { Q_EMIT instance().saved(); }

Q_SIGNALS:
    void saved();
};
