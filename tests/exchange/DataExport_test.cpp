// The export file: each kind's header and conversions, the range ends, appending, and failures that
// leave the chosen file as it was.
#include "ExchangeFixture.h"

#include "exchange/DataExport.h"

#include <QFileInfo>

namespace {

const QString kFirst = QStringLiteral("2024-03-01");
const QString kLast = QStringLiteral("2024-03-31");
const QString kInRange = QStringLiteral("2024-03-10 12:00:00");

class ExportFile : public ExchangeFixture {
protected:
    QByteArray exported(const QString& kind, const QString& name)
    {
        const DataExport::Outcome o = DataExport::exportKind(kind, kFirst, kLast, path(name));
        EXPECT_EQ(o.status, DataExport::Outcome::Done) << kind.toStdString();
        return readAll(path(name));
    }
};

struct KindCase {
    const char* kind;
    const char* insert;
    QVariantList values;
    const char* line;  // the one row expected after the header
};

}  // namespace

TEST_F(ExportFile, EveryKindWritesItsHeaderAndConvertedColumns)
{
    const QString t = kInRange;
    const KindCase cases[] = {
        {"Item",
         "INSERT INTO item_master (Item_ID, item_Barcode, item_Name, item_type, category_code, category_name, part_no, "
         "stock_in_hand, stock_amount, purchase_order_qty, average_cost, item_desc, sold_qty, costing_type, vendor_code, "
         "taxtype, sellingPrice, Booked_Qty, color_code, color_name, size_code, size_name, PO_cost, item_serial, "
         "family_code, family_name, Min_Selling_Price, Last_Update, item_void) VALUES (1005, 'B;1', ?1, '3', 7, 'Cat', "
         "'P1', 4, 0.5, 2, 12.5, ?2, 1, 'FIFO', 'V9', 'TAXABLE', 20, 0, 3, 'Red', 0, '', 10, 'S1', 2, 'Fam', 15, ?3, 0)",
         {QStringLiteral("Crème\r\nbrûlée"), QStringLiteral("line1\nline2\rline3"), t},
         "1005;B,1;Crème brûlée;3;7;Cat;P1;4;.50;2;12.50;line1 line2 line3;1;FIFO;V9;TAXABLE;20.00;0;3;Red;0;;10.00;S1;"
         "2;Fam;15.00;2024-03-10 12:00:00"},
        {"Invoice",
         "INSERT INTO sales_invoice_master (Sales_Inv_Id, Customer_Code, Customer_Name, Sales_Inv_FC_SubTotal, "
         "Sales_Inv_FC_Disc_Amount, Sales_Inv_FC_Tax_Amount, Sales_Inv_FC_Total_Amount, Sales_Inv_Disc_Percent, "
         "Sales_Inv_Tax_Percent, Sales_Inv_Comments, Paid_FC_Amount, Balance_Amount, Last_Update, TaxCode, TaxDesc) "
         "VALUES (1000, 'CUC1000', 'Ann', 100, 5, 9.5, 104.5, 5, 10, 'note', 50, 54.5, ?1, '1000', 'VAT')",
         {t}, "1000;CUC1000;Ann;100.00;5.00;9.50;104.50;5.00;10.00;note;50.00;54.50;2024-03-10 12:00:00;1000;VAT"},
        {"Booking",
         "INSERT INTO booking_master (Booking_Id, Customer_Code, Customer_Name, Booking_FC_SubTotal, "
         "booking_FC_Disc_Amount, Booking_FC_Tax_Amount, Booking_FC_Total_Amount, Booking_Disc_Percent, "
         "Booking_Tax_Percent, Booking_Comments, Paid_FC_Amount, Balance_Amount, Last_Update, TaxCode, TaxDesc) "
         "VALUES (1001, 'CUC1000', 'Ann', 10, 0, 1, 11, 0, 10, NULL, 0, 11, ?1, '1000', 'VAT')",
         {t}, "1001;CUC1000;Ann;10.00;.00;1.00;11.00;.00;10.00;;.00;11.00;2024-03-10 12:00:00;1000;VAT"},
        {"PO",
         "INSERT INTO LPO_master (LPO_identity, Vendor_code, vendor_name, LPO_comments, lpo_fc_subtotal, "
         "lpo_fc_discount_amount, LPO_fc_total_Amount, LPO_TaxAmount, LPO_taxRate, lpo_discount_percent, taxcode, "
         "taxDescription, last_update) VALUES (1002, 'VEN1000', 'Acme', 'c', 10, 1, 9.9, 0.9, 10, 10, '1000', 'VAT', ?1)",
         {t}, "1002;VEN1000;Acme;c;10.00;1.00;9.90;.90;10.00;10.00;1000;VAT;2024-03-10 12:00:00"},
        {"Sale Detail",
         "INSERT INTO sales_invoice_detail (Sales_Inv_No, Item_No, Item_Name, Sales_Inv_Qty, Return_Qty, "
         "Sales_Inv_FC_Unit_Price, Sales_Inv_Dtl_FC_Disc_Amount, TaxType, Delivery_Flag, Delivery_Ref_No, Last_Update) "
         "VALUES ('INV1000', 'ITE1005', 'Hat', 2, 1, 10, 2, 'TAXABLE', 'STOCK_SALES', 'BKG1', ?1), "
         "('INV1000', 'ITE1005', 'Hat', 1, 0, 10, 0, 'TAXABLE', 'REFUND_STOCK', '', ?1)",
         {t}, "INV1000;ITE1005;Hat;2.00;1.00;10.00;10.00;2.00;TAXABLE;STOCK_SALES;BKG1;2024-03-10 12:00:00"},
        {"Booking Detail",
         "INSERT INTO booking_detail (Booking_No, Item_No, Item_Name, Booking_Qty, Return_Qty, Booking_FC_Unit_Price, "
         "Booking_Dtl_FC_Disc_Amount, TaxType, Booking_Flag, Invoice_Ref_No, Last_Update) "
         "VALUES ('BKG1001', 'ITE1', 'Tent', 1, 3, 10, 0, 'EXEMPTED', 'RENT_SALES', '', ?1), "
         "('BKG1001', 'ITE1', 'Tent', 1, 0, 10, 0, 'EXEMPTED', 'REFUND_RENT_SALES', '', ?1)",
         {t}, "BKG1001;ITE1;Tent;1.00;3.00;10.00;-20.00;.00;EXEMPTED;RENT_SALES;;2024-03-10 12:00:00"},
        {"PO Detail",
         "INSERT INTO LPO_Detail (lpo_no, item_code, item_desc, lpo_qty, void_qty, LPO_unit_price, "
         "LPO_FC_item_discount_amount, taxtype, item_type, item_part_no, last_update) "
         "VALUES ('LPO1002', 'ITE1', 'Rope', 5, 0, 2, 0, 'TAXABLE', 'STOCK_SALES', 'PN', ?1), "
         "('LPO1002', 'ITE1', 'Rope', 5, 5, 2, 0, 'TAXABLE', 'REFUND_STOCK_SALES', 'PN', ?1)",
         {t}, "LPO1002;ITE1;Rope;5.00;.00;2.00;10.00;.00;TAXABLE;STOCK_SALES;PN;2024-03-10 12:00:00"},
        {"Customer",
         "INSERT INTO customer_master (Customer_ID, Customer_Code, Customer_Name, Customer_Address, Customer_Email, "
         "customer_shipping_state, last_update) VALUES (1000, 'CUC1000', 'Ånn', ?1, 'a@b.c', 'SS', ?2)",
         {QStringLiteral("Street 1;\r\nTown"), t},
         "1000;Ånn;Street 1, Town;;;;;;;a@b.c;;;;;;;;;;;SS;2024-03-10 12:00:00"},
        {"User",
         "INSERT INTO user_master (user_identity, user_id, user_name, user_password, user_desc, User_email, cashierflag, "
         "last_update, void_flag) VALUES (1002, 'maria', 'Maria', 'hash-of-maria', 'Floor', 'm@x.y', 1, ?1, 0), "
         "(1003, 'gone', 'Gone', 'hash-of-gone', '', '', 1, ?1, 1)",
         {t}, "1002;Maria;Floor;m@x.y;2024-03-10 12:00:00"},
        {"Vendor",
         "INSERT INTO vendor_master (vendor_id, vendor_name, vendor_Fax, vendor_comments, last_update) "
         "VALUES (1000, 'Acme', 'F', 'x;y', ?1)",
         {t}, "1000;Acme;;;;;;;F;;;;x,y;2024-03-10 12:00:00"},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.kind);
        exec(c.insert, c.values);
        const QString kind = QString::fromLatin1(c.kind);
        const QByteArray bytes = exported(kind.toLower(), kind + QStringLiteral(".csv"));  // the kind ignores case
        const QByteArray expected = DataExport::headerLine(kind).toUtf8() + '\n' + QByteArray(c.line) + '\n';
        EXPECT_EQ(bytes, expected);
        const QList<QByteArray> lines = bytes.split('\n');
        EXPECT_EQ(lines[0].count(';'), lines[1].count(';'));
        EXPECT_FALSE(bytes.contains("hash-of")) << "no password leaves the database";
        EXPECT_EQ(QFileInfo(path(kind + QStringLiteral(".csv"))).permissions().toInt() & 0x0077, 0);
    }
    EXPECT_EQ(DataExport::headerLine("Item").count(';') + 1, 28);
    EXPECT_EQ(DataExport::headerLine("Customer").count(';') + 1, 22);
    EXPECT_EQ(DataExport::headerLine("Vendor").count(';') + 1, 14);
    EXPECT_EQ(DataExport::headerLine("PO").count(';') + 1, 13);
    EXPECT_EQ(DataExport::headerLine("Invoice").count(';') + 1, 15);
}

