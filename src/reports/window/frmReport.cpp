#include "reports/window/frmReport.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/AnchorLayout.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/Calendar.h"
#include "backoffice/frmStartEndDateTimeChange.h"
#include "data/modDBE_party.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_users.h"
#include "mail/frmSendMail.h"
#include "mail/modDBE_mailtexts_ui.h"
#include "reports/documents/ReportBuilders.h"
#include "reports/window/ReportMails_ui.h"
#include "reports/engine/ReportPreview_ui.h"
#include "reports/engine/VedozAzuzov.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>

using namespace DialogParts;

namespace {

QPointer<frmReport> g_instance;

constexpr int kCompanyKey = 100;
const QColor kPanelGrey(0xE6, 0xE6, 0xE6);
const QColor kDark(0x33, 0x33, 0x33);
const QPoint kPageOrigin(717, 125);  // PagePanel1 in window pixels

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Window pixels to the page's own.
QRect onPage(int x, int y, int w, int h)
{
    return QRect(x - kPageOrigin.x(), y - kPageOrigin.y(), w, h);
}

void setLabelPixels(QWidget* w, int pixels)
{
    setTextPixels(w, pixels);
}

}  // namespace

// ---- the report types ------------------------------------------------------------------------------------

// One row per report type: its page, the page's search field (focused on choosing the type and
// cleaned before every search and mail), its result list for the document types, and the search
// branch and mail text of the type where they exist.
struct frmReport::TypeRow {
    const char* type;
    int page;
    TextField* frmReport::*field;
    ListBox* frmReport::*list;
    Document document;
    void (frmReport::*search)();
    void (frmReport::*mail)();
};

namespace {
using R = frmReport;
using D = frmReport::Document;
}

const frmReport::TypeRow* frmReport::typeRow(const QString& reportType)
{
    static const TypeRow rows[] = {
        {"Invoice", 0, &R::txtInvoiceNo, &R::lbInvoiceList, D::Invoice, &R::searchInvoice, &R::mailDocument},
        {"Invoice With Receipt", 0, &R::txtInvoiceNo, &R::lbInvoiceList, D::InvoiceWithReceipt, &R::searchInvoice,
         &R::mailDocument},
        {"Booking", 1, &R::txtBookingNo, &R::lbBookingList, D::Booking, &R::searchBooking, &R::mailDocument},
        {"Booking With Receipt", 1, &R::txtBookingNo, &R::lbBookingList, D::BookingWithReceipt, &R::searchBooking,
         &R::mailDocument},
        {"Purchase Order", 2, &R::txtPONo, &R::lbPOList, D::PurchaseOrder, &R::searchPurchaseOrder, &R::mailDocument},
        {"Receipt", 3, &R::txtReceiptDocumnetNo, &R::lbReceiptDocumentList, D::Receipt, &R::searchReceipt,
         &R::mailDocument},
        {"Credit/Debit Report", 4, &R::txtCRDRDocumentNo, &R::lbCRDRList, D::Memo, &R::searchMemo, &R::mailDocument},
        {"Item List", 5, nullptr, nullptr, D::None, &R::searchList, &R::mailList},
        {"Item Reserve List", 6, &R::txtItemReserve, nullptr, D::None, &R::searchList, &R::mailList},
        {"Customer List", 7, &R::txtbyCust, nullptr, D::None, &R::searchList, &R::mailList},
        {"End OF Day Report", 8, nullptr, nullptr, D::None, &R::searchEndOfDay, &R::mailEndOfDay},
        {"Rent Return Report", 9, &R::txtByDeDelivery, nullptr, D::None, &R::searchList, &R::mailList},
        {"Purchase Receive Report", 10, &R::txtPReceive, nullptr, D::None, &R::searchList, &R::mailList},
        {"Income Statement", 11, nullptr, nullptr, D::None, &R::searchIncomeStatement, &R::mailIncomeStatement},
        {"End Of Shift Report", 12, nullptr, nullptr, D::None, &R::searchEndOfShift, &R::mailEndOfShift},
        {"Sales Statistic Report", 13, nullptr, nullptr, D::None, &R::searchSalesStatistic, &R::mailSalesStatistic},
        {"Client Sales Statistic Report", 14, nullptr, nullptr, D::None, &R::searchClientSalesStatistic,
         &R::mailClientSalesStatistic},
    };
    for (const TypeRow& row : rows) {
        if (sameText(reportType, row.type))
            return &row;
    }
    return nullptr;
}

TextField* frmReport::searchFieldOf(const TypeRow& row) const
{
    return row.field ? this->*row.field : nullptr;
}

ListBox* frmReport::resultListOf(const TypeRow& row) const
{
    return row.list ? this->*row.list : nullptr;
}

// ---- the one instance ------------------------------------------------------------------------------------

frmReport* frmReport::instance()
{
    if (!g_instance) {
        g_instance = new frmReport();
        g_instance->Event_Open();
    }
    return g_instance;
}

frmReport* frmReport::existing()
{
    return g_instance;
}

frmReport::frmReport(QWidget* parent)
    : ClosableWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("frmReport"));
    setAttribute(Qt::WA_DeleteOnClose, true);
    Layout();
    CreateControls();
}

void frmReport::Layout()
{
    setWindowTitle(QStringLiteral("Report"));
    resize(1000, 550);
    setMinimumSize(64, 64);
    // Maximised it stays at most 1000 wide.
    setMaximumSize(1000, 32000);
}

void frmReport::CreateControls()
{
    auto* layout = new AnchorLayout(this, QSize(1000, 550));
    using A = AnchorLayout;

    RoundRectangle4 = named(new PaintedFrame(this), "RoundRectangle4");
    RoundRectangle4->setFillColor(kDark);
    RoundRectangle4->setBorder(QColor(0, 0, 0), 1);
    RoundRectangle4->setCornerOval(16, 16);
    layout->add(RoundRectangle4, QRect(20, 28, 685, 474), A::parse("LTB"));

    TBReport = named(new ReportPreview(this), "TBReport");
    TBReport->setFocusPolicy(Qt::NoFocus);
    layout->add(TBReport, QRect(34, 38, 661, 454), A::parse("LTRB"));

    RoundRectangle3 = named(new PaintedFrame(this), "RoundRectangle3");
    RoundRectangle3->setFillColor(kPanelGrey);
    RoundRectangle3->setBorder(QColor(0, 0, 0), 1);
    RoundRectangle3->setCornerOval(16, 16);
    layout->add(RoundRectangle3, QRect(717, 28, 263, 82), A::parse("LT"));

    pmPrinterSelect = named(new PopupMenu(this), "pmPrinterSelect");
    layout->add(pmPrinterSelect, QRect(779, 75, 193, 23), A::parse("LT"));
    pmPrinterSelect->onChange = [this] {
        guardedRun("frmReport.pmPrinterSelect_Change", [this] { pmPrinterSelect_Change(); });
    };
    pmReportType = named(new PopupMenu(this), "pmReportType");
    layout->add(pmReportType, QRect(779, 41, 193, 22), A::parse("LT"));
    pmReportType->onChange = [this] { guardedRun("frmReport.pmReportType_Change", [this] { pmReportType_Change(); }); };
    QLabel* reportCaption = label(this, "StaticText3", QStringLiteral("Report"), QRect(727, 41, 48, 22), Qt::black);
    layout->add(reportCaption, QRect(727, 41, 48, 22), A::parse("LT"));
    QLabel* paperCaption = label(this, "StaticText4", QStringLiteral("Paper"), QRect(727, 72, 40, 23), Qt::black);
    layout->add(paperCaption, QRect(727, 72, 40, 23), A::parse("LT"));

    Canvas1 = named(new PaintedFrame(this), "Canvas1");
    Canvas1->setFocusPolicy(Qt::NoFocus);
    layout->add(Canvas1, QRect(717, 118, 263, 384), A::parse("LTB"));
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(717, 118, 263, 384), kDark);
    layout->add(RoundRectangle1, QRect(717, 118, 263, 384), A::parse("LTB"));
    PagePanel1 = named(new PagePanel(15, this), "PagePanel1");
    layout->add(PagePanel1, QRect(717, 125, 263, 367), A::parse("LTB"));
    for (int i = 0; i < 15; ++i) {
        QWidget* page = PagePanel1->page(i);
        page->setObjectName(QStringLiteral("PagePanel1_page%1").arg(i + 1));
        new AnchorLayout(page, QSize(263, 367));
    }
    PagePanel1->setValue(0);

    createDocumentPages();
    createListPages();
    createButtonRow();
    setTabOrder(cmdSearch, cmdPrintReportDialog);
    setTabOrder(cmdPrintReportDialog, cmdPrint);
    setTabOrder(cmdPrint, cmdExit);
    setTabOrder(cmdExit, cmdOpenPDF);
    setTabOrder(cmdOpenPDF, cmdSendToMail);
    setTabOrder(pmPrinterSelect, pmReportType);
}

