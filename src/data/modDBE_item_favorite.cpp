#include "app/App.h"
#include "app/modGlobal.h"
#include "data/Schema.h"
#include "data/modDBE_item.h"

namespace modDBE {

int CreateTable_Item_Favorite_Master()
{
    const QString tag = QStringLiteral("modDBE.CreateTable_Item_Favorite_Master()");
    const QString table = QStringLiteral("item_favorite_master");
    SqlConnection& db = App::RSysDB();
    if (Schema::tableExists(db, table)) {
        // What the engine reports for a second create statement.
        db.recordError(1, QStringLiteral("table item_favorite_master already exists"));
        return db.logError(tag), 0;
    }
    SqlTransaction tx(db);
    if (!tx.started() || !Schema::ensureTable(db, table, App::DatabaseVersion) || !tx.commit())
        return db.logError(tag), 0;
    return 1;
}

int getTheLast_Item_Favorite_Master_ID()
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select max(item_favorite_ID) from item_favorite_master"));
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.getTheLast_item_favorite_master_ID()"));
        return 0;
    }
    return q.isNull(0) ? 1000 : q.intAt(0) + 1;
}

int Insert_Item_Favorite_Master(const modDataType::Item_Favorite_Master_Structure& favorite)
{
    const QString tag = QStringLiteral("modDBE.Insert_Item_Favorite_Master()");
    if (favorite.item_favorite_Id == 0) {
        // A failed next id gives 0; such a row is never stored.
        modGlobal::WriteLog(tag, QStringLiteral("Refused: favourite id 0"));
        return 0;
    }
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral(
        "insert into Item_Favorite_Master (item_favorite_Id, item_id, Item_Code, Last_Update) values (?1, ?2, ?3, ?4)"));
    q.bindAll(favorite.item_favorite_Id, favorite.item_id, favorite.Item_Code.Get(), modGlobal::nowSqlDateTime());
    if (!q.exec()) {
        db.logError(tag);
        return 0;
    }
    return 1;
}

int Remove_Item_Favorite_Master(int itemId)
{
    const QString tag = QStringLiteral("modDBE.Remove_Item_Favorite_Master()");
    SqlConnection& db = App::RSysDB();
    SqlStatement count = db.prepare(QStringLiteral("select count(*) counter from item_favorite_master where item_ID = ?1"));
    count.bind(1, itemId);
    if (!count.next()) {
        db.logError(tag);
        return -1;
    }
    if (count.intAt(0) < 1)
        return 0;
    const QString sql = QStringLiteral("delete from item_favorite_master where item_ID = ?1");
    SqlStatement q = db.prepare(sql);
    q.bind(1, itemId);
    if (!q.exec()) {
        db.logError(tag);
        modGlobal::WriteLog(tag + QStringLiteral(" SQL: "), sql);
        return -1;
    }
    return 1;
}

int CheckFavoriteItemExist(int itemId)
{
    SqlConnection& db = App::RSysDB();
    SqlStatement q = db.prepare(QStringLiteral("select count(*) counter from item_favorite_master where item_id = ?1"));
    q.bind(1, itemId);
    if (!q.next()) {
        db.logError(QStringLiteral("modDBE.CheckFavoriteItemExist()"));
        return -1;
    }
    return q.intAt(0) > 0 ? 1 : 0;
}

}  // namespace modDBE
