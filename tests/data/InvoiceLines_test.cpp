// Sales invoice lines: next id, insert with the rent line's slots, lookups and flags.
#include "InvoiceTestData.h"
#include "data/modDBE_booking.h"
#include "support/TestEnv.h"

using namespace testdata;

namespace {

QString lineText(int id, const char* column)
{
    return value(QStringLiteral("SELECT %1 FROM sales_invoice_detail WHERE Sales_Inv_Dtl_ID = ?1").arg(QLatin1String(column)),
                 id)
        .toString();
}

QStringList slotsOf(int lineId)
{
    SqlStatement q = App::RSysDB().prepare(
        "SELECT BookedTime, BookedDateTime, ProdID, SlotID, Booking_DTL_ID, BookedSecond FROM BookedSlot "
        "WHERE Sales_Inv_Dtl_ID = ?1 ORDER BY BookedSecond");
    q.bind(1, lineId);
    QStringList out;
    while (q.next()) {
        EXPECT_EQ(q.textAt(0), q.textAt(1));
        EXPECT_DOUBLE_EQ(q.doubleAt(5), modGlobal::ConvertSQLDateTimeToDouble(q.textAt(0)));
        out << QStringLiteral("%1 item %2 slot %3 booking %4").arg(q.textAt(0)).arg(q.intAt(2)).arg(q.intAt(3)).arg(q.intAt(4));
    }
    return out;
}

modDataType::Sales_Inv_Detail rentLine(int id, double from, double to)
{
    modDataType::Sales_Inv_Detail d = line(id, 1000);
    d.Item_No = "1005";
    d.item_Rent_Flag = 1;
    d.Sales_Inv_Qty = 4;
    d.Delivery_Flag = "RENT_SALES";
    d.Sales_Inv_Rent_Start_Date = from;
    d.Sales_Inv_Rent_End_Date = to;
    return d;
}

}  // namespace

TEST(InvoiceLines, NextIdStartsAt1000AndFollowsTheHighest)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLast_Sales_Inv_DTL_ID(), 1000);
    addLine(line(1000, 1000));
    addLine(line(1041, 1000));
    EXPECT_EQ(modDBE::getTheLast_Sales_Inv_DTL_ID(), 1042);
    dropTable("sales_invoice_detail");
    EXPECT_EQ(modDBE::getTheLast_Sales_Inv_DTL_ID(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLast_Sales_Inv_DTL_ID()", 1));
}

TEST(InvoiceLines, InsertStoresTheLineWithItsAuditLine)
{
    TempInstall install;
    modDataType::Sales_Inv_Detail d = line(1000, 1000);
    d.Item_No = "1005";
    d.Item_Name = "Bob's hat ";
    d.Unit_Name = " pc's";
    d.Return_Qty = 0;
    d.FOC_Flag = 0;
    d.Delivery_Ref_No = "BKG1002";
    d.Delivery_Id = 0;
    d.Address_Code = "";
    addLine(d);

    const struct {
        const char* column;
        const char* expected;
    } kColumns[] = {
        {"Sales_Inv_No", "INV1000"},
        {"Item_No", "ITE1005"},
        {"Item_Name", "Bob s hat"},
        {"Unit_Name", "pc s"},
        {"Sales_Inv_Qty", "3"},
        {"Sales_Inv_Rent_Start_Date", "1904-01-01 00:00:00"},  // no period: second 0
        {"Sales_Inv_Rent_End_Date", "1904-01-01 00:00:00"},
        {"Delivery_Qty", "3"},
        {"Sales_Inv_FC_Unit_Price", "10"},
        {"Sales_Inv_FC_Item_Amount", "28.5"},
        {"Sales_Inv_Dtl_FC_Disc_Amount", "1.5"},
        {"Delivery_Date", "2024-03-05 14:30:15"},
        {"Delivery_Flag", "STOCK_SALES"},
        {"Last_Update", "2024-03-05 14:30:15"},
        {"Delivery_Ref_No", "BKG1002"},
        {"Delivery_Dtl_FC_Unit_Price", "28.5"},
        {"TaxType", "Taxable"},
    };
    for (const auto& c : kColumns)
        EXPECT_EQ(lineText(1000, c.column), c.expected) << c.column;
    EXPECT_EQ(logged(install.logText(), "modDBE.insert_Sale_Inv_Detail:"),
              QStringList{"Invoice no:INV1000, item no:1005, Sale Qty:3, Unit Price:10, Item Amt:28.5, Dis Amt:1.5, "
                          "Delivery_Flag:STOCK_SALES, Delivery Ref No:BKG1002, Tax Type:Taxable"});
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), 0);
}

