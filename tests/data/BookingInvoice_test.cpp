// Turning a booking into an invoice: the line fill with its stock check, the header texts, and the
// invoiced mark of a booking line.
#include "BookingTestData.h"
#include "support/TestEnv.h"

using namespace bookingtest;

namespace {

// An invoice line list as the sales screen keeps it: listed units count lines not voided.
class ListTarget : public modDBE::InvoiceLineTarget {
public:
    std::vector<modDataType::Sales_Inv_Detail> rows;

    int listedQty(int itemId) const override
    {
        int qty = 0;
        for (const auto& r : rows)
            if (r.Item_No.Get() == QString::number(itemId) && !r.Delivery_Flag.Get().startsWith("REFUND"))
                qty += r.Sales_Inv_Qty;
        return qty;
    }
    void append(const modDataType::Sales_Inv_Detail& line) override { rows.push_back(line); }
    int rowCount() const override { return static_cast<int>(rows.size()); }
};

int fill(const QString& code, ListTarget& target)
{
    modDataType::Sales_Inv_Detail work;
    work.Sales_Inv_No = "INV999";  // a scratch record: what it holds does not matter
    work.Sales_Inv_Dtl_ID = 77;
    return modDBE::fillInvoiceLinesFromBooking(code, work, target);
}

QStringList itemIds(const ListTarget& target)
{
    QStringList out;
    for (const auto& r : target.rows)
        out << r.Item_No.Get();
    return out;
}

}  // namespace

TEST(BookingToInvoice, OpenLinesBecomeInvoiceLinesThatReferToTheirBookingLine)
{
    TempInstall install;
    ScriptedMessages messages;
    addItem(1005, "1", 10);
    addItem(1234, "3", 1);
    modDataType::Bkg_Detail stock = bookingLine(1000, 1000, 1005);
    stock.Sales_Inv_Dtl_SL_No = 4;
    stock.Sales_Ord_Overall_Disc_Amount = 2;
    stock.Sales_ord_Overall_FC_Disc_Amount = 3;
    stock.Booking_Item_Amount = 18;
    stock.Proj_No = "P1";
    stock.Address_Code = "A1";
    stock.FOC_Flag = 1;
    stock.ParentBooking_AllItemReturned = 1;
    addBookingLine(stock);
    // A rent line of two rental periods: the rent item needs one unit in stock, not two.
    modDataType::Bkg_Detail rent = rentLine(1001, 1000, 1234, t(10), t(12));
    rent.Booking_Qty = 2;
    addBookingLine(rent);
    addBookingLine(bookingLine(1002, 1001, 1005));  // another booking's line

    ListTarget target;
    EXPECT_EQ(fill("BKG1000", target), 1);
    ASSERT_EQ(target.rows.size(), 2u);
    EXPECT_TRUE(messages.boxes().isEmpty());

    const modDataType::Sales_Inv_Detail& d = target.rows[0];
    EXPECT_EQ(d.Sales_Inv_Dtl_ID, 0);
    EXPECT_EQ(d.Sales_Inv_No.Get(), "");
    EXPECT_EQ(d.Item_No.Get(), "1005");
    EXPECT_EQ(d.Item_Name.Get(), "Blue shirt");
    EXPECT_EQ(d.Unit_Code, 1);
    EXPECT_EQ(d.Unit_Name.Get(), "Each");
    EXPECT_EQ(d.Unit_Qty, 1);
    EXPECT_EQ(d.Sales_Inv_Qty, 2);
    EXPECT_EQ(d.Delivery_Qty, 2);
    EXPECT_EQ(d.SL_No, 0);
    EXPECT_EQ(d.Delivery_Dtl_SL_No, 4);
    EXPECT_EQ(d.Sales_Inv_Unit_Price, 10);
    EXPECT_EQ(d.Sales_Inv_FC_Unit_Price, 10);
    EXPECT_EQ(d.Sales_Inv_Item_Amount, 18);
    EXPECT_EQ(d.Sales_Inv_FC_Item_Amount, 19);
    EXPECT_EQ(d.Sales_Inv_Dtl_Disc_Amount, 1);
    EXPECT_EQ(d.Sales_Inv_Dtl_FC_Disc_Amount, 1);
    EXPECT_EQ(d.Sales_Ord_Overall_Disc_Amount, 2);
    EXPECT_EQ(d.Sales_ord_Overall_FC_Disc_Amount, 3);
    EXPECT_EQ(d.Proj_No.Get(), "P1");
    EXPECT_EQ(d.Delivery_Date, at(2024, 5, 6, 9, 15, 30));
    EXPECT_EQ(d.Last_Update, at(2024, 5, 6, 9, 15, 30));
    EXPECT_EQ(d.Delivery_Flag.Get(), "STOCK_SALES");
    EXPECT_EQ(d.Delivery_Id, 1000);
    EXPECT_EQ(d.Address_Code.Get(), "A1");
    EXPECT_EQ(d.Delivery_Ref_No.Get(), "BKG1000");
    EXPECT_EQ(d.Return_Qty, 0);
    EXPECT_EQ(d.FOC_Flag, 1);
    EXPECT_EQ(d.Delivery_Dtl_FC_Unit_Price, 10);
    EXPECT_EQ(d.ParentSalesInv_AllItemReturned, 1);
    EXPECT_EQ(d.TaxType.Get(), "Taxable");
    EXPECT_EQ(d.Sales_Inv_Rent_Start_Date, 0);

    const modDataType::Sales_Inv_Detail& r = target.rows[1];
    EXPECT_EQ(r.item_Rent_Flag, 1);
    EXPECT_EQ(r.Sales_Inv_Qty, 2);
    EXPECT_EQ(r.Sales_Inv_Rent_Start_Date, t(10));
    EXPECT_EQ(r.Sales_Inv_Rent_End_Date, t(12));
    EXPECT_EQ(r.Delivery_Flag.Get(), "RENT_SALES");
}

