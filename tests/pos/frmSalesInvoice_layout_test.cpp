#include "app/MenuBar1_ui.h"
#include "app/Session.h"
#include "app/widgets/AnchorLayout.h"
#include "pos/frmSalesInvoice.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QMenuBar>
#include <QTest>
#include <gtest/gtest.h>
#include <set>

// Reaches the window's private state.
struct frmSalesInvoiceTestPeer {
    static int maxNumOfIcon(const frmSalesInvoice* w) { return w->MaxNumOfIcon; }
    static int rowCountPosition(const frmSalesInvoice* w) { return w->RowCountPosition; }
};

namespace {

enum class Kind { TextArea, Canvas, RoundRectangle, StaticText, PagePanel, Listbox, TextField, PopupMenu, ImageWell,
                  Timer, SMTPSocket, Thread };

struct Spec {
    const char* name;
    Kind kind;
};

// Every control of the screen by name and kind, control arrays by their first member's name here
// and expanded below.
const Spec kControls[] = {
    {"txtComment", Kind::TextArea},
    {"Canvas1", Kind::Canvas}, {"Canvas2", Kind::Canvas}, {"Canvas3", Kind::Canvas}, {"Canvas4", Kind::Canvas},
    {"Canvas5", Kind::Canvas}, {"Canvas6", Kind::Canvas}, {"Canvas7", Kind::Canvas},
    {"RR1", Kind::RoundRectangle}, {"RoundRectangle13", Kind::RoundRectangle}, {"RR2", Kind::RoundRectangle},
    {"RR_Tax", Kind::RoundRectangle}, {"RR3", Kind::RoundRectangle}, {"RoundRectangle5", Kind::RoundRectangle},
    {"RR4", Kind::RoundRectangle}, {"RR_Apply_Disc", Kind::RoundRectangle}, {"RR5", Kind::RoundRectangle},
    {"RR_Customer", Kind::RoundRectangle}, {"RoundRectangle2", Kind::RoundRectangle}, {"RR6", Kind::RoundRectangle},
    {"RR_Bkg_No", Kind::RoundRectangle}, {"RoundRectangle3", Kind::RoundRectangle}, {"RR_PO_No", Kind::RoundRectangle},
    {"RR_BookingRef", Kind::RoundRectangle}, {"RoundRectangle1", Kind::RoundRectangle},
    {"RR_StartOver_1", Kind::RoundRectangle}, {"RR_StartOver", Kind::RoundRectangle},
    {"RR_CheckOver_1", Kind::RoundRectangle}, {"RR_CheckOut", Kind::RoundRectangle},
    {"RR_Invoice_Form", Kind::RoundRectangle}, {"RoundRectangle4", Kind::RoundRectangle}, {"RR_PO", Kind::RoundRectangle},
    {"RR_Item", Kind::RoundRectangle}, {"RR_Report", Kind::RoundRectangle}, {"RR_CustomerButton", Kind::RoundRectangle},
    {"RR_DC", Kind::RoundRectangle}, {"RR_DeDeliver", Kind::RoundRectangle}, {"RR_PurchaseReceive", Kind::RoundRectangle},
    {"RR_Company", Kind::RoundRectangle}, {"RR_ItemSearchList", Kind::RoundRectangle}, {"RR_Search", Kind::RoundRectangle},
    {"RoundRectangle9", Kind::RoundRectangle}, {"RoundRectangle8", Kind::RoundRectangle},
    {"RoundRectangle14", Kind::RoundRectangle}, {"RoundRectangle16", Kind::RoundRectangle},
    {"RoundRectangle7", Kind::RoundRectangle}, {"RRect", Kind::RoundRectangle}, {"RoundRectangle17", Kind::RoundRectangle},
    {"RoundRectangle18", Kind::RoundRectangle}, {"RoundRectangle19", Kind::RoundRectangle},
    {"RoundRectangle6", Kind::RoundRectangle}, {"RoundRectangle10", Kind::RoundRectangle},
    {"RoundRectangle11", Kind::RoundRectangle}, {"RoundRectangle12", Kind::RoundRectangle},
    {"lbInv_Date", Kind::StaticText}, {"lbUserName", Kind::StaticText}, {"lbFormName", Kind::StaticText},
    {"lbLogout", Kind::StaticText}, {"lbInv_By", Kind::StaticText}, {"lbInv_By_emplyee", Kind::StaticText},
    {"StaticText1", Kind::StaticText}, {"StaticText4", Kind::StaticText}, {"StaticText5", Kind::StaticText},
    {"lbTaxDesc", Kind::StaticText}, {"StaticText6", Kind::StaticText}, {"lbCurrency", Kind::StaticText},
    {"lbTaxRate", Kind::StaticText}, {"lbTaxAmt", Kind::StaticText}, {"lbTaxID", Kind::StaticText},
    {"lbTaxableSubTotal", Kind::StaticText}, {"StaticText7", Kind::StaticText}, {"StaticText15", Kind::StaticText},
    {"cmdTaxChange", Kind::StaticText}, {"StaticText10", Kind::StaticText}, {"lbSubTotal", Kind::StaticText},
    {"StaticText11", Kind::StaticText}, {"lbTotalAmt", Kind::StaticText}, {"StaticText13", Kind::StaticText},
    {"lbBalanceAmt", Kind::StaticText}, {"cmdApplyNotes", Kind::StaticText}, {"StaticText8", Kind::StaticText},
    {"StaticText9", Kind::StaticText}, {"lbDiscRate", Kind::StaticText}, {"lbDiscAmt", Kind::StaticText},
    {"cmdApplyDiscount", Kind::StaticText}, {"lbCust_Name", Kind::StaticText}, {"lbCust_ID", Kind::StaticText},
    {"StaticText14", Kind::StaticText}, {"lbVendor_Name", Kind::StaticText}, {"StaticText19", Kind::StaticText},
    {"lbVendor_No", Kind::StaticText}, {"StaticText52", Kind::StaticText}, {"StaticText20", Kind::StaticText},
    {"lbBkg_No", Kind::StaticText}, {"lbPaymentTermName", Kind::StaticText}, {"lbPaymentTermID", Kind::StaticText},
    {"StaticText21", Kind::StaticText}, {"lbPO_No", Kind::StaticText}, {"lbInv_Ref_No", Kind::StaticText},
    {"lbInv_No", Kind::StaticText}, {"StaticText50", Kind::StaticText}, {"StaticText51", Kind::StaticText},
    {"StaticText16", Kind::StaticText}, {"lbBkg_Ref_No", Kind::StaticText}, {"StaticText17", Kind::StaticText},
    {"StaticText18", Kind::StaticText}, {"StaticText3", Kind::StaticText}, {"cmdStartOver", Kind::StaticText},
    {"cmdCheckOut", Kind::StaticText}, {"cmdInvoice_Form", Kind::StaticText}, {"cmdBkg_Form", Kind::StaticText},
    {"cmdPO_Form", Kind::StaticText}, {"cmdItem", Kind::StaticText}, {"cmdReport", Kind::StaticText},
    {"cmdCustomer", Kind::StaticText}, {"cmdDebitCredit", Kind::StaticText}, {"cmdDeDelivery", Kind::StaticText},
    {"cmdPurchaseReceive", Kind::StaticText}, {"cmdVendor", Kind::StaticText}, {"StaticText23", Kind::StaticText},
    {"lbAdvanceSearch", Kind::StaticText}, {"lbLoadFavoriteList", Kind::StaticText}, {"StaticText24", Kind::StaticText},
    {"StaticText25", Kind::StaticText}, {"lbAddFavorite", Kind::StaticText}, {"lbRemove", Kind::StaticText},
    {"lbItem_Name", Kind::StaticText}, {"lbMovePrevious", Kind::StaticText}, {"lbMoveNext", Kind::StaticText},
    {"lbQuitFavoriteIcon", Kind::StaticText}, {"lbQuit", Kind::StaticText}, {"lbFavoriteList", Kind::StaticText},
    {"lbMaxNormal", Kind::StaticText}, {"lbCalendar", Kind::StaticText}, {"lbItemID", Kind::StaticText},
    {"lbPlusOne", Kind::StaticText},
    {"PagePanel1", Kind::PagePanel}, {"PagePanel2", Kind::PagePanel}, {"PagePanel3", Kind::PagePanel},
    {"PagePanel4", Kind::PagePanel},
    {"lbInv_Detail", Kind::Listbox}, {"lbBooking_Detail_List", Kind::Listbox}, {"lbPO_Detail_List", Kind::Listbox},
    {"lbPoductList", Kind::Listbox},
    {"txtProdSearch", Kind::TextField},
    {"pmByItem", Kind::PopupMenu},
    {"imgWall", Kind::ImageWell}, {"imgItem", Kind::ImageWell},
    {"tmrCallLoginForm", Kind::Timer}, {"tmrRefreshPagePanel", Kind::Timer}, {"tmrCallMailThread", Kind::Timer},
    {"tmrCallItemSeachThread", Kind::Timer}, {"tmrPlusOne", Kind::Timer},
    {"SMTPSck", Kind::SMTPSocket},
    {"MailThread", Kind::Thread}, {"ItemSearchThread", Kind::Thread},
};

const std::set<std::string> kArrays = {"RRect", "imgItem", "lbRemove", "lbItem_Name", "lbItemID"};

// The labels that act on a press; every other label has no handler.
const std::set<std::string> kPressable = {
    "lbLogout", "cmdTaxChange", "cmdApplyNotes", "cmdApplyDiscount", "lbCust_Name", "lbVendor_Name", "lbVendor_No",
    "lbBkg_No", "lbPaymentTermName", "lbPO_No", "lbInv_Ref_No", "lbInv_No", "cmdStartOver", "cmdCheckOut",
    "cmdInvoice_Form", "cmdBkg_Form", "cmdPO_Form", "cmdItem", "cmdReport", "cmdCustomer", "cmdDebitCredit",
    "cmdDeDelivery", "cmdPurchaseReceive", "cmdVendor", "lbAdvanceSearch", "lbLoadFavoriteList", "lbAddFavorite",
    "lbRemove", "lbMovePrevious", "lbMoveNext", "lbQuitFavoriteIcon", "lbQuit", "lbFavoriteList", "lbMaxNormal",
    "lbCalendar"};

bool isKind(QObject* o, Kind kind)
{
    switch (kind) {
    case Kind::TextArea: return qobject_cast<QPlainTextEdit*>(o);
    case Kind::Canvas: {
        auto* f = qobject_cast<PaintedFrame*>(o);
        return f && !f->FillColor().isValid() && f->BorderWidth() == 0;
    }
    case Kind::RoundRectangle: {
        auto* f = qobject_cast<PaintedFrame*>(o);
        return f && f->FillColor().isValid();
    }
    case Kind::StaticText: return qobject_cast<QLabel*>(o) && !qobject_cast<ImageWell*>(o);
    case Kind::PagePanel: return qobject_cast<PagePanel*>(o);
    case Kind::Listbox: return qobject_cast<ListBox*>(o);
    case Kind::TextField: return qobject_cast<TextField*>(o);
    case Kind::PopupMenu: return qobject_cast<PopupMenu*>(o);
    case Kind::ImageWell: return qobject_cast<ImageWell*>(o);
    case Kind::Timer: return qobject_cast<Timer*>(o);
    case Kind::SMTPSocket: return qobject_cast<SMTPSocket*>(o);
    case Kind::Thread: return qobject_cast<WorkerThread*>(o);
    }
    return false;
}

QStringList namesOf(const Spec& spec)
{
    if (!kArrays.count(spec.name))
        return {QString::fromLatin1(spec.name)};
    QStringList out;
    for (int i = 0; i < frmSalesInvoice::FavoriteTiles; ++i)
        out << QStringLiteral("%1_%2").arg(QString::fromLatin1(spec.name)).arg(i);
    return out;
}

// The screen shown at its design size, nobody logged in.
class SalesScreen : public ::testing::Test {
protected:
    void SetUp() override
    {
        Session::logOut();
        screen = frmSalesInvoice::instance();
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen));
        content = screen->contentArea();
    }
    void TearDown() override { Session::logOut(); }

    // Window coordinates of a control at the current size.
    QRect at(const QWidget* w) const { return QRect(w->mapTo(content, QPoint(0, 0)), w->size()); }

    void resizeContent(int width, int height)
    {
        const int menu = screen->height() - content->height();
        screen->resize(width, height + menu);
        QElapsedTimer clock;
        clock.start();
        while (content->size() != QSize(width, height) && clock.elapsed() < 3000)
            QTest::qWait(5);
        ASSERT_EQ(content->size(), QSize(width, height));
    }

    static std::set<int> shownColumns(const ListBox* list)
    {
        std::set<int> out;
        for (int c = 0; c < list->columnCount(); ++c)
            if (list->isColumnShown(c))
                out.insert(c);
        return out;
    }

    frmSalesInvoice* screen = nullptr;
    QWidget* content = nullptr;
};

}  // namespace

