// The company settings window and the tax type and tax group windows, driven as a user drives them.
#include "UserTestSupport.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/Timer.h"
#include "backoffice/frmCompanyMaster.h"
#include "backoffice/frmTaxAuthorities.h"
#include "backoffice/frmTaxAuthoritiesList.h"
#include "backoffice/frmTaxGroupList.h"
#include "backoffice/frmTaxMaster.h"
#include "data/TaxTestData.h"
#include "data/modDBE_company.h"
#include "support/Drops.h"

#include <QApplication>
#include <QCheckBox>
#include <QDropEvent>
#include <QFile>
#include <QLineEdit>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace {

class ConfigWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        addUser(1000, "owner", "Owner", "owner pw", 0);
        addUser(1001, "cash", "Cashier", "cash pw", 1);
        Session::logIn(1000, "Owner");
    }
    void TearDown() override
    {
        frmCompanyMaster::chooseLogoFile = {};
        for (QWidget* w : std::initializer_list<QWidget*>{frmCompanyMaster::existing(), frmTaxMaster::existing(),
                                                          frmTaxAuthorities::existing(),
                                                          frmTaxAuthoritiesList::existing(), frmTaxGroupList::existing()})
            delete w;
        flushDeletes();
    }

    // A check box takes clicks on its box and caption only: click its caption's start, as a user does.
    static void click(QWidget* w)
    {
        if (qobject_cast<QCheckBox*>(w))
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(8, w->height() / 2));
        else
            QTest::mouseClick(w, Qt::LeftButton);
    }
    static void typeInto(QLineEdit* e, const QString& text)
    {
        e->clear();
        QTest::keyClicks(e, text);
    }
    QString picture(const char* name, int w, int h)
    {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::blue);
        const QString path = install.path(QString::fromLatin1(name));
        EXPECT_TRUE(img.save(path));
        return path;
    }
    static QVariant stored(const QString& sql)
    {
        SqlStatement q = App::RSysDB().prepare(sql);
        return q.next() ? q.valueAt(0) : QVariant(QStringLiteral("<none>"));
    }
    frmCompanyMaster* openCompany()
    {
        App::_mSubCompanyMaster_Action();
        frmCompanyMaster* w = frmCompanyMaster::existing();
        EXPECT_NE(w, nullptr);
        return w;
    }

    ScriptedMessages messages;
    UserSeams seams;
    TempInstall install;
};

}  // namespace

TEST_F(ConfigWindowsTest, CompanyRowIsInsertedThenUpdatedWithFlagsPaperAndLogo)
{
    Session::logIn(1000, "Owner");
    frmCompanyMaster* w = openCompany();
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Company Information");
    EXPECT_EQ(w->txtCompanyID->text(), "");
    EXPECT_EQ(w->pmReportPaperSize->Text(), "A4");

    typeInto(w->txtCompanyName, "Tavlora's Rent");
    typeInto(w->txtCurrencySymbol, "HK$$");
    EXPECT_EQ(w->txtCurrencySymbol->text(), "HK$");
    w->pmReportPaperSize->setListIndex(2);
    click(w->chbQuickSale);
    click(w->chbEmailToCustomer);
    const QString logo = picture("logo.png", 400, 200);
    frmCompanyMaster::chooseLogoFile = [&](QWidget*) { return logo; };
    click(w->cmdBrowse);
    EXPECT_EQ(w->imgCompanyLogo->pixmap().size(), QSize(68, 34));

    click(w->cmdProcess);
    EXPECT_TRUE(messages.dialogMessages().isEmpty());  // the first save inserts silently
    EXPECT_EQ(w->txtCompanyID->text(), "100");
    EXPECT_EQ(stored("select company_name || '|' || Currency_symbol || '|' || defaultpapertype || '|' || prefixID || "
                     "initalSetup || qtyDigits || amountDigits from company_master where company_ID = 100")
                  .toString(),
              "Tavlora s Rent|HK$|72mm|0101");
    const QByteArray bytes = stored("select company_logo from company_master").toByteArray();
    EXPECT_TRUE(bytes.startsWith("\xFF\xD8"));  // JPEG
    EXPECT_EQ(frmCompanyMaster::readPicture(bytes).size(), QSize(68, 34));

    typeInto(w->txtCompanyName, "Tavlora");
    click(w->chbQuickSale);
    click(w->cmdClear);
    click(w->cmdProcess);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Update complete"});
    EXPECT_EQ(stored("select count(*) from company_master").toInt(), 1);
    EXPECT_EQ(stored("select company_name || '|' || initalSetup from company_master").toString(), "Tavlora|0");
    EXPECT_TRUE(stored("select company_logo from company_master").toByteArray().isEmpty());

    // Esc closes; the next opening reads the stored row.
    QTest::keyClick(w, Qt::Key_Escape);
    EXPECT_EQ(frmCompanyMaster::existing(), nullptr);
    flushDeletes();
    w = openCompany();
    EXPECT_EQ(w->txtCompanyID->text(), "100");
    EXPECT_EQ(w->pmReportPaperSize->Text(), "72mm");
    EXPECT_TRUE(w->chbEmailToCustomer->isChecked());
}

