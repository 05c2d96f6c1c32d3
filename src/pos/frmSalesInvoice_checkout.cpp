// Checkout of the open document: saves it, settles it and prints it.
//
// The writes of a new document before its first dialog (header and lines with their stock and
// slot effects) are one transaction: a next id of 0 or any failed write rolls everything back,
// empties the unsaved number and date on the screen and shows the save error, so no document
// numbered 0 and no half-stored document can exist. Payment, deposits and the mail queue row are
// written by their own steps afterwards.
#include "pos/frmSalesInvoice.h"

#include "app/App.h"
#include "app/MessageService.h"
#include "app/Session.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "backoffice/frmShiftChangePassword.h"
#include "data/modDBE_booking.h"
#include "pos/modDBE_booking_ui.h"
#include "data/modDBE_company.h"
#include "data/modDBE_invoice.h"
#include "pos/modDBE_invoice_ui.h"
#include "data/modDBE_mail.h"
#include "data/modDBE_purchase.h"
#include "pos/modDBE_purchase_ui.h"
#include "data/modDBE_receipt.h"
#include "data/modDBE_users.h"
#include "pos/frmPayment.h"
#include "reports/CompanyPaper.h"
#include "reports/engine/VedozAzuzov.h"
#include "reports/engine/frmShowReport.h"
#include "reports/documents/BookingDocuments.h"
#include "reports/documents/OrderAndReceiptDocuments.h"
#include "reports/documents/SalesInvoiceDocuments.h"

namespace {

const QString kTag = QStringLiteral("frmMain.cmdCheckOut:");
constexpr int kCompany = 100;

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

double numberIn(const QLabel* label)
{
    return modGlobal::leadingNumber(label->text());
}

int wholeNumberIn(const QLabel* label)
{
    return int(modGlobal::leadingNumber(label->text()));
}

using Builder = int (*)(int documentId, bool printDirectly, VedozAzuzov& report, int companyId);

// The builders of one document family by paper; a paper without a builder yet prints nothing.
struct BuilderFamily {
    Builder a4 = nullptr;
    Builder a5 = nullptr;
    Builder roll72 = nullptr;
    Builder roll60 = nullptr;
};

Builder builderFor(const BuilderFamily& family, const QString& paper)
{
    if (sameText(paper, "A4"))
        return family.a4;
    if (sameText(paper, "A5"))
        return family.a5;
    if (sameText(paper, "72mm"))
        return family.roll72;
    if (sameText(paper, "60mm"))
        return family.roll60;
    return nullptr;
}

// Lays the document out for the company's paper; a direct print closes the preview afterwards.
// Without a company paper the user is told to set the company up; the document stays stored.
void dispatchPrint(const BuilderFamily& family, int documentId, bool printDirectly)
{
    const Builder build = builderFor(family, CompanyPaper::forPrinting(kTag));
    if (!build)
        return;
    build(documentId, printDirectly, frmShowReport::instance()->report(), kCompany);
    if (printDirectly)
        if (frmShowReport* window = frmShowReport::existing())
            window->close();
}

// The print step: direct in quick-sale mode, otherwise Preview / Cancel / Print Direct.
// True when it ran in quick-sale mode.
bool printStep(const BuilderFamily& family, int documentId, const QString& message, const QString& explanation,
               int icon)
{
    if (modDBE::getCompany_Master_InitalSetup(kCompany) != 0) {
        dispatchPrint(family, documentId, true);
        return true;
    }
    const int answer = modGlobal::ShowMessageDialog(true, true, true, QStringLiteral("Preview"), QStringLiteral("Cancel"),
                                                    QStringLiteral("Print Direct"), message, explanation, icon, 1);
    if (answer == 1)
        dispatchPrint(family, documentId, false);
    else if (answer == 3)
        dispatchPrint(family, documentId, true);
    return false;
}

const BuilderFamily& invoiceWithReceipt()
{
    static const BuilderFamily family{&modDBE::setReport_InvoiceWithReceipt_A4, &modDBE::setReport_InvoiceWithReceipt_A5,
                                      &modDBE::setReport_InvoiceWithReceipt_72, &modDBE::setReport_InvoiceWithReceipt_60};
    return family;
}

const BuilderFamily& purchaseOrderFamily()
{
    static const BuilderFamily family{&modDBE::setReport_PO_A4, &modDBE::setReport_PO_A5, &modDBE::setReport_PO_72,
                                      &modDBE::setReport_PO_60};
    return family;
}

const BuilderFamily& invoiceReceipt()
{
    static const BuilderFamily family{&modDBE::setReport_Receipt_Invoice_A4, &modDBE::setReport_Receipt_Invoice_A5,
                                      &modDBE::setReport_Receipt_Invoice_72, &modDBE::setReport_Receipt_Invoice_60};
    return family;
}

const BuilderFamily& bookingReceipt()
{
    static const BuilderFamily family{&modDBE::setReport_Receipt_Booking_A4, &modDBE::setReport_Receipt_Booking_A5,
                                      &modDBE::setReport_Receipt_Booking_72, &modDBE::setReport_Receipt_Booking_60};
    return family;
}

const BuilderFamily& bookingWithReceipt()
{
    static const BuilderFamily family{&modDBE::setReport_BookingWithReceipt_A4, &modDBE::setReport_BookingWithReceipt_A5,
                                      &modDBE::setReport_BookingWithReceipt_72, &modDBE::setReport_BookingWithReceipt_60};
    return family;
}

}  // namespace

