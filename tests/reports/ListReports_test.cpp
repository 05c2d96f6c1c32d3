// Item List 2, the customer list, the rent return and goods receive reports and the item
// reservation list on every paper, read from what they drew.
#include "ListReportFixture.h"

#include "data/modDBE_reservation.h"
#include "reports/documents/ListReports.h"
#include "reports/documents/ReportBuilders.h"

using namespace listdoc;

namespace {

// Every text of the report, one blank between lines: a wrapped cell reads as one text again.
QString joined(const VedozAzuzov& report)
{
    return allTexts(report).join(QLatin1Char(' '));
}

struct Papers {
    modDBE::ListBuilder a4, a5, roll80, roll57;
};

class ListReports : public ListReportTest {
protected:
    static void addCustomer(int id, const QString& company, const QString& name, const QString& email)
    {
        exec(QStringLiteral("INSERT INTO customer_master (Customer_ID, customer_code, Customer_Company, "
                            "Customer_Name, Customer_Phone, Customer_Fax, Customer_Email) VALUES (%1, 'CUC%1', "
                            "'%2', '%3', '555-%1', 'F%1', '%4');")
                 .arg(id)
                 .arg(company, name, email));
    }

    static void addReturn(const QString& item, const QString& name, const QString& start, const QString& end,
                          const QString& returned, const QString& invoice, const QString& remark)
    {
        exec(QStringLiteral("INSERT INTO DeDelivery_Detail (Item_No, Item_Name, Rent_Start_Date, Rent_End_Date, "
                            "DeDelivery_Date, Sales_Inv_No, dedelivery_dtl_remark) VALUES ('%1', '%2', '%3', '%4', "
                            "'%5', '%6', '%7');")
                 .arg(item, name, start, end, returned, invoice, remark));
    }

    static void addReceived(const QString& item, const QString& desc, const QString& arrived, int qty,
                            const QString& po, const QString& delivery, const QString& remark)
    {
        exec(QStringLiteral("INSERT INTO goods_receive_detail (item_code, item_desc, last_update, grn_qty, lpo_no, "
                            "vendor_delivery_no, grn_remark) VALUES ('%1', '%2', '%3', %4, '%5', '%6', '%7');")
                 .arg(item, desc, arrived)
                 .arg(qty)
                 .arg(po, delivery, remark));
    }

    static void addInvoiceLine(const QString& invoice, const QString& item, int returned, const QString& flag,
                               const QString& start, const QString& end)
    {
        exec(QStringLiteral("INSERT INTO sales_invoice_detail (Sales_Inv_No, Item_No, Return_Qty, Delivery_Flag, "
                            "Sales_Inv_Rent_Start_Date, Sales_Inv_Rent_End_Date) VALUES ('%1', '%2', %3, '%4', "
                            "'%5', '%6');")
                 .arg(invoice, item)
                 .arg(returned)
                 .arg(flag, start, end));
    }