TEST(InvoiceLines, ItemCodeGetsItsPrefixOnlyWhenMissing)
{
    TempInstall install;
    const struct {
        const char* given;
        const char* stored;
    } kCases[] = {{"ITE1005", "ITE1005"}, {"1005", "ITE1005"}, {"ite1005", "ite1005"}};
    int id = 1000;
    for (const auto& c : kCases) {
        modDataType::Sales_Inv_Detail d = line(id, 1000);
        d.Item_No = c.given;
        addLine(d);
        EXPECT_EQ(lineText(id, "Item_No"), c.stored) << c.given;
        ++id;
    }
}

TEST(InvoiceLines, RentLineSoldDirectlyBooksItsHalfHours)
{
    TempInstall install;
    addLine(rentLine(1000, at(2024, 3, 5, 10), at(2024, 3, 5, 12)));
    EXPECT_EQ(slotsOf(1000), (QStringList{"2024-03-05 10:00:00 item 1005 slot 1 booking 0",
                                          "2024-03-05 10:30:00 item 1005 slot 1 booking 0",
                                          "2024-03-05 11:00:00 item 1005 slot 1 booking 0",
                                          "2024-03-05 11:30:00 item 1005 slot 1 booking 0",
                                          "2024-03-05 12:00:00 item 1005 slot 1 booking 0"}));
    const QString log = install.logText();
    const QStringList audit = logged(log, "modDBE.insert_Sale_Inv_Detail:");
    ASSERT_EQ(audit.size(), 2);
    EXPECT_TRUE(audit[0].contains("Delivery_Flag:RENT_SALES"));
    EXPECT_EQ(audit[1], "For Rent, mark the timeslot: from:2024-03-05 10:00:00, To:2024-03-05 12:00:00");
    EXPECT_EQ(logged(log, "modDBE.insertBookedSlot() StartDate"), QStringList{"2024-03-05 10:00:00"});
    EXPECT_EQ(logged(log, "modDBE.insertBookedSlot() EndDate"), QStringList{"2024-03-05 12:00:00"});
    EXPECT_EQ(logged(log, "modDBE.insertBookedSlot() BookedDate=").size(), 5);
    EXPECT_LT(log.indexOf("For Rent, mark"), log.indexOf("insertBookedSlot() StartDate"));
}

TEST(InvoiceLines, WhichRentLinesBookSlots)
{
    const struct {
        const char* name;
        const char* flag;
        int bookingLine;
        double minutes;  // rental length
        int slots;
        int periodLines;
    } kCases[] = {
        {"flag in small letters", "rent_sales", 0, 60, 3, 1},
        {"taken over from a booking", "RENT_SALES", 1234, 120, 0, 1},
        {"refund of a rent line", "REFUND_RENT", 0, 120, 0, 0},
        {"end equal to start", "RENT_SALES", 0, 0, 1, 1},
        {"end 1000 s before start", "RENT_SALES", 0, -1000.0 / 60, 1, 1},
        {"end 30 min before start", "RENT_SALES", 0, -30, 0, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempInstall install;
        const double from = at(2024, 3, 5, 10);
        modDataType::Sales_Inv_Detail d = rentLine(1000, from, from + c.minutes * 60);
        d.Delivery_Flag = c.flag;
        d.Delivery_Id = c.bookingLine;
        addLine(d);
        EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), c.slots);
        EXPECT_EQ(logged(install.logText(), "modDBE.insert_Sale_Inv_Detail:").size(), 1 + c.periodLines);
    }
}

TEST(InvoiceLines, FailedLineInsertIsReportedAndBooksNothing)
{
    TempInstall install;
    addLine(line(1000, 1000));
    // The same id again: the insert fails.
    EXPECT_EQ(modDBE::Insert_Sale_Inv_Detail(rentLine(1000, at(2024, 3, 5, 10), at(2024, 3, 5, 12))), -1);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), 0);
    EXPECT_EQ(lineText(1000, "Delivery_Flag"), "STOCK_SALES");
    const QString log = install.logText();
    EXPECT_EQ(logged(log, "modDBE.insert_Sale_Inv_Detail:").size(), 2);  // two audit lines, no period line
    EXPECT_TRUE(loggedError(log, "modDBE.Insert_Sale_Inv_Detail()", 19));
    EXPECT_LT(log.lastIndexOf("modDBE.insert_Sale_Inv_Detail:"), log.indexOf("modDBE.Insert_Sale_Inv_Detail()"));
    EXPECT_FALSE(log.contains("insertBookedSlot"));

    // An id of 0 (a failed next-id lookup) is never stored.
    EXPECT_EQ(modDBE::Insert_Sale_Inv_Detail(line(0, 1000)), -1);
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail WHERE Sales_Inv_Dtl_ID = 0"), 0);
}