bool frmSalesInvoice::cmdCheckOut_MouseDown(int, int)
{
    const double clickTime = modGlobal::nowSeconds();

    if (modDBE::getCompany_Master_PrefixID(kCompany) == 1) {
        const QString staff = frmShiftChangePassword::instance()->getShift_Staff_Name_From_ShiftPasswrod_Form();
        if (staff.isEmpty())
            return false;
        lbUserName->setText(staff);
    }

    modGlobal::WriteLog(kTag, QStringLiteral("Checkout click, Current_Form_Type:") + Current_Form_Type);

    if (sameText(Current_Form_Type, "INVOICE")) {
        if (lbInv_No->text().isEmpty())
            checkOutNewInvoice(clickTime);
        else
            checkOutSavedInvoice();
    } else if (sameText(Current_Form_Type, "BOOKING")) {
        if (lbBkg_No->text().isEmpty())
            checkOutNewBooking(clickTime);
        else
            checkOutSavedBooking();
    } else if (sameText(Current_Form_Type, "PO")) {
        checkOutPurchaseOrder(clickTime);
    }
    return false;
}

bool frmSalesInvoice::saveNewInvoice(double clickTime)
{
    const auto failed = [this] {
        // Back to an unsaved invoice: a further press must not take a number nothing was stored under.
        lbInv_No->clear();
        lbInv_Date->clear();
        MessageService::showBox(QStringLiteral("Error During Insert Invoice Data"));
        modGlobal::WriteLog(kTag, QStringLiteral("Error During Insert Invoice Data"));
        return false;
    };

    SqlConnection& db = App::RSysDB();
    const int invoiceId = modDBE::getTheLastInvoiceID();
    lbInv_No->setText(QString::number(invoiceId));
    lbInv_Date->setText(modGlobal::toSqlDateTime(clickTime));
    if (invoiceId == 0)
        return failed();

    modGlobal::WriteLog(kTag, QStringLiteral("Prepare insert invoice master info"));
    const double subTotal = numberIn(lbSubTotal);
    const double discount = numberIn(lbDiscAmt);
    const double tax = numberIn(lbTaxAmt);

    SalesInv = modDataType::Sales_Inv();
    SalesInv.Sales_Inv_No = QStringLiteral("INV") + lbInv_No->text();
    SalesInv.Sales_Inv_Date = clickTime;
    SalesInv.Company_Prefix = "CP";
    SalesInv.Branch_Prefix = "MA";
    SalesInv.Document_Prefix = "INV";
    SalesInv.Sales_Inv_Id = invoiceId;
    SalesInv.Customer_Code = QStringLiteral("CUC") + lbCust_ID->text();
    SalesInv.Customer_Name = lbCust_Name->text();
    SalesInv.Payment_Terms = QString();
    SalesInv.Payment_Type = QString();
    SalesInv.Foreign_Currency_Flag = 0;
    SalesInv.Currency_Code = "0";
    SalesInv.Currency_Symbol = modDBE::getCompany_Master_Currency_Symbol(kCompany);
    SalesInv.Sales_Inv_SubTotal = subTotal;
    SalesInv.Sales_Inv_Disc_Amount = discount;
    SalesInv.Sales_Inv_Tax_Amount = tax;
    SalesInv.Sales_Inv_Total_Amount = modGlobal::roundMoney(subTotal + tax - discount);
    SalesInv.Sales_Inv_FC_SubTotal = subTotal;
    SalesInv.Sales_Inv_Disc_Percent = numberIn(lbDiscRate);
    SalesInv.Sales_Inv_Tax_Percent = numberIn(lbTaxRate);
    SalesInv.Sales_Inv_FC_Disc_Amount = discount;
    SalesInv.Sales_Inv_FC_Tax_Amount = tax;
    SalesInv.Sales_Inv_FC_Total_Amount = numberIn(lbTotalAmt);
    SalesInv.Cancel_Flag = 0;
    SalesInv.Allow_Cancel_Flag = 0;
    SalesInv.Processed_Flag = 1;
    SalesInv.Sales_Inv_Comments = txtComment->toPlainText();
    SalesInv.Employee_ID = QString::number(modDBE::getUserMaster_User_Identity_with_User_Name(lbUserName->text()));
    SalesInv.Employee_Name = lbUserName->text();
    SalesInv.Year_End_Flag = 0;
    SalesInv.Paid_Amount = 0;
    SalesInv.Paid_FC_Amount = 0;
    SalesInv.Balance_Amount = numberIn(lbBalanceAmt);
    SalesInv.Last_Update = clickTime;
    SalesInv.Exchange_Rate = 1;
    SalesInv.Voucher_Amount = 0;
    SalesInv.Voucher_FC_Amount = 0;
    SalesInv.Invoice_Ref_No = lbInv_Ref_No->text();
    SalesInv.Sales_Inv_End_Date = clickTime;
    SalesInv.Tax_Code = lbTaxID->text();
    SalesInv.Tax_Desc = lbTaxDesc->text();

    bool stored = false;
    {
        SqlTransaction tx(db);
        stored = tx.started() && modDBE::Insert_Sale_Inv_Master(SalesInv) == 1;
        if (stored) {
            modGlobal::WriteLog(kTag, QStringLiteral("Prepare insert invoice detail info"));
            stored = Set_Insert_Sale_Inv_Detail() && tx.commit();
        }
    }
    // Rolled back before the message shows: nothing else may write into the open transaction.
    if (!stored)
        return failed();

    modDBE::setSalesInvoiceForm_Detail(invoiceId, Inv_Detail);
    modDBE::setSalesInvoiceForm_Master(invoiceId);
    return true;
}

