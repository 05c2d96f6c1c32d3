#include "data/modDBE_company.h"

#include "app/App.h"
#include "app/PrivateFile.h"
#include "app/modGlobal.h"
#include "data/DbeSupport.h"
#include "data/RowWriter.h"
#include "data/modDBE_party.h"

#include <QBuffer>
#include <algorithm>
#include <QDir>

namespace modDBE {

using modDataType::Company_Master_Structure;

namespace {

constexpr int kLogoSide = 68;

QString cleaned(const QString& text)
{
    return modGlobal::EscapeSQLDataWithTrim(text);
}

// Columns 2..27 of company_master as both writers set them, the logo first as the update does.
RowWriter::Values companyValues(const Company_Master_Structure& c, const QByteArray& logo)
{
    return {
        {"company_logo", logo},
        {"company_Prefix", c.Company_Prefix.Get()},
        {"company_name", cleaned(c.Company_Name)},
        {"company_Address", cleaned(c.Company_Address)},
        {"company_postal", cleaned(c.Company_Postal)},
        {"company_city", cleaned(c.Company_City)},
        {"company_state", cleaned(c.Company_State)},
        {"company_phone", cleaned(c.Company_Phone)},
        {"company_fax", cleaned(c.Company_Fax)},
        {"country_id", c.country_id},
        {"System_password", cleaned(c.System_Password)},
        {"admin_password", cleaned(c.Admin_Password)},
        {"company_email", cleaned(c.Company_Email)},
        {"weekend", c.WeekEnd.Get()},
        {"weekendOverTimeID", c.weekendOverTimeID},
        {"OTCalculationMinutes", c.OTCalculationMinutes},
        {"company_website", cleaned(c.Company_WebSite)},
        {"prefixID", c.prefixID},
        {"initalSetup", c.initalSetup},
        {"qtyDigits", c.qtyDigits},
        {"pricingDigits", c.pricingDigits},
        {"amountDigits", c.amountDigits},
        {"last_update", modGlobal::nowSqlDateTime()},
        {"Currency_symbol", cleaned(c.Currency_Symbol)},
        {"company_country", cleaned(c.Company_Country)},
        {"defaultpapertype", c.DefaultPaperType.Get()},
    };
}

// One column of the row of the key, no count first; a missing row or a database error (logged)
// gives the empty text or 0.
QString textColumn(const char* sql, int companyId, const char* tag)
{
    QVariant v;
    if (DbeSupport::readValue(QString::fromLatin1(sql), companyId, QString::fromLatin1(tag), v) != 1)
        return QString();
    return v.toString();
}

int intColumn(const char* sql, int companyId, const char* tag)
{
    QVariant v;
    if (DbeSupport::readValue(QString::fromLatin1(sql), companyId, QString::fromLatin1(tag), v) != 1)
        return 0;
    return v.toInt();
}

}  // namespace

QByteArray companyLogoBytes(const QImage& logo)
{
    QByteArray bytes("");  // empty, not null: an empty logo is stored as zero bytes
    if (logo.isNull())
        return bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !logo.save(&buffer, "JPG"))
        return QByteArray("");
    return bytes;
}

int Insert_Company_Master(Company_Master_Structure c, const QImage& logo)
{
    const QString tag = QStringLiteral("modDBE.Insert_Company_Master()");
    SqlConnection& db = App::RSysDB();
    if (emailHoldsLineBreak(cleaned(c.Company_Email)))
        return RowWriter::refuse(db, tag, QStringLiteral("the e-mail address holds a line break"));
    RowWriter::Values values = companyValues(c, companyLogoBytes(logo));
    // The insert's column order: the key first, the logo last.
    std::rotate(values.begin(), values.begin() + 1, values.end());
    values.insert(values.begin(), {"company_ID", c.company_ID});
    return RowWriter::insertRow(db, "company_master", values, tag);
}

int Update_Company_Master(Company_Master_Structure c, const QImage& logo)
{
    const QString tag = QStringLiteral("moddbe.Update_Company_Master()");
    SqlConnection& db = App::RSysDB();
    if (emailHoldsLineBreak(cleaned(c.Company_Email)))
        return RowWriter::refuse(db, tag, QStringLiteral("the e-mail address holds a line break"));
    const QByteArray bytes = companyLogoBytes(logo);
    return RowWriter::updateByKey(db, "company_master", companyValues(c, bytes), "company_ID", c.company_ID, tag,
                                  QStringLiteral("moddbe.Update_Company_Master() rs.edit: "));
}

