// The import window as a user drives it, with real files: loading, removing rows, the cell check's
// messages, the item and customer imports, and a failed write that leaves the database unchanged.
#include "ExchangeFixture.h"

#include "app/MenuBar1_ui.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PopupMenu.h"

#include <QAction>
#include <QPushButton>
#include <QTest>

namespace {

const QByteArray kItems =
    "1500;B1500;O'Brien's Hat ;3;1005;Hats;P1;1;0;0;desc;fifo;taxable;20;0;;0;;40;SER1;0;;15\n"
    "1501;;Rope;1;1005;Other name;;3;7.5;2.5;;LIFO;EXEMPTED;5;3;Red;4;XL;2.5;;9;Fam;1\n"
    "1502;;Service;4;0;;;5;100;20;;AVERAGE;TAXABLE;50;0;;0;;0;;0;;0\n"
    "1503;;Zero;1;0;;;0;0;0;;FIFO;TAXABLE;1;0;;0;;1;;0;;0\n"
    "1000;;Existing;1;0;;;9;0;0;;FIFO;TAXABLE;1;0;;0;;1;;0;;0\n"
    "1504;;Tent;3.0;0;;;1;0;0;;FIFO;TAXABLE;1;0;;0;;30;;0;;0\n";

class ImportWindow : public ExchangeFixture {
protected:
    frmDataImport* openFromMenu()
    {
        MenuBar1::instance()->mSubDataImport->trigger();
        frmDataImport* w = frmDataImport::existing();
        EXPECT_TRUE(w && w->isVisible());
        return w;
    }

    void load(frmDataImport* w, const QString& name, const QByteArray& bytes)
    {
        writeFile(path(name), bytes);
        answer = path(name);
        QTest::mouseClick(w->cmdOpenFile, Qt::LeftButton);
    }

    static void chooseKind(frmDataImport* w, Qt::Key key)
    {
        QTest::keyClick(w->pmImportType, key);
    }

    static void clickRow(ListBox* grid, int row)
    {
        const QRect cell = grid->visualRect(grid->model()->index(row, 0));
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, cell.center());
    }

    static void pressImport(frmDataImport* w) { QTest::mouseClick(w->cmdImport, Qt::LeftButton); }

    // Each dialog shown, as its message and its explanation.
    QStringList dialogTexts() const
    {
        QStringList texts;
        for (const MessageDialogRequest& d : messages.dialogs())
            texts << d.message << d.explanation;
        return texts;
    }

    // What the database holds of the tables an item import writes.
    static QList<qint64> itemTables()
    {
        return {count("select count(*) from item_master"), count("select count(*) from category_master"),
                count("select count(*) from color_master"), count("select count(*) from size_master"),
                count("select count(*) from Family_master"), count("select count(*) from item_qty_adjust"),
                count("select count(*) from stock_movement")};
    }

    static void addExistingItem()
    {
        exec("INSERT INTO item_master (Item_ID, item_code, item_Name, item_type, stock_in_hand, Last_Update, item_void) "
             "VALUES (1000, 'ITE1000', 'Kept', '1', 0, '2024-01-01 00:00:00', 0)");
    }
};

}  // namespace

