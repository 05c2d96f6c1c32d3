// The add-line dialog's window, its amount fields and its rent period: the open state, the hourly,
// daily and monthly counts with the amounts they price, and the start and end date-time dialog.
#include "AddLineFixture.h"
#include "backoffice/Calendar.h"

#include <QTest>

using namespace addline;

namespace {

// Drives the start and end dialog while it is shown: `act` plays the user, then "Ok".
void answerPeriodDialog(const std::function<void(frmStartEndDateTimeChange&)>& act)
{
    ModalRunner::setHook([act](QWidget* w) {
        auto* dialog = qobject_cast<frmStartEndDateTimeChange*>(w);
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
        dialog->cmdConfirm_Action();
    });
}

}  // namespace

TEST_F(AddLineTest, OpensWithTheDefaultPeriodAndFields)
{
    frmInvAddItem* d = frmInvAddItem::instance();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "Add Invoice Item");
    EXPECT_EQ(d->size(), QSize(875, 562));
    EXPECT_EQ(d->pmTimeRule->Text(), "Hourly");
    const QString day = today().toString("yyyy-MM-dd");
    EXPECT_EQ(d->txtStartDate->text(), day + " 00:00:00");
    EXPECT_EQ(d->txtEndDate->text(), day + " 01:00:00");
    EXPECT_EQ(d->pmStartYear->Text(), QString::number(today().year()));
    EXPECT_EQ(d->pmEndYear->Text(), QString::number(today().year()));
    EXPECT_EQ(d->pmStartMonth->Text(), QString::number(today().month()));
    EXPECT_EQ(d->pmEndMonth->Text(), QString::number(today().month()));
    // The year lists never end in the near future.
    EXPECT_EQ(d->pmStartYear->List(0), "2007");
    EXPECT_GE(d->pmEndYear->List(d->pmEndYear->ListCount() - 1).toInt(), today().year() + 20);
    EXPECT_EQ(d->pmStartHour->ListCount(), 48);
    EXPECT_EQ(d->pmStartHour->List(47), "23:30");
    EXPECT_EQ(d->txtInv_Qty->text(), "1");
    for (QLabel* l : {d->txtTrade_Disc_Amt, d->txtDiscountRate, d->txtAmt})
        EXPECT_EQ(l->text(), "0.00");
    EXPECT_EQ(d->txtTrade_Disc_Amt_Per_Qty->text(), "0.00");
    EXPECT_TRUE(d->txtInv_Qty_Price->text().isEmpty());
    EXPECT_EQ(d->PagePanel1->Value(), 0);
    EXPECT_EQ(d->PagePanel2->Value(), 0);
    EXPECT_FALSE(d->pmStartHour->isVisible());
    EXPECT_TRUE(frmInvAddItemTestPeer::callerType(d).isEmpty());
    EXPECT_EQ(d->setInvoiceItemListCallerType("BOOKING"), 0);
    EXPECT_EQ(d->setInvoiceItemListCallerType("INVOICE"), 0);
    EXPECT_EQ(frmInvAddItemTestPeer::callerType(d), "INVOICE");
}

TEST_F(AddLineTest, EscapeAndCancelCloseTheDialogAndTheNextUseStartsAfresh)
{
    addItem(1001, "1", 10);
    QPointer<frmInvAddItem> d = openDialog(1001);
    EXPECT_EQ(d->txtItemType->text(), "STOCK");
    d->txtInv_Qty_KeyDown(27);
    EXPECT_FALSE(dialogOpen());
    flushDeletes();
    EXPECT_TRUE(d.isNull());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);

    frmInvAddItem* again = frmInvAddItem::instance();
    EXPECT_TRUE(again->txtInv_Qty_Price->text().isEmpty());
    EXPECT_EQ(again->txtItemID->text(), "XXXXXXXXX");
    EXPECT_TRUE(frmInvAddItemTestPeer::callerType(again).isEmpty());
    again->cmdCancel_Action();
    EXPECT_FALSE(dialogOpen());
    flushDeletes();

    // Escape reaching the window closes it; Return there adds nothing.
    frmInvAddItem* third = openDialog(1001);
    QTest::keyClick(third, Qt::Key_Return);
    EXPECT_TRUE(dialogOpen());
    QTest::keyClick(third, Qt::Key_Escape);
    EXPECT_FALSE(dialogOpen());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
}

