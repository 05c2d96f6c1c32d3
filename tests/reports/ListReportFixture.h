#pragma once
// A shop for the list reports: the company row, families, categories, colours and sizes, and a
// few items; a result set as the report window's search hands it over; readers of the shade of a
// drawn row.
#include "SalesDocumentFixture.h"

#include "data/SqlConnection.h"

#include <QDate>

namespace listdoc {

using namespace salesdoc;

inline QString printDate()
{
    return QStringLiteral("Print Date : ") + QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
}

// A fresh select on the program's connection, standing before its first row.
inline SqlStatement select(const QString& sql)
{
    return App::RSysDB().prepare(sql);
}

// The background drawn under a text (the last filled rectangle that holds its left end).
inline QColor shadeOf(const ReportPage& page, const ReportTextItem& text)
{
    QColor color;
    for (const ReportRectItem& r : page.rects())
        if (r.rect.contains(text.x, text.top))
            color = r.color;
    return color;
}

inline QColor shadeOfRow(const ReportPage& page, const QString& first)
{
    const ReportTextItem* t = find(page, first);
    return t ? shadeOf(page, *t) : QColor();
}

const QColor kGrey(230, 230, 230);
const QColor kWhite(255, 255, 255);

class ListReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        install = std::make_unique<TempInstall>();
        addCompany();
        exec("INSERT INTO Family_master (Family_ID, Family_name) VALUES (1, 'Outdoor');"
             "INSERT INTO category_master (category_ID, Category_name) VALUES (1, 'Tents');"
             "INSERT INTO color_master (color_ID, Color_name) VALUES (1, 'Green');"
             "INSERT INTO size_master (Size_ID, size_name) VALUES (1, 'XL');");
    }

    static void addCompany()
    {
        exec("INSERT INTO company_master (company_ID, company_name, company_Address, company_postal, "
             "company_city, company_state, company_country, company_email, company_phone, company_fax, "
             "defaultpapertype) VALUES (100, 'Tavlora Rentals', 'Quay 4', '1010', 'Vienna', 'W', 'Austria', "
             "'shop@tavlora.test', '555-1', '555-2', 'A4');");
    }

    // An item of family, category, colour and size 1 unless given otherwise (0: no such row).
    static void addItem(int id, const QString& name, int stock, int family = 1, int category = 1, int color = 1,
                        int size = 1, const QString& partNo = QStringLiteral("P-1"))
    {
        exec(QStringLiteral("INSERT INTO item_master (Item_ID, item_code, item_Name, item_serial, item_Barcode, "
                            "family_code, category_code, color_code, size_code, stock_in_hand, part_no, "
                            "item_type) VALUES (%1, 'ITE%1', '%2', 'S%1', 'B%1', %3, %4, %5, %6, %7, '%8', 3);")
                 .arg(id)
                 .arg(name)
                 .arg(family)
                 .arg(category)
                 .arg(color)
                 .arg(size)
                 .arg(stock)
                 .arg(partNo));
    }

    std::unique_ptr<TempInstall> install;
};

}  // namespace listdoc
