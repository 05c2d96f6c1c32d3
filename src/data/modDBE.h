#pragma once
// The data layer: namespace modDBE, one header per entity group.
#if __has_include("data/modDBE_item.h")
#include "data/modDBE_item.h"
#endif
#if __has_include("data/modDBE_item_search.h")
#include "data/modDBE_item_search.h"
#endif
#if __has_include("data/modDBE_stock.h")
#include "data/modDBE_stock.h"
#endif
#if __has_include("data/modDBE_invoice.h")
#include "data/modDBE_invoice.h"
#endif
#if __has_include("data/modDBE_tax.h")
#include "data/modDBE_tax.h"
#endif
#if __has_include("data/modDBE_party.h")
#include "data/modDBE_party.h"
#endif
#if __has_include("data/modDBE_company.h")
#include "data/modDBE_company.h"
#endif
#if __has_include("data/modDBE_users.h")
#include "data/modDBE_users.h"
#endif
#if __has_include("data/modDBE_version.h")
#include "data/modDBE_version.h"
#endif
#if __has_include("data/modDBE_reference.h")
#include "data/modDBE_reference.h"
#endif
#if __has_include("data/modDBE_booking.h")
#include "data/modDBE_booking.h"
#endif
#if __has_include("data/modDBE_purchase.h")
#include "data/modDBE_purchase.h"
#endif
#if __has_include("data/modDBE_receipt.h")
#include "data/modDBE_receipt.h"
#endif
#if __has_include("data/modDBE_return.h")
#include "data/modDBE_return.h"
#endif
#if __has_include("data/modDBE_mail.h")
#include "data/modDBE_mail.h"
#endif
#if __has_include("data/modDBE_purchase_updates.h")
#include "data/modDBE_purchase_updates.h"
#endif
#if __has_include("data/modDBE_goodsreceive.h")
#include "data/modDBE_goodsreceive.h"
#endif
#if __has_include("data/modDBE_calendar.h")
#include "data/modDBE_calendar.h"
#endif