TEST_F(ImportWindow, OpensEmptyOnTheItemPageAndSwitchesPagesWithoutTouchingRows)
{
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Data Import");
    EXPECT_EQ(w->size(), QSize(1024, 545));
    EXPECT_EQ(w->pmImportType->ListCount(), 2);
    EXPECT_EQ(w->pmImportType->Text(), "Item");
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_TRUE(w->Listbox1->isVisible());
    EXPECT_EQ(w->Listbox1->columnCount(), 23);
    EXPECT_EQ(w->lbCustomerList->columnCount(), 21);
    EXPECT_EQ(w->Listbox1->Heading(22), "Min Selling Price");
    EXPECT_EQ(w->lbCustomerList->Heading(20), "Shipping.State");
    EXPECT_EQ(w->Listbox1->ListCount(), 0);

    load(w, "items.txt", kItems);
    EXPECT_EQ(w->Listbox1->ListCount(), 6);
    EXPECT_EQ(w->Listbox1->Cell(0, 2), "O'Brien's Hat");

    chooseKind(w, Qt::Key_Down);
    EXPECT_EQ(w->pmImportType->Text(), "Customer");
    EXPECT_EQ(w->PagePanel1->Value(), 1);
    EXPECT_TRUE(w->lbCustomerList->isVisible());
    EXPECT_FALSE(w->Listbox1->isVisible());
    load(w, "customers.txt", "1200;Ann\n1201;Bob\n");
    EXPECT_EQ(w->lbCustomerList->ListCount(), 2);
    EXPECT_EQ(w->Listbox1->ListCount(), 6) << "the other grid keeps its rows";

    // A cancelled dialog leaves both grids as they were; a refused file empties the grid it was
    // to fill, and only that one.
    answer.clear();
    QTest::mouseClick(w->cmdOpenFile, Qt::LeftButton);
    EXPECT_EQ(asked.back().purpose, FileDialogs::Purpose::Open);
    EXPECT_EQ(w->lbCustomerList->ListCount(), 2);
    EXPECT_EQ(w->Listbox1->ListCount(), 6);
    load(w, "latin1.txt", "1300;Zo\xEB\n");
    EXPECT_EQ(messages.boxes(), QStringList{"The file could not be opened: it is not UTF-8 text."});
    EXPECT_EQ(w->lbCustomerList->ListCount(), 0);
    EXPECT_EQ(w->Listbox1->ListCount(), 6);

    chooseKind(w, Qt::Key_Up);
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_EQ(w->Listbox1->ListCount(), 6);
}

TEST_F(ImportWindow, AHeadingRowIsRefusedByNumberAndColumnUntilTheUserDeletesIt)
{
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    const QByteArray heading = "ID;Barcode;Name;Type;Category Code\n";
    load(w, "with heading.csv", heading + kItems);
    ASSERT_EQ(w->Listbox1->ListCount(), 7);
    const QList<qint64> before = itemTables();

    // Backspace or Delete with no row selected does nothing.
    QTest::keyClick(w->Listbox1, Qt::Key_Backspace);
    QTest::keyClick(w->Listbox1, Qt::Key_Delete);
    EXPECT_EQ(w->Listbox1->ListCount(), 7);

    pressImport(w);
    EXPECT_EQ(w->Listbox1->ListIndex(), 0);
    EXPECT_EQ(dialogTexts(),
              (QStringList{"Row 1, column \"ID\": the cell must hold a whole number from 1 to 2147483647.",
                           "Nothing was imported."}));
    EXPECT_EQ(itemTables(), before);

    // A bad cell further down stops the whole grid as well.
    clickRow(w->Listbox1, 0);
    EXPECT_EQ(w->Listbox1->ListIndex(), 0);
    QTest::keyClick(w->Listbox1, Qt::Key_Delete);
    ASSERT_EQ(w->Listbox1->ListCount(), 6);
    EXPECT_EQ(w->Listbox1->Cell(0, 0), "1500");
    w->Listbox1->setCell(4, 11, "NEWEST");  // as if the file said so
    messages.clear();
    pressImport(w);
    EXPECT_EQ(w->Listbox1->ListIndex(), 4);
    EXPECT_EQ(messages.dialogMessages(),
              QStringList{"Row 5, column \"Costing Type\": the cell must hold one of FIFO, LIFO, AVERAGE."});
    EXPECT_EQ(itemTables(), before);
}

