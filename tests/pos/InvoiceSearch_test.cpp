// The sales invoice search list: opening, the five search modes, picking for the sales screen or
// the credit/debit memo window.
#include "data/LogWatch.h"
#include "SettlementFixture.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "pos/modDBE_receipt_ui.h"
#include "pos/frmCreditDebitMemo.h"
#include "pos/frmSalesInvoiceList.h"

#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QTest>

namespace {

class InvoiceSearch : public SettlementTest {
protected:
    // An invoice of a customer dated `day` days into March 2024, written at a later time.
    void store(int id, const char* customerCode, const char* customerName, int day, double balance = 0)
    {
        modDataType::Sales_Inv r = testdata::invoice(id);
        r.Customer_Code = customerCode;
        r.Customer_Name = customerName;
        r.Sales_Inv_Date = testdata::at(2024, 3, day);
        r.Balance_Amount = balance;
        testdata::addInvoice(r);
        testdata::exec(QStringLiteral("UPDATE sales_invoice_master SET Last_Update = '2025-01-%1 08:00:00' "
                                      "WHERE Sales_Inv_Id = %2;")
                           .arg(day, 2, 10, QLatin1Char('0'))
                           .arg(id));
    }

    QStringList column(int c)
    {
        QStringList out;
        const ListBox* list = frmSalesInvoiceList::existing()->lbSalesInvoiceList;
        for (int row = 0; row < list->ListCount(); ++row)
            out << list->Cell(row, c);
        return out;
    }

    QStringList search(const QString& mode, const QString& text)
    {
        frmSalesInvoiceList* w = frmSalesInvoiceList::existing();
        w->txtInvoiceSearch->setText(text);
        w->pmSearchInvoiceBy->setListIndex(w->pmSearchInvoiceBy->findText(mode));
        QTest::keyClick(w->txtInvoiceSearch, Qt::Key_Return);
        return column(0);
    }
};

}  // namespace

TEST_F(InvoiceSearch, OpensWithTheTwentyNewestInvoicesByInvoiceDate)
{
    for (int i = 0; i < 22; ++i)
        store(1000 + i, "CUC1000", "CASH", 1 + (i * 7) % 22);  // dates out of id order
    frmSalesInvoiceList* w = frmSalesInvoiceList::instance();
    EXPECT_EQ(w->windowTitle(), "Sales Invoice Search");
    EXPECT_EQ(w->lbSalesInvoiceList->Heading(0), "Invoice No");
    EXPECT_EQ(w->lbSalesInvoiceList->Heading(1), "Invoice Date");
    EXPECT_EQ(w->lbSalesInvoiceList->Heading(2), "Customer Name");
    const QStringList ids = column(0);
    ASSERT_EQ(ids.size(), 20);
    // Newest Sales_Inv_Date first; the date column shows last_update.
    EXPECT_EQ(column(1).first(), "2025-01-22 08:00:00");
    EXPECT_EQ(column(1).last(), "2025-01-03 08:00:00");
    EXPECT_EQ(w->pmSearchInvoiceBy->Text(), "By Invoice No");
    EXPECT_EQ(w->pmSearchInvoiceBy->ListCount(), 5);
    EXPECT_EQ(w->txtInvoiceSearch->text(), "");

    EXPECT_EQ(w->setSalesInvoiceListCallerType("SalesInvoice"), 0);
    ASSERT_EQ(modal.size(), 1u);
    EXPECT_EQ(modal[0], w);
}

TEST_F(InvoiceSearch, EachModeFindsItsInvoices)
{
    store(1005, "CUC1000", "Ann Lee", 5, 12.5);
    store(1006, "CUC10", "Joanna", 6, -3);
    store(1007, "CUC1000", "Bob", 7);
    store(1008, "CUC100", "ANNETTE", 8);
    frmSalesInvoiceList::instance();

    EXPECT_EQ(search("By Invoice No", "1005"), QStringList{"1005"});
    for (const char* text : {"INV1005", "1005abc", ""})
        EXPECT_TRUE(search("By Invoice No", text).isEmpty()) << text;
    EXPECT_EQ(search("By Customer ID", "1000"), (QStringList{"1005", "1007"}));
    EXPECT_TRUE(search("By Customer ID", "").isEmpty());
    EXPECT_EQ(search("By Customer Name", "ann"), (QStringList{"1008", "1006", "1005"}));
    EXPECT_EQ(search("By Customer Name", "").size(), 4);
    EXPECT_EQ(search("By Customer Name", "An%e"), (QStringList{"1008", "1005"}));  // the text is the pattern
}

TEST_F(InvoiceSearch, ModesWithoutTextRunOnChoosingAndTheSearchTextIsCleaned)
{
    store(1005, "CUC1000", "O Neil", 5, 12.5);
    store(1006, "CUC1000", "Bob", 6, -3);
    store(1007, "CUC1000", "Carl", 7, 0);
    frmSalesInvoiceList* w = frmSalesInvoiceList::instance();
    w->txtInvoiceSearch->setText("  O'Neil  ");
    w->pmSearchInvoiceBy->setListIndex(w->pmSearchInvoiceBy->findText("By Customer Name"));
    EXPECT_EQ(column(0).size(), 3);  // nothing ran yet
    EXPECT_EQ(w->txtInvoiceSearch->text(), "  O'Neil  ");
    QTest::keyClick(w->txtInvoiceSearch, Qt::Key_Enter);
    EXPECT_EQ(w->txtInvoiceSearch->text(), "O Neil");
    EXPECT_EQ(column(0), QStringList{"1005"});

    w->pmSearchInvoiceBy->setListIndex(w->pmSearchInvoiceBy->findText("Unbalance Invoice"));
    EXPECT_EQ(column(0), (QStringList{"1006", "1005"}));
    w->pmSearchInvoiceBy->setListIndex(w->pmSearchInvoiceBy->findText("Last 100 Records"));
    EXPECT_EQ(column(0), (QStringList{"1007", "1006", "1005"}));
}