// ---- pages 1 to 5 ----------------------------------------------------------------------------------------

namespace {

struct DocumentPageSpec {
    int page;
    const char* panel;
    QRect panelRect;
    const char* typePopup;  // nullptr: none
    QRect typeRect;
    const char* box;
    QRect boxRect;
    const char* boxCaption;
    const char* rbNumber;
    const char* numberCaption;
    const char* field;
    const char* rbRange;
    const char* rangeCaption;
    const char* change;
    const char* fromCaption;
    const char* start;
    const char* toCaption;
    const char* end;
    const char* list;
    QRect listRect;
    const char* headings;
    const char* widths;
    bool selectionRequired;
};

struct DocumentPage {
    PopupMenu* typePopup = nullptr;
    QRadioButton* rbNumber = nullptr;
    TextField* field = nullptr;
    QRadioButton* rbRange = nullptr;
    QPushButton* change = nullptr;
    ClickableLabel* start = nullptr;
    ClickableLabel* end = nullptr;
    ListBox* list = nullptr;
};

}  // namespace

void frmReport::createDocumentPages()
{
    const DocumentPageSpec specs[] = {
        {4, "RoundRectangle8", QRect(727, 137, 245, 225), "pmCRDRDocumentType", QRect(735, 149, 229, 23), "GroupBox5",
         QRect(735, 184, 229, 172), "Search", "rbCRDRDocumentNo", "By Document No", "txtCRDRDocumentNo",
         "rbCRDRDateRange", "Date Range", "cmdCRDRChangeDate", "StaticText11", "lbCRDRStartDate", "StaticText12",
         "lbCRDREndDate", "lbCRDRList", QRect(727, 368, 245, 117), "Doc. No\tCustomer/Vendor", "25%,75%", false},
        {3, "RoundRectangle7", QRect(727, 136, 245, 251), "pmReceiptDocumentType", QRect(739, 149, 219, 23),
         "GroupBox4", QRect(738, 180, 225, 192), "Search", "rbByReceiptDocumentNo", "By Document No",
         "txtReceiptDocumnetNo", "rbByReceiptDocumentDataRange", "Date Range", "cmdReceiptDocumentChangeDate",
         "StaticText9", "lbReceiptDocumentStartDate", "StaticText10", "lbReceiptDocumentEndDate",
         "lbReceiptDocumentList", QRect(727, 398, 245, 83), "Doc. No\tCustomer/Related Doc", "25%,75%", false},
        {0, "RoundRectangle2", QRect(727, 132, 245, 199), nullptr, QRect(), "GroupBox1", QRect(738, 139, 223, 182),
         "Search Type", "rbByInvoiceID", "By Invoice No", "txtInvoiceNo", "rbByDateRange", "By Date range",
         "cmdChangeDate", "StaticText1", "lbStartDate", "StaticText2", "lbEndDate", "lbInvoiceList",
         QRect(727, 343, 245, 138), "Inv. No\tCustomer Name", "20%,80%", true},
        {1, "RoundRectangle5", QRect(725, 133, 246, 184), nullptr, QRect(), "GroupBox2", QRect(733, 141, 229, 167),
         "Search", "rbByBookingNo", "By Booking No", "txtBookingNo", "rbByBookingDateRange", "By Date Range",
         "cmdChangeBookingDate", "StaticText5", "lbBookingStartDate", "StaticText6", "lbBookingEndDate",
         "lbBookingList", QRect(727, 331, 244, 147), "Bkg. No\tCustomer Name", "30%,70%", true},
        {2, "RoundRectangle6", QRect(726, 135, 247, 199), nullptr, QRect(), "GroupBox3", QRect(733, 147, 233, 174),
         "Search", "rbByPONo", "By PO No", "txtPONo", "rbByPODateRange", "Date range", "cmdPOChangeDate",
         "StaticText7", "lbPOStartDate", "StaticText8", "lbPOEndDate", "lbPOList", QRect(727, 346, 245, 133),
         "PO No\tVendor", "30%,70%", false},
    };
    for (const DocumentPageSpec& s : specs) {
        QWidget* page = PagePanel1->page(s.page);
        AnchorLayout* layout = AnchorLayout::of(page);
        const auto LT = AnchorLayout::parse("LT");
        auto place = [&](QWidget* w, const QRect& windowRect, AnchorLayout::Anchors anchors) {
            const QRect r = onPage(windowRect.x(), windowRect.y(), windowRect.width(), windowRect.height());
            layout->add(w, r, anchors);
        };
        DocumentPage p;
        auto* panel = roundRect(page, s.panel, QRect(), kPanelGrey);
        place(panel, s.panelRect, LT);
        if (s.typePopup) {
            p.typePopup = named(new PopupMenu(page), s.typePopup);
            place(p.typePopup, s.typeRect, LT);
        }
        auto* box = named(new QGroupBox(QString::fromLatin1(s.boxCaption), page), s.box);
        place(box, s.boxRect, LT);
        // Members inside the box keep page 1's places relative to their box.
        const QPoint d = s.boxRect.topLeft() - QPoint(738, 139);
        auto inBox = [&](int x, int y, int w, int h) { return QRect(x + d.x(), y + d.y(), w, h); };
        p.rbNumber = named(new QRadioButton(QString::fromLatin1(s.numberCaption), page), s.rbNumber);
        place(p.rbNumber, inBox(745, 163, 117, 27), LT);
        p.rbNumber->setChecked(true);
        p.field = named(new TextField(page), s.field);
        place(p.field, inBox(764, 191, 185, 23), LT);
        p.rbRange = named(new QRadioButton(QString::fromLatin1(s.rangeCaption), page), s.rbRange);
        place(p.rbRange, inBox(745, 221, 117, 29), LT);
        p.change = button(page, s.change, QStringLiteral("Change"), QRect());
        place(p.change, inBox(874, 223, 75, 22), LT);
        p.change->setVisible(false);
        QLabel* from = label(page, s.fromCaption, QStringLiteral("From :"), QRect(), Qt::black);
        setLabelPixels(from, 13);
        place(from, inBox(767, 257, 42, 23), LT);
        p.start = named(new ClickableLabel(QStringLiteral("YYYY-MM-DD HH:NN:SS"), page), s.start);
        setLabelPixels(p.start, 13);
        place(p.start, inBox(825, 257, 127, 23), LT);
        QLabel* to = label(page, s.toCaption, QStringLiteral("To :"), QRect(), Qt::black);
        setLabelPixels(to, 13);
        place(to, inBox(767, 285, 27, 23), LT);
        p.end = named(new ClickableLabel(QStringLiteral("YYYY-MM-DD HH:NN:SS"), page), s.end);
        setLabelPixels(p.end, 13);
        place(p.end, inBox(825, 285, 127, 23), LT);
        p.list = named(new ListBox(2, page), s.list);
        p.list->setHeadings(QString::fromLatin1(s.headings));
        p.list->setColumnWidths(QString::fromLatin1(s.widths));
        p.list->setRequiresSelection(s.selectionRequired);
        p.list->setShowGrid(true);
        p.list->setGridStyle(Qt::DotLine);
        p.list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p.list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        place(p.list, s.listRect, AnchorLayout::parse("LTB"));

        // Events.
        TextField* field = p.field;
        field->onGotFocus = [this, field] {
            guardedRun("frmReport.searchField_GotFocus", [&] { searchField_GotFocus(field); });
        };
        field->onKeyDown = [this](QKeyEvent* e) {
            guardedKey("frmReport.searchField_KeyDown", e, [this](int key) { return searchField_KeyDown(key); });
            return false;
        };
        ClickableLabel* start = p.start;
        ClickableLabel* end = p.end;
        start->onMouseDown = [this, start](int, int) {
            return guarded("frmReport.dateLabel_MouseDown", [&] { return dateLabel_MouseDown(start, false); });
        };
        end->onMouseDown = [this, end](int, int) {
            return guarded("frmReport.dateLabel_MouseDown", [&] { return dateLabel_MouseDown(end, true); });
        };
        connect(p.change, &QPushButton::clicked, this, [this, start, end] {
            guardedRun("frmReport.changeDate_Action", [&] { changeDate_Action(start, end); });
        });
        ListBox* list = p.list;
        list->cellBackgroundPaint = [this, list](QPainter& g, int row, int, const QSize& cell) {
            return resultList_CellBackgroundPaint(list, g, row, cell);
        };
        list->onChange = [this] { guardedRun("frmReport.resultList_Change", [this] { resultList_Change(); }); };
        list->onDoubleClick = [this] {
            guardedRun("frmReport.resultList_DoubleClick", [this] { resultList_DoubleClick(); });
        };
        // The receipt list has no key handler of its own.
        if (s.page != 3) {
            list->onKeyDown = [this](QKeyEvent* e) {
                guardedKey("frmReport.resultList_KeyDown", e, [this](int key) { return resultList_KeyDown(key); });
                return false;
            };
        }

        switch (s.page) {
        case 0:
            rbByInvoiceID = p.rbNumber, txtInvoiceNo = p.field, rbByDateRange = p.rbRange, cmdChangeDate = p.change;
            lbStartDate = p.start, lbEndDate = p.end, lbInvoiceList = p.list;
            break;
        case 1:
            rbByBookingNo = p.rbNumber, txtBookingNo = p.field, rbByBookingDateRange = p.rbRange;
            cmdChangeBookingDate = p.change, lbBookingStartDate = p.start, lbBookingEndDate = p.end;
            lbBookingList = p.list;
            break;
        case 2:
            rbByPONo = p.rbNumber, txtPONo = p.field, rbByPODateRange = p.rbRange, cmdPOChangeDate = p.change;
            lbPOStartDate = p.start, lbPOEndDate = p.end, lbPOList = p.list;
            break;
        case 3:
            pmReceiptDocumentType = p.typePopup, rbByReceiptDocumentNo = p.rbNumber, txtReceiptDocumnetNo = p.field;
            rbByReceiptDocumentDataRange = p.rbRange, cmdReceiptDocumentChangeDate = p.change;
            lbReceiptDocumentStartDate = p.start, lbReceiptDocumentEndDate = p.end, lbReceiptDocumentList = p.list;
            pmReceiptDocumentType->onChange = [this] {
                guardedRun("frmReport.pmReceiptDocumentType_Change", [this] { pmReceiptDocumentType_Change(); });
            };
            break;
        default:
            pmCRDRDocumentType = p.typePopup, rbCRDRDocumentNo = p.rbNumber, txtCRDRDocumentNo = p.field;
            rbCRDRDateRange = p.rbRange, cmdCRDRChangeDate = p.change, lbCRDRStartDate = p.start;
            lbCRDREndDate = p.end, lbCRDRList = p.list;
            pmCRDRDocumentType->onChange = [this] {
                guardedRun("frmReport.pmCRDRDocumentType_Change", [this] { pmCRDRDocumentType_Change(); });
            };
            break;
        }
    }
}