    // `invoiceRef` "NULL" stores NULL.
    static void addBookingLine(const QString& booking, const QString& item, const QString& flag,
                               const QString& invoiceRef, const QString& start, const QString& end)
    {
        exec(QStringLiteral("INSERT INTO booking_detail (Booking_No, Item_No, Booking_Flag, Invoice_Ref_No, "
                            "Booking_Rent_Start_Date, Booking_Rent_End_Date) VALUES ('%1', '%2', '%3', %4, '%5', "
                            "'%6');")
                 .arg(booking, item, flag,
                      invoiceRef == QLatin1String("NULL") ? invoiceRef : QLatin1Char('\'') + invoiceRef + '\'',
                      start, end));
    }
};

const Papers kItemList2{&modDBE::setReport_Item_List_2_A4, &modDBE::setReport_Item_List_2_A5,
                        &modDBE::setReport_Item_List_2_72, &modDBE::setReport_Item_List_2_60};
const Papers kCustomers{&modDBE::setReport_Customer_List_A4, &modDBE::setReport_Customer_List_A5,
                        &modDBE::setReport_Customer_List_72, &modDBE::setReport_Customer_List_60};
const Papers kReturns{&modDBE::setReport_DeDelivery_A4, &modDBE::setReport_DeDelivery_A5,
                      &modDBE::setReport_DeDelivery_72, &modDBE::setReport_DeDelivery_60};
const Papers kReceived{&modDBE::setReport_Goods_Receive_Detail_A4, &modDBE::setReport_Goods_Receive_Detail_A5,
                       &modDBE::setReport_Goods_Receive_Detail_72, &modDBE::setReport_Goods_Receive_Detail_60};
const Papers kReserved{&modDBE::setReport_Item_Reserve_List_A4, &modDBE::setReport_Item_Reserve_List_A5,
                       &modDBE::setReport_Item_Reserve_List_72, &modDBE::setReport_Item_Reserve_List_60};

// Builds on a fresh select and checks the frame every list shares: finished, zoom, letterhead.
void build(modDBE::ListBuilder builder, const QString& sql, VedozAzuzov& report, const QString& title,
           bool roll)
{
    SqlStatement set = select(sql);
    EXPECT_EQ(builder(set, false, report, 7), 0);
    ASSERT_TRUE(report.state().finished) << title.toStdString();
    EXPECT_EQ(report.preview().zoom, roll ? 100 : 50);
    EXPECT_FALSE(set.next());  // left at its end
    const ReportPage& page = report.page(0);
    if (roll) {
        EXPECT_EQ(rowOf(page, "Tavlora Rentals"), QStringList{"Tavlora Rentals"});
        EXPECT_EQ(rowOf(page, title), QStringList{title});
        EXPECT_EQ(rowOf(page, printDate()), QStringList{printDate()});
    } else {
        EXPECT_EQ(rowOf(page, "Tavlora Rentals"), (QStringList{"Tavlora Rentals", title}));
        EXPECT_EQ(rowOf(page, "Quay 4"), (QStringList{"Quay 4", printDate()}));
    }
}

}  // namespace

TEST_F(ListReports, ItemList2OnSheetsAndRolls)
{
    addItem(2001, "Tent", 4);
    addItem(2002, "Chair", 0, 0, 0);
    const QString sql = QStringLiteral("select * from item_master order by Item_ID");
    for (modDBE::ListBuilder sheet : {kItemList2.a4, kItemList2.a5}) {
        VedozAzuzov report;
        build(sheet, sql, report, "Item List 2", false);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "ID"),
                  (QStringList{"ID", "Item Name", "Family", "Category", "Serial No", "Barcode", "In", "Part No"}));
        EXPECT_EQ(rowOf(page, "2001"), (QStringList{"2001", "Tent", "Outdoor", "Tents", "S2001", "B2001", "4", "P-1"}));
        EXPECT_EQ(rowOf(page, "2002"), (QStringList{"2002", "Chair", "S2002", "B2002", "0", "P-1"}));
        EXPECT_TRUE(find(page, "S2001")->bold);
        EXPECT_EQ(shadeOfRow(page, "2001"), kWhite);
        EXPECT_EQ(shadeOfRow(page, "2002"), kGrey);
    }
    for (modDBE::ListBuilder roll : {kItemList2.roll80, kItemList2.roll57}) {
        VedozAzuzov report;
        build(roll, sql, report, "Item List 2", true);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "Item Name"), (QStringList{"Item Name", "Serial No", "Barcode", "Part No"}));
        EXPECT_EQ(rowOf(page, "Chair"), (QStringList{"Chair", "S2002", "B2002", "P-1"}));
        EXPECT_FALSE(find(page, "Chair")->bold);
        EXPECT_EQ(shadeOfRow(page, "Chair"), kWhite);
    }
}