void frmSalesInvoice::checkOutNewInvoice(double clickTime)
{
    if (lbInv_Detail->ListCount() == 0)
        return;
    if (modDBE::getCompany_Master_InitalSetup(kCompany) == 0) {
        const int answer = modGlobal::ShowMessageDialog(
            true, true, false, QStringLiteral("Confirm"), QStringLiteral("Cancel"), QString(),
            QStringLiteral("Do you confirm to create this invoice now ?"),
            QStringLiteral("A new invoice no will be assigned."), 3, 2);
        if (answer == 2)
            return;
    }
    if (!saveNewInvoice(clickTime))
        return;

    transferBookingDeposits(clickTime);

    const double balance = numberIn(lbBalanceAmt);
    if (balance > 0)
        frmPayment::instance()->setPaymentMediaCallerType(Current_Form_Type, QStringLiteral("INV") + lbInv_No->text(),
                                                          balance);

    Set_Insert_Email_Query_Pool(1, QStringLiteral("INV"), lbInv_No);

    const bool quickSale = printStep(invoiceWithReceipt(), wholeNumberIn(lbInv_No),
                                     QStringLiteral("Do you want to print the invoice with receipt now ?"),
                                     QStringLiteral("You can print it in the report tool later"), 0);
    if (quickSale)
        set_Form_Start_Over();
}

