#include "app/App.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmCompanyMaster.h"
#include "backoffice/modDBE_company_ui.h"
#include "data/modDBE.h"
#include "support/TestEnv.h"
#include "LogWatch.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using modDataType::Company_Master_Structure;

// The window as its open event leaves it before the fill.
frmCompanyMaster* openedWindow()
{
    if (frmCompanyMaster* old = frmCompanyMaster::existing())
        delete old;
    frmCompanyMaster* w = frmCompanyMaster::instance();
    w->pmReportPaperSize->AddRows(QStringLiteral("A4,A5,72mm,60mm").split(QLatin1Char(',')));
    w->pmReportPaperSize->setListIndex(0);
    return w;
}

void storeCompany(const QString& paper, int flag, const QByteArray& logo)
{
    Company_Master_Structure c;
    c.company_ID = 100;
    c.Company_Name = "Tavlora";
    c.Company_Address = "1 Road\nTown";
    c.Company_City = "City";
    c.Company_WebSite = "www.example.com";
    c.Currency_Symbol = "HK$";
    c.DefaultPaperType = paper;
    ASSERT_EQ(modDBE::Insert_Company_Master(c, QImage()), 1);
    SqlStatement q = App::RSysDB().prepare(
        "UPDATE company_master SET prefixID = ?1, initalSetup = ?1, qtyDigits = 0, amountDigits = ?1, "
        "company_logo = ?2");
    q.bindAll(flag, logo);
    ASSERT_TRUE(q.exec());
}

QByteArray jpeg(int w, int h)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(Qt::red);
    return modDBE::companyLogoBytes(img);
}

}  // namespace

TEST(CompanyWindow, FillShowsTheRowFlagsPaperAndScaledLogo)
{
    TempInstall install;
    LogWatch log(install);
    storeCompany("a5", -1, jpeg(400, 200));
    frmCompanyMaster* w = openedWindow();
    EXPECT_EQ(modDBE::setCompany_Master_Form(100), 1);
    EXPECT_EQ(w->txtCompanyID->text(), "100");
    EXPECT_EQ(w->txtCompanyName->text(), "Tavlora");
    EXPECT_EQ(w->txtCompanyAddress->toPlainText(), "1 Road\nTown");
    EXPECT_EQ(w->txtCompanyURL->text(), "www.example.com");
    EXPECT_EQ(w->txtCurrencySymbol->text(), "HK$");
    EXPECT_EQ(w->pmReportPaperSize->Text(), "A5");
    EXPECT_TRUE(w->chbShifChangeConfirm->isChecked());
    EXPECT_TRUE(w->chbQuickSale->isChecked());
    EXPECT_FALSE(w->chbCC_To_CompanyEmail->isChecked());
    EXPECT_TRUE(w->chbEmailToCustomer->isChecked());
    EXPECT_EQ(w->imgCompanyLogo->pixmap().size(), QSize(68, 34));
    EXPECT_FALSE(QFile::exists(QStandardPaths::writableLocation(QStandardPaths::TempLocation) + "/Temp_Image.jpg"));
    EXPECT_EQ(log.text(), "");
    delete w;
}

TEST(CompanyWindow, LogoShapesAndPapers)
{
    const struct {
        QString paper;
        int w, h;
        QString shownPaper;
        QSize shown;
    } kCases[] = {
        {"72MM", 200, 400, "72mm", {34, 68}},
        {"", 50, 50, "A4", {68, 68}},
        {"Letter", 0, 0, "A4", {}},
    };
    for (const auto& k : kCases) {
        SCOPED_TRACE(k.paper.toStdString());
        TempInstall install;
        storeCompany(k.paper, 2, k.w ? jpeg(k.w, k.h) : QByteArray(""));
        frmCompanyMaster* w = openedWindow();
        EXPECT_EQ(modDBE::setCompany_Master_Form(100), 1);
        EXPECT_EQ(w->pmReportPaperSize->Text(), k.shownPaper);
        EXPECT_TRUE(w->chbQuickSale->isChecked());
        if (k.shown.isEmpty())
            EXPECT_TRUE(w->imgCompanyLogo->pixmap().isNull());
        else
            EXPECT_EQ(w->imgCompanyLogo->pixmap().size(), k.shown);
        delete w;
    }
}

TEST(CompanyWindow, NoRowOrADatabaseErrorLeavesTheWindowAsLaidOut)
{
    TempInstall install;
    LogWatch log(install);
    frmCompanyMaster* w = openedWindow();
    EXPECT_EQ(modDBE::setCompany_Master_Form(100), 1);
    EXPECT_EQ(w->txtCompanyID->text(), "");
    EXPECT_EQ(w->pmReportPaperSize->Text(), "A4");
    EXPECT_FALSE(w->chbQuickSale->isChecked());
    EXPECT_TRUE(w->imgCompanyLogo->pixmap().isNull());
    EXPECT_EQ(log.text(), "");

    ASSERT_TRUE(App::RSysDB().execScript("DROP TABLE company_master;"));
    EXPECT_EQ(modDBE::setCompany_Master_Form(100), 0);
    EXPECT_EQ(w->txtCompanyID->text(), "");
    EXPECT_TRUE(log.text().contains("\tmodDBE.setCompany_Master_Form() : Database Error: 1\n\n"));
    delete w;
}
