#include "pos/frmSalesInvoice.h"

#include "app/App.h"
#include "app/MenuBar1_ui.h"
#include "app/ProgramExit_ui.h"
#include "app/Session.h"
#include "app/widgets/AnchorLayout.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/HandlerGuard.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "app/modGlobal.h"
#include "data/DatabaseDamage.h"
#include "data/Schema.h"
#include "data/modDBE_item.h"
#include "data/modDBE_mail.h"
#include "data/modDBE_party.h"
#include "data/modDBE_purchase_updates.h"
#include "backoffice/modDBE_tax_ui.h"
#include "data/modDBE_version.h"
#include "mail/SMTPSocket.h"
#include "pos/modDBE_purchase_ui.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {

QPointer<frmSalesInvoice> g_instance;

// Customer 1000, vendor 1000 and payment term 1000: the default rows of a new database.
constexpr int kDefaultPartyId = 1000;
// The schema version record's key.
constexpr int kVersionKey = 1000;

const QString kUpgradeTag = QStringLiteral("frmMain.EventOpen:");

void showOkDialog(const QString& message, const QString& explanation, int icon)
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("OK"), QString(), QString(), message, explanation,
                                 icon, 1);
}

enum class SchemaCheck { Continue, EndProgram };
enum class Step { Done, Failed };

// Every upgrade step first looks whether its table or column is there already and then runs in a
// transaction of its own, so a start that stopped half-way leaves nothing half-made and the next
// start simply carries on.
Step createTableStep(const char* table, int (*create)())
{
    if (Schema::tableExists(App::RSysDB(), QString::fromLatin1(table)))
        return Step::Done;
    return create() == 1 ? Step::Done : Step::Failed;
}

Step minSellingPriceStep()
{
    if (Schema::columnExists(App::RSysDB(), QStringLiteral("item_master"), QStringLiteral("Min_Selling_Price")))
        return Step::Done;
    return modDBE::AlterTable_Item_Master_Add_Min_Selling_Price() == 1 ? Step::Done : Step::Failed;
}

// The steps from `stored` to this build's version. A failed step stops the rung; the stored
// version stays and the next start tries again.
enum class Rung { NothingToDo, Upgraded, StepFailed, FavouritesFailed };
Rung runUpgradeRung(int stored)
{
    if (stored < 1 || stored >= App::DatabaseVersion)
        return Rung::NothingToDo;
    if (stored <= 1 && createTableStep("item_favorite_master", &modDBE::CreateTable_Item_Favorite_Master) == Step::Failed)
        return Rung::FavouritesFailed;
    if (stored <= 2 && minSellingPriceStep() == Step::Failed)
        return Rung::StepFailed;
    // A mail table that could not be made keeps the old version too, so it is made at a later start
    // rather than never.
    if (createTableStep("Email_Account_Config", &modDBE::CreateTable_Email_Account_Config) == Step::Failed)
        return Rung::StepFailed;
    if (createTableStep("Email_Query_Pool", &modDBE::CreateTable_Email_Query_Pool) == Step::Failed)
        return Rung::StepFailed;
    return Rung::Upgraded;
}

// The stored schema version against this build's: the first start writes the record, an older
// database is upgraded step by step, a database of another software type ends the program.
SchemaCheck checkSchemaVersion()
{
    if (modDBE::getSchemaVersionRowCount(kVersionKey) == 0) {
        modDBE::Insert_SchemaVersion();
        return SchemaCheck::Continue;
    }
    if (modDBE::getSoftwareType(kVersionKey) != App::SoftwareType) {
        showOkDialog(QStringLiteral("The application version is not match"), QStringLiteral("The system will be quited"), 0);
        modGlobal::WriteLog(kUpgradeTag, QStringLiteral("The application version is not match, The system will be quited"));
        return SchemaCheck::EndProgram;
    }
    if (modDBE::getDatabaseVersion(kVersionKey) != App::DatabaseVersion) {
        const int stored = modDBE::getDatabaseVersion(kVersionKey);
        modGlobal::WriteLog(kUpgradeTag, QStringLiteral("Database version is not equal,App database version=%1 Database version=%2")
                                             .arg(App::DatabaseVersion)
                                             .arg(stored));
        switch (runUpgradeRung(stored)) {
        case Rung::FavouritesFailed:
            showOkDialog(QStringLiteral("Application update fail !"), QStringLiteral("The system will be quited"), 3);
            return SchemaCheck::EndProgram;
        case Rung::Upgraded:
            modDBE::Update_DatabaseVersion(kVersionKey, App::DatabaseVersion);
            modGlobal::WriteLog(kUpgradeTag, QStringLiteral("Update Database success to version=%1").arg(App::DatabaseVersion));
            showOkDialog(QStringLiteral("Application update success !"), QString(), 3);
            break;
        case Rung::StepFailed:
        case Rung::NothingToDo:
            break;
        }
    }
    if (modDBE::getStructureVersion(kVersionKey) != App::StructureVersion)
        modDBE::Update_StructureVersion(kVersionKey, App::StructureVersion);
    // Indexes declared after a database was made (the search indexes among them) are added here;
    // a failure only costs speed, so it is logged and the start goes on.
    if (!Schema::ensureIndexes(App::RSysDB()))
        App::RSysDB().logError(kUpgradeTag);
    return SchemaCheck::Continue;
}

