#include "data/DatabaseDamage.h"

#include "app/modGlobal.h"

#include <atomic>
#include <mutex>

#include <sqlite3.h>

namespace DatabaseDamage {

namespace {

struct State {
    std::atomic<bool> found{false};
    std::atomic<bool> noticed{false};
    std::atomic<bool> stopped{false};
    std::mutex mutex;  // guards the fields below
    int code = 0;
    QString message;
    Listener listener;
};

State& state()
{
    static State s;
    return s;
}

}  // namespace

bool isDamageCode(int code)
{
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB;
}

bool found()
{
    return state().found.load();
}

void note(int code, const QString& message, const QString& statement)
{
    if (!isDamageCode(code))
        return;
    State& s = state();
    Listener listener;
    {
        std::lock_guard lock(s.mutex);
        if (s.found.load())
            return;
        s.code = code;
        s.message = message;
        s.found.store(true);
        listener = s.listener;
    }
    QString text = QStringLiteral("Database Error: ") + QString::number(code) + QStringLiteral("\n\n") + message;
    if (!statement.isEmpty())
        text += QStringLiteral("\n\nStatement: ") + statement.simplified();
    modGlobal::WriteLog(QStringLiteral("Database damaged, writing stopped:"), text);
    if (listener)
        listener();
}

int code()
{
    std::lock_guard lock(state().mutex);
    return state().code;
}

QString message()
{
    std::lock_guard lock(state().mutex);
    return state().message;
}

void setListener(Listener listener)
{
    std::lock_guard lock(state().mutex);
    state().listener = std::move(listener);
}

bool takeNotice()
{
    return found() && !state().noticed.exchange(true);
}

bool takeStop()
{
    return found() && !state().stopped.exchange(true);
}

void reset()
{
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.found.store(false);
    s.noticed.store(false);
    s.stopped.store(false);
    s.code = 0;
    s.message.clear();
}

}  // namespace DatabaseDamage