TEST_F(ImportWindow, ARentRowAboveOneUnitShowsTheRentalMessage)
{
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    load(w, "rent.csv", kItems + "1600;;Big tent;3;0;;;2;0;0;;FIFO;TAXABLE;1;0;;0;;30;;0;;0\n");
    pressImport(w);
    EXPECT_EQ(w->Listbox1->ListIndex(), 6);
    EXPECT_EQ(dialogTexts(), (QStringList{"The rental item qty cannot be larger than 1 ?",
                                          "All item for rental must have their own item ID"}));
    EXPECT_EQ(count("select count(*) from item_master"), 0);
}

TEST_F(ImportWindow, ItemsCreateTheirReferencesAndOpeningStockAndASecondImportAddsNothing)
{
    addExistingItem();
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    load(w, "items.txt", kItems);
    pressImport(w);
    // The row of the existing item is skipped, and the user is told which.
    EXPECT_EQ(dialogTexts(), (QStringList{"5 of 6 items were stored.",
                                          "Skipped because its ID exists already: 1000."}));
    EXPECT_EQ(w->Listbox1->ListCount(), 6);

    EXPECT_EQ(row("select item_code, item_Name, item_type, Rel_item_group_no, stock_in_hand, costing_type, taxtype, "
                  "category_code, category_name, PO_cost, item_Barcode, Allow_editing, item_void "
                  "from item_master where Item_ID = 1500"),
              QStringList({"ITE1500", "O Brien s Hat", "3", "1500", "1", "fifo", "taxable", "1005", "Hats", "40.0",
                           "B1500", "1", "0"}));
    // A service item keeps no stock figures.
    EXPECT_EQ(row("select stock_in_hand, stock_amount, average_cost from item_master where Item_ID = 1502"),
              QStringList({"0", "0.0", "0.0"}));
    EXPECT_EQ(row("select item_Name from item_master where Item_ID = 1000"), QStringList{"Kept"});
    EXPECT_EQ(row("select item_type from item_master where Item_ID = 1504"), QStringList{"3"});

    // References: made once, from the first row that names them; a code of 0 makes none.
    EXPECT_EQ(row("select category_ID, category_code, Category_name, Category_description from category_master"),
              QStringList({"1005", "CAM1005", "Hats", ""}));
    EXPECT_EQ(row("select color_code, Color_name from color_master where color_ID = 3"), QStringList({"COM3", "Red"}));
    EXPECT_EQ(row("select size_code, size_name from size_master where Size_ID = 4"), QStringList({"SIM4", "XL"}));
    EXPECT_EQ(row("select Family_code, Family_name from Family_master where Family_ID = 9"),
              QStringList({"FAM9", "Fam"}));
    EXPECT_EQ(count("select count(*) from category_master"), 1);
    EXPECT_EQ(count("select (select count(*) from color_master) + (select count(*) from size_master) + "
                    "(select count(*) from Family_master)"),
              3);

    // Opening stock: a stock item one unit a row, a rent item one unit; nothing for others.
    EXPECT_EQ(count("select count(*) from item_qty_adjust"), 3);
    const QStringList rope = row("select Adjust_Code, adjust_type, in_qty, in_price, in_amount from item_qty_adjust "
                                 "where item_code = 'ITE1501'");
    ASSERT_EQ(rope.size(), 5);
    EXPECT_EQ(rope.mid(1), QStringList({"IN", "3", "2.5", "7.5"}));
    EXPECT_EQ(count("select count(*) from stock_movement where item_code = 'ITE1501' and in_price = 2.5 and "
                    "Document_no = ?1 and Stock_Movement_Ref = ?1 and Document_type = 'IN'",
                    {rope[0]}),
              3);
    EXPECT_EQ(row("select in_qty, in_price, in_amount from item_qty_adjust where item_code = 'ITE1500'"),
              QStringList({"1", "40.0", "40.0"}));
    EXPECT_EQ(count("select count(*) from stock_movement where item_code = 'ITE1500' and in_price = 40"), 1);
    EXPECT_EQ(count("select count(*) from stock_movement where item_code = 'ITE1504'"), 1);
    EXPECT_EQ(count("select count(*) from stock_movement"), 5);

    const QList<qint64> after = itemTables();
    messages.clear();
    pressImport(w);
    EXPECT_EQ(dialogTexts(),
              (QStringList{"No item was stored.",
                           "Skipped because their ID exists already: 1500, 1501, 1502, 1503, 1000, 1504."}));
    EXPECT_EQ(itemTables(), after);
}

