// The report window driven as a user drives it: its opening state, the report types' pages and
// focus, the date fields, the search fields, the result lists and the buttons before and after a
// layout, with printing and opening recorded through the output seam.
#include "ReportTestSupport.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/Calendar.h"
#include "backoffice/frmStartEndDateTimeChange.h"
#include "data/DbTestSupport.h"
#include "data/LogWatch.h"
#include "data/modDBE_mail.h"
#include "mail/frmSendMail.h"
#include "reports/documents/ReportBuilders.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/window/frmReport.h"
#include "support/TestEnv.h"

#include <QApplication>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>

namespace {

QString today()
{
    return QDate::currentDate().toString("yyyy-MM-dd");
}

QStringList entries(PopupMenu* m)
{
    QStringList out;
    for (int i = 0; i < m->ListCount(); ++i)
        out << m->List(i);
    return out;
}

class ReportWindow : public ::testing::Test {
protected:
    void TearDown() override
    {
        ModalRunner::setHook({});
        Calendar::setModalRunner(nullptr);
        ReportBuilders::reset();
        for (QWidget* w : {static_cast<QWidget*>(frmReport::existing()), static_cast<QWidget*>(frmSendMail::existing())})
            if (w)
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    frmReport* open()
    {
        frmReport* w = frmReport::instance();
        w->show();
        w->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    void choose(frmReport* w, const QString& type)
    {
        const int i = entries(w->pmReportType).indexOf(type);
        ASSERT_GE(i, 0) << type.toStdString();
        w->pmReportType->setListIndex(i);
    }

    ScriptedMessages messages;
    TempInstall install;
};

// A builder that lays a one-line report out and records its call.
struct BuilderCall {
    int id;
    bool printDirectly;
    VedozAzuzov* engine;
    int company;
};

ReportBuilders::DocumentBuilder recordingBuilder(std::vector<BuilderCall>& calls)
{
    return [&calls](int id, bool print, VedozAzuzov& e, int company) {
        calls.push_back({id, print, &e, company});
        createA4(e);
        e.writeTextMM(QString("Memo %1").arg(id), Qt::black, 10, "Arial", "left", false, false, false);
        e.finishReportMM();
        e.showReportMM(50);
        return 0;
    };
}

}  // namespace

TEST_F(ReportWindow, OpensOnInvoiceAndA4WithTodaysDatesAndFilledPickLists)
{
    dbtest::exec("insert into Family_master (Family_ID, Family_name) values (1001, 'Zeta'), (1000, 'Beta');"
                 "insert into customer_master (Customer_ID, Customer_Name) values (1, 'Mia'), (2, 'Anna'), (3, 'CASH');"
                 "insert into user_master (user_identity, user_name) values (1, 'Zoe'), (2, 'Lee, Ann');"
                 "drop table color_master;");
    LogWatch log(install);
    frmReport* w = open();
    EXPECT_EQ(w->windowTitle(), "Report");
    EXPECT_LE(w->width(), 1000);
    EXPECT_EQ(entries(w->pmReportType).size(), 17);
    EXPECT_EQ(w->pmReportType->Text(), "Invoice");
    EXPECT_EQ(w->PagePanel1->Value(), 0);
    EXPECT_EQ(entries(w->pmPrinterSelect), (QStringList{"A4", "A5", "72mm", "60mm"}));
    EXPECT_EQ(w->pmPrinterSelect->Text(), "A4");
    EXPECT_EQ(w->lbDateSelect->text(), today());
    for (ClickableLabel* l : {w->lbStartDate, w->lbBookingStartDate, w->lbPOStartDate, w->lbReceiptDocumentStartDate,
                              w->lbCRDRStartDate, w->lbPReceiveStartDate, w->lbIncomeStartDate,
                              w->lbEndOfShiftStartDate, w->lbSalesStatisticStartDate,
                              w->lbClientSalesStatisticStartDate})
        EXPECT_EQ(l->text(), today() + " 00:00:00") << l->objectName().toStdString();
    for (ClickableLabel* l : {w->lbEndDate, w->lbBookingEndDate, w->lbPOEndDate, w->lbReceiptDocumentEndDate,
                              w->lbCRDREndDate, w->lbPReceiveEndDate, w->lbIncomeEndDate, w->lbEndOfShiftEndDate,
                              w->lbSalesStatisticEndDate, w->lbClientSalesStatisticEndDate})
        EXPECT_EQ(l->text(), today() + " 23:59:59") << l->objectName().toStdString();
    EXPECT_FALSE(w->TBReport->ScrollBarX->isVisible());
    EXPECT_FALSE(w->cmdPrint->isVisible());
    EXPECT_TRUE(w->lbScaleTip->isVisible());
    EXPECT_EQ(w->lbScaleTip->text(), "(Remember to set the Scale to 50% on Page Setup Dialog)");
    for (QPushButton* b : {w->cmdChangeDate, w->cmdCRDRChangeDate, w->cmdPReceiveChangeDate, w->cmdIncomeChangeDate})
        EXPECT_FALSE(b->isVisibleTo(w)) << b->objectName().toStdString();
    EXPECT_TRUE(w->rbByInvoiceID->isChecked());
    EXPECT_EQ(w->lbInvoiceList->Heading(0), "Inv. No");
    EXPECT_EQ(w->lbInvoiceList->Heading(1), "Customer Name");

    EXPECT_EQ(w->pmReceiptDocumentType->Text(), "Invoice");
    EXPECT_EQ(entries(w->pmCRDRDocumentType), (QStringList{"Invoice", "Booking", "Purchase Order"}));
    EXPECT_EQ(entries(w->pmStaffName), (QStringList{"All", "Lee", " Ann", "Zoe"}));
    EXPECT_EQ(entries(w->pmFamilyName), (QStringList{"ALL", "Beta", "Zeta"}));  // id order
    EXPECT_EQ(entries(w->pmCustomerName), (QStringList{"CASH", "Anna", "CASH", "Mia"}));
    EXPECT_EQ(w->pmCustomerName->ListIndex(), 0);
    EXPECT_TRUE(entries(w->pmCategoryName).isEmpty());  // empty table: not even "ALL"
    EXPECT_TRUE(entries(w->pmColorName).isEmpty());     // failing table: logged, left empty
    EXPECT_EQ(dbtest::logged(log.text(), "frmReport.EventHandles.Open()").size(), 1);
    EXPECT_EQ(dbtest::logged(log.text(), "frmReport.EventHandles.Open() SQL: "),
              QStringList{"select count(*) counter from color_master"});
    EXPECT_EQ(entries(w->pmItemType).first(), "ALL");
    EXPECT_EQ(w->pmPReceive->Text(), "By PO No");
    EXPECT_EQ(w->pmItemList->Text(), "Item List 1");
    EXPECT_TRUE(messages.dialogs().empty());

    // Showing it again keeps it as it is; Esc ends it and the next opening starts over.
    w->txtInvoiceNo->setText("55");
    EXPECT_EQ(frmReport::instance(), w);
    QTest::keyClick(w, Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmReport::existing(), nullptr);
    EXPECT_TRUE(open()->txtInvoiceNo->text().isEmpty());
}

TEST_F(ReportWindow, EachReportTypeShowsItsPageAndFocusesItsSearchField)
{
    frmReport* w = open();
    struct Case {
        const char* type;
        int page;
        TextField* frmReport::*field;  // nullptr: the focus stays where it was
    };
    const Case cases[] = {
        {"Invoice With Receipt", 0, &frmReport::txtInvoiceNo},
        {"Invoice", 0, &frmReport::txtInvoiceNo},
        {"Booking", 1, &frmReport::txtBookingNo},
        {"Booking With Receipt", 1, &frmReport::txtBookingNo},
        {"Purchase Order", 2, &frmReport::txtPONo},
        {"Receipt", 3, &frmReport::txtReceiptDocumnetNo},
        {"Credit/Debit Report", 4, &frmReport::txtCRDRDocumentNo},
        {"Item List", 5, nullptr},
        {"Item Reserve List", 6, &frmReport::txtItemReserve},
        {"Customer List", 7, &frmReport::txtbyCust},
        {"End OF Day Report", 8, nullptr},
        {"Rent Return Report", 9, &frmReport::txtByDeDelivery},
        {"Purchase Receive Report", 10, &frmReport::txtPReceive},
        {"Income Statement", 11, nullptr},
        {"End Of Shift Report", 12, nullptr},
        {"Sales Statistic Report", 13, nullptr},
        {"Client Sales Statistic Report", 14, nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.type);
        w->cmdSearch->setFocus();
        choose(w, k.type);
        EXPECT_EQ(w->PagePanel1->Value(), k.page);
        QWidget* expected = k.field ? static_cast<QWidget*>(w->*k.field) : static_cast<QWidget*>(w->cmdSearch);
        EXPECT_EQ(QApplication::focusWidget(), expected);
        EXPECT_TRUE(expected->isVisible());
    }

    // Focus selects the old text so typing replaces it; the document type brings the focus back.
    choose(w, "Receipt");
    QTest::keyClicks(w->txtReceiptDocumnetNo, "1001");
    w->cmdSearch->setFocus();
    w->pmReceiptDocumentType->setListIndex(1);
    EXPECT_EQ(QApplication::focusWidget(), w->txtReceiptDocumnetNo);
    EXPECT_EQ(w->txtReceiptDocumnetNo->selectedText(), "1001");
    QTest::keyClicks(w->txtReceiptDocumnetNo, "7");
    EXPECT_EQ(w->txtReceiptDocumnetNo->text(), "7");
}

TEST_F(ReportWindow, ReturnCleansTheSearchFieldAndOtherKeysOnlyType)
{
    frmReport* w = open();
    choose(w, "Customer List");
    QTest::keyClicks(w->txtbyCust, "  O'Neil ");
    EXPECT_EQ(w->txtbyCust->text(), "  O'Neil ");  // typing searches nothing
    QTest::keyClick(w->txtbyCust, Qt::Key_Return);
    EXPECT_EQ(w->txtbyCust->text(), "O Neil");
    choose(w, "Invoice");
    QTest::keyClicks(w->txtInvoiceNo, " 12' ");
    QTest::keyClick(w->txtInvoiceNo, Qt::Key_Enter);
    EXPECT_EQ(w->txtInvoiceNo->text(), "12");
    w->txtPReceive->setText(" 'x' ");
    choose(w, "Purchase Receive Report");
    QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
    EXPECT_EQ(w->txtPReceive->text(), "x");
}

TEST_F(ReportWindow, DateLabelsTakeThePickedDayWithTheirTimeOfDay)
{
    frmReport* w = open();
    int pickDay = 5;
    Calendar::setModalRunner([&](Calendar& c) {
        for (QPushButton* b : c.BevelButton1) {
            if (b->isVisibleTo(&c) && b->text() == QString::number(pickDay)) {
                b->click();
                return;
            }
        }
    });
    const QString month = QDate::currentDate().toString("yyyy-MM");
    choose(w, "Income Statement");
    QTest::mouseClick(w->lbIncomeEndDate, Qt::LeftButton);
    EXPECT_EQ(w->lbIncomeEndDate->text(), month + "-05 23:59:59");
    pickDay = 9;
    QTest::mouseClick(w->lbIncomeStartDate, Qt::LeftButton);
    EXPECT_EQ(w->lbIncomeStartDate->text(), month + "-09 00:00:00");  // after the end: accepted
    EXPECT_EQ(w->lbIncomeEndDate->text(), month + "-05 23:59:59");
    choose(w, "End OF Day Report");
    QTest::mouseClick(w->lbDateSelect, Qt::LeftButton);
    EXPECT_EQ(w->lbDateSelect->text(), month + "-09");
    choose(w, "Income Statement");
    EXPECT_EQ(w->lbIncomeStartDate->text(), month + "-09 00:00:00");

    // The hidden Change button: the range dialog with caller kind 0, both labels written back,
    // then the selection laid out again.
    std::vector<BuilderCall> calls;
    ReportBuilders::table().invoice.paper[0] = recordingBuilder(calls);
    choose(w, "Invoice");
    w->lbInvoiceList->AddRow({"1007", "Anna"});
    w->lbInvoiceList->setListIndex(0);
    calls.clear();
    ModalRunner::setHook([](QWidget* dialog) {
        auto* d = qobject_cast<frmStartEndDateTimeChange*>(dialog);
        ASSERT_NE(d, nullptr);
        EXPECT_TRUE(d->pmStartTime->isVisible() || !d->isVisible());
        d->cmdConfirm->click();
    });
    w->cmdChangeDate->click();
    EXPECT_EQ(w->lbStartDate->text(), today() + " 00:00:00");
    EXPECT_EQ(w->lbEndDate->text(), today() + " 23:59:59");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].id, 1007);
}