TEST(InvoiceLines, LineAndSlotsStandOrFallTogether)
{
    TempInstall install;
    blockWrites("BookedSlot");
    EXPECT_EQ(modDBE::Insert_Sale_Inv_Detail(rentLine(1000, at(2024, 3, 5, 10), at(2024, 3, 5, 12))), -1);
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail"), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.insertBookedSlot()", 19));

    // Inside a caller's transaction the line joins it: the caller's rollback removes line and slots.
    exec("DROP TRIGGER block_insert_BookedSlot;");
    {
        SqlTransaction checkout(App::RSysDB());
        addLine(rentLine(1001, at(2024, 3, 5, 10), at(2024, 3, 5, 11)));
        EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), 3);
    }
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail"), 0);
    EXPECT_EQ(count("SELECT count(*) FROM BookedSlot"), 0);
}

TEST(InvoiceLines, LookupsByLineId)
{
    TempInstall install;
    modDataType::Sales_Inv_Detail d = line(1000, 1000);
    d.Item_Name = "Tent";
    d.Sales_Inv_Qty = 3;
    d.Return_Qty = 1;
    addLine(d);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_FOC_Flag(1000), 0);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_Remain_Invoiced_Qty(1000), 2);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_Item_Name(1000), "Tent");
    EXPECT_EQ(modDBE::getSales_Inv_Detail_FOC_Flag(4711), -1);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_Remain_Invoiced_Qty(4711), -1);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_Item_Name(4711), "");

    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_ReturnQty(1000, 2), 0);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_Remain_Invoiced_Qty(1000), 0);
    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_ReturnQty(1000, 3), 0);  // no bound against the quantity
    EXPECT_EQ(lineText(1000, "Return_Qty"), "6");

    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_FOC_Flag(1000, 1), 0);
    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_FOC_Flag(1000, 1), 0);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_FOC_Flag(1000), 1);
    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_FOC_Flag(4711, 1), 0);  // nothing to write
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_detail WHERE FOC_Flag = 1"), 1);
    EXPECT_EQ(install.logText().count("Database Error"), 0);

    // Failed writes are reported, not counted as done.
    blockWrites("sales_invoice_detail");
    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_ReturnQty(1000, 1), -1);
    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_FOC_Flag(1000, 0), -1);
    EXPECT_EQ(lineText(1000, "Return_Qty"), "6");
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Sales_Inv_Detail_ReturnQty()", 19));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Sales_Inv_Detail_FOC_Flag()", 19));

    dropTable("sales_invoice_detail");
    EXPECT_EQ(modDBE::getSales_Inv_Detail_FOC_Flag(1000), 0);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_Remain_Invoiced_Qty(1000), 0);
    EXPECT_EQ(modDBE::getSales_Inv_Detail_Item_Name(1000), "");
    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_ReturnQty(1000, 1), -1);
    EXPECT_EQ(modDBE::Update_Sales_Inv_Detail_FOC_Flag(1000, 1), -1);
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.getSales_Inv_Detail_FOC_Flag()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.getSales_Inv_Detail_Remain_Invoiced_Qty()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.getSales_Inv_Detail_Item_Name()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.Update_Sales_Inv_Detail_ReturnQty() rs.edit: ", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.Update_Sales_Inv_Detail_FOC_Flag() rs.edit: ", 1));
}

TEST(InvoiceLines, BookingLineReturnQuantityIsReplaced)
{
    TempInstall install;
    exec("INSERT INTO booking_detail (Booking_Dtl_ID, Booking_No, return_qty) VALUES (1000, 'BKG1000', 1);");
    EXPECT_EQ(modDBE::Update_Booking_Detail_Return_Qty(1000, 2), 1);
    EXPECT_EQ(count("SELECT return_qty FROM booking_detail WHERE Booking_Dtl_ID = 1000"), 2);
    EXPECT_EQ(modDBE::Update_Booking_Detail_Return_Qty(4711, 2), 0);
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail"), 1);

    blockWrites("booking_detail");
    EXPECT_EQ(modDBE::Update_Booking_Detail_Return_Qty(1000, 5), -1);
    EXPECT_EQ(count("SELECT return_qty FROM booking_detail WHERE Booking_Dtl_ID = 1000"), 2);

    dropTable("booking_detail");
    EXPECT_EQ(modDBE::Update_Booking_Detail_Return_Qty(1000, 5), -1);
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.Update_Booking_Detail_Return_Qty()", 1));
    EXPECT_TRUE(logged(log, "modDBE.Update_Booking_Detail_Return_Qty() SQL: ")
                    .contains("select count(*) as counter from booking_detail where Booking_Dtl_ID = 1000"));
}