TEST_F(ImportWindow, CustomersGetTheFixedValuesAndExistingIdsAreSkipped)
{
    exec("INSERT INTO company_master (company_ID, Currency_symbol) VALUES (100, 'HK$')");
    exec("INSERT INTO customer_master (Customer_ID, Customer_Code, Customer_Name) VALUES (1000, 'CUC1000', 'CASH')");
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    QTest::keyClick(w->pmImportType, Qt::Key_Down);
    load(w, "customers.csv",
         "1200;Ann;Street 1;City;ST;999;Land;123;456;a@b.c;Cont;789;rock'n'roll;Co;SCo;SName;SAddr;SP;SC;SCountry;"
         "SState\r\n"
         "0012;  Bob  \r\n"
         "1000;Cash again\r\n"
         "1200;Dup\r\n");
    ASSERT_EQ(w->lbCustomerList->ListCount(), 4);
    pressImport(w);
    EXPECT_EQ(dialogTexts(), (QStringList{"2 of 4 customers were stored.",
                                          "Skipped because their ID exists already: 1000, 1200."}));
    EXPECT_EQ(count("select count(*) from customer_master"), 3);
    EXPECT_EQ(row("select Customer_Code, Customer_Name, Customer_Address, customer_comments, "
                  "customer_shipping_state, Country_ID, Payment_Term_ID, foreign_currency_flag, currency_code, "
                  "customer_currency_code, currency_symbol, Customer_Payment_Type, employee_ID, allow_delete_flag, "
                  "customer_inactive_flag, Customer_Barcode from customer_master where Customer_ID = 1200"),
              QStringList({"CUC1200", "Ann", "Street 1", "rock n roll", "SState", "1", "1", "1", "CUR1000", "CUR1000",
                           "HK$", "NOT DEFINE YET", "NOT DEFINE YET", "1", "0", ""}));
    EXPECT_FALSE(row("select last_update from customer_master where Customer_ID = 1200").value(0).isEmpty());
    EXPECT_EQ(row("select Customer_Code, Customer_Name from customer_master where Customer_ID = 12"),
              QStringList({"CUC12", "Bob"}));
    EXPECT_EQ(row("select Customer_Name from customer_master where Customer_ID = 1000"), QStringList{"CASH"});
}

TEST_F(ImportWindow, AWriteFailingPartwayLeavesTheDatabaseUnchanged)
{
    addExistingItem();
    exec("CREATE TRIGGER refuse_1503 BEFORE INSERT ON item_master WHEN NEW.Item_ID = 1503 "
         "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
    const QList<qint64> before = itemTables();
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    load(w, "items.txt", kItems);
    pressImport(w);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].message, "Row 4 could not be written. Nothing was imported.");
    EXPECT_EQ(w->Listbox1->ListIndex(), 3);
    EXPECT_EQ(itemTables(), before);
    EXPECT_TRUE(w->cmdImport->isEnabled());
    EXPECT_TRUE(w->cmdOpenFile->isEnabled());
}

