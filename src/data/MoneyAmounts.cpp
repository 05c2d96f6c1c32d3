#include "data/MoneyAmounts.h"

#include "app/modGlobal.h"

#include <initializer_list>

namespace MoneyAmounts {

namespace {

void roundAll(std::initializer_list<double*> amounts)
{
    for (double* a : amounts)
        *a = modGlobal::roundMoney(*a);
}

}  // namespace

void round(modDataType::Sales_Inv& r)
{
    roundAll({&r.Sales_Inv_SubTotal, &r.Sales_Inv_Disc_Amount, &r.Sales_Inv_Tax_Amount, &r.Sales_Inv_Total_Amount,
              &r.Sales_Inv_FC_SubTotal, &r.Sales_Inv_FC_Disc_Amount, &r.Sales_Inv_FC_Tax_Amount,
              &r.Sales_Inv_FC_Total_Amount, &r.Paid_Amount, &r.Paid_FC_Amount, &r.Balance_Amount,
              &r.Voucher_Amount, &r.Voucher_FC_Amount});
}

void round(modDataType::Sales_Inv_Detail& r)
{
    roundAll({&r.Sales_Inv_Item_Amount, &r.Sales_Inv_FC_Item_Amount, &r.Sales_Inv_Dtl_Disc_Amount,
              &r.Sales_Inv_Dtl_FC_Disc_Amount, &r.Sales_Ord_Overall_Disc_Amount, &r.Sales_ord_Overall_FC_Disc_Amount});
}

void round(modDataType::Bkg_Master& r)
{
    roundAll({&r.Booking_SubTotal, &r.Booking_Disc_Amount, &r.Booking_Tax_Amount, &r.Booking_Total_Amount,
              &r.Booking_FC_SubTotal, &r.booking_FC_Disc_Amount, &r.Booking_FC_Tax_Amount, &r.Booking_FC_Total_Amount,
              &r.Paid_Amount, &r.Paid_FC_Amount, &r.Balance_Amount, &r.Voucher_Amount, &r.Voucher_FC_Amount});
}

void round(modDataType::Bkg_Detail& r)
{
    roundAll({&r.Booking_Item_Amount, &r.Booking_FC_Item_Amount, &r.Booking_Dtl_Disc_Amount,
              &r.Booking_Dtl_FC_Disc_Amount, &r.Sales_Ord_Overall_Disc_Amount, &r.Sales_ord_Overall_FC_Disc_Amount});
}

void round(modDataType::Receipt_Master_Structure& r)
{
    roundAll({&r.receipt_amount, &r.receipt_FC_amount, &r.adjusted_amount, &r.adjusted_FC_amount, &r.balance_amount,
              &r.balance_fc_amount, &r.voucher_amount, &r.voucher_FC_amount});
}

void round(modDataType::AR_Adjustment_Master_Structure& r)
{
    roundAll({&r.adj_document_amount, &r.adj_document_FC_Amount, &r.adj_document_adjusted_amount,
              &r.adj_document_adjusted_FC_amount, &r.adj_document_bal_amount, &r.adj_document_bal_fc_amount});
}

void round(modDataType::AP_Adjustment_Master_Structure& r)
{
    roundAll({&r.adj_document_amount, &r.adj_document_fc_amount, &r.adj_document_adjusted_amount,
              &r.adj_document_adjusted_fc_amount, &r.adj_document_bal_amount, &r.adj_document_bal_fc_amount});
}

void round(modDataType::LPO_Master_Structure& r)
{
    roundAll({&r.LPO_total_amount, &r.lpo_discount_amount, &r.lpo_fc_discount_amount, &r.lpo_subtotal,
              &r.lpo_fc_subtotal, &r.LPO_fc_total_Amount, &r.LPO_TaxAmount, &r.balance_amount,
              &r.paid_To_Vendor_Amt});
}

void round(modDataType::LPO_Detail_Structure& r)
{
    roundAll({&r.LPO_item_amount, &r.LPO_fc_item_amount, &r.LPO_item_discount_amount, &r.LPO_FC_item_discount_amount,
              &r.LPO_overall_disc, &r.lpo_overall_fc_disc});
}

void round(modDataType::Goods_Receive_Detail_Structure& r)
{
    roundAll({&r.grn_item_amount, &r.grn_fc_item_amount, &r.grn_item_discount_amount, &r.grn_fc_item_discount_amount,
              &r.grn_overall_disc, &r.grn_overall_fc_disc});
}

}  // namespace MoneyAmounts