void frmSalesInvoice::transferBookingDeposits(double clickTime)
{
    if (lbInv_Ref_No->text().isEmpty())
        return;
    const double invoiceTotal = numberIn(lbTotalAmt);
    std::vector<int> deposits;
    if (modDBE::getBooking_Remain_Deposit_ReceiptID(wholeNumberIn(lbInv_Ref_No), deposits) != 1)
        return;

    modGlobal::WriteLog(kTag, QStringLiteral("Have deposit need to transfer"));
    // One button: closing the dialog any other way confirms too, because the stored invoice
    // balance already leaves the deposits out.
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("Confirm"), QString(), QString(),
                                 QStringLiteral("The deposit amount from this booking will be transfer to this invoice "
                                                "and create receipt."),
                                 QStringLiteral("The deposit amount from booking is only be settled by invoice."), 1, 1);

    const int invoiceId = wholeNumberIn(lbInv_No);
    SqlConnection& db = App::RSysDB();
    for (int depositId : deposits) {
        // The five writes of one deposit stand or fall together.
        SqlTransaction tx(db);
        bool ok = tx.started();
        const double amount = modGlobal::roundMoney(modDBE::getReceiptMaster_ReceiptAmount(depositId));
        ReceiptMaster = modDataType::Receipt_Master_Structure();
        ok = ok && modDBE::getReceiptMasterStructure_Copy(depositId, ReceiptMaster) == 1;
        const int receiptId = ok ? modDBE::getTheLast_Receipt_Master_ID() : 0;
        ok = ok && receiptId != 0;
        if (ok) {
            const QString comments = ReceiptMaster.Receipt_Comments.Get();
            const double before =
                modGlobal::roundMoney(invoiceTotal - modDBE::getSalesInvoiceMaster_PaidAmount(invoiceId));
            ReceiptMaster.Receipt_Identity = receiptId;
            ReceiptMaster.Receipt_No = QStringLiteral("REC") + QString::number(receiptId);
            ReceiptMaster.Receipt_To_Code = QStringLiteral("INV") + lbInv_No->text();
            ReceiptMaster.Receipt_To_Name = lbCust_Name->text();
            ReceiptMaster.Receipt_Comments = comments + QStringLiteral(" (Deposit amount from Booking Receipt No: ")
                + QString::number(depositId) + QStringLiteral(")");
            ReceiptMaster.adjusted_amount = before;
            ReceiptMaster.adjusted_FC_amount = before;
            ReceiptMaster.balance_amount = modGlobal::roundMoney(before - ReceiptMaster.receipt_FC_amount);
            ReceiptMaster.balance_fc_amount = ReceiptMaster.balance_amount;
            ReceiptMaster.ADJ_Ref_No = QStringLiteral("REC") + QString::number(depositId);
            ReceiptMaster.Receipt_To_Name_Code = QStringLiteral("CUC") + lbCust_ID->text();
            ReceiptMaster.Receipt_Status = "Processed";
            ok = modDBE::Insert_Receipt_Master(ReceiptMaster) == 1;
        }
        const int adjustmentId = ok ? modDBE::getTheLastAR_Adjustment_Master_ID() : 0;
        ok = ok && adjustmentId != 0;
        if (ok) {
            AR_Adj_Master = modDataType::AR_Adjustment_Master_Structure();
            AR_Adj_Master.adjustment_id = adjustmentId;
            AR_Adj_Master.Adj_Document_Type = "Credit";
            AR_Adj_Master.Company_Prefix = "CP";
            AR_Adj_Master.Branch_Prefix = "BP";
            AR_Adj_Master.adj_document_identity = receiptId;
            AR_Adj_Master.Adj_Document_No = QStringLiteral("REC") + QString::number(receiptId);
            AR_Adj_Master.Adj_Document_Prefix = "REC";
            AR_Adj_Master.adj_document_date = clickTime;
            AR_Adj_Master.adj_document_amount = ReceiptMaster.adjusted_FC_amount;
            AR_Adj_Master.adj_document_FC_Amount = ReceiptMaster.adjusted_FC_amount;
            AR_Adj_Master.adj_document_adjusted_amount = amount;
            AR_Adj_Master.adj_document_adjusted_FC_amount = amount;
            AR_Adj_Master.adj_document_bal_amount = modGlobal::roundMoney(ReceiptMaster.adjusted_FC_amount - amount);
            AR_Adj_Master.adj_document_bal_fc_amount = AR_Adj_Master.adj_document_bal_amount;
            AR_Adj_Master.foreign_currency_flag = 0;
            AR_Adj_Master.Currency_Code = QString();
            AR_Adj_Master.Currency_Symbol = modDBE::getCompany_Master_Currency_Symbol(kCompany);
            AR_Adj_Master.Customer_Code = QStringLiteral("CUC") + lbCust_ID->text();
            AR_Adj_Master.Customer_Name = lbCust_Name->text();
            AR_Adj_Master.year_end_flag = 0;
            AR_Adj_Master.last_update = clickTime;
            AR_Adj_Master.exchange_rate = 1.0;
            AR_Adj_Master.fc_revaluation_flag = 0;
            ok = modDBE::Insert_AR_Adjustment_Master(AR_Adj_Master) == 1
                && modDBE::Update_ReceiptMaster_Adj_Ref_No(depositId, QStringLiteral("REC") + QString::number(receiptId)) == 1
                && modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(depositId, receiptId) == 1
                && modDBE::Update_Sales_Invoice_Master_Adjust_Paid_Amount(invoiceId, amount) == 1
                && tx.commit();
        }
        if (!ok) {
            // This deposit stays open on the booking; the later ones are not tried either.
            modGlobal::WriteLog(kTag, QStringLiteral("Deposit transfer failed for receipt no:") + QString::number(depositId));
            break;
        }
    }
    modGlobal::WriteLog(kTag, QStringLiteral("Deposit transfer complete."));
}