TEST_F(InvoiceSearch, APickLoadsTheInvoiceIntoTheSalesScreenAndCloses)
{
    store(1005, "CUC1007", "Ann Lee", 5, 12.5);
    frmSalesInvoiceList* w = frmSalesInvoiceList::instance();
    w->setSalesInvoiceListCallerType("salesinvoice");
    // No selected row: nothing happens.
    w->lbSalesInvoiceList->setListIndex(-1);
    w->lbSalesInvoiceList_DoubleClick();
    EXPECT_EQ(frmSalesInvoiceList::existing(), w);
    w->lbSalesInvoiceList_GotFocus();
    EXPECT_EQ(w->lbSalesInvoiceList->ListIndex(), 0);
    QTest::keyClick(w->lbSalesInvoiceList, Qt::Key_Return);
    EXPECT_EQ(frmSalesInvoiceList::existing(), nullptr);
    EXPECT_EQ(screen->lbInv_No->text(), "1005");
    EXPECT_EQ(screen->lbCust_Name->text(), "Ann Lee");
    EXPECT_EQ(screen->lbBalanceAmt->text(), "12.50");
}

TEST_F(InvoiceSearch, APickForAMemoFillsTheMemoWindow)
{
    store(1005, "CUC1007", "Ann Lee", 5, 125.5);
    frmSalesInvoiceList* w = frmSalesInvoiceList::instance();
    w->setSalesInvoiceListCallerType("CreditDebitMemo");
    w->lbSalesInvoiceList->setListIndex(0);
    w->lbSalesInvoiceList_DoubleClick();
    EXPECT_EQ(frmSalesInvoiceList::existing(), nullptr);
    frmCreditDebitMemo* memo = frmCreditDebitMemo::existing();
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->txtStatementID->text(), "1005");
    EXPECT_EQ(memo->txtOrgBalanceAmount->text(), "125.5");
    EXPECT_EQ(memo->txtAdjustAmount->text(), "125.5");
    // An invoice that is gone leaves the memo window as it was.
    memo->txtStatementID->setText("kept");
    EXPECT_EQ(modDBE::setCreditDebitMemoForm_From_Sales_Invoice_Master(999), 1);
    EXPECT_EQ(memo->txtStatementID->text(), "kept");
    delete memo;
}

TEST_F(InvoiceSearch, OtherCallersPickNothingAndEscOrExitClose)
{
    store(1005, "CUC1007", "Ann Lee", 5);
    frmSalesInvoiceList* w = frmSalesInvoiceList::instance();
    w->setSalesInvoiceListCallerType("Report");
    w->lbSalesInvoiceList->setListIndex(0);
    w->lbSalesInvoiceList_DoubleClick();
    EXPECT_EQ(frmSalesInvoiceList::existing(), w);
    QTest::keyClick(w->txtInvoiceSearch, Qt::Key_Escape);
    EXPECT_EQ(frmSalesInvoiceList::existing(), nullptr);
    flushDeletes();

    w = frmSalesInvoiceList::instance();
    EXPECT_EQ(w->callerType(), "");
    QTest::keyClick(w->lbSalesInvoiceList, Qt::Key_Escape);
    EXPECT_EQ(frmSalesInvoiceList::existing(), nullptr);
    flushDeletes();
    w = frmSalesInvoiceList::instance();
    w->cmdExit->click();
    EXPECT_EQ(frmSalesInvoiceList::existing(), nullptr);
}

TEST_F(InvoiceSearch, EvenRowsArePaintedLightGreyUnderTheText)
{
    frmSalesInvoiceList* w = frmSalesInvoiceList::instance();
    QImage cell(4, 4, QImage::Format_RGB32);
    for (int row : {0, 1}) {
        cell.fill(Qt::white);
        QPainter g(&cell);
        EXPECT_FALSE(w->lbSalesInvoiceList_CellBackgroundPaint(g, row, 0, cell.size()));
        g.end();
        EXPECT_EQ(cell.pixelColor(1, 1), row == 0 ? QColor(0xF3, 0xF3, 0xF3) : QColor(Qt::white));
    }
}

TEST_F(InvoiceSearch, AFailedQueryLeavesTheListEmptyAndIsLogged)
{
    testdata::dropTable("sales_invoice_master");
    LogWatch log(*install);
    frmSalesInvoiceList* w = frmSalesInvoiceList::instance();
    EXPECT_EQ(w->lbSalesInvoiceList->ListCount(), 0);
    search("Last 100 Records", "");
    EXPECT_TRUE(testdata::loggedError(log.text(), "frmSalesInvoiceList.EventHandlers()", 1));
    EXPECT_TRUE(testdata::loggedError(log.text(), "frmSalesInvoiceList.SearchInvoice()", 1));
    EXPECT_TRUE(messages.dialogs().empty());
}