TEST_F(ImportWindow, ABigBatchIsOneTransaction)
{
    QByteArray file;
    const int rows = 3000;
    for (int i = 0; i < rows; ++i)
        file += QByteArray::number(2000 + i) + ";;Item " + QByteArray::number(i) + ";1;" +
                QByteArray::number(1 + i % 50) + ";Cat;;2;0;0;;FIFO;TAXABLE;1;" + QByteArray::number(i % 7) +
                ";C;0;;1.5;;0;;0\n";
    exec("CREATE TRIGGER refuse_last BEFORE INSERT ON item_master WHEN NEW.Item_ID = 4999 "
         "BEGIN SELECT RAISE(ABORT, 'refused by test'); END");
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    load(w, "big.csv", file);
    ASSERT_EQ(w->Listbox1->ListCount(), rows);
    pressImport(w);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Row 3000 could not be written. Nothing was imported."});
    EXPECT_EQ(itemTables(), QList<qint64>({0, 0, 0, 0, 0, 0, 0}));

    exec("DROP TRIGGER refuse_last");
    messages.clear();
    pressImport(w);
    EXPECT_EQ(dialogTexts(), (QStringList{"Import items process success",
                                          "3000 items were stored."}));
    EXPECT_EQ(itemTables(), QList<qint64>({rows, 50, 6, 0, 0, rows, 2 * rows}));
}

TEST_F(ImportWindow, ACashierAnEmptyGridAndEscChangeNothing)
{
    frmDataImport* w = openFromMenu();
    ASSERT_TRUE(w);
    pressImport(w);  // empty grid
    EXPECT_EQ(messages.dialogMessages(), QStringList{"There is nothing to import."});
    messages.clear();

    load(w, "items.txt", kItems);
    Session::logIn(1001, QStringLiteral("Cashier"));
    pressImport(w);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Only administrator can import data."});
    EXPECT_EQ(count("select count(*) from item_master"), 0);

    QTest::keyClick(w->Listbox1, Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(frmDataImport::existing(), nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Session::logIn(1000, QStringLiteral("Owner"));
    w = openFromMenu();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->Listbox1->ListCount(), 0) << "a new window starts empty";
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    EXPECT_FALSE(w->isVisible());
}

TEST_F(ImportWindow, AfterARefusedFileImportHasNothingToImportAndSaysSo)
{
    struct Case {
        const char* name;
        bool customers;
        QByteArray refused;  // empty: a sparse file just above the size limit
        const char* box;
    };
    const Case cases[] = {
        {"items, not UTF-8", false, "1600;;Zo\xEB;1;0;;;0;0;0;;FIFO;TAXABLE;1;0;;0;;1;;0;;0\n",
         "The file could not be opened: it is not UTF-8 text."},
        {"items, too large", false, QByteArray(), "The file could not be opened: it is larger than 64 MiB."},
        {"customers, holds NUL bytes", true, QByteArray("1300;Ann\n\0\0", 11),
         "The file could not be opened: it is not a text file."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        frmDataImport* w = openFromMenu();
        ASSERT_TRUE(w);
        if (c.customers)
            chooseKind(w, Qt::Key_Down);
        ListBox* grid = c.customers ? w->lbCustomerList : w->Listbox1;
        ASSERT_TRUE(grid->isVisible());
        if (c.customers)
            load(w, "good.csv", "1200;Ann\n1201;Bob\n");
        else
            load(w, "good.csv", kItems);
        ASSERT_GT(grid->ListCount(), 0);

        if (c.refused.isEmpty()) {
            writeFile(path("big.csv"), kItems);
            ASSERT_TRUE(QFile::resize(path("big.csv"), DataImport::kMaxFileBytes + (1 << 20)));
            answer = path("big.csv");
            QTest::mouseClick(w->cmdOpenFile, Qt::LeftButton);
        } else {
            load(w, "refused.csv", c.refused);
        }
        EXPECT_EQ(messages.boxes(), QStringList{c.box});
        EXPECT_EQ(grid->ListCount(), 0) << "the earlier file's rows are gone";

        pressImport(w);
        EXPECT_EQ(dialogTexts(),
                  (QStringList{"There is nothing to import.",
                               "Open a file first: its rows are shown in the grid and imported from there."}));
        EXPECT_EQ(itemTables(), QList<qint64>({0, 0, 0, 0, 0, 0, 0}));
        EXPECT_EQ(count("select count(*) from customer_master"), 0);

        QTest::mouseClick(w->cmdExit, Qt::LeftButton);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        messages.clear();
    }
}
