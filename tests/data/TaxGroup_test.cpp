// Tax group tables and their upkeep: keys, inserts, default, rewrite, removal, and the window's save
// and delete as one transaction each.
#include "TaxTestData.h"
#include "support/TestEnv.h"

using namespace testdata;
using modDBE::TaxGroupSaveStep;

TEST(TaxGroupTables, NextIdsStartAt1000AndFollowTheHighest)
{
    TempInstall install;
    EXPECT_EQ(modDBE::getTheLastTaxCodeMaster_ID(), 1000);
    EXPECT_EQ(modDBE::getTheLastTaxCodeDetail_ID(), 1000);
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1000, "A", 0)), 1);
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1003, "B", 0)), 1);
    EXPECT_EQ(modDBE::getTheLastTaxCodeMaster_ID(), 1004);
    EXPECT_EQ(modDBE::getTheLastTaxCodeMaster_ID(), 1004);  // not reserved
    EXPECT_EQ(modDBE::Remove_TaxCodeMaster(group(1003, "B", 0)), 1);
    EXPECT_EQ(modDBE::getTheLastTaxCodeMaster_ID(), 1001);  // the highest key removed comes back

    dropTable("TaxCodeMaster");
    dropTable("TaxCodeDetails");
    EXPECT_EQ(modDBE::getTheLastTaxCodeMaster_ID(), 0);
    EXPECT_EQ(modDBE::getTheLastTaxCodeDetail_ID(), 0);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLastTaxCodeMaster_ID()", 1));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.getTheLastTaxCodeDetails_ID()", 1));
}

TEST(TaxGroupTables, InsertsStoreTheRecordWithCleanedDescriptions)
{
    TempInstall install;
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1000, "  City's tax ", 7.5, 1)), 1);
    modDataType::TaxCodeDetailStructure m = member(1002, " Mayor's levy ", 2.5);
    m.TaxCodeDetails_ID = 1000;
    m.TaxCode = "TCM1000";
    ASSERT_EQ(modDBE::Insert_Tax_Code_Detail(m), 1);

    SqlStatement q = App::RSysDB().prepare("SELECT * FROM TaxCodeMaster");
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt("TaxCodeMaster_ID"), 1000);
    EXPECT_EQ(q.textAt("Company_Prefix"), "CP");
    EXPECT_EQ(q.textAt("branch_Prefix"), "BP");
    EXPECT_EQ(q.textAt("tax_Code"), "TCM1000");
    EXPECT_DOUBLE_EQ(q.doubleAt("Tax_Rate"), 7.5);
    EXPECT_EQ(q.intAt("DefaultCode"), 1);
    EXPECT_EQ(q.textAt("Tax_Type"), "Sales");
    EXPECT_EQ(q.textAt("Tax_Description"), "City s tax");
    EXPECT_EQ(membersOf("TCM1000"), QStringList{"1000 TAX1002 Mayor s levy 2.5"});

    // A second default is stored as given: only the default step clears the other.
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1001, "Other", 5, 1)), 1);
    EXPECT_EQ(defaults(), (QStringList{"1000:1", "1001:1"}));

    // Errors: a taken key, an id of 0.
    EXPECT_EQ(modDBE::Insert_Tax_Code_Master(group(1000, "Again", 1)), 0);
    EXPECT_EQ(modDBE::Insert_Tax_Code_Detail(m), 0);
    EXPECT_EQ(modDBE::Insert_Tax_Code_Master(group(0, "Zero", 1)), 0);
    m.TaxCodeDetails_ID = 0;
    EXPECT_EQ(modDBE::Insert_Tax_Code_Detail(m), 0);
    EXPECT_EQ(count("SELECT count(*) FROM TaxCodeMaster"), 2);
    EXPECT_EQ(count("SELECT count(*) FROM TaxCodeDetails"), 1);
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Insert_Tax_Code_Master()", 19));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.Insert_Tax_Code_Details()", 19));
}

