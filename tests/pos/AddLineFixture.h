#pragma once
// The add-line dialog's and the favourite tiles' test ground: a temporary installation, scripted
// messages, modal windows recorded instead of run, the sales screen reset to an empty unsaved
// invoice, and items with stock.
#include "app/App.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/ModalRunner.h"
#include "app/widgets/PagePanel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "app/widgets/Timer.h"
#include "backoffice/frmStartEndDateTimeChange.h"
#include "data/modDBE.h"
#include "pos/frmInvAddItem.h"
#include "pos/frmPOAddItem.h"
#include "pos/frmSalesInvoice.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Reaches the dialog's private state.
struct frmInvAddItemTestPeer {
    static const modDataType::InvoiceDetailItemStructure& invItem(const frmInvAddItem* d) { return d->InvItem; }
    static const modDataType::BookingDetailItemStructure& bkgItem(const frmInvAddItem* d) { return d->bkgItem; }
    static QString callerType(const frmInvAddItem* d) { return d->CallerTypeDesc; }
};

namespace addline {

inline SqlConnection& db() { return App::RSysDB(); }

inline double at(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return modGlobal::toSeconds(QDate(year, month, day), QTime(hour, minute, second));
}

inline QDate today()
{
    return modGlobal::dateOfSeconds(modGlobal::nowSeconds());
}

inline void exec(const QString& sql, const QVariantList& params = {})
{
    SqlStatement q = db().prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindVariant(i + 1, params[i]);
    ASSERT_TRUE(q.exec()) << db().errorText().toStdString() << " in " << sql.toStdString();
}

inline void script(const QString& sql)
{
    ASSERT_TRUE(db().execScript(sql)) << db().errorText().toStdString() << " in " << sql.toStdString();
}

inline QVariant value(const QString& sql, const QVariantList& params = {})
{
    SqlStatement q = db().prepare(sql);
    for (int i = 0; i < params.size(); ++i)
        q.bindVariant(i + 1, params[i]);
    return q.next() ? q.valueAt(0) : QVariant();
}

inline int count(const QString& sql, const QVariantList& params = {})
{
    return value(sql, params).toInt();
}

// Every write to the table fails from now on, while reads still work.
inline void blockWrites(const char* table)
{
    script(QStringLiteral("CREATE TRIGGER block_update_%1 BEFORE UPDATE ON %1 BEGIN SELECT RAISE(ABORT, 'blocked'); END;"
                          "CREATE TRIGGER block_insert_%1 BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'blocked'); END;"
                          "CREATE TRIGGER block_delete_%1 BEFORE DELETE ON %1 BEGIN SELECT RAISE(ABORT, 'blocked'); END;")
               .arg(QLatin1String(table)));
}

// type "1" stock, "2" non-stock, "3" rent, "4" service, "5" miscellaneous.
inline void addItem(int id, const QString& type, double price, const QString& name = QString(), const QString& costing = "FIFO")
{
    modDataType::Item_Master_Structure r;
    r.Item_ID = id;
    r.Rel_item_group_no = id;
    r.Item_Code = QStringLiteral("ITE%1").arg(id);
    r.Item_Name = name.isEmpty() ? QStringLiteral("Item %1").arg(id) : name;
    r.Item_Barcode = QStringLiteral("BC%1").arg(id);
    r.Item_Type = type;
    r.Costing_Type = costing;
    r.TaxType = "TAXABLE";
    r.sellingPrice = price;
    r.PO_cost = 4;
    ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1) << db().errorText().toStdString();
}

inline void setMinimumPrice(int id, double minimum)
{
    exec("update item_master set Min_Selling_Price = ?1 where item_id = ?2", {minimum, id});
}

// Units received into stock at `cost` on the given day, then the item's figures.
inline void receive(int id, int quantity, double cost, const QString& day = "2026-01-10")
{
    const int before = count("select coalesce(max(stock_movement_id), 0) from stock_movement");
    ASSERT_EQ(modDBE::Insert_Stock_Movement_Increase(quantity, id, cost, "GRN1", "GRN1"), 1);
    exec("update stock_movement set stock_movement_transdate = ?1 where stock_movement_id > ?2",
         {day + QStringLiteral(" 09:00:00"), before});
    ASSERT_EQ(modDBE::refreshItemStockFigures(id), 1);
}