// ---- pages 6 to 15 ---------------------------------------------------------------------------------------

void frmReport::createListPages()
{
    const auto LT = AnchorLayout::parse("LT");
    auto pageOf = [this](int value) { return PagePanel1->page(value); };
    auto add = [](QWidget* page, QWidget* w, const QRect& r, AnchorLayout::Anchors a) {
        AnchorLayout::of(page)->add(w, r, a);
        return w;
    };
    auto background = [&](int value, const char* name, const QRect& r, bool growing) {
        QWidget* page = pageOf(value);
        add(page, roundRect(page, name, QRect(), kPanelGrey), r, AnchorLayout::parse(growing ? "LTB" : "LT"));
    };
    auto caption = [&](int value, const char* name, const QString& text, const QRect& r, int pixels = 0) {
        QWidget* page = pageOf(value);
        QLabel* l = label(page, name, text, QRect(), Qt::black);
        if (pixels > 0)
            setLabelPixels(l, pixels);
        add(page, l, r, LT);
        return l;
    };
    auto popup = [&](int value, const char* name, const QRect& r) {
        QWidget* page = pageOf(value);
        auto* p = named(new PopupMenu(page), name);
        add(page, p, r, LT);
        return p;
    };
    auto group = [&](int value, const char* name, const QString& text, const QRect& r) {
        QWidget* page = pageOf(value);
        add(page, named(new QGroupBox(text, page), name), r, LT);
    };
    auto searchField = [&](int value, const char* name, const QRect& r) {
        QWidget* page = pageOf(value);
        auto* f = named(new TextField(page), name);
        add(page, f, r, LT);
        f->onGotFocus = [this, f] {
            guardedRun("frmReport.searchField_GotFocus", [&] { searchField_GotFocus(f); });
        };
        f->onKeyDown = [this](QKeyEvent* e) {
            guardedKey("frmReport.searchField_KeyDown", e, [this](int key) { return searchField_KeyDown(key); });
            return false;
        };
        return f;
    };
    auto dateLabel = [&](int value, const char* name, const QRect& r, bool end) {
        QWidget* page = pageOf(value);
        auto* l = named(new ClickableLabel(QStringLiteral("YYYY-MM-DD HH:NN:SS"), page), name);
        setLabelPixels(l, 13);
        add(page, l, r, LT);
        l->onMouseDown = [this, l, end](int, int) {
            return guarded("frmReport.dateLabel_MouseDown", [&] { return dateLabel_MouseDown(l, end); });
        };
        return l;
    };
    auto changeButton = [&](int value, const char* name, const QRect& r, ClickableLabel* start, ClickableLabel* end) {
        QWidget* page = pageOf(value);
        QPushButton* b = button(page, name, QStringLiteral("Change"), QRect());
        add(page, b, r, LT);
        b->setVisible(false);
        connect(b, &QPushButton::clicked, this, [this, start, end] {
            guardedRun("frmReport.changeDate_Action", [&] { changeDate_Action(start, end); });
        });
        return b;
    };

    // Page 6: the item list's layout and filters. The group reaches below the panel's design
    // bottom; the window opens maximised, so the panel grows to show it.
    background(5, "RoundRectangle9", QRect(10, 7, 245, 352), true);
    group(5, "GroupBox6", QStringLiteral("Search"), QRect(15, 45, 233, 361));
    pmCategoryName = popup(5, "pmCategoryName", QRect(25, 159, 210, 22));
    pmColorName = popup(5, "pmColorName", QRect(25, 230, 210, 22));
    pmSizeName = popup(5, "pmSizeName", QRect(25, 301, 210, 22));
    pmItemType = popup(5, "pmItemType", QRect(25, 373, 210, 22));
    caption(5, "StaticText13", QStringLiteral("Category :"), QRect(25, 136, 200, 20));
    caption(5, "StaticText14", QStringLiteral("Color :"), QRect(25, 207, 200, 20));
    caption(5, "StaticText15", QStringLiteral("Size :"), QRect(25, 278, 200, 20));
    caption(5, "StaticText16", QStringLiteral("Item Type :"), QRect(25, 350, 200, 20));
    caption(5, "StaticText18", QStringLiteral("Family :"), QRect(25, 65, 200, 20));
    pmFamilyName = popup(5, "pmFamilyName", QRect(25, 88, 210, 22));
    pmItemList = popup(5, "pmItemList", QRect(20, 15, 223, 22));

    // Page 7: rental items.
    background(6, "RoundRectangle10", QRect(10, 7, 245, 120), true);
    group(6, "GroupBox7", QStringLiteral("Search for rental item"), QRect(15, 12, 233, 105));
    pmByItemReserve = popup(6, "pmByItemReserve", QRect(25, 40, 210, 22));
    txtItemReserve = searchField(6, "txtItemReserve", QRect(25, 75, 210, 22));

    // Page 8: customers.
    background(7, "RoundRectangle11", QRect(10, 7, 245, 120), false);
    group(7, "GroupBox8", QStringLiteral("Search"), QRect(15, 12, 233, 105));
    pmByCust = popup(7, "pmByCust", QRect(25, 40, 210, 22));
    txtbyCust = searchField(7, "txtbyCust", QRect(25, 75, 210, 22));

    // Page 9: the day of the end-of-day report, white on a navy bar.
    background(8, "RoundRectangle12", QRect(10, 7, 245, 90), false);
    caption(8, "StaticText17", QStringLiteral("Select Date"), QRect(20, 17, 200, 20));
    {
        QWidget* page = pageOf(8);
        add(page, roundRect(page, "RoundRectangle13", QRect(), QColor(0, 0, 0x80)), QRect(20, 45, 225, 32), LT);
        lbDateSelect = named(new ClickableLabel(QStringLiteral("YYYY-MM-DD HH:MM:SS"), page), "lbDateSelect");
        setTextColor(lbDateSelect, QColor(255, 255, 255));
        add(page, lbDateSelect, QRect(30, 50, 205, 22), LT);
        lbDateSelect->onMouseDown = [this](int x, int y) {
            return guarded("frmReport.lbDateSelect_MouseDown", [&] { return lbDateSelect_MouseDown(x, y); });
        };
    }

    // Page 10: returns.
    background(9, "RoundRectangle14", QRect(10, 7, 245, 120), false);
    group(9, "GroupBox9", QStringLiteral("Search"), QRect(15, 12, 233, 105));
    pmByDeDelivery = popup(9, "pmByDeDelivery", QRect(25, 40, 210, 22));
    txtByDeDelivery = searchField(9, "txtByDeDelivery", QRect(25, 75, 210, 22));

    // Page 11: goods received, by item or by date range.
    background(10, "RoundRectangle15", QRect(10, 7, 245, 205), false);
    group(10, "GroupBox10", QStringLiteral("Search"), QRect(15, 12, 233, 192));
    {
        QWidget* page = pageOf(10);
        rbPReceiveItem = named(new QRadioButton(QString(), page), "rbPReceiveItem");
        add(page, rbPReceiveItem, QRect(25, 37, 22, 22), LT);
        rbPReceiveItem->setChecked(true);
        pmPReceive = popup(10, "pmPReceive", QRect(50, 37, 185, 22));
        rbPreceiveDateRange = named(new QRadioButton(QStringLiteral("Date range"), page), "rbPreceiveDateRange");
        add(page, rbPreceiveDateRange, QRect(25, 102, 120, 22), LT);
    }
    txtPReceive = searchField(10, "txtPReceive", QRect(50, 68, 185, 22));
    caption(10, "StaticText19", QStringLiteral("From :"), QRect(40, 133, 42, 23), 13);
    caption(10, "StaticText20", QStringLiteral("To :"), QRect(40, 161, 27, 23), 13);
    lbPReceiveEndDate = dateLabel(10, "lbPReceiveEndDate", QRect(90, 161, 150, 23), true);
    lbPReceiveStartDate = dateLabel(10, "lbPReceiveStartDate", QRect(90, 133, 150, 23), false);
    cmdPReceiveChangeDate =
        changeButton(10, "cmdPReceiveChangeDate", QRect(160, 102, 75, 22), lbPReceiveStartDate, lbPReceiveEndDate);

    // Pages 12 to 15: date ranges.
    struct RangePage {
        int value;
        const char* panel;
        const char* rangeCaption;
        const char* toCaption;
        const char* endLabel;
        const char* fromCaption;
        const char* startLabel;
        const char* change;  // nullptr: none
    };
    const RangePage ranges[] = {
        {11, "RoundRectangle16", "StaticText21", "StaticText22", "lbIncomeEndDate", "StaticText23",
         "lbIncomeStartDate", "cmdIncomeChangeDate"},
        {12, "RoundRectangle17", "StaticText24", "StaticText25", "lbEndOfShiftEndDate", "StaticText26",
         "lbEndOfShiftStartDate", "cmdEndOfShiftChangeDate"},
        {13, "RoundRectangle18", "StaticText28", "StaticText29", "lbSalesStatisticEndDate", "StaticText30",
         "lbSalesStatisticStartDate", nullptr},
        {14, "RoundRectangle19", "StaticText31", "StaticText32", "lbClientSalesStatisticEndDate", "StaticText33",
         "lbClientSalesStatisticStartDate", nullptr},
    };
    for (const RangePage& r : ranges) {
        background(r.value, r.panel, QRect(10, 7, 245, 170), false);
        caption(r.value, r.rangeCaption, QStringLiteral("Date range:"), QRect(20, 15, 130, 22));
        caption(r.value, r.toCaption, QStringLiteral("To :"), QRect(25, 75, 42, 23), 13);
        ClickableLabel* end = dateLabel(r.value, r.endLabel, QRect(80, 75, 160, 23), true);
        caption(r.value, r.fromCaption, QStringLiteral("From :"), QRect(25, 47, 50, 23), 13);
        ClickableLabel* start = dateLabel(r.value, r.startLabel, QRect(80, 47, 160, 23), false);
        QPushButton* change =
            r.change ? changeButton(r.value, r.change, QRect(160, 15, 75, 22), start, end) : nullptr;
        switch (r.value) {
        case 11:
            lbIncomeStartDate = start, lbIncomeEndDate = end, cmdIncomeChangeDate = change;
            break;
        case 12:
            lbEndOfShiftStartDate = start, lbEndOfShiftEndDate = end, cmdEndOfShiftChangeDate = change;
            break;
        case 13:
            lbSalesStatisticStartDate = start, lbSalesStatisticEndDate = end;
            break;
        default:
            lbClientSalesStatisticStartDate = start, lbClientSalesStatisticEndDate = end;
            break;
        }
    }
    caption(12, "StaticText27", QStringLiteral("Staff :"), QRect(25, 110, 50, 22));
    pmStaffName = popup(12, "pmStaffName", QRect(80, 110, 160, 22));
    pmStaffName->onChange = [this] { guardedRun("frmReport.pmStaffName_Change", [this] { pmStaffName_Change(); }); };
    pmCustomerName = popup(14, "pmCustomerName", QRect(25, 133, 215, 22));
    pmCustomerName->onChange = [this] {
        guardedRun("frmReport.pmCustomerName_Change", [this] { pmCustomerName_Change(); });
    };
    caption(14, "StaticText34", QStringLiteral("Customer Name:"), QRect(25, 110, 200, 20));
}

