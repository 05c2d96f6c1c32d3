// The tax windows' fills and search lists.
#include "TaxTestData.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmTaxAuthorities.h"
#include "backoffice/frmTaxAuthoritiesList.h"
#include "backoffice/frmTaxGroupList.h"
#include "backoffice/frmTaxMaster.h"
#include "backoffice/modDBE_tax_ui.h"
#include "support/TestEnv.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

using namespace testdata;

namespace {

QStringList rows(const ListBox* list)
{
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r)
        out << list->RowCells(r).join('|');
    return out;
}

// Windows are single instances; each test starts with fresh ones.
struct Windows {
    ~Windows()
    {
        delete frmTaxMaster::existing();
        delete frmTaxAuthorities::existing();
        delete frmTaxAuthoritiesList::existing();
        delete frmTaxGroupList::existing();
    }
};

void addAuthorities()
{
    addAuthority(1000, "State VAT", 5);
    addAuthority(1001, "City's levy", 2.5);
    addAuthority(1002, "Tourism vat", 7.126);
    addAuthority(1003, "Übernachtung", 2.5);
    addAuthority(1004, "Port 100%", 10);
}

}  // namespace

TEST(TaxTypeWindow, NextIdAndFill)
{
    TempInstall install;
    Windows windows;
    EXPECT_EQ(modDBE::getTheLastTaxAuthoritiesID(), 1000);
    addAuthorities();
    EXPECT_EQ(modDBE::getTheLastTaxAuthoritiesID(), 1005);

    frmTaxAuthorities* w = frmTaxAuthorities::instance();
    modDBE::setTaxTypeForm("1001");
    EXPECT_EQ(w->txtCode->text(), "1001");
    EXPECT_EQ(w->txtDesc->text(), "City's levy");
    EXPECT_EQ(w->txtTaxRate->text(), "2.5");
    modDBE::setTaxTypeForm("1002");
    EXPECT_EQ(w->txtTaxRate->text(), "7.126");
    modDBE::setTaxTypeForm("4711");  // no such row: unchanged
    EXPECT_EQ(w->txtCode->text(), "1002");

    dropTable("TaxAuthorities");
    modDBE::setTaxTypeForm("1000");
    EXPECT_EQ(w->txtCode->text(), "1002");
    EXPECT_EQ(modDBE::getTheLastTaxAuthoritiesID(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setTaxTypeForm()", 1));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLastTaxAuthoritiesID()", 1));
}

TEST(TaxGroupWindow, AddingTaxTypesToTheMemberList)
{
    TempInstall install;
    Windows windows;
    ScriptedMessages messages;
    addAuthorities();
    frmTaxMaster* w = frmTaxMaster::instance();

    modDBE::AddTaxDetailList("1000");
    modDBE::AddTaxDetailList("1001");
    EXPECT_EQ(rows(w->lbTaxCodeDetail), (QStringList{"1000|State VAT|5.0", "1001|City's levy|2.5"}));
    EXPECT_EQ(w->txtTotalTaxRate->text(), "7.5");

    modDBE::AddTaxDetailList("1002");  // rounded to two decimals
    EXPECT_EQ(w->lbTaxCodeDetail->Cell(2, 2), "7.13");
    EXPECT_EQ(w->txtTotalTaxRate->text(), "14.63");

    w->lbTaxCodeDetail->setCell(0, 0, " 1000 ");  // the test trims
    modDBE::AddTaxDetailList("1000");
    EXPECT_EQ(messages.boxes(), QStringList{"Existing Tax Type found in Tax Group Detail List first"});
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 3);
    w->txtTotalTaxRate->setText("unchanged");
    modDBE::AddTaxDetailList("1001");
    EXPECT_EQ(w->txtTotalTaxRate->text(), "unchanged");  // not recomputed after a duplicate

    modDBE::AddTaxDetailList("4711");  // no such type: nothing added, the total is recomputed
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 3);
    EXPECT_EQ(w->txtTotalTaxRate->text(), "14.63");

    dropTable("TaxAuthorities");
    w->txtTotalTaxRate->setText("unchanged");
    modDBE::AddTaxDetailList("1003");
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 3);
    EXPECT_EQ(w->txtTotalTaxRate->text(), "unchanged");
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.AddTaxDetailList()", 1));
}