TEST_F(ListReports, CustomerListOnSheetsAndRolls)
{
    addCustomer(1000, "Cash", "CASH", "");
    addCustomer(1001, "Berg GmbH", "Ada Berg", "ada@berg.test");
    addCustomer(1002, "Kern", "Olaf Kern", "o@kern.test");
    const QString sql = QStringLiteral("select * from customer_master order by Customer_ID");
    for (modDBE::ListBuilder sheet : {kCustomers.a4, kCustomers.a5}) {
        VedozAzuzov report;
        build(sheet, sql, report, "Customer List", false);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "ID"), (QStringList{"ID", "Company Name", "Contact Name", "Phone", "Fax", "Email"}));
        EXPECT_EQ(rowOf(page, "1000"), (QStringList{"1000", "Cash", "CASH", "555-1000", "F1000"}));
        EXPECT_EQ(rowOf(page, "1001"),
                  (QStringList{"1001", "Berg GmbH", "Ada Berg", "555-1001", "F1001", "ada@berg.test"}));
        const QColor shades[] = {kWhite, kGrey, kWhite};
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(shadeOfRow(page, QString::number(1000 + i)), shades[i]);
    }
    const std::pair<modDBE::ListBuilder, QStringList> rolls[] = {
        {kCustomers.roll80, {"ID", "Company Name", "Contact", "Email"}},
        {kCustomers.roll57, {"ID", "Company", "Contact", "Email"}}};
    for (const auto& [roll, headings] : rolls) {
        VedozAzuzov report;
        build(roll, sql, report, "Customer List", true);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "ID"), headings);
        EXPECT_EQ(rowOf(page, "1002").mid(0, 3), (QStringList{"1002", "Kern", "Olaf Kern"}));
        EXPECT_EQ(shadeOfRow(page, "1001"), kWhite);
        // The customer rolls start 0.5 mm under the header picture.
        EXPECT_EQ(find(page, "Tavlora Rentals")->top >= report.state().MarginTop + report.mm2px(0.5), true);
        EXPECT_LT(find(page, "Tavlora Rentals")->top, report.state().MarginTop + report.mm2px(2));
    }
}

TEST_F(ListReports, RentReturnReportCodesDatesAndShades)
{
    addReturn("ITE1005", "Tent", "2024-03-01 10:00:00", "2024-03-03 10:00:00", "2024-03-03 09:15:00", "INV1023",
              "Torn");
    addReturn("ITE", "Chair", "not a date", "", "2024-03-04 08:00:00", "IN", "");
    const QString sql = QStringLiteral("select * from DeDelivery_Detail order by DeDelivery_DTL_ID");
    for (modDBE::ListBuilder sheet : {kReturns.a4, kReturns.a5}) {
        VedozAzuzov report;
        build(sheet, sql, report, "Rent Return Report", false);
        const ReportPage& page = report.page(0);
        const QString all = joined(report);
        EXPECT_TRUE(all.contains("ID Item Name Rent Date Range Return Date Invoice No Remark"));
        EXPECT_TRUE(all.contains("1005 Tent From : 2024-03-01 10:00:00 To : 2024-03-03 10:00:00 2024-03-03 09:15:00 "
                                 "1023 Torn"))
            << all.toStdString();
        // A code of three characters or fewer and unreadable dates print empty.
        EXPECT_TRUE(all.contains("Chair From :  To :  2024-03-04 08:00:00")) << all.toStdString();
        EXPECT_EQ(shadeOfRow(page, "1005"), kWhite);
        EXPECT_EQ(shadeOfRow(page, "Chair"), kGrey);
    }
    for (modDBE::ListBuilder roll : {kReturns.roll80, kReturns.roll57}) {
        VedozAzuzov report;
        build(roll, sql, report, "Rent Return Report", true);
        const QString all = joined(report);
        EXPECT_TRUE(all.contains("Item Name Return Date Tent 2024-03-03 09:15:00 Chair 2024-03-04 08:00:00"))
            << all.toStdString();
        EXPECT_FALSE(all.contains("1023"));
    }
}

