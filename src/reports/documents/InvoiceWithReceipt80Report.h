#pragma once
// The invoice with its receipts on the 80 mm roll lives with the other sales invoice documents.
#include "reports/documents/SalesInvoiceDocuments.h"
