// Renders the sales screen at its design size as a cashier sees it after logging in, with a few
// lines. With TAVLORA_SCREENSHOT set to a file name the picture is saved there (for the README:
// run this test under xvfb-run with QT_QPA_PLATFORM=xcb, or offscreen).
#include "app/Session.h"
#include "pos/frmSalesInvoice.h"

#include <QImage>
#include <QTest>
#include <gtest/gtest.h>

namespace {

void showTypicalDocument(frmSalesInvoice* s)
{
    s->lbUserName->setText("Owner");
    s->lbInv_Date->clear();
    s->lbInv_By->hide();
    s->lbInv_By_emplyee->hide();
    s->lbCust_Name->setText("CASH");
    s->lbCust_ID->setText("1000");
    s->lbInv_No->clear();
    s->lbInv_Ref_No->clear();
    s->lbTaxID->setText("1000");
    s->lbTaxRate->setText("7.00");
    s->lbCurrency->setText("US$");
    s->lbSubTotal->setText("45.00");
    s->lbTaxAmt->setText("3.15");
    s->lbDiscRate->setText("0.00");
    s->lbTotalAmt->setText("48.15");
    s->lbBalanceAmt->setText("48.15");
    s->pmByItem->AddRows({"By Barcode", "By Serial", "By Part No", "by Name", "By Item ID"});
    s->pmByItem->setListIndex(3);
    s->lbInv_Detail->AddRow({"0", "", "0", "", "1001", "Folding chair", "Taxable", "STOCK_SALES", "2", "15.00",
                             "0.00", "30.00", "", "", "", "0", "0"});
    s->lbInv_Detail->AddRow({"0", "", "0", "", "1002", "Party tent 3x3 m\nrent 2024-05-04 10:00 - 2024-05-05 10:00",
                             "Taxable", "RENT_SALES", "1", "15.00", "0.00", "15.00", "", "", "", "0", "0"});
    s->lbPoductList->AddRow({"1001", "Folding chair", "1", "12", "0",
                             "Folding chair\n\n\nID: 1001,Color: White,Size: ", "0", "0", "0", "0"});
    s->lbPoductList->AddRow({"1002", "Party tent 3x3 m", "3", "2", "1",
                             "Party tent 3x3 m\n\n\nID: 1002,Color: ,Size: Large", "0", "0", "0", "0"});
}

}  // namespace

TEST(SalesScreenPicture, RendersAtTheDesignSize)
{
    Session::logIn(1000, "Owner");
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    showTypicalDocument(screen);
    screen->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
    QTest::qWait(50);
    ASSERT_EQ(screen->contentArea()->size(), QSize(1437, 734));

    const QImage picture = screen->grab().toImage();
    ASSERT_FALSE(picture.isNull());
    const QString target = qEnvironmentVariable("TAVLORA_SCREENSHOT");
    if (!target.isEmpty()) {
        ASSERT_TRUE(picture.save(target, "PNG"));
    }

    // A few probes of the painted areas, in content coordinates.
    const QImage content = screen->contentArea()->grab().toImage();
    EXPECT_EQ(content.pixelColor(5, 5), QColor(Qt::black));
    EXPECT_EQ(content.pixelColor(30, 700), QColor(0xFF, 0x2F, 0x02));  // start over, red
    EXPECT_EQ(content.pixelColor(360, 700), QColor(0x02, 0xF4, 0x00));  // check out, green
    EXPECT_EQ(content.pixelColor(20, 620), QColor(0x19, 0x19, 0x19));  // tax box
    Session::logOut();
}