TEST(TaxGroupWindow, TotalRateIsThePlainSumOfTheList)
{
    TempInstall install;
    Windows windows;
    frmTaxMaster* w = frmTaxMaster::instance();
    modGlobal::setTaxGroupTotalTaxRate();
    EXPECT_EQ(w->txtTotalTaxRate->text(), "0");
    w->lbTaxCodeDetail->AddRow({"1", "A", "7.13"});
    w->lbTaxCodeDetail->AddRow({"2", "B", "0.1"});
    w->lbTaxCodeDetail->AddRow({"3", "C", "abc"});
    modGlobal::setTaxGroupTotalTaxRate();
    EXPECT_EQ(w->txtTotalTaxRate->text(), "7.23");
}

TEST(TaxTypeSearch, KindsOfSearchText)
{
    TempInstall install;
    Windows windows;
    addAuthorities();
    ListBox* list = frmTaxAuthoritiesList::instance()->lbTaxTypeList;
    const struct {
        const char* text;
        QStringList ids;
    } kCases[] = {
        {"1002", {"1002"}},
        {"+1002", {"1002"}},
        {"1.002e3", {"1002"}},
        {"2.5", {}},                       // a number: searched as an id
        {"2.5%", {"1001", "1003"}},        // the stored rate
        {"7.13%", {}},                     // the stored rate, not its rounded form
        {"7.126%", {"1002"}},
        {"%", {}},
        {"vat%", {}},
        {"", {"1000", "1001", "1002", "1003", "1004"}},
        {"vat", {"1000", "1002"}},         // contains, either letter case
        {"city's", {}},                    // searched as "city s"
        {"city", {"1001"}},
        {"übernacht", {"1003"}},           // non-ASCII letters fold too
        {"100", {}},                       // digits: an id search
        {"port 100", {"1004"}},
        {"100x", {}},                      // digits and letters: a description search
        {"1_0", {"1004"}},                 // "_" acts as a wildcard
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        list->DeleteAllRows();
        EXPECT_EQ(modDBE::SearchEngine_TaxAuthoritiesList(c.text, list), 1);
        QStringList ids;
        for (int r = 0; r < list->ListCount(); ++r)
            ids << list->Cell(r, 0);
        EXPECT_EQ(ids, c.ids);
    }
    list->DeleteAllRows();
    modDBE::SearchEngine_TaxAuthoritiesList("1002", list);
    EXPECT_EQ(rows(list), QStringList{"1002|Tourism vat|7.13"});

    dropTable("TaxAuthorities");
    list->DeleteAllRows();
    list->AddRow({"kept"});
    EXPECT_EQ(modDBE::SearchEngine_TaxAuthoritiesList("vat", list), 0);
    EXPECT_EQ(modDBE::SearchEngine_TaxAuthoritiesList("5%", list), 0);
    EXPECT_EQ(rows(list), QStringList{"kept||"});
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.SearchEngine_TaxAuthoritiesList()", 1));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.SearchEngine_TaxAuthorityList()", 1));
}

