// The document line lists: appended rows and their cell forms, the purchase-order and return lists,
// lookups and in-place updates of listed lines, line amount, rent period and discount rate.
#include "ShellFixture.h"

#include "backoffice/frmDeDelivery.h"
#include "data/TaxTestData.h"
#include "records/modDataType.h"

using namespace shelltest;

namespace {

double at(int year, int month, int day, int hour, int minute)
{
    return modGlobal::toSeconds(QDate(year, month, day), QTime(hour, minute));
}

}  // namespace

class DocumentLineLists : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        for (ListBox* l : {screen->lbInv_Detail, screen->lbBooking_Detail_List, screen->lbPO_Detail_List,
                           screen->lbPoductList})
            l->DeleteAllRows();
        for (QLabel* l : std::initializer_list<QLabel*>{screen->lbInv_No, screen->lbInv_Ref_No, screen->lbDiscRate})
            l->clear();
        screen->lbTaxID->setText("0");
        screen->lbSubTotal->setText("untouched");
    }
};

// ---- appending rows ----------------------------------------------------------------------------------

TEST_F(DocumentLineLists, ADialogLineGoesToTheEndWithItsCellFormsAndTheTotalsFollow)
{
    for (int i = 0; i < 3; ++i)
        screen->lbInv_Detail->AddRow(line(QString::number(i), "STOCK_SALES", "1", "1.00"));
    const QStringList before = screen->lbInv_Detail->RowCells(1);

    modDataType::InvoiceDetailItemStructure l;
    l.LineDate = at(2024, 3, 5, 14, 30);
    l.ItemID = 1005;
    l.ItemName = "Tent";
    l.Taxable = 2;  // anything but 1 is exempted
    l.SalesFlag = "STOCK_SALES";
    l.Qty = 3;
    l.Price = 12.5;
    l.DiscAmt = 1.5;
    l.Amount = 36;
    EXPECT_EQ(modGlobal::AddInvoiceDetailItemList(l), 1);
    ASSERT_EQ(screen->lbInv_Detail->ListCount(), 4);
    EXPECT_EQ(screen->lbInv_Detail->RowCells(1), before);
    EXPECT_EQ(screen->lbInv_Detail->RowCells(3),
              QStringList({"0", "", "0", "2024-03-05 14:30:00", "1005", "Tent", "Exempted", "STOCK_SALES", "3", "12.5",
                           "1.50", "36.00", "", "", "", "0", "0"}));
    EXPECT_EQ(screen->lbSubTotal->text(), "39.00");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "39.00");
}

TEST_F(DocumentLineLists, AStoredLineShowsMoneyTextsItsRentPeriodAndChangesNoTotal)
{
    modDataType::Sales_Inv_Detail l;
    l.Sales_Inv_Dtl_ID = 1001;
    l.Sales_Inv_No = "INV1000";
    l.Delivery_Id = 1004;
    l.Last_Update = at(2024, 3, 5, 9, 0);
    l.Item_No = "1005";
    l.Item_Name = "Tent";
    l.TaxType = "TAXABLE";
    l.Delivery_Flag = "RENT_SALES";
    l.Sales_Inv_Qty = 1;
    l.Sales_Inv_FC_Unit_Price = 12.5;
    l.Sales_Inv_Dtl_FC_Disc_Amount = 0;
    l.Sales_Inv_FC_Item_Amount = -12.5;
    l.Sales_Inv_Rent_Start_Date = at(2024, 3, 6, 9, 0);
    l.Sales_Inv_Rent_End_Date = at(2024, 3, 6, 10, 30);
    l.Delivery_Ref_No = "BKG1002";
    EXPECT_EQ(modGlobal::AddInvoiceDetailList(l), 1);
    EXPECT_EQ(screen->lbInv_Detail->RowCells(0),
              QStringList({"1001", "INV1000", "1004", "2024-03-05 09:00:00", "1005", "Tent", "Taxable", "RENT_SALES", "1",
                           "12.50", ".00", "-12.50", "2024-03-06 09:00:00", "2024-03-06 10:30:00", "BKG1002",
                           modGlobal::plainNumberText(l.Sales_Inv_Rent_Start_Date),
                           modGlobal::plainNumberText(l.Sales_Inv_Rent_End_Date)}));
    EXPECT_EQ(screen->lbSubTotal->text(), "untouched");
    // The rent cells read back as their second counts.
    EXPECT_EQ(modGlobal::ConvertSQLDateTimeToDouble(screen->lbInv_Detail->Cell(0, 13)), l.Sales_Inv_Rent_End_Date);
    EXPECT_EQ(modGlobal::leadingNumber(screen->lbInv_Detail->Cell(0, 15)), l.Sales_Inv_Rent_Start_Date);
}

