// Booking headers: next id, insert, the whole-header rewrite, the one-field updates, the paid and
// balance adjusters and the two reads.
#include "data/modDBE_booking.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/MoneyAmounts.h"

using modDataType::Bkg_Master;

namespace modDBE {

namespace {

using DbeSupport::StatementLine;

const QString kCountById = QStringLiteral("select count(*) as counter from booking_master where Booking_Id = ?1");

QString fnTag(const char* name)
{
    return QStringLiteral("modDBE.") + QLatin1String(name) + QStringLiteral("()");
}

// The one-field updates' common road: count, then write. 1 written, 0 no such booking, -1 error
// (the error and the failed statement logged under the tag).
int updateHeader(int bookingId, const QString& setClause, QVariantList values, const QString& tag)
{
    values << bookingId;
    const QString sql =
        QStringLiteral("update booking_master set %1 where Booking_Id = ?%2").arg(setClause).arg(values.size());
    return DbeSupport::updateCounted(kCountById, bookingId, sql, values, tag, StatementLine::Yes, StatementLine::Yes);
}

// One column of the header for a read: true with the value when found; false when missing
// (nothing logged) or on a database error (logged under the tag).
bool readHeaderValue(int bookingId, const char* column, const QString& tag, QVariant& value)
{
    const QString readSql =
        QStringLiteral("select %1 from booking_master where Booking_Id = ?1").arg(QLatin1String(column));
    return DbeSupport::readCounted(kCountById, readSql, bookingId, tag, value) == 1;
}

}  // namespace

// ---- next id, insert, rewrite ------------------------------------------------------------------------

int getTheLastBookingID()
{
    return DbeSupport::nextKey("booking_master", "Booking_Id", fnTag("getTheLastBookingID"));
}

int Insert_Booking_Master(Bkg_Master b)
{
    static const QString tag = QStringLiteral("modDBE.Insert_Booking_Master()");
    SqlConnection& db = App::RSysDB();
    const auto num = modGlobal::plainNumberText;
    const QString date = modGlobal::toSqlDateTime(b.Booking_Date);

    modGlobal::WriteLog(QStringLiteral("modDBE.Insert_Booking_Master:"),
                        QStringLiteral("Booking No:") + b.Booking_No.Get() + QStringLiteral(", Customer code:")
                            + b.Customer_Code.Get() + QStringLiteral(", Sub:") + num(b.Booking_FC_SubTotal)
                            + QStringLiteral(", Total:") + num(b.Booking_FC_Total_Amount)
                            + QStringLiteral(", Balance:") + num(b.Balance_Amount) + QStringLiteral(", Dis Amt:")
                            + num(b.booking_FC_Disc_Amount) + QStringLiteral(", Dis Rate:")
                            + num(b.Booking_Disc_Percent) + QStringLiteral(", Tax Rate:")
                            + num(b.Booking_Tax_Percent) + QStringLiteral(", Tax Amt:")
                            + num(b.Booking_FC_Tax_Amount));

    MoneyAmounts::round(b);
    const RowWriter::Values row = {
        {"Booking_No", b.Booking_No.Get()},
        {"Booking_Date", date},
        {"Company_Prefix", b.Company_Prefix.Get()},
        {"Branch_Prefix", b.Branch_Prefix.Get()},
        {"Documnet_Prefix", b.Document_Prefix.Get()},
        {"Booking_Id", b.Booking_Id},
        {"Customer_Code", b.Customer_Code.Get()},
        {"Customer_Name", b.Customer_Name.Get()},
        {"Payment_Terms", b.Payment_Terms.Get()},
        {"Payment_Type", b.Payment_Type.Get()},
        {"Foreign_Currency_Flag", b.Foreign_Currency_Flag},
        {"Currency_Code", b.Currency_Code.Get()},
        {"Currency_Symbol", b.Currency_Symbol.Get()},
        {"Booking_SubTotal", b.Booking_SubTotal},
        {"Booking_Disc_Amount", b.Booking_Disc_Amount},
        {"Booking_Tax_Amount", b.Booking_Tax_Amount},
        {"Booking_Total_Amount", b.Booking_Total_Amount},
        {"Booking_FC_SubTotal", b.Booking_FC_SubTotal},
        {"Booking_Disc_Percent", b.Booking_Disc_Percent},
        {"Booking_Tax_Percent", b.Booking_Tax_Percent},
        {"booking_FC_Disc_Amount", b.booking_FC_Disc_Amount},
        {"Booking_FC_Tax_Amount", b.Booking_FC_Tax_Amount},
        {"Booking_FC_Total_Amount", b.Booking_FC_Total_Amount},
        {"Cancel_Flag", b.Cancel_Flag},
        {"Allow_Cancel_Flag", b.Allow_Cancel_Flag},
        {"Processed_Flag", b.Processed_Flag},
        {"Booking_Comments", modGlobal::EscapeSQLDataWithTrim(b.Booking_Comments)},
        {"Employee_ID", b.Employee_ID.Get()},
        {"Employee_Name", b.Employee_Name.Get().toUpper()},
        {"Year_End_Flag", b.Year_End_Flag},
        {"Paid_Amount", b.Paid_Amount},
        {"Paid_FC_Amount", b.Paid_FC_Amount},
        {"Balance_Amount", b.Balance_Amount},
        {"Last_Update", date},
        {"Exchange_Rate", b.Exchange_Rate},
        {"Voucher_Amount", b.Voucher_Amount},
        {"Voucher_FC_Amount", b.Voucher_FC_Amount},
        {"Booking_Ref_No", b.Booking_Ref_No.Get()},
        {"Booking_End_Date", date},
        {"TaxCode", b.Tax_Code.Get()},
        {"TaxDesc", b.Tax_Desc.Get().toUpper()},
    };
    return RowWriter::insertKeyed(db, "booking_master", row, b.Booking_Id, tag, QStringLiteral("no booking id"));
}

int Update_Booking_Master(Bkg_Master b)
{
    MoneyAmounts::round(b);
    static const QString tag = QStringLiteral("moddbe.Update_Booking_Master()");
    SqlConnection& db = App::RSysDB();
    const auto clean = modGlobal::EscapeSQLDataWithTrim;
    const RowWriter::Values values = {
        {"Customer_Code", b.Customer_Code.Get()},
        {"Customer_Name", clean(b.Customer_Name)},
        {"Booking_SubTotal", b.Booking_SubTotal},
        {"Booking_Disc_Amount", b.Booking_Disc_Amount},
        {"Booking_Tax_Amount", b.Booking_Tax_Amount},
        {"Booking_Total_Amount", b.Booking_Total_Amount},
        {"Booking_FC_SubTotal", b.Booking_FC_SubTotal},
        {"Booking_Disc_Percent", b.Booking_Disc_Percent},
        {"Booking_Tax_Percent", b.Booking_Tax_Percent},
        {"booking_FC_Disc_Amount", b.booking_FC_Disc_Amount},
        {"Booking_FC_Tax_Amount", b.Booking_FC_Tax_Amount},
        {"Booking_FC_Total_Amount", b.Booking_FC_Total_Amount},
        {"Booking_Comments", clean(b.Booking_Comments)},
        {"Employee_ID", b.Employee_ID.Get()},
        {"Employee_Name", clean(b.Employee_Name)},
        {"Balance_Amount", b.Balance_Amount},
        {"Booking_Ref_No", b.Booking_Ref_No.Get()},
        {"Booking_End_Date", modGlobal::toSqlDateTime(modGlobal::nowSeconds())},
        {"TaxCode", b.Tax_Code.Get()},
        {"TaxDesc", clean(b.Tax_Desc)},
    };
    // A failed write is reported as a failure, never as done.
    return RowWriter::updateByKey(db, "booking_master", values, "Booking_Id", b.Booking_Id, tag, tag);
}

// ---- one-field updates ---------------------------------------------------------------------------------

int Update_Booking_Master_SubTotal(int bookingId, double amount)
{
    return updateHeader(bookingId, QStringLiteral("Booking_SubTotal = ?1, Booking_FC_SubTotal = ?1"), {modGlobal::roundMoney(amount)},
                        fnTag("Update_Booking_Master_SubTotal"));
}

int Update_Booking_Master_Disc_Amount(int bookingId, double amount)
{
    return updateHeader(bookingId, QStringLiteral("Booking_Disc_Amount = ?1, booking_FC_Disc_Amount = ?1"), {modGlobal::roundMoney(amount)},
                        fnTag("Update_Booking_Master_Disc_Amount"));
}

int Update_Booking_Master_Tax_Amount(int bookingId, double amount)
{
    return updateHeader(bookingId, QStringLiteral("Booking_Tax_Amount = ?1, Booking_FC_Tax_Amount = ?1"), {modGlobal::roundMoney(amount)},
                        fnTag("Update_Booking_Master_Tax_Amount"));
}

int Update_Booking_Master_Total_Amount(int bookingId, double amount)
{
    return updateHeader(bookingId, QStringLiteral("Booking_Total_Amount = ?1, Booking_FC_Total_Amount = ?1"),
                        {modGlobal::roundMoney(amount)}, fnTag("Update_Booking_Master_Total_Amount"));
}

int Update_Booking_Master_Disc_Percent(int bookingId, double rate)
{
    return updateHeader(bookingId, QStringLiteral("Booking_Disc_Percent = ?1"), {rate},
                        fnTag("Update_Booking_Master_Disc_Percent"));
}

int Update_Booking_Master_Tax_Percent(int bookingId, double rate)
{
    return updateHeader(bookingId, QStringLiteral("Booking_Tax_Percent = ?1"), {rate},
                        fnTag("Update_Booking_Master_Tax_Percent"));
}

int Update_Booking_Master_Balance_Amount(int bookingId, double amount)
{
    return updateHeader(bookingId, QStringLiteral("Balance_Amount = ?1"), {modGlobal::roundMoney(amount)},
                        fnTag("Update_Booking_Master_Balance_Amount"));
}

int Update_Booking_Master_TaxCode(int bookingId, const QString& code)
{
    return updateHeader(bookingId, QStringLiteral("TaxCode = ?1"), {code}, fnTag("Update_Booking_Master_TaxCode"));
}

int Update_Booking_Master_TaxDesc(int bookingId, const QString& description)
{
    return updateHeader(bookingId, QStringLiteral("TaxDesc = ?1"), {description},
                        fnTag("Update_Booking_Master_TaxDesc"));
}

int Update_Booking_Master_Comments(int bookingId, const QString& notes)
{
    return updateHeader(bookingId, QStringLiteral("Booking_Comments = ?1"), {modGlobal::EscapeSQLDataWithTrim(notes)},
                        fnTag("Update_Booking_Master_Comments"));
}

int Update_Booking_Master_Customer_Code_And_Name(int bookingId, int customerId, const QString& customerName)
{
    return updateHeader(bookingId, QStringLiteral("Customer_Code = ?1, Customer_Name = ?2"),
                        {QStringLiteral("CUC") + QString::number(customerId), customerName},
                        fnTag("Update_Booking_Master_Customer_Code_And_Name"));
}

// ---- paid and balance amounts -----------------------------------------------------------------------------

int Update_Booking_Master_Adjust_BalanceAmount(int bookingId, double amount)
{
    const int result = updateHeader(bookingId, QStringLiteral("Balance_Amount = money(coalesce(Balance_Amount, 0) + ?1)"),
                                    {amount}, fnTag("Update_Booking_Master_Adjust_BalanceAmount"));
    if (result == 1)
        modGlobal::WriteLog(QStringLiteral("modDBE.Update_Booking_Master_Adjust_BalanceAmount:"),
                            QStringLiteral("Booking_Master_ID:") + QString::number(bookingId)
                                + QStringLiteral(", BalanceAmountAdjust:") + modGlobal::plainNumberText(amount));
    return result;
}

int Update_Booking_Master_Adjust_Paid_Amount(int bookingId, double amount)
{
    // Each column moves from its own stored value, so a difference between the twins stays.
    const int result = updateHeader(bookingId,
                                    QStringLiteral("Paid_Amount = money(coalesce(Paid_Amount, 0) + ?1), "
                                                   "Paid_FC_Amount = money(coalesce(Paid_FC_Amount, 0) + ?1)"),
                                    {amount}, fnTag("Update_Booking_Master_Adjust_Paid_Amount"));
    if (result == 1)
        modGlobal::WriteLog(QStringLiteral("modDBE.Update_Booking_Master_Adjust_Paid_Amount:"),
                            QStringLiteral("Booking_Master_ID:") + QString::number(bookingId)
                                + QStringLiteral(", PaidAmountAdjust:") + modGlobal::plainNumberText(amount));
    return result;
}

double getBooking_Master_Paid_Amount(int bookingId)
{
    QVariant amount;
    if (!readHeaderValue(bookingId, "Paid_FC_Amount", fnTag("getBooking_Master_Paid_Amount"), amount))
        return 0;
    return amount.toDouble();
}

QString getBooking_Master_Comments(int bookingId)
{
    QVariant notes;
    if (!readHeaderValue(bookingId, "Booking_Comments", fnTag("getBooking_Master_Comments"), notes))
        return QString();
    return notes.toString();
}

}  // namespace modDBE