TEST(TaxGroupUpkeep, DefaultLeavesExactlyOneGroup)
{
    const struct {
        const char* name;
        QStringList before;  // default flags of groups 1000, 1001, 1002
        int pick;
        QStringList after;
    } kCases[] = {
        {"none default yet", {"0", "0", "0"}, 1002, {"1000:0", "1001:0", "1002:1"}},
        {"another is default", {"1", "0", "0"}, 1002, {"1000:0", "1001:0", "1002:1"}},
        {"already the default", {"0", "0", "1"}, 1002, {"1000:0", "1001:0", "1002:1"}},
        {"two defaults before", {"1", "1", "0"}, 1001, {"1000:0", "1001:1", "1002:0"}},
        {"no such group", {"1", "0", "0"}, 4711, {"1000:0", "1001:0", "1002:0"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempInstall install;
        for (int i = 0; i < 3; ++i)
            ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1000 + i, "G", 5, c.before[i].toInt())), 1);
        EXPECT_EQ(modDBE::setTaxGroupMasterDefault(c.pick), 1);
        EXPECT_EQ(defaults(), c.after);
    }
}

TEST(TaxGroupUpkeep, DefaultIsOneUnitAndCommitsByItself)
{
    TempInstall install;
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1000, "G", 5, 1)), 1);
    ASSERT_EQ(modDBE::Insert_Tax_Code_Master(group(1001, "H", 5, 0)), 1);
    // Marking fails after clearing: the clearing goes back too.
    exec("CREATE TRIGGER no_mark BEFORE UPDATE OF DefaultCode ON TaxCodeMaster WHEN new.DefaultCode = 1 "
         "BEGIN SELECT RAISE(ABORT, 'blocked'); END;");
    EXPECT_EQ(modDBE::setTaxGroupMasterDefault(1001), 0);
    EXPECT_EQ(defaults(), (QStringList{"1000:1", "1001:0"}));
    EXPECT_TRUE(loggedError(install.logText(), "modDBE.setTaxGroupMasterDefault()", 19));
    exec("DROP TRIGGER no_mark;");

    // With nothing written after it, the change is in the file: a reopened connection sees it.
    EXPECT_EQ(modDBE::setTaxGroupMasterDefault(1001), 1);
    ASSERT_TRUE(install.reopen());
    EXPECT_EQ(defaults(), (QStringList{"1000:0", "1001:1"}));

    dropTable("TaxCodeMaster");
    EXPECT_EQ(modDBE::setTaxGroupMasterDefault(1001), 0);
}

TEST(TaxGroupUpkeep, RewriteRemoveLinesAndRemoveGroup)
{
    TempInstall install;
    addGroup(group(1000, "Vat", 7.5, 1), {member(1002, "State", 5), member(1005, "City", 2.5)});
    addGroup(group(1001, "Other", 5), {member(1002, "State", 5)});
    exec("INSERT INTO TaxCodeDetails (TaxCodeDetails_ID, TaxCode, TaxAuthority, TaxauthorityName, TaxAuthorityRate) "
         "VALUES (2000, 'tcm1000', 'TAX1', 'Other spelling', 1);");

    // Saved again with the default box clear: DefaultCode 0, no default group left.
    EXPECT_EQ(modDBE::Update_Tax_Code_Master(group(1000, "  New 'name ", 9, 0)), 1);
    EXPECT_EQ(value("SELECT Tax_Description FROM TaxCodeMaster WHERE TaxCodeMaster_ID = 1000").toString(), "New  name");
    EXPECT_DOUBLE_EQ(value("SELECT Tax_Rate FROM TaxCodeMaster WHERE TaxCodeMaster_ID = 1000").toDouble(), 9);
    EXPECT_EQ(defaults(), (QStringList{"1000:0", "1001:0"}));
    EXPECT_EQ(modDBE::Update_Tax_Code_Master(group(4711, "Nobody", 9)), 0);  // nothing written
    EXPECT_EQ(count("SELECT count(*) FROM TaxCodeMaster"), 2);

    // Lines: the code is compared exactly, so the other spelling stays.
    EXPECT_EQ(modDBE::Remove_TaxCodeDetail_With_Specific_TaxMasterCode(group(1000, "", 0)), 1);
    EXPECT_EQ(membersOf("TCM1000"), QStringList());
    EXPECT_EQ(membersOf("tcm1000").size(), 1);
    EXPECT_EQ(membersOf("TCM1001").size(), 1);
    EXPECT_EQ(modDBE::Remove_TaxCodeDetail_With_Specific_TaxMasterCode(group(1000, "", 0)), 1);  // none left

    EXPECT_EQ(modDBE::Remove_TaxCodeMaster(group(1000, "", 0)), 1);
    EXPECT_EQ(modDBE::Remove_TaxCodeMaster(group(4711, "", 0)), 1);
    EXPECT_EQ(defaults(), QStringList{"1001:0"});
    EXPECT_FALSE(install.logText().contains("Database Error"));

    dropTable("TaxCodeMaster");
    dropTable("TaxCodeDetails");
    EXPECT_EQ(modDBE::Update_Tax_Code_Master(group(1001, "x", 1)), 0);
    EXPECT_EQ(modDBE::Remove_TaxCodeDetail_With_Specific_TaxMasterCode(group(1001, "", 0)), 0);
    EXPECT_EQ(modDBE::Remove_TaxCodeMaster(group(1001, "", 0)), 0);
    const QString log = install.logText();
    EXPECT_TRUE(loggedError(log, "moddbe.Update_Tax_Code_Master()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.Remove_TaxCodeDetail_With_Specific_TaxMasterCode()", 1));
    EXPECT_TRUE(loggedError(log, "modDBE.Remove_TaxCodeMaster()", 1));
}