// ---- button row ------------------------------------------------------------------------------------------

void frmReport::createButtonRow()
{
    AnchorLayout* layout = AnchorLayout::of(this);
    auto push = [&](const char* name, const QString& caption, const QRect& r, const char* anchors,
                    void (frmReport::*handler)(), const char* tag) {
        QPushButton* b = button(this, name, caption, QRect());
        layout->add(b, r, AnchorLayout::parse(anchors));
        connect(b, &QPushButton::clicked, this, [this, handler, tag] { guardedRun(tag, [&] { (this->*handler)(); }); });
        return b;
    };
    cmdSearch = push("cmdSearch", QStringLiteral("Search"), QRect(717, 507, 263, 22), "LB", &frmReport::cmdSearch_Action,
                     "frmReport.cmdSearch_Action");
    cmdPrintReportDialog = push("cmdPrintReportDialog", QStringLiteral("Print"), QRect(148, 507, 286, 22), "LB",
                                &frmReport::cmdPrintReportDialog_Action, "frmReport.cmdPrintReportDialog_Action");
    cmdPrint = push("cmdPrint", QStringLiteral("Print without dialog"), QRect(148, 743, 171, 22), "LT",
                    &frmReport::cmdPrint_Action, "frmReport.cmdPrint_Action");
    cmdPrint->setVisible(false);
    cmdExit = push("cmdExit", QStringLiteral("Exit"), QRect(580, 507, 125, 22), "LB", &frmReport::cmdExit_Action,
                   "frmReport.cmdExit_Action");
    cmdOpenPDF = push("cmdOpenPDF", QStringLiteral("Open as PDF"), QRect(20, 507, 116, 22), "LB",
                      &frmReport::cmdOpenPDF_Action, "frmReport.cmdOpenPDF_Action");
    lbScaleTip = label(this, "lbScaleTip", QStringLiteral("(Remember to set the Scale to 50% on Page Setup Dialog)"),
                       QRect(), QColor(255, 0, 0));
    // Small enough for the whole hint to read within the width under "Print".
    setLabelPixels(lbScaleTip, 10);
    layout->add(lbScaleTip, QRect(151, 528, 286, 20), AnchorLayout::parse("LB"));
    cmdSendToMail = push("cmdSendToMail", QStringLiteral("Send to mail"), QRect(443, 507, 128, 22), "LB",
                         &frmReport::cmdSendToMail_Action, "frmReport.cmdSendToMail_Action");

    // A close asked while printing or writing the PDF waits for the end.
    connect(&TBReport->engine(), &VedozAzuzov::workEnded, this, [this] {
        if (closePending_)
            closeWindow();
    });
    // Lists are shown from their first page on while the rest is laid out; what needs the
    // whole report waits for its end.
    TBReport->engine().setLayoutInSlices(true);
    connect(&TBReport->engine(), &VedozAzuzov::buildingChanged, this, [this](bool building) {
        for (QPushButton* b : {cmdOpenPDF, cmdPrintReportDialog, cmdPrint})
            b->setEnabled(!building);
    });
}

