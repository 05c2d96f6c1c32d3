#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/ComboBox.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmDeDelivery.h"
#include "support/TestEnv.h"

#include <QLabel>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <thread>

namespace {

class Populate : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(install.opened()); }
    SqlStatement query(const QString& sql) { return App::RSysDB().prepare(sql); }
    void exec(const QString& sql, const QVariantList& values = {})
    {
        SqlStatement q = App::RSysDB().prepare(sql);
        for (int i = 0; i < values.size(); ++i)
            q.bindVariant(i + 1, values[i]);
        ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
    }
    // Reference names and items used by the item search lists.
    void addReferenceRows()
    {
        exec("INSERT INTO color_master (color_ID, Color_name) VALUES (7, 'Red')");
        exec("INSERT INTO size_master (Size_ID, size_name) VALUES (8, 'XL')");
        exec("INSERT INTO category_master (category_ID, Category_name) VALUES (3, 'Chairs')");
        exec("INSERT INTO Family_master (Family_ID, Family_name) VALUES (4, 'Home')");
    }
    void addItem(int id, const QString& name, const QVariant& desc, const QVariant& type, int color, int size,
                 int voidFlag, const QVariant& hold)
    {
        exec("INSERT INTO item_master (Item_ID, item_Name, item_desc, item_type, stock_in_hand, Booked_Qty, "
             "purchase_order_qty, color_code, size_code, category_code, family_code, item_void, inactive_flag) "
             "VALUES (?1, ?2, ?3, ?4, 5, 2, 1, ?5, ?6, 3, 4, ?7, ?8)",
             {id, name, desc, type, color, size, voidFlag, hold});
    }

    ScriptedMessages messages;
    TempInstall install;
};

QStringList column(const ListBox& list, int c)
{
    QStringList out;
    for (int r = 0; r < list.ListCount(); ++r)
        out << list.Cell(r, c);
    return out;
}

}  // namespace