void frmSalesInvoice::checkOutSavedInvoice()
{
    modGlobal::WriteLog(kTag, QStringLiteral("CheckOut the modified invoice with invoice no:") + lbInv_No->text());
    const double balance = numberIn(lbBalanceAmt);
    if (balance > 0) {
        const int answer = modGlobal::ShowMessageDialog(
            true, true, false, QStringLiteral("Pay"), QStringLiteral("Cancel"), QString(),
            QStringLiteral("Do you want to make a payment now ?"), QStringLiteral("Payment can be made later."), 3, 1);
        if (answer == 1) {
            frmPayment::instance()->setPaymentMediaCallerType(
                Current_Form_Type, QStringLiteral("INV") + lbInv_No->text(), numberIn(lbBalanceAmt));
            printStep(invoiceReceipt(), wholeNumberIn(lbInv_No), QStringLiteral("Do you want to print the receipt  ?"),
                      QStringLiteral("You can print the receipt from the report tool later."), 3);
        }
    }
    Set_Insert_Email_Query_Pool(1, QStringLiteral("INV"), lbInv_No);
}

void frmSalesInvoice::checkOutNewBooking(double clickTime)
{
    if (lbBooking_Detail_List->ListCount() == 0)
        return;
    const bool quickSale = modDBE::getCompany_Master_InitalSetup(kCompany) != 0;
    if (!quickSale) {
        const int answer = modGlobal::ShowMessageDialog(
            true, true, false, QStringLiteral("Confirm"), QStringLiteral("Cancel"), QString(),
            QStringLiteral("Do you confirm to create this booking now ?"),
            QStringLiteral("A new booking no will be assigned after confirm"), 3, 2);
        if (answer == 2)
            return;
    }

    const auto failed = [this] {
        // Back to an unsaved booking: nothing was stored under the number.
        lbBkg_No->clear();
        lbInv_Date->clear();
        MessageService::showBox(QStringLiteral("Error During Insert Booking Data"));
        modGlobal::WriteLog(kTag, QStringLiteral("Error During Insert Booking Data"));
    };

    lbInv_Date->setText(modGlobal::toSqlDateTime(clickTime));
    const int bookingId = modDBE::getTheLastBookingID();
    lbBkg_No->setText(QString::number(bookingId));
    if (bookingId == 0)
        return failed();
    modGlobal::WriteLog(kTag, QStringLiteral("Prepare Insert Booking Master"));

    const double total = numberIn(lbTotalAmt);
    BkgMaster = modDataType::Bkg_Master();
    BkgMaster.Booking_No = QStringLiteral("BKG") + lbBkg_No->text();
    BkgMaster.Booking_Date = clickTime;
    BkgMaster.Company_Prefix = "CP";
    BkgMaster.Branch_Prefix = "MA";
    BkgMaster.Document_Prefix = "BKG";
    BkgMaster.Booking_Id = bookingId;
    BkgMaster.Customer_Code = QStringLiteral("CUC") + lbCust_ID->text();
    BkgMaster.Customer_Name = lbCust_Name->text();
    BkgMaster.Currency_Code = "0";
    BkgMaster.Currency_Symbol = modDBE::getCompany_Master_Currency_Symbol(kCompany);
    BkgMaster.Booking_SubTotal = numberIn(lbSubTotal);
    BkgMaster.Booking_Disc_Amount = numberIn(lbDiscAmt);
    BkgMaster.Booking_Tax_Amount = numberIn(lbTaxAmt);
    BkgMaster.Booking_Total_Amount = total;
    BkgMaster.Booking_FC_SubTotal = numberIn(lbSubTotal);
    BkgMaster.Booking_Disc_Percent = numberIn(lbDiscRate);
    BkgMaster.Booking_Tax_Percent = numberIn(lbTaxRate);
    BkgMaster.booking_FC_Disc_Amount = numberIn(lbDiscAmt);
    BkgMaster.Booking_FC_Tax_Amount = numberIn(lbTaxAmt);
    BkgMaster.Booking_FC_Total_Amount = total;
    BkgMaster.Processed_Flag = 1;
    BkgMaster.Booking_Comments = txtComment->toPlainText();
    BkgMaster.Employee_ID = QString::number(modDBE::getUserMaster_User_Identity_with_User_Name(lbUserName->text()));
    BkgMaster.Employee_Name = lbUserName->text();
    BkgMaster.Balance_Amount = total;
    BkgMaster.Last_Update = clickTime;
    BkgMaster.Exchange_Rate = 1.0;
    BkgMaster.Booking_Ref_No = lbBkg_Ref_No->text();
    BkgMaster.Booking_End_Date = clickTime;
    BkgMaster.Tax_Code = lbTaxID->text();
    BkgMaster.Tax_Desc = lbTaxDesc->text();

    SqlConnection& db = App::RSysDB();
    bool stored = false;
    {
        SqlTransaction tx(db);
        stored = tx.started() && modDBE::Insert_Booking_Master(BkgMaster) == 1;
        if (stored) {
            modGlobal::WriteLog(kTag, QStringLiteral("Prepare Insert Booking detail"));
            stored = Set_Insert_Booking_Detail() && tx.commit();
        }
    }
    if (!stored)
        return failed();
    modDBE::setBookingForm_Master(bookingId);

    const double balance = numberIn(lbBalanceAmt);
    if (balance > 0) {
        const bool pay = quickSale
            || modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Pay"), QStringLiteral("Cancel"), QString(),
                                            QStringLiteral("Pay the deposit right now ?"),
                                            QStringLiteral("Deposit can be paied after new booking created"), 0, 2)
                == 1;
        if (pay)
            frmPayment::instance()->setPaymentMediaCallerType(Current_Form_Type, QStringLiteral("BKG") + lbBkg_No->text(),
                                                              balance);
    }
    modDBE::setBookingForm_Master(bookingId);
    modDBE::setBookingForm_Detail(bookingId, BkgDetail);

    Set_Insert_Email_Query_Pool(2, QStringLiteral("BKG"), lbBkg_No);

    if (printStep(bookingWithReceipt(), wholeNumberIn(lbBkg_No), QStringLiteral("Do you want to print the booking with receipt now ?"),
                  QStringLiteral("You can print it in the report tool later"), 0))
        set_Form_Start_Over();
}