// A resize counts as settled when no other follows within this time.
constexpr int kResizeSettleMs = 150;

using Press = bool (frmSalesInvoice::*)(int, int);
using IndexPress = bool (frmSalesInvoice::*)(int, int, int);
using Key = bool (frmSalesInvoice::*)(QKeyEvent*);
using Plain = void (frmSalesInvoice::*)();
using BackgroundPaint = bool (frmSalesInvoice::*)(QPainter&, int, int, const QSize&);
using TextPaint = bool (frmSalesInvoice::*)(QPainter&, int, int, int, int, const QSize&);

// User input reaches its handler only while a user is logged in.
void bindPress(frmSalesInvoice* w, ClickableLabel* label, Press handler)
{
    label->onMouseDown = [w, handler](int x, int y) { return frmSalesInvoice::userMayAct() && (w->*handler)(x, y); };
}

void bindAction(frmSalesInvoice* w, QPushButton* button, Plain handler)
{
    QObject::connect(button, &QPushButton::clicked, w, [w, handler] {
        if (frmSalesInvoice::userMayAct())
            (w->*handler)();
    });
}

template <typename Control>
void bindKeys(frmSalesInvoice* w, Control* control, Key handler)
{
    control->onKeyDown = [w, handler](QKeyEvent* key) { return frmSalesInvoice::userMayAct() && (w->*handler)(key); };
}

void bindUserPlain(frmSalesInvoice* w, std::function<void()>& event, Plain handler)
{
    event = [w, handler] {
        if (frmSalesInvoice::userMayAct())
            (w->*handler)();
    };
}

void bindPlain(frmSalesInvoice* w, std::function<void()>& event, Plain handler)
{
    event = [w, handler] { (w->*handler)(); };
}

void bindPainters(frmSalesInvoice* w, ListBox* list, BackgroundPaint background, TextPaint text)
{
    list->cellBackgroundPaint = [w, background](QPainter& g, int row, int column, const QSize& cell) {
        return (w->*background)(g, row, column, cell);
    };
    list->cellTextPaint = [w, text](QPainter& g, int row, int column, int x, int y, const QSize& cell) {
        return (w->*text)(g, row, column, x, y, cell);
    };
}

}  // namespace

frmSalesInvoice* frmSalesInvoice::instance()
{
    if (!g_instance)
        g_instance = new frmSalesInvoice();
    return g_instance;
}

frmSalesInvoice* frmSalesInvoice::existing()
{
    return g_instance;
}

bool frmSalesInvoice::userMayAct()
{
    return Session::isLoggedIn();
}

frmSalesInvoice::frmSalesInvoice(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmSalesInvoice"));
    Layout();
    CreateControls();
    bindEvents();

    resizeSettled_ = new QTimer(this);
    resizeSettled_->setSingleShot(true);
    resizeSettled_->setInterval(kResizeSettleMs);
    connect(resizeSettled_, &QTimer::timeout, this, &frmSalesInvoice::Event_Resized);
    AnchorLayout::of(content_)->onResized = [this] {
        Event_Resizing();
        resizeSettled_->start();
    };

    // The lists' open events.
    lbInv_Detail_Open();
    lbBooking_Detail_List_Open();
    lbPO_Detail_List_Open();
    lbPoductList_Open();

    // The mail passes read the database: none once it closes. (The threads stop themselves.)
    closeStep_ = App::addCloseStep([this] { tmrCallMailThread->setMode(Timer::Off); });
}