TEST(TaxGroupSave, NewAndSavedGroupsGetTheirMembersUnderNewIdsInListOrder)
{
    TempInstall install;
    addGroup(group(1001, "Vat", 7.5, 1), {member(1002, "State", 5), member(1005, "City", 2.5), member(1007, "Port", 0)});
    addGroup(group(1000, "First", 5), {member(1001, "Old", 5)});
    EXPECT_EQ(membersOf("TCM1001"),
              (QStringList{"1000 TAX1002 State 5.0", "1001 TAX1005 City 2.5", "1002 TAX1007 Port 0.0"}));
    EXPECT_EQ(membersOf("TCM1000"), QStringList{"1003 TAX1001 Old 5.0"});
    EXPECT_EQ(defaults(), (QStringList{"1000:0", "1001:1"}));

    // Saving again replaces the members (never adds to them) under new ids in the new list order.
    for (int round = 0; round < 2; ++round)
        EXPECT_EQ(modDBE::saveTaxGroup(group(1001, "Vat", 7.5, 1), {member(1005, "City", 2.5), member(1002, "State", 5)},
                                       false),
                  TaxGroupSaveStep::Done);
    EXPECT_EQ(membersOf("TCM1001"), (QStringList{"1004 TAX1005 City 2.5", "1005 TAX1002 State 5.0"}));
    EXPECT_EQ(membersOf("TCM1000").size(), 1);

    // A group saved with an empty list keeps its row and has no members.
    EXPECT_EQ(modDBE::saveTaxGroup(group(1001, "Vat", 0, 1), {}, false), TaxGroupSaveStep::Done);
    EXPECT_EQ(membersOf("TCM1001"), QStringList());
    EXPECT_EQ(count("SELECT count(*) FROM TaxCodeMaster WHERE TaxCodeMaster_ID = 1001"), 1);

    // The default set with no member written after it is committed all the same.
    EXPECT_EQ(modDBE::saveTaxGroup(group(1000, "First", 0, 1), {}, false), TaxGroupSaveStep::Done);
    ASSERT_TRUE(install.reopen());
    EXPECT_EQ(defaults(), (QStringList{"1000:1", "1001:0"}));
}

