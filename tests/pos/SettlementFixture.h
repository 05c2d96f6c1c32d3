#pragma once
// The settlement windows' test ground: a temporary installation, scripted messages, modal windows
// recorded instead of run, and the sales screen.
#include "app/widgets/ModalRunner.h"
#include "data/ItemStockFixture.h"
#include "data/ReceiptTestData.h"
#include "pos/frmCreditDebitMemo.h"
#include "pos/frmPayment.h"
#include "pos/frmRefundItem.h"
#include "pos/frmSalesInvoice.h"
#include "pos/frmSalesInvoiceList.h"
#include "support/TestEnv.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

class SettlementTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        ModalRunner::setHook([this](QWidget* w) { modal.push_back(w); });
        screen = frmSalesInvoice::instance();
    }
    void TearDown() override
    {
        ModalRunner::setHook({});
        // A window a test left open must not reach into the next test's database.
        delete frmPayment::existing();
        delete frmRefundItem::existing();
        delete frmSalesInvoiceList::existing();
        delete frmCreditDebitMemo::existing();
        flushDeletes();
        install.reset();
    }

    // Runs the deletions that closing windows asked for.
    static void flushDeletes()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    // A saved invoice with one balance, shown on the sales screen.
    void storeInvoice(int id, double total, double balance, double paid = 0)
    {
        modDataType::Sales_Inv r = testdata::invoice(id);
        r.Customer_Code = "CUC1007";
        r.Customer_Name = "Ann Lee";
        r.Sales_Inv_SubTotal = r.Sales_Inv_FC_SubTotal = total;
        r.Sales_Inv_Disc_Amount = r.Sales_Inv_FC_Disc_Amount = 0;
        r.Sales_Inv_Disc_Percent = 0;
        r.Sales_Inv_Tax_Amount = r.Sales_Inv_FC_Tax_Amount = 0;
        r.Sales_Inv_Tax_Percent = 0;
        r.Sales_Inv_Total_Amount = r.Sales_Inv_FC_Total_Amount = total;
        r.Paid_Amount = r.Paid_FC_Amount = paid;
        r.Balance_Amount = balance;
        r.Tax_Code = "";
        testdata::addInvoice(r);
    }

    double invoiceColumn(const char* column, int id = 1000)
    {
        return testdata::value(
                   QStringLiteral("SELECT %1 FROM sales_invoice_master WHERE Sales_Inv_Id = ?1").arg(QLatin1String(column)),
                   id)
            .toDouble();
    }

    std::unique_ptr<TempInstall> install;
    ScriptedMessages messages;
    std::vector<QPointer<QWidget>> modal;
    frmSalesInvoice* screen = nullptr;
};