TEST_F(SalesScreen, EverySpecifiedControlExistsOnceWithItsKind)
{
    for (const Spec& spec : kControls) {
        for (const QString& name : namesOf(spec)) {
            const QList<QObject*> found = screen->findChildren<QObject*>(name);
            ASSERT_EQ(found.size(), 1) << name.toStdString();
            EXPECT_TRUE(isKind(found[0], spec.kind)) << name.toStdString();
            if (spec.kind == Kind::StaticText) {
                const bool pressable = kPressable.count(spec.name) > 0;
                auto* clickable = qobject_cast<ClickableLabel*>(found[0]);
                EXPECT_EQ(clickable != nullptr && bool(clickable->onMouseDown), pressable) << name.toStdString();
            }
        }
    }
    // The members are the named controls.
    EXPECT_EQ(screen->findChild<QLabel*>("lbTotalAmt"), screen->lbTotalAmt);
    EXPECT_EQ(screen->findChild<PaintedFrame*>("RRect_3"), screen->RRect[3]);
    EXPECT_EQ(screen->findChild<QLabel*>("lbItemID_14"), screen->lbItemID[14]);
    EXPECT_EQ(screen->findChild<WorkerThread*>("ItemSearchThread"), screen->ItemSearchThread);
}

TEST_F(SalesScreen, WindowSettingsAndAFreshInstance)
{
    EXPECT_EQ(frmSalesInvoice::instance(), screen);
    EXPECT_EQ(screen->windowTitle(), "TAVLORA");
    EXPECT_EQ(screen->menuBar(), MenuBar1::instance());
    EXPECT_EQ(content->size(), QSize(1437, 734));
    EXPECT_EQ(content->minimumSize(), QSize(1024, 550));
    const Qt::WindowFlags flags = screen->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(content->palette().color(QPalette::Window), QColor(Qt::black));
    EXPECT_TRUE(content->autoFillBackground());
    EXPECT_EQ(frmSalesInvoiceTestPeer::maxNumOfIcon(screen), 8);
    EXPECT_EQ(frmSalesInvoiceTestPeer::rowCountPosition(screen), 0);
    EXPECT_TRUE(screen->Current_Form_Type.isEmpty());
}