frmSalesInvoice::~frmSalesInvoice()
{
    App::removeCloseStep(closeStep_);
}

void frmSalesInvoice::Layout()
{
    setMenuBar(MenuBar1::instance());

    // The controls stand on the content area, which is the design size; the window adds the menu
    // bar when the bar sits in the window.
    content_ = new QWidget(this);
    content_->setObjectName(QStringLiteral("contentArea"));
    content_->setMinimumSize(1024, 550);
    setCentralWidget(content_);
    const int menuHeight = menuBar()->isNativeMenuBar() ? 0 : menuBar()->sizeHint().height();
    resize(DesignWidth, DesignHeight + menuHeight);
    setMaximumSize(32000, 32000);

    // A document window with a minimise button but neither close nor maximise button: the
    // program ends through the Quit command.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    // Black behind the controls; the menu bar keeps the desktop's colours.
    QPalette pal = content_->palette();
    pal.setColor(QPalette::Window, Qt::black);
    content_->setPalette(pal);
    content_->setAutoFillBackground(true);
    setWindowTitle(QStringLiteral("TAVLORA"));
}

void frmSalesInvoice::bindEvents()
{
    bindPress(this, lbLogout, &frmSalesInvoice::lbLogout_MouseDown);
    bindPlain(this, PagePanel1->onChange, &frmSalesInvoice::PagePanel1_Change);

    bindKeys(this, lbInv_Detail, &frmSalesInvoice::lbInv_Detail_KeyDown);
    bindPainters(this, lbInv_Detail, &frmSalesInvoice::lbInv_Detail_CellBackgroundPaint,
                 &frmSalesInvoice::lbInv_Detail_CellTextPaint);
    bindUserPlain(this, lbInv_Detail->onDoubleClick, &frmSalesInvoice::lbInv_Detail_DoubleClick);
    // lbInv_Detail_CellKeyDown: the lists have no editable cells, so no cell key ever arrives.

    bindKeys(this, lbBooking_Detail_List, &frmSalesInvoice::lbBooking_Detail_List_KeyDown);
    bindPainters(this, lbBooking_Detail_List, &frmSalesInvoice::lbBooking_Detail_List_CellBackgroundPaint,
                 &frmSalesInvoice::lbBooking_Detail_List_CellTextPaint);
    bindUserPlain(this, lbBooking_Detail_List->onDoubleClick, &frmSalesInvoice::lbBooking_Detail_List_DoubleClick);

    bindKeys(this, lbPO_Detail_List, &frmSalesInvoice::lbPO_Detail_List_KeyDown);
    bindPainters(this, lbPO_Detail_List, &frmSalesInvoice::lbPO_Detail_List_CellBackgroundPaint,
                 &frmSalesInvoice::lbPO_Detail_List_CellTextPaint);
    bindUserPlain(this, lbPO_Detail_List->onDoubleClick, &frmSalesInvoice::lbPO_Detail_List_DoubleClick);

    bindAction(this, cmdPrint, &frmSalesInvoice::cmdPrint_Action);
    bindAction(this, cmdInital, &frmSalesInvoice::cmdInital_Action);

    bindPress(this, cmdTaxChange, &frmSalesInvoice::cmdTaxChange_MouseDown);
    bindPress(this, cmdApplyNotes, &frmSalesInvoice::cmdApplyNotes_MouseDown);
    bindPress(this, cmdApplyDiscount, &frmSalesInvoice::cmdApplyDiscount_MouseDown);
    bindPress(this, lbCust_Name, &frmSalesInvoice::lbCust_Name_MouseDown);
    bindPress(this, lbVendor_Name, &frmSalesInvoice::lbVendor_Name_MouseDown);
    bindPress(this, lbVendor_No, &frmSalesInvoice::lbVendor_No_MouseDown);
    bindPress(this, lbBkg_No, &frmSalesInvoice::lbBkg_No_MouseDown);
    bindPress(this, lbPaymentTermName, &frmSalesInvoice::lbPaymentTermName_MouseDown);
    bindPress(this, lbPO_No, &frmSalesInvoice::lbPO_No_MouseDown);
    bindPress(this, lbInv_Ref_No, &frmSalesInvoice::lbInv_Ref_No_MouseDown);
    bindPress(this, lbInv_No, &frmSalesInvoice::lbInv_No_MouseDown);
    bindPress(this, cmdStartOver, &frmSalesInvoice::cmdStartOver_MouseDown);
    bindPress(this, cmdCheckOut, &frmSalesInvoice::cmdCheckOut_MouseDown);
    bindPress(this, cmdInvoice_Form, &frmSalesInvoice::cmdInvoice_Form_MouseDown);
    bindPress(this, cmdBkg_Form, &frmSalesInvoice::cmdBkg_Form_MouseDown);
    bindPress(this, cmdPO_Form, &frmSalesInvoice::cmdPO_Form_MouseDown);
    bindPress(this, cmdItem, &frmSalesInvoice::cmdItem_MouseDown);
    bindPress(this, cmdReport, &frmSalesInvoice::cmdReport_MouseDown);
    bindPress(this, cmdCustomer, &frmSalesInvoice::cmdCustomer_MouseDown);
    bindPress(this, cmdDebitCredit, &frmSalesInvoice::cmdDebitCredit_MouseDown);
    bindPress(this, cmdDeDelivery, &frmSalesInvoice::cmdDeDelivery_MouseDown);
    bindPress(this, cmdPurchaseReceive, &frmSalesInvoice::cmdPurchaseReceive_MouseDown);
    bindPress(this, cmdVendor, &frmSalesInvoice::cmdVendor_MouseDown);

    bindPlain(this, txtProdSearch->onGotFocus, &frmSalesInvoice::txtProdSearch_GotFocus);
    bindKeys(this, txtProdSearch, &frmSalesInvoice::txtProdSearch_KeyDown);
    bindUserPlain(this, txtProdSearch->onTextChange, &frmSalesInvoice::txtProdSearch_TextChange);
    bindKeys(this, lbPoductList, &frmSalesInvoice::lbPoductList_KeyDown);
    bindPlain(this, lbPoductList->onGotFocus, &frmSalesInvoice::lbPoductList_GotFocus);
    bindPainters(this, lbPoductList, &frmSalesInvoice::lbPoductList_CellBackgroundPaint,
                 &frmSalesInvoice::lbPoductList_CellTextPaint);
    bindUserPlain(this, lbPoductList->onDoubleClick, &frmSalesInvoice::lbPoductList_DoubleClick);
    bindPlain(this, lbPoductList->onChange, &frmSalesInvoice::lbPoductList_Change);
    bindUserPlain(this, lbPoductList->onPress, &frmSalesInvoice::lbPoductList_Pressed);
    bindPress(this, lbAdvanceSearch, &frmSalesInvoice::lbAdvanceSearch_MouseDown);
    bindPlain(this, pmByItem->onChange, &frmSalesInvoice::pmByItem_Change);
    bindPress(this, lbLoadFavoriteList, &frmSalesInvoice::lbLoadFavoriteList_MouseDown);
    bindPress(this, lbAddFavorite, &frmSalesInvoice::lbAddFavorite_MouseDown);
    for (int i = 0; i < FavoriteTiles; ++i) {
        imgItem[i]->onMouseDown = [this, i](int x, int y) { return userMayAct() && imgItem_MouseDown(i, x, y); };
        lbRemove[i]->onMouseDown = [this, i](int x, int y) { return userMayAct() && lbRemove_MouseDown(i, x, y); };
    }
    bindPress(this, lbMovePrevious, &frmSalesInvoice::lbMovePrevious_MouseDown);
    bindPress(this, lbMoveNext, &frmSalesInvoice::lbMoveNext_MouseDown);
    bindPress(this, lbQuitFavoriteIcon, &frmSalesInvoice::lbQuitFavoriteIcon_MouseDown);
    bindAction(this, cmdProdSearch, &frmSalesInvoice::cmdProdSearch_Action);
    bindAction(this, cmdPayment, &frmSalesInvoice::cmdPayment_Action);
    bindAction(this, PushButton1, &frmSalesInvoice::PushButton1_Action);
    // Quitting stays possible before a log-in, as through the File menu.
    lbQuit->onMouseDown = [this](int x, int y) { return lbQuit_MouseDown(x, y); };
    bindPlain(this, tmrCallLoginForm->onAction, &frmSalesInvoice::tmrCallLoginForm_Action);
    bindPress(this, lbFavoriteList, &frmSalesInvoice::lbFavoriteList_MouseDown);
    bindPress(this, lbMaxNormal, &frmSalesInvoice::lbMaxNormal_MouseDown);
    bindPress(this, lbCalendar, &frmSalesInvoice::lbCalendar_MouseDown);
    bindPlain(this, tmrRefreshPagePanel->onAction, &frmSalesInvoice::tmrRefreshPagePanel_Action);
    bindPress(this, lbUser, &frmSalesInvoice::lbUser_MouseDown);

    SMTPSck->onServerError = [this](int code, const QString& line, const EmailMessage& mail) {
        SMTPSck_ServerError(code, line, mail);
    };
    bindPlain(this, SMTPSck->onMailSent, &frmSalesInvoice::SMTPSck_MailSent);
    bindPlain(this, SMTPSck->onError, &frmSalesInvoice::SMTPSck_Error);
    bindPlain(this, tmrCallMailThread->onAction, &frmSalesInvoice::tmrCallMailThread_Action);
    connect(&MailAccountChanges::instance(), &MailAccountChanges::saved, this,
            [this] {
        HandlerGuard::run("frmSalesInvoice.mailAccountSaved", std::function<void()>([this] { mailAccountSaved(); }));
    });
    bindPlain(this, tmrCallItemSeachThread->onAction, &frmSalesInvoice::tmrCallItemSeachThread_Action);
    bindPlain(this, tmrPlusOne->onAction, &frmSalesInvoice::tmrPlusOne_Action);
}

