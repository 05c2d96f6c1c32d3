// The favourite tiles: page size by width, pages forward and back, order, captions, removal, and
// pinning from the add-line dialog.
#include "AddLineFixture.h"

using namespace addline;

namespace {

// Pins the items in the given order, each a second after the one before.
void pin(const std::vector<int>& items)
{
    int second = 0;
    for (int id : items) {
        exec("insert into item_favorite_master (item_favorite_ID, item_ID, item_code, Last_Update) "
             "values ((select coalesce(max(item_favorite_ID), 999) + 1 from item_favorite_master), ?1, ?2, ?3)",
             {id, QStringLiteral("ITE%1").arg(id), modGlobal::toSqlDateTime(at(2026, 3, 1, 9, 0, second++))});
    }
}

}  // namespace

class FavoritesTest : public AddLineTest {
protected:
    // Items 1001 .. 1000 + n, pinned in that order (so the newest pin is the highest id).
    void pinItems(int n)
    {
        std::vector<int> ids;
        for (int i = 1; i <= n; ++i) {
            addItem(1000 + i, "1", 10);
            ids.push_back(1000 + i);
        }
        pin(ids);
    }

    // The item ids the visible tiles show, in tile order.
    QStringList shownIds() const
    {
        QStringList ids;
        for (int i = 0; i < frmSalesInvoice::FavoriteTiles; ++i) {
            if (screen->RRect[i]->isVisibleTo(screen->RoundRectangle7))
                ids << screen->lbItemID[i]->text();
        }
        return ids;
    }

    static QStringList range(int from, int to)  // ids from..to, descending when from > to
    {
        QStringList out;
        for (int id = from; from > to ? id >= to : id <= to; id += from > to ? -1 : 1)
            out << QString::number(id);
        return out;
    }

    void setWidth(int width)
    {
        screen->Canvas7->resize(width, screen->Canvas7->height());
        screen->tmrRefreshPagePanel_Action();
    }
};

TEST_F(FavoritesTest, TilesPerPageFollowTheWidth)
{
    pinItems(16);
    const std::pair<int, int> cases[] = {{687, 15}, {665, 15}, {664, 12}, {533, 12}, {532, 9},
                                         {400, 9},  {399, 6},  {274, 6}};
    for (const auto& [width, tiles] : cases) {
        setWidth(width);
        EXPECT_EQ(shownIds().size(), tiles) << width;
    }
}

TEST_F(FavoritesTest, PagesForwardAndBackOverTheKeptRows)
{
    pinItems(8);
    setWidth(300);  // 6 a page
    EXPECT_EQ(shownIds(), range(1008, 1003));
    screen->lbMoveNext_MouseDown(0, 0);
    EXPECT_EQ(shownIds(), range(1002, 1001));
    EXPECT_TRUE(screen->lbItem_Name[0]->isVisibleTo(screen->RoundRectangle7));
    screen->lbMoveNext_MouseDown(0, 0);  // past the last row: unchanged
    EXPECT_EQ(shownIds(), range(1002, 1001));
    // Paging reads the kept rows: a pin removed meanwhile shows only after a reload.
    exec("delete from item_favorite_master");
    screen->lbMovePrevious_MouseDown(0, 0);
    EXPECT_EQ(shownIds(), range(1008, 1003));
    screen->lbMovePrevious_MouseDown(0, 0);  // the first page: unchanged
    EXPECT_EQ(shownIds(), range(1008, 1003));
}

TEST_F(FavoritesTest, FullLastPageStepsBackTwoPages)
{
    pinItems(12);
    setWidth(300);
    screen->lbMoveNext_MouseDown(0, 0);
    EXPECT_EQ(shownIds(), range(1006, 1001));
    screen->lbMovePrevious_MouseDown(0, 0);
    EXPECT_EQ(shownIds(), range(1012, 1007));
}

TEST_F(FavoritesTest, ExactlyOnePageAndNoFavourites)
{
    pinItems(6);
    setWidth(300);
    EXPECT_EQ(shownIds(), range(1006, 1001));
    screen->lbMoveNext_MouseDown(0, 0);
    screen->lbMovePrevious_MouseDown(0, 0);
    EXPECT_EQ(shownIds(), range(1006, 1001));

    exec("delete from item_favorite_master");
    screen->lbFavoriteList_MouseDown(0, 0);
    EXPECT_EQ(screen->PagePanel4->Value(), 1);
    EXPECT_TRUE(shownIds().isEmpty());
    screen->lbMoveNext_MouseDown(0, 0);
    EXPECT_TRUE(shownIds().isEmpty());
    screen->PagePanel4->setValue(0);
}