TEST_F(DocumentLineLists, BookingRowsFromTheDialogAndFromStorage)
{
    modDataType::BookingDetailItemStructure d;
    d.ItemID = 1005;
    d.ItemName = "Tent";
    d.Taxable = 1;
    d.BookingFlag = "RENT_SALES";
    d.Qty = 2;
    d.Price = 12.5;
    d.Amount = 25;
    d.RentEnd = at(2024, 3, 6, 10, 30);  // an end without a start
    modGlobal::AddBookingDetailItemList(d);
    EXPECT_EQ(screen->lbBooking_Detail_List->RowCells(0),
              QStringList({"0", "", "0", "1904-01-01 00:00:00", "1005", "Tent", "Taxable", "RENT_SALES", "2", "12.5",
                           ".00", "25.00", "", "2024-03-06 10:30:00", "", "0", modGlobal::plainNumberText(d.RentEnd)}));
    EXPECT_EQ(screen->lbSubTotal->text(), "25.00");

    modDataType::Bkg_Detail s;
    s.Booking_Dtl_ID = 1003;
    s.Booking_No = "BKG1001";
    s.Invoiced_Id = 1010;
    s.Item_No = "1005";
    s.Item_Name = "Tent";
    s.TaxType = "";
    s.Booking_Flag = "REFUND_RENT_SALES";
    s.Booking_Qty = 1;
    s.Booking_FC_Unit_Price = 12.5;
    s.Booking_FC_Item_Amount = 12.5;
    s.Invoice_Ref_No = "INV1010";
    screen->lbSubTotal->setText("untouched");
    modGlobal::AddBookingDetailList(s);
    const QStringList cells = screen->lbBooking_Detail_List->RowCells(1);
    EXPECT_EQ(cells.mid(0, 3), QStringList({"1003", "BKG1001", "1010"}));
    EXPECT_EQ(cells.mid(4, 11), QStringList({"1005", "Tent", "Exempted", "REFUND_RENT_SALES", "1", "12.50", ".00",
                                             "12.50", "", "", "INV1010"}));
    EXPECT_EQ(screen->lbSubTotal->text(), "untouched");
    // Both rows are rows of item 1005; the voided one is not live.
    EXPECT_EQ(modGlobal::checkBookingDetail_List_item_Exist(1005), 1);
    EXPECT_EQ(modGlobal::getBookingDetail_Listed_Qty_WithOut_Ref(1005), 2);
}

// ---- purchase-order lines ---------------------------------------------------------------------------------

TEST_F(DocumentLineLists, PurchaseOrderRowsLookupsAndUpdate)
{
    EXPECT_EQ(modGlobal::checkPODetail_List_item_Exist(1005), 0);
    EXPECT_EQ(modGlobal::Update_PODetail_Listed_Item(1005, 1, 1, 1, "Taxable"), 0);

    modDataType::LPO_Detail_Structure l;
    l.lpo_detail_id = 0;
    l.LPO_No = "";
    l.Item_Code = "ITE1005";
    l.Item_Part_No = "P-1";
    l.Item_Name = "Tent";
    l.Item_Desc = "Tent - green";
    l.lpo_qty = 2;
    l.LPO_unit_price = 2.5;
    l.LPO_item_amount = 999;  // not the field a line's amount travels in
    l.LPO_fc_item_amount = 5;
    l.TaxType = "TAXABLE";
    l.Item_Type = "STOCK_SALES";
    EXPECT_EQ(modGlobal::AddRow_PO_Form_DetailList(l), 1);
    l.Item_Code = "ITE123";
    l.lpo_qty = 9;
    modGlobal::AddRow_PO_Form_DetailList(l);
    l.Item_Code = "ITE1005";
    l.lpo_qty = 4;
    modGlobal::AddRow_PO_Form_DetailList(l);
    EXPECT_EQ(screen->lbPO_Detail_List->RowCells(0),
              QStringList({"0", "", "1005", "P-1", "Tent", "Tent - green", "2", "2.50", "5.00", "TAXABLE", "STOCK_SALES"}));
    EXPECT_EQ(screen->lbSubTotal->text(), "untouched");

    EXPECT_EQ(modGlobal::checkPODetail_List_item_Exist(12), 0);  // whole texts only
    EXPECT_EQ(modGlobal::checkPODetail_List_item_Exist(1005), 1);
    EXPECT_EQ(modGlobal::getPODetail_Listed_Item_Qty(1005), 2);  // the upper row
    EXPECT_DOUBLE_EQ(modGlobal::getPODetail_Listed_Item_Qty_Price(1005), 2.5);
    EXPECT_DOUBLE_EQ(modGlobal::getPODetail_Listed_Item_Amount(1005), 5);

    EXPECT_EQ(modGlobal::Update_PODetail_Listed_Item(1005, 3, 2.5, 7.5, ""), 1);
    EXPECT_EQ(screen->lbPO_Detail_List->RowCells(0).mid(6), QStringList({"3", "2.50", "7.50", "TAXABLE", "STOCK_SALES"}));
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(2, 6), "4");
    modGlobal::Update_PODetail_Listed_Item(1005, 3, 2.5, 7.5, "Exempted");
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 9), "Exempted");
    EXPECT_EQ(screen->lbSubTotal->text(), "untouched");
}

