#pragma once
// Runs an event handler so that no exception escapes into the event loop: a throwing handler is
// logged under its tag and counts as having done nothing.
#include "app/modGlobal.h"

#include <exception>
#include <utility>

namespace HandlerGuard {

void logEscaped(const char* tag, const char* what);

// Returns the handler's result, or `fallback` when there is no handler or it threw.
template <typename R, typename F, typename... A>
R call(const char* tag, const F& handler, R fallback, A&&... args)
{
    if (!handler)
        return fallback;
    try {
        return handler(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        logEscaped(tag, e.what());
    } catch (...) {
        logEscaped(tag, "unknown exception");
    }
    return fallback;
}

template <typename F, typename... A>
void run(const char* tag, const F& handler, A&&... args)
{
    if (!handler)
        return;
    try {
        handler(std::forward<A>(args)...);
    } catch (const std::exception& e) {
        logEscaped(tag, e.what());
    } catch (...) {
        logEscaped(tag, "unknown exception");
    }
}

}  // namespace HandlerGuard