TEST_F(SalesScreen, ControlsStandAtTheirDesignPlaces)
{
    const std::pair<QWidget*, QRect> places[] = {
        {screen->Canvas1, {8, 126, 728, 413}},
        {screen->lbInv_Date, {603, 131, 122, 20}},
        {screen->lbLogout, {115, 135, 39, 11}},
        {screen->lbInv_Detail, {18, 169, 708, 347}},
        {screen->lbPO_Detail_List, {17, 167, 709, 348}},
        {screen->lbBalanceAmt, {587, 598, 139, 23}},
        {screen->cmdCheckOut, {415, 654, 240, 51}},
        {screen->lbPaymentTermID, {681, 86, 39, 16}},
        {screen->lbInv_Ref_No, {660, 87, 65, 16}},
        {screen->cmdVendor, {659, 31, 68, 22}},
        {screen->RoundRectangle6, {1361, 11, 68, 48}},
        {screen->txtProdSearch, {820, 85, 594, 16}},
        {screen->lbPoductList, {753, 169, 666, 317}},
        {screen->imgWall, {753, 492, 666, 203}},
        {screen->RRect[14], {1276, 364, 132, 132}},
        {screen->imgItem[14], {1282, 372, 121, 109}},
        {screen->lbRemove[2], {858, 485, 14, 10}},
        {screen->lbItemID[5], {496, 800, 67, 10}},
        {screen->lbPlusOne, {1466, 453, 25, 25}},
        {screen->txtComment, {907, 852, 87, 74}},
    };
    for (const auto& [w, rect] : places)
        EXPECT_EQ(at(w), rect) << w->objectName().toStdString();

    // Anchors as designed, relative to each control's parent.
    const auto anchorsOf = [](const QWidget* w) {
        return AnchorLayout::text(AnchorLayout::of(w->parentWidget())->anchors(w));
    };
    EXPECT_EQ(anchorsOf(screen->Canvas7), "LTB");
    EXPECT_EQ(anchorsOf(screen->imgWall), "LRB");
    EXPECT_EQ(anchorsOf(screen->RoundRectangle6), "TR");
    EXPECT_EQ(anchorsOf(screen->lbBalanceAmt), "LRB");
    EXPECT_EQ(anchorsOf(screen->StaticText25), "RB");

    // Later controls lie above earlier ones: the "Notes" button covers the start of "Sub:", and
    // the badge lies above the tile it is moved onto.
    EXPECT_EQ(content->childAt(548, 560), screen->cmdApplyNotes);
    screen->PagePanel4->setValue(1);
    screen->lbPlusOne->move(1282, 372);
    screen->lbPlusOne->show();
    EXPECT_EQ(content->childAt(1290, 380), screen->lbPlusOne);
    screen->lbPlusOne->hide();
    screen->lbPlusOne->move(1466, 453);
    screen->PagePanel4->setValue(0);
}

