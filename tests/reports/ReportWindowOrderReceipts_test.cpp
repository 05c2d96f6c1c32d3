// The report window shows a purchase order and the official receipts of an invoice and of a
// booking on the paper chosen, picked with the mouse in its result lists.
#include "SalesDocumentFixture.h"

#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/window/frmReport.h"

#include <QTest>

using namespace salesdoc;

namespace {

class ReportWindowOrderReceipts : public SalesDocumentTest {
protected:
    void TearDown() override
    {
        if (frmReport* w = frmReport::existing())
            w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    static void choose(PopupMenu* menu, const QString& entry)
    {
        for (int i = 0; i < menu->ListCount(); ++i)
            if (menu->List(i) == entry) {
                menu->setListIndex(i);
                return;
            }
        FAIL() << entry.toStdString();
    }

    static void clickFirstRow(ListBox* list)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
    }

    static QString shown(frmReport* w)
    {
        const VedozAzuzov& e = w->TBReport->engine();
        return e.state().finished ? e.page(0).plainText() : QString();
    }
};

}  // namespace

TEST_F(ReportWindowOrderReceipts, APurchaseOrderAndTheReceiptsOfAnInvoiceAndABookingOnTheChosenPaper)
{
    exec("INSERT INTO LPO_master (LPO_identity, LPO_NO, Vendor_code, last_update, currency_symbol) VALUES "
         "(1000, 'LPO1000', 'VEC1000', '2026-03-05 14:22:10', 'US$');"
         "INSERT INTO LPO_Detail (lpo_no, item_code, item_part_no, item_desc, item_type, lpo_qty) VALUES "
         "('LPO1000', 'ITE2001', 'P-77', 'Tent poles', 'STOCK_SALES', 2);"
         "INSERT INTO booking_master (Booking_Id, Booking_No, Currency_Symbol) VALUES (1000, 'BKG1000', 'US$');");
    addReceipt(3001, "INV1000", "Cash", "Processed", "", 10);
    addReceipt(4001, "BKG1000", "Cheque", "Processed", "", 6);

    frmReport* w = frmReport::instance();
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    choose(w->pmPrinterSelect, "60mm");
    choose(w->pmReportType, "Purchase Order");
    w->lbPOList->AddRow({"1000", "LPO1000"});
    clickFirstRow(w->lbPOList);
    EXPECT_TRUE(shown(w).contains("No.: LPO1000"));
    EXPECT_TRUE(shown(w).contains("Tent poles"));
    EXPECT_EQ(w->TBReport->engine().state().PaperWidth, w->TBReport->engine().mm2px(57));

    choose(w->pmPrinterSelect, "A5");
    choose(w->pmReportType, "Receipt");
    choose(w->pmReceiptDocumentType, "Invoice");
    w->lbReceiptDocumentList->AddRow({"1000", "INV1000"});
    clickFirstRow(w->lbReceiptDocumentList);
    EXPECT_TRUE(shown(w).contains("Official Receipt"));
    EXPECT_TRUE(shown(w).contains("INV1000"));

    // A receipt picked by its own id shows the receipt document of the booking it paid.
    choose(w->pmPrinterSelect, "72mm");
    choose(w->pmReceiptDocumentType, "Receipt");
    w->lbReceiptDocumentList->DeleteAllRows();
    w->lbReceiptDocumentList->AddRow({"4001", "BKG1000"});
    clickFirstRow(w->lbReceiptDocumentList);
    EXPECT_TRUE(shown(w).contains("BKG1000"));
    EXPECT_TRUE(shown(w).contains("Cheque"));
    EXPECT_FALSE(shown(w).contains("Cash"));
}
