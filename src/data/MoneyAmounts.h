#pragma once
// The money amounts of each record, rounded to cents (modGlobal::roundMoney) before the record
// is written. Unit prices, rates and quantities are left as they are.
#include "records/modDataType_booking.h"
#include "records/modDataType_invoice.h"
#include "records/modDataType_purchase.h"
#include "records/modDataType_receipt.h"

namespace MoneyAmounts {

void round(modDataType::Sales_Inv& r);
void round(modDataType::Sales_Inv_Detail& r);
void round(modDataType::Bkg_Master& r);
void round(modDataType::Bkg_Detail& r);
void round(modDataType::Receipt_Master_Structure& r);
void round(modDataType::AR_Adjustment_Master_Structure& r);
void round(modDataType::AP_Adjustment_Master_Structure& r);
void round(modDataType::LPO_Master_Structure& r);
void round(modDataType::LPO_Detail_Structure& r);
void round(modDataType::Goods_Receive_Detail_Structure& r);

}  // namespace MoneyAmounts