TEST_F(ExportFile, RangeTakesBothEndDaysWholeAndLeavesOutDeletedItems)
{
    const char* insert = "INSERT INTO item_master (Item_ID, item_Name, item_type, Last_Update, item_void) VALUES (?1, ?2, '1', ?3, ?4)";
    exec(insert, {1, "before", "2024-02-29 23:59:59", 0});
    exec(insert, {2, "first", "2024-03-01 00:00:00", 0});
    exec(insert, {3, "last", "2024-03-31 23:59:59", 0});
    exec(insert, {4, "after", "2024-04-01 00:00:00", 0});
    exec(insert, {5, "deleted", "2024-03-10 00:00:00", 1});
    const QList<QByteArray> lines = exported("Item", "items.csv").split('\n');
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[1].startsWith("2;;first;1;"));
    EXPECT_TRUE(lines[2].startsWith("3;;last;1;"));
    EXPECT_EQ(lines[3], "");

    // A first day after the last selects nothing: the header alone.
    const DataExport::Outcome o = DataExport::exportKind("Item", kLast, kFirst, path("none.csv"));
    EXPECT_EQ(o.status, DataExport::Outcome::Done);
    EXPECT_EQ(readAll(path("none.csv")), DataExport::headerLine("Item").toUtf8() + '\n');
}