// ---- opening ---------------------------------------------------------------------------------------------

void frmReport::fillFromTable(PopupMenu* menu, const char* countSql, const char* selectSql, const QString& firstEntry)
{
    SqlConnection& db = App::RSysDB();
    const QString tag = QStringLiteral("frmReport.EventHandles.Open()");
    auto report = [&](const char* sql) {
        modGlobal::WriteLog(tag, db.errorText());
        modGlobal::WriteLog(QStringLiteral("frmReport.EventHandles.Open() SQL: "), QString::fromLatin1(sql));
    };
    SqlStatement count = db.prepare(QString::fromLatin1(countSql));
    const bool counted = count.next();
    if (!counted || count.failed()) {
        // A failing count is reported like a failing select; the pop-up stays empty.
        report(countSql);
        return;
    }
    if (count.intAt(QStringLiteral("counter")) <= 0)
        return;
    SqlStatement rows = db.prepare(QString::fromLatin1(selectSql));
    if (!rows.isValid()) {
        report(selectSql);
        return;
    }
    App::populatePopUpMenuWithRecordset(menu, rows, firstEntry);
}

void frmReport::Event_Open()
{
    const QString today = modGlobal::toSqlDate(modGlobal::nowSeconds());
    lbDateSelect->setText(today);
    App::populatePopupMenu(pmReportType,
                           QStringLiteral("Invoice,Invoice With Receipt,Booking,Booking With Receipt,Purchase Order,"
                                          "Receipt,Credit/Debit Report,Item List,Item Reserve List,Customer List,"
                                          "End OF Day Report,Rent Return Report,Purchase Receive Report,"
                                          "Income Statement,End Of Shift Report,Sales Statistic Report,"
                                          "Client Sales Statistic Report"),
                           0);
    App::populatePopupMenu(pmPrinterSelect, QStringLiteral("A4,A5,72mm,60mm"), 0);
    const std::pair<ClickableLabel*, ClickableLabel*> ranges[] = {
        {lbStartDate, lbEndDate},
        {lbBookingStartDate, lbBookingEndDate},
        {lbPOStartDate, lbPOEndDate},
        {lbReceiptDocumentStartDate, lbReceiptDocumentEndDate},
        {lbCRDRStartDate, lbCRDREndDate},
        {lbPReceiveStartDate, lbPReceiveEndDate},
        {lbIncomeStartDate, lbIncomeEndDate},
        {lbEndOfShiftStartDate, lbEndOfShiftEndDate},
        {lbSalesStatisticStartDate, lbSalesStatisticEndDate},
        {lbClientSalesStatisticStartDate, lbClientSalesStatisticEndDate},
    };
    for (const auto& [start, end] : ranges) {
        start->setText(today + QStringLiteral(" 00:00:00"));
        end->setText(today + QStringLiteral(" 23:59:59"));
    }
    TBReport->ScrollBarX->setVisible(false);
    App::populatePopupMenu(pmReceiptDocumentType, QStringLiteral("Invoice,Booking,Receipt"), 0);
    App::populatePopupMenu(pmCRDRDocumentType, QStringLiteral("Invoice,Booking,Purchase Order"), 0);
    const QString users = modDBE::getUserMaster_User_Name_Full_List();
    App::populatePopupMenu(pmStaffName, users.isEmpty() ? QStringLiteral("All") : QStringLiteral("All,") + users, 0);
    fillFromTable(pmFamilyName, "select count(*) counter from family_master",
                  "select family_name from family_master order by family_ID asc", QStringLiteral("ALL"));
    fillFromTable(pmCategoryName, "select count(*) counter from category_master",
                  "select category_name from category_master order by category_ID asc", QStringLiteral("ALL"));
    fillFromTable(pmColorName, "select count(*) counter from color_master",
                  "select color_name from color_master order by color_ID asc", QStringLiteral("ALL"));
    fillFromTable(pmSizeName, "select count(*) counter from size_master",
                  "select size_name from size_master order by size_ID asc", QStringLiteral("ALL"));
    fillFromTable(pmCustomerName, "select count(*) counter from customer_master",
                  "select customer_name from customer_master order by customer_name asc", QStringLiteral("CASH"));
    App::populatePopupMenu(pmItemType, QStringLiteral("ALL,STOCK,NON-STOCK,RENT,SERVICE,MISCELLANEOUS"), 0);
    App::populatePopupMenu(pmByItemReserve,
                           QStringLiteral("By Barcode,By Serial No,By Part No,By Item ID,By Invoice No,By Booking No"), 0);
    App::populatePopupMenu(pmByCust,
                           QStringLiteral("Full List,By Company Name,By Customer Name,By Email,By Customer ID"), 0);
    App::populatePopupMenu(pmByDeDelivery, QStringLiteral("By Invoice No"), 0);
    App::populatePopupMenu(pmItemList, QStringLiteral("Item List 1,Item List 2"), 0);
    App::populatePopupMenu(pmPReceive, QStringLiteral("By PO No,By Item ID,By Serial No,By Barcode,By Part No"), 0);
    lbScaleTip->setVisible(true);
    cmdOpenPDF->setVisible(true);
    setWindowState(windowState() | Qt::WindowMaximized);
}

