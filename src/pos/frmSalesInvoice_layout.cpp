// The sales screen's controls, created in their drawing order (a control created later lies above
// an earlier one). Places are window coordinates of the 1437 x 734 design, also for nested
// controls; anchors are the edges of the parent a control keeps its distance to ("LTRB").
#include "pos/frmSalesInvoice.h"

#include "app/widgets/AnchorLayout.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "mail/SMTPSocket.h"

#include <QApplication>
#include <QHash>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QColor kGrey(0x7F, 0x7F, 0x7F);
const QColor kPanel(0x19, 0x19, 0x19);
const QColor kButtonBorder(0x66, 0x66, 0x66);
const QColor kBoxBorder(0xB3, 0xB3, 0xB3);
const QColor kOrange(0xFF, 0x80, 0x00);


struct Look {
    int size = 0;
    bool bold = false;
    bool underline = false;
    QColor color = kGrey;
    Qt::Alignment align = Qt::AlignLeft;
};

// Text sizes are those of the design, in pixels (the kit's one text font).
QFont textFont(int size, bool bold = false, bool underline = false)
{
    return DialogParts::textFont(size, bold, underline);
}

// Puts controls on their parents at window coordinates: each parent gets an anchor layout for its
// design size, and a child's place is its window rectangle less its parent's design origin.
class Placer {
public:
    explicit Placer(QWidget* content)
    {
        designs_.insert(content, QRect(0, 0, frmSalesInvoice::DesignWidth, frmSalesInvoice::DesignHeight));
    }

    template <typename T>
    T* put(T* child, const QString& name, QWidget* parent, int left, int top, int width, int height,
           const char* anchors)
    {
        child->setObjectName(name);
        const QRect design(left, top, width, height);
        designs_.insert(child, design);
        const QRect parentDesign = designs_.value(parent);
        layoutOf(parent)->add(child, design.translated(-parentDesign.topLeft()), AnchorLayout::parse(anchors));
        return child;
    }

    // The pages of a panel stand where the panel stands.
    void pagesOf(PagePanel* panel)
    {
        for (int i = 0; i < panel->PageCount(); ++i)
            designs_.insert(panel->page(i), designs_.value(panel));
    }

private:
    AnchorLayout* layoutOf(QWidget* parent)
    {
        if (AnchorLayout* layout = AnchorLayout::of(parent))
            return layout;
        return new AnchorLayout(parent, designs_.value(parent).size());
    }

    QHash<const QWidget*, QRect> designs_;
};