TEST_F(SalesScreen, LineListsCarryTheirColumnsWithHiddenKeyColumns)
{
    ListBox* inv = screen->lbInv_Detail;
    ListBox* bkg = screen->lbBooking_Detail_List;
    ListBox* po = screen->lbPO_Detail_List;
    ListBox* products = screen->lbPoductList;
    EXPECT_EQ(inv->columnCount(), 17);
    EXPECT_EQ(bkg->columnCount(), 17);
    EXPECT_EQ(po->columnCount(), 11);
    EXPECT_EQ(products->columnCount(), 10);
    EXPECT_EQ(shownColumns(inv), std::set<int>({4, 5, 8, 9, 10, 11}));
    EXPECT_EQ(shownColumns(bkg), std::set<int>({4, 5, 8, 9, 10, 11, 14}));
    EXPECT_EQ(shownColumns(po), std::set<int>({3, 5, 6, 7, 8}));
    EXPECT_EQ(shownColumns(products), std::set<int>({1, 3, 4}));
    EXPECT_EQ(inv->Heading(14), "Ref. No");
    EXPECT_EQ(bkg->Heading(14), "Ref.No");
    EXPECT_EQ(bkg->Heading(7), "Booking Flag");
    EXPECT_EQ(po->Heading(10), "Item_Type");
    EXPECT_EQ(products->Heading(5), "itemDescription");
    EXPECT_EQ(inv->ColumnWidths(), "0%,0%,0%,0%,9%,50%,0%,0%,6%,12%,11%,12%,0%,0%,0%,0%,0%");
    EXPECT_EQ(bkg->ColumnWidths(), "0%,0%,0%,0%,9%,45.5%,0%,0%,5%,10%,10%,12%,0%,0%,9%,0%,0%");
    EXPECT_EQ(inv->DefaultRowHeight(), 60);
    EXPECT_EQ(po->DefaultRowHeight(), 60);
    EXPECT_EQ(products->DefaultRowHeight(), 70);
    EXPECT_TRUE(products->RequiresSelection());
    EXPECT_FALSE(inv->RequiresSelection());
    EXPECT_EQ(inv->SortedColumn(), -1);
    // The open events right-align the number columns.
    for (int c : {8, 9, 10, 11}) {
        EXPECT_EQ(inv->ColumnAlignment(c), Qt::AlignRight) << c;
        EXPECT_EQ(bkg->ColumnAlignment(c), Qt::AlignRight) << c;
    }
    for (int c : {6, 7, 8})
        EXPECT_EQ(po->ColumnAlignment(c), Qt::AlignRight) << c;
    EXPECT_EQ(products->ColumnAlignment(3), Qt::AlignRight);
    EXPECT_EQ(products->ColumnAlignment(1), Qt::AlignLeft);

    // Hidden cells keep what is written to them.
    const int row = inv->AddRow({"1001", "1000", "0", "2024-01-02 10:00:00", "7", "Chair", "Taxable", "STOCK_SALES", "1",
                                 "10.00", "0.00", "10.00", "", "", "", "0", "0"});
    EXPECT_EQ(inv->Cell(row, 0), "1001");
    EXPECT_EQ(inv->Cell(row, 7), "STOCK_SALES");
    EXPECT_EQ(inv->Cell(row, 16), "0");
    inv->DeleteAllRows();
    EXPECT_EQ(inv->ListCount(), 0);
}

