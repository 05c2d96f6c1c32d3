// The return data layer on its own: next ids, the two inserts, the posting writers with their
// results and log lines, and the open-rental lookups.
#include "ReturnFixture.h"

namespace {

class ReturnData : public ReturnTest {
protected:
    void rentals()
    {
        addInvoice(1000, 1007, "Ann Lee");
        rentOut(1000, 3000, 2001, past());
        rentOut(1000, 3001, 2002, past());
    }

    static modDataType::DeDelivery_Detail_Structure line(int id, int lineId, const QString& remark = QString())
    {
        modDataType::DeDelivery_Detail_Structure d;
        d.DeDelivery_DTL_ID = id;
        d.DeDelivery_DTL_No = QStringLiteral("DDD%1").arg(id);
        d.Item_No = "ITE2001";
        d.Item_Name = " Castle 'big' ";
        d.Rent_Start_Date = testdata::at(2024, 6, 1, 9);
        d.Rent_End_Date = testdata::at(2024, 6, 3, 9);
        d.Sales_Inv_Qty = d.DeDelivery_Qty = 1;
        d.DeDelivery_Date = d.Last_Update = testdata::at(2024, 6, 4, 10);
        d.Sales_Inv_DTL_ID = lineId;
        d.Sales_Inv_No = "INV1000";
        d.DeDelivery_DTL_Remark = remark;
        return d;
    }

    QStringList log(const QString& tag) const { return dbtest::logged(install->logText(), tag); }
};

}  // namespace

TEST_F(ReturnData, NextIdsAndInsertsOfHeadersAndLines)
{
    EXPECT_EQ(modDBE::getTheLastDeDelivery_Detail_ID(), 1000);
    EXPECT_EQ(modDBE::getTheLastDeDelivery_Master_ID(), 1000);
    ASSERT_EQ(modDBE::Insert_DeDelivery_Detail(line(1000, 3000, "  it's fine ")), 1);
    ASSERT_EQ(modDBE::Insert_DeDelivery_Detail(line(1005, 3001)), 1);
    EXPECT_EQ(modDBE::getTheLastDeDelivery_Detail_ID(), 1006);
    EXPECT_EQ(returnLine(1000, "Item_Name").toString(), "Castle  big");
    EXPECT_EQ(returnLine(1000, "dedelivery_dtl_remark").toString(), "it s fine");
    EXPECT_EQ(returnLine(1000, "DeDelivery_Date").toString(), "2024-06-04 10:00:00");

    modDataType::DeDelivery_Master_Structure h;
    h.DeDelivery_ID = 1000;
    h.DeDelivery_No = "DDY1000";
    h.Customer_Code = "CUC1007";
    h.Customer_Name = " O'Neil ";
    h.Employee_ID = "1000";
    h.Employee_Name = "D'Arcy";
    h.DeDelivery_Comments = QString(120, QLatin1Char('c'));
    h.Last_Update = h.DeDelivery_Date = testdata::at(2020, 1, 1);
    ASSERT_EQ(modDBE::Insert_DeDelivery_Master(h), 1);
    const auto header = [](const char* column) {
        return itemtest::value(QStringLiteral("select %1 from DeDelivery_Master").arg(QLatin1String(column))).toString();
    };
    EXPECT_EQ(header("Customer_Name"), "O Neil");
    EXPECT_EQ(header("Employee_Name"), "D'Arcy");
    EXPECT_EQ(header("DeDelivery_Comments").size(), 100);
    EXPECT_EQ(header("Last_Update"), header("DeDelivery_Date"));
    EXPECT_FALSE(header("Last_Update").startsWith("2020"));
    EXPECT_EQ(modDBE::getTheLastDeDelivery_Master_ID(), 1001);

    // A key of 0 (a failed next id) is never stored; nor is a second row under a used key.
    EXPECT_EQ(modDBE::Insert_DeDelivery_Detail(line(0, 3000)), 0);
    EXPECT_EQ(modDBE::Insert_DeDelivery_Detail(line(1000, 3000)), 0);
    EXPECT_EQ(returnLines(), 2);
    EXPECT_FALSE(log("modDBE.Insert_DeDelivery_Detail()").isEmpty());
}