TEST(BookingToInvoice, StockCheckRefusesLinesOneMessageEach)
{
    TempInstall install;
    ScriptedMessages messages;
    addItem(1005, "1", 3);   // stock
    addItem(1100, "2");      // non-stock
    addItem(1200, "4");      // service
    addItem(1300, "5");      // miscellaneous
    addItem(1234, "3", 0);   // rent item that is out
    addBookingLine(bookingLine(1000, 1000, 1005));
    addBookingLine(bookingLine(1001, 1000, 1005));  // 2 + 2 > 3 in stock
    for (const int item : {1100, 1200, 1300})
        addBookingLine(bookingLine(item, 1000, item));
    addBookingLine(rentLine(1002, 1000, 1234, t(10), t(12)));
    addBookingLine(bookingLine(1003, 1000, 4711));  // an item that no longer exists

    ListTarget target;
    EXPECT_EQ(fill("BKG1000", target), 1);
    EXPECT_EQ(itemIds(target), (QStringList{"1005", "1100", "1200", "1300"}));
    EXPECT_EQ(messages.boxes(),
              (QStringList{"Out Of Stock: Blue shirt with Item ID: 1005",
                           "Out Of Stock: Bouncy castle with Item ID: 1234",
                           "Out Of Stock: Blue shirt with Item ID: 4711"}));
    // Refused lines stay open on the booking.
    EXPECT_EQ(count("SELECT count(*) FROM booking_detail WHERE Invoiced_Id = 0"), 7);
}

