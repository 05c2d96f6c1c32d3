// What a cashier waits for at the till, on the generated shop: the real sales screen and its
// dialogs shown offscreen and driven with input events on their controls, each path timed until
// the person sees its result. Beside each, the path's own SQL on the bare connection.
#include "BenchSupport.h"

#include "app/App.h"
#include "app/MessageDialog_ui.h"
#include "app/Session.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/frmCustomerCardList.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/modDBE_item_ui.h"
#include "reports/window/frmReport.h"
#include "data/Schema.h"
#include "data/SqlConnection.h"
#include "pos/frmInvAddItem.h"
#include "pos/frmPayment.h"
#include "pos/frmSalesInvoice.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

using bench::BareStatement;

namespace {

struct StockItem {
    int id = 0;
    QByteArray barcode;
    QString name;
};

// Stock items that sell at once: not void nor on hold, units in stock, a barcode no other item has.
const std::vector<StockItem>& stockItems()
{
    static const std::vector<StockItem> items = [] {
        std::vector<StockItem> out;
        BareStatement q(bench::bare(),
                        "select item_id, item_barcode, item_name from item_master m where item_type = '1' "
                        "and item_void = 0 and coalesce(inactive_flag, 0) = 0 and stock_in_hand >= 20 "
                        "and item_barcode <> '' and (select count(*) from item_master o "
                        "where o.item_barcode = m.item_barcode collate nocase) = 1 order by item_id limit 1024");
        while (q.step())
            out.push_back({q.intAt(0), q.textAt(1), QString::fromUtf8(q.textAt(2))});
        if (out.size() < 20)
            bench::die("The shop database has too few stock items in stock for the till's benchmarks.");
        return out;
    }();
    return items;
}

// Runs events until the condition holds; false after five seconds.
bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer t;
    t.start();
    // Sleeps between events as the program's own event loop does: a loop that spins here would take
    // the one pinned core from the search thread being timed. The tick only bounds the wait.
    QTimer tick;
    tick.start(5);
    while (!condition()) {
        if (t.elapsed() > 5000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QAbstractButton* buttonCaptioned(QWidget* window, const QString& caption)
{
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->text() == caption && b->isVisible())
            return b;
    return nullptr;
}

bool isMessage(QWidget* w, const char* text)
{
    auto* box = qobject_cast<QMessageBox*>(w);
    return box && box->text() == QLatin1String(text);
}

class Till {
public:
    frmSalesInvoice* screen = nullptr;

    static Till& get()
    {
        static Till till;
        return till;
    }

    void setQuickSale(bool on)
    {
        SqlConnection& db = App::RSysDB();
        SqlStatement add = db.prepare(QStringLiteral(
            "insert into company_master (company_id, initalSetup) select 100, 0 "
            "where not exists (select 1 from company_master where company_id = 100)"));
        SqlStatement set = db.prepare(QStringLiteral("update company_master set initalSetup = ?1 where company_id = 100"));
        set.bind(1, on ? 1 : 0);
        if (!add.exec() || !set.exec())
            bench::die("The quick-sale option was not stored: " + db.errorText().toStdString());
    }

    void setMode(const QString& mode)
    {
        for (int i = 0; i < screen->pmByItem->ListCount(); ++i)
            if (screen->pmByItem->List(i).compare(mode, Qt::CaseInsensitive) == 0)
                screen->pmByItem->setListIndex(i);
    }

    // A new, empty invoice for the cash customer.
    void newInvoice()
    {
        for (ListBox* list : {screen->lbInv_Detail, screen->lbPoductList})
            list->DeleteAllRows();
        for (QLabel* label : {static_cast<QLabel*>(screen->lbInv_No), static_cast<QLabel*>(screen->lbInv_Ref_No)})
            label->clear();
        for (QLabel* label : {screen->lbSubTotal, screen->lbDiscAmt, screen->lbDiscRate, screen->lbTaxAmt,
                              screen->lbTotalAmt, screen->lbBalanceAmt, screen->lbTaxableSubTotal})
            label->setText(QStringLiteral("0.00"));
        screen->txtProdSearch->clear();
        screen->txtProdSearch->setFocus();
        QCoreApplication::processEvents();
    }

    const StockItem& nextItem() { return stockItems()[next_++ % stockItems().size()]; }

    // Types the barcode and Return into the search box; true once the line is listed and the
    // totals written.
    bool scan(const StockItem& item)
    {
        const int before = screen->lbInv_Detail->ListCount();
        const QString subtotal = screen->lbSubTotal->text();
        QTest::keyClicks(screen->txtProdSearch, QString::fromLatin1(item.barcode));
        QTest::keyClick(screen->txtProdSearch, Qt::Key_Return);
        return waitFor([&] {
            return screen->lbInv_Detail->ListCount() == before + 1 && screen->lbSubTotal->text() != subtotal;
        });
    }

private:
    Till()
    {
        // The indexes the program adds to an older database when its sales screen opens.
        if (!Schema::ensureIndexes(App::RSysDB()))
            bench::die("The indexes were not made: " + App::RSysDB().errorText().toStdString());
        installGuiMessageService();
        Session::logIn(1000, QStringLiteral("ADMIN"));
        screen = frmSalesInvoice::instance();
        screen->show();
        screen->activateWindow();
        QCoreApplication::processEvents();
        if (screen->pmByItem->ListCount() == 0)
            screen->pmByItem->AddRows(
                QStringLiteral("By Barcode,By Serial,By Part No,by Name,By Item ID").split(QLatin1Char(',')));
        screen->Current_Form_Type = QStringLiteral("INVOICE");
        newInvoice();
    }
    size_t next_ = 0;
};

// ---- scan to line --------------------------------------------------------------------------------------

void scanToLine(benchmark::State& state)
{
    Till& till = Till::get();
    till.setQuickSale(true);
    till.setMode(QStringLiteral("By Barcode"));
    till.newInvoice();
    for (auto _ : state) {
        state.PauseTiming();
        if (till.screen->lbInv_Detail->ListCount() >= 10)
            till.newInvoice();
        till.screen->txtProdSearch->clear();
        const StockItem& item = till.nextItem();
        state.ResumeTiming();
        if (!till.scan(item)) {
            state.SkipWithError("the scanned item did not become a line");
            break;
        }
    }
    till.newInvoice();
}

// The search's count and rows, the item's type and its units in stock.
void scanToLineBare(benchmark::State& state)
{
    BareStatement count(bench::bare(),
                        "select count(*) counter from item_master where item_barcode = ?1 COLLATE NOCASE and item_void = 0");
    BareStatement select(bench::bare(), "select * from item_master where item_barcode = ?1 COLLATE NOCASE and item_void = 0");
    BareStatement type(bench::bare(), "select item_type from item_master where Item_ID = ?1");
    BareStatement remain(bench::bare(),
                         "select sum(in_qty) Sum_In_Qty from stock_movement where item_code = ?1 and sold_flag = '0'");
    size_t i = 0;
    for (auto _ : state) {
        const StockItem& item = stockItems()[i++ % stockItems().size()];
        count.reset();
        count.bind(1, item.barcode);
        count.step();
        benchmark::DoNotOptimize(count.intAt(0));
        select.reset();
        select.bind(1, item.barcode);
        while (select.step())
            select.readRow();
        for (BareStatement* q : {&type, &remain}) {
            q->reset();
            q->bind(1, item.id);
            q->step();
            q->readRow();
        }
    }
}

// ---- type-ahead ------------------------------------------------------------------------------------

// The first two words of an item's name: a search that lists a handful of items.
QString nameWords(const StockItem& item)
{
    return item.name.section(QLatin1Char(' '), 0, 1);
}

// Renames the item on the program's own connection (as the item card does), each call toggling
// a mark at the end of its name; the name is as before after an even number of calls.
void renameItem(int id)
{
    SqlStatement q = App::RSysDB().prepare(QStringLiteral(
        "update item_master set item_Name = case when item_Name like '% (renamed)' "
        "then substr(item_Name, 1, length(item_Name) - 10) else item_Name || ' (renamed)' end where Item_ID = ?1"));
    q.bind(1, id);
    if (!q.exec())
        bench::die("The item was not renamed: " + App::RSysDB().errorText().toStdString());
}

// From the moment the search timer fires until the rows are in the list on the main thread. The
// search thread keeps the item names in memory; with `afterRename`, an item was renamed before
// each search, so every search reads the names again first (as after a save in the item card).
void typeAhead(benchmark::State& state, bool afterRename)
{
    Till& till = Till::get();
    till.setMode(QStringLiteral("by Name"));
    till.newInvoice();
    Timer* timer = till.screen->tmrCallItemSeachThread;
    const std::function<void()> action = timer->onAction;
    QElapsedTimer fired;
    timer->onAction = [&] {
        fired.start();
        action();
    };
    const int renamed = stockItems().back().id;
    int renames = 0;
    for (auto _ : state) {
        till.screen->lbPoductList->DeleteAllRows();
        till.screen->txtProdSearch->clear();
        fired.invalidate();
        if (afterRename) {
            renameItem(renamed);
            ++renames;
        }
        QTest::keyClicks(till.screen->txtProdSearch, nameWords(till.nextItem()));
        if (!waitFor([&] { return fired.isValid() && till.screen->lbPoductList->ListCount() > 0; })) {
            state.SkipWithError("the type-ahead filled no list");
            break;
        }
        state.SetIterationTime(double(fired.nsecsElapsed()) * 1e-9);
    }
    timer->onAction = action;
    if (renames % 2)
        renameItem(renamed);
    state.counters["timer_ms"] = timer->Period();
    till.newInvoice();
}

// The engine's own search, one pass over the names (no count before them): what the type-ahead
// ran on every search before it kept the names in memory.
void typeAheadBare(benchmark::State& state)
{
    BareStatement select(bench::bare(),
                         "select * from item_master where item_name like ?1 and item_void = 0 order by item_name");
    size_t i = 0;
    for (auto _ : state) {
        const QByteArray pattern = "%" + nameWords(stockItems()[i++ % stockItems().size()]).toUtf8() + "%";
        select.reset();
        select.bind(1, pattern);
        while (select.step())
            select.readRow();
    }
}

// ---- add-line dialog ----------------------------------------------------------------------------

// The item listed alone by its id; a double-click on it opens the dialog, "Add" closes it.
void addLineDialog(benchmark::State& state)
{
    Till& till = Till::get();
    till.setQuickSale(false);
    till.setMode(QStringLiteral("By Item ID"));
    till.newInvoice();
    ListBox* list = till.screen->lbPoductList;
    for (auto _ : state) {
        state.PauseTiming();
        if (till.screen->lbInv_Detail->ListCount() >= 10)
            till.newInvoice();
        till.screen->txtProdSearch->clear();
        const StockItem& item = till.nextItem();
        QTest::keyClicks(till.screen->txtProdSearch, QString::number(item.id));
        QTest::keyClick(till.screen->txtProdSearch, Qt::Key_Return);
        const bool listed = list->ListCount() == 1;
        const QPoint row = listed ? list->visualRect(list->model()->index(0, 1)).center() : QPoint();
        if (listed)
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, row);
        const int before = till.screen->lbInv_Detail->ListCount();
        state.ResumeTiming();
        if (!listed) {
            state.SkipWithError("the item was not listed by its id");
            break;
        }
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, row);
        frmInvAddItem* dialog = nullptr;
        if (!waitFor([&] {
                dialog = frmInvAddItem::existing();
                return dialog && dialog->isVisible() && QApplication::activeModalWidget() == dialog;
            })) {
            state.SkipWithError("the add-line dialog did not open");
            break;
        }
        QTest::mouseClick(dialog->cmdAdd, Qt::LeftButton);
        if (!waitFor([&] {
                return frmInvAddItem::existing() == nullptr && QApplication::activeModalWidget() == nullptr
                    && till.screen->lbInv_Detail->ListCount() == before + 1;
            })) {
            state.SkipWithError("\"Add\" did not close the dialog with a new line");
            break;
        }
    }
    till.setQuickSale(true);
    till.newInvoice();
}