TEST_F(ReturnData, PostingWritersReportWhatTheyDid)
{
    rentals();
    const QString tag = "modDBE.Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty()";
    EXPECT_EQ(modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3000, 2001, 1), 1);
    EXPECT_EQ(returnQty(3000), 1);
    EXPECT_EQ(modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3000, 2001, 1), 0);
    EXPECT_EQ(log(tag + " SQL: ").size(), 1);
    EXPECT_TRUE(log(tag + " SQL: ").front().contains("'ITE2001'"));
    EXPECT_EQ(modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3001, 2001, 1), 0);  // another item
    EXPECT_EQ(modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3002, 1005, 1), 0);  // no rental flag
    EXPECT_EQ(returnQty(3001), 0);

    const int held = slotsOf(3001);
    EXPECT_EQ(modDBE::Remove_BookedSlot_From_DeDeliveryItem(2001, 3001), 0);  // other item's line
    EXPECT_EQ(slotsOf(3001), held);
    EXPECT_EQ(modDBE::Remove_BookedSlot_From_DeDeliveryItem(2002, 3001), 1);
    EXPECT_EQ(slotsOf(3001), 0);
    EXPECT_GT(slotsOf(3000), 0);
    EXPECT_EQ(modDBE::Remove_BookedSlot_From_DeDeliveryItem(2002, 3001), 0);

    EXPECT_EQ(modDBE::Update_DeDelivery_Detail_Remark(3000, "x"), 0);
    ASSERT_EQ(modDBE::Insert_DeDelivery_Detail(line(1000, 3000, "old")), 1);
    EXPECT_EQ(modDBE::Update_DeDelivery_Detail_Remark(3000, " a'b "), 1);
    EXPECT_EQ(returnLine(1000, "dedelivery_dtl_remark").toString(), "a b");
    EXPECT_EQ(modDBE::Update_DeDelivery_Detail_Remark(3000, ""), 1);
    EXPECT_EQ(returnLine(1000, "dedelivery_dtl_remark").toString(), "");

    // A database error: -1 and two log lines.
    const int before = log(tag + " SQL: ").size();
    dbtest::blockWrites("sales_invoice_detail");
    EXPECT_EQ(modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3001, 2002, 1), -1);
    EXPECT_TRUE(dbtest::loggedError(install->logText(), tag, 19));
    EXPECT_EQ(log(tag + " SQL: ").size(), before + 1);
}

TEST_F(ReturnData, OpenRentalLookups)
{
    addInvoice(1000, 1007, "Ann Lee");
    rentOut(1000, 3000, 2001, past());
    // Item 2002 was rented by Bob, returned, then rented again by Ann.
    addInvoice(1001, 1008, "Bob Stone");
    rentOut(1001, 3001, 2002, past());
    ASSERT_EQ(modDBE::Update_DeDeliveryItem_Sales_inv_Detail_Return_Qty(3001, 2002, 1), 1);
    modDBE::Update_Stock_Movemenet_OutStock_Refund(1, 2002, 3001);
    addInvoice(1002, 1007, "Ann Lee");
    rentOut(1002, 3002, 2002, future());
    // An item code written with leading zeros after its prefix.
    itemtest::exec("update item_master set item_code = 'ITE0002001' where item_id = 2001");

    EXPECT_EQ(modDBE::getDeDelivery_CustomerID_From_ItemBarcode("BC2001"), 1007);
    EXPECT_EQ(modDBE::getDeDelivery_SalesInvoiceNo_From_ItemBarcode("BC2001"), 1000);
    EXPECT_EQ(modDBE::getDeDelivery_CustomerID_From_ItemID(2002), 1007);
    EXPECT_EQ(modDBE::getDeDelivery_SalesInvoiceNo_From_ItemID(2002), 1002);
    EXPECT_EQ(modDBE::getDeDelivery_SalesInvoiceNo_From_ItemBarcode("NOPE"), 0);
    EXPECT_EQ(modDBE::getDeDelivery_CustomerID_From_ItemID(9999), 0);
    EXPECT_TRUE(log("modDBE.getDeDelivery_CustomerID_From_ItemID()  ").isEmpty());
    EXPECT_EQ(modDBE::getDeDelivery_SalesInvoiceNo_From_ItemID(9999), 0);
    EXPECT_EQ(log("modDBE.getDeDelivery_SalesInvoiceNo_From_ItemID()  "),
              QStringList{"rs.Field(counter).IntegerValue=0"});
    EXPECT_EQ(log("modDBE.getDeDelivery_SalesInvoiceNo_From_ItemID() SQL: ").size(), 1);
    // The rental line of a missing invoice header is never found.
    itemtest::exec("delete from sales_invoice_master where Sales_Inv_Id = 1000");
    EXPECT_EQ(modDBE::getDeDelivery_CustomerID_From_ItemBarcode("BC2001"), 0);
    EXPECT_EQ(modDBE::customerIdOfCode("CUC1007"), 1007);
    EXPECT_EQ(modDBE::customerIdOfCode(" 1007"), 1007);
    EXPECT_EQ(modDBE::customerIdOfCode(""), 0);
}