// ---- window events ------------------------------------------------------------------------------

void frmSalesInvoice::Event_Open()
{
    opened_ = true;
    endedAtOpen_ = false;
    modGlobal::WriteLog(QStringLiteral("frmSalesInvoice.EventHandler"), QStringLiteral("System Start"));
    modDBE::setSalesInvoiceFormDefaultTaxRate();
    Current_Form_Type = QStringLiteral("INVOICE");
    Prepare_Default_Database_Records();
    modDBE::setPO_Form_Payment_Terms(kDefaultPartyId);
    lbCust_ID->setText(QString::number(kDefaultPartyId));
    lbCust_Name->setText(modDBE::getCustomerName(kDefaultPartyId));
    lbUserName->clear();
    set_All_Form_StartOver();

    pmByItem->DeleteAllRows();
    pmByItem->AddRows(QStringLiteral("By Barcode,By Serial,By Part No,by Name,By Item ID").split(QLatin1Char(',')));
    pmByItem->setListIndex(3);

    if (DatabaseDamage::found()) {
        // A read above met a damaged file: no version check or upgrade writes to it; the start-up ends.
        endedAtOpen_ = true;
        close();
        return;
    }
    if (checkSchemaVersion() == SchemaCheck::EndProgram) {
        endedAtOpen_ = true;
        close();
        ProgramExit::exit(0);
        return;
    }

    tmrCallLoginForm->setMode(Timer::Single);
    // The mail queue is first read 10 seconds after the database has opened, log-in or not.
    tmrCallMailThread->setMode(Timer::Single);
    // Shown maximised; the start-up shows the window.
    setWindowState(windowState() | Qt::WindowMaximized);
    lbInv_By->hide();
    lbInv_By_emplyee->hide();
    txtProdSearch->setFocus();
}

