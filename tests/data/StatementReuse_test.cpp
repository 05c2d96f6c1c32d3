// The connection keeps prepared statements for reuse; a reused statement must behave as a freshly
// prepared one.
#include "app/App.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

namespace {

SqlConnection& db()
{
    return App::RSysDB();
}

class StatementReuse : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(db().execScript("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, Name2 TEXT);"
                                    "INSERT INTO t VALUES (1, 'one', 'x'); INSERT INTO t VALUES (2, 'two', 'y');"));
    }
    TempInstall install;
};

}  // namespace

TEST_F(StatementReuse, AReusedStatementStartsUnboundAndFromItsFirstRow)
{
    {
        SqlStatement q = db().prepare("SELECT ?1, id FROM t ORDER BY id");
        q.bind(1, 5);
        ASSERT_TRUE(q.next());  // left after its first row
        EXPECT_EQ(q.intAt(0), 5);
    }
    SqlStatement again = db().prepare("SELECT ?1, id FROM t ORDER BY id");
    ASSERT_TRUE(again.next());
    EXPECT_TRUE(again.isNull(0));  // the old binding is gone
    EXPECT_EQ(again.intAt(1), 1);
    ASSERT_TRUE(again.next());
    EXPECT_EQ(again.intAt(1), 2);
    EXPECT_FALSE(again.next());
}

TEST_F(StatementReuse, TheSameTextTwiceAtOnceGivesTwoIndependentStatements)
{
    SqlStatement outer = db().prepare("SELECT id FROM t ORDER BY id");
    int pairs = 0;
    while (outer.next()) {
        SqlStatement inner = db().prepare("SELECT id FROM t ORDER BY id");
        while (inner.next())
            ++pairs;
    }
    EXPECT_EQ(pairs, 4);
}

TEST_F(StatementReuse, ALeftStatementHoldsNoLockAndASchemaChangeRetiresIt)
{
    {
        SqlStatement q = db().prepare("SELECT name FROM t ORDER BY id");
        ASSERT_TRUE(q.next());
    }
    // A statement still reading would make the drop fail ("database table is locked").
    ASSERT_TRUE(db().execScript("DROP TABLE t;")) << db().errorText().toStdString();
    // The error comes at prepare, as for any statement on a missing table.
    SqlStatement q = db().prepare("SELECT name FROM t ORDER BY id");
    EXPECT_FALSE(q.isValid());
    EXPECT_EQ(db().errorText(), "Database Error: 1\n\nno such table: t");

    ASSERT_TRUE(db().execScript("CREATE TABLE t (id INTEGER PRIMARY KEY, name TEXT, extra TEXT);"
                                "INSERT INTO t VALUES (7, 'seven', 'e');"));
    SqlStatement all = db().prepare("SELECT * FROM t");
    ASSERT_TRUE(all.next());
    EXPECT_EQ(all.columnCount(), 3);
    EXPECT_EQ(all.textAt(QStringLiteral("extra")), "e");
}

TEST_F(StatementReuse, StatementsOfAClosedConnectionAreNotReused)
{
    {
        SqlStatement q = db().prepare("SELECT name FROM t WHERE id = ?1");
        q.bind(1, 1);
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.textAt(0), "one");
    }
    ASSERT_TRUE(install.reopen());
    ASSERT_TRUE(db().execScript("UPDATE t SET name = 'uno' WHERE id = 1;"));
    SqlStatement q = db().prepare("SELECT name FROM t WHERE id = ?1");
    q.bind(1, 1);
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.textAt(0), "uno");
}

TEST_F(StatementReuse, ColumnsByNameIgnoreCaseInAnyOrderAndTheFirstOfTwoWins)
{
    for (int round = 0; round < 2; ++round) {  // the second round reuses the statement and its names
        SqlStatement q = db().prepare("SELECT a.name, a.id, b.name, a.Name2 FROM t a JOIN t b ON b.id = 1 WHERE a.id = 2");
        ASSERT_TRUE(q.next());
        EXPECT_EQ(q.textAt(QStringLiteral("NAME2")), "y");
        EXPECT_EQ(q.intAt(QStringLiteral("Id")), 2);
        EXPECT_EQ(q.textAt(QStringLiteral("name")), "two");  // a.name, not the join's second "name" ("one")
        EXPECT_EQ(q.columnIndex(QStringLiteral("NAME")), 0);
        EXPECT_EQ(q.columnIndex(QStringLiteral("missing")), -1);
        EXPECT_EQ(q.columnIndex(QStringLiteral("nam")), -1);
    }
}

TEST_F(StatementReuse, TransactionsStillNestAndRollBackAfterManyRounds)
{
    for (int round = 0; round < 3; ++round) {
        SqlTransaction outer(db());
        {
            SqlTransaction inner(db());
            ASSERT_TRUE(db().prepare("INSERT INTO t (name) VALUES ('kept')").exec());
            ASSERT_TRUE(inner.commit());
        }
        {
            SqlTransaction inner(db());
            ASSERT_TRUE(db().prepare("INSERT INTO t (name) VALUES ('dropped')").exec());
        }  // rolled back
        ASSERT_TRUE(outer.commit());
    }
    SqlStatement q = db().prepare("SELECT count(*) FROM t WHERE name = ?1");
    q.bind(1, QStringLiteral("kept"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 3);
    SqlStatement d = db().prepare("SELECT count(*) FROM t WHERE name = ?1");
    d.bind(1, QStringLiteral("dropped"));
    ASSERT_TRUE(d.next());
    EXPECT_EQ(d.intAt(0), 0);
    EXPECT_FALSE(db().inTransaction());
}
