#include "mail/modDBE_mailtexts_ui.h"

#include "mail/frmSendMail.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace modDBE {

int writeSendEmailForm(const MailTexts::MailText& text)
{
    if (!text.write)
        return 0;
    frmSendMail* window = frmSendMail::instance();
    if (!window->isOpen())
        return 0;  // closed itself for want of a mail account: nothing to write into
    if (text.writesTo)
        window->toAddressFld->setPlainText(text.to);
    window->subjectFld->setText(text.subject);
    window->bodyFld->setPlainText(text.body);
    return text.result;
}

int setSendEmailForm_Invoice(int invoiceId)
{
    return writeSendEmailForm(MailTexts::invoiceOrder(invoiceId));
}

int setSendEmailForm_Booking(int bookingId)
{
    return writeSendEmailForm(MailTexts::bookingOrder(bookingId));
}

int setSendEmailForm_PO(int purchaseOrderId)
{
    return writeSendEmailForm(MailTexts::purchaseOrder(purchaseOrderId));
}

int setSendEmailForm_Invoice_With_Receipt(int invoiceId)
{
    return writeSendEmailForm(MailTexts::invoiceOrderWithReceipts(invoiceId));
}

int setSendEmailForm_Booking_With_Receipt(int bookingId)
{
    return writeSendEmailForm(MailTexts::bookingOrderWithReceipts(bookingId));
}

int setSendEmailForm_Receipt_Invoice(int invoiceId)
{
    return writeSendEmailForm(MailTexts::invoiceReceipts(invoiceId));
}

int setSendEmailForm_Receipt_Booking(int bookingId)
{
    return writeSendEmailForm(MailTexts::bookingReceipts(bookingId));
}

int setSendEmailForm_CRDR_Invoice(int invoiceId)
{
    return writeSendEmailForm(MailTexts::invoiceMemos(invoiceId));
}

int setSendEmailForm_CRDR_Booking(int bookingId)
{
    return writeSendEmailForm(MailTexts::bookingMemos(bookingId));
}

int setSendEmailForm_CRDR_PO(int purchaseOrderId)
{
    return writeSendEmailForm(MailTexts::purchaseOrderMemos(purchaseOrderId));
}

int setSendEmailForm_Item_List_1(SqlStatement& items)
{
    return writeSendEmailForm(MailTexts::itemList1(items));
}

int setSendEmailForm_Item_List_2(SqlStatement& items)
{
    return writeSendEmailForm(MailTexts::itemList2(items));
}

int setSendEmailForm_Customer_List(SqlStatement& customers)
{
    return writeSendEmailForm(MailTexts::customerList(customers));
}

int setSendEmailForm_Item_Reserve_List(SqlStatement& items)
{
    return writeSendEmailForm(MailTexts::itemReserveList(items));
}

int setSendEmailForm_DeDelivery(SqlStatement& returns)
{
    return writeSendEmailForm(MailTexts::rentReturnList(returns));
}

int setSendEmailForm_Goods_Receive_Detail(SqlStatement& received)
{
    return writeSendEmailForm(MailTexts::goodsReceiveList(received));
}

int setSendEmailForm_EndOfDay(double day)
{
    return writeSendEmailForm(MailTexts::endOfDay(day));
}

int setSendEmailForm_Income_Statement(double from, double to)
{
    return writeSendEmailForm(MailTexts::incomeStatement(from, to));
}

int setSendEmailForm_EndOfShift(SqlStatement& staffSums, double from, double to)
{
    return writeSendEmailForm(MailTexts::endOfShift(staffSums, from, to));
}

int setSendEmailForm_Sales_Statistic_Report(double from, double to)
{
    return writeSendEmailForm(MailTexts::salesStatistic(from, to));
}

int setSendEmailForm_Sales_Statistic_Client_Report(double from, double to, int customerId)
{
    return writeSendEmailForm(MailTexts::clientSalesStatistic(from, to, customerId));
}

}  // namespace modDBE