bool frmReport::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmReport::keyPressEvent(QKeyEvent* event)
{
    if (!guardedKey("frmReport.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        QWidget::keyPressEvent(event);
}

bool frmReport::mayClose()
{
    // Printing or writing the PDF ends first; the window closes then.
    closePending_ = TBReport->engine().isBusy();
    return !closePending_;
}

void frmReport::aboutToClose()
{
    // The closing window is discarded: the next use opens a new one.
    if (g_instance == this)
        g_instance = nullptr;
    // A list still being laid out is dropped with it.
    TBReport->engine().cancelBuild();
}

// ---- pop-ups ---------------------------------------------------------------------------------------------

void frmReport::pmReportType_Change()
{
    const QString type = pmReportType->Text();
    if (type.isEmpty())
        return;
    const TypeRow* row = typeRow(type);
    if (!row)
        return;
    PagePanel1->setValue(row->page);
    if (TextField* field = searchFieldOf(*row))
        field->setFocus(Qt::OtherFocusReason);
}

void frmReport::pmPrinterSelect_Change()
{
    ProcessListBoxSelected();
}

void frmReport::pmStaffName_Change()
{
    ProcessListBoxSelected();
}

void frmReport::pmCustomerName_Change()
{
    ProcessListBoxSelected();
}

void frmReport::pmReceiptDocumentType_Change()
{
    txtReceiptDocumnetNo->setFocus(Qt::OtherFocusReason);
}

void frmReport::pmCRDRDocumentType_Change()
{
    txtCRDRDocumentNo->setFocus(Qt::OtherFocusReason);
}

// ---- search fields and date labels -----------------------------------------------------------------------

void frmReport::searchField_GotFocus(TextField* field)
{
    field->selectAll();
}

bool frmReport::searchField_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        ProcessSearch();
    return false;
}

bool frmReport::dateLabel_MouseDown(ClickableLabel* label, bool end)
{
    const double picked = Calendar::GetDate(modGlobal::nowSeconds());
    const QTime time = end ? QTime(23, 59, 59) : QTime(0, 0, 0);
    label->setText(modGlobal::toSqlDateTime(modGlobal::toSeconds(modGlobal::dateOfSeconds(picked), time)));
    return false;
}

bool frmReport::lbDateSelect_MouseDown(int, int)
{
    const double picked = Calendar::GetDate(modGlobal::nowSeconds());
    lbDateSelect->setText(modGlobal::toSqlDate(picked));
    return false;
}

void frmReport::changeDate_Action(ClickableLabel* start, ClickableLabel* end)
{
    double from = modGlobal::ConvertSQLDateTimeToDouble(start->text());
    double to = modGlobal::ConvertSQLDateTimeToDouble(end->text());
    frmStartEndDateTimeChange::instance()->getStartEndDateTimeFromUser(from, to, 0);
    start->setText(modGlobal::toSqlDateTime(from));
    end->setText(modGlobal::toSqlDateTime(to));
    ProcessListBoxSelected();
}

// ---- result lists ----------------------------------------------------------------------------------------

bool frmReport::resultList_CellBackgroundPaint(ListBox* list, QPainter& g, int row, const QSize& cell)
{
    QColor fill;
    if (list->ListIndex() == row)
        fill = list->palette().color(QPalette::Highlight);
    else
        fill = row % 2 == 0 ? QColor(243, 243, 243) : QColor(255, 255, 254);
    g.fillRect(QRect(QPoint(0, 0), cell), fill);
    return true;
}

void frmReport::resultList_Change()
{
    ProcessListBoxSelected();
}

void frmReport::resultList_DoubleClick()
{
    ProcessListBoxSelected();
}

bool frmReport::resultList_KeyDown(int key)
{
    if (isReturnOrEnter(key))
        ProcessListBoxSelected();
    return false;
}

// ---- buttons ---------------------------------------------------------------------------------------------

void frmReport::cmdSearch_Action()
{
    ProcessSearch();
}

void frmReport::cmdPrintReportDialog_Action()
{
    TBReport->engine().printReportDialogMM();
}

void frmReport::cmdPrint_Action()
{
    TBReport->engine().printReportMM();
}

void frmReport::cmdOpenPDF_Action()
{
    TBReport->engine().openPDFMM();
}

void frmReport::cmdSendToMail_Action()
{
    ProcessSendEmailForm();
}

void frmReport::cmdExit_Action()
{
    closeWindow();
}

// ---- search, preview and mail ----------------------------------------------------------------------------

using ReportSelections::DocumentKind;
using ReportSelections::Selection;

void frmReport::cleanSearchField(const TypeRow& row)
{
    if (TextField* field = searchFieldOf(row))
        field->setText(modGlobal::EscapeSQLDataWithTrim(field->text()));
}

int frmReport::selectedDocumentId(const TypeRow& row) const
{
    ListBox* list = resultListOf(row);
    if (!list || list->ListCount() == 0 || list->ListIndex() < 0)
        return 0;
    return list->Cell(list->ListIndex(), 0).trimmed().toInt();
}

// Runs the search of the chosen report type with its page's values: every branch first writes the
// page's search field back cleaned; the type's search then fills its result list (documents) or
// lays its report out on TBReport (lists and periods).
void frmReport::ProcessSearch()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    if (!row)
        return;
    cleanSearchField(*row);
    if (row->search)
        (this->*row->search)();
}

void frmReport::logSearchError(const QString* statement)
{
    modGlobal::WriteLog(QStringLiteral("frmReport.ProcessSearch()"), App::RSysDB().errorText());
    if (statement)
        modGlobal::WriteLog(QStringLiteral("frmReport.ProcessSearch.Open() SQL: "), *statement);
}

// Count, then select: the list is replaced only by rows read whole, and keeps the kind searched for.
void frmReport::searchDocuments(DocumentKind kind, bool byNumber, TextField* field, ClickableLabel* from,
                                ClickableLabel* to, ListBox* list)
{
    const ReportSelections::DocumentSearch s =
        ReportSelections::documentSearch(kind, byNumber, field->text(), from->text(), to->text());
    SqlStatement count = ReportSelections::open(s.count);
    if (!count.isValid() || !count.next()) {
        logSearchError(&s.count.sql);
        return;
    }
    if (count.intAt(QStringLiteral("counter")) <= 0) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), s.notFound,
                                     QString(), 0, 1);
        return;
    }
    SqlStatement select = ReportSelections::open(s.select);
    QList<QStringList> rows;
    if (select.isValid()) {
        while (select.next())
            rows << QStringList{select.textAt(0), select.textAt(1)};
    }
    if (!select.isValid() || select.failed()) {
        logSearchError(&s.select.sql);
        return;
    }
    list->DeleteAllRows();
    for (const QStringList& cells : rows)
        list->AddRow(cells);
    list->Sort();
    listKinds_[list] = kind;
    if (list->ListCount() > 0) {
        list->setFocus(Qt::OtherFocusReason);
        list->setListIndex(0);
    }
}