// The hidden date buttons and hour pop-ups keep the line record's period and its half-hour count.
TEST_F(AddLineTest, HiddenDateButtonsAndHourPopupsSetTheRecordsPeriod)
{
    addItem(1009, "3", 10);
    frmInvAddItem* d = openDialog(1009);
    const QDate day(today().year(), today().month(), 10);
    Calendar::setModalRunner([day](Calendar& c) { c.whichDate.setDate(day); });
    d->cmdStartDate_Action();
    d->cmdEndDate_Action();
    Calendar::setModalRunner({});
    const QString dayText = day.toString("yyyy-MM-dd");
    ASSERT_TRUE(d->txtStartDate->text().startsWith(dayText + " "));
    const QString startTime = d->txtStartDate->text().mid(11, 5);
    EXPECT_TRUE(startTime.endsWith(":00") || startTime.endsWith(":30"));
    EXPECT_EQ(d->txtStartDate->text().right(2), "00");
    EXPECT_EQ(d->pmStartHour->Text(), startTime);
    EXPECT_EQ(frmInvAddItemTestPeer::invItem(d).RentStart, modGlobal::ConvertSQLDateTimeToDouble(d->txtStartDate->text()));

    selectEntry(d->pmEndHour, "23:30");
    EXPECT_EQ(d->txtEndDate->text(), dayText + " 23:30:00");
    const double start = modGlobal::ConvertSQLDateTimeToDouble(d->txtStartDate->text());
    const int halfHours = static_cast<int>((at(day.year(), day.month(), day.day(), 23, 30) - start) / 1800);
    EXPECT_EQ(d->txtPeriodQty->text(), QString::number(halfHours));
}

TEST_F(AddLineTest, ItemLoadFillsTheItemFieldsAndAnUnknownIdChangesNothing)
{
    addItem(1002, "3", 12.5, "Chair");
    exec("update item_master set item_desc = 'oak', taxtype = 'Exempted' where item_id = 1002");
    frmInvAddItem* d = frmInvAddItem::instance();
    d->chbTaxable->setChecked(true);
    EXPECT_EQ(d->setInvoiceItem("1002", 1), 1);
    EXPECT_EQ(d->txtItemID->text(), "1002");
    EXPECT_EQ(d->txtitemName->text(), "Chair");
    EXPECT_EQ(d->txtItemDesc->text(), "oak");
    EXPECT_EQ(d->txtBarCode->text(), "BC1002");
    EXPECT_EQ(d->txtItemType->text(), "RENT");
    EXPECT_FALSE(d->chbTaxable->isChecked());
    EXPECT_EQ(d->txtPeriodQty->text(), "2");
    EXPECT_FALSE(d->imgItem->hasImage());

    EXPECT_EQ(d->setInvoiceItem("4711", 0), 0);
    EXPECT_EQ(d->txtItemID->text(), "1002");
    EXPECT_EQ(d->txtitemName->text(), "Chair");
}

TEST_F(AddLineTest, AmountFieldsRecomputeOnValidChangesOnly)
{
    addItem(1003, "1", 10);
    frmInvAddItem* d = openDialog(1003);
    d->txtInv_Qty->setText("3");
    d->txtTrade_Disc_Amt_Per_Qty->setText("1.5");
    EXPECT_EQ(d->txtTrade_Disc_Amt->text(), "4.50");
    EXPECT_EQ(d->txtAmt->text(), "25.50");
    EXPECT_EQ(d->txtDiscountRate->text(), "15.00");

    // An empty, lettered or negative text recomputes nothing.
    for (const char* text : {"", "abc", "-2"}) {
        d->txtInv_Qty->setText(text);
        EXPECT_EQ(d->txtTrade_Disc_Amt->text(), "4.50") << text;
        EXPECT_EQ(d->txtAmt->text(), "25.50") << text;
    }
    // Return recomputes with what the fields hold, a negative quantity included.
    d->txtInv_Qty_Price_KeyDown(13);
    EXPECT_EQ(d->txtTrade_Disc_Amt->text(), "-3.00");
    EXPECT_TRUE(dialogOpen());
    EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);
}

