#pragma once
// Returns of rented items: return headers (DeDelivery_Master, "DDY" + id) and return lines
// (DeDelivery_Detail, "DDD" + id), posting a return on the rented invoice line, the lookups of an
// item's open rental, and the readers behind the two return windows' fills.
//
// An open rental is a sales_invoice_detail line flagged "RENT_SALES" whose Return_Qty is 0.
// The writers commit on their own; inside a caller's SqlTransaction they join it.
#include "data/SqlConnection.h"
#include "records/modDataType_return.h"

#include <QString>
#include <vector>

namespace modDBE {

// ---- tables ---------------------------------------------------------------------------------------
// The next key: 1000 for an empty table, else the highest + 1; 0 after a database error.
int getTheLastDeDelivery_Master_ID();
int getTheLastDeDelivery_Detail_ID();
// 1 stored, 0 after a database error or for a key of 0 or less (logged; no row).
// The header stamps both of its dates with the moment of the insert.
int Insert_DeDelivery_Master(modDataType::DeDelivery_Master_Structure header);
int Insert_DeDelivery_Detail(modDataType::DeDelivery_Detail_Structure line);

// ---- posting a return ----------------------------------------------------------------------------
// Raises Return_Qty of the open rented line (its id, "ITE" + item id, Return_Qty 0, item_Rent_Flag 1)
// by the quantity. 1 exactly that line written; 0 no such line (the counting statement is logged);
// -1 database error.
int Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(int lineId, int itemId, int quantity);
// Deletes the booked slots of the item held by the invoice line. 1 deleted, 0 none, -1 error.
int Remove_BookedSlot_From_DeDeliveryItem(int itemId, int lineId);
// Replaces the remark (apostrophes to blanks, trimmed) of the first return line of the invoice
// line. 1 written, 0 the line has no return line, -1 error.
int Update_DeDelivery_Detail_Remark(int lineId, const QString& remark);

// ---- open rentals of one item ---------------------------------------------------------------------
// The customer id ("CUC" + id) or the invoice id ("INV" + id) of the item's open rental; 0 when
// there is none or after a database error.
int getDeDelivery_CustomerID_From_ItemBarcode(const QString& barcode);
int getDeDelivery_CustomerID_From_ItemID(int itemId);
int getDeDelivery_SalesInvoiceNo_From_ItemBarcode(const QString& barcode);
int getDeDelivery_SalesInvoiceNo_From_ItemID(int itemId);

// ---- readers of the single-return window -----------------------------------------------------------
// One rented line of an invoice as the return window lists it.
struct RentedInvoiceLine {
    int lineId = 0;
    QString invoiceCode;  // "INV" + id
    QString itemId;       // item code without its prefix
    QString itemName;
    int quantity = 0;
    QString rentStart;    // SQL date-time text
    QString rentEnd;
    int returnQty = 0;
};
// The invoice's "RENT_SALES" lines. 1 read (at least one), 0 none, -1 database error (logged).
int readRentedInvoiceLines(int invoiceId, std::vector<RentedInvoiceLine>& lines);

struct RentedLineInfo {
    bool lineFound = false;
    QString itemName;
    int invoiceId = 0;
    QString customerName;
    int itemId = 0;
    bool returnFound = false;
    QString returnDate;  // SQL date-time text
    QString remark;
};
// The line and its first return line. 1 read, -1 database error in a count (logged; nothing read).
int readRentedLineInfo(int lineId, RentedLineInfo& info);

// ---- readers of the batch return window ------------------------------------------------------------
struct DeDeliveryHeader {
    int id = 0;
    QString customerCode;
    QString customerName;
    QString comments;
    QString lastUpdate;  // SQL date-time text
};
// 1 read, 0 no such header, -1 database error (logged).
int readDeDeliveryHeader(int headerId, DeDeliveryHeader& header);
// The open rentals of customer "CUC" + id, ready to be read row by row: Item_No, Item_Name, rent
// start, rent end, Sales_Inv_Qty, Sales_Inv_Dtl_ID, Sales_Inv_No, Customer_Code, Customer_Name.
// 1 rows ready, 0 none (logged as the no-rental path), -1 database error (logged).
int openRentalsOfCustomer(int customerId, SqlStatement& rows);
// All columns of the lines of return "DDY" + id. 1 rows ready, 0 none, -1 database error.
int linesOfDeDelivery(int headerId, SqlStatement& rows);
// Customer_Name of the customer. 1 read, 0 no such customer, -1 database error (logged).
int readCustomerNameForDeDelivery(int customerId, QString& name);
// The return headers last updated from the start of the day `days` ago to the end of today:
// DeDelivery_Id, Last_Update, Customer_Name. False after a database error (logged).
bool recentDeDeliveryHeaders(int days, SqlStatement& rows);

// ---- whole returns, each in one transaction ---------------------------------------------------------
// A customer number as the windows hold it: "CUC1000" or the bare "1000" both give 1000.
int customerIdOfCode(const QString& code);

// Returns one unit of an open rented line: the return line (next id, "DDD" + id), the line's
// Return_Qty, the item's stock in hand, its booked slots on the line and the unit in the stock
// ledger. `line` carries every stored field but the id and code, which are taken here. True when
// all of it was committed; false with everything rolled back and the failed step in `reason`.
bool postRentalReturn(modDataType::DeDelivery_Detail_Structure& line, QString& reason);

// Stores a batch return: the header (next id, "DDY" + id) and each line as postRentalReturn does,
// all in one transaction. On failure nothing is kept and `message` holds the failed step's message.
bool postBatchReturn(modDataType::DeDelivery_Master_Structure& header,
                     std::vector<modDataType::DeDelivery_Detail_Structure>& lines, QString& message);

}  // namespace modDBE
