#include "app/Session.h"

#include <mutex>

namespace Session {

namespace {
std::mutex g_mutex;
User g_user;
}  // namespace

void logIn(int userId, const QString& userName)
{
    std::lock_guard lock(g_mutex);
    g_user = User{userId, userName};
}

void logOut()
{
    std::lock_guard lock(g_mutex);
    g_user = User{};
}

bool isLoggedIn()
{
    std::lock_guard lock(g_mutex);
    return g_user.id != 0;
}

User current()
{
    std::lock_guard lock(g_mutex);
    return g_user;
}

int currentUserId()
{
    std::lock_guard lock(g_mutex);
    return g_user.id;
}

}  // namespace Session