// A framed area: draws nothing itself and takes no focus.
PaintedFrame* canvas(Placer& p, const char* name, QWidget* parent, int l, int t, int w, int h, const char* anchors)
{
    auto* c = p.put(new PaintedFrame, QString::fromLatin1(name), parent, l, t, w, h, anchors);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

PaintedFrame* rounded(Placer& p, const QString& name, QWidget* parent, int l, int t, int w, int h,
                      const char* anchors, const QColor& fill, const QColor& border, int borderWidth)
{
    auto* r = p.put(new PaintedFrame, name, parent, l, t, w, h, anchors);
    r->setFillColor(fill);
    r->setBorder(border, borderWidth);
    r->setCornerOval(16, 16);
    r->setFocusPolicy(Qt::NoFocus);
    return r;
}

// The rectangle of a label button: dark fill and a thin border.
PaintedFrame* buttonFrame(Placer& p, const char* name, QWidget* parent, int l, int t, int w, int h,
                          const char* anchors, const QColor& border = kButtonBorder)
{
    return rounded(p, QString::fromLatin1(name), parent, l, t, w, h, anchors, kPanel, border, 1);
}

template <typename L = QLabel>
L* label(Placer& p, const QString& name, QWidget* parent, int l, int t, int w, int h, const char* anchors,
         const QString& text, const Look& look = Look())
{
    auto* lab = p.put(new L, name, parent, l, t, w, h, anchors);
    lab->setTextFormat(Qt::PlainText);  // names and numbers from the data are never markup
    lab->setWordWrap(false);
    lab->setText(text);
    lab->setFont(textFont(look.size, look.bold, look.underline));
    QPalette pal = lab->palette();
    pal.setColor(QPalette::WindowText, look.color);
    lab->setPalette(pal);
    lab->setAlignment(look.align | Qt::AlignVCenter);
    lab->setFocusPolicy(Qt::NoFocus);
    return lab;
}

ClickableLabel* pressable(Placer& p, const char* name, QWidget* parent, int l, int t, int w, int h,
                          const char* anchors, const QString& text, const Look& look = Look())
{
    return label<ClickableLabel>(p, QString::fromLatin1(name), parent, l, t, w, h, anchors, text, look);
}

QLabel* caption(Placer& p, const char* name, QWidget* parent, int l, int t, int w, int h, const char* anchors,
                const QString& text, const Look& look = Look())
{
    return label<QLabel>(p, QString::fromLatin1(name), parent, l, t, w, h, anchors, text, look);
}

PagePanel* pages(Placer& p, const char* name, QWidget* parent, int l, int t, int w, int h, const char* anchors,
                 int count)
{
    auto* panel = new PagePanel;
    panel->setObjectName(QString::fromLatin1(name));
    panel->setPageCount(count);
    p.put(panel, QString::fromLatin1(name), parent, l, t, w, h, anchors);
    p.pagesOf(panel);
    panel->setValue(0);
    return panel;
}

ListBox* list(Placer& p, const char* name, QWidget* parent, int l, int t, int w, int h, const QString& headings,
              const QString& widths, int rowHeight, const QColor& base)
{
    auto* box = p.put(new ListBox, QString::fromLatin1(name), parent, l, t, w, h, "LTRB");
    box->setFont(textFont(0));
    box->setHeadings(headings);
    box->setColumnWidths(widths);
    box->setHasHeading(true);
    box->setSortedColumn(-1);
    box->setDefaultRowHeight(rowHeight);
    box->setShowGrid(true);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    box->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    box->setDragEnabled(false);
    box->setFocusPolicy(Qt::StrongFocus);
    box->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The rows' painters give every cell its colour; the empty part of the list matches them.
    QPalette pal = box->palette();
    pal.setColor(QPalette::Base, base);
    pal.setColor(QPalette::Text, kGrey);
    box->setPalette(pal);
    return box;
}

const QString kInvoiceHeadings = QStringLiteral(
    "Sales_Inv_DTL_ID\tSales_Inv_No\tBooking ID\tDate\tID\tDescription\tTaxable\tSales Flag\tQty\tPrice\t"
    "Disc. Amt\tAmount\tRent Start\tRent End\tRef. No\tRentStartDouble\tRentEndDouble");
const QString kInvoiceWidths = QStringLiteral("0%,0%,0%,0%,9%,50%,0%,0%,6%,12%,11%,12%,0%,0%,0%,0%,0%");
const QString kBookingHeadings = QStringLiteral(
    "Booking_DTL_ID\tBooking_No\tInvoiced ID\tDate\tID\tDescription\tTaxable\tBooking Flag\tQty\tPrice\t"
    "Disc. Amt\tAmount\tRent Start\tRent End\tRef.No\tRentStartDouble\tRentEndDouble");
const QString kBookingWidths = QStringLiteral("0%,0%,0%,0%,9%,45.5%,0%,0%,5%,10%,10%,12%,0%,0%,9%,0%,0%");
const QString kPOHeadings = QStringLiteral(
    "LPO_Detail_ID\tLPO_No\tItem_ID\tPart_No\tItem Name\tItem Desc\tQty\tPrice\tAmount\tTaxable\tItem_Type");
const QString kPOWidths = QStringLiteral("0%,0%,0%,15%,0%,60%,5%,10%,10%,0%,0%");
const QString kProductHeadings = QStringLiteral(
    "Item ID\tDescription\tType\tS.Q\tBk.Q\titemDescription\tColorCode\tSizeCode\tMarkAsDel\tHold");
const QString kProductWidths = QStringLiteral("0%,70%,0%,15%,15%,0%,0%,0%,0%,0%");

// Favourite tile i: frame, picture, "X" and name, left and top in window coordinates.
struct TilePlace {
    int frameLeft, frameTop, pictureLeft, pictureTop, removeLeft, removeTop, nameLeft, nameTop;
};
constexpr TilePlace kTiles[frmSalesInvoice::FavoriteTiles] = {
    {744, 81, 750, 85, 858, 198, 760, 198},       {744, 223, 750, 227, 857, 340, 759, 340},
    {744, 364, 751, 371, 858, 485, 760, 482},     {877, 81, 884, 89, 991, 200, 893, 200},
    {877, 223, 884, 228, 992, 340, 894, 340},     {877, 364, 884, 369, 992, 481, 894, 481},
    {1010, 81, 1017, 89, 1125, 199, 1027, 199},   {1010, 223, 1017, 231, 1125, 341, 1027, 341},
    {1010, 364, 1017, 369, 1125, 481, 1027, 481}, {1143, 81, 1150, 86, 1258, 198, 1160, 198},
    {1143, 223, 1150, 231, 1258, 341, 1160, 341}, {1143, 364, 1150, 372, 1258, 482, 1160, 482},
    {1276, 81, 1282, 86, 1391, 198, 1293, 198},   {1276, 223, 1282, 228, 1391, 340, 1293, 340},
    {1276, 364, 1282, 372, 1391, 482, 1293, 482},
};

QString member(const char* array, int index)
{
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(array)).arg(index);
}

Timer* timer(QObject* owner, const char* name, int mode, int periodMs)
{
    auto* t = new Timer(mode, periodMs, owner);
    t->setObjectName(QString::fromLatin1(name));
    return t;
}

QPushButton* hiddenButton(Placer& p, const char* name, QWidget* parent, int l, int t, int w, int h,
                          const QString& text)
{
    auto* b = p.put(new QPushButton(text), QString::fromLatin1(name), parent, l, t, w, h, "LT");
    b->hide();
    return b;
}

}  // namespace

