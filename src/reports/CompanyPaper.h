#pragma once
// The company's default paper, for every print that goes by it (checkout of each kind, the
// credit/debit memo). Company Information writes the company row with its paper on its first
// "Process"; before that no builder can be chosen, so the user is told what to do instead of the
// print doing nothing. Core code: the message goes through the message service.
#include <QString>

namespace CompanyPaper {

// Shown when a print finds no company paper.
QString notSetMessage();
QString notSetExplanation();

// The company's paper code ("A4", "A5", "72mm" or "60mm", as stored) when it is one of these.
// Otherwise tells the user to fill in Company Information first, logs it under `tag` and
// returns "". The stored document is not touched either way.
QString forPrinting(const QString& tag);

}  // namespace CompanyPaper