inline void setQuickSale(bool on)
{
    exec("delete from company_master where company_ID = 100");
    exec("insert into company_master (company_ID, initalSetup) values (100, ?1)", {on ? 1 : 0});
}

}  // namespace addline

class AddLineTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        ModalRunner::setHook([this](QWidget* w) { modal.push_back(w); });
        screen = frmSalesInvoice::instance();
        resetScreen("INVOICE");
    }

    void TearDown() override
    {
        ModalRunner::setHook({});
        delete frmInvAddItem::existing();
        delete frmStartEndDateTimeChange::existing();
        delete frmPOAddItem::existing();
        flushDeletes();
        resetScreen("INVOICE");
        install.reset();
    }

    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // An empty unsaved document of the mode, no tax group, no discount.
    void resetScreen(const QString& mode)
    {
        screen->Current_Form_Type = mode;
        for (ListBox* list : {screen->lbInv_Detail, screen->lbBooking_Detail_List, screen->lbPO_Detail_List,
                              screen->lbPoductList})
            list->DeleteAllRows();
        for (QLabel* label : {static_cast<QLabel*>(screen->lbInv_No), static_cast<QLabel*>(screen->lbBkg_No),
                              static_cast<QLabel*>(screen->lbPO_No), static_cast<QLabel*>(screen->lbInv_Ref_No),
                              screen->lbTaxID, screen->lbTaxDesc, screen->lbBkg_Ref_No})
            label->clear();
        for (QLabel* label : {screen->lbSubTotal, screen->lbDiscAmt, screen->lbTaxableSubTotal, screen->lbTaxAmt,
                              screen->lbTotalAmt, screen->lbBalanceAmt, screen->lbDiscRate, screen->lbTaxRate})
            label->setText(QStringLiteral("0.00"));
        screen->lbCust_ID->setText(QStringLiteral("1000"));
        screen->lbCust_Name->setText(QStringLiteral("CASH"));
        screen->txtComment->clear();
        screen->tmrPlusOne->setMode(Timer::Off);
        screen->lbPlusOne->hide();
    }

    // The dialog as the sales screen opens it for an item: loaded, prices and type written, amounts
    // computed, available quantity and caller type set.
    frmInvAddItem* openDialog(int itemId, const QString& mode = "INVOICE")
    {
        frmInvAddItem* d = frmInvAddItem::instance();
        const QString id = QString::number(itemId);
        EXPECT_EQ(d->setInvoiceItem(id, 0), 1);
        d->txtInv_Qty_Price->setText(modGlobal::plainNumberText(modDBE::getProductSellPrice(id)));
        d->txtRentPrice->setText(modGlobal::plainNumberText(modDBE::getProductRentPrice(id)));
        const QString type = modDBE::getProductType(id);
        d->PagePanel1->setValue(type == "3" || type == "4" ? 1 : 0);
        modGlobal::setAddInvoiceItemDiscountRateAndAmount();
        d->txtAvailableQty->setText(QString::number(modDBE::getProduct_Remain_Qty(itemId)
                                                    - modGlobal::getSalesInvoiceDetail_Listed_Qty(itemId)));
        d->setInvoiceItemListCallerType(mode);
        return d;
    }

    // The period labels of the dialog.
    static void setPeriod(frmInvAddItem* d, double start, double end)
    {
        d->txtStartDate->setText(modGlobal::toSqlDateTime(start));
        d->txtEndDate->setText(modGlobal::toSqlDateTime(end));
    }

    static void selectEntry(PopupMenu* menu, const QString& text)
    {
        for (int i = 0; i < menu->ListCount(); ++i) {
            if (menu->List(i) == text) {
                menu->setListIndex(i);
                return;
            }
        }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    bool dialogOpen() const { return frmInvAddItem::existing() != nullptr; }

    std::unique_ptr<TempInstall> install;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> modal;
    frmSalesInvoice* screen = nullptr;
};
