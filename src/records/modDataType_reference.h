#pragma once
// Reference master records: category, colour, size, family and currency, all of one shape
// (id, code, name, description, time). The update writes only name, description and time, so a
// row keeps its id and code; Last_Update is not read: the insert and update stamp their own time.
#include "records/FixedText.h"

#include <QtGlobal>

namespace modDataType {

struct Category_Master_Structure {         // category_master
    qint32 category_ID = 0;
    FixedText<30> Category_Code;           // "CAM" + id
    FixedText<100> Category_Name;
    FixedText<200> Category_Description;
    double Last_Update = 0;
};

struct Color_Master_Structure {            // color_master
    qint32 color_ID = 0;
    FixedText<30> Color_Code;              // "COM" + id
    FixedText<50> Color_Name;
    FixedText<200> Color_Description;
    double Last_Update = 0;
};

struct Size_Master_Structure {             // size_master
    qint32 Size_ID = 0;
    FixedText<30> Size_Code;               // "SIM" + id
    FixedText<100> Size_Name;
    FixedText<200> Size_Description;
    double Last_Update = 0;
};

struct Family_Master_Structure {           // Family_master
    qint32 Family_ID = 0;
    FixedText<200> Family_Code;            // "FAM" + id
    FixedText<200> Family_Name;
    FixedText<200> Family_Description;
    double Last_Update = 0;
};

struct Currency_Master_Structure {         // currency_master
    qint32 currency_ID = 0;
    FixedText<30> Currency_Code;           // "CUR" + id
    FixedText<50> Currency_Name;           // the short sign ("US$")
    FixedText<200> Currency_Description;   // the long name ("US Dollar")
    double Last_Update = 0;
};

}  // namespace modDataType