TEST_F(ListReports, GoodsReceiveReportArrivalAndCodes)
{
    addReceived("ITE1005", "Drill", "2014-03-05 10:20:30", 12, "LPO1002", "DN-7", "Boxed");
    addReceived("IT", "Saw", "", 3, "LPO", "", "");
    const QString sql = QStringLiteral("select * from goods_receive_detail order by rowid");
    for (modDBE::ListBuilder sheet : {kReceived.a4, kReceived.a5}) {
        VedozAzuzov report;
        build(sheet, sql, report, "P. Receive Report", false);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "ID"),
                  (QStringList{"ID", "Item Description", "Qty", "PO No", "Delivery Code", "Remarks"}));
        EXPECT_EQ(rowOf(page, "1005"),
                  (QStringList{"1005", "Drill (Arrive: 2014-03-05 10:20:30)", "12", "1002", "DN-7", "Boxed"}));
        EXPECT_EQ(rowOf(page, "Saw (Arrive: )"), (QStringList{"Saw (Arrive: )", "3"}));
        EXPECT_EQ(shadeOfRow(page, "Saw (Arrive: )"), kGrey);
    }
    for (modDBE::ListBuilder roll : {kReceived.roll80, kReceived.roll57}) {
        VedozAzuzov report;
        build(roll, sql, report, "P. Receive Report", true);
        const QString all = joined(report);
        EXPECT_TRUE(all.contains("Description Qty PO No Drill (Arrive: 2014-03-05 10:20:30) 12 1002 Saw (Arrive: ) 3"))
            << all.toStdString();
    }
}

TEST_F(ListReports, ReservationListsOpenRentalsFromInvoicesThenBookings)
{
    addItem(2001, "Tent", 1);
    addItem(2002, "Kayak", 1);
    addItem(2003, "Bike", 1);
    const QString start = QStringLiteral("2024-03-05 14:30:00"), end = QStringLiteral("2024-03-07 14:30:00");
    addInvoiceLine("INV1000", "ITE2001", 0, "RENT_SALES", start, end);
    addInvoiceLine("INV1001", "ITE2001", 1, "RENT_SALES", start, end);        // returned
    addInvoiceLine("INV1002", "ITE2001", 0, "STOCK_SALES", start, end);       // a sale
    addInvoiceLine("INV1003", "ITE2001", 0, "REFUND_RENT", start, end);       // a refund line
    addInvoiceLine("INV1004", "ITE2001", 0, "RENT_SALES", "", "garbage");     // dates print empty
    addBookingLine("BKG1000", "ITE2001", "RENT_SALES", "", start, end);
    addBookingLine("BKG1001", "ITE2001", "RENT_SALES", "INV1009", start, end);  // invoiced
    addBookingLine("BKG1002", "ITE2001", "RENT_SALES", "NULL", start, end);     // no reference at all
    addBookingLine("BKG1003", "ITE2001", "REFUND_RENT_SALES", "", start, end);  // removed from its booking
    addBookingLine("BKG1004", "ITE2003", "RENT_SALES", "", start, end);
    // Tent twice in the set: listed twice; the kayak has nothing open.
    const QString sql = QStringLiteral("select Item_ID as item_id, item_Name as item_name from item_master "
                                       "union all select 2001, 'Tent' order by 1");

    // The data helper the mail text shares.
    QList<modDBE::ReservedLine> lines;
    ASSERT_TRUE(modDBE::openRentalsOfItem(2001, "test", lines));
    QStringList numbers;
    for (const modDBE::ReservedLine& l : lines)
        numbers << l.documentNo + (l.fromBooking ? "/b" : "/i");
    EXPECT_EQ(numbers, (QStringList{"INV1000/i", "INV1004/i", "BKG1000/b"}));

    for (modDBE::ListBuilder sheet : {kReserved.a4, kReserved.a5}) {
        VedozAzuzov report;
        build(sheet, sql, report, "Item Reserve List", false);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "ID"), (QStringList{"ID", "Item Name", "Docment No", "Start Date", "End Date"}));
        const QString all = joined(report);
        const QString tent = QStringLiteral("2001 Tent INV1000 2024-03-05 14:30:00 2024-03-07 14:30:00 2001 Tent "
                                            "INV1004 2001 Tent BKG1000 2024-03-05 14:30:00 2024-03-07 14:30:00 ");
        EXPECT_TRUE(all.contains(tent + tent + "2003 Bike BKG1004")) << all.toStdString();
        EXPECT_FALSE(all.contains("Kayak"));
        EXPECT_TRUE(find(page, "BKG1004")->bold);
        // White rows only.
        for (const ReportRectItem& r : page.rects())
            EXPECT_NE(r.color, kGrey);
    }
    const std::pair<modDBE::ListBuilder, int> rolls[] = {{kReserved.roll80, 8}, {kReserved.roll57, 6}};
    for (const auto& [roll, size] : rolls) {
        VedozAzuzov report;
        build(roll, sql, report, "Item Reserve List", true);
        const ReportPage& page = report.page(0);
        EXPECT_EQ(rowOf(page, "ID").mid(0, 3), (QStringList{"ID", "Name", "Docment"}));
        EXPECT_EQ(find(page, "BKG1004")->points, size);
        EXPECT_FALSE(find(page, "BKG1004")->bold);
        EXPECT_EQ(allTexts(report).count("INV1000"), 2);
    }
}