TEST(InvoiceLines, LookupsByInvoiceAndItemUseIndexes)
{
    TempInstall install;
    const struct {
        const char* query;
        const char* index;
    } kCases[] = {
        {"SELECT * FROM sales_invoice_detail WHERE Sales_Inv_No = 'INV1000'", "idx_sales_invoice_detail_no"},
        {"SELECT * FROM sales_invoice_detail WHERE Item_No = 'ITE1005'", "idx_sales_invoice_detail_item"},
        {"SELECT * FROM sales_invoice_master WHERE Sales_Inv_No = 'INV1000'", "idx_sales_invoice_master_no"},
        {"SELECT * FROM BookedSlot WHERE Sales_Inv_Dtl_ID = 1000", "idx_bookedslot_invoice_line"},
        {"SELECT item_desc FROM item_master WHERE item_code = 'ITE1005'", "idx_item_master_code"},
    };
    for (const auto& c : kCases) {
        SqlStatement q = App::RSysDB().prepare(QStringLiteral("EXPLAIN QUERY PLAN ") + c.query);
        QString plan;
        while (q.next())
            plan += q.textAt(q.columnCount() - 1) + "\n";
        EXPECT_TRUE(plan.contains(c.index)) << c.query << "\n" << plan.toStdString();
    }
}

TEST(InvoiceLines, ARefundClaimMarksTheLineOnceAndNeverBeyondWhatWasSold)
{
    using modDBE::RefundClaim;
    TempInstall install;
    addLine(line(1000, 1000));  // stock line, 3 sold
    modDataType::Sales_Inv_Detail rent = rentLine(1001, at(2024, 6, 1, 9), at(2024, 6, 1, 10));
    rent.Return_Qty = 1;  // the rented item came back: not a refund
    addLine(rent);
    modDataType::Sales_Inv_Detail refundRow = line(1002, 1000);
    refundRow.Delivery_Flag = "REFUND_STOCK";
    refundRow.Return_Qty = 3;
    addLine(refundRow);

    struct Step {
        int line;
        int quantity;
        RefundClaim expected;
        int left;
        int returnQty;  // the line's Return_Qty after the step
        int focFlag;    // and its FOC_Flag
    };
    const Step steps[] = {
        {1000, 2, RefundClaim::Claimed, 3, 2, 0},
        {1000, 2, RefundClaim::TooMany, 1, 2, 0},  // one left: the second posting of two writes nothing
        {1000, 0, RefundClaim::TooMany, 1, 2, 0},
        {1000, 1, RefundClaim::Claimed, 1, 3, 0},
        {1000, 1, RefundClaim::AlreadyRefunded, 0, 3, 0},
        {1001, 5, RefundClaim::TooMany, 4, 1, 0},
        {1001, 4, RefundClaim::Claimed, 4, 1, 1},
        {1001, 4, RefundClaim::AlreadyRefunded, 0, 1, 1},  // a rent line is refunded once
        {1002, 1, RefundClaim::AlreadyRefunded, 0, 3, 0},  // a refund line is never refunded
        {1999, 1, RefundClaim::NoLine, 0, 0, 0},
    };
    for (const Step& s : steps) {
        int left = -1;
        EXPECT_EQ(modDBE::claimSalesInvDetailRefund(s.line, s.quantity, &left), s.expected)
            << s.line << " qty " << s.quantity;
        EXPECT_EQ(left, s.left) << s.line << " qty " << s.quantity;
        if (s.expected == RefundClaim::NoLine)
            continue;
        EXPECT_EQ(lineText(s.line, "Return_Qty").toInt(), s.returnQty) << s.line << " qty " << s.quantity;
        EXPECT_EQ(lineText(s.line, "FOC_Flag").toInt(), s.focFlag) << s.line << " qty " << s.quantity;
    }

    // A database error is reported as such and marks nothing.
    addLine(line(1003, 1000));
    blockWrites("sales_invoice_detail");
    EXPECT_EQ(modDBE::claimSalesInvDetailRefund(1003, 1), RefundClaim::Failed);
    EXPECT_EQ(lineText(1003, "Return_Qty").toInt(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.claimSalesInvDetailRefund()", 19));
}
