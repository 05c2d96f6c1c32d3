// Every window of the program opened at its design size on a 96 dpi screen: each caption, label and
// button text fits its control.
#include "LinesFixture.h"
#include "backoffice/Calendar.h"
#include "backoffice/frmCalendarEvent.h"
#include "backoffice/frmCategoryMaster.h"
#include "backoffice/frmColorMaster.h"
#include "backoffice/frmCompanyMaster.h"
#include "backoffice/frmCurrencyMaster.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/frmDeDelivery.h"
#include "backoffice/frmDeDeliveryMasterList.h"
#include "backoffice/frmDeDelivery_RentedItem.h"
#include "backoffice/frmFamilyMaster.h"
#include "backoffice/frmItemList.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmItemOB.h"
#include "backoffice/frmItemQtyAdjust.h"
#include "backoffice/frmLogin.h"
#include "backoffice/frmPaymentTermsMaster.h"
#include "backoffice/frmPurchaseReceive.h"
#include "backoffice/frmShiftChangePassword.h"
#include "backoffice/frmSizeMaster.h"
#include "backoffice/frmStartEndDateTimeChange.h"
#include "backoffice/frmTaxAuthorities.h"
#include "backoffice/frmTaxAuthoritiesList.h"
#include "backoffice/frmTaxMaster.h"
#include "backoffice/frmUserList.h"
#include "backoffice/frmUserMaster.h"
#include "backoffice/frmVendorMaster.h"
#include "exchange/frmDataExport.h"
#include "exchange/frmDataImport.h"
#include "mail/frmEmailConfig.h"
#include "mail/frmSendMail.h"
#include "reports/window/frmReport.h"
#include "support/CaptionFit.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

struct WindowCase {
    const char* name;
    QWidget* (*open)();
};

template <typename T>
QWidget* openInstance()
{
    return T::instance();
}

const WindowCase kWindows[] = {
    {"frmSalesInvoice", &openInstance<frmSalesInvoice>},
    {"frmLogin", &openInstance<frmLogin>},
    {"frmInvAddItem", &openInstance<frmInvAddItem>},
    {"frmPayment", &openInstance<frmPayment>},
    {"frmRefundItem", &openInstance<frmRefundItem>},
    {"frmSalesInvoiceList", &openInstance<frmSalesInvoiceList>},
    {"frmCreditDebitMemo", &openInstance<frmCreditDebitMemo>},
    {"frmPOAddItem", &openInstance<frmPOAddItem>},
    {"frmEditItemList", &openInstance<frmEditItemList>},
    {"frmApplyDisc", &openInstance<frmApplyDisc>},
    {"frmApplyNotes", &openInstance<frmApplyNotes>},
    {"frmAdvanceItemSearch", &openInstance<frmAdvanceItemSearch>},
    {"frmShowReport", &openInstance<frmShowReport>},
    {"frmReport", &openInstance<frmReport>},
    {"Calendar", &openInstance<Calendar>},
    {"frmUserMaster", &openInstance<frmUserMaster>},
    {"frmUserList", &openInstance<frmUserList>},
    {"frmShiftChangePassword", &openInstance<frmShiftChangePassword>},
    {"frmStartEndDateTimeChange", &openInstance<frmStartEndDateTimeChange>},
    {"frmCompanyMaster", &openInstance<frmCompanyMaster>},
    {"frmTaxMaster", &openInstance<frmTaxMaster>},
    {"frmTaxAuthorities", &openInstance<frmTaxAuthorities>},
    {"frmTaxAuthoritiesList", &openInstance<frmTaxAuthoritiesList>},
    {"frmTaxGroupList", &openInstance<frmTaxGroupList>},
    {"frmItemMaster", &openInstance<frmItemMaster>},
    {"frmItemOB", &openInstance<frmItemOB>},
    {"frmItemQtyAdjust", &openInstance<frmItemQtyAdjust>},
    {"frmItemList", &openInstance<frmItemList>},
    {"frmCategoryMaster", &openInstance<frmCategoryMaster>},
    {"frmColorMaster", &openInstance<frmColorMaster>},
    {"frmSizeMaster", &openInstance<frmSizeMaster>},
    {"frmFamilyMaster", &openInstance<frmFamilyMaster>},
    {"frmPaymentTermsMaster", &openInstance<frmPaymentTermsMaster>},
    {"frmCurrencyMaster", &openInstance<frmCurrencyMaster>},
    {"frmCustomerCard", &openInstance<frmCustomerCard>},
    {"frmCustomerCardList", &openInstance<frmCustomerCardList>},
    {"frmVendorMaster", &openInstance<frmVendorMaster>},
    {"frmVendorMasterList", &openInstance<frmVendorMasterList>},
    {"frmPaymentTermSearchList", &openInstance<frmPaymentTermSearchList>},
    {"frmBookingMasterList", &openInstance<frmBookingMasterList>},
    {"frmPendingBookingMasterList", &openInstance<frmPendingBookingMasterList>},
    {"frmPO_Master_List", &openInstance<frmPO_Master_List>},
    {"frmPurchaseReceive", &openInstance<frmPurchaseReceive>},
    {"frmDeDelivery", &openInstance<frmDeDelivery>},
    {"frmDeDeliveryMasterList", &openInstance<frmDeDeliveryMasterList>},
    {"frmDeDelivery_RentedItem", &openInstance<frmDeDelivery_RentedItem>},
    {"frmCalendarEvent", &openInstance<frmCalendarEvent>},
    {"frmSendMail", &openInstance<frmSendMail>},
    {"frmEmailConfig", &openInstance<frmEmailConfig>},
    {"frmDataImport", &openInstance<frmDataImport>},
    {"frmDataExport", &openInstance<frmDataExport>},
};

class CaptionsFit : public LinesTest, public ::testing::WithParamInterface<WindowCase> {};

}  // namespace

TEST_P(CaptionsFit, EveryTextFitsItsControlAt96Dpi)
{
    ASSERT_DOUBLE_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInch(), 96.0);
    const WindowCase& c = GetParam();
    QPointer<QWidget> window = c.open();
    ASSERT_NE(window, nullptr);
    window->show();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->objectName(), QString::fromLatin1(c.name));
    const QStringList misfits = captionMisfits(window);
    EXPECT_TRUE(misfits.isEmpty()) << misfits.join('\n').toStdString();
    if (window && window != screen)
        delete window.data();
}

INSTANTIATE_TEST_SUITE_P(AllWindows, CaptionsFit, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowCase>& info) { return std::string(info.param.name); });