void frmReport::searchInvoice()
{
    searchDocuments(DocumentKind::Invoice, rbByInvoiceID->isChecked(), txtInvoiceNo, lbStartDate, lbEndDate,
                    lbInvoiceList);
}

void frmReport::searchBooking()
{
    searchDocuments(DocumentKind::Booking, rbByBookingNo->isChecked(), txtBookingNo, lbBookingStartDate,
                    lbBookingEndDate, lbBookingList);
}

void frmReport::searchPurchaseOrder()
{
    searchDocuments(DocumentKind::PurchaseOrder, rbByPONo->isChecked(), txtPONo, lbPOStartDate, lbPOEndDate, lbPOList);
}

void frmReport::searchReceipt()
{
    const std::optional<DocumentKind> kind = ReportSelections::documentKindOf(pmReceiptDocumentType->Text());
    if (!kind || *kind == DocumentKind::PurchaseOrder)
        return;
    searchDocuments(*kind, rbByReceiptDocumentNo->isChecked(), txtReceiptDocumnetNo, lbReceiptDocumentStartDate,
                    lbReceiptDocumentEndDate, lbReceiptDocumentList);
}

void frmReport::searchMemo()
{
    const std::optional<DocumentKind> kind = ReportSelections::documentKindOf(pmCRDRDocumentType->Text());
    if (!kind || *kind == DocumentKind::Receipt)
        return;
    searchDocuments(*kind, rbCRDRDocumentNo->isChecked(), txtCRDRDocumentNo, lbCRDRStartDate, lbCRDREndDate,
                    lbCRDRList);
}

// ---- the list and period reports: one selection each for the builder and the mail ----

std::optional<Selection> frmReport::selectionOf(const TypeRow& row) const
{
    const QString type = QString::fromLatin1(row.type);
    if (type == QLatin1String("Item List"))
        return ReportSelections::itemList(pmFamilyName->Text(), pmCategoryName->Text(), pmColorName->Text(),
                                          pmSizeName->Text(), pmItemType->Text());
    if (type == QLatin1String("Item Reserve List"))
        return ReportSelections::itemReserve(pmByItemReserve->Text(), txtItemReserve->text());
    if (type == QLatin1String("Customer List"))
        return ReportSelections::customerList(pmByCust->Text(), txtbyCust->text());
    if (type == QLatin1String("Rent Return Report"))
        return ReportSelections::rentReturn(pmByDeDelivery->Text(), txtByDeDelivery->text());
    if (type == QLatin1String("Purchase Receive Report"))
        return ReportSelections::purchaseReceive(rbPReceiveItem->isChecked(), pmPReceive->Text(), txtPReceive->text(),
                                                 lbPReceiveStartDate->text(), lbPReceiveEndDate->text());
    if (type == QLatin1String("End Of Shift Report"))
        return ReportSelections::endOfShift(pmStaffName->Text(), lbEndOfShiftStartDate->text(),
                                            lbEndOfShiftEndDate->text());
    return std::nullopt;
}

// The rows of a list report, or an invalid statement after the error was logged under the tag.
SqlStatement frmReport::openRows(const TypeRow& row, const QString& tag, bool& selected) const
{
    selected = false;
    const std::optional<Selection> s = selectionOf(row);
    if (!s)
        return SqlStatement();
    SqlStatement q = ReportSelections::open(*s);
    if (!q.isValid()) {
        modGlobal::WriteLog(tag, App::RSysDB().errorText());
        return q;
    }
    selected = true;
    return q;
}

void frmReport::searchList()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    bool selected = false;
    SqlStatement rows = openRows(*row, QStringLiteral("frmReport.ProcessSearch()"), selected);
    if (!selected)
        return;
    const ReportBuilders::Table& b = ReportBuilders::table();
    const QString paper = pmPrinterSelect->Text();
    const QString type = QString::fromLatin1(row->type);
    ReportBuilders::ListBuilder build;
    if (type == QLatin1String("Item List")) {
        if (!ReportBuilders::paperIndex(paper))
            return;
        if (sameText(pmItemList->Text(), "Item List 1"))
            build = b.itemList1.forPaper(paper);
        else if (sameText(pmItemList->Text(), "Item List 2"))
            build = b.itemList2.forPaper(paper);
    } else if (type == QLatin1String("Item Reserve List")) {
        build = b.itemReserveList.forPaper(paper);
    } else if (type == QLatin1String("Customer List")) {
        build = b.customerList.forPaper(paper);
    } else if (type == QLatin1String("Rent Return Report")) {
        build = b.rentReturn.forPaper(paper);
    } else if (type == QLatin1String("Purchase Receive Report")) {
        build = b.purchaseReceive.forPaper(paper);
    }
    if (build)
        build(rows, false, TBReport->engine(), kCompanyKey);
}

void frmReport::searchEndOfDay()
{
    const double day = ReportSelections::dayOf(lbDateSelect->text());
    if (const auto build = ReportBuilders::table().endOfDay.forPaper(pmPrinterSelect->Text()))
        build(day, false, TBReport->engine(), kCompanyKey);
}

void frmReport::searchIncomeStatement()
{
    const double from = ReportSelections::dateOf(lbIncomeStartDate->text());
    const double to = ReportSelections::dateOf(lbIncomeEndDate->text());
    if (const auto build = ReportBuilders::table().incomeStatement.forPaper(pmPrinterSelect->Text()))
        build(from, to, false, TBReport->engine(), kCompanyKey);
}

void frmReport::searchEndOfShift()
{
    const double from = ReportSelections::dateOf(lbEndOfShiftStartDate->text());
    const double to = ReportSelections::dateOf(lbEndOfShiftEndDate->text());
    bool selected = false;
    SqlStatement rows = openRows(*typeRow(pmReportType->Text()), QStringLiteral("frmReport.ProcessSearch()"), selected);
    if (!selected)
        return;
    if (const auto build = ReportBuilders::table().endOfShift.forPaper(pmPrinterSelect->Text()))
        build(rows, from, to, false, TBReport->engine(), kCompanyKey);
}

void frmReport::searchSalesStatistic()
{
    const double from = ReportSelections::dateOf(lbSalesStatisticStartDate->text());
    const double to = ReportSelections::dateOf(lbSalesStatisticEndDate->text());
    if (const auto build = ReportBuilders::table().itemSalesStatistic.forPaper(pmPrinterSelect->Text()))
        build(from, to, false, TBReport->engine(), kCompanyKey);
}

void frmReport::searchClientSalesStatistic()
{
    const double from = ReportSelections::dateOf(lbClientSalesStatisticStartDate->text());
    const double to = ReportSelections::dateOf(lbClientSalesStatisticEndDate->text());
    const auto build = ReportBuilders::table().clientSalesStatistic.forPaper(pmPrinterSelect->Text());
    if (!build)
        return;  // no paper: no customer lookup either
    build(from, to, modDBE::getCustomerID(pmCustomerName->Text()), false, TBReport->engine(), kCompanyKey);
}

// ---- the picked document ----

std::optional<DocumentKind> frmReport::listedKind(ListBox* list, PopupMenu* kindMenu) const
{
    const auto it = listKinds_.find(list);
    if (it != listKinds_.end())
        return it->second;
    // Rows that no search put there are read as the kind the pop-up shows.
    return ReportSelections::documentKindOf(kindMenu->Text());
}