TEST(TaxGroupWindow, ShowsASavedGroupWithItsMembers)
{
    TempInstall install;
    Windows windows;
    addGroup(group(1000, "Vat", 7.5, 1), {member(1002, "State", 5), member(1005, "City", 2.5)});
    addGroup(group(1001, "Luxury", 12.126), {member(1007, "Luxury", 12.126)});
    addGroup(group(1002, "Empty", 0));
    frmTaxMaster* w = frmTaxMaster::instance();

    modDBE::setTaxGroupMasterForm(1000);
    EXPECT_EQ(w->txtTaxMasterID->text(), "1000");
    EXPECT_EQ(w->txtTaxMasterDesc->toPlainText(), "Vat");
    EXPECT_EQ(w->txtTotalTaxRate->text(), "7.5");
    EXPECT_TRUE(w->chbSetDefault->isChecked());
    EXPECT_EQ(rows(w->lbTaxCodeDetail), (QStringList{"1002|State|5.0", "1005|City|2.5"}));

    modDBE::setTaxGroupMasterForm(1001);
    EXPECT_EQ(w->txtTotalTaxRate->text(), "12.126");
    EXPECT_FALSE(w->chbSetDefault->isChecked());
    EXPECT_EQ(rows(w->lbTaxCodeDetail), QStringList{"1007|Luxury|12.13"});

    modDBE::setTaxGroupMasterForm(1002);
    EXPECT_EQ(w->txtTaxMasterDesc->toPlainText(), "Empty");
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 0);

    // Saved back from the list, the members keep their "TAX" + id codes.
    modDBE::setTaxGroupMasterForm(1000);
    Members listed;
    for (int r = 0; r < w->lbTaxCodeDetail->ListCount(); ++r)
        listed.push_back(member(w->lbTaxCodeDetail->Cell(r, 0).toInt(), w->lbTaxCodeDetail->Cell(r, 1),
                                modGlobal::leadingNumber(w->lbTaxCodeDetail->Cell(r, 2))));
    ASSERT_EQ(modDBE::saveTaxGroup(group(1000, "Vat", 7.5, 1), listed, false), modDBE::TaxGroupSaveStep::Done);
    EXPECT_EQ(membersOf("TCM1000"), (QStringList{"1003 TAX1002 State 5.0", "1004 TAX1005 City 2.5"}));

    // A failing read: the fields are emptied, the list keeps the previous group's members.
    dropTable("TaxCodeMaster");
    modDBE::setTaxGroupMasterForm(1001);
    EXPECT_EQ(w->txtTaxMasterID->text(), "");
    EXPECT_EQ(w->txtTaxMasterDesc->toPlainText(), "");
    EXPECT_FALSE(w->chbSetDefault->isChecked());
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 2);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setTaxGroupMasterForm()", 1));

    dropTable("TaxCodeDetails");
    EXPECT_EQ(modDBE::setTaxGroupDetailForm(1000), 0);
    EXPECT_EQ(w->lbTaxCodeDetail->ListCount(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setTaxGroupDetailForm()", 1));
}

TEST(TaxGroupSearch, KindsOfSearchTextAppendToThePickList)
{
    TempInstall install;
    Windows windows;
    addGroup(group(1000, "Standard VAT", 7.5, 1));
    addGroup(group(1001, "Bob's rate", 7.4999));
    addGroup(group(1002, "Reduced vat", 2.5));
    addGroup(group(1003, "Zero 100", 0));
    ListBox* list = frmTaxGroupList::instance()->lbTaxGroupList;
    const struct {
        const char* text;
        QStringList ids;
    } kCases[] = {
        {"1000", {"1000"}},
        {"4711", {}},
        {"7.5%", {"1000"}},  // 7.4999 only rounds to 7.5
        {"%", {}},
        {"vat%", {}},
        {"", {"1000", "1001", "1002", "1003"}},
        {"vat", {"1000", "1002"}},
        {"Bob's", {"1001"}},  // searched as "Bob s", as the description was stored
        {"100abc", {}},
        {"100", {}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        list->DeleteAllRows();
        EXPECT_EQ(modDBE::SearchEngine_TaxGroupList(c.text, list), 1);
        QStringList ids;
        for (int r = 0; r < list->ListCount(); ++r)
            ids << list->Cell(r, 0);
        EXPECT_EQ(ids, c.ids);
    }

    list->DeleteAllRows();
    modDBE::SearchEngine_TaxGroupList("1000", list);
    modDBE::SearchEngine_TaxGroupList("1001", list);  // appended
    EXPECT_EQ(rows(list), (QStringList{"1000|Standard VAT|7.5|Yes", "1001|Bob s rate|7.5|-"}));

    // Only the rate search writes its query to the log.
    EXPECT_EQ(logged(install.logText(), "modDBE.SearchEngine_TaxGroupList()").size(), 3);
    EXPECT_TRUE(logged(install.logText(), "modDBE.SearchEngine_TaxGroupList()").first().contains("7.5"));

    dropTable("TaxCodeMaster");
    EXPECT_EQ(modDBE::SearchEngine_TaxGroupList("vat", list), 0);
    EXPECT_EQ(list->ListCount(), 2);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.SearchEngine_TaxGroupList()", 1));
}