TEST_F(Populate, ListBoxTakesFieldIIntoColumnIMinusOneAndReplacesOldRows)
{
    ListBox list(2);
    list.AddRow({"old", "row"});
    SqlStatement rs = query("SELECT 3, 'c', 'x3' UNION ALL SELECT 1, 'a', NULL UNION ALL SELECT 2, 'b', 2.5");
    EXPECT_EQ(App::populateListBox(&list, rs), 0);
    EXPECT_EQ(column(list, 0), QStringList({"3", "1", "2"}));  // no sort column: query order
    EXPECT_EQ(column(list, 1), QStringList({"c", "a", "b"}));
    // The third field is written although the list shows two columns.
    EXPECT_EQ(column(list, 2), QStringList({"x3", "", "2.5"}));

    list.setSortedColumn(1);
    SqlStatement again = query("SELECT 3, 'c' UNION ALL SELECT 1, 'a' UNION ALL SELECT 2, 'b'");
    App::populateListBox(&list, again);
    EXPECT_EQ(column(list, 1), QStringList({"a", "b", "c"}));

    SqlStatement none = query("SELECT 1, 'a' WHERE 0");
    App::populateListBox(&list, none);
    EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(Populate, TaxGroupListsMarkTheDefaultGroupAndTheSearchFillAppends)
{
    ListBox list(4);
    const QString sql = "SELECT 1000, 'GST', '7.00', '1' UNION ALL SELECT 1001, 'None', '0.00', '0' "
                        "UNION ALL SELECT 1002, 'Odd', '1.00', NULL UNION ALL SELECT 1003, 'Two', '1.00', ' 1'";
    SqlStatement rs = query(sql);
    App::populateTaxGroupMasterList(&list, rs);
    EXPECT_EQ(column(list, 3), QStringList({"Yes", "-", "-", "-"}));
    EXPECT_EQ(column(list, 2), QStringList({"7.00", "0.00", "1.00", "1.00"}));

    list.DeleteAllRows();
    for (int i = 0; i < 2; ++i) {
        SqlStatement search = query(sql);
        App::populate_SE_Append_TaxGroupList(&list, search);
    }
    EXPECT_EQ(list.ListCount(), 8);
    EXPECT_EQ(list.Cell(4, 0), "1000");
    EXPECT_EQ(list.Cell(4, 3), "Yes");
}

TEST_F(Populate, ItemSearchListShowsTypeNamesInColumnTwo)
{
    ListBox list(3);
    SqlStatement rs = query("SELECT 1, 'a', '3' UNION ALL SELECT 2, 'b', '6' UNION ALL SELECT 3, 'c', '5' "
                            "UNION ALL SELECT 4, 'd', 'RENT'");
    App::populateItemSearchListBox(&list, rs);
    EXPECT_EQ(column(list, 2), QStringList({"RENT", "6", "MISCELLANEOUS", "RENT"}));
}

TEST_F(Populate, PopupMenusAndComboBoxesFromTextLists)
{
    PopupMenu menu;
    int changes = 0;
    menu.onChange = [&] { ++changes; };
    App::populatePopupMenu(&menu, "Hourly,Daily,Monthly", 0);
    EXPECT_EQ(menu.ListCount(), 3);
    EXPECT_EQ(menu.Text(), "Hourly");
    EXPECT_EQ(changes, 1);

    PopupMenu trailing;
    trailing.AddRow("kept");
    App::populatePopupMenu(&trailing, "Credit,,Debit,", 1);
    EXPECT_EQ(trailing.ListCount(), 5);
    EXPECT_EQ(trailing.List(0), "kept");
    EXPECT_EQ(trailing.List(2), "");
    EXPECT_EQ(trailing.List(4), "");
    EXPECT_EQ(trailing.ListIndex(), 1);
    EXPECT_EQ(trailing.Text(), "Credit");

    ComboBox combo;
    App::populateComboBox(&combo, " a , b", "typed");
    EXPECT_EQ(combo.ListCount(), 2);
    EXPECT_EQ(combo.List(0), " a ");
    EXPECT_EQ(combo.Text(), "typed");
}

TEST_F(Populate, PopupMenusFromResultSetsStartWithTheFirstEntrySelected)
{
    PopupMenu menu;
    menu.AddRows({"stale", "entries"});
    int changes = 0;
    menu.onChange = [&] { ++changes; };
    SqlStatement rs = query("SELECT 'Red', 1 UNION ALL SELECT 'Blue', 2");
    App::populatePopUpMenuWithRecordset(&menu, rs, "N/A");
    EXPECT_EQ(menu.ListCount(), 3);
    EXPECT_EQ(menu.List(1), "Red");
    EXPECT_EQ(menu.ListIndex(), 0);
    EXPECT_EQ(menu.Text(), "N/A");
    EXPECT_EQ(changes, 1);

    SqlStatement none = query("SELECT 'x' WHERE 0");
    App::populatePopUpMenuWithRecordset(&menu, none, "ALL");
    EXPECT_EQ(menu.ListCount(), 1);
    EXPECT_EQ(menu.Text(), "ALL");

    ComboBox combo;
    SqlStatement names = query("SELECT 'Ann' UNION ALL SELECT 'Bob'");
    App::populateComboBoxWithRecordset(&combo, names, "CASH");
    EXPECT_EQ(combo.ListCount(), 3);
    EXPECT_EQ(combo.Text(), "CASH");
}

TEST(PopulateText, EscapeSqlDataDoublesApostrophesOnly)
{
    const std::pair<QString, QString> cases[] = {
        {"O'Brien", "O''Brien"}, {"  plain  ", "  plain  "}, {"", ""}, {"''", "''''"}};
    for (const auto& [in, out] : cases)
        EXPECT_EQ(App::EscapeSQLData(in), out) << in.toStdString();
}

TEST(PopulateText, ThumbnailsFitNinetySixWideOrSixtyFourHigh)
{
    const std::pair<QSize, QSize> cases[] = {
        {{200, 100}, {96, 48}}, {{100, 200}, {32, 64}}, {{100, 100}, {64, 64}}, {{1000, 3}, {96, 1}}};
    for (const auto& [in, out] : cases) {
        QImage picture(in, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        const QImage thumb = App::GetThumbnailForProduct(picture);
        EXPECT_EQ(thumb.size(), out);
        EXPECT_EQ(thumb.depth(), 32);
    }
    EXPECT_TRUE(App::GetThumbnailForProduct(QImage()).isNull());
}

TEST(PopulateMandatory, EmptyControlsAreListedLastFirst)
{
    ScriptedMessages messages;
    QLineEdit name, phone, filled;
    filled.setText("x");
    QLabel label;  // never reported
    ListBox emptyList(1);
    EXPECT_FALSE(App::CheckMandatoryFields({&name, &label, &filled, &phone, &emptyList},
                                           {"Name", "Label", "Filled", "Phone", "Lines"}));
    ASSERT_EQ(messages.dialogs().size(), 1u);
    const MessageDialogRequest& d = messages.dialogs()[0];
    EXPECT_EQ(d.message, "Missing Required Fields");
    EXPECT_EQ(d.actionCaption, "OK");
    EXPECT_FALSE(d.showCancel);
    EXPECT_EQ(d.explanation,
              "There are empty required fields that must be filled in before adding the record to the database. "
              "These fields include: \n     - Lines\n     - Phone\n     - Name");

    messages.clear();
    name.setText("n");
    phone.setText("p");
    emptyList.AddRow({"line"});
    EXPECT_TRUE(App::CheckMandatoryFields({&name, &phone, &emptyList}, {"Name", "Phone", "Lines"}));
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(Populate, ProductListRowsCarryDescriptionIdentityLineAndHiddenFlags)
{
    addReferenceRows();
    addItem(1001, "Chair", "Oak chair", "1", 7, 8, 0, 1);
    addItem(1002, "Table", "", "3", 99, 98, 1, 0);
    addItem(1003, "Lamp", "   ", "4", 7, 0, 0, QVariant());
    ListBox list(10);
    list.AddRow({"stale"});
    SqlStatement rs = query("SELECT * FROM item_master ORDER BY Item_ID");
    EXPECT_EQ(App::populateItemSearchListBox_MultLine(&list, rs), 0);
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.RowCells(0), QStringList({"1001", "Chair", "1", "5", "2", "Oak chair\n\n\nID: 1001,Color: Red,Size: XL",
                                             "7", "8", "0", "1"}));
    // Empty description: the name; unknown colour and size: empty names, whole line kept.
    EXPECT_EQ(list.Cell(1, 5), "Table\n\n\nID: 1002,Color: ,Size: ");
    EXPECT_EQ(list.Cell(1, 2), "3");
    EXPECT_EQ(list.Cell(1, 8), "1");
    EXPECT_EQ(list.Cell(1, 9), "0");
    // A description of blanks is shown as it is.
    EXPECT_EQ(list.Cell(2, 5), "   \n\n\nID: 1003,Color: Red,Size: ");
    EXPECT_EQ(list.Cell(2, 9), "0");

    list.setSortedColumn(1);
    SqlStatement again = query("SELECT * FROM item_master ORDER BY Item_ID");
    App::populateItemSearchListBox_MultLine(&list, again);
    EXPECT_EQ(column(list, 1), QStringList({"Chair", "Lamp", "Table"}));
}

TEST_F(Populate, SearchWorkerReadsRowsOnItsOwnConnectionAndTheMainThreadFillsTheList)
{
    addReferenceRows();
    addItem(1001, "Chair", "Oak chair", "1", 7, 8, 0, 0);
    addItem(1002, "Chairman", "", "2", 7, 8, 0, 0);
    std::vector<QStringList> rows;
    const SqlConnection* workerConnection = nullptr;
    std::thread worker([&] {
        workerConnection = &App::RSysDB();
        SqlStatement rs = App::RSysDB().prepare(
            "SELECT * FROM item_master WHERE fold(item_Name) LIKE ?1 ESCAPE '\\' ORDER BY item_Name");
        rs.bind(1, QStringLiteral("%chair%"));
        rows = App::readItemSearchRows(rs);
    });
    worker.join();
    EXPECT_NE(workerConnection, &App::RSysDB());
    ASSERT_EQ(rows.size(), 2u);

    ListBox list(10);
    App::populateItemSearchListBox_MultLine(&list, rows);
    EXPECT_EQ(column(list, 0), QStringList({"1001", "1002"}));
    EXPECT_EQ(list.Cell(1, 5), "Chairman\n\n\nID: 1002,Color: Red,Size: XL");
}

TEST_F(Populate, AdvanceSearchRowsNameTheTypeHoldAndTheTwoDescriptionForms)
{
    addReferenceRows();
    addItem(1001, "Chair", "", "3", 7, 8, 0, 1);
    addItem(1002, "Table", "Big one", "6", 7, 8, 1, 0);
    addItem(1003, "Lamp", "x", QVariant(), 7, 8, 0, 2);
    ListBox list(12);
    SqlStatement rs = query("SELECT * FROM item_master ORDER BY Item_ID");
    EXPECT_EQ(App::populateItemAdvanceSearchListBox_MultLine(&list, rs), 0);
    ASSERT_EQ(list.ListCount(), 3);
    EXPECT_EQ(list.RowCells(0),
              QStringList({"1001", "Chair", "Chair\n\n\nFamily: Home, Category: Chairs, Color: Red, Size: XL", "RENT", "5",
                           "2", "1", "3", "7", "8", "Hold", "0"}));
    EXPECT_EQ(list.Cell(1, 2), "Table\n\n\nBig one\n\n\nFamily: Home, Category: Chairs, Color:Red, Size:XL");
    EXPECT_EQ(list.Cell(1, 3), "");  // code 6
    EXPECT_EQ(list.Cell(1, 10), "Active");
    EXPECT_EQ(list.Cell(1, 11), "1");
    EXPECT_EQ(list.Cell(2, 3), "");  // no code
    EXPECT_EQ(list.Cell(2, 10), "Active");  // flag 2
}

TEST_F(Populate, OpenRentalsCarryOneMomentAndTheOverdueMark)
{
    ListBox list(10);
    const QString past = modGlobal::toSqlDateTime(modGlobal::nowSeconds() - 3600);
    const QString future = modGlobal::toSqlDateTime(modGlobal::nowSeconds() + 3600);
    const QString justNow = modGlobal::nowSqlDateTime();
    SqlStatement rs = query(
        "SELECT 'ITE1001' AS item_no, 'Tent' AS item_name, '2024-01-01 10:00:00' AS start, ?1 AS sales_inv_rent_end_date, "
        "2 AS qty, 55 AS line_id, '9001' AS inv_no, 'CUS1000' AS cust, 'Ann' AS cust_name "
        "UNION ALL SELECT 'ITE1002', 'Bike', '', ?2, 1, 56, '9002', 'CUS1000', 'Ann' "
        "UNION ALL SELECT 'ITE1003', 'Kayak', '', ?3, 1, 57, '9003', 'CUS1000', 'Ann' "
        "UNION ALL SELECT 'ITE1004', 'Sled', '', '', 1, 58, '9004', 'CUS1000', 'Ann'");
    rs.bindAll(past, future, justNow);
    EXPECT_EQ(App::populateDeDeliveryForm_DeDeliveryList(&list, rs), 0);
    ASSERT_EQ(list.ListCount(), 4);
    EXPECT_EQ(list.RowCells(0).mid(0, 8),
              QStringList({"ITE1001", "Tent", "2024-01-01 10:00:00", past, "2", "55", "9001", "CUS1000"}));
    EXPECT_EQ(column(list, 9), QStringList({"YES", "NO", "YES", "NO"}));
    const QString moment = list.Cell(0, 8);
    EXPECT_EQ(column(list, 8), QStringList(4, moment));
    EXPECT_GE(moment, justNow);
    EXPECT_EQ(moment.size(), 19);
}

TEST_F(Populate, ReturnedLinesTakeTheCustomerFromTheReturnWindow)
{
    frmDeDelivery::instance()->txtCust_No->setText("1000");
    exec("INSERT INTO DeDelivery_Detail (DeDelivery_DTL_ID, Item_No, Item_Name, Rent_Start_Date, Rent_End_Date, "
         "Sales_Inv_Qty, Sales_Inv_DTL_ID, Sales_Inv_No, DeDelivery_Date, Expired_flag, DeDelivery_No) VALUES "
         "(1, 'ITE1001', 'Tent', '2024-03-01 09:30:00', '2024-03-02 09:30:00', 2, 55, '9001', '2024-03-03 08:00:00', 1, 'D1'), "
         "(2, 'ITE1002', 'Bike', '', '2024-03-02 09:30:00', 1, 56, '9002', '2024-03-01 08:00:00', 0, 'D1')");
    ListBox& list = *frmDeDelivery::instance()->lbConfirmedDedeliveryList;
    SqlStatement rs = query("SELECT * FROM DeDelivery_Detail WHERE DeDelivery_No = 'D1' ORDER BY DeDelivery_DTL_ID");
    EXPECT_EQ(App::populateDeDeliveryForm_confirmedDeDeliveryList(&list, rs), 0);
    ASSERT_EQ(list.ListCount(), 2);
    EXPECT_EQ(list.RowCells(0), QStringList({"1001", "Tent", "2024-03-01 09:30:00", "2024-03-02 09:30:00", "2", "55",
                                             "9001", "1000", "2024-03-03 08:00:00", "YES"}));
    EXPECT_EQ(list.Cell(1, 2), "");
    EXPECT_EQ(list.Cell(1, 9), "NO");
    EXPECT_EQ(list.Heading(7), "Cust_ID");
}

TEST(PopupListIndex, SelectsEachEntryUntilOneMatchesIgnoringCase)
{
    PopupMenu menu;
    menu.AddRows({"By Barcode", "By Serial", "by Name", "By Item ID"});
    QStringList passed;
    menu.onChange = [&] { passed << menu.Text(); };
    EXPECT_EQ(modGlobal::get_Popupmenu_ListIndex(&menu, "BY NAME"), 2);
    EXPECT_EQ(menu.ListIndex(), 2);
    EXPECT_EQ(passed, QStringList({"By Barcode", "By Serial", "by Name"}));

    EXPECT_EQ(modGlobal::get_Popupmenu_ListIndex(&menu, "nothing"), 0);
    EXPECT_EQ(menu.ListIndex(), 3);

    PopupMenu empty;
    EXPECT_EQ(modGlobal::get_Popupmenu_ListIndex(&empty, "x"), 0);
    EXPECT_EQ(empty.ListIndex(), -1);
}