TEST_F(ListReports, AFailingReservationStatementLeavesTheReportUnfinished)
{
    addItem(2001, "Tent", 1);
    addItem(2002, "Kayak", 1);
    addInvoiceLine("INV1000", "ITE2001", 0, "RENT_SALES", "2024-03-05 14:30:00", "2024-03-07 14:30:00");
    exec("DROP TABLE booking_detail;");
    const std::pair<modDBE::ListBuilder, const char*> builders[] = {
        {kReserved.a4, "moddbe.setReport_Item_Reserve_List_A4()"},
        {kReserved.a5, "moddbe.setReport_Item_Reserve_List_A5()"},
        {kReserved.roll80, "moddbe.setReport_Item_Reserve_List_72()"},
        {kReserved.roll57, "moddbe.setReport_Item_Reserve_List_60()"}};
    for (const auto& [builder, tag] : builders) {
        VedozAzuzov report;
        SqlStatement set = select("select * from item_master order by Item_ID");
        EXPECT_EQ(builder(set, false, report, 100), 0);
        EXPECT_TRUE(report.state().created) << tag;
        EXPECT_FALSE(report.state().finished) << tag;
        EXPECT_FALSE(report.preview().exists) << tag;
        // The invoice row of the first item was written before its booking statement failed.
        EXPECT_TRUE(allTexts(report).contains("INV1000")) << tag;
        EXPECT_FALSE(allTexts(report).contains("Kayak")) << tag;
        const QStringList logged = taggedLines(*install, QString::fromLatin1(tag));
        ASSERT_EQ(logged.size(), 1) << tag;
        EXPECT_TRUE(logged.first().startsWith("Database Error: ")) << tag;
        EXPECT_FALSE(logged.first().contains("select")) << tag;
    }
}

TEST_F(ListReports, EmptySetsPrintHeadingAndRulesOnEveryPaper)
{
    const std::pair<Papers, const char*> kinds[] = {{kItemList2, "Item List 2"},
                                                    {kCustomers, "Customer List"},
                                                    {kReturns, "Rent Return Report"},
                                                    {kReceived, "P. Receive Report"},
                                                    {kReserved, "Item Reserve List"}};
    for (const auto& [papers, title] : kinds) {
        for (modDBE::ListBuilder b : {papers.a4, papers.a5, papers.roll80, papers.roll57}) {
            VedozAzuzov report;
            build(b, "select * from item_master where 0", report, title,
                  b == papers.roll80 || b == papers.roll57);
            const ReportPage& page = report.page(0);
            // The heading row and the two rules: letterhead rule, heading rule.
            ASSERT_FALSE(page.texts().empty()) << title;
            const QString lastText = page.texts().back().text;
            EXPECT_FALSE(rowOf(page, lastText).isEmpty()) << title;
            int rules = 0;
            for (const ReportRectItem& r : page.rects())
                if (r.color == QColor(0, 0, 0) && r.rect.width() >= report.state().MaxWidth)
                    ++rules;
            EXPECT_EQ(rules, 2) << title;
        }
    }
}