void frmSalesInvoice::keyPressEvent(QKeyEvent* event)
{
    if (userMayAct())
        Event_KeyDown(event);
    QMainWindow::keyPressEvent(event);
}

bool frmSalesInvoice::Event_KeyDown(QKeyEvent* key)
{
    if (key->key() == Qt::Key_Escape)
        set_Form_Start_Over();
    return false;
}

void frmSalesInvoice::Event_Resizing()
{
    Rearrange_Form_Layout();
}

void frmSalesInvoice::Event_Resized()
{
    Rearrange_Form_Layout();
    setFavoriteListPosition();
    Reload_Favorite_List();
}

// The left-hand boxes take half of the width beyond 1024 pixels, the product panel the other half;
// what stands inside them follows by its anchors.
void frmSalesInvoice::Rearrange_Form_Layout()
{
    const int e = content_->width() - 1024;
    const int h = e / 2;
    Canvas6->resize(423 + h, Canvas6->height());
    Canvas1->resize(728 + h, Canvas1->height());
    Canvas3->resize(228 + h, Canvas3->height());
    RR_CheckOver_1->resize(403 + h, RR_CheckOver_1->height());
    Canvas7->resize(274 + (e - h), Canvas7->height());
    Canvas7->move(742 + (e - h), Canvas7->y());
}
