#pragma once
// Test ground of the sales screen's line handling, product search and line writers: a temporary
// installation with user 1000 logged in, scripted messages, modal windows recorded instead of run,
// and the sales screen with its document emptied.
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/ModalRunner.h"
#include "backoffice/frmBookingMasterList.h"
#include "backoffice/frmCustomerCardList.h"
#include "backoffice/frmPO_Master_List.h"
#include "backoffice/frmPaymentTermSearchList.h"
#include "backoffice/frmPendingBookingMasterList.h"
#include "backoffice/frmTaxGroupList.h"
#include "backoffice/frmVendorMasterList.h"
#include "data/BookingTestData.h"
#include "data/ItemStockFixture.h"
#include "data/modDBE.h"
#include "pos/frmAdvanceItemSearch.h"
#include "pos/frmApplyDisc.h"
#include "pos/frmApplyNotes.h"
#include "pos/frmCreditDebitMemo.h"
#include "pos/frmEditItemList.h"
#include "pos/frmInvAddItem.h"
#include "pos/frmPOAddItem.h"
#include "pos/frmPayment.h"
#include "pos/frmRefundItem.h"
#include "pos/frmSalesInvoice.h"
#include "pos/frmSalesInvoiceList.h"
#include "reports/engine/frmShowReport.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

// Reaches the screen's private steps.
struct SalesScreenLinesTestPeer {
    static bool writeInvoiceLines(frmSalesInvoice* w) { return w->Set_Insert_Sale_Inv_Detail(); }
    static bool writeBookingLines(frmSalesInvoice* w) { return w->Set_Insert_Booking_Detail(); }
    static bool writePOLines(frmSalesInvoice* w) { return w->Set_Insert_PO_Detail(); }
    static void takeSelectedProduct(frmSalesInvoice* w) { w->ProcessItemListSelected(); }
    static void makePayment(frmSalesInvoice* w) { w->MakePayment(); }
};

class LinesTest : public ::testing::Test {
protected:
    static constexpr const char* kOwnerPassword = "Secret9";

    void SetUp() override
    {
        InstallOptions options;
        options.ownerPassword = QString::fromLatin1(kOwnerPassword);
        install = std::make_unique<TempInstall>(options);
        Session::logIn(1000, QStringLiteral("ADMIN"));
        ModalRunner::setHook([this](QWidget* w) {
            modal.push_back(w);
            if (onModal)
                onModal(w);
        });
        screen = frmSalesInvoice::instance();
        resetScreen();
    }

    void TearDown() override
    {
        screen->ItemSearchThread->Kill();
        screen->ItemSearchThread->waitIdle(5000);
        screen->tmrCallItemSeachThread->setMode(Timer::Off);
        resetScreen();
        ModalRunner::setHook({});
        closeWindows();
        // The next test, of any suite, meets a fresh screen.
        delete frmSalesInvoice::existing();
        flushDeletes();
        Session::logOut();
        install.reset();
    }

    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // Windows a test left open must not reach into the next test's database.
    static void closeWindows()
    {
        delete frmInvAddItem::existing();
        delete frmEditItemList::existing();
        delete frmPOAddItem::existing();
        delete frmRefundItem::existing();
        delete frmPayment::existing();
        delete frmCreditDebitMemo::existing();
        delete frmSalesInvoiceList::existing();
        delete frmShowReport::existing();
        delete frmAdvanceItemSearch::existing();
        delete frmApplyDisc::existing();
        delete frmApplyNotes::existing();
        delete frmTaxGroupList::existing();
        delete frmCustomerCardList::existing();
        delete frmVendorMasterList::existing();
        delete frmPaymentTermSearchList::existing();
        delete frmBookingMasterList::existing();
        delete frmPendingBookingMasterList::existing();
        delete frmPO_Master_List::existing();
        flushDeletes();
    }