// Hourly: whole half hours between the labels; the amount is the count times the rent price less
// the discount (quantity x discount per unit).
TEST_F(AddLineTest, HourlyCountsAndAmounts)
{
    struct Case {
        int startHour, startMinute, endHour, endMinute;
        const char* rentPrice;
        const char* discountPerUnit;
        const char* count;
        const char* amount;
    };
    const Case cases[] = {
        {9, 0, 12, 30, "12.5", "0", "7", "87.50"},
        {9, 0, 10, 30, "10", "5", "3", "25.00"},
        {9, 0, 9, 15, "10", "0", "0", nullptr},   // under a half hour counts 0: amounts stay
        {11, 0, 11, 0, "10", "0", "0", nullptr},  // end equal to start
        {12, 0, 9, 0, "10", "0", "0", nullptr},   // end before start
        {0, 0, 23, 30, "2", "0", "47", "94.00"},
    };
    addItem(1004, "3", 10);
    for (const Case& c : cases) {
        frmInvAddItem* d = openDialog(1004);
        d->txtRentPrice->setText(c.rentPrice);
        d->txtTrade_Disc_Amt_Per_Qty->setText(c.discountPerUnit);
        const QString amountBefore = d->txtAmt->text();
        setPeriod(d, at(2026, 5, 4, c.startHour, c.startMinute), at(2026, 5, 4, c.endHour, c.endMinute));
        d->pmTimeRule_Change();
        EXPECT_EQ(d->txtPeriodQty->text(), c.count) << c.startHour << ":" << c.startMinute;
        EXPECT_EQ(d->txtAmt->text(), c.amount ? QString(c.amount) : amountBefore) << c.startHour << ":" << c.startMinute;
        d->cmdCancel_Action();
        flushDeletes();
    }
}

TEST_F(AddLineTest, DailyRuleRestartsTodayAndCountsDaysOfThePeriodDialog)
{
    addItem(1005, "3", 20);
    frmInvAddItem* d = openDialog(1005);
    setPeriod(d, at(2026, 5, 4, 9), at(2026, 5, 4, 17));
    selectEntry(d->pmTimeRule, "Daily");
    const QDate day = today();
    EXPECT_EQ(d->txtStartDate->text(), day.toString("yyyy-MM-dd") + " 00:00:00");
    EXPECT_EQ(d->txtEndDate->text(), day.addDays(1).toString("yyyy-MM-dd") + " 00:00:00");
    EXPECT_EQ(d->txtPeriodQty->text(), "1");
    EXPECT_EQ(d->txtAmt->text(), "20.00");
    selectEntry(d->pmTimeRule, "Hourly");
    EXPECT_EQ(d->txtPeriodQty->text(), "48");
    EXPECT_EQ(d->txtAmt->text(), "960.00");

    // Daily: the 3rd to the 6th at 00:00 is three days; the days picked keep their times.
    selectEntry(d->pmTimeRule, "Daily");
    setPeriod(d, at(2026, 6, 3), at(2026, 6, 6));
    answerPeriodDialog([](frmStartEndDateTimeChange& dialog) {
        EXPECT_FALSE(dialog.pmStartTime->isVisibleTo(&dialog));  // days only
        EXPECT_EQ(dialog.lbStartDateTime->text(), "2026-06-03 00:00:00");
    });
    d->cmdChangeDate_Action();
    EXPECT_EQ(d->txtPeriodQty->text(), "3");
    EXPECT_EQ(d->txtAmt->text(), "60.00");
    EXPECT_EQ(d->PagePanel2->Value(), 0);
}

TEST_F(AddLineTest, ThePeriodDialogSetsHalfHoursAndRefusesAnEndNotAfterTheStart)
{
    addItem(1006, "3", 10);
    frmInvAddItem* d = openDialog(1006);
    setPeriod(d, at(2026, 5, 4, 9), at(2026, 5, 4, 11, 30));
    answerPeriodDialog([](frmStartEndDateTimeChange& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Seach Time");
        EXPECT_EQ(dialog.pmStartTime->Text(), "09:00");
        EXPECT_EQ(dialog.pmEndTime->Text(), "11:30");
        // "Ok" with the end before the start keeps the dialog.
        selectEntry(dialog.pmEndTime, "08:00");
        dialog.cmdConfirm_Action();
        EXPECT_EQ(frmStartEndDateTimeChange::existing(), &dialog);
        selectEntry(dialog.pmStartTime, "07:30");
        selectEntry(dialog.pmEndTime, "13:30");
    });
    d->cmdChangeDate_Action();
    ASSERT_EQ(messages.dialogMessages(), QStringList{"Wrong date range selected"});
    EXPECT_EQ(d->txtStartDate->text(), "2026-05-04 07:30:00");
    EXPECT_EQ(d->txtEndDate->text(), "2026-05-04 13:30:00");
    EXPECT_EQ(d->txtPeriodQty->text(), "12");
    EXPECT_EQ(d->txtAmt->text(), "120.00");
}

