// A tax group picked in the tax group pick list for the sales screen's open document.
#include "LinesFixture.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "data/TaxTestData.h"

namespace {

class TaxGroupApplyTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        testdata::addGroup(testdata::group(1000, "State and city", 15),
                           {testdata::member(1, "State", 10), testdata::member(2, "City", 5)});
        testdata::addGroup(testdata::group(1001, "No tax", 0));
    }

    static QVariant stored(const QString& sql)
    {
        SqlStatement q = App::RSysDB().prepare(sql);
        return q.next() ? q.valueAt(0) : QVariant(QStringLiteral("<none>"));
    }

    // Opens the pick list from the screen's "Apply Tax" and double-clicks the group's row.
    void pickGroup(int groupId)
    {
        QTest::mouseClick(screen->cmdTaxChange, Qt::LeftButton);
        frmTaxGroupList* list = frmTaxGroupList::existing();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        int row = -1;
        for (int r = 0; r < list->lbTaxGroupList->ListCount(); ++r)
            if (list->lbTaxGroupList->Cell(r, 0) == QString::number(groupId))
                row = r;
        ASSERT_GE(row, 0);
        const QRect cell = list->lbTaxGroupList->visualItemRect(list->lbTaxGroupList->item(row, 1));
        QTest::mouseDClick(list->lbTaxGroupList->viewport(), Qt::LeftButton, {}, cell.center());
        flushDeletes();
        EXPECT_EQ(frmTaxGroupList::existing(), nullptr);  // the pick closes the list
    }

    void expectLabels(const char* tax, const char* total, const char* balance)
    {
        EXPECT_EQ(screen->lbTaxID->text(), "1000");
        EXPECT_EQ(screen->lbTaxDesc->text(), "State and city");
        EXPECT_EQ(screen->lbTaxRate->text(), "15");  // plain number text after a pick
        EXPECT_EQ(screen->lbSubTotal->text(), "90.00");
        EXPECT_EQ(screen->lbTaxAmt->text(), tax);
        EXPECT_EQ(screen->lbTotalAmt->text(), total);
        EXPECT_EQ(screen->lbBalanceAmt->text(), balance);
    }
};

}  // namespace

// 60 taxable and 30 exempt: 10 % of 60 is 6, then 5 % of 66 is 3.30, so the tax is 9.30 where the
// plain sum of the rates would give 9.00.
TEST_F(TaxGroupApplyTest, NewDocumentsTakeTheGroupOnTheScreenOnly)
{
    screen->lbInv_Detail->AddRow(lineRow(1, "STOCK_SALES", 1, 60, 0, 60));
    screen->lbInv_Detail->AddRow(lineRow(2, "STOCK_SALES", 1, 30, 0, 30, "0", {}, {}, {}, "Exempted"));
    pickGroup(1000);
    expectLabels("9.30", "99.30", "99.30");

    screen->Current_Form_Type = "BOOKING";
    screen->lbBooking_Detail_List->AddRow(lineRow(1, "STOCK_SALES", 1, 60, 0, 60));
    screen->lbBooking_Detail_List->AddRow(lineRow(2, "STOCK_SALES", 1, 30, 0, 30, "0", {}, {}, {}, "Exempted"));
    screen->lbBooking_Detail_List->AddRow(lineRow(3, "REFUND_STOCK_SALES", 1, 500, 0, 500));  // voided: left out
    pickGroup(1000);
    expectLabels("9.30", "99.30", "99.30");

    screen->Current_Form_Type = "PO";
    screen->lbPO_Detail_List->AddRow(poRow(1, 1, 60));
    screen->lbPO_Detail_List->AddRow(poRow(2, 1, 30, "STOCK_SALES", "0", "EXEMPTED"));
    pickGroup(1000);
    expectLabels("9.30", "99.30", "99.30");

    // A group without members gives no tax.
    pickGroup(1001);
    EXPECT_EQ(screen->lbTaxAmt->text(), "0.00");
    EXPECT_EQ(screen->lbTotalAmt->text(), "90.00");
    EXPECT_EQ(stored("select count(*) from sales_invoice_master").toInt(), 0);
}