TEST_F(ReportWindow, ListsPaintAlternateRowsAndPreviewThePickedDocument)
{
    std::vector<BuilderCall> a4, a5;
    ReportBuilders::table().memoInvoice.paper[0] = recordingBuilder(a4);
    ReportBuilders::table().memoInvoice.paper[1] = recordingBuilder(a5);
    frmReport* w = open();
    choose(w, "Credit/Debit Report");
    ListBox* list = w->lbCRDRList;
    list->AddRow({"1003", "Anna"});
    list->AddRow({"1004", "Mia"});
    w->pmPrinterSelect->setListIndex(1);  // nothing selected: nothing laid out
    EXPECT_TRUE(a5.empty());
    w->pmPrinterSelect->setListIndex(0);

    // Row colours: grey, near-white, highlight for the selected row.
    auto colourOf = [&](int row) {
        QImage img(4, 4, QImage::Format_RGB32);
        QPainter g(&img);
        EXPECT_TRUE(list->cellBackgroundPaint(g, row, 0, QSize(4, 4)));
        g.end();
        return QColor(img.pixel(1, 1));
    };
    EXPECT_EQ(colourOf(0), QColor(243, 243, 243));
    EXPECT_EQ(colourOf(1), QColor(255, 255, 254));

    const QRect second = list->visualRect(list->model()->index(1, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
    EXPECT_EQ(list->ListIndex(), 1);
    EXPECT_EQ(colourOf(1), list->palette().color(QPalette::Highlight));
    ASSERT_EQ(a4.size(), 1u);
    EXPECT_EQ(a4[0].id, 1004);
    EXPECT_FALSE(a4[0].printDirectly);
    EXPECT_EQ(a4[0].engine, &w->TBReport->engine());
    EXPECT_EQ(a4[0].company, 100);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_EQ(a4.size(), 2u);
    w->pmPrinterSelect->setListIndex(1);
    ASSERT_EQ(a5.size(), 1u);
    EXPECT_EQ(a5[0].id, 1004);
    // A paper without a builder lays nothing out: the memo shown stays.
    w->pmPrinterSelect->setListIndex(2);
    EXPECT_EQ(w->TBReport->engine().page(0).plainText(), "Memo 1004");

    // The receipt list has no key handler: Return there lays nothing out.
    std::vector<BuilderCall> receipts;
    ReportBuilders::table().invoiceReceipt.paper[2] = recordingBuilder(receipts);
    choose(w, "Receipt");
    w->lbReceiptDocumentList->AddRow({"1000", "INV1000"});
    w->lbReceiptDocumentList->setListIndex(0);
    ASSERT_EQ(receipts.size(), 1u);
    QTest::keyClick(w->lbReceiptDocumentList, Qt::Key_Return);
    EXPECT_EQ(receipts.size(), 1u);
}

TEST_F(ReportWindow, PrintAndPdfActOnlyOnALayoutAndGoThroughTheOutput)
{
    RecordingOutput output;
    std::vector<BuilderCall> calls;
    ReportBuilders::table().memoInvoice.paper[0] = recordingBuilder(calls);
    frmReport* w = open();
    EXPECT_TRUE(w->cmdPrintReportDialog->isVisible());
    EXPECT_EQ(w->cmdPrintReportDialog->text(), "Print");
    EXPECT_EQ(w->cmdOpenPDF->text(), "Open as PDF");
    QTest::mouseClick(w->cmdPrintReportDialog, Qt::LeftButton);
    QTest::mouseClick(w->cmdOpenPDF, Qt::LeftButton);
    w->cmdPrint->click();
    EXPECT_TRUE(output.printed.empty());
    EXPECT_TRUE(output.opened.isEmpty());
    EXPECT_TRUE(messages.boxes().isEmpty());

    choose(w, "Credit/Debit Report");
    w->lbCRDRList->AddRow({"1003", "Anna"});
    w->lbCRDRList->setListIndex(0);
    ASSERT_EQ(calls.size(), 1u);
    QTest::mouseClick(w->cmdPrintReportDialog, Qt::LeftButton);
    ASSERT_EQ(output.printed.size(), 1u);
    EXPECT_TRUE(output.printed[0].job.pageSetupFirst);
    EXPECT_EQ(output.printed[0].job.resolution, 144);
    w->cmdPrint->click();
    ASSERT_EQ(output.printed.size(), 2u);
    EXPECT_FALSE(output.printed[1].job.pageSetupFirst);
    QTest::mouseClick(w->cmdOpenPDF, Qt::LeftButton);
    ASSERT_EQ(output.opened.size(), 1);
    EXPECT_TRUE(output.opened[0].endsWith("report.pdf"));
    EXPECT_FALSE(QFile::exists(install.path("tmp_1.png")));

    // A close asked during printing waits for the end of it.
    output.whileDialogOpen = [&] {
        QTest::mouseClick(w->cmdExit, Qt::LeftButton);
        EXPECT_NE(frmReport::existing(), nullptr);
        EXPECT_TRUE(w->isClosePending());
    };
    QTest::mouseClick(w->cmdPrintReportDialog, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(frmReport::existing(), nullptr);
}

TEST_F(ReportWindow, SendToMailOpensTheMailWindowForAChosenDocumentOrAReport)
{
    frmReport* w = open();
    w->lbInvoiceList->AddRow({"1000", "Anna"});
    w->lbInvoiceList->setListIndex(0);
    // Without a mail account the send-mail window says so and does not stay.
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Please set the email SMTP config first"});
    EXPECT_TRUE(frmSendMail::existing() == nullptr || !frmSendMail::existing()->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    modDataType::Email_Account_Config_Structure account;
    account.EAC_ID = 1000;
    account.Server_Name = "127.0.0.1";
    account.server_port = 2525;
    account.From_Email = "shop@example.com";
    ASSERT_EQ(modDBE::Insert_Email_Account_Config(account), 1);
    w->lbInvoiceList->DeleteAllRows();
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);  // "Invoice" without a chosen row
    EXPECT_EQ(frmSendMail::existing(), nullptr);
    w->lbInvoiceList->AddRow({"1000", "Anna"});
    w->lbInvoiceList->setListIndex(0);
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    ASSERT_NE(frmSendMail::existing(), nullptr);
    EXPECT_TRUE(frmSendMail::existing()->isVisible());
    frmSendMail::existing()->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    choose(w, "Customer List");
    w->txtbyCust->setText(" 'A ");
    QTest::mouseClick(w->cmdSendToMail, Qt::LeftButton);
    EXPECT_EQ(w->txtbyCust->text(), "A");
    EXPECT_NE(frmSendMail::existing(), nullptr);
}