// ---- return lists ------------------------------------------------------------------------------------------

TEST_F(DocumentLineLists, ReturnListRowsAreTwinsAppendedAtTheEnd)
{
    modDataType::DeDelivery_Detail_Structure r;
    r.Item_No = "ITE1005";
    r.Item_Name = "Tent";
    r.Rent_Start_Date = 0;
    r.Rent_End_Date = at(2024, 3, 6, 10, 30);
    r.Sales_Inv_Qty = -3;
    r.Expired_flag = 2;
    r.DeDelivery_Date = at(2024, 3, 7, 8, 0);
    r.Sales_Inv_DTL_ID = 1009;
    r.Sales_Inv_No = "INV1004";
    r.Cust_ID = 1007;
    EXPECT_EQ(modGlobal::Add_DeDeliveryForm_DeDeliveryList(r), 0);
    r.Expired_flag = 1;
    EXPECT_EQ(modGlobal::Add_DeDeliveryForm_DeDeliveryList(r), 0);
    EXPECT_EQ(modGlobal::Add_DeDeliveryForm_ConfirmDeDeliveryList(r), 0);
    ListBox* out = frmDeDelivery::instance()->lbDedeliveryList;
    ListBox* confirmed = frmDeDelivery::instance()->lbConfirmedDedeliveryList;
    ASSERT_EQ(out->ListCount(), 2);
    EXPECT_EQ(out->RowCells(0), QStringList({"ITE1005", "Tent", "1904-01-01 00:00:00", "2024-03-06 10:30:00", "-3", "1009",
                                             "INV1004", "1007", "2024-03-07 08:00:00", "NO"}));
    EXPECT_EQ(out->Cell(1, 9), "YES");
    EXPECT_EQ(confirmed->RowCells(0), out->RowCells(1));
    delete frmDeDelivery::existing();
}

// ---- listed invoice and booking lines -------------------------------------------------------------------

TEST_F(DocumentLineLists, ListedQuantitiesSkipRefundsAndCountReferencesOnlyWhereAsked)
{
    ListBox* inv = screen->lbInv_Detail;
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(7), 0);
    EXPECT_EQ(modGlobal::checkSalesInvDetail_List_Item_Exist(7), 0);
    inv->AddRow(line("7", "STOCK_SALES", "4", "40.00", "Taxable", "BKG1002", "10.00"));  // taken from a booking
    inv->AddRow(line("7", "STOCK_SALES", "2", "19.00", "Taxable", "", "10.00", "1.00"));
    inv->AddRow(line("7", "REFUND_STOCK", "-1", "-10.00"));
    inv->AddRow(line("9", "REFUND_STOCK", "-5", "-10.00"));
    inv->AddRow(line("07", "STOCK_SALES", "8", "8.00"));  // another text: not a row of item 7
    inv->AddRow(line("7", "STOCK_SALES", "3", "30.00", "Taxable", "", "10.00"));

    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(7), 9);            // 4 + 2 + 3
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(inv, 7), 9);
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty_WithOut_Ref(7), 5);  // 2 + 3
    EXPECT_EQ(modGlobal::getSalesInvoiceDetail_Listed_Qty(9), 0);
    EXPECT_DOUBLE_EQ(modGlobal::getSalesInvoiceDetail_Listed_Item_Qty_Price_WithOut_Ref(7), 10);
    EXPECT_DOUBLE_EQ(modGlobal::getSalesInvoiceDetail_Listed_Item_Disc_Amount_WithOut_Ref(7), 1);
    EXPECT_DOUBLE_EQ(modGlobal::getSalesInvoiceDetail_Listed_Item_Amount_WithOut_Ref(7), 19);
    EXPECT_EQ(modGlobal::checkSalesInvDetail_List_Item_Exist(9), 1);  // refund rows count here
    EXPECT_EQ(modGlobal::checkSalesInvDetail_List_Item_Exist_WithOut_Ref(9), 1);

    EXPECT_EQ(modGlobal::Update_SalesInvoiceDetail_Listed_Item(7, 3, 12.5, 1.5, 36, ""), 1);
    EXPECT_EQ(inv->RowCells(1).mid(6, 6), QStringList({"Taxable", "STOCK_SALES", "3", "12.50", "1.50", "36.00"}));
    EXPECT_EQ(inv->Cell(5, 8), "3");  // the second unreferenced row is left alone
    EXPECT_EQ(inv->Cell(0, 8), "4");
    modGlobal::Update_SalesInvoiceDetail_Listed_Item(7, 3, 12.5, 1.5, 36, "Exempted");
    EXPECT_EQ(inv->Cell(1, 6), "Exempted");
    // Item 9 has only a refund row; item 8 none at all.
    EXPECT_EQ(modGlobal::Update_SalesInvoiceDetail_Listed_Item(9, 1, 1, 0, 1, "Taxable"), 0);
    EXPECT_EQ(inv->Cell(3, 8), "-5");
    EXPECT_EQ(modGlobal::Update_SalesInvoiceDetail_Listed_Item(8, 1, 1, 0, 1, ""), 0);
}