// Monthly: months from the start month to the end month, both included, whatever today's day.
TEST_F(AddLineTest, MonthlyCountsAndAmounts)
{
    struct Case {
        const char* startYear;
        const char* startMonth;
        const char* endYear;
        const char* endMonth;
        const char* count;
        const char* amount;  // at a rent price of 30
    };
    const Case cases[] = {
        {"2026", "5", "2026", "5", "1", "30.00"},
        {"2023", "11", "2024", "2", "4", "120.00"},
        {"2026", "4", "2026", "6", "3", "90.00"},
        {"2026", "6", "2026", "4", "0", nullptr},
    };
    addItem(1007, "3", 30);
    for (const Case& c : cases) {
        frmInvAddItem* d = openDialog(1007);
        const QString amountBefore = d->txtAmt->text();
        selectEntry(d->pmStartYear, c.startYear);
        selectEntry(d->pmStartMonth, c.startMonth);
        selectEntry(d->pmEndYear, c.endYear);
        selectEntry(d->pmEndMonth, c.endMonth);
        EXPECT_EQ(d->txtPeriodQty->text(), c.count);
        EXPECT_EQ(d->txtAmt->text(), amountBefore);  // a month pop-up recomputes no amount
        selectEntry(d->pmTimeRule, "Monthly");
        EXPECT_EQ(d->PagePanel2->Value(), 1);
        EXPECT_EQ(d->txtPeriodQty->text(), c.count);
        EXPECT_EQ(d->txtAmt->text(), c.amount ? QString(c.amount) : amountBefore) << c.startMonth << "-" << c.endMonth;
        d->cmdCancel_Action();
        flushDeletes();
    }
}

// A monthly line runs from 00:00 on the 1st of its start month to 00:00 on the last day of its
// end month; the line's quantity is the dialog's quantity and the period prices only the amount.
TEST_F(AddLineTest, MonthlyLinePeriodAndQuantity)
{
    struct Case {
        const char* year;
        const char* startMonth;
        const char* endMonth;
        double start;
        double end;
    };
    const Case cases[] = {
        {"2026", "1", "3", at(2026, 1, 1), at(2026, 3, 31)},
        {"2028", "2", "2", at(2028, 2, 1), at(2028, 2, 29)},
    };
    addItem(1008, "4", 30);  // service: no slot check
    for (const Case& c : cases) {
        resetScreen("BOOKING");
        frmInvAddItem* d = openDialog(1008, "BOOKING");
        selectEntry(d->pmStartYear, c.year);
        selectEntry(d->pmEndYear, c.year);
        selectEntry(d->pmStartMonth, c.startMonth);
        selectEntry(d->pmEndMonth, c.endMonth);
        selectEntry(d->pmTimeRule, "Monthly");
        d->cmdAdd_Click();
        ASSERT_EQ(screen->lbBooking_Detail_List->ListCount(), 1) << messages.boxes().join("|").toStdString();
        const ListBox* list = screen->lbBooking_Detail_List;
        EXPECT_EQ(list->Cell(0, 15).toDouble(), c.start);
        EXPECT_EQ(list->Cell(0, 16).toDouble(), c.end);
        EXPECT_EQ(list->Cell(0, 8), "1");
        EXPECT_EQ(list->Cell(0, 7), "SERVICE_SALES");
        EXPECT_TRUE(list->Cell(0, 5).endsWith(QStringLiteral(" (Rent Date: %1 - %2)")
                                                  .arg(modGlobal::toSqlDate(c.start), modGlobal::toSqlDate(c.end))))
            << list->Cell(0, 5).toStdString();
        flushDeletes();
    }
}