TEST_F(SalesScreen, PagePanelsStartOnTheirFirstPageAndShowOnePageAtATime)
{
    EXPECT_EQ(screen->PagePanel1->PageCount(), 4);
    EXPECT_EQ(screen->PagePanel2->PageCount(), 2);
    EXPECT_EQ(screen->PagePanel3->PageCount(), 3);
    EXPECT_EQ(screen->PagePanel4->PageCount(), 2);
    for (PagePanel* panel : {screen->PagePanel1, screen->PagePanel2, screen->PagePanel3, screen->PagePanel4})
        EXPECT_EQ(panel->Value(), 0) << panel->objectName().toStdString();
    EXPECT_EQ(screen->lbInv_Detail->parentWidget(), screen->PagePanel1->page(0));
    EXPECT_EQ(screen->lbBooking_Detail_List->parentWidget(), screen->PagePanel1->page(1));
    EXPECT_EQ(screen->lbPO_Detail_List->parentWidget(), screen->PagePanel1->page(2));
    EXPECT_TRUE(screen->lbCust_Name->isVisible());
    EXPECT_FALSE(screen->lbVendor_Name->isVisible());
    EXPECT_TRUE(screen->lbInv_No->isVisible());

    screen->PagePanel2->setValue(1);
    screen->PagePanel3->setValue(2);
    EXPECT_FALSE(screen->lbCust_Name->isVisible());
    EXPECT_TRUE(screen->lbVendor_No->isVisible());
    EXPECT_TRUE(screen->lbPO_No->isVisible());
    EXPECT_TRUE(screen->lbPaymentTermName->isVisible());
    EXPECT_FALSE(screen->lbInv_No->isVisible());
    // A list on a page that shows later stands where it was designed.
    screen->PagePanel1->setValue(2);
    EXPECT_EQ(at(screen->lbPO_Detail_List), QRect(17, 167, 709, 348));
    screen->PagePanel1->setValue(0);
    screen->PagePanel2->setValue(0);
    screen->PagePanel3->setValue(0);
}