void frmSalesInvoice::checkOutSavedBooking()
{
    if (modGlobal::checkBookingDetailList_Item_Invoiced() != 0) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("OK"), QString(), QString(),
                                     QStringLiteral("No more deposit allow"),
                                     QStringLiteral("Partly or fully invoiced booking cannot receive booking deposit"), 0, 1);
        modGlobal::WriteLog(kTag, QStringLiteral("No more deposit allow"));
        return;
    }
    modGlobal::WriteLog(kTag, QStringLiteral("No Invoiced Item in the booking list, then make deposit"));
    const double balance = numberIn(lbBalanceAmt);
    if (balance < 0) {
        modGlobal::WriteLog(kTag, QStringLiteral("Balance Amt<0"));
        refundAllBookingDeposits();
        return;
    }
    if (balance == 0)
        return;

    modGlobal::WriteLog(kTag, QStringLiteral("Balance Amt>0"));
    const int answer = modGlobal::ShowMessageDialog(true, true, false, QStringLiteral("Pay"), QStringLiteral("Cancel"),
                                                    QString(), QStringLiteral("Do you want to make a deposit payment now ?"),
                                                    QString(), 3, 1);
    if (answer == 1) {
        frmPayment::instance()->setPaymentMediaCallerType(Current_Form_Type, QStringLiteral("BKG") + lbBkg_No->text(),
                                                          numberIn(lbBalanceAmt));
        printStep(bookingReceipt(), wholeNumberIn(lbBkg_No), QStringLiteral("Do you want to print the receipt  ?"),
                  QStringLiteral("You can print the receipt from the report tool later."), 3);
    }
    Set_Insert_Email_Query_Pool(2, QStringLiteral("BKG"), lbBkg_No);
}

