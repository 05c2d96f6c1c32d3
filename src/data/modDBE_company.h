#pragma once
// The company settings row (company_master, key 100): its writers, what the company window shows,
// the one-column lookups and the logo export.
#include "records/modDataType_company.h"

#include <QByteArray>
#include <QImage>
#include <QString>

namespace modDBE {

// The logo as stored: the picture encoded as JPEG in memory (default quality); empty bytes when
// there is no picture.
QByteArray companyLogoBytes(const QImage& logo);

// Inserts the row from the record and the image well's picture. 1 inserted, 0 refused or failed
// (logged; an existing row of the key is a database error). An e-mail address holding a line break
// is refused.
int Insert_Company_Master(modDataType::Company_Master_Structure company, const QImage& logo);
// Rewrites every column but company_ID of the record's row. 1 written; 0 when no row has the key,
// the e-mail address holds a line break or the database fails (logged); the row is then unchanged.
int Update_Company_Master(modDataType::Company_Master_Structure company, const QImage& logo);

// What the company window shows of the row.
struct CompanyFormRow {
    int company_ID = 0;
    QString Currency_symbol, company_name, company_Address, company_city, company_country, company_state,
        company_postal, company_website, company_email, company_phone, company_fax, defaultpapertype;
    int prefixID = 0;      // shift password at checkout
    int initalSetup = 0;   // quick sale
    int qtyDigits = 0;     // copy of acknowledgment mails to the company
    int amountDigits = 0;  // acknowledgment mail to the customer
    QImage logo;           // the stored logo scaled to 68 pixels on its longer side; null when none
};

// Reads the row. 1 with *found telling whether a row has the id; 0 on a database error (logged
// under the window fill's tag).
int readCompany_Master_Form(int companyId, CompanyFormRow& row, bool* found);
// The window's fill is in backoffice/modDBE_company_ui.h.

// One column of the row; the empty text or 0 when no row has the key or on a database error.
QString getCompany_Master_Currency_Symbol(int companyId);
QString getCompany_Master_PaperType(int companyId);  // "A4", "A5", "72mm" or "60mm"
int getCompany_Master_PrefixID(int companyId);       // 1: shift password at checkout
int getCompany_Master_InitalSetup(int companyId);    // 1: quick-sale mode
int getCompany_Master_QtyDigits(int companyId);      // 1: copy acknowledgment mails to the company
int getCompany_Master_AmountDigits(int companyId);   // 1: acknowledgment mail to the customer

// Writes the stored logo to `fileName` (a bare file name) in the program folder, atomically.
// 1 written, and 1 with no file touched when no row has the key; 0 on a database error, a name
// that is not a bare file name, or a file that cannot be written (logged). A row without a logo
// gives an empty file.
int ExportCompanyPicuture(int companyId, const QString& fileName);

}  // namespace modDBE
