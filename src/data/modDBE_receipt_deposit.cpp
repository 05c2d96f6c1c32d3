// Booking deposits: the open deposits of a booking (ids and sum) and a deposit's state.
#include "app/App.h"
#include "app/modGlobal.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_receipt_internal.h"

namespace modDBE {

using namespace receiptdetail;

namespace {

// The deposits of a booking whose adjustment row is still 0 (open); the booking code is compared
// whole.
const QString kOpenDepositsFrom = QStringLiteral(
    " from receipt_master RM, ar_adjustment_master AR where RM.receipt_to_code = ?1"
    " and RM.receipt_no = AR.adj_document_no and AR.fc_revaluation_flag = 0");

QString bookingCode(int bookingId)
{
    return QStringLiteral("BKG") + QString::number(bookingId);
}

}  // namespace

int getBooking_Remain_Deposit_ReceiptID(int bookingId, std::vector<int>& ids)
{
    SqlConnection& db = App::RSysDB();
    // Receipt-id order, so a carry-over handles the deposits in the order they were taken.
    SqlStatement q = db.prepare(QStringLiteral("select RM.receipt_identity") + kOpenDepositsFrom
                                + QStringLiteral(" order by RM.receipt_identity"));
    q.bind(1, bookingCode(bookingId));
    std::vector<int> found;
    while (q.next())
        found.push_back(q.intAt(0));
    if (q.failed()) {
        db.logError(errorTag("getBooking_Remain_Deposit_ReceiptID"));
        return 0;
    }
    if (found.empty())
        return 0;
    ids = std::move(found);
    return 1;
}

double getBooking_Remain_Deposit(int bookingId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select sum(RM.receipt_fc_amount) as TotalDeposit")
                                + kOpenDepositsFrom);
    q.bind(1, bookingCode(bookingId));
    if (!q.next()) {
        db.logError(errorTag("getBooking_Remain_Deposit"));
        return 0.0;
    }
    return modGlobal::roundMoney(q.doubleAt(0));  // NULL (no open deposit) reads as 0; a sum of cents stays cents
}

int Update_AR_Adjustment_Master_FC_Revaluation_Flag(int receiptId, int flag)
{
    SqlConnection& db = App::RSysDB();
    const QString tag = errorTag("Update_AR_Adjustment_Master_FC_Revaluation_Flag");
    const QString receiptNo = QStringLiteral("REC") + QString::number(receiptId);

    // The receipt's one adjustment row (the first, should there ever be more).
    int adjustmentId = 0;
    {
        SqlStatement find = db.prepare(
            QStringLiteral("select adjustment_id from AR_adjustment_master where adj_document_no = ?1 "
                           "order by adjustment_id limit 1"));
        find.bind(1, receiptNo);
        if (!find.next()) {
            if (find.failed())
                db.logError(tag);
            return 0;
        }
        adjustmentId = find.intAt(0);
    }

    SqlStatement q =
        db.prepare(QStringLiteral("update AR_adjustment_master set fc_revaluation_flag = ?1 where adjustment_id = ?2"));
    q.bindAll(flag, adjustmentId);
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    modGlobal::WriteLog(auditTag("Update_AR_Adjustment_Master_FC_Revaluation_Flag"),
                        QStringLiteral("Rec ID:") + QString::number(receiptId) + QStringLiteral(", FC_Rev_Flag:")
                            + QString::number(flag));
    return 1;
}

}  // namespace modDBE