TEST(BookingToInvoice, NothingToInvoiceGivesZero)
{
    TempInstall install;
    ScriptedMessages messages;
    addItem(1005, "1", 0);
    modDataType::Bkg_Detail invoiced = bookingLine(1000, 1000, 1005);
    invoiced.Invoiced_Id = 5000;
    addBookingLine(invoiced);
    modDataType::Bkg_Detail voided = bookingLine(1001, 1001, 1005);
    voided.Booking_Flag = "refund_STOCK_SALES";
    addBookingLine(voided);
    addBookingLine(bookingLine(1002, 1002, 1005));  // refused by the stock check

    for (const char* code : {"BKG1000", "BKG4711", "BKG1001", "BKG1002"}) {
        ListTarget target;
        EXPECT_EQ(fill(code, target), 0) << code;
        EXPECT_TRUE(target.rows.empty());
    }
    EXPECT_EQ(messages.boxes().size(), 1);

    // Lines listed before count: the fill answers 1 when the list holds any row.
    ListTarget nonEmpty;
    nonEmpty.rows.push_back(modDataType::Sales_Inv_Detail());
    EXPECT_EQ(fill("BKG1001", nonEmpty), 1);

    dropTable("booking_detail");
    ListTarget target;
    EXPECT_EQ(fill("BKG1000", target), -1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoice_Detail_From_UnInvoiceBooking_Detail()", 1));
}

TEST(BookingToInvoice, HeaderTextsComeFromTheBooking)
{
    TempInstall install;
    modDataType::Bkg_Master b = booking(1000);
    b.Booking_Comments = "Garden party";
    b.booking_FC_Disc_Amount = 12.5;
    b.Booking_Disc_Amount = 99;
    b.Booking_Tax_Percent = 7.125;
    addBooking(b);

    modDBE::InvoiceFromBookingHeader h;
    ASSERT_EQ(modDBE::readInvoiceHeaderFromBooking("BKG1000", h), 1);
    EXPECT_EQ(h.lbInv_Ref_No, "1000");
    EXPECT_EQ(h.lbCust_ID, "1000");
    EXPECT_EQ(h.lbCust_Name, "CASH");
    EXPECT_EQ(h.lbTaxDesc, "VAT");
    EXPECT_EQ(h.lbTaxID, "1000");
    EXPECT_EQ(h.lbTaxRate, modGlobal::getRoundedAndFormatedWith2DigitString(7.125));
    EXPECT_EQ(h.txtComment, "Garden party");
    EXPECT_EQ(h.lbDiscAmt, "12.50");
    EXPECT_EQ(h.lbDiscRate, "10.00");
    EXPECT_EQ(h.lbCurrency, "$");

    modDBE::InvoiceFromBookingHeader none;
    EXPECT_EQ(modDBE::readInvoiceHeaderFromBooking("BKG4711", none), 0);
    EXPECT_TRUE(none.lbInv_Ref_No.isEmpty());

    dropTable("booking_master");
    EXPECT_EQ(modDBE::readInvoiceHeaderFromBooking("BKG1000", h), -1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setSalesInvoice_Master_From_UnInvoiceBooking_Master", 1));
}

TEST(BookingToInvoice, InvoicedMarkWritesTheInvoiceLineOntoTheBookingLine)
{
    TempInstall install;
    addBookingLine(bookingLine(1000, 1000));
    addBookingLine(bookingLine(1001, 1000));
    const QStringList other = rowText("SELECT * FROM booking_detail WHERE Booking_Dtl_ID = 1001");

    modDataType::Sales_Inv_Detail line;
    line.Delivery_Id = 1000;
    line.Sales_Inv_Dtl_ID = 5000;
    line.Sales_Inv_No = "INV2000";
    line.Sales_Inv_Qty = 2;
    line.Sales_Inv_FC_Unit_Price = 9.5;
    const double before = std::floor(modGlobal::nowSeconds());
    EXPECT_EQ(modDBE::Update_Invoiced_Booking_Detail(line), 1);
    const QStringList cells = rowText(
        "SELECT Invoiced_Qty, Invoiced_Id, Invoice_Ref_No, Invoiced_Dtl_FC_Unit_Price FROM booking_detail "
        "WHERE Booking_Dtl_ID = 1000");
    EXPECT_EQ(cells, (QStringList{"Invoiced_Qty=2", "Invoiced_Id=5000", "Invoice_Ref_No=INV2000",
                                  "Invoiced_Dtl_FC_Unit_Price=9.5"}));
    const double date = modGlobal::ConvertSQLDateTimeToDouble(
        value("SELECT Invoiced_Date FROM booking_detail WHERE Booking_Dtl_ID = 1000").toString());
    EXPECT_GE(date, before);
    EXPECT_LE(date, modGlobal::nowSeconds() + 1);
    EXPECT_EQ(rowText("SELECT * FROM booking_detail WHERE Booking_Dtl_ID = 1001"), other);

    // Marking again overwrites; an unknown booking line writes nothing.
    line.Sales_Inv_Dtl_ID = 5001;
    EXPECT_EQ(modDBE::Update_Invoiced_Booking_Detail(line), 1);
    EXPECT_EQ(value("SELECT Invoiced_Id FROM booking_detail WHERE Booking_Dtl_ID = 1000").toInt(), 5001);
    line.Delivery_Id = 4711;
    EXPECT_EQ(modDBE::Update_Invoiced_Booking_Detail(line), 0);
    line.Delivery_Id = 0;
    EXPECT_EQ(modDBE::Update_Invoiced_Booking_Detail(line), 0);

    blockWrites("booking_detail");
    line.Delivery_Id = 1001;
    EXPECT_EQ(modDBE::Update_Invoiced_Booking_Detail(line), -1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Update_Invoiced_Booking_Detail()", 19));

    exec("DROP TRIGGER block_update_booking_detail; DROP TRIGGER block_insert_booking_detail; "
         "DROP TRIGGER block_delete_booking_detail;");
    dropTable("booking_detail");
    EXPECT_EQ(modDBE::Update_Invoiced_Booking_Detail(line), -1);
    EXPECT_EQ(logged(install.logText(), "modDBE.Update_Invoiced_Booking_Detail() SQL: "),
              (QStringList{"select count(*) as counter from booking_detail where Booking_Dtl_ID = 1001"}));
}