TEST_F(ConfigWindowsTest, CompanyProcessRefusesABlankSymbolAndACashier)
{
    frmCompanyMaster* w = openCompany();
    typeInto(w->txtCompanyName, "Shop");
    typeInto(w->txtCurrencySymbol, "  ");
    click(w->cmdProcess);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].message, "Please imput the currency symbol for your country");
    EXPECT_EQ(messages.dialogs()[0].explanation, "Currency symbol is used to whole system");
    EXPECT_EQ(w->focusWidget(), w->txtCurrencySymbol);
    EXPECT_EQ(stored("select count(*) from company_master").toInt(), 0);

    // The window stays open after a log-in change; the right is checked at the press.
    Session::logIn(1001, "Cashier");
    typeInto(w->txtCurrencySymbol, "$");
    messages.clear();
    click(w->cmdProcess);
    EXPECT_EQ(messages.dialogMessages(), QStringList{"Only administrator can change the company information."});
    EXPECT_EQ(stored("select count(*) from company_master").toInt(), 0);
    EXPECT_EQ(w->txtCompanyID->text(), "");
}

TEST_F(ConfigWindowsTest, LogoDropsByFileExtensionOrPicture)
{
    frmCompanyMaster* w = openCompany();
    auto mime = [](const QString& file) {
        auto* m = new QMimeData;
        m->setUrls({QUrl::fromLocalFile(file)});
        return m;
    };
    std::unique_ptr<QMimeData> tall(mime(picture("tall.jpg", 200, 400)));
    drops::drop(w->imgCompanyLogo, tall.get());
    EXPECT_EQ(w->imgCompanyLogo->pixmap().size(), QSize(34, 68));

    // A file of another kind changes nothing; a picture file that does not decode empties the well.
    QFile text(install.path("notes.txt"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("hello");
    text.close();
    std::unique_ptr<QMimeData> notes(mime(text.fileName()));
    drops::drop(w->imgCompanyLogo, notes.get());
    EXPECT_EQ(w->imgCompanyLogo->pixmap().size(), QSize(34, 68));
    QFile broken(install.path("broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    std::unique_ptr<QMimeData> bad(mime(broken.fileName()));
    drops::drop(w->imgCompanyLogo, bad.get());
    EXPECT_TRUE(w->imgCompanyLogo->pixmap().isNull());

    QMimeData image;
    QImage square(50, 50, QImage::Format_RGB32);
    square.fill(Qt::green);
    image.setImageData(square);
    drops::drop(w->imgCompanyLogo, &image);
    EXPECT_EQ(w->imgCompanyLogo->pixmap().size(), QSize(68, 68));
}

TEST_F(ConfigWindowsTest, TaxTypeAddSaveAndFailures)
{
    frmCompanyMaster* company = openCompany();
    click(company->cmdManageTaxType);
    frmTaxAuthorities* w = frmTaxAuthorities::existing();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(w->isVisible());

    // No rate: nothing asked, nothing stored.
    typeInto(w->txtDesc, "State VAT");
    typeInto(w->txtTaxRate, "abc");
    click(w->cmdProcess);
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(w->focusWidget(), w->txtDesc);

    // An insert the database refuses ends with the failure message; the code stays empty.
    ASSERT_TRUE(App::RSysDB().execScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON TaxAuthorities BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    typeInto(w->txtTaxRate, "12.5 %");
    messages.answer(1);
    click(w->cmdProcess);
    EXPECT_EQ(messages.dialogs().back().message, "Do you want to add this tax type ?");
    EXPECT_EQ(messages.boxes(), QStringList{"The tax type could not be saved."});
    EXPECT_EQ(w->txtCode->text(), "");

    ASSERT_TRUE(App::RSysDB().execScript("DROP TRIGGER refuse;"));
    messages.clear();
    messages.answer(1);
    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"New tax type added"});
    EXPECT_EQ(w->txtCode->text(), "1000");
    EXPECT_EQ(stored("select Code || '|' || Description || '|' || TaxRate from TaxAuthorities").toString(),
              "TAX1000|State VAT|12.5");

    typeInto(w->txtTaxRate, "-2");
    messages.clear();
    messages.answer(1);
    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"Tax type saved"});
    EXPECT_EQ(stored("select TaxRate from TaxAuthorities").toDouble(), -2);

    // The type was deleted meanwhile: the save finds no row and says so.
    ASSERT_TRUE(App::RSysDB().execScript("DELETE FROM TaxAuthorities;"));
    messages.clear();
    messages.answer(1);
    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"The tax type could not be saved."});

    // A cashier is refused at the press.
    Session::logIn(1001, "Cashier");
    messages.clear();
    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"Only administrator can change the company information."});
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(ConfigWindowsTest, TaxGroupSaveIsWholeOrNothingAndLeavesOneDefault)
{
    testdata::addAuthority(1000, "State", 10);
    testdata::addAuthority(1001, "City", 5);
    testdata::addGroup(testdata::group(1000, "Old default", 7, 1));
    frmCompanyMaster* company = openCompany();
    click(company->cmdManageTax);
    frmTaxMaster* w = frmTaxMaster::existing();
    ASSERT_NE(w, nullptr);

    // Members come in through the tax type pick list, opened by "+".
    for (int row : {0, 1}) {
        QTest::mouseClick(w->lbAddTaxCodeDetail, Qt::LeftButton);
        frmTaxAuthoritiesList* list = frmTaxAuthoritiesList::existing();
        ASSERT_NE(list, nullptr);
        ASSERT_TRUE(list->isVisible());
        const QRect cell = list->lbTaxTypeList->visualItemRect(list->lbTaxTypeList->item(row, 1));
        QTest::mouseDClick(list->lbTaxTypeList->viewport(), Qt::LeftButton, {}, cell.center());
        flushDeletes();
        EXPECT_EQ(frmTaxAuthoritiesList::existing(), nullptr);
    }
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 2);
    EXPECT_EQ(w->txtTotalTaxRate->text(), "15");

    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"Please enter the Tax Group Description"});
    QTest::keyClicks(w->txtTaxMasterDesc, "  State and city ");
    click(w->chbSetDefault);

    // A member the database refuses: nothing of the group is stored, and no id is shown.
    ASSERT_TRUE(App::RSysDB().execScript(
        "CREATE TRIGGER refuse BEFORE INSERT ON TaxCodeDetails WHEN NEW.TaxAuthority = 'TAX1001' "
        "BEGIN SELECT RAISE(ABORT, 'refused'); END;"));
    messages.clear();
    messages.answer(1);
    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"Error during insert Tax Group Detail into database"});
    EXPECT_EQ(w->txtTaxMasterID->text(), "");
    EXPECT_EQ(testdata::defaults(), QStringList{"1000:1"});
    EXPECT_TRUE(testdata::membersOf("TCM1001").isEmpty());

    ASSERT_TRUE(App::RSysDB().execScript("DROP TRIGGER refuse;"));
    messages.clear();
    messages.answer(1);
    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(),
              (QStringList{"Tax Group Inserted Successfully", "Tax Group Inserted Successfully"}));
    EXPECT_EQ(w->txtTaxMasterID->text(), "1001");
    EXPECT_EQ(testdata::defaults(), (QStringList{"1000:0", "1001:1"}));
    EXPECT_EQ(stored("select Tax_Description || '|' || Tax_Rate from TaxCodeMaster where TaxCodeMaster_ID = 1001")
                  .toString(),
              "State and city|15.0");
    EXPECT_EQ(testdata::membersOf("TCM1001").size(), 2);

    // A saved group's member list asks first; "No" keeps it.
    w->lbTaxCodeDetail->setListIndex(0);
    messages.clear();
    messages.answer(2);
    QTest::keyClick(w->lbTaxCodeDetail, Qt::Key_Backspace);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].actionCaption, "Yes");
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 2);
    messages.answer(1);
    QTest::keyClick(w->lbTaxCodeDetail, Qt::Key_Delete);
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 1);
    EXPECT_EQ(w->txtTotalTaxRate->text(), "5");

    // Saving the default group with the box unticked leaves no default.
    click(w->chbSetDefault);
    messages.clear();
    messages.answer(1);
    click(w->cmdProcess);
    EXPECT_EQ(messages.boxes(), QStringList{"Tax Group Updated Successfully"});
    EXPECT_EQ(testdata::defaults(), (QStringList{"1000:0", "1001:0"}));
    EXPECT_EQ(testdata::membersOf("TCM1001").size(), 1);

    // A cashier cannot save or delete.
    Session::logIn(1001, "Cashier");
    messages.clear();
    click(w->cmdProcess);
    w->cmdDelete->click();
    EXPECT_EQ(messages.boxes(), (QStringList{"Only administrator can change the company information.",
                                             "Only administrator can change the company information."}));
    Session::logIn(1000, "Owner");
    messages.clear();
    messages.answer(1);
    w->cmdDelete->click();
    EXPECT_EQ(messages.boxes(), QStringList{"Tax Group Deleted Successfully"});
    EXPECT_EQ(testdata::defaults(), QStringList{"1000:0"});
    EXPECT_TRUE(testdata::membersOf("TCM1001").isEmpty());
    EXPECT_EQ(w->txtTaxMasterID->text(), "");

    // "Search" loads a saved group through the tax group pick list.
    click(w->cmdSearch);
    frmTaxGroupList* groups = frmTaxGroupList::existing();
    ASSERT_NE(groups, nullptr);
    EXPECT_EQ(groups->callerType(), "TaxCodeMaster");
    groups->lbTaxGroupList->setFocus();
    groups->lbTaxGroupList->setListIndex(0);
    QTest::keyClick(groups->lbTaxGroupList, Qt::Key_Return);
    EXPECT_EQ(w->txtTaxMasterID->text(), "1000");
    EXPECT_EQ(w->txtTaxMasterDesc->toPlainText(), "Old default");
}

