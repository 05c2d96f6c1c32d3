#pragma once
// Export and import are for administrators. The windows check again when their button is pressed,
// by the session's user id: a log-out or a changed account since the window opened counts.
#include <QString>

namespace ExchangeRights {

// True for a logged-in user whose account is not a cashier's; otherwise shows `refusal` and gives
// false. An unknown user or a failed lookup reads as a cashier.
bool administratorAtPress(const QString& refusal);

}  // namespace ExchangeRights