TEST_F(SalesScreen, ValueLabelsHoldTheirCreationTextsAndHiddenOnesStayHidden)
{
    const std::pair<QLabel*, const char*> texts[] = {
        {screen->lbTaxID, "XXX"},          {screen->lbTaxRate, "#.00"},       {screen->lbTaxAmt, "#.00"},
        {screen->lbCurrency, "Currecny"},  {screen->lbSubTotal, "XXXXX.XX"},  {screen->lbTotalAmt, "XXXXX.XX"},
        {screen->lbTaxableSubTotal, "XXXXX.XX"}, {screen->lbDiscAmt, "XXXXX.XX"}, {screen->lbBalanceAmt, "XXXXXXXX.XX"},
        {screen->lbDiscRate, "XX.XX"},     {screen->lbTaxDesc, "Desc. Here"}, {screen->lbFormName, "Invoice"},
        {screen->lbMaxNormal, "Full Screen"}, {screen->lbPlusOne, "+1"},  {screen->lbInv_Date, "YYYY-MM-DD HH:MM:SS"},
    };
    for (const auto& [label, text] : texts)
        EXPECT_EQ(label->text(), QString::fromLatin1(text)) << label->objectName().toStdString();
    EXPECT_EQ(screen->StaticText1->text(), QString(176, QLatin1Char('-')));
    EXPECT_EQ(screen->StaticText5->text(), QString(66, QLatin1Char('-')));
    EXPECT_EQ(screen->pmByItem->ListCount(), 0);
    EXPECT_TRUE(screen->txtProdSearch->text().isEmpty());
    EXPECT_FALSE(screen->txtProdSearch->PasswordMode());

    QWidget* hidden[] = {screen->lbTaxDesc, screen->lbTaxableSubTotal, screen->StaticText7, screen->StaticText8,
                         screen->lbDiscAmt, screen->lbBkg_Ref_No, screen->StaticText17, screen->lbPlusOne,
                         screen->txtComment, screen->cmdInital, screen->cmdPayment, screen->lbItemID[0]};
    for (QWidget* w : hidden)
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    for (int i = 0; i < frmSalesInvoice::FavoriteTiles; ++i)
        EXPECT_TRUE(screen->lbItemID[i]->isHidden()) << i;

    // Hidden labels carry values between the parts of the program.
    screen->lbTaxDesc->setText("GST");
    EXPECT_EQ(screen->lbTaxDesc->text(), "GST");
    screen->lbTaxDesc->setText("Desc. Here");
    // Label texts are shown as written, never read as markup.
    EXPECT_EQ(screen->lbCust_Name->textFormat(), Qt::PlainText);
}