// What the dialog reads for its item: the whole row, its units in stock.
void addLineDialogBare(benchmark::State& state)
{
    BareStatement row(bench::bare(), "select * from item_master where Item_ID = ?1");
    BareStatement remain(bench::bare(),
                         "select sum(in_qty) Sum_In_Qty from stock_movement where item_code = ?1 and sold_flag = '0'");
    size_t i = 0;
    for (auto _ : state) {
        const int id = stockItems()[i++ % stockItems().size()].id;
        for (BareStatement* q : {&row, &remain}) {
            q->reset();
            q->bind(1, id);
            q->step();
            q->readRow();
        }
    }
}

// ---- check out and payment --------------------------------------------------------------------------

enum class Segment { CheckOutToPayment, PaymentToPrintQuestion };

// A 10-line invoice scanned in (quick sale), then, without quick sale, "Check Out": the question
// answered "Confirm" as soon as it shows, the payment window; there "Cash" and "Pay", then the print question, answered "Cancel".
// The modal windows are driven from a zero-interval timer while their loops run.
void checkOut(benchmark::State& state, Segment segment)
{
    Till& till = Till::get();
    till.setQuickSale(true);
    till.setMode(QStringLiteral("By Barcode"));
    for (auto _ : state) {
        till.setQuickSale(true);
        till.newInvoice();
        bool scanned = true;
        for (int line = 0; line < 10 && scanned; ++line) {
            till.screen->txtProdSearch->clear();
            scanned = till.scan(till.nextItem());
        }
        if (!scanned) {
            state.SkipWithError("the invoice's lines were not scanned in");
            break;
        }
        // Without quick sale the screen asks before it saves and asks about the print.
        till.setQuickSale(false);
        QElapsedTimer clock;
        qint64 paymentShown = -1, payClicked = -1, printAsked = -1;
        int step = 0;
        bool done = false;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* m = QApplication::activeModalWidget();
            if (!m)
                return;
            if (step == 0 && isMessage(m, "Do you confirm to create this invoice now ?")) {
                step = 1;
                QTest::mouseClick(buttonCaptioned(m, QStringLiteral("Confirm")), Qt::LeftButton);
            } else if (step <= 1 && m->objectName() == QLatin1String("frmPayment") && m->isActiveWindow()) {
                paymentShown = clock.nsecsElapsed();
                step = 2;
                auto* pay = static_cast<frmPayment*>(m);
                QTest::mouseClick(pay->lbCash, Qt::LeftButton);
                payClicked = clock.nsecsElapsed();
                QTest::mouseClick(pay->lbPay, Qt::LeftButton);
            } else if (step == 2 && isMessage(m, "Do you want to print the invoice with receipt now ?")) {
                printAsked = clock.nsecsElapsed();
                step = 3;
                QTest::mouseClick(buttonCaptioned(m, QStringLiteral("Cancel")), Qt::LeftButton);
                done = true;
            }
        });
        poll.start();
        clock.start();
        QTest::mouseClick(till.screen->cmdCheckOut, Qt::LeftButton);
        const bool finished = waitFor([&] { return done && QApplication::activeModalWidget() == nullptr; });
        poll.stop();
        if (!finished || paymentShown < 0 || printAsked < 0) {
            state.SkipWithError(("the checkout stopped at step " + std::to_string(step)).c_str());
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w != till.screen && w->isVisible())
                    w->hide();
            break;
        }
        state.SetIterationTime(segment == Segment::CheckOutToPayment ? double(paymentShown) * 1e-9
                                                                     : double(printAsked - payClicked) * 1e-9);
    }
    till.newInvoice();
}

