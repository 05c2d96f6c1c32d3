#pragma once
// The shared records (namespace modDataType), one header per entity group. Each record is a
// plain value: numbers start at 0, texts empty; text fields are FixedText<N> (N bytes of UTF-8).
#include "records/FixedText.h"
#include "records/modDataType_booking.h"
#include "records/modDataType_company.h"
#include "records/modDataType_invoice.h"
#include "records/modDataType_item.h"
#include "records/modDataType_mail.h"
#include "records/modDataType_party.h"
#include "records/modDataType_purchase.h"
#include "records/modDataType_qtyadjust.h"
#include "records/modDataType_receipt.h"
#include "records/modDataType_reference.h"
#include "records/modDataType_return.h"
#include "records/modDataType_tax.h"
