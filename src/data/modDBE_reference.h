#pragma once
// Reference masters: categories, colours, sizes, families, currencies and payment terms. The six
// tables share one shape (key, name, a third column, Last_Update; all but payment terms a text code
// "<prefix>" + id), so their rows go through one set of functions that take the table's kind; the
// named functions below are the forms the rest of the program calls. The window fills are in
// backoffice/modDBE_reference_ui.h.
#include <QString>
#include <QStringList>
#include <vector>

namespace modDataType {
struct Category_Master_Structure;
struct Color_Master_Structure;
struct Size_Master_Structure;
struct Family_Master_Structure;
struct Currency_Master_Structure;
struct Payment_Terms_Master_Structure;
}

namespace modDBE {

enum class Reference { Category, Color, Size, Family, Currency, PaymentTerms };

// ---- any reference table ------------------------------------------------------------------------
// 1000 for an empty table, else one above the highest id; 0 on a database error (logged).
int nextReferenceId(Reference kind);
// One new row. The name and a text third column are cleaned of apostrophes and outer blanks
// (payment-term names are only trimmed); the code is stored as given (payment terms have none).
// 1 inserted; 0 refused (id 0 or below) or failed (logged).
int insertReference(Reference kind, int id, const QString& code, const QString& name, const QString& description,
                    int paymentDays = 0);
// Rewrites name (trimmed, apostrophes kept), third column and Last_Update of the row with the id.
// 1 written; 0 when no row has the id (nothing written, nothing logged) or on a database error (logged).
int updateReference(Reference kind, int id, const QString& name, const QString& description, int paymentDays = 0);
// The id of a row whose name equals the trimmed name; 0 for a blank name (no statement runs), no
// such row, or a database error (logged).
int referenceIdByName(Reference kind, const QString& name);

// What an editing window shows of one row.
struct ReferenceFormRow {
    int id = 0;
    QString name;
    QString third;       // the description; payment terms: the payment days as decimal text
    QString lastUpdate;  // "YYYY-MM-DD HH:MM:SS"; empty when the row has none
};
// 1 read, 0 no such row, -1 database error (logged under the form fill's tag).
int readReferenceForm(Reference kind, int id, ReferenceFormRow& row);
// The window list's rows (id, name) in ascending id. 1 read, -1 database error (logged under
// "modDBE.Reload_<Word>_List()"; `rows` emptied).
int readReferenceList(Reference kind, std::vector<QStringList>& rows);
// The names in ascending id, for the pop-ups. 1 read, -1 database error (logged; `names` emptied).
int readReferenceNames(Reference kind, QStringList& names);

// ---- next ids -----------------------------------------------------------------------------------------
int getTheLastCategory_Master_ID();
int getTheLastColor_Master_ID();
int getTheLastSize_Master_ID();
int getTheLastFamily_Master_ID();
int getTheLastCurrency_Master_ID();
int getTheLastPayment_Terms_Master_ID();

// ---- inserts and updates (1 done, 0 refused or failed) --------------------------------------------------
int Insert_Category_Master(const modDataType::Category_Master_Structure& category);
int Insert_Color_Master(const modDataType::Color_Master_Structure& color);
int Insert_Size_Master(const modDataType::Size_Master_Structure& size);
int Insert_Family_Master(const modDataType::Family_Master_Structure& family);
// One new row under the record's own id; name and description cleaned of apostrophes and outer
// blanks, the code stored as given. 1 inserted; 0 refused (id 0) or failed (logged).
int Insert_Currency_Master(const modDataType::Currency_Master_Structure& currency);
// One new row under the record's own id; the name trimmed, apostrophes kept. 1 inserted; 0 refused
// (id 0) or failed (logged).
int Insert_Payment_Terms_Master(const modDataType::Payment_Terms_Master_Structure& term);
int Update_Category_Master(const modDataType::Category_Master_Structure& category);
int Update_Color_Master(const modDataType::Color_Master_Structure& color);
int Update_Size_Master(const modDataType::Size_Master_Structure& size);
int Update_Family_Master(const modDataType::Family_Master_Structure& family);
int Update_Currency_Master(const modDataType::Currency_Master_Structure& currency);
int Update_Payment_Terms_Master(const modDataType::Payment_Terms_Master_Structure& term);

// ---- lookups ----------------------------------------------------------------------------------------------
// The id of the first row (lowest id) whose name equals the trimmed name, compared by the database;
// 0 for a blank name, no such row or a database error (logged).
int getCategoryID(const QString& name);
int getColorID(const QString& name);
int getSizeID(const QString& name);
int getFamilyID(const QString& name);
int getCurrencyID(const QString& name);
int getPayment_Terms_ID(const QString& name);
// The name of the row with that id; empty when there is none or on a database error.
QString getCategory_Name(int categoryId);
QString getColor_Name(int colorId);
QString getSize_Name(int sizeId);
// As above, but a database error gives "0".
QString getFamily_Name(int familyId);
// payment_terms_name of the payment term; empty when there is none or on a database error.
QString getPayment_Terms_Name(int paymentTermsId);
// currency_name of the currency; empty when there is none or on a database error (logged).
QString getCurrency_Name(int currencyId);

// ---- existence checks: 1 a row has the id, 0 none, -1 database error (logged) ------------------------------
int CheckCategory_Master_Exist(int categoryId);
int CheckColor_Master_Exist(int colorId);
int CheckSize_Master_Exist(int sizeId);
int CheckFamily_Master_Exist(int familyId);

// Deletes the category: 1 deleted, 0 no such row, -1 database error (logged with the statement,
// its values as placeholders).
int Remove_Category_Master(int categoryId);

}  // namespace modDBE