void frmSalesInvoice::CreateControls()
{
    Placer p(content_);
    QWidget* window = content_;
    content_->setFont(textFont(0));

    // ---- the hidden notes field ----
    txtComment = p.put(new QPlainTextEdit, QStringLiteral("txtComment"), window, 907, 852, 87, 74, "LT");
    txtComment->setFont(textFont(0));
    txtComment->setTabChangesFocus(true);
    txtComment->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    txtComment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    {
        QPalette pal = txtComment->palette();
        pal.setColor(QPalette::Text, Qt::black);
        pal.setColor(QPalette::Base, Qt::white);
        txtComment->setPalette(pal);
    }
    txtComment->hide();

    // ---- document line lists with the info bar ----
    const Look info9{.size = 9};
    Canvas1 = canvas(p, "Canvas1", window, 8, 126, 728, 413, "LTB");
    RR1 = rounded(p, QStringLiteral("RR1"), Canvas1, 12, 126, 722, 410, "LTRB", kPanel, kBoxBorder, 0);
    lbInv_Date = caption(p, "lbInv_Date", RR1, 603, 131, 122, 20, "TR", QStringLiteral("YYYY-MM-DD HH:MM:SS"),
                         {.size = 9, .align = Qt::AlignRight});
    lbUserName = caption(p, "lbUserName", RR1, 18, 133, 82, 16, "LT", QStringLiteral("XXXXXXX"), info9);
    lbFormName = caption(p, "lbFormName", RR1, 314, 132, 87, 19, "LTR", QStringLiteral("Invoice"),
                         {.align = Qt::AlignHCenter});
    RoundRectangle13 = buttonFrame(p, "RoundRectangle13", RR1, 109, 133, 50, 15, "LT");
    lbLogout = pressable(p, "lbLogout", RoundRectangle13, 115, 135, 39, 11, "LT", QStringLiteral("Logout"),
                         {.size = 9, .bold = true, .align = Qt::AlignHCenter});
    lbInv_By = caption(p, "lbInv_By", RR1, 510, 131, 17, 20, "TR", QStringLiteral("By:"),
                       {.size = 9, .align = Qt::AlignRight});
    lbInv_By_emplyee = caption(p, "lbInv_By_emplyee", RR1, 532, 131, 63, 20, "TR", QStringLiteral("xxxxxxxxxxxxx"), info9);
    PagePanel1 = pages(p, "PagePanel1", Canvas1, 12, 165, 722, 361, "LTRB", 4);
    lbInv_Detail = list(p, "lbInv_Detail", PagePanel1->page(0), 18, 169, 708, 347, kInvoiceHeadings, kInvoiceWidths,
                        60, kPanel);
    lbBooking_Detail_List = list(p, "lbBooking_Detail_List", PagePanel1->page(1), 18, 169, 708, 347,
                                 kBookingHeadings, kBookingWidths, 60, kPanel);
    lbPO_Detail_List = list(p, "lbPO_Detail_List", PagePanel1->page(2), 17, 167, 709, 348, kPOHeadings, kPOWidths,
                            60, kPanel);
    lbPO_Detail_List->setAttribute(Qt::WA_MacShowFocusRect, true);  // the one list with a focus ring
    StaticText1 = caption(p, "StaticText1", Canvas1, 12, 149, 722, 9, "LTR", QString(176, QLatin1Char('-')),
                          {.color = Qt::white});

    // ---- tax box ----
    Canvas2 = canvas(p, "Canvas2", window, 12, 544, 313, 97, "LB");
    RR2 = rounded(p, QStringLiteral("RR2"), Canvas2, 12, 544, 313, 88, "LTRB", kPanel, Qt::black, 0);
    StaticText4 = caption(p, "StaticText4", RR2, 24, 573, 62, 19, "LB", QStringLiteral("Tax Desc."));
    StaticText5 = caption(p, "StaticText5", RR2, 18, 592, 296, 12, "LB", QString(66, QLatin1Char('-')));
    lbTaxDesc = caption(p, "lbTaxDesc", RR2, 24, 606, 146, 21, "LB", QStringLiteral("Desc. Here"));
    lbTaxDesc->hide();
    StaticText6 = caption(p, "StaticText6", RR2, 186, 573, 46, 20, "LB", QStringLiteral("Rate%"));
    lbCurrency = caption(p, "lbCurrency", RR2, 250, 574, 64, 17, "LB", QStringLiteral("Currecny"));
    lbTaxRate = caption(p, "lbTaxRate", RR2, 187, 606, 45, 18, "LB", QStringLiteral("#.00"));
    lbTaxAmt = caption(p, "lbTaxAmt", RR2, 250, 606, 67, 18, "LB", QStringLiteral("#.00"));
    lbTaxID = caption(p, "lbTaxID", RR2, 105, 575, 25, 18, "LB", QStringLiteral("XXX"), info9);
    lbTaxableSubTotal = caption(p, "lbTaxableSubTotal", RR2, 241, 546, 65, 21, "LB", QStringLiteral("XXXXX.XX"),
                                {.size = 9, .bold = true, .align = Qt::AlignRight});
    lbTaxableSubTotal->hide();
    StaticText7 = caption(p, "StaticText7", RR2, 167, 548, 77, 18, "LB", QStringLiteral("Taxable subtotal:"), info9);
    StaticText7->hide();
    StaticText15 = caption(p, "StaticText15", RR2, 87, 575, 14, 13, "LT", QStringLiteral("-"),
                           {.align = Qt::AlignHCenter});
    RR_Tax = buttonFrame(p, "RR_Tax", RR2, 19, 548, 88, 19, "LT");
    cmdTaxChange = pressable(p, "cmdTaxChange", RR_Tax, 32, 547, 70, 19, "LT", QStringLiteral("Apply Tax"));

    // ---- totals box ----
    Canvas3 = canvas(p, "Canvas3", window, 508, 544, 228, 97, "LB");
    RR3 = rounded(p, QStringLiteral("RR3"), Canvas3, 508, 545, 228, 87, "LTRB", kPanel, kBoxBorder, 0);
    StaticText10 = caption(p, "StaticText10", RR3, 547, 554, 46, 21, "LRB", QStringLiteral("Sub:"),
                           {.align = Qt::AlignHCenter});
    lbSubTotal = caption(p, "lbSubTotal", RR3, 625, 555, 101, 19, "LRB", QStringLiteral("XXXXX.XX"),
                         {.bold = true, .align = Qt::AlignRight});
    StaticText11 = caption(p, "StaticText11", RR3, 540, 579, 51, 13, "LRB", QStringLiteral("Total:"),
                           {.align = Qt::AlignHCenter});
    lbTotalAmt = caption(p, "lbTotalAmt", RR3, 614, 576, 112, 20, "LRB", QStringLiteral("XXXXX.XX"),
                         {.bold = true, .underline = true, .align = Qt::AlignRight});
    StaticText13 = caption(p, "StaticText13", RR3, 515, 599, 71, 22, "LRB", QStringLiteral("Balance:"),
                           {.size = 17, .align = Qt::AlignHCenter});
    lbBalanceAmt = caption(p, "lbBalanceAmt", RR3, 587, 598, 139, 23, "LRB", QStringLiteral("XXXXXXXX.XX"),
                           {.size = 20, .bold = true, .underline = true, .align = Qt::AlignRight});
    RoundRectangle5 = buttonFrame(p, "RoundRectangle5", RR3, 510, 548, 41, 19, "LB");
    cmdApplyNotes = pressable(p, "cmdApplyNotes", RoundRectangle5, 513, 548, 37, 18, "LRB", QStringLiteral("Notes"),
                              {.align = Qt::AlignHCenter});

    // ---- discount box ----
    Canvas4 = canvas(p, "Canvas4", window, 333, 544, 169, 97, "LB");
    RR4 = rounded(p, QStringLiteral("RR4"), Canvas4, 333, 544, 169, 88, "LTRB", kPanel, kPanel, 0);
    StaticText8 = caption(p, "StaticText8", RR4, 339, 576, 68, 14, "LB", QStringLiteral("Disc. Amount:"),
                          {.size = 10, .align = Qt::AlignRight});
    StaticText8->hide();
    StaticText9 = caption(p, "StaticText9", RR4, 341, 603, 64, 18, "LB", QStringLiteral("Disc. off %:"),
                          {.size = 11, .bold = true, .align = Qt::AlignRight});
    lbDiscRate = caption(p, "lbDiscRate", RR4, 409, 593, 83, 28, "LB", QStringLiteral("XX.XX"),
                         {.size = 25, .bold = true, .underline = true, .align = Qt::AlignRight});
    lbDiscAmt = caption(p, "lbDiscAmt", RR4, 409, 574, 83, 15, "LB", QStringLiteral("XXXXX.XX"),
                        {.bold = true, .align = Qt::AlignRight});
    lbDiscAmt->hide();
    RR_Apply_Disc = buttonFrame(p, "RR_Apply_Disc", RR4, 337, 548, 114, 19, "LT");
    cmdApplyDiscount = pressable(p, "cmdApplyDiscount", RR_Apply_Disc, 343, 548, 102, 18, "LT",
                                 QStringLiteral("Apply Discount"), {.align = Qt::AlignHCenter});

    // ---- party panel ----
    const Look centred{.align = Qt::AlignHCenter};
    Canvas5 = canvas(p, "Canvas5", window, 8, 70, 301, 49, "LT");
    RR5 = rounded(p, QStringLiteral("RR5"), Canvas5, 12, 75, 294, 44, "LTRB", kPanel, kBoxBorder, 0);
    PagePanel2 = pages(p, "PagePanel2", RR5, 12, 75, 291, 38, "LTRB", 2);
    QWidget* customerPage = PagePanel2->page(0);
    QWidget* vendorPage = PagePanel2->page(1);
    RR_Customer = buttonFrame(p, "RR_Customer", customerPage, 101, 86, 201, 19, "LT");
    lbCust_Name = pressable(p, "lbCust_Name", RR_Customer, 112, 88, 132, 16, "LT", QStringLiteral("XXXXXXXXXXXX"),
                            centred);
    lbCust_ID = caption(p, "lbCust_ID", RR_Customer, 262, 88, 39, 16, "LT", QStringLiteral("XXX"));
    StaticText14 = caption(p, "StaticText14", RR_Customer, 241, 88, 16, 13, "LT", QStringLiteral("-"), centred);
    RoundRectangle2 = buttonFrame(p, "RoundRectangle2", vendorPage, 77, 86, 224, 19, "LT");
    lbVendor_Name = pressable(p, "lbVendor_Name", RoundRectangle2, 87, 86, 145, 16, "LT", QStringLiteral("XXXXXX"));
    StaticText19 = caption(p, "StaticText19", RoundRectangle2, 247, 86, 13, 16, "LT", QStringLiteral("-"), centred);
    lbVendor_No = pressable(p, "lbVendor_No", RoundRectangle2, 263, 86, 35, 19, "LT", QStringLiteral("XXX"), centred);
    StaticText52 = caption(p, "StaticText52", customerPage, 20, 86, 76, 21, "LT", QStringLiteral("Cust. Name:"));
    StaticText20 = caption(p, "StaticText20", vendorPage, 22, 87, 57, 16, "LT", QStringLiteral("Vendor:"));

    // ---- document-number panel ----
    Canvas6 = canvas(p, "Canvas6", window, 313, 70, 423, 49, "LT");
    RR6 = rounded(p, QStringLiteral("RR6"), Canvas6, 313, 75, 421, 44, "LTRB", kPanel, kBoxBorder, 0);
    PagePanel3 = pages(p, "PagePanel3", RR6, 313, 75, 421, 38, "LTRB", 3);
    QWidget* invoicePage = PagePanel3->page(0);
    QWidget* bookingPage = PagePanel3->page(1);
    QWidget* poPage = PagePanel3->page(2);
    RR_Bkg_No = buttonFrame(p, "RR_Bkg_No", bookingPage, 392, 86, 171, 19, "LT");
    lbBkg_No = pressable(p, "lbBkg_No", RR_Bkg_No, 400, 86, 110, 16, "LT", QStringLiteral("XXXXX"));
    RoundRectangle3 = buttonFrame(p, "RoundRectangle3", poPage, 563, 85, 162, 19, "TR");
    lbPaymentTermName = pressable(p, "lbPaymentTermName", RoundRectangle3, 579, 86, 84, 16, "TR",
                                  QStringLiteral("XXXXXXX"), centred);
    lbPaymentTermID = caption(p, "lbPaymentTermID", RoundRectangle3, 681, 86, 39, 16, "TR", QStringLiteral("XXXX"),
                              centred);
    StaticText21 = caption(p, "StaticText21", RoundRectangle3, 666, 86, 17, 16, "TR", QStringLiteral("-"), centred);
    RR_PO_No = buttonFrame(p, "RR_PO_No", poPage, 373, 85, 124, 19, "LTR");
    lbPO_No = pressable(p, "lbPO_No", RR_PO_No, 385, 86, 101, 16, "LTR", QStringLiteral("XXXXXXXX"));
    RR_BookingRef = buttonFrame(p, "RR_BookingRef", invoicePage, 651, 86, 78, 19, "TR");
    lbInv_Ref_No = pressable(p, "lbInv_Ref_No", RR_BookingRef, 660, 87, 65, 16, "TR", QStringLiteral("XXXX"));
    RoundRectangle1 = buttonFrame(p, "RoundRectangle1", invoicePage, 377, 86, 141, 19, "LTR");
    lbInv_No = pressable(p, "lbInv_No", RoundRectangle1, 387, 87, 110, 16, "LT", QStringLiteral("XXX"));
    StaticText50 = caption(p, "StaticText50", invoicePage, 317, 84, 56, 21, "LT", QStringLiteral("Inv. No. :"));
    StaticText51 = caption(p, "StaticText51", invoicePage, 524, 85, 122, 23, "TR", QStringLiteral("Booking Ref. No. :"),
                           {.align = Qt::AlignRight});
    StaticText16 = caption(p, "StaticText16", bookingPage, 324, 87, 66, 17, "LT", QStringLiteral("Bkg. No. :"));
    lbBkg_Ref_No = caption(p, "lbBkg_Ref_No", bookingPage, 666, 87, 59, 17, "LT", QStringLiteral("XXXXXXX"));
    lbBkg_Ref_No->hide();
    StaticText17 = caption(p, "StaticText17", bookingPage, 568, 87, 91, 17, "LT", QStringLiteral("Bkg. Ref. No. :"));
    StaticText17->hide();
    StaticText18 = caption(p, "StaticText18", poPage, 320, 86, 53, 19, "LT", QStringLiteral("PO. No.:"));
    StaticText3 = caption(p, "StaticText3", poPage, 519, 84, 46, 19, "TR", QStringLiteral("Term:"));

    // ---- start-over and check-out buttons ----
    const Look big{.size = 30, .bold = true, .color = QColor(0xE6, 0xE6, 0xE6), .align = Qt::AlignHCenter};
    RR_StartOver_1 = rounded(p, QStringLiteral("RR_StartOver_1"), window, 12, 645, 313, 70, "LB", kPanel, kBoxBorder, 1);
    RR_StartOver = rounded(p, QStringLiteral("RR_StartOver"), RR_StartOver_1, 21, 652, 297, 56, "LTRB",
                           QColor(0xFF, 0x2F, 0x02), Qt::black, 0);
    cmdStartOver = pressable(p, "cmdStartOver", RR_StartOver, 38, 655, 264, 49, "LTRB", QStringLiteral("Start Over"), big);
    RR_CheckOver_1 = rounded(p, QStringLiteral("RR_CheckOver_1"), window, 333, 645, 403, 70, "LB", kPanel, kBoxBorder, 1);
    RR_CheckOut = rounded(p, QStringLiteral("RR_CheckOut"), RR_CheckOver_1, 340, 652, 390, 56, "LTRB",
                          QColor(0x02, 0xF4, 0x00), Qt::black, 0);
    cmdCheckOut = pressable(p, "cmdCheckOut", RR_CheckOut, 415, 654, 240, 51, "LTRB", QStringLiteral("Check Out"), big);

    // ---- top button bar: modes and navigation ----
    RR_Invoice_Form = buttonFrame(p, "RR_Invoice_Form", window, 11, 12, 68, 48, "LT");
    cmdInvoice_Form = pressable(p, "cmdInvoice_Form", RR_Invoice_Form, 21, 31, 47, 22, "LT", QStringLiteral("Invoice"), centred);
    RoundRectangle4 = buttonFrame(p, "RoundRectangle4", window, 83, 12, 68, 48, "LT");
    cmdBkg_Form = pressable(p, "cmdBkg_Form", RoundRectangle4, 83, 31, 68, 22, "LT", QStringLiteral("BKG/QUO"), centred);
    RR_PO = buttonFrame(p, "RR_PO", window, 154, 12, 68, 48, "LT");
    cmdPO_Form = pressable(p, "cmdPO_Form", RR_PO, 166, 31, 44, 22, "LT", QStringLiteral("PO"), centred);
    RR_Item = buttonFrame(p, "RR_Item", window, 226, 12, 68, 48, "LT");
    cmdItem = pressable(p, "cmdItem", RR_Item, 231, 31, 58, 22, "LT", QStringLiteral("Item"), centred);
    RR_Report = buttonFrame(p, "RR_Report", window, 298, 12, 68, 48, "LT");
    cmdReport = pressable(p, "cmdReport", RR_Report, 307, 31, 50, 22, "LT", QStringLiteral("Report"), centred);
    RR_CustomerButton = buttonFrame(p, "RR_CustomerButton", window, 370, 11, 68, 48, "LT");
    cmdCustomer = pressable(p, "cmdCustomer", RR_CustomerButton, 372, 31, 64, 22, "LT", QStringLiteral("Customer"), centred);
    RR_DC = buttonFrame(p, "RR_DC", window, 442, 11, 68, 48, "LT");
    cmdDebitCredit = pressable(p, "cmdDebitCredit", RR_DC, 449, 31, 53, 22, "LT", QStringLiteral("CR/DR"), centred);
    RR_DeDeliver = buttonFrame(p, "RR_DeDeliver", window, 514, 11, 68, 48, "LT");
    cmdDeDelivery = pressable(p, "cmdDeDelivery", RR_DeDeliver, 515, 31, 67, 22, "LT", QStringLiteral("Rent Return"),
                              {.size = 12, .align = Qt::AlignHCenter});
    RR_PurchaseReceive = buttonFrame(p, "RR_PurchaseReceive", window, 587, 11, 68, 48, "LT");
    cmdPurchaseReceive = pressable(p, "cmdPurchaseReceive", RR_PurchaseReceive, 589, 31, 65, 22, "LT",
                                   QStringLiteral("P. Receive"), centred);
    RR_Company = buttonFrame(p, "RR_Company", window, 659, 11, 68, 48, "LT");
    cmdVendor = pressable(p, "cmdVendor", RR_Company, 659, 31, 68, 22, "LT", QStringLiteral("Vendor"), centred);

    // ---- product panel, page 1: search ----
    Canvas7 = canvas(p, "Canvas7", window, 742, 73, 687, 653, "LTB");
    PagePanel4 = pages(p, "PagePanel4", Canvas7, 742, 70, 687, 650, "LTRB", 2);
    QWidget* searchPage = PagePanel4->page(0);
    QWidget* tilesPage = PagePanel4->page(1);
    const QColor searchFill(0x33, 0x33, 0x33);
    RR_ItemSearchList = rounded(p, QStringLiteral("RR_ItemSearchList"), searchPage, 742, 75, 687, 640, "LTRB",
                                searchFill, kBoxBorder, 0);
    RR_Search = rounded(p, QStringLiteral("RR_Search"), RR_ItemSearchList, 753, 81, 666, 24, "LTR", searchFill,
                        kButtonBorder, 1);
    txtProdSearch = p.put(new TextField, QStringLiteral("txtProdSearch"), RR_Search, 820, 85, 594, 16, "LTR");
    txtProdSearch->setFrame(false);
    txtProdSearch->setFont(textFont(0));
    txtProdSearch->setAttribute(Qt::WA_MacShowFocusRect, false);
    {
        QPalette pal = txtProdSearch->palette();
        pal.setColor(QPalette::Text, kGrey);
        pal.setColor(QPalette::Base, searchFill);
        txtProdSearch->setPalette(pal);
    }
    StaticText23 = caption(p, "StaticText23", RR_Search, 760, 87, 58, 12, "LT", QStringLiteral("Search :"));
    lbPoductList = list(p, "lbPoductList", RR_ItemSearchList, 753, 169, 666, 317, kProductHeadings, kProductWidths,
                        70, QColor(0x4C, 0x4C, 0x4C));
    lbPoductList->setRequiresSelection(true);
    RoundRectangle9 = rounded(p, QStringLiteral("RoundRectangle9"), RR_ItemSearchList, 753, 109, 666, 30, "LTR",
                              Qt::black, kButtonBorder, 1);
    RoundRectangle8 = buttonFrame(p, "RoundRectangle8", RoundRectangle9, 870, 114, 65, 19, "LT");
    lbAdvanceSearch = pressable(p, "lbAdvanceSearch", RoundRectangle8, 876, 117, 54, 11, "LT", QStringLiteral("Advance"),
                                centred);
    pmByItem = p.put(new PopupMenu, QStringLiteral("pmByItem"), RoundRectangle9, 762, 114, 103, 16, "LT");
    pmByItem->setFont(textFont(0));
    RoundRectangle14 = buttonFrame(p, "RoundRectangle14", RoundRectangle9, 938, 114, 478, 19, "LTR");
    lbLoadFavoriteList = pressable(p, "lbLoadFavoriteList", RoundRectangle14, 947, 114, 463, 16, "LTR",
                                   QStringLiteral("Listing"), {.color = kOrange, .align = Qt::AlignHCenter});
    imgWall = p.put(new ImageWell, QStringLiteral("imgWall"), RR_ItemSearchList, 753, 492, 666, 203, "LRB");
    StaticText24 = caption(p, "StaticText24", RR_ItemSearchList, 753, 700, 144, 12, "LB",
                           QStringLiteral("www.tavlora.example"), {.size = 10});
    StaticText25 = caption(p, "StaticText25", RR_ItemSearchList, 1347, 700, 74, 12, "RB", QStringLiteral("Tavlora POS"),
                           {.size = 10, .align = Qt::AlignRight});
    RoundRectangle16 = buttonFrame(p, "RoundRectangle16", RR_ItemSearchList, 753, 142, 666, 22, "LTR");
    lbAddFavorite = pressable(p, "lbAddFavorite", RoundRectangle16, 762, 146, 645, 14, "LTR",
                              QStringLiteral("Add To Favorite"), {.color = kOrange, .align = Qt::AlignHCenter});

    // ---- product panel, page 2: favourite tiles ----
    RoundRectangle7 = rounded(p, QStringLiteral("RoundRectangle7"), tilesPage, 742, 73, 687, 642, "LTRB", kPanel,
                              Qt::black, 0);
    const auto makeTile = [&](int i) {
        const TilePlace& t = kTiles[i];
        RRect[i] = rounded(p, member("RRect", i), RoundRectangle7, t.frameLeft, t.frameTop, 132, 132, "LT",
                           QColor(0x4C, 0x4C, 0x4C), Qt::black, 0);
        RRect[i]->setProperty("controlIndex", i);
        imgItem[i] = p.put(new ImageWell, member("imgItem", i), RRect[i], t.pictureLeft, t.pictureTop, 121, 109, "LT");
        imgItem[i]->setFrameShape(QFrame::NoFrame);
        imgItem[i]->setProperty("controlIndex", i);
        lbRemove[i] = label<ClickableLabel>(p, member("lbRemove", i), RRect[i], t.removeLeft, t.removeTop, 14, 10, "LT",
                                            QStringLiteral("X"),
                                            {.size = 8, .color = QColor(0xFF, 0x66, 0x66), .align = Qt::AlignRight});
        lbRemove[i]->setProperty("controlIndex", i);
        lbItem_Name[i] = label<QLabel>(p, member("lbItem_Name", i), RRect[i], t.nameLeft, t.nameTop, 95, 10, "LT",
                                       QStringLiteral("XXXXX"),
                                       {.size = 9, .color = Qt::white, .align = Qt::AlignHCenter});
        lbItem_Name[i]->setProperty("controlIndex", i);
    };
    for (int i = 0; i < 4; ++i)
        makeTile(i);
    const QColor navBorder = kGrey;
    RoundRectangle17 = buttonFrame(p, "RoundRectangle17", RoundRectangle7, 752, 505, 100, 25, "LT", navBorder);
    lbMovePrevious = pressable(p, "lbMovePrevious", RoundRectangle17, 773, 508, 59, 17, "LT", QStringLiteral("<"), centred);
    RoundRectangle18 = buttonFrame(p, "RoundRectangle18", RoundRectangle7, 1308, 505, 100, 25, "TR", navBorder);
    lbMoveNext = pressable(p, "lbMoveNext", RoundRectangle18, 1325, 508, 67, 17, "LT", QStringLiteral(">"), centred);
    RoundRectangle19 = buttonFrame(p, "RoundRectangle19", RoundRectangle7, 853, 505, 453, 25, "LTR", navBorder);
    lbQuitFavoriteIcon = pressable(p, "lbQuitFavoriteIcon", RoundRectangle19, 854, 508, 451, 18, "LTR",
                                   QStringLiteral("Q"), centred);
    for (int i = 4; i < FavoriteTiles; ++i)
        makeTile(i);

    // ---- quit, the log-in timer, favourites, full screen, calendar ----
    RoundRectangle6 = buttonFrame(p, "RoundRectangle6", window, 1361, 11, 68, 48, "TR");
    lbQuit = pressable(p, "lbQuit", RoundRectangle6, 1363, 31, 64, 22, "LT", QStringLiteral("Quit"), centred);
    tmrCallLoginForm = timer(this, "tmrCallLoginForm", Timer::Off, 300);
    RoundRectangle10 = buttonFrame(p, "RoundRectangle10", window, 732, 11, 68, 48, "LT");
    lbFavoriteList = pressable(p, "lbFavoriteList", RoundRectangle10, 732, 32, 68, 22, "LT", QStringLiteral("Favorite"),
                               {.size = 12, .color = kOrange, .align = Qt::AlignHCenter});
    RoundRectangle11 = buttonFrame(p, "RoundRectangle11", window, 804, 11, 68, 48, "LT");
    lbMaxNormal = pressable(p, "lbMaxNormal", RoundRectangle11, 804, 31, 68, 22, "LT", QStringLiteral("Full Screen"),
                            {.size = 12, .align = Qt::AlignHCenter});
    RoundRectangle12 = buttonFrame(p, "RoundRectangle12", window, 876, 11, 68, 48, "LT");
    lbCalendar = pressable(p, "lbCalendar", RoundRectangle12, 877, 31, 64, 22, "LT", QStringLiteral("Calendar"), centred);

    // ---- background members ----
    tmrRefreshPagePanel = timer(this, "tmrRefreshPagePanel", Timer::Off, 200);
    SMTPSck = new SMTPSocket(this);
    SMTPSck->setObjectName(QStringLiteral("SMTPSck"));
    MailThread = new WorkerThread(this);
    MailThread->setObjectName(QStringLiteral("MailThread"));
    // Off until the database is open: the screen's open event starts it, the database's close
    // stops it.
    tmrCallMailThread = timer(this, "tmrCallMailThread", Timer::Off, 10000);
    ItemSearchThread = new WorkerThread(this);
    ItemSearchThread->setObjectName(QStringLiteral("ItemSearchThread"));
    tmrCallItemSeachThread = timer(this, "tmrCallItemSeachThread", Timer::Off, 400);

    // ---- the tiles' hidden item ids and the "+1" badge ----
    constexpr int idColumnLeft[] = {435, 496, 556, 623};
    for (int i = 0; i < FavoriteTiles; ++i) {
        lbItemID[i] = caption(p, "lbItemID", window, idColumnLeft[i / 4], 778 + 22 * (i % 4), 67, 10, "LT",
                              QStringLiteral("XXXXX"), {.size = 8, .color = QColor(0xCC, 0xCC, 0xCC), .align = Qt::AlignHCenter});
        lbItemID[i]->setObjectName(member("lbItemID", i));
        lbItemID[i]->setProperty("controlIndex", i);
        lbItemID[i]->hide();
    }
    tmrPlusOne = timer(this, "tmrPlusOne", Timer::Off, 50);
    lbPlusOne = caption(p, "lbPlusOne", window, 1466, 453, 25, 25, "LT", QStringLiteral("+1"),
                        {.size = 18, .bold = true, .color = QColor(0xFF, 0x00, 0x00)});
    lbPlusOne->hide();

    // ---- hidden commands that nothing shows ----
    cmdInital = hiddenButton(p, "cmdInital", window, 1100, -3, 100, 20, QStringLiteral("Inital Database"));
    cmdPrint = hiddenButton(p, "cmdPrint", window, 1000, 760, 80, 20, QStringLiteral("Print"));
    lbUser = pressable(p, "lbUser", window, 1090, 760, 60, 20, "LT", QStringLiteral("User"));
    lbUser->hide();
    cmdProdSearch = hiddenButton(p, "cmdProdSearch", window, 1160, 760, 80, 20, QStringLiteral("Search"));
    cmdPayment = hiddenButton(p, "cmdPayment", window, 1250, 760, 80, 20, QStringLiteral("Payment"));
    PushButton1 = hiddenButton(p, "PushButton1", window, 956, 0, 64, 19, QStringLiteral("Untitled"));
}
