#pragma once
// The list reports of the report window on every paper: "Item List 1", "Item List 2", the item
// reservation list, the customer list, the rent return report and the goods receive report. Each
// builder is a short function over the list blocks (DocumentBlocks_lists.h).
//
// A builder takes the result set the report window's search hands over and reads it forward from
// the row it stands before to its end; it neither rewinds nor closes it. An empty set prints the
// letterhead, the heading and the rules, finished and shown. The builder lays the report out on
// the engine it is given, finishes it, shows it at the paper's zoom and, when printDirect is set,
// hides the preview window and prints. It returns 0 on every path. The company id is accepted and
// not read: the logo is company 100's, the letterhead the first company row.
//
// A database error while the company row or the set is read is logged under the builder's tag
// and leaves the engine untouched. The reservation list runs two statements per item
// (modDBE::openRentalsOfItem); a failing one logs "Database Error: ..." under the builder's tag
// ("moddbe.setReport_Item_Reserve_List_A4()" and its siblings) and leaves the report unfinished,
// never shown or printed, with the rows written before it.
#include <QString>

class SqlStatement;
class VedozAzuzov;

namespace modDBE {

int setReport_Item_List_A4(SqlStatement& items, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_List_A5(SqlStatement& items, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_List_72(SqlStatement& items, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_List_60(SqlStatement& items, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_Item_List_2_A4(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_List_2_A5(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_List_2_72(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_List_2_60(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_Item_Reserve_List_A4(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_Reserve_List_A5(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_Reserve_List_72(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Item_Reserve_List_60(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_Customer_List_A4(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Customer_List_A5(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Customer_List_72(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Customer_List_60(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_DeDelivery_A4(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_DeDelivery_A5(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_DeDelivery_72(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_DeDelivery_60(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);

int setReport_Goods_Receive_Detail_A4(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Goods_Receive_Detail_A5(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Goods_Receive_Detail_72(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);
int setReport_Goods_Receive_Detail_60(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);

using ListBuilder = int (*)(SqlStatement& rows, bool printDirect, VedozAzuzov& report, int companyId);

// The builder of a list report on a paper, for the report window's search: kind "Item List 1",
// "Item List 2", "Item Reserve List", "Customer List", "Rent Return Report" or
// "Purchase Receive Report", paper "A4", "A5", "72mm" or "60mm" (letter case ignored). nullptr
// for anything else.
ListBuilder listReportBuilderFor(const QString& kind, const QString& paper);

}  // namespace modDBE