TEST_F(SalesScreen, TimersThreadsAndSocketHaveTheirSettings)
{
    const std::tuple<Timer*, int, int> timers[] = {
        {screen->tmrCallLoginForm, Timer::Off, 300},     {screen->tmrRefreshPagePanel, Timer::Off, 200},
        {screen->tmrCallMailThread, Timer::Off, 10000},  {screen->tmrCallItemSeachThread, Timer::Off, 400},
        {screen->tmrPlusOne, Timer::Off, 50},
    };
    for (const auto& [timer, mode, period] : timers) {
        EXPECT_EQ(timer->Mode(), mode) << timer->objectName().toStdString();
        EXPECT_EQ(timer->Period(), period) << timer->objectName().toStdString();
    }
    // The mail timer waits for the database: the screen's open event starts it.
    EXPECT_FALSE(screen->tmrCallMailThread->isCounting());
    for (WorkerThread* t : {screen->MailThread, screen->ItemSearchThread}) {
        EXPECT_EQ(t->State(), WorkerThread::NotRunning);
        EXPECT_EQ(t->Priority(), 5);
        EXPECT_EQ(t->StackSize(), 0);
    }
    EXPECT_TRUE(screen->SMTPSck->Address.isEmpty());
    EXPECT_EQ(screen->SMTPSck->Port, 0);
    EXPECT_EQ(screen->SMTPSck->effectivePort(), 25);
    EXPECT_TRUE(bool(screen->SMTPSck->onError));
}