TEST_F(ExportFile, AppendingKeepsTheOldContentAndEndsAnUnfinishedLastLineFirst)
{
    exec("INSERT INTO vendor_master (vendor_id, vendor_name, last_update) VALUES (1000, 'Acme', ?1)", {kInRange});
    const QByteArray line = "1000;Acme;;;;;;;;;;;;2024-03-10 12:00:00\n";
    const QByteArray block = DataExport::headerLine("Vendor").toUtf8() + '\n' + line;

    writeFile(path("open.csv"), "old;line");  // no final line end
    exported("Vendor", "open.csv");
    EXPECT_EQ(readAll(path("open.csv")), "old;line\n" + block);

    // A second export of the same kind appends a second header and its rows.
    exported("Vendor", "open.csv");
    EXPECT_EQ(readAll(path("open.csv")), "old;line\n" + block + block);
}

TEST_F(ExportFile, FailedExportLeavesTheChosenFileAsItWasAndMakesNone)
{
    exec("INSERT INTO LPO_Detail (lpo_no, item_type, last_update) VALUES ('LPO1', 'STOCK_SALES', ?1)", {kInRange});
    writeFile(path("kept.csv"), "earlier export\n");
    QFile::setPermissions(path("kept.csv"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup);
    exec("ALTER TABLE LPO_Detail RENAME TO LPO_Detail_elsewhere");

    DataExport::Outcome o = DataExport::exportKind("PO Detail", kFirst, kLast, path("kept.csv"));
    EXPECT_EQ(o.status, DataExport::Outcome::QueryFailed);
    EXPECT_EQ(readAll(path("kept.csv")), "earlier export\n");
    EXPECT_TRUE(QFileInfo(path("kept.csv")).permissions() & QFileDevice::ReadGroup) << "not even replaced";
    o = DataExport::exportKind("PO Detail", kFirst, kLast, path("new.csv"));
    EXPECT_EQ(o.status, DataExport::Outcome::QueryFailed);
    EXPECT_FALSE(QFile::exists(path("new.csv")));
    EXPECT_TRUE(install.logText().contains("frmDataExport.cmdExport() : Database Error: "));

    // A file that cannot be written: a missing folder, or a folder in place of the file.
    o = DataExport::exportKind("Vendor", kFirst, kLast, path("missing/vendors.csv"));
    EXPECT_EQ(o.status, DataExport::Outcome::FileFailed);
    EXPECT_FALSE(QFile::exists(path("missing/vendors.csv")));
    ASSERT_TRUE(QDir(files.path()).mkdir("folder.csv"));
    o = DataExport::exportKind("Vendor", kFirst, kLast, path("folder.csv"));
    EXPECT_EQ(o.status, DataExport::Outcome::FileFailed);
    EXPECT_TRUE(QFileInfo(path("folder.csv")).isDir());
}
