// Checking and adding a line: quantity, price against the item's minimum, rent period, stock and
// slot availability; then the line goes onto the unsaved document's list, or is stored at once on a
// saved one (frmInvAddItem_post.cpp). Every refusal leaves the dialog open.
#include "pos/frmInvAddItem.h"

#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/modGlobal_lists.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_item.h"
#include "data/modDBE_receipt.h"
#include "pos/frmSalesInvoice.h"

#include <QCheckBox>
#include <QLabel>
#include <cmath>

namespace {

bool is(const QString& text, const char* word)
{
    return text.trimmed().compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

double number(const QLabel* l)
{
    return modGlobal::leadingNumber(l->text());
}

double number(const QLineEdit* f)
{
    return modGlobal::leadingNumber(f->text());
}

// The one conversion of a typed number to a whole number: the fraction is dropped, as the line
// amount drops it.
int whole(double value)
{
    if (!std::isfinite(value))
        return 0;
    if (value >= 2147483647.0)
        return 2147483647;
    if (value <= -2147483648.0)
        return -2147483647 - 1;
    return static_cast<int>(std::trunc(value));
}

void minimumPriceRefusal(const QString& message, const QString& explanationLead, double minimum)
{
    modGlobal::ShowMessageDialog(true, false, false, QStringLiteral("ok"), QString(), QString(), message,
                                 explanationLead + modGlobal::getRoundedAndFormatedWith2DigitString(minimum), 3, 1);
}

}  // namespace

void frmInvAddItem::cmdAdd_Click()
{
    // 1. The line date and the working period, all taken now.
    const double lineDate = modGlobal::nowSeconds();
    double rentStart = modGlobal::nowSeconds();
    double rentEnd = modGlobal::nowSeconds();
    txtAmt->setFocus();

    // 2. Quantity: a line of no unit, or of a negative number of units, is refused; a negative
    //    quantity would hand a negative count to the stock take-out.
    if (whole(number(txtInv_Qty)) <= 0) {
        MessageService::showBox(QStringLiteral("The Qty of Item should not be 0"));
        txtInv_Qty->setText(QStringLiteral("1"));
        return;
    }

    // 3. Price against the item's minimum, and the rent period.
    const QString type = txtItemType->text();
    const int itemId = whole(number(txtItemID));
    if (is(type, "STOCK") || is(type, "NON-STOCK") || is(type, "MISCELLANEOUS")) {
        const double net = number(txtInv_Qty_Price) - number(txtTrade_Disc_Amt_Per_Qty);
        const double minimum = modDBE::getProduct_Min_Selling_Price(itemId);
        if (net < minimum) {
            minimumPriceRefusal(QStringLiteral("The selling price is lower than the min. selling price"),
                                QStringLiteral("The min. selling price is "), minimum);
            txtInv_Qty_Price->setFocus();
            return;
        }
    } else if (is(type, "RENT") || is(type, "SERVICE")) {
        const double net = number(txtRentPrice) - number(txtTrade_Disc_Amt_Per_Qty);
        const double minimum = modDBE::getProduct_Min_Selling_Price(itemId);
        if (net < minimum) {
            minimumPriceRefusal(QStringLiteral("The rent price is lower than the min. rent price"),
                                QStringLiteral("The min. rent price is "), minimum);
            txtRentPrice->setFocus();
            return;
        }
        if (is(type, "RENT")) {
            const double periods = number(txtPeriodQty);
            if (!(periods > 0)) {
                MessageService::showBox(QStringLiteral("Wrong period select !"));
                return;
            }
            if (is(pmTimeRule->Text(), "Hourly") && periods < 2) {
                MessageService::showBox(QStringLiteral("The minimum period of hourly base is 1 hour !"));
                return;
            }
        }
    }

    // 4. Discount and amount. The discount counts the units the line will carry (the quantity as a
    //    whole number), so that a typed fraction cannot leave discount and amount disagreeing.
    txtTrade_Disc_Amt->setText(
        modGlobal::plainNumberText(whole(number(txtInv_Qty)) * number(txtTrade_Disc_Amt_Per_Qty)));
    modGlobal::setAddInvoiceItemDiscountRateAndAmount();
    if (number(txtAmt) < 0)
        return;  // the focus is on the discount per unit already

    // 5. The mode and the rent period.
    const bool invoice = is(CallerTypeDesc, "INVOICE");
    if (!invoice && !is(CallerTypeDesc, "BOOKING"))
        return;
    if (is(pmTimeRule->Text(), "Monthly")) {
        const int startYear = whole(modGlobal::leadingNumber(pmStartYear->Text()));
        const int startMonth = whole(modGlobal::leadingNumber(pmStartMonth->Text()));
        const int endYear = whole(modGlobal::leadingNumber(pmEndYear->Text()));
        const int endMonth = whole(modGlobal::leadingNumber(pmEndMonth->Text()));
        rentStart = modGlobal::toSeconds(QDate(startYear, startMonth, 1), QTime(0, 0, 0));
        rentEnd = modGlobal::toSeconds(QDate(endYear, endMonth, modGlobal::get_the_Last_Day_Of_the_Month(endYear, endMonth)),
                                       QTime(0, 0, 0));
    } else {
        rentStart = modGlobal::ConvertSQLDateTimeToDouble(txtStartDate->text());
        rentEnd = modGlobal::ConvertSQLDateTimeToDouble(txtEndDate->text());
    }

    if (invoice)
        buildInvoiceLine(lineDate, rentStart, rentEnd);
    else
        buildBookingLine(lineDate, rentStart, rentEnd);
}

QString frmInvAddItem::itemNameWithDescription() const
{
    if (txtItemDesc->text().isEmpty())
        return txtitemName->text();
    return txtitemName->text() + QStringLiteral(" - ") + txtItemDesc->text();
}

// "Chair (Rent Date: 2012-05-04 10:00:00 - 2012-05-04 12:30:00)"; days alone under the daily and
// monthly rules.
QString frmInvAddItem::withRentDateSuffix(const QString& name, double rentStart, double rentEnd) const
{
    const bool hourly = is(pmTimeRule->Text(), "Hourly");
    const QString from = hourly ? modGlobal::toSqlDateTime(rentStart) : modGlobal::toSqlDate(rentStart);
    const QString to = hourly ? modGlobal::toSqlDateTime(rentEnd) : modGlobal::toSqlDate(rentEnd);
    return name + QStringLiteral(" (Rent Date: ") + from + QStringLiteral(" - ") + to + QStringLiteral(")");
}

void frmInvAddItem::buildInvoiceLine(double lineDate, double rentStart, double rentEnd)
{
    const QString type = txtItemType->text();
    InvItem.LineDate = lineDate;
    InvItem.ItemID = whole(number(txtItemID));
    QString name = itemNameWithDescription();
    InvItem.Qty = whole(number(txtInv_Qty));
    InvItem.Price = number(txtInv_Qty_Price);
    txtTrade_Disc_Amt->setText(modGlobal::plainNumberText(InvItem.Qty * number(txtTrade_Disc_Amt_Per_Qty)));
    InvItem.DiscAmt = number(txtTrade_Disc_Amt);
    InvItem.Amount = number(txtAmt);
    InvItem.RentStart = rentStart;
    InvItem.RentEnd = rentEnd;

    if (is(type, "STOCK")) {
        InvItem.SalesFlag = QStringLiteral("STOCK_SALES");
        if (number(txtAvailableQty) < number(txtInv_Qty)) {
            InvItem.ItemName = name;
            MessageService::showBox(QStringLiteral("Not enough item Qty available"));
            return;
        }
    } else if (is(type, "NON-STOCK")) {
        InvItem.SalesFlag = QStringLiteral("NON_STOCK_SALES");
    } else if (is(type, "RENT")) {
        if (modDBE::checkRentItemAvailable(rentStart, rentEnd, InvItem.ItemID) == 0) {
            InvItem.ItemName = name;
            MessageService::showBox(
                QStringLiteral("The selected period for rent is not available, please select the rent period again"));
            return;
        }
        InvItem.SalesFlag = QStringLiteral("RENT_SALES");
        name = withRentDateSuffix(name, rentStart, rentEnd);
    } else if (is(type, "SERVICE")) {
        InvItem.SalesFlag = QStringLiteral("SERVICE_SALES");
        name = withRentDateSuffix(name, rentStart, rentEnd);
    } else if (is(type, "MISCELLANEOUS")) {
        InvItem.SalesFlag = QStringLiteral("MISCELLANEOUS_SALES");
    }
    InvItem.ItemName = name;
    InvItem.Taxable = chbTaxable->isChecked() ? 1 : 0;

    if (frmSalesInvoice::instance()->lbInv_No->text().isEmpty()) {
        addToUnsavedInvoice();
        return;
    }
    if (postToSavedInvoice(lineDate))
        closingSteps();
}

void frmInvAddItem::buildBookingLine(double lineDate, double rentStart, double rentEnd)
{
    const QString type = txtItemType->text();
    bkgItem.LineDate = lineDate;
    bkgItem.ItemID = whole(number(txtItemID));
    QString name = itemNameWithDescription();
    bkgItem.Qty = whole(number(txtInv_Qty));
    bkgItem.Price = number(txtInv_Qty_Price);
    bkgItem.DiscAmt = number(txtTrade_Disc_Amt);
    bkgItem.Amount = number(txtAmt);
    bkgItem.RentStart = rentStart;
    bkgItem.RentEnd = rentEnd;

    if (is(type, "STOCK")) {
        bkgItem.BookingFlag = QStringLiteral("STOCK_SALES");  // a booking reserves nothing from stock
    } else if (is(type, "NON-STOCK")) {
        bkgItem.BookingFlag = QStringLiteral("NON_STOCK_SALES");
    } else if (is(type, "RENT")) {
        if (modDBE::checkRentItemAvailable(rentStart, rentEnd, bkgItem.ItemID) == 0) {
            bkgItem.ItemName = name;
            MessageService::showBox(
                QStringLiteral("The selected period for Rent is not available, please select the Rent period again"));
            return;
        }
        bkgItem.BookingFlag = QStringLiteral("RENT_SALES");
        name = withRentDateSuffix(name, rentStart, rentEnd);
    } else if (is(type, "SERVICE")) {
        bkgItem.BookingFlag = QStringLiteral("SERVICE_SALES");
        name = withRentDateSuffix(name, rentStart, rentEnd);
    } else if (is(type, "MISCELLANEOUS")) {
        bkgItem.BookingFlag = QStringLiteral("MISCELLANEOUS_SALES");
    }
    bkgItem.ItemName = name;
    bkgItem.Taxable = chbTaxable->isChecked() ? 1 : 0;
    modGlobal::setAddInvoiceItemDiscountRateAndAmount();
    bkgItem.Amount = number(txtAmt);

    if (frmSalesInvoice::instance()->lbBkg_No->text().isEmpty()) {
        addToUnsavedBooking();
        return;
    }
    if (postToSavedBooking())
        closingSteps();
}

void frmInvAddItem::addToUnsavedInvoice()
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    modGlobal::AddInvoiceDetailItemList(InvItem);
    modGlobal::setSaleInvAllAmtAndRate();
    screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());
    if (!screen->lbInv_Ref_No->text().isEmpty()) {
        // An invoice made from a booking owes its total less the deposit still open on the booking.
        const int bookingId = whole(modGlobal::leadingNumber(screen->lbInv_Ref_No->text()));
        const double balance = modGlobal::roundMoney(modGlobal::leadingNumber(screen->lbTotalAmt->text())
                                                     - modDBE::getBooking_Remain_Deposit(bookingId));
        screen->lbBalanceAmt->setText(modGlobal::plainNumberText(balance));
    }
    closingSteps();
}

void frmInvAddItem::addToUnsavedBooking()
{
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    modGlobal::AddBookingDetailItemList(bkgItem);
    modGlobal::setBookingAllAmtAndRate();
    screen->lbBalanceAmt->setText(screen->lbTotalAmt->text());
    closingSteps();
}

void frmInvAddItem::closingSteps()
{
    setFocusAfterClose(frmSalesInvoice::instance()->txtProdSearch);
    closeWindow(QDialog::Accepted);
}