// ---- back-office windows -----------------------------------------------------------------------------

// Opened from the sales screen by a click, until shown and active. Between the runs a window that
// is discarded when closed is deleted, so each opening builds it afresh; the others are hidden, as
// closing them does.
template <typename Window>
void openWindow(benchmark::State& state, ClickableLabel* frmSalesInvoice::*button, const std::function<void(Window*)>& then,
                bool discard)
{
    Till& till = Till::get();
    till.newInvoice();
    for (auto _ : state) {
        QTest::mouseClick(till.screen->*button, Qt::LeftButton);
        Window* w = nullptr;
        if (!waitFor([&] {
                w = Window::existing();
                // A window shown again is not always made active again offscreen: shown is enough there.
                return w && w->isVisible() && (w->isActiveWindow() || !discard);
            })) {
            state.SkipWithError("the window did not show");
            break;
        }
        if (then)
            then(w);
        state.PauseTiming();
        if (discard)
            delete Window::existing();
        else
            w->hide();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}

// The item card, then an item loaded into it as a pick in the item search loads it.
void itemCard(benchmark::State& state)
{
    size_t i = 0;
    openWindow<frmItemMaster>(state, &frmSalesInvoice::cmdItem, [&](frmItemMaster* card) {
        const int id = stockItems()[i++ % stockItems().size()].id;
        if (modDBE::setItemMasterForm_Master(id) != 1 || card->txtItem_ID->text() != QString::number(id))
            state.SkipWithError("the item was not loaded into the card");
    }, true);
}

void itemCardBare(benchmark::State& state)
{
    BareStatement row(bench::bare(), "select * from item_master where Item_ID = ?1");
    size_t i = 0;
    for (auto _ : state) {
        row.reset();
        row.bind(1, stockItems()[i++ % stockItems().size()].id);
        row.step();
        row.readRow();
    }
}

void reportWindow(benchmark::State& state)
{
    openWindow<frmReport>(state, &frmSalesInvoice::cmdReport, {}, false);
}

// On the customer card, a click on the customer id opens the customer list over it (modal); the
// list is closed by "Exit" as soon as it shows.
void customerList(benchmark::State& state)
{
    Till& till = Till::get();
    till.newInvoice();
    QTest::mouseClick(till.screen->cmdCustomer, Qt::LeftButton);
    frmCustomerCard* card = nullptr;
    if (!waitFor([&] {
            card = frmCustomerCard::existing();
            return card && card->isVisible();
        })) {
        state.SkipWithError("the customer card did not show");
        return;
    }
    for (auto _ : state) {
        QElapsedTimer clock;
        qint64 shown = -1;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* list = qobject_cast<frmCustomerCardList*>(QApplication::activeModalWidget());
            if (shown < 0 && list && list->isVisible() && list->isActiveWindow()) {
                shown = clock.nsecsElapsed();
                QTest::mouseClick(list->cmdExit, Qt::LeftButton);
            }
        });
        poll.start();
        clock.start();
        QTest::mouseClick(card->txtCustID, Qt::LeftButton);
        const bool closed = waitFor([&] { return shown >= 0 && QApplication::activeModalWidget() == nullptr; });
        poll.stop();
        if (!closed) {
            state.SkipWithError("the customer list did not show and close");
            break;
        }
        state.SetIterationTime(double(shown) * 1e-9);
        delete frmCustomerCardList::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    delete frmCustomerCard::existing();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

void registerBenchmarks()
{
    using benchmark::RegisterBenchmark;
    RegisterBenchmark("Till/scan-to-line/layer", scanToLine)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Till/scan-to-line/bare", scanToLineBare)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Till/type-ahead/layer", [](benchmark::State& s) { typeAhead(s, false); })
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    RegisterBenchmark("Till/type-ahead-after-rename/layer", [](benchmark::State& s) { typeAhead(s, true); })
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    RegisterBenchmark("Till/type-ahead/bare", typeAheadBare)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Till/add-line-dialog/layer", addLineDialog)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Till/add-line-dialog/bare", addLineDialogBare)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Till/check-out-to-payment-10-lines",
                      [](benchmark::State& s) { checkOut(s, Segment::CheckOutToPayment); })
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    RegisterBenchmark("Till/payment-to-print-question",
                      [](benchmark::State& s) { checkOut(s, Segment::PaymentToPrintQuestion); })
        ->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);
    RegisterBenchmark("Window/item-card-with-item/layer", itemCard)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Window/item-card-with-item/bare", itemCardBare)->Unit(benchmark::kMillisecond);
    RegisterBenchmark("Window/customer-list", customerList)->Unit(benchmark::kMillisecond)->UseManualTime();
    RegisterBenchmark("Window/report-window", reportWindow)->Unit(benchmark::kMillisecond);
}

QCoreApplication* makeApp(int& argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return new QApplication(argc, argv);
}

}  // namespace

TAVLORA_BENCH_GUI_MAIN(registerBenchmarks, makeApp)