TEST_F(SalesScreen, ResizeWidensTheBoxesAndMovesTheProductPanelWhileTheRestFollowsAnchors)
{
    resizeContent(1424, 734);
    EXPECT_EQ(screen->Canvas3->width(), 428);
    EXPECT_EQ(screen->RR_CheckOver_1->width(), 603);
    EXPECT_EQ(screen->Canvas1->width(), 928);
    EXPECT_EQ(screen->Canvas6->width(), 623);
    EXPECT_EQ(at(screen->Canvas7), QRect(942, 73, 474, 653));
    // The boxes that do not widen.
    EXPECT_EQ(screen->Canvas2->width(), 313);
    EXPECT_EQ(screen->Canvas4->width(), 169);
    EXPECT_EQ(screen->RR_StartOver_1->width(), 313);
    // The amounts stay at the totals box's right edge; the lists widen with their box.
    EXPECT_EQ(at(screen->lbBalanceAmt).right(), at(screen->Canvas3).right() - 10);
    EXPECT_EQ(at(screen->cmdCheckOut).width(), 240 + 200);
    EXPECT_EQ(screen->lbInv_Detail->width(), 708 + 200);
    EXPECT_EQ(at(screen->lbInv_Date).right(), at(screen->RR1).right() - 9);
    EXPECT_EQ(at(screen->RoundRectangle6).x(), 1424 - 76);
    EXPECT_EQ(at(screen->lbQuit).x(), 1424 - 76 + 2);

    // Taller: the lists take the height, the picture well keeps its size at the bottom.
    resizeContent(1424, 834);
    EXPECT_EQ(screen->lbPoductList->height(), 317 + 100);
    EXPECT_EQ(screen->imgWall->height(), 203);
    EXPECT_EQ(at(screen->imgWall).y(), 492 + 100);
    EXPECT_EQ(screen->lbInv_Detail->height(), 347 + 100);
    EXPECT_EQ(at(screen->cmdStartOver).y(), 655 + 100);

    // Back at the smallest width everything has its created width again.
    resizeContent(1024, 734);
    EXPECT_EQ(screen->Canvas3->width(), 228);
    EXPECT_EQ(screen->RR_CheckOver_1->width(), 403);
    EXPECT_EQ(screen->Canvas1->width(), 728);
    EXPECT_EQ(screen->Canvas6->width(), 423);
    EXPECT_EQ(at(screen->Canvas7), QRect(742, 73, 274, 653));
    EXPECT_EQ(screen->lbInv_Detail->width(), 708);
    EXPECT_EQ(at(screen->RoundRectangle6).x(), 948);
    screen->PagePanel1->setValue(2);
    EXPECT_EQ(screen->lbPO_Detail_List->width(), 709);
    screen->PagePanel1->setValue(0);
    resizeContent(1436, 734);
    EXPECT_EQ(screen->Canvas6->width(), 629);
    resizeContent(1437, 734);
}

TEST_F(SalesScreen, BadgeNarrowsStepByStepAndHidesItself)
{
    QLabel* badge = screen->lbPlusOne;
    screen->tmrPlusOne->setMode(Timer::Off);
    badge->resize(25, 25);
    badge->show();
    screen->tmrPlusOne->setMode(Timer::Multiple);
    for (int step = 1; step <= 25; ++step) {
        screen->tmrPlusOne_Action();
        ASSERT_EQ(badge->width(), 25 - step);
        ASSERT_TRUE(badge->isVisible());
    }
    screen->tmrPlusOne_Action();  // the 26th step finds no width left
    EXPECT_TRUE(badge->isHidden());
    EXPECT_EQ(screen->tmrPlusOne->Mode(), Timer::Off);
    badge->resize(25, 25);
}

TEST_F(SalesScreen, NothingActsBeforeALogIn)
{
    ASSERT_FALSE(Session::isLoggedIn());
    QTest::mousePress(screen->lbFavoriteList, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(screen->PagePanel4->Value(), 0);
    screen->lbFavoriteList->click();
    EXPECT_EQ(screen->PagePanel4->Value(), 0);

    Session::logIn(1000, "Owner");
    QTest::mousePress(screen->lbFavoriteList, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(screen->PagePanel4->Value(), 1);
    // Only the label acts: a press on its rectangle outside it does nothing.
    Session::logOut();
    QTest::mousePress(screen->lbQuitFavoriteIcon, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(screen->PagePanel4->Value(), 1);
    Session::logIn(1000, "Owner");
    QTest::mousePress(screen->RoundRectangle19, Qt::LeftButton, Qt::NoModifier, QPoint(0, 1));
    EXPECT_EQ(screen->PagePanel4->Value(), 1);
    QTest::mousePress(screen->lbQuitFavoriteIcon, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    EXPECT_EQ(screen->PagePanel4->Value(), 0);
}