TEST_F(DocumentLineLists, BookingLookupsAndTheInvoicedCheck)
{
    ListBox* bkg = screen->lbBooking_Detail_List;
    EXPECT_EQ(modGlobal::checkBookingDetailList_Item_Invoiced(), 0);
    bkg->AddRow(line("5", "REFUND_RENT_SALES", "1", "10.00"));
    EXPECT_EQ(modGlobal::checkBookingDetail_List_item_Exist(5), 0);
    EXPECT_EQ(modGlobal::checkBookingDetail_List_Item_Exist_WithOut_Ref(5), 1);
    EXPECT_EQ(modGlobal::getBookingDetail_Listed_Qty_WithOut_Ref(5), 0);
    EXPECT_EQ(modGlobal::Update_BookingDetail_Listed_Item(5, 2, 1, 0, 2, ""), 0);

    bkg->AddRow(line("5", "RENT_SALES", "2", "20.00", "Taxable", "", "10.00"));
    EXPECT_EQ(modGlobal::checkBookingDetail_List_item_Exist(5), 1);
    EXPECT_DOUBLE_EQ(modGlobal::getBookingDetail_Listed_Item_Qty_Price_WithOut_Ref(5), 10);
    EXPECT_DOUBLE_EQ(modGlobal::getBookingDetail_Listed_Item_Amount_WithOut_Ref(5), 20);
    EXPECT_DOUBLE_EQ(modGlobal::getBookingDetail_Listed_Item_Disc_Amount_WithOut_Ref(5), 0);
    EXPECT_EQ(modGlobal::Update_BookingDetail_Listed_Item(5, 3, 10, 0, 30, ""), 1);
    EXPECT_EQ(bkg->Cell(1, 8), "3");
    EXPECT_EQ(bkg->Cell(0, 8), "1");
    EXPECT_EQ(modGlobal::checkBookingDetailList_Item_Invoiced(), 0);

    bkg->AddRow(line("6", "REFUND_STOCK_SALES", "1", "1.00", "Taxable", " "));  // a blank is a reference
    EXPECT_EQ(modGlobal::checkBookingDetailList_Item_Invoiced(), 1);
    EXPECT_EQ(modGlobal::checkBookingDetail_List_Item_Exist_WithOut_Ref(6), 0);
}

TEST_F(DocumentLineLists, ProductListStockAndBookedColumnsFollowPostings)
{
    ListBox* products = screen->lbPoductList;
    products->AddRow({"42", "Tent", "1", "5", "2"});
    products->AddRow({"07", "Chair", "1", "1", "0"});
    EXPECT_EQ(modGlobal::Update_ProductSearchList_Stock_Qty(42, -2), 0);
    EXPECT_EQ(modGlobal::Update_ProductSearchList_Stock_Qty(43, -2), 0);
    modGlobal::Update_ProductSearchList_Booking_Qty(42, 3);
    modGlobal::Update_ProductSearchList_Booking_Qty(7, 1);  // "07" reads as 7
    EXPECT_EQ(products->RowCells(0).mid(3, 2), QStringList({"3", "5"}));
    EXPECT_EQ(products->RowCells(1).mid(3, 2), QStringList({"1", "1"}));
}

