#pragma once
// Tax group records.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

// One tax group (TaxCodeMaster).
struct TaxCodeMasterStructure {
    qint32 TaxCodeMaster_ID = 0;           // key
    FixedText<10> Company_Prefix;
    FixedText<10> Branch_Prefix;
    FixedText<25> Tax_Code;                // "TCM" + id; member rows carry it, documents carry the bare id
    double Tax_Rate = 0;                   // sum of the members' rates, in percent
    qint32 DefaultCode = 0;                // 1 = the default group
    FixedText<25> Tax_Type;
    FixedText<50> Tax_Description;
};

// One member tax authority of a tax group (TaxCodeDetails).
struct TaxCodeDetailStructure {
    qint32 TaxCodeDetails_ID = 0;          // key
    FixedText<25> TaxCode;                 // the group's Tax_Code
    FixedText<25> TaxAuthority;            // "TAX" + authority id
    FixedText<50> TaxAuthorityName;        // column TaxauthorityName
    double TaxAuthorityRate = 0;           // percent, rounded to two decimals
};

}  // namespace modDataType