TEST_F(FavoritesTest, TilesShowNewestPinFirstWithCutNamesAndPictures)
{
    addItem(1001, "1", 10, "Thirteen char");     // 13 characters: whole
    addItem(1002, "1", 10, "Fourteen chars");    // 14: cut
    addItem(1003, "1", 10, "Ćevapčići s lukom");  // cut by characters, not bytes
    addItem(1004, "1", 10);
    exec("update item_master set item_void = 1 where item_id = 1003");  // deleted items still show
    exec("update item_master set item_picture = ?1 where item_id = 1001",
         {modDBE::pictureToJpegBytes([] {
             QImage img(300, 150, QImage::Format_RGB32);
             img.fill(Qt::red);
             return img;
         }())});
    pin({1004, 1001, 1002, 1003, 4711});  // 4711 has no item row: no tile
    setWidth(687);
    EXPECT_EQ(shownIds(), (QStringList{"1003", "1002", "1001", "1004"}));
    EXPECT_EQ(screen->lbItem_Name[0]->text(), QString("Ćevapčići s l..."));
    EXPECT_EQ(screen->lbItem_Name[1]->text(), "Fourteen char...");
    EXPECT_EQ(screen->lbItem_Name[2]->text(), "Thirteen char");
    EXPECT_EQ(screen->imgItem[2]->Image().width(), 121);
    EXPECT_FALSE(screen->imgItem[3]->hasImage());
}

TEST_F(FavoritesTest, FailedQueryIsLoggedAndHidesEveryTile)
{
    pinItems(3);
    setWidth(687);
    ASSERT_EQ(shownIds().size(), 3);
    script("DROP TABLE item_favorite_master;");
    setWidth(687);
    EXPECT_TRUE(shownIds().isEmpty());
    EXPECT_TRUE(install->logText().contains("frmSalesInvoice.Open() : Database Error: 1"))
        << install->logText().toStdString();
    screen->lbMoveNext_MouseDown(0, 0);
    EXPECT_TRUE(shownIds().isEmpty());
}

TEST_F(FavoritesTest, RemoveMarkAsksThenUnpinsAndReloads)
{
    pinItems(8);
    setWidth(300);
    screen->lbMoveNext_MouseDown(0, 0);
    ASSERT_EQ(shownIds(), range(1002, 1001));
    messages.answer(2);  // "No"
    screen->lbRemove_MouseDown(1, 0, 0);
    EXPECT_EQ(count("select count(*) from item_favorite_master"), 8);
    messages.answer(1);  // "Yes"
    screen->lbRemove_MouseDown(1, 0, 0);
    EXPECT_EQ(count("select count(*) from item_favorite_master where item_ID = 1001"), 0);
    EXPECT_EQ(shownIds(), range(1008, 1003));  // the first page again
    ASSERT_EQ(messages.dialogs().size(), 2u);
    const MessageDialogRequest& ask = messages.dialogs().front();
    EXPECT_EQ(ask.message, "Are you sure to remove this item from the favorite list  ?");
    EXPECT_EQ(ask.actionCaption, "Yes");
    EXPECT_EQ(ask.cancelCaption, "No");
    EXPECT_TRUE(ask.showCancel);
}

TEST_F(FavoritesTest, PinningFromTheDialogKeepsOneRowAndMovesTheItemFirst)
{
    pinItems(3);
    frmInvAddItem* d = openDialog(1001);
    d->txtInv_Qty->setText("4");
    d->cmdAddFavorite_Action();
    d->cmdAddFavorite_Action();
    EXPECT_EQ(messages.dialogMessages(), (QStringList{"Add to favorite success !", "Add to favorite success !"}));
    EXPECT_EQ(messages.dialogs().front().icon, 3);
    EXPECT_EQ(count("select count(*) from item_favorite_master where item_ID = 1001"), 1);
    EXPECT_EQ(value("select item_code from item_favorite_master where item_ID = 1001").toString(), "ITE1001");
    EXPECT_EQ(value("select item_favorite_ID from item_favorite_master where item_ID = 1001").toInt(), 1003);
    EXPECT_EQ(d->txtInv_Qty->text(), "4");  // the line being prepared is untouched
    EXPECT_TRUE(dialogOpen());
    setWidth(687);
    EXPECT_EQ(shownIds().first(), "1001");
}

TEST_F(FavoritesTest, FirstPinGetsKey1000AndAnEmptyDialogPinsNothing)
{
    addItem(1001, "1", 10);
    frmInvAddItem* d = openDialog(1001);
    d->cmdAddFavorite_Action();
    EXPECT_EQ(value("select item_favorite_ID from item_favorite_master").toInt(), 1000);
    d->txtItemID->clear();
    messages.clear();
    d->cmdAddFavorite_Action();
    EXPECT_EQ(messages.dialogMessages(), QStringList{"No item is selected"});
    EXPECT_EQ(count("select count(*) from item_favorite_master"), 1);
}