TEST_F(ListReports, LongListsRunOverSeveralPagesOnEveryPaper)
{
    for (int i = 0; i < 90; ++i) {
        addItem(3000 + i, QStringLiteral("Item %1").arg(i), i);
        addCustomer(5000 + i, "Co", QStringLiteral("Person %1").arg(i), "x@y.z");
        addReturn(QStringLiteral("ITE%1").arg(3000 + i), QStringLiteral("Item %1").arg(i), "2024-03-01 10:00:00",
                  "2024-03-02 10:00:00", "2024-03-02 11:00:00", "INV1", "");
        addReceived(QStringLiteral("ITE%1").arg(3000 + i), QStringLiteral("Item %1").arg(i), "2024-03-01 10:00:00", 1,
                    "LPO1", "", "");
        addInvoiceLine("INV1", QStringLiteral("ITE%1").arg(3000 + i), 0, "RENT_SALES", "2024-03-01 10:00:00",
                       "2024-03-02 10:00:00");
    }
    const std::tuple<Papers, const char*, const char*> kinds[] = {
        {kItemList2, "select * from item_master order by Item_ID", "Item 89"},
        {kCustomers, "select * from customer_master order by Customer_ID", "Person 89"},
        {kReturns, "select * from DeDelivery_Detail order by rowid", "Item 89"},
        {kReceived, "select * from goods_receive_detail order by rowid", "Item 89"},
        {kReserved, "select * from item_master order by Item_ID", "Item 89"}};
    for (const auto& [papers, sql, last] : kinds) {
        for (modDBE::ListBuilder b : {papers.a4, papers.a5, papers.roll80, papers.roll57}) {
            VedozAzuzov report;
            SqlStatement set = select(QString::fromLatin1(sql));
            b(set, false, report, 100);
            ASSERT_TRUE(report.state().finished) << sql;
            EXPECT_GE(report.pagesCount(), 2) << sql;
            EXPECT_TRUE(joined(report).contains(QString::fromLatin1(last))) << sql;
            EXPECT_EQ(allTexts(report).count("Tavlora Rentals"), 1) << sql;
        }
    }
}

TEST_F(ListReports, DispatchCoversEveryListOnEveryPaper)
{
    const ReportBuilders::Table& table = ReportBuilders::table();
    const std::tuple<const char*, Papers, const ReportBuilders::Family<ReportBuilders::ListBuilder>*> kinds[] = {
        {"Item List 2", kItemList2, &table.itemList2},
        {"Customer List", kCustomers, &table.customerList},
        {"Rent Return Report", kReturns, &table.rentReturn},
        {"Purchase Receive Report", kReceived, &table.purchaseReceive},
        {"Item Reserve List", kReserved, &table.itemReserveList}};
    for (const auto& [kind, p, family] : kinds) {
        EXPECT_EQ(modDBE::listReportBuilderFor(kind, "A4"), p.a4) << kind;
        EXPECT_EQ(modDBE::listReportBuilderFor(kind, "a5"), p.a5) << kind;
        EXPECT_EQ(modDBE::listReportBuilderFor(kind, "72mm"), p.roll80) << kind;
        EXPECT_EQ(modDBE::listReportBuilderFor(kind, "60mm"), p.roll57) << kind;
        // The report window's table holds the same builders.
        const modDBE::ListBuilder inTable[] = {p.a4, p.a5, p.roll80, p.roll57};
        for (size_t i = 0; i < 4; ++i) {
            const modDBE::ListBuilder* target = family->paper[i].target<modDBE::ListBuilder>();
            ASSERT_TRUE(target) << kind;
            EXPECT_EQ(*target, inTable[i]) << kind;
        }
    }
    const modDBE::ListBuilder* first = table.itemList1.forPaper("60mm").target<modDBE::ListBuilder>();
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, &modDBE::setReport_Item_List_60);
}