// The document to lay out or mail for the selected row: the list's own kind (as searched), and for
// a receipt listed as such the invoice or booking it was paid to.
std::optional<frmReport::PickedDocument> frmReport::pickedDocument(const TypeRow& row) const
{
    ListBox* list = resultListOf(row);
    if (!list || list->ListCount() == 0 || list->ListIndex() < 0)
        return std::nullopt;
    const int id = selectedDocumentId(row);
    switch (row.document) {
    case frmReport::Document::Receipt: {
        const std::optional<DocumentKind> kind = listedKind(list, pmReceiptDocumentType);
        if (!kind || *kind == DocumentKind::PurchaseOrder)
            return std::nullopt;
        if (*kind != DocumentKind::Receipt)
            return PickedDocument{*kind, id};
        const auto paidTo = ReportSelections::paidToOf(modDBE::getReceiptMaster_ReceiptToCode(id));
        if (!paidTo)
            return std::nullopt;
        return PickedDocument{paidTo->kind, paidTo->id};
    }
    case frmReport::Document::Memo: {
        const std::optional<DocumentKind> kind = listedKind(list, pmCRDRDocumentType);
        if (!kind || *kind == DocumentKind::Receipt)
            return std::nullopt;
        return PickedDocument{*kind, id};
    }
    default:
        return PickedDocument{DocumentKind::Invoice, id};
    }
}

// Shows the selected document of a document type on the chosen paper; the list and period types
// search again. A paper or document without a builder lays nothing out and TBReport keeps what it
// shows.
void frmReport::ProcessListBoxSelected()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    if (!row)
        return;
    if (row->document == Document::None) {
        ProcessSearch();
        return;
    }
    const std::optional<PickedDocument> picked = pickedDocument(*row);
    if (!picked)
        return;  // nothing chosen, or a receipt paid to no invoice or booking: TBReport keeps what it shows

    const ReportBuilders::Table& b = ReportBuilders::table();
    const ReportBuilders::Family<ReportBuilders::DocumentBuilder>* family = nullptr;
    switch (row->document) {
    case Document::Invoice:
        family = &b.invoice;
        break;
    case Document::InvoiceWithReceipt:
        family = &b.invoiceWithReceipt;
        break;
    case Document::Booking:
        family = &b.booking;
        break;
    case Document::BookingWithReceipt:
        family = &b.bookingWithReceipt;
        break;
    case Document::PurchaseOrder:
        family = &b.purchaseOrder;
        break;
    case Document::Receipt:
        family = picked->kind == DocumentKind::Booking ? &b.bookingReceipt : &b.invoiceReceipt;
        break;
    case Document::Memo:
        family = picked->kind == DocumentKind::Booking         ? &b.memoBooking
                 : picked->kind == DocumentKind::PurchaseOrder ? &b.memoPurchaseOrder
                                                               : &b.memoInvoice;
        break;
    case Document::None:
        break;
    }
    if (!family)
        return;
    const ReportBuilders::DocumentBuilder build = family->forPaper(pmPrinterSelect->Text());
    if (build)
        build(picked->id, false, TBReport->engine(), kCompanyKey);
}

// ---- "Send to mail" ----

// "Send to mail": the same choice of type and selection as the preview and the search (the page's
// search field cleaned first). Each case selects first; only then the send-mail window opens and the
// type's mail text fills it.
void frmReport::ProcessSendEmailForm()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    if (!row)
        return;
    cleanSearchField(*row);
    if (row->mail)
        (this->*row->mail)();
}

// Opens the send-mail window; false when it closed itself for want of a mail account.
bool frmReport::openMailWindow()
{
    frmSendMail* mail = frmSendMail::instance();
    if (!mail->isOpen())
        return false;
    mail->show();
    mail->raise();
    mail->activateWindow();
    return true;
}

void frmReport::mailDocument()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    const std::optional<PickedDocument> picked = pickedDocument(*row);
    if (!picked)
        return;
    const ReportMails::Table& m = ReportMails::table();
    ReportMails::DocumentMail text;
    switch (row->document) {
    case Document::Invoice:
        text = m.invoice;
        break;
    case Document::InvoiceWithReceipt:
        text = m.invoiceWithReceipt;
        break;
    case Document::Booking:
        text = m.booking;
        break;
    case Document::BookingWithReceipt:
        text = m.bookingWithReceipt;
        break;
    case Document::PurchaseOrder:
        text = m.purchaseOrder;
        break;
    case Document::Receipt:
        text = picked->kind == DocumentKind::Booking ? m.receiptBooking : m.receiptInvoice;
        break;
    case Document::Memo:
        text = picked->kind == DocumentKind::Booking         ? m.memoBooking
               : picked->kind == DocumentKind::PurchaseOrder ? m.memoPurchaseOrder
                                                             : m.memoInvoice;
        break;
    case Document::None:
        break;
    }
    if (text && openMailWindow())
        text(picked->id);
}

void frmReport::mailList()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    const QString type = QString::fromLatin1(row->type);
    bool selected = false;
    SqlStatement rows = openRows(*row, QStringLiteral("frmReport.ProcessSendEmailForm()"), selected);
    if (!selected)
        return;
    const ReportMails::Table& m = ReportMails::table();
    ReportMails::RowsMail text;
    if (type == QLatin1String("Item List")) {
        if (sameText(pmItemList->Text(), "Item List 1"))
            text = m.itemList1;
        else if (sameText(pmItemList->Text(), "Item List 2"))
            text = m.itemList2;
    } else if (type == QLatin1String("Item Reserve List")) {
        text = m.itemReserveList;
    } else if (type == QLatin1String("Customer List")) {
        text = m.customerList;
    } else if (type == QLatin1String("Rent Return Report")) {
        text = m.rentReturn;
    } else if (type == QLatin1String("Purchase Receive Report")) {
        text = m.purchaseReceive;
    }
    if (text && openMailWindow())
        text(rows);
}

// The day's mail runs no statement of its own, so there is no error of its own to test.
void frmReport::mailEndOfDay()
{
    const double day = ReportSelections::dayOf(lbDateSelect->text());
    if (openMailWindow())
        ReportMails::table().endOfDay(day);
}

void frmReport::mailIncomeStatement()
{
    const double from = ReportSelections::dateOf(lbIncomeStartDate->text());
    const double to = ReportSelections::dateOf(lbIncomeEndDate->text());
    if (openMailWindow())
        ReportMails::table().incomeStatement(from, to);
}

void frmReport::mailEndOfShift()
{
    const double from = ReportSelections::dateOf(lbEndOfShiftStartDate->text());
    const double to = ReportSelections::dateOf(lbEndOfShiftEndDate->text());
    bool selected = false;
    SqlStatement rows =
        openRows(*typeRow(pmReportType->Text()), QStringLiteral("frmReport.ProcessSendEmailForm()"), selected);
    if (selected && openMailWindow())
        ReportMails::table().endOfShift(rows, from, to);
}

void frmReport::mailSalesStatistic()
{
    const double from = ReportSelections::dateOf(lbSalesStatisticStartDate->text());
    const double to = ReportSelections::dateOf(lbSalesStatisticEndDate->text());
    if (openMailWindow())
        ReportMails::table().salesStatistic(from, to);
}

void frmReport::mailClientSalesStatistic()
{
    const double from = ReportSelections::dateOf(lbClientSalesStatisticStartDate->text());
    const double to = ReportSelections::dateOf(lbClientSalesStatisticEndDate->text());
    const int customerId = modDBE::getCustomerID(pmCustomerName->Text());
    if (openMailWindow())
        ReportMails::table().clientSalesStatistic(from, to, customerId);
}
