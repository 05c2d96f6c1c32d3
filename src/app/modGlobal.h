#pragma once
// Helpers every part of the program shares: daily log, the message dialog, money text,
// text cleaning, date-time conversion, thumbnails and small text utilities.
#include <QDateTime>
#include <QImage>
#include <QString>

class PopupMenu;
namespace modDataType {
struct Sales_Inv_Detail;
struct Bkg_Detail;
}

namespace modGlobal {

// Appends one entry to the day's log file in "<program folder>/Log". Never fails; always 0.
int WriteLog(const QString& tag, const QString& message);

// The program's one three-button message dialog. Returns 1 action, 2 cancel, 3 alternate, 0 none.
int ShowMessageDialog(bool actionShown, bool cancelShown, bool alternateShown,
                      const QString& actionCaption, const QString& cancelCaption,
                      const QString& alternateCaption, const QString& message,
                      const QString& explanation, int icon, int defaultButton);

// Money text: ".50", "-.50", "1234.57"; point as decimal mark whatever the locale.
QString getRoundedAndFormatedWith2DigitString(double amount);
// Money: the amount rounded to cents, half a cent away from zero. The amount is read as the
// 15-digit decimal it was written as, so 1.005 (held as 1.00499999... in binary) gives 1.01 and
// 111.6 - 50 - 61.6 gives 0. The result is the double nearest to the cents, never -0. Every amount
// the program computes and stores goes through it.
double roundMoney(double amount);
// Whole cents of a non-negative finite amount, half a cent rounded up; -1 when the amount is too
// large for whole cents of a double.
qint64 moneyCents(double absAmount);
// Every apostrophe becomes a blank, then outer white space is trimmed.
QString EscapeSQLDataWithTrim(const QString& text);
// A pattern for "like ? escape '\'" that finds the text anywhere, its own % and _ taken literally.
QString containsLikePattern(const QString& text);
// "YYYY-MM-DD HH:MM:SS" (or a date alone) to date seconds; fields read by position. Fields out
// of range are held to the nearest valid value; a text without a year gives 0 (the epoch).
double ConvertSQLDateTimeToDouble(const QString& sqlDateTime);
// Scaled so that the longer side has `size` pixels; a null picture gives a null picture.
QImage GetThumbnail(const QImage& picture, int size);
// Selects entries one after the other until one's text matches (ignoring case); see the .cpp.
int get_Popupmenu_ListIndex(PopupMenu* menu, const QString& text);
// Appends a stored invoice line as the last row of the sales screen's lbInv_Detail (17 cells);
// recomputes no total. Always 1 (GUI library).
int AddInvoiceDetailList(modDataType::Sales_Inv_Detail line);
// Appends a booking line as the last row of the sales screen's lbBooking_Detail_List (17 cells);
// recomputes no total. Always 1 (GUI library).
int AddBookingDetailList(modDataType::Bkg_Detail line);
// Tax group window: txtTotalTaxRate = the plain sum of column 2 of lbTaxCodeDetail (GUI library).
void setTaxGroupTotalTaxRate();
QString CutString_With_DotEnding(const QString& text, int n);
int get_the_Last_Day_Of_the_Month(int year, int month);

// The default number-to-text form: plain decimal, no thousands separators, no fixed decimals,
// the shortest text that reads back to the same double ("12.5", "25", "-3.75").
QString plainNumberText(double value);

// Leading-number parse, as windows read amounts back from labels and cells ("12.5abc" -> 12.5,
// "abc" -> 0, ".50" -> 0.5, "-.50" -> -0.5).
double leadingNumber(const QString& text);

// ---- Date seconds -------------------------------------------------------------------------
// One epoch for the whole program (1904-01-01 00:00:00 local wall-clock time). Seconds count
// wall-clock time without DST jumps: every day is 86400 s, every rental slot 1800 s.
double nowSeconds();
double toSeconds(const QDate& date, const QTime& time = QTime(0, 0));
double toSeconds(const QDateTime& wallClock);
QDateTime fromSeconds(double seconds);  // wall-clock fields (time spec UTC, used as a plain calendar)
QDate dateOfSeconds(double seconds);
// The one formatter: "YYYY-MM-DD HH:MM:SS" (never a "T").
QString toSqlDateTime(double seconds);
QString toSqlDate(double seconds);
// A rent period cell: the date-time, or empty when there is no period (0).
QString rentDateText(double seconds);
QString nowSqlDateTime();

// Case folding used on both sides of a case-insensitive match (program and SQL function fold()).
QString foldCase(const QString& text);

}  // namespace modGlobal

// The sales screen's line lists and totals.
#include "app/modGlobal_lists.h"