    // An empty unsaved invoice in invoice mode, search by name, an empty product list.
    void resetScreen()
    {
        for (ListBox* list : {screen->lbInv_Detail, screen->lbBooking_Detail_List, screen->lbPO_Detail_List,
                              screen->lbPoductList})
            list->DeleteAllRows();
        for (QLabel* label : {static_cast<QLabel*>(screen->lbInv_No), static_cast<QLabel*>(screen->lbBkg_No),
                              static_cast<QLabel*>(screen->lbPO_No), static_cast<QLabel*>(screen->lbInv_Ref_No),
                              screen->lbTaxID, screen->lbTaxDesc})
            label->clear();
        for (QLabel* label : {screen->lbSubTotal, screen->lbDiscAmt, screen->lbDiscRate, screen->lbTaxAmt,
                              screen->lbTaxRate, screen->lbTotalAmt, screen->lbBalanceAmt,
                              screen->lbTaxableSubTotal})
            label->setText(QStringLiteral("0.00"));
        screen->lbCust_ID->setText(QStringLiteral("1000"));
        screen->lbCust_Name->setText(QStringLiteral("CASH"));
        screen->Current_Form_Type = QStringLiteral("INVOICE");
        if (screen->pmByItem->ListCount() == 0)
            screen->pmByItem->AddRows(
                QStringLiteral("By Barcode,By Serial,By Part No,by Name,By Item ID").split(QLatin1Char(',')));
        setMode("by Name");
        screen->txtProdSearch->clear();
    }

    void setMode(const QString& mode)
    {
        for (int i = 0; i < screen->pmByItem->ListCount(); ++i)
            if (screen->pmByItem->List(i).compare(mode, Qt::CaseInsensitive) == 0)
                screen->pmByItem->setListIndex(i);
    }

    // The company's quick-sale option (company_master row 100, column initalSetup).
    void setQuickSale(bool on)
    {
        if (itemtest::count("select count(*) from company_master where company_id = 100") == 0)
            itemtest::exec("insert into company_master (company_id, initalSetup) values (100, 0)");
        SqlStatement q = App::RSysDB().prepare("update company_master set initalSetup = ?1 where company_id = 100");
        q.bind(1, on ? 1 : 0);
        ASSERT_TRUE(q.exec()) << App::RSysDB().errorText().toStdString();
    }

    // An invoice or booking line row as the line lists hold it (17 cells).
    static QStringList lineRow(int itemId, const QString& flag, int qty, double price, double disc, double amount,
                               const QString& linkId = "0", const QString& ref = QString(),
                               const QString& rentStart = QString(), const QString& rentEnd = QString(),
                               const QString& taxable = "Taxable", const QString& lineId = "0")
    {
        const auto money = modGlobal::getRoundedAndFormatedWith2DigitString;
        return {lineId,
                QString(),
                linkId,
                QString(),
                QString::number(itemId),
                QStringLiteral("Item %1").arg(itemId),
                taxable,
                flag,
                QString::number(qty),
                money(price),
                money(disc),
                money(amount),
                rentStart,
                rentEnd,
                ref,
                QStringLiteral("0"),
                QStringLiteral("0")};
    }

    // A purchase-order line row (11 cells).
    static QStringList poRow(int itemId, int qty, double price, const QString& flag = "STOCK_SALES",
                             const QString& lineId = "0", const QString& taxable = "TAXABLE")
    {
        const auto money = modGlobal::getRoundedAndFormatedWith2DigitString;
        return {lineId,
                QString(),
                QString::number(itemId),
                QStringLiteral("PN%1").arg(itemId),
                QStringLiteral("Item %1").arg(itemId),
                QStringLiteral("Desc %1").arg(itemId),
                QString::number(qty),
                money(price),
                money(price * qty),
                taxable,
                flag};
    }

    // A product list row for the item, as a search would list it.
    void listProduct(int itemId, int stock = 0, int booked = 0, const QString& markAsDel = "0",
                     const QString& hold = "0")
    {
        screen->lbPoductList->AddRow({QString::number(itemId), QStringLiteral("Item %1").arg(itemId), QStringLiteral("1"),
                                      QString::number(stock), QString::number(booked), QStringLiteral("Item"),
                                      QStringLiteral("0"), QStringLiteral("0"), markAsDel, hold});
    }

    QStringList dialogs() const { return messages.dialogMessages(); }

    std::unique_ptr<TempInstall> install;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> modal;
    std::function<void(QWidget*)> onModal;
    frmSalesInvoice* screen = nullptr;
};