TEST_F(TaxGroupApplyTest, SavedDocumentsStoreTheNewTaxTotalAndBalanceInTheirHeader)
{
    ASSERT_TRUE(App::RSysDB().execScript(
        "insert into sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Paid_FC_Amount, TaxCode, TaxDesc) "
        "values (2000, 'INV2000', 120, '1001', 'No tax');"
        "insert into booking_master (Booking_Id, Booking_No, Paid_FC_Amount) values (3000, 'BKG3000', 50);"
        "insert into LPO_master (LPO_identity, LPO_NO, paid_To_Vendor_Amt) values (4000, 'LPO4000', 0);"));

    screen->lbInv_No->setText("2000");
    screen->lbInv_Detail->AddRow(lineRow(1, "STOCK_SALES", 1, 60, 0, 60));
    screen->lbInv_Detail->AddRow(lineRow(2, "STOCK_SALES", 1, 30, 0, 30, "0", {}, {}, {}, "Exempted"));
    pickGroup(1000);
    expectLabels("9.30", "99.30", "-20.70");  // 120.00 already paid
    EXPECT_EQ(stored("select Sales_Inv_Tax_Amount || '|' || Sales_Inv_FC_Tax_Amount || '|' || Sales_Inv_Tax_Percent || "
                     "'|' || Sales_Inv_Total_Amount || '|' || Sales_Inv_FC_Total_Amount || '|' || Balance_Amount || "
                     "'|' || TaxCode || '|' || TaxDesc from sales_invoice_master")
                  .toString(),
              "9.3|9.3|15.0|99.3|99.3|-20.7|1000|State and city");

    screen->Current_Form_Type = "BOOKING";
    screen->lbBkg_No->setText("3000");
    screen->lbBooking_Detail_List->AddRow(lineRow(1, "STOCK_SALES", 1, 60, 0, 60));
    screen->lbBooking_Detail_List->AddRow(lineRow(2, "STOCK_SALES", 1, 30, 0, 30, "0", {}, {}, {}, "Exempted"));
    pickGroup(1000);
    expectLabels("9.30", "99.30", "49.30");
    EXPECT_EQ(stored("select Booking_Tax_Amount || '|' || Booking_FC_Tax_Amount || '|' || Booking_Total_Amount || '|' "
                     "|| Balance_Amount || '|' || TaxCode || '|' || TaxDesc from booking_master")
                  .toString(),
              "9.3|9.3|99.3|49.3|1000|State and city");

    screen->Current_Form_Type = "PO";
    screen->lbPO_No->setText("4000");
    screen->lbPO_Detail_List->AddRow(poRow(1, 1, 60));
    screen->lbPO_Detail_List->AddRow(poRow(2, 1, 30, "STOCK_SALES", "0", "EXEMPTED"));
    pickGroup(1000);
    expectLabels("9.30", "99.30", "99.30");
    EXPECT_EQ(stored("select LPO_TaxAmount || '|' || LPO_taxRate || '|' || LPO_total_amount || '|' || "
                     "LPO_fc_total_Amount || '|' || balance_amount || '|' || taxcode || '|' || taxDescription "
                     "from LPO_master")
                  .toString(),
              "9.3|15.0|99.3|99.3|99.3|1000|State and city");
}

TEST_F(TaxGroupApplyTest, AFailedHeaderWriteLeavesTheStoredHeaderWhole)
{
    ASSERT_TRUE(App::RSysDB().execScript(
        "insert into sales_invoice_master (Sales_Inv_Id, Sales_Inv_No, Sales_Inv_Tax_Amount, Balance_Amount, TaxCode) "
        "values (2000, 'INV2000', 1, 1, '1001');"
        "CREATE TRIGGER no_code BEFORE UPDATE OF TaxCode ON sales_invoice_master "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    screen->lbInv_No->setText("2000");
    screen->lbInv_Detail->AddRow(lineRow(1, "STOCK_SALES", 1, 60, 0, 60));
    pickGroup(1000);
    EXPECT_EQ(messages.boxes(), QStringList{"The new tax could not be stored with the saved document."});
    EXPECT_EQ(stored("select Sales_Inv_Tax_Amount || '|' || Balance_Amount || '|' || TaxCode from sales_invoice_master")
                  .toString(),
              "1.0|1.0|1001");
}

TEST_F(TaxGroupApplyTest, TheListSearchesAndAnUnknownCallerTypePicksNothing)
{
    frmTaxGroupList* list = frmTaxGroupList::instance();
    list->setTaxGroupListCallerType("Unknown");
    EXPECT_EQ(list->lbTaxGroupList->ListCount(), 2);
    EXPECT_EQ(list->lbTaxGroupList->Cell(0, 3), "-");
    // What the user types lands in the unseen search field; Return searches.
    QTest::keyClicks(list->txttaxGroupSerach, "no t");
    QTest::keyClick(list->txttaxGroupSerach, Qt::Key_Return);
    ASSERT_EQ(list->lbTaxGroupList->ListCount(), 1);
    EXPECT_EQ(list->lbTaxGroupList->Cell(0, 0), "1001");
    list->lbTaxGroupList->setListIndex(0);
    QTest::keyClick(list->lbTaxGroupList, Qt::Key_Return);
    EXPECT_EQ(frmTaxGroupList::existing(), list);  // still open, nothing applied
    EXPECT_EQ(screen->lbTaxID->text(), "");
    QTest::keyClick(list, Qt::Key_Escape);
    EXPECT_EQ(frmTaxGroupList::existing(), nullptr);
}