void frmSalesInvoice::refundAllBookingDeposits()
{
    const int bookingId = wholeNumberIn(lbBkg_No);
    if (!(modDBE::getBooking_Remain_Deposit(bookingId) > 0))
        return;
    modGlobal::WriteLog(kTag, QStringLiteral("Remain_Deposit>0"));
    const QString amountText =
        modGlobal::getRoundedAndFormatedWith2DigitString(modDBE::getBooking_Remain_Deposit(bookingId));
    const int answer = modGlobal::ShowMessageDialog(
        true, true, false, QStringLiteral("Refund All"), QStringLiteral("Cancel"), QString(),
        QStringLiteral("Do you want to refund all deposit of this booking (Deposit Amount: ") + amountText
            + QStringLiteral(") ?"),
        QStringLiteral("All deposit will be refund and create a debit note for this booking"), 0, 2);
    if (answer != 1)
        return;
    modGlobal::WriteLog(kTag, QStringLiteral("Start Refund deposit"));

    // All deposits and the booking's amounts move together, or nothing does.
    SqlConnection& db = App::RSysDB();
    bool ok = false;
    {
        SqlTransaction tx(db);
        std::vector<int> deposits;
        const double total = modDBE::getBooking_Remain_Deposit(bookingId);
        ok = tx.started() && modDBE::getBooking_Remain_Deposit_ReceiptID(bookingId, deposits) == 1;
        for (int id : deposits) {
            ok = ok && modDBE::Update_AR_Adjustment_Master_FC_Revaluation_Flag(id, -1) == 1
                && modDBE::Update_ReceiptMaster_Receipt_Status(id, QStringLiteral("Refunded")) == 1
                && modDBE::Update_ReceiptMaster_Cancel_Flag(id, 1) == 1;
        }
        ok = ok && modDBE::Update_Booking_Master_Adjust_Paid_Amount(bookingId, 0 - total) == 1
            && modDBE::Update_Booking_Master_Adjust_BalanceAmount(bookingId, total) == 1 && tx.commit();
    }
    if (!ok) {
        modGlobal::WriteLog(kTag, QStringLiteral("Refund deposit failed, nothing refunded"));
        return;
    }
    modDBE::setBookingForm_Master(bookingId);
    Set_Insert_Email_Query_Pool(2, QStringLiteral("BKG"), lbBkg_No);
}