TEST(TaxGroupSave, AFailureAnywhereLeavesTheDatabaseAsItWas)
{
    const struct {
        const char* name;
        bool newGroup;
        const char* trigger;
        TaxGroupSaveStep step;
    } kCases[] = {
        {"new: group insert", true, "BEFORE INSERT ON TaxCodeMaster", TaxGroupSaveStep::GroupInsert},
        {"new: default", true, "BEFORE UPDATE ON TaxCodeMaster", TaxGroupSaveStep::SetDefault},
        {"new: second member", true, "BEFORE INSERT ON TaxCodeDetails WHEN new.TaxAuthority = 'TAX2'",
         TaxGroupSaveStep::MemberInsert},
        {"saved: group update", false, "BEFORE UPDATE ON TaxCodeMaster WHEN new.DefaultCode = 1",
         TaxGroupSaveStep::GroupUpdate},
        {"saved: member removal", false, "BEFORE DELETE ON TaxCodeDetails", TaxGroupSaveStep::MemberRemoval},
        {"saved: second member", false, "BEFORE INSERT ON TaxCodeDetails WHEN new.TaxAuthority = 'TAX2'",
         TaxGroupSaveStep::MemberInsert},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        TempInstall install;
        addGroup(group(1000, "Default", 5, 1), {member(9, "Old", 5)});
        addGroup(group(1001, "Saved", 5), {member(8, "Kept", 5)});
        const QStringList flags = defaults();
        exec(QStringLiteral("CREATE TRIGGER fail %1 BEGIN SELECT RAISE(ABORT, 'blocked'); END;").arg(c.trigger));

        const int id = c.newGroup ? modDBE::getTheLastTaxCodeMaster_ID() : 1001;
        EXPECT_EQ(modDBE::saveTaxGroup(group(id, "Changed", 7.5, 1), {member(1, "A", 5), member(2, "B", 2.5)},
                                       c.newGroup),
                  c.step);
        EXPECT_EQ(defaults(), flags);
        EXPECT_EQ(value("SELECT Tax_Description FROM TaxCodeMaster WHERE TaxCodeMaster_ID = 1001").toString(), "Saved");
        EXPECT_EQ(membersOf("TCM1001"), QStringList{"1001 TAX8 Kept 5.0"});
        EXPECT_EQ(membersOf("TCM1002"), QStringList());
        EXPECT_FALSE(App::RSysDB().inTransaction());
    }
}

TEST(TaxGroupSave, ASavedIdWithoutRowIsStoredOnTheNextSave)
{
    TempInstall install;
    // The first save of group 1000 failed and left the window holding its id.
    exec("CREATE TRIGGER fail BEFORE INSERT ON TaxCodeMaster BEGIN SELECT RAISE(ABORT, 'blocked'); END;");
    EXPECT_EQ(modDBE::saveTaxGroup(group(1000, "Vat", 5), {member(1, "A", 5)}, true), TaxGroupSaveStep::GroupInsert);
    exec("DROP TRIGGER fail;");
    EXPECT_EQ(modDBE::saveTaxGroup(group(1000, "Vat", 5), {member(1, "A", 5)}, false), TaxGroupSaveStep::Done);
    EXPECT_EQ(membersOf("TCM1000"), QStringList{"1000 TAX1 A 5.0"});
}

TEST(TaxGroupSave, DeleteRemovesGroupAndMembersTogether)
{
    TempInstall install;
    addGroup(group(1000, "Vat", 7.5, 1), {member(1, "A", 5), member(2, "B", 2.5)});
    addGroup(group(1001, "Other", 5), {member(1, "A", 5)});

    exec("CREATE TRIGGER fail BEFORE DELETE ON TaxCodeDetails BEGIN SELECT RAISE(ABORT, 'blocked'); END;");
    EXPECT_EQ(modDBE::deleteTaxGroup(group(1000, "", 0)), TaxGroupSaveStep::MemberRemoval);
    EXPECT_EQ(defaults(), (QStringList{"1000:1", "1001:0"}));  // the group row is back
    exec("DROP TRIGGER fail;");

    EXPECT_EQ(modDBE::deleteTaxGroup(group(1000, "", 0)), TaxGroupSaveStep::Done);
    EXPECT_EQ(defaults(), QStringList{"1001:0"});  // no default group left
    EXPECT_EQ(membersOf("TCM1000"), QStringList());
    EXPECT_EQ(membersOf("TCM1001").size(), 1);
}