// ---- line amount, rent period and discount rate ---------------------------------------------------------------

TEST_F(DocumentLineLists, SlotTimesAndHourlyPeriods)
{
    const double day = at(2024, 3, 5, 14, 17);
    EXPECT_EQ(modGlobal::getSelectedDateTime("00:00", day), at(2024, 3, 5, 0, 0));
    EXPECT_EQ(modGlobal::getSelectedDateTime("09:30", day), at(2024, 3, 5, 9, 30));
    EXPECT_EQ(modGlobal::getSelectedDateTime("23:30", day), at(2024, 3, 5, 23, 30));
    for (const char* other : {"24:00", "9:00", "", "09:15", "ab:00", "09:30 "})
        EXPECT_EQ(modGlobal::getSelectedDateTime(other, day), day) << other;

    struct Case {
        double start, end;
        int periods;
    };
    const Case cases[] = {
        {at(2024, 3, 5, 9, 0), at(2024, 3, 5, 10, 30), 3},
        {at(2024, 3, 5, 9, 0), at(2024, 3, 5, 9, 15), 0},
        {at(2024, 3, 5, 9, 0), at(2024, 3, 5, 9, 0), 0},
        {at(2024, 3, 5, 10, 0), at(2024, 3, 5, 9, 0), 0},
        {0, at(2024, 3, 5, 9, 0), 0},
        {at(2024, 3, 5, 9, 0), at(2024, 3, 7, 9, 0), 96},      // two days of half hours
        {at(2024, 3, 30, 12, 0), at(2024, 3, 31, 12, 0), 48},  // over a DST weekend: still 48
    };
    for (const Case& c : cases)
        EXPECT_EQ(modGlobal::getPeriodQty(c.start, c.end), c.periods) << modGlobal::toSqlDateTime(c.start).toStdString();
}

TEST_F(DocumentLineLists, LineAmountAndDiscountRate)
{
    struct Case {
        const char* name;
        modGlobal::LineAmountInput in;
        const char* amount;
        bool negative;
        const char* rate;
    };
    const Case cases[] = {
        {"unit priced with a discount", {"STOCK", "3", "10", "", "", "6.00"}, "24.00", false, "20.00"},
        {"no discount", {"NON-STOCK", "3", "10", "", "", "0.00"}, "30.00", false, ".00"},
        {"type in lower case", {"miscellaneous", "3", "10", "", "", "6"}, "24.00", false, "20.00"},
        {"fraction dropped", {"STOCK", "2.7", "10", "", "", "0"}, "20.00", false, ".00"},
        {"letters count 0", {"STOCK", "abc", "10", "", "", "5.00"}, "-5.00", true, ""},
        {"discount above the gross", {"STOCK", "3", "10", "", "", "40.00"}, "-10.00", true, ""},
        {"hourly: 3 half hours", {"RENT", "1", "99", "3", "12.5", "0"}, "37.50", false, ".00"},
        {"daily: 4 days", {"RENT", "1", "99", "4", "12.5", "0"}, "50.00", false, ".00"},
        {"monthly: 2 months with a discount", {"SERVICE", "1", "99", "2", "300", "60.00"}, "540.00", false, "10.00"},
        {"a third as rate", {"STOCK", "3", "1", "", "", "1.00"}, "2.00", false, "33.33"},
        {"negative discount on nothing", {"STOCK", "0", "10", "", "", "-5.00"}, "5.00", false, "0.00"},
        {"edit dialog: service line", {"SERVICE", "3", "10", "4", "12.5", "5.00", false}, ".00", false, "100.00"},
        {"edit dialog: stock line", {"STOCK", "3", "10", "", "", "6.00", false}, "24.00", false, "20.00"},
    };
    for (const Case& c : cases) {
        const modGlobal::LineAmountOutput out = modGlobal::computeLineAmountAndRate(c.in);
        EXPECT_EQ(out.amountText, c.amount) << c.name;
        EXPECT_EQ(out.negative, c.negative) << c.name;
        if (!c.negative) {
            EXPECT_EQ(out.rateText, c.rate) << c.name;
        }
    }
    EXPECT_DOUBLE_EQ(modGlobal::getAddInvoiceDetailAmount(3, 12.5, 1.5), 36);
}