void frmSalesInvoice::checkOutPurchaseOrder(double clickTime)
{
    if (lbPO_Detail_List->ListCount() == 0)
        return;
    // Purchase orders are the administrator's: checked on the session's user, whatever put the
    // screen into this mode.
    const int userId = Session::currentUserId();
    if (userId == 0 || modDBE::getUserMaster_CashierFlag(userId) != 0) {
        modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(),
                                     QStringLiteral("Only administrator can create PO."), QString(), 0, 1);
        modGlobal::WriteLog(kTag, QStringLiteral("Only administrator can create PO."));
        return;
    }
    const BuilderFamily& purchaseOrder = purchaseOrderFamily();
    const QString message = QStringLiteral("Do you want to print the purchase order now ?");
    const QString explanation = QStringLiteral("You can print it in the report tool later");

    if (!lbPO_No->text().isEmpty()) {
        printStep(purchaseOrder, wholeNumberIn(lbPO_No), message, explanation, 0);
        return;
    }

    const int answer = modGlobal::ShowMessageDialog(
        true, true, false, QStringLiteral("Confirm"), QStringLiteral("Cancel"), QString(),
        QStringLiteral("Do you confirm to create this Purchase order now ?"),
        QStringLiteral("A new PO no will be assigned."), 3, 2);
    if (answer == 2)
        return;

    modGlobal::WriteLog(kTag, QStringLiteral("Prepare PO Master Insert"));
    const int orderId = modDBE::getTheLast_PO_Master_ID();
    const double total = numberIn(lbTotalAmt);
    const double discount = numberIn(lbDiscAmt);
    const double subTotal = numberIn(lbSubTotal);
    PO_Master = modDataType::LPO_Master_Structure();
    PO_Master.LPO_No = QStringLiteral("LPO") + QString::number(orderId);
    PO_Master.Company_Prefix = "CP";
    PO_Master.Branch_Prefix = "MA";
    PO_Master.Document_Prefix = "LPO";
    PO_Master.LPO_identity = orderId;
    PO_Master.LPO_Date = clickTime;
    PO_Master.Vendor_Code = QStringLiteral("VEC") + lbVendor_No->text();
    PO_Master.Vendor_Name = lbVendor_Name->text();
    PO_Master.LPO_total_amount = total;
    PO_Master.LPO_Due_Date = clickTime;
    PO_Master.LPO_Comments = txtComment->toPlainText();
    PO_Master.RFQ_No = QString();
    PO_Master.lpo_discount_percent = numberIn(lbDiscRate);
    PO_Master.lpo_discount_amount = discount;
    PO_Master.lpo_fc_discount_amount = discount;
    PO_Master.lpo_subtotal = subTotal;
    PO_Master.lpo_fc_subtotal = subTotal;
    PO_Master.Currency_Code = "0";
    PO_Master.Currency_Symbol = modDBE::getCompany_Master_Currency_Symbol(kCompany);
    PO_Master.LPO_fc_total_Amount = total;
    PO_Master.last_update = clickTime;
    PO_Master.exchange_rate = 0;
    PO_Master.Purchase_Type = QString();
    PO_Master.TaxCode = lbTaxID->text();
    PO_Master.TaxDescription = lbTaxDesc->text();
    PO_Master.LPO_taxRate = numberIn(lbTaxRate);
    PO_Master.LPO_TaxAmount = numberIn(lbTaxAmt);
    PO_Master.LPO_PaymentTerm_Code = lbPaymentTermID->text();
    PO_Master.LPO_PaymentTerm_Name = lbPaymentTermName->text();
    PO_Master.balance_amount = numberIn(lbBalanceAmt);
    PO_Master.paid_To_Vendor_Amt = 0;

    SqlConnection& db = App::RSysDB();
    bool stored = false;
    {
        SqlTransaction tx(db);
        // The line writer takes the order's number from lbPO_No.
        lbPO_No->setText(QString::number(orderId));
        stored = tx.started() && orderId != 0 && modDBE::Insert_LPO_Master(PO_Master) == 1;
        if (stored) {
            modGlobal::WriteLog(kTag, QStringLiteral("Prepare PO Detail Insert"));
            stored = Set_Insert_PO_Detail() && tx.commit();
        }
    }
    if (!stored) {
        // Back to an unsaved purchase order, so the checkout can simply be repeated.
        lbPO_No->clear();
        MessageService::showBox(QStringLiteral("Error During Insert PO Data"));
        modGlobal::WriteLog(kTag, QStringLiteral("Error During Insert PO Data"));
        return;
    }
    modDBE::setPO_Form_Master(orderId);
    modDBE::setPO_Form_Detail(orderId);

    if (printStep(purchaseOrder, orderId, message, explanation, 0))
        set_Form_Start_Over();
}

void frmSalesInvoice::Set_Insert_Email_Query_Pool(int documentType, const QString& prefix, QLabel* numberLabel)
{
    const bool copyToCompany = modDBE::getCompany_Master_QtyDigits(kCompany) == 1;
    const bool toCustomer = modDBE::getCompany_Master_AmountDigits(kCompany) == 1;
    if (!copyToCompany && !toCustomer)
        return;

    modDataType::Email_Query_Pool_Structure row;
    row.EQP_ID = modDBE::getTheLast_Email_Query_Pool_ID();
    row.trantime = modGlobal::nowSeconds();
    row.document_type = documentType;
    row.Document_Code = prefix + numberLabel->text();
    row.customer_id = wholeNumberIn(lbCust_ID);
    row.Customer_Code = QStringLiteral("CUC") + lbCust_ID->text();
    row.Pool_Status = 0;
    row.document_id = wholeNumberIn(numberLabel);
    if (toCustomer) {
        // A failed lookup gives no address at all rather than the lookup's failure text.
        SqlConnection& db = App::RSysDB();
        db.clearError();
        const QString address = modDBE::getCustomerEmail(row.customer_id);
        if (db.lastErrorCode() == 0)
            row.To_Email = address;
    }
    row.Customer_Name = lbCust_Name->text();
    if (copyToCompany)
        row.CC_Email = modDBE::getCompany_Master_Email(kCompany);
    modDBE::Insert_Email_Query_Pool(row);
}
