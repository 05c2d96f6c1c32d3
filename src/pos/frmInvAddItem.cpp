// The add-line dialog: the window, its controls, the open step, the keys that close it, the caller
// type and the item load.
#include "pos/frmInvAddItem.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/HandlerGuard.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_item.h"
#include "pos/frmSalesInvoice.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <algorithm>
#include <functional>

namespace {

// Runs a handler so that no exception escapes into the event loop.
void guardedRun(const char* tag, const std::function<void()>& handler)
{
    HandlerGuard::run(tag, handler);
}

bool guardedCall(const char* tag, const std::function<bool()>& handler, bool fallback)
{
    return HandlerGuard::call(tag, handler, fallback);
}

QPointer<frmInvAddItem> g_instance;

using DialogParts::named;

constexpr int kReturn = 13;
constexpr int kEnter = 3;
constexpr int kEsc = 27;

const QColor kLightGrey(230, 230, 230);
const QColor kNearBlack(25, 25, 25);
const QColor kDarkGrey(51, 51, 51);

int characterCode(const QKeyEvent* e)
{
    switch (e->key()) {
    case Qt::Key_Return:
        return kReturn;
    case Qt::Key_Enter:
        return kEnter;
    case Qt::Key_Escape:
        return kEsc;
    default:
        return e->text().isEmpty() ? 0 : e->text().at(0).unicode();
    }
}

// A control placed by its window coordinates inside a parent whose window origin is `origin`.
template <typename W>
W* place(W* w, const char* name, const QRect& windowRect, const QPoint& origin)
{
    return named(w, name, windowRect.translated(-origin));
}

QLabel* text(QWidget* parent, const char* name, const QString& content, const QRect& windowRect, const QPoint& origin,
             const QColor& color, Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* l = place(new QLabel(content, parent), name, windowRect, origin);
    l->setAlignment(align);
    l->setTextFormat(Qt::PlainText);  // item names and descriptions are shown as they are stored
    DialogParts::setTextColor(l, color);
    return l;
}

TextField* field(QWidget* parent, const char* name, const QString& content, const QRect& windowRect,
                 const QPoint& origin)
{
    auto* f = place(new TextField(parent), name, windowRect, origin);
    f->setText(content);
    DialogParts::setTextColor(f, Qt::black);
    DialogParts::setBaseColor(f, Qt::white);
    return f;
}

PaintedFrame* group(QWidget* parent, const char* name, const QRect& windowRect, const QPoint& origin,
                    const QColor& fill, bool border)
{
    auto* f = place(new PaintedFrame(parent), name, windowRect, origin);
    f->setFillColor(fill);
    f->setBorder(border ? QColor(Qt::black) : QColor(), border ? 1 : 0);
    f->setCornerOval(16, 16);
    return f;
}

QString halfHourTexts()
{
    QStringList slots;
    for (int i = 0; i < 48; ++i)
        slots << QStringLiteral("%1:%2").arg(i / 2, 2, 10, QLatin1Char('0')).arg(i % 2 ? QStringLiteral("30") : QStringLiteral("00"));
    return slots.join(QLatin1Char(','));
}

}  // namespace

// ---- instance and window ----------------------------------------------------------------------------

frmInvAddItem* frmInvAddItem::instance()
{
    if (!g_instance || g_instance->isClosing())
        g_instance = new frmInvAddItem(frmSalesInvoice::instance());
    return g_instance;
}

frmInvAddItem* frmInvAddItem::existing()
{
    return (g_instance && !g_instance->isClosing()) ? g_instance.data() : nullptr;
}

int frmInvAddItem::firstYear()
{
    return 2007;
}

int frmInvAddItem::lastYear()
{
    // Never a fixed last year: the list reaches twenty years beyond today.
    return std::max(2050, modGlobal::dateOfSeconds(modGlobal::nowSeconds()).year() + 20);
}

QString frmInvAddItem::failureMessage()
{
    return QStringLiteral("The item could not be added");
}