int readCompany_Master_Form(int companyId, CompanyFormRow& row, bool* found)
{
    const QString tag = QStringLiteral("modDBE.setCompany_Master_Form()");
    if (found)
        *found = false;
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from company_master where company_ID = ?1"));
    count.bind(1, companyId);
    if (!count.next())
        return RowWriter::fail(db, tag);
    if (count.intAt(QStringLiteral("counter")) < 1)
        return 1;
    SqlStatement q = db.prepare(QStringLiteral("select * from company_master where company_ID = ?1 order by rowid limit 1"));
    q.bind(1, companyId);
    if (!q.next()) {
        if (q.failed())
            return RowWriter::fail(db, tag);
        return 1;
    }
    row = CompanyFormRow();
    row.company_ID = q.intAt(QStringLiteral("company_ID"));
    row.Currency_symbol = q.textAt(QStringLiteral("Currency_symbol"));
    row.company_name = q.textAt(QStringLiteral("company_name"));
    row.company_Address = q.textAt(QStringLiteral("company_Address"));
    row.company_city = q.textAt(QStringLiteral("company_city"));
    row.company_country = q.textAt(QStringLiteral("company_country"));
    row.company_state = q.textAt(QStringLiteral("company_state"));
    row.company_postal = q.textAt(QStringLiteral("company_postal"));
    row.company_website = q.textAt(QStringLiteral("company_website"));
    row.company_email = q.textAt(QStringLiteral("company_email"));
    row.company_phone = q.textAt(QStringLiteral("company_phone"));
    row.company_fax = q.textAt(QStringLiteral("company_fax"));
    row.defaultpapertype = q.textAt(QStringLiteral("defaultpapertype"));
    row.prefixID = q.intAt(QStringLiteral("prefixID"));
    row.initalSetup = q.intAt(QStringLiteral("initalSetup"));
    row.qtyDigits = q.intAt(QStringLiteral("qtyDigits"));
    row.amountDigits = q.intAt(QStringLiteral("amountDigits"));
    // Decoded in memory; bytes that form no picture leave the well empty.
    const QByteArray logo = q.blobAt(QStringLiteral("company_logo"));
    if (!logo.isEmpty())
        row.logo = modGlobal::GetThumbnail(QImage::fromData(logo), kLogoSide);
    if (found)
        *found = true;
    return 1;
}

QString getCompany_Master_Currency_Symbol(int companyId)
{
    return textColumn("select Currency_symbol from company_master where company_ID = ?1 order by rowid limit 1",
                      companyId, "modDBE.getCompany_Master_Currency_Symbol()");
}

QString getCompany_Master_PaperType(int companyId)
{
    return textColumn("select defaultpapertype from company_master where company_ID = ?1 order by rowid limit 1",
                      companyId, "modDBE.getCompany_Master_PaperType()");
}

int getCompany_Master_PrefixID(int companyId)
{
    return intColumn("select prefixID from company_master where company_ID = ?1 order by rowid limit 1", companyId,
                     "modDBE.getCompany_Master_PrefixID()");
}

int getCompany_Master_InitalSetup(int companyId)
{
    return intColumn("select initalSetup from company_master where company_ID = ?1 order by rowid limit 1",
                     companyId, "modDBE.getCompany_Master_Inital_Setup()");
}

int getCompany_Master_QtyDigits(int companyId)
{
    return intColumn("select qtyDigits from company_master where company_ID = ?1 order by rowid limit 1", companyId,
                     "modDBE.getCompany_Master_QtyDigits()");
}

int getCompany_Master_AmountDigits(int companyId)
{
    return intColumn("select amountDigits from company_master where company_ID = ?1 order by rowid limit 1",
                     companyId, "modDBE.getCompany_Master_AmountDigits()");
}

int ExportCompanyPicuture(int companyId, const QString& fileName)
{
    const QString tag = QStringLiteral("modDBE.ExportCompanyPicuture()");
    // The file always stands beside the program: a bare file name, never a path.
    if (fileName.isEmpty() || fileName.contains(QLatin1Char('/')) || fileName.contains(QLatin1Char('\\')) ||
        fileName == QLatin1String(".") || fileName == QLatin1String("..")) {
        modGlobal::WriteLog(tag, QStringLiteral("File Error: not a file name beside the program"));
        return 0;
    }
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from company_master where company_ID = ?1"));
    count.bind(1, companyId);
    if (!count.next())
        return RowWriter::fail(db, tag);
    if (count.intAt(QStringLiteral("counter")) < 1)
        return 1;
    SqlStatement q = db.prepare(QStringLiteral("select company_logo from company_master where company_ID = ?1 order by rowid limit 1"));
    q.bind(1, companyId);
    if (!q.next()) {
        if (q.failed())
            return RowWriter::fail(db, tag);
        return 1;
    }
    const QByteArray logo = q.blobAt(0);
    // Written whole under a temporary name and renamed, so a reader never sees half a picture.
    QString error;
    if (!PrivateFile::write(QDir(App::programFolder()).filePath(fileName), logo, &error)) {
        modGlobal::WriteLog(tag, QStringLiteral("File Error: ") + error);
        return 0;
    }
    return 1;
}

}  // namespace modDBE
