// Sales invoice headers: next id, insert with its audit line, lookups.
#include "InvoiceTestData.h"
#include "support/TestEnv.h"

using namespace testdata;

TEST(InvoiceHeader, NextIdStartsAt1000AndFollowsTheHighest)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLastInvoiceID(), 1000);
    addInvoice(invoice(1000));
    EXPECT_EQ(modDBE::getTheLastInvoiceID(), 1001);
    addInvoice(invoice(1001));
    addInvoice(invoice(1005));
    EXPECT_EQ(modDBE::getTheLastInvoiceID(), 1006);  // gaps are never filled

    exec("DELETE FROM sales_invoice_master;");
    addInvoice(invoice(7));
    EXPECT_EQ(modDBE::getTheLastInvoiceID(), 8);
    EXPECT_EQ(logged(install.logText(), "modDBE.getTheLastInvoiceID()").size(), 0);

    dropTable("sales_invoice_master");
    EXPECT_EQ(modDBE::getTheLastInvoiceID(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLastInvoiceID()", 1)) << install.logText().toStdString();
}

TEST(InvoiceHeader, InsertStoresEveryColumnAsCheckoutFilledIt)
{
    TempInstall install;
    modDataType::Sales_Inv r = invoice(1000);
    r.Customer_Name = "O'Brien";
    r.Sales_Inv_Comments = "  deliver at Bob's door  ";
    r.Tax_Desc = "Vat and City Tax";
    r.Invoice_Ref_No = "1002";
    r.Payment_Terms = "COD";
    r.Payment_Type = "CASH";
    r.Foreign_Currency_Flag = 0;
    r.Cancel_Flag = 0;
    r.Allow_Cancel_Flag = 0;
    r.Year_End_Flag = 0;
    r.Paid_Amount = 1.25;
    r.Paid_FC_Amount = 1.5;
    r.Voucher_Amount = 2;
    r.Voucher_FC_Amount = 3;
    r.Last_Update = at(2030, 1, 1);         // not consulted
    r.Sales_Inv_End_Date = at(2031, 1, 1);  // not consulted
    const modDataType::Sales_Inv before = r;
    ASSERT_EQ(modDBE::Insert_Sale_Inv_Master(r), 1);
    EXPECT_EQ(r.Customer_Name.Get(), before.Customer_Name.Get());  // taken by value

    SqlStatement q = App::RSysDB().prepare("SELECT * FROM sales_invoice_master WHERE Sales_Inv_Id = 1000");
    ASSERT_TRUE(q.next());
    const struct {
        const char* column;
        QVariant expected;
    } kColumns[] = {
        {"Sales_Inv_No", "INV1000"},
        {"Sales_Inv_Date", "2024-03-05 14:30:15"},
        {"Company_Prefix", "CP"},
        {"Branch_Prefix", "MA"},
        {"Documnet_Prefix", "INV"},
        {"Sales_Inv_Id", 1000},
        {"Customer_Code", "CUC1000"},
        {"Customer_Name", "O'Brien"},
        {"Payment_Terms", "COD"},
        {"Payment_Type", "CASH"},
        {"Foreign_Currency_Flag", 0},
        {"Currency_Code", "0"},
        {"Currency_Symbol", "$"},
        {"Sales_Inv_SubTotal", 100.0},
        {"Sales_Inv_Disc_Amount", 10.0},
        {"Sales_Inv_Tax_Amount", 4.5},
        {"Sales_Inv_Total_Amount", 94.5},
        {"Sales_Inv_FC_SubTotal", 100.0},
        {"Sales_Inv_Disc_Percent", 10.0},
        {"Sales_Inv_Tax_Percent", 5.0},
        {"Sales_Inv_FC_Disc_Amount", 10.0},
        {"Sales_Inv_FC_Tax_Amount", 4.5},
        {"Sales_Inv_FC_Total_Amount", 94.5},
        {"Cancel_Flag", 0},
        {"Allow_Cancel_Flag", 0},
        {"Processed_Flag", 1},
        {"Sales_Inv_Comments", "deliver at Bob s door"},
        {"Employee_ID", "1000"},
        {"Employee_Name", "Owner"},
        {"Year_End_Flag", 0},
        {"Paid_Amount", 1.25},
        {"Paid_FC_Amount", 1.5},
        {"Balance_Amount", 94.5},
        {"Last_Update", "2024-03-05 14:30:15"},
        {"Exchange_Rate", 1.0},
        {"Voucher_Amount", 2.0},
        {"Voucher_FC_Amount", 3.0},
        {"Invoice_Ref_No", "1002"},
        {"Sales_Inv_End_Date", "2024-03-05 14:30:15"},
        {"TaxCode", "1000"},
        {"TaxDesc", "VAT AND CITY TAX"},
    };
    for (const auto& c : kColumns) {
        SCOPED_TRACE(c.column);
        const int index = q.columnIndex(c.column);
        ASSERT_GE(index, 0);
        if (c.expected.typeId() == QMetaType::Double)
            EXPECT_DOUBLE_EQ(q.doubleAt(index), c.expected.toDouble());
        else if (c.expected.typeId() == QMetaType::Int)
            EXPECT_EQ(q.intAt(index), c.expected.toInt());
        else
            EXPECT_EQ(q.textAt(index), c.expected.toString());
    }

    EXPECT_EQ(logged(install.logText(), "modDBE.Insert_Sale_Inv_Master:"),
              QStringList{"Invoice no:INV1000, customer code:CUC1000, Sub Total:100, Total:94.5, Dis. Amt:10, "
                          "Dis. Rate:10, Tax Rate:5, Tax Amt:4.5, Balance Amt:94.5, Notes:deliver at Bob s door, "
                          "Ref no:1002"});
}

TEST(InvoiceHeader, FailedInsertLogsAuditThenErrorAndStoresNothing)
{
    TempInstall install;
    addInvoice(invoice(1000));
    modDataType::Sales_Inv again = invoice(1000);  // the key is taken
    again.Customer_Name = "Second";
    EXPECT_EQ(modDBE::Insert_Sale_Inv_Master(again), 0);
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_master"), 1);
    EXPECT_EQ(value("SELECT Customer_Name FROM sales_invoice_master").toString(), "CASH");

    const QStringList lines = logged(install.logText(), "modDBE.Insert_Sale_Inv_Master:");
    ASSERT_EQ(lines.size(), 3);  // audit, audit, error
    EXPECT_TRUE(lines[1].startsWith("Invoice no:INV1000,"));
    EXPECT_TRUE(lines[2].startsWith("Database Error: 19")) << lines[2].toStdString();

    // An id of 0 (a failed next-id lookup) is never stored.
    EXPECT_EQ(modDBE::Insert_Sale_Inv_Master(invoice(0)), 0);
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_master WHERE Sales_Inv_Id = 0"), 0);
}

TEST(InvoiceHeader, InsertJoinsTheCallersTransaction)
{
    TempInstall install;
    {
        SqlTransaction checkout(App::RSysDB());
        addInvoice(invoice(1000));
        // no commit: the checkout failed later on
    }
    EXPECT_EQ(count("SELECT count(*) FROM sales_invoice_master"), 0);
}

TEST(InvoiceHeader, LookupsFoundMissingAndOnError)
{
    TempInstall install;
    modDataType::Sales_Inv r = invoice(1000);
    r.Customer_Code = "CUC1042";
    r.Customer_Name = "Jörg O'Neil";
    r.Sales_Inv_Comments = "Gift wrap";
    addInvoice(r);
    modDataType::Sales_Inv shortCode = invoice(1001);
    shortCode.Customer_Code = "CUC";
    shortCode.Sales_Inv_Comments = "";
    addInvoice(shortCode);

    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Customer_ID(1000), 1042);
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Customer_ID(1001), 0);
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Customer_ID(4711), 0);
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Customer_Name(1000), "Jörg O'Neil");
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Customer_Name(4711), "");
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Comments(1000), "Gift wrap");
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Comments(1001), "");
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Comments(4711), "");
    EXPECT_FALSE(install.logText().contains("getSalesInvoiceMaster"));

    dropTable("sales_invoice_master");
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Customer_ID(1000), 0);
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Customer_Name(1000), "");
    EXPECT_EQ(modDBE::getSalesInvoiceMaster_Comments(1000), "");
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "modDBE.getSalesInvoiceMaster_Customer_ID()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.getSalesInvoiceMaster_Customer_Name()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.getSalesInvoiceMaster_Comments()", 1));
}