frmInvAddItem::frmInvAddItem(QWidget* parent) : ClosableDialog(parent)
{
    setObjectName(QStringLiteral("frmInvAddItem"));
    setWindowTitle(QStringLiteral("Add Invoice Item"));
    // A sheet over the sales screen: modal to it, no close, minimise or maximise box, fixed size.
    setWindowFlags(Qt::Sheet | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowModality(Qt::WindowModal);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(875, 562);
    buildLayout();
    bindEvents();
    guardedRun("frmInvAddItem.Event_Open", [this] { Event_Open(); });
    show();
}

void frmInvAddItem::buildLayout()
{
    const QPoint window(0, 0);
    const QColor white(Qt::white);
    const QColor black(Qt::black);

    // Buttons row.
    cmdAdd = DialogParts::button(this, "cmdAdd", QStringLiteral("Add"), QRect(20, 27, 254, 22));
    cmdCancel = DialogParts::button(this, "cmdCancel", QStringLiteral("Cancel"), QRect(286, 27, 246, 22));
    cmdAddFavorite = DialogParts::button(this, "cmdAddFavorite", QStringLiteral("Add to favorite List"),
                                         QRect(635, 27, 220, 22));

    // Item type and tax flag.
    RoundRectangle1 = group(this, "RoundRectangle1", QRect(20, 77, 512, 33), window, kLightGrey, true);
    QPoint o(20, 77);
    lbItemType = text(RoundRectangle1, "lbItemType", QStringLiteral("Item Type :"), QRect(30, 83, 90, 20), o, black);
    txtItemType = text(RoundRectangle1, "txtItemType", QString(), QRect(122, 83, 250, 20), o, black);
    chbTaxable = place(new QCheckBox(QStringLiteral("Taxable"), RoundRectangle1), "chbTaxable", QRect(420, 83, 100, 20), o);
    DialogParts::setTextColor(chbTaxable, black);

    // Item id, barcode, name, description.
    RoundRectangle2 = group(this, "RoundRectangle2", QRect(17, 117, 515, 184), window, kNearBlack, false);
    o = QPoint(17, 117);
    lbItemID = text(RoundRectangle2, "lbItemID", QStringLiteral("Item ID :"), QRect(30, 127, 90, 20), o, white);
    txtItemID = text(RoundRectangle2, "txtItemID", QStringLiteral("XXXXXXXXX"), QRect(122, 127, 120, 20), o, white);
    lbBarCode = text(RoundRectangle2, "lbBarCode", QStringLiteral("Barcode :"), QRect(262, 127, 80, 20), o, white);
    txtBarCode = text(RoundRectangle2, "txtBarCode", QStringLiteral("XXXXXXXXXXXXXXX"), QRect(344, 127, 180, 20), o, white);
    lbItemName = text(RoundRectangle2, "lbItemName", QStringLiteral("Name :"), QRect(30, 157, 90, 20), o, white);
    txtitemName = text(RoundRectangle2, "txtitemName", QStringLiteral("XXXXXXXXXXXXXXXX"), QRect(122, 157, 400, 20), o, white);
    StaticText1 = text(RoundRectangle2, "StaticText1", QStringLiteral("Desc. :"), QRect(30, 187, 90, 20), o, white);
    txtItemDesc = text(RoundRectangle2, "txtItemDesc", QStringLiteral("XXXXXXXXXXXXXXXXXX"), QRect(122, 187, 400, 66), o,
                       white, Qt::AlignLeft | Qt::AlignTop);
    txtItemDesc->setWordWrap(true);

    // Picture.
    RoundRectangle7 = group(this, "RoundRectangle7", QRect(555, 77, 300, 224), window, kDarkGrey, false);
    imgItem = place(new ImageWell(RoundRectangle7), "imgItem", QRect(560, 83, 290, 212), QPoint(555, 77));

    // Discount and amount.
    RoundRectangle5 = group(this, "RoundRectangle5", QRect(555, 313, 300, 194), window, kDarkGrey, false);
    o = QPoint(555, 313);
    StaticText2 = text(RoundRectangle5, "StaticText2", QStringLiteral("Disc.Amt (Per Qty.) :"), QRect(565, 327, 150, 22), o, white);
    txtTrade_Disc_Amt_Per_Qty = field(RoundRectangle5, "txtTrade_Disc_Amt_Per_Qty", QStringLiteral("0.00"),
                                      QRect(720, 327, 120, 22), o);
    lbTrade_Disc_Amt = text(RoundRectangle5, "lbTrade_Disc_Amt", QStringLiteral("Disc. Amt :"), QRect(565, 371, 150, 22), o, white);
    txtTrade_Disc_Amt = text(RoundRectangle5, "txtTrade_Disc_Amt", QStringLiteral("0.00"), QRect(720, 371, 120, 22), o, white);
    lbDiscountRate = text(RoundRectangle5, "lbDiscountRate", QStringLiteral("Disc. Rate % :"), QRect(565, 415, 150, 22), o, white);
    txtDiscountRate = text(RoundRectangle5, "txtDiscountRate", QStringLiteral("0.00"), QRect(720, 415, 120, 22), o, white);
    lbAmt = text(RoundRectangle5, "lbAmt", QStringLiteral("Amount :"), QRect(565, 459, 150, 22), o, white);
    txtAmt = text(RoundRectangle5, "txtAmt", QStringLiteral("0.00"), QRect(720, 459, 120, 22), o, white);

    // The sale page and the rent page.
    PagePanel1 = place(new PagePanel(2, this), "PagePanel1", QRect(14, 307, 526, 222), window);
    const QPoint panel1(14, 307);
    QWidget* salePage = PagePanel1->page(0);
    QWidget* rentPage = PagePanel1->page(1);

    RoundRectangle6 = group(salePage, "RoundRectangle6", QRect(20, 313, 512, 194), panel1, kDarkGrey, false);
    o = QPoint(20, 313);
    lbInv_Qty = text(RoundRectangle6, "lbInv_Qty", QStringLiteral("Qty. :"), QRect(30, 333, 90, 24), o, white);
    txtInv_Qty = field(RoundRectangle6, "txtInv_Qty", QStringLiteral("1"), QRect(122, 333, 110, 24), o);
    StaticText3 = text(RoundRectangle6, "StaticText3", QStringLiteral("Available Qty. :"), QRect(262, 333, 120, 24), o, white);
    txtAvailableQty = text(RoundRectangle6, "txtAvailableQty", QStringLiteral("XXXXX"), QRect(384, 333, 120, 24), o, white);
    lbInv_Qty_Price = text(RoundRectangle6, "lbInv_Qty_Price", QStringLiteral("Unit Price :"), QRect(30, 383, 90, 24), o, white);
    txtInv_Qty_Price = field(RoundRectangle6, "txtInv_Qty_Price", QString(), QRect(122, 383, 110, 24), o);

    RoundRectangle3 = group(rentPage, "RoundRectangle3", QRect(17, 313, 515, 100), panel1, kLightGrey, true);
    o = QPoint(17, 313);
    PagePanel2 = place(new PagePanel(2, RoundRectangle3), "PagePanel2", QRect(24, 317, 390, 94), o);
    const QPoint panel2(24, 317);
    QWidget* datePage = PagePanel2->page(0);
    QWidget* monthPage = PagePanel2->page(1);
    StaticText6 = text(RoundRectangle3, "StaticText6", QStringLiteral("Period Count Base :"), QRect(418, 323, 110, 20), o, black);
    pmTimeRule = place(new PopupMenu(RoundRectangle3), "pmTimeRule", QRect(418, 347, 108, 24), o);

    StaticText4 = text(datePage, "StaticText4", QStringLiteral("Start Date :"), QRect(30, 321, 80, 20), panel2, black);
    txtStartDate = text(datePage, "txtStartDate", QStringLiteral("YYYY-MM-DD HH:NN:SS"), QRect(112, 321, 200, 20), panel2, black);
    StaticText5 = text(datePage, "StaticText5", QStringLiteral("End Date :"), QRect(30, 345, 80, 20), panel2, black);
    txtEndDate = text(datePage, "txtEndDate", QStringLiteral("YYYY-MM-DD HH:NN:SS"), QRect(112, 345, 200, 20), panel2, black);
    cmdChangeDate = DialogParts::button(datePage, "cmdChangeDate", QStringLiteral("Change"), QRect(112, 370, 100, 24).translated(-panel2));

    StaticText8 = text(monthPage, "StaticText8", QStringLiteral("Start Date :"), QRect(30, 325, 80, 24), panel2, black);
    pmStartYear = place(new PopupMenu(monthPage), "pmStartYear", QRect(112, 325, 90, 24), panel2);
    StaticText9 = text(monthPage, "StaticText9", QStringLiteral("-"), QRect(204, 325, 20, 24), panel2, black, Qt::AlignCenter);
    pmStartMonth = place(new PopupMenu(monthPage), "pmStartMonth", QRect(226, 325, 70, 24), panel2);
    StaticText7 = text(monthPage, "StaticText7", QStringLiteral("End Date :"), QRect(30, 361, 80, 24), panel2, black);
    pmEndYear = place(new PopupMenu(monthPage), "pmEndYear", QRect(112, 361, 90, 24), panel2);
    StaticText10 = text(monthPage, "StaticText10", QStringLiteral("-"), QRect(204, 361, 20, 24), panel2, black, Qt::AlignCenter);
    pmEndMonth = place(new PopupMenu(monthPage), "pmEndMonth", QRect(226, 361, 70, 24), panel2);

    RoundRectangle4 = group(rentPage, "RoundRectangle4", QRect(17, 418, 515, 89), panel1, kDarkGrey, false);
    o = QPoint(17, 418);
    lbPeriodCount = text(RoundRectangle4, "lbPeriodCount", QStringLiteral("Period Count :"), QRect(30, 428, 190, 24), o, white);
    txtPeriodQty = text(RoundRectangle4, "txtPeriodQty", QStringLiteral("2"), QRect(222, 428, 120, 24), o, white);
    lbRentPrice = text(RoundRectangle4, "lbRentPrice", QStringLiteral("Rent Price (Per Period Qty) :"), QRect(30, 468, 190, 24), o, white);
    txtRentPrice = field(RoundRectangle4, "txtRentPrice", QString(), QRect(222, 468, 120, 24), o);

    // Hidden controls, outside the visible area.
    pmStartHour = place(new PopupMenu(this), "pmStartHour", QRect(900, 600, 80, 22), window);
    pmEndHour = place(new PopupMenu(this), "pmEndHour", QRect(900, 630, 80, 22), window);
    cmdStartDate = DialogParts::button(this, "cmdStartDate", QStringLiteral("Start Date"), QRect(990, 600, 80, 22));
    cmdEndDate = DialogParts::button(this, "cmdEndDate", QStringLiteral("End Date"), QRect(990, 630, 80, 22));
    chbDaily = place(new QCheckBox(QStringLiteral("Daily base"), this), "chbDaily", QRect(900, 660, 100, 22), window);
    for (QWidget* hidden : std::initializer_list<QWidget*>{pmStartHour, pmEndHour, cmdStartDate, cmdEndDate, chbDaily})
        hidden->hide();

    PagePanel1->setValue(0);
    PagePanel2->setValue(0);
}

void frmInvAddItem::bindEvents()
{
    const auto key = [this](TextField* f, bool (frmInvAddItem::*handler)(int), const char* tag) {
        f->onKeyDown = [this, handler, tag](QKeyEvent* e) {
            const int code = characterCode(e);
            return guardedCall(tag, [&] { return (this->*handler)(code); }, false);
        };
    };
    const auto plain = [this](std::function<void()>& event, void (frmInvAddItem::*handler)()) {
        event = [this, handler] { (this->*handler)(); };
    };
    key(txtTrade_Disc_Amt_Per_Qty, &frmInvAddItem::txtTrade_Disc_Amt_Per_Qty_KeyDown, "frmInvAddItem.txtTrade_Disc_Amt_Per_Qty_KeyDown");
    plain(txtTrade_Disc_Amt_Per_Qty->onGotFocus, &frmInvAddItem::txtTrade_Disc_Amt_Per_Qty_GotFocus);
    plain(txtTrade_Disc_Amt_Per_Qty->onTextChange, &frmInvAddItem::txtTrade_Disc_Amt_Per_Qty_TextChange);
    key(txtInv_Qty_Price, &frmInvAddItem::txtInv_Qty_Price_KeyDown, "frmInvAddItem.txtInv_Qty_Price_KeyDown");
    plain(txtInv_Qty_Price->onGotFocus, &frmInvAddItem::txtInv_Qty_Price_GotFocus);
    plain(txtInv_Qty_Price->onTextChange, &frmInvAddItem::txtInv_Qty_Price_TextChange);
    key(txtInv_Qty, &frmInvAddItem::txtInv_Qty_KeyDown, "frmInvAddItem.txtInv_Qty_KeyDown");
    plain(txtInv_Qty->onGotFocus, &frmInvAddItem::txtInv_Qty_GotFocus);
    plain(txtInv_Qty->onTextChange, &frmInvAddItem::txtInv_Qty_TextChange);
    key(txtRentPrice, &frmInvAddItem::txtRentPrice_KeyDown, "frmInvAddItem.txtRentPrice_KeyDown");
    plain(txtRentPrice->onGotFocus, &frmInvAddItem::txtRentPrice_GotFocus);
    plain(txtRentPrice->onTextChange, &frmInvAddItem::txtRentPrice_TextChange);

    plain(pmTimeRule->onChange, &frmInvAddItem::pmTimeRule_Change);
    plain(pmStartYear->onChange, &frmInvAddItem::pmStartYear_Change);
    plain(pmStartMonth->onChange, &frmInvAddItem::pmStartMonth_Change);
    plain(pmEndYear->onChange, &frmInvAddItem::pmEndYear_Change);
    plain(pmEndMonth->onChange, &frmInvAddItem::pmEndMonth_Change);
    plain(pmStartHour->onChange, &frmInvAddItem::pmStartHour_Change);
    plain(pmEndHour->onChange, &frmInvAddItem::pmEndHour_Change);

    const auto action = [this](QAbstractButton* b, void (frmInvAddItem::*handler)(), const char* tag) {
        connect(b, &QAbstractButton::clicked, this, [this, handler, tag] {
            guardedRun(tag, [this, handler] { (this->*handler)(); });
        });
    };
    action(cmdAdd, &frmInvAddItem::cmdAdd_Action, "frmInvAddItem.cmdAdd_Action");
    action(cmdCancel, &frmInvAddItem::cmdCancel_Action, "frmInvAddItem.cmdCancel_Action");
    action(cmdAddFavorite, &frmInvAddItem::cmdAddFavorite_Action, "frmInvAddItem.cmdAddFavorite_Action");
    action(cmdChangeDate, &frmInvAddItem::cmdChangeDate_Action, "frmInvAddItem.cmdChangeDate_Action");
    action(cmdStartDate, &frmInvAddItem::cmdStartDate_Action, "frmInvAddItem.cmdStartDate_Action");
    action(cmdEndDate, &frmInvAddItem::cmdEndDate_Action, "frmInvAddItem.cmdEndDate_Action");
    action(chbDaily, &frmInvAddItem::chbDaily_Action, "frmInvAddItem.chbDaily_Action");
}

// The open step: pop-ups filled (each selection runs its change handler, as a user's choice would),
// then the default period of today 00:00 to 01:00 written over whatever the handlers left.
void frmInvAddItem::Event_Open()
{
    App::populatePopupMenu(pmStartHour, halfHourTexts(), 0);
    App::populatePopupMenu(pmEndHour, halfHourTexts(), 0);
    App::populatePopupMenu(pmTimeRule, QStringLiteral("Hourly,Daily,Monthly"), 0);

    const QDateTime start = modGlobal::fromSeconds(modGlobal::nowSeconds());
    const QDateTime end = modGlobal::fromSeconds(modGlobal::nowSeconds());

    QStringList years;
    for (int y = firstYear(); y <= lastYear(); ++y)
        years << QString::number(y);
    App::populatePopupMenu(pmStartYear, years.join(QLatin1Char(',')), 0);
    App::populatePopupMenu(pmEndYear, years.join(QLatin1Char(',')), 0);
    pmStartYear->setListIndex(modGlobal::get_Popupmenu_ListIndex(pmStartYear, QString::number(start.date().year())));
    pmEndYear->setListIndex(modGlobal::get_Popupmenu_ListIndex(pmEndYear, QString::number(end.date().year())));

    const QString months = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12");
    App::populatePopupMenu(pmStartMonth, months, 0);
    App::populatePopupMenu(pmEndMonth, months, 0);
    pmStartMonth->setListIndex(modGlobal::get_Popupmenu_ListIndex(pmStartMonth, QString::number(start.date().month())));
    pmEndMonth->setListIndex(modGlobal::get_Popupmenu_ListIndex(pmEndMonth, QString::number(end.date().month())));

    const double startSeconds = modGlobal::toSeconds(start.date(), QTime(0, 0, 0));
    const double endSeconds = modGlobal::toSeconds(end.date(), QTime(1, 0, 0));
    txtStartDate->setText(modGlobal::toSqlDateTime(startSeconds));
    txtEndDate->setText(modGlobal::toSqlDateTime(endSeconds));

    txtInv_Qty->setFocus();
    txtInv_Qty->selectAll();
}

bool frmInvAddItem::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmInvAddItem::keyPressEvent(QKeyEvent* event)
{
    const int code = characterCode(event);
    guardedCall("frmInvAddItem.Event_KeyDown", [&] { return Event_KeyDown(code); }, false);
    // Return and Escape belong to the handlers: no default button is pressed, nothing else closes.
    if (code == kReturn || code == kEnter || code == kEsc) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void frmInvAddItem::cmdAdd_Action()
{
    cmdAdd_Click();
}

void frmInvAddItem::cmdCancel_Action()
{
    closeWindow();
}

int frmInvAddItem::setInvoiceItemListCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

// ---- the item load ----------------------------------------------------------------------------------

int frmInvAddItem::setInvoiceItem(const QString& itemId, int quickSale)
{
    const QString tag = QStringLiteral("frmInvAddInvoiceItem.setAddInvoiceItem()");
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "select Item_ID, item_desc, item_Barcode, item_name, item_type, taxtype, item_picture "
        "from item_master where Item_ID = ?1"));
    q.bind(1, static_cast<qint64>(modGlobal::leadingNumber(itemId)));
    if (!q.next()) {
        if (q.failed())
            db.logError(tag);
        // No such item (the openers never pass one): the dialog stays as it was.
        return 0;
    }

    txtItemID->setText(q.textAt(0));
    txtItemDesc->setText(q.textAt(1));
    txtBarCode->setText(q.textAt(2));
    txtitemName->setText(q.textAt(3));
    static const QStringList kTypeNames = {QStringLiteral("STOCK"), QStringLiteral("NON-STOCK"), QStringLiteral("RENT"),
                                           QStringLiteral("SERVICE"), QStringLiteral("MISCELLANEOUS")};
    const QString type = q.textAt(4).trimmed();
    if (type.size() == 1 && type.at(0) >= QLatin1Char('1') && type.at(0) <= QLatin1Char('5'))
        txtItemType->setText(kTypeNames.at(type.at(0).unicode() - '1'));
    const QString taxType = q.textAt(5).trimmed();
    if (taxType.compare(QLatin1String("TAXABLE"), Qt::CaseInsensitive) == 0)
        chbTaxable->setChecked(true);
    else if (taxType.compare(QLatin1String("EXEMPTED"), Qt::CaseInsensitive) == 0)
        chbTaxable->setChecked(false);
    txtPeriodQty->setText(QStringLiteral("2"));
    // Decoded in memory: no temporary file is written.
    imgItem->setImage(modGlobal::GetThumbnail(modDBE::pictureFromBytes(q.blobAt(6)), 240));

    if (quickSale == 0)
        show();
    return 1;
}
