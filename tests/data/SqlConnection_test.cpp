#include "app/App.h"
#include "support/TestEnv.h"

#include <gtest/gtest.h>

TEST(SqlConnection, StatementDoesNotRestartAfterItsLastRow)
{
    TempInstall install;
    SqlConnection& db = App::RSysDB();
    ASSERT_TRUE(db.execScript("CREATE TABLE t (x INTEGER); INSERT INTO t VALUES (1); INSERT INTO t VALUES (2);"));
    SqlStatement q = db.prepare("SELECT x FROM t ORDER BY x");
    int rows = 0;
    while (q.next())
        ++rows;
    EXPECT_EQ(rows, 2);
    EXPECT_FALSE(q.next());
    EXPECT_FALSE(q.failed());
}

TEST(SqlConnection, ErrorsStayWithTheConnectionInTheProgramsForm)
{
    TempInstall install;
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare("SELECT * FROM no_such_table");
    EXPECT_FALSE(q.isValid());
    EXPECT_FALSE(q.next());
    EXPECT_EQ(db.lastErrorCode(), 1);
    EXPECT_EQ(db.errorText(), "Database Error: 1\n\nno such table: no_such_table");
}

TEST(SqlConnection, NestedTransactionsRollBackTogether)
{
    TempInstall install;
    SqlConnection& db = App::RSysDB();
    ASSERT_TRUE(db.execScript("CREATE TABLE t (x INTEGER);"));
    {
        SqlTransaction outer(db);
        ASSERT_TRUE(outer.started());
        {
            SqlTransaction inner(db);
            ASSERT_TRUE(db.prepare("INSERT INTO t VALUES (1)").exec());
            ASSERT_TRUE(inner.commit());
        }
        ASSERT_TRUE(db.prepare("INSERT INTO t VALUES (2)").exec());
        // outer goes out of scope without commit
    }
    SqlStatement count = db.prepare("SELECT count(*) FROM t");
    ASSERT_TRUE(count.next());
    EXPECT_EQ(count.intAt(0), 0);
    EXPECT_FALSE(db.inTransaction());

    {
        SqlTransaction tx(db);
        ASSERT_TRUE(db.prepare("INSERT INTO t VALUES (3)").exec());
        ASSERT_TRUE(tx.commit());
    }
    SqlStatement again = db.prepare("SELECT count(*) FROM t");
    ASSERT_TRUE(again.next());
    EXPECT_EQ(again.intAt(0), 1);
}

TEST(SqlConnection, FoldFunctionMatchesNonAsciiLettersBothWays)
{
    TempInstall install;
    SqlStatement q = App::RSysDB().prepare("SELECT fold(?1) = fold(?2)");
    q.bindAll(QStringLiteral("josé"), QStringLiteral("JOSÉ"));
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.intAt(0), 1);
}