TEST_F(ConfigWindowsTest, TaxTypeNewDontAddAndTheBlinkingPlus)
{
    frmTaxAuthorities* type = frmTaxAuthorities::instance();
    type->show();
    click(type->cmdNew);
    EXPECT_FALSE(type->cmdNew->isEnabled());
    typeInto(type->txtDesc, "Levy");
    typeInto(type->txtTaxRate, "3");
    messages.answer(3);  // "Don't Add"
    click(type->cmdProcess);
    EXPECT_EQ(messages.dialogs().back().alternateCaption, "Don't Add");
    EXPECT_EQ(type->txtDesc->text(), "");
    EXPECT_TRUE(type->cmdNew->isEnabled());
    EXPECT_EQ(stored("select count(*) from TaxAuthorities").toInt(), 0);

    frmTaxMaster* group = frmTaxMaster::instance();
    group->show();
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(group->lbAddTaxCodeDetail, &enter);
    EXPECT_EQ(group->tmrAddTaxDetailButton->Mode(), Timer::Multiple);
    EXPECT_EQ(group->tmrAddTaxDetailButton->Period(), 300);
    group->tmrAddTaxDetailButton_Action();
    EXPECT_TRUE(group->lbAddTaxCodeDetail->font().underline());
    group->tmrAddTaxDetailButton_Action();
    EXPECT_FALSE(group->lbAddTaxCodeDetail->font().underline());
    group->tmrAddTaxDetailButton_Action();
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(group->lbAddTaxCodeDetail, &leave);
    EXPECT_EQ(group->tmrAddTaxDetailButton->Mode(), Timer::Off);
    EXPECT_FALSE(group->lbAddTaxCodeDetail->font().underline());
}
