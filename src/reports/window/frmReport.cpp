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
#include "data/modDBE_receipt.h"
#include "data/modDBE_users.h"
#include "mail/frmSendMail.h"
#include "reports/documents/ReportBuilders.h"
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

enum class DocumentKind { None, Invoice, InvoiceWithReceipt, Booking, BookingWithReceipt, PurchaseOrder, Receipt, Memo };

// One row per report type: its page, the page's search field (focused on choosing the type and
// cleaned before every search and mail), its result list for the document types, and the search
// branch and mail text of the type where they exist.
struct frmReport::TypeRow {
    const char* type;
    int page;
    TextField* frmReport::*field;
    ListBox* frmReport::*list;
    DocumentKind document;
    void (frmReport::*search)();
    void (frmReport::*mail)();
};

namespace {
using R = frmReport;
}

const frmReport::TypeRow* frmReport::typeRow(const QString& reportType)
{
    static const TypeRow rows[] = {
        {"Invoice", 0, &R::txtInvoiceNo, &R::lbInvoiceList, DocumentKind::Invoice, nullptr, nullptr},
        {"Invoice With Receipt", 0, &R::txtInvoiceNo, &R::lbInvoiceList, DocumentKind::InvoiceWithReceipt, nullptr,
         nullptr},
        {"Booking", 1, &R::txtBookingNo, &R::lbBookingList, DocumentKind::Booking, nullptr, nullptr},
        {"Booking With Receipt", 1, &R::txtBookingNo, &R::lbBookingList, DocumentKind::BookingWithReceipt, nullptr,
         nullptr},
        {"Purchase Order", 2, &R::txtPONo, &R::lbPOList, DocumentKind::PurchaseOrder, nullptr, nullptr},
        {"Receipt", 3, &R::txtReceiptDocumnetNo, &R::lbReceiptDocumentList, DocumentKind::Receipt, nullptr, nullptr},
        {"Credit/Debit Report", 4, &R::txtCRDRDocumentNo, &R::lbCRDRList, DocumentKind::Memo, nullptr, nullptr},
        {"Item List", 5, nullptr, nullptr, DocumentKind::None, nullptr, nullptr},
        {"Item Reserve List", 6, &R::txtItemReserve, nullptr, DocumentKind::None, nullptr, nullptr},
        {"Customer List", 7, &R::txtbyCust, nullptr, DocumentKind::None, nullptr, nullptr},
        {"End OF Day Report", 8, nullptr, nullptr, DocumentKind::None, nullptr, nullptr},
        {"Rent Return Report", 9, &R::txtByDeDelivery, nullptr, DocumentKind::None, nullptr, nullptr},
        {"Purchase Receive Report", 10, &R::txtPReceive, nullptr, DocumentKind::None, nullptr, nullptr},
        {"Income Statement", 11, nullptr, nullptr, DocumentKind::None, nullptr, nullptr},
        {"End Of Shift Report", 12, nullptr, nullptr, DocumentKind::None, nullptr, nullptr},
        {"Sales Statistic Report", 13, nullptr, nullptr, DocumentKind::None, nullptr, nullptr},
        {"Client Sales Statistic Report", 14, nullptr, nullptr, DocumentKind::None, nullptr, nullptr},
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

// Shows the selected document of a document type on the chosen paper; the list and period types
// search again. A paper or document without a builder lays nothing out and TBReport keeps what it
// shows.
void frmReport::ProcessListBoxSelected()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    if (!row)
        return;
    if (row->document == DocumentKind::None) {
        ProcessSearch();
        return;
    }
    ListBox* list = resultListOf(*row);
    if (list->ListCount() == 0 || list->ListIndex() < 0)
        return;  // nothing chosen: TBReport keeps what it shows
    const int id = selectedDocumentId(*row);

    const ReportBuilders::Table& b = ReportBuilders::table();
    const ReportBuilders::Family<ReportBuilders::DocumentBuilder>* family = nullptr;
    int documentId = id;
    switch (row->document) {
    case DocumentKind::Invoice:
        family = &b.invoice;
        break;
    case DocumentKind::InvoiceWithReceipt:
        family = &b.invoiceWithReceipt;
        break;
    case DocumentKind::Booking:
        family = &b.booking;
        break;
    case DocumentKind::BookingWithReceipt:
        family = &b.bookingWithReceipt;
        break;
    case DocumentKind::PurchaseOrder:
        family = &b.purchaseOrder;
        break;
    case DocumentKind::Receipt: {
        const QString kind = pmReceiptDocumentType->Text();
        if (sameText(kind, "Invoice")) {
            family = &b.invoiceReceipt;
        } else if (sameText(kind, "Booking")) {
            family = &b.bookingReceipt;
        } else if (sameText(kind, "Receipt")) {
            // The receipt names the document it was paid to: "INV" or "BKG" and its id.
            const QString paidTo = modDBE::getReceiptMaster_ReceiptToCode(id);
            if (paidTo.startsWith(QLatin1String("INV"), Qt::CaseInsensitive))
                family = &b.invoiceReceipt;
            else if (paidTo.startsWith(QLatin1String("BKG"), Qt::CaseInsensitive))
                family = &b.bookingReceipt;
            documentId = paidTo.mid(3).trimmed().toInt();
        }
        break;
    }
    case DocumentKind::Memo: {
        const QString kind = pmCRDRDocumentType->Text();
        if (sameText(kind, "Invoice"))
            family = &b.memoInvoice;
        else if (sameText(kind, "Booking"))
            family = &b.memoBooking;
        else if (sameText(kind, "Purchase Order"))
            family = &b.memoPurchaseOrder;
        break;
    }
    case DocumentKind::None:
        break;
    }
    if (!family)
        return;
    const ReportBuilders::DocumentBuilder build = family->forPaper(pmPrinterSelect->Text());
    if (build)
        build(documentId, false, TBReport->engine(), kCompanyKey);
}

// "Send to mail": the same choice of type and selection as the preview and the search (the page's
// search field cleaned first); the send-mail window opens and the type's mail text fills it.
void frmReport::ProcessSendEmailForm()
{
    const TypeRow* row = typeRow(pmReportType->Text());
    if (!row)
        return;
    cleanSearchField(*row);
    if (row->document != DocumentKind::None && resultListOf(*row)->ListIndex() < 0)
        return;  // no document chosen: nothing to mail
    // Without a mail account the window has said so and closed itself.
    frmSendMail* mail = frmSendMail::instance();
    if (!mail->isOpen())
        return;
    mail->show();
    mail->raise();
    mail->activateWindow();
    if (row->mail)
        (this->*row->mail)();
}
