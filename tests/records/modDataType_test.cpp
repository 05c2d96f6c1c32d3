#include "records/modDataType.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

using namespace modDataType;

namespace {

// Records are plain values: copying one copies every field and shares nothing.
template <typename... T>
constexpr bool allPlainValues = ((std::is_trivially_copyable_v<T> && std::is_default_constructible_v<T>) && ...);
static_assert(allPlainValues<Sales_Inv, Sales_Inv_Detail, InvoiceDetailItemStructure, Bkg_Master, Bkg_Detail,
                             BookingDetailItemStructure, Item_Master_Structure, Item_OB_Structure,
                             Item_Favorite_Master_Structure, Item_Qty_Adjust_Structure, Customer_Master_Structure,
                             Vendor_Master_Structure, Payment_Terms_Master_Structure, Receipt_Master_Structure,
                             AR_Adjustment_Master_Structure, AP_Adjustment_Master_Structure,
                             Category_Master_Structure, Color_Master_Structure, Size_Master_Structure,
                             Family_Master_Structure, Currency_Master_Structure, LPO_Master_Structure,
                             LPO_Detail_Structure, Goods_Receive_Detail_Structure, DeDelivery_Master_Structure,
                             DeDelivery_Detail_Structure, Company_Master_Structure, User_Master_Structure,
                             TaxCodeMasterStructure, TaxCodeDetailStructure, Email_Account_Config_Structure,
                             Email_Query_Pool_Structure>);

// Stands for a data-layer function that fills its own copy of the record.
int fillOwnCopy(Sales_Inv_Detail detail)
{
    detail.Sales_Inv_Dtl_ID = 1234;
    detail.Item_No = QStringLiteral("1001");
    detail.Delivery_Flag = QStringLiteral("RENT_SALES");
    return detail.Sales_Inv_Dtl_ID;
}

// Stands for one of the few readers that fill the caller's record.
int fillCallersRecord(Receipt_Master_Structure& receipt)
{
    receipt.Receipt_Identity = 1005;
    receipt.Receipt_No = QStringLiteral("REC1005");
    receipt.receipt_FC_amount = 12.5;
    return 1;
}

}  // namespace

TEST(Records, NewRecordsHoldZeroAndEmptyText)
{
    Sales_Inv inv;  // default-initialised, as a local or a window property
    EXPECT_TRUE(inv.Sales_Inv_No.empty());
    EXPECT_EQ(inv.Sales_Inv_Id, 0);
    EXPECT_EQ(inv.Sales_Inv_Total_Amount, 0.0);
    EXPECT_EQ(inv.Sales_Inv_Date, 0.0);
    EXPECT_TRUE(inv.Tax_Desc.empty());

    Item_Master_Structure item;
    EXPECT_EQ(item.Item_ID, 0);
    EXPECT_TRUE(item.Item_Name.empty());
    EXPECT_EQ(item.Min_Selling_Price, 0.0);
    EXPECT_EQ(item.item_void, 0);

    Customer_Master_Structure cust;
    EXPECT_TRUE(cust.Customer_CRNO.empty());
    EXPECT_TRUE(cust.Customer_Shipping_State.empty());
    EXPECT_EQ(cust.customer_FC_Balance, 0.0);

    // Heap records (window properties) start the same way.
    auto detail = std::make_unique<Sales_Inv_Detail>();
    EXPECT_EQ(detail->Delivery_Id, 0);
    EXPECT_TRUE(detail->TaxType.empty());
    InvoiceDetailItemStructure line{};
    EXPECT_EQ(line.RentStart, 0.0);
    EXPECT_TRUE(line.Ref_No.empty());
}

TEST(Records, PassedByValueTheCallersRecordSurvivesAndByReferenceItIsFilled)
{
    Sales_Inv_Detail blank;
    EXPECT_EQ(fillOwnCopy(blank), 1234);
    EXPECT_EQ(blank.Sales_Inv_Dtl_ID, 0);
    EXPECT_TRUE(blank.Item_No.empty());
    EXPECT_TRUE(blank.Delivery_Flag.empty());

    Receipt_Master_Structure receipt;
    EXPECT_EQ(fillCallersRecord(receipt), 1);
    EXPECT_EQ(receipt.Receipt_Identity, 1005);
    EXPECT_EQ(receipt.Receipt_No, "REC1005");
    EXPECT_EQ(receipt.receipt_FC_amount, 12.5);
}

TEST(Records, CopyTakesEveryFieldAndSharesNothing)
{
    Bkg_Detail original;
    original.Booking_Dtl_ID = 1001;
    original.Item_Name = QStringLiteral("Tent - 4 persons");
    original.Booking_FC_Item_Amount = 99.5;
    original.TaxType = QStringLiteral("Taxable");

    Bkg_Detail copy = original;
    original.Item_Name = QStringLiteral("Chair");
    original.Booking_Dtl_ID = 7;

    EXPECT_EQ(copy.Booking_Dtl_ID, 1001);
    EXPECT_EQ(copy.Item_Name.Get(), QStringLiteral("Tent - 4 persons"));
    EXPECT_EQ(copy.Booking_FC_Item_Amount, 99.5);
    EXPECT_EQ(copy.TaxType, "Taxable");

    // Assignment over a used record replaces every field, texts included.
    copy = Bkg_Detail{};
    EXPECT_TRUE(copy.Item_Name.empty());
    EXPECT_EQ(copy.Booking_Dtl_ID, 0);
}

TEST(Records, AnOverlongTextStaysInsideItsOwnField)
{
    Sales_Inv inv;
    inv.Company_Prefix = QStringLiteral("CP");
    inv.Document_Prefix = QStringLiteral("INV");
    inv.Sales_Inv_Id = 1000;
    inv.Branch_Prefix = QString(500, QLatin1Char('M'));  // 10-byte field between the two
    EXPECT_EQ(inv.Branch_Prefix.Get(), QString(10, QLatin1Char('M')));
    EXPECT_EQ(inv.Company_Prefix, "CP");
    EXPECT_EQ(inv.Document_Prefix, "INV");
    EXPECT_EQ(inv.Sales_Inv_Id, 1000);

    // A 30-byte customer name keeps 25 bytes in the invoice header; a 450-byte line description
    // keeps 400 bytes on its way into the line list and all of it in a stored line.
    const QString name30 = QString(30, QLatin1Char('n'));
    inv.Customer_Name = name30;
    EXPECT_EQ(inv.Customer_Name.size(), 25);
    const QString desc450 = QString(450, QLatin1Char('d'));
    InvoiceDetailItemStructure line;
    line.ItemName = desc450;
    Sales_Inv_Detail stored;
    stored.Item_Name = desc450;
    EXPECT_EQ(line.ItemName.size(), 400);
    EXPECT_EQ(stored.Item_Name.Get(), desc450);
}
