// The advanced item search as the cashier uses it: opened from the sales screen's "Advance" label
// (or by the item card), filters chosen, searches typed, rent items over a period, results painted,
// taken and pinned to the favourites.
#include "LinesFixture.h"
#include "app/widgets/ImageWell.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmStartEndDateTimeChange.h"
#include "pos/AdvanceItemSearchQuery.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

namespace {

using dbtest::exec;

struct ItemSpec {
    int id = 0;
    QString type = "1";
    QString name{};
    QString desc{};
    QString barcode{};
    QString partNo{};
    QString serial{};
    int family = 0, category = 0, color = 0, size = 0;
    int stock = 0;
    int hold = 0, deleted = 0, used = 0;
};

class AdvanceSearchTest : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        exec("INSERT INTO Family_master (Family_ID, Family_name) VALUES (1, 'Wood'), (2, 'Metal');"
             "INSERT INTO category_master (category_ID, category_name) VALUES (5, 'Chairs');"
             "INSERT INTO size_master (Size_ID, size_name) VALUES (3, 'Large');");
    }

    void TearDown() override
    {
        delete frmItemMaster::existing();
        delete frmStartEndDateTimeChange::existing();
        LinesTest::TearDown();
    }

    static void addItem(const ItemSpec& s)
    {
        modDataType::Item_Master_Structure r = itemtest::makeItem(s.id, s.type);
        r.Item_Name = s.name.isEmpty() ? QStringLiteral("Item %1").arg(s.id) : s.name;
        r.Item_Desc = s.desc;
        r.Item_Barcode = s.barcode.isEmpty() ? QStringLiteral("BC%1").arg(s.id) : s.barcode;
        r.Part_No = s.partNo;
        r.Item_Serial = s.serial;
        r.family_code = s.family;
        r.category_code = s.category;
        r.color_code = s.color;
        r.size_code = s.size;
        r.stock_in_hand = s.stock;
        r.inactive_flag = s.hold;
        r.item_void = s.deleted;
        r.expiry_flag = s.used;
        ASSERT_EQ(modDBE::Insert_Item_Master_WithOut_Image(r), 1) << App::RSysDB().errorText().toStdString();
    }

    // A press on the sales screen's "Advance" label.
    frmAdvanceItemSearch* open()
    {
        QTest::mouseClick(screen->lbAdvanceSearch, Qt::LeftButton);
        frmAdvanceItemSearch* w = frmAdvanceItemSearch::existing();
        EXPECT_NE(w, nullptr);
        if (w) {
            EXPECT_TRUE(w->isVisible());
        }
        return w;
    }

    static void choose(PopupMenu* menu, const QString& text)
    {
        for (int i = 0; i < menu->ListCount(); ++i)
            if (menu->List(i) == text) {
                menu->setListIndex(i);
                return;
            }
        ADD_FAILURE() << "no entry " << text.toStdString();
    }

    // Types the text into the search field and presses Return.
    static void search(frmAdvanceItemSearch* w, const QString& mode, const QString& text)
    {
        choose(w->pmByItem, mode);
        w->txtItemSearch->setFocus();
        w->txtItemSearch->selectAll();
        QTest::keyClick(w->txtItemSearch, Qt::Key_Delete);
        for (const QChar ch : text) {
            if (ch.unicode() < 0x80) {
                QTest::keyClicks(w->txtItemSearch, QString(ch));
            } else {
                // Letters beyond ASCII arrive as key text, as a keyboard layout sends them.
                QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
                QApplication::sendEvent(w->txtItemSearch, &press);
            }
        }
        QTest::keyClick(w->txtItemSearch, Qt::Key_Return);
    }

    static QStringList ids(frmAdvanceItemSearch* w)
    {
        QStringList out;
        for (int r = 0; r < w->lbItemList->ListCount(); ++r)
            out << w->lbItemList->Cell(r, 0);
        std::sort(out.begin(), out.end());
        return out;
    }

    static QString today() { return modGlobal::toSqlDate(modGlobal::nowSeconds()); }
    static double todayAt(int hour, int minute = 0)
    {
        return modGlobal::toSeconds(modGlobal::dateOfSeconds(modGlobal::nowSeconds()), QTime(hour, minute));
    }

    bool closed()
    {
        flushDeletes();
        return frmAdvanceItemSearch::existing() == nullptr;
    }
};

TEST_F(AdvanceSearchTest, OpensWithItsFiltersTheReferenceMenusAndTodaysFirstSlot)
{
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Advance Item Search");
    EXPECT_EQ(w->size(), QSize(1020, 550));
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    EXPECT_FALSE(w->windowFlags() & (Qt::WindowCloseButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->callerType(), "INVOICE");
    EXPECT_EQ(w->focusWidget(), w->txtItemSearch);
    EXPECT_TRUE(w->chkNotHold->isChecked());
    for (QCheckBox* box : {w->chbHasStock, w->chkMarkAsDel, w->chbUsed, w->chbTimeSlot})
        EXPECT_FALSE(box->isChecked()) << box->objectName().toStdString();
    EXPECT_EQ(w->pmItemType->Text(), "ALL");
    EXPECT_EQ(w->pmItemType->List(2), "NON_STOCK");
    EXPECT_EQ(w->pmByItem->Text(), "By Item Desc.");
    EXPECT_EQ(w->pmByItem->ListCount(), 6);
    EXPECT_EQ(w->pmFamily->List(1), "Wood");  // id order, not alphabetical
    EXPECT_EQ(w->pmFamily->List(2), "Metal");
    EXPECT_EQ(w->pmFamily->Text(), "ALL");
    EXPECT_EQ(w->pmColor->ListCount(), 0);  // an empty table: no entry at all
    EXPECT_EQ(w->lbStartDate->text(), today() + " 00:00:00");
    EXPECT_EQ(w->lbEndDate->text(), today() + " 00:30:00");
    EXPECT_EQ(w->lbItemList->ListCount(), 0);
    EXPECT_FALSE(w->imgItem->hasImage());
    int shown = 0;
    for (int c = 0; c < 12; ++c)
        shown += w->lbItemList->isColumnShown(c) ? 1 : 0;
    EXPECT_EQ(shown, 7);

    // The box moves the type filter; Esc leaves, and the next window starts over.
    QTest::mouseClick(w->chbTimeSlot, Qt::LeftButton);
    EXPECT_EQ(w->pmItemType->Text(), "RENT");
    choose(w->pmItemType, "SERVICE");
    QTest::mouseClick(w->chbTimeSlot, Qt::LeftButton);
    EXPECT_EQ(w->pmItemType->Text(), "ALL");
    QTest::mouseClick(w->chkNotHold, Qt::LeftButton);
    QTest::keyClick(w->txtItemSearch, Qt::Key_Escape);
    ASSERT_TRUE(closed());
    w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->chkNotHold->isChecked());
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    EXPECT_TRUE(closed());
}

TEST_F(AdvanceSearchTest, EachModeFindsItsItemsAndLetterCaseIsIgnoredWhereItShouldBe)
{
    addItem({5001, "1", "Blue Chair", "Oak wood", "ABC-1", "PN-X", "SER-9"});
    addItem({5002, "2", "Red Table", "", "xyz"});
    addItem({5003, "1", "Ärmel Shirt", "", "ÄBC"});
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);

    const struct {
        const char* mode;
        QString text;
        QStringList found;
    } cases[] = {
        {"By Barcode", "abc-1", {"5001"}},      {"By Barcode", "äbc", {"5003"}},
        {"By Item ID", "5002", {"5002"}},       {"By Item Desc.", "OAK", {"5001"}},
        {"By Item Desc.", "table", {"5002"}},   {"By Item Desc.", "", {"5001", "5002", "5003"}},
        {"By Item Name", "chair", {"5001"}},    {"By Item Name", "ärmel", {"5003"}},
        {"By Part No", "pn-x", {"5001"}},       {"By Serial No", "ser-9", {"5001"}},
        {"By Item Desc.", " Blue'Chair ", {"5001"}},  // cleaned to "Blue Chair"
        {"By Item Desc.", "Green", {}},
        {"By Item Name", "Blue_Chair", {"5001"}},  // "_" keeps its pattern meaning
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.text.toStdString());
        messages.clear();
        search(w, c.mode, c.text);
        EXPECT_EQ(ids(w), c.found);
        if (c.found.isEmpty()) {
            EXPECT_EQ(messages.dialogMessages(), QStringList{"No record found"});
            EXPECT_EQ(w->focusWidget(), w->txtItemSearch);
            EXPECT_FALSE(w->imgItem->hasImage());
        } else {
            EXPECT_TRUE(messages.dialogs().empty());
            EXPECT_EQ(w->lbItemList->ListIndex(), 0);
        }
    }
    EXPECT_EQ(w->txtItemSearch->text(), "Blue_Chair");
    search(w, "By Item Desc.", "  blue's  ");
    EXPECT_EQ(w->txtItemSearch->text(), "blue s");

    // The description cell: the name, three line ends, the description, the reference line.
    search(w, "By Item ID", "5001");
    ASSERT_EQ(w->lbItemList->ListCount(), 1);
    EXPECT_EQ(w->lbItemList->Cell(0, 2), "Blue Chair\n\n\nOak wood\n\n\nFamily: , Category: , Color:, Size:");
    EXPECT_EQ(w->lbItemList->Cell(0, 3), "STOCK");
    EXPECT_EQ(w->lbItemList->Cell(0, 10), "Active");
}

TEST_F(AdvanceSearchTest, EachFilterNarrowsTheSearch)
{
    addItem({5010, "1"});
    addItem({5011, "1", "", "", "", "", "", 1, 5, 0, 3, 4});
    addItem({5012, "3", "", "", "", "", "", 2});
    addItem({5013, "1", "", "", "", "", "", 0, 0, 0, 0, 0, 1});
    addItem({5014, "1", "", "", "", "", "", 0, 0, 0, 0, 0, 0, 1});
    addItem({5015, "1", "", "", "", "", "", 0, 0, 0, 0, 0, 0, 0, 1});
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);

    const struct {
        const char* name;
        std::function<void(frmAdvanceItemSearch*)> set;
        QStringList found;
    } cases[] = {
        {"defaults", [](frmAdvanceItemSearch*) {}, {"5010", "5011", "5012"}},
        {"family", [](frmAdvanceItemSearch* w) { choose(w->pmFamily, "Wood"); }, {"5011"}},
        {"category and size",
         [](frmAdvanceItemSearch* w) {
             choose(w->pmCategory, "Chairs");
             choose(w->pmSize, "Large");
         },
         {"5011"}},
        {"in hand now", [](frmAdvanceItemSearch* w) { QTest::mouseClick(w->chbHasStock, Qt::LeftButton); }, {"5011"}},
        {"type", [](frmAdvanceItemSearch* w) { choose(w->pmItemType, "RENT"); }, {"5012"}},
        {"on hold only", [](frmAdvanceItemSearch* w) { QTest::mouseClick(w->chkNotHold, Qt::LeftButton); }, {"5013"}},
        {"deleted only", [](frmAdvanceItemSearch* w) { QTest::mouseClick(w->chkMarkAsDel, Qt::LeftButton); }, {"5014"}},
        {"used only", [](frmAdvanceItemSearch* w) { QTest::mouseClick(w->chbUsed, Qt::LeftButton); }, {"5015"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.set(w);
        QTest::mouseClick(w->cmdSearch, Qt::LeftButton);
        EXPECT_EQ(ids(w), c.found);
        QTest::mouseClick(w->cmdExit, Qt::LeftButton);
        ASSERT_TRUE(closed());
        w = open();
        ASSERT_NE(w, nullptr);
    }

    // The conditions in their order, all bound.
    advancesearch::Filters f;
    f.family = "Wood";
    f.category = "Chairs";
    f.color = "";
    f.size = "Large";
    f.inHandNow = true;
    f.itemType = "stock";
    const advancesearch::Condition c = advancesearch::conditionOf(advancesearch::Mode::Barcode, "x", f);
    EXPECT_EQ(c.where, "item_Barcode = ?1 COLLATE NOCASE and family_code = ?2 and category_code = ?3 and size_code = ?4 "
                       "and stock_in_hand > ?5 and item_type = ?6 and inactive_flag = ?7 and item_void = ?8 and "
                       "expiry_flag = ?9");
    EXPECT_EQ(c.values, (QVariantList{"x", 1, 5, 3, 0, "1", 0, 0, 0}));
}

TEST_F(AdvanceSearchTest, RentItemsAreListedOnlyWhenFreeOverTheChosenPeriod)
{
    addItem({5101, "3", "Tent A"});
    addItem({5102, "3", "Tent B"});
    addItem({5103, "3", "Tent C"});
    ASSERT_EQ(modDBE::InsertBookedSlot(5101, todayAt(10, 30), todayAt(11), 1000, 1, 0), 0);  // inside
    ASSERT_EQ(modDBE::InsertBookedSlot(5102, todayAt(12), todayAt(13), 1010, 2, 0), 0);      // from the end on
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);

    // The period from the start and end dialog.
    ModalRunner::setHook([](QWidget* window) {
        auto* d = qobject_cast<frmStartEndDateTimeChange*>(window);
        ASSERT_NE(d, nullptr);
        choose(d->pmStartTime, "10:00");
        choose(d->pmEndTime, "12:00");
        d->cmdConfirm_Action();
    });
    QTest::mouseClick(w->cmdChangeTimeSlot, Qt::LeftButton);
    EXPECT_EQ(w->lbStartDate->text(), today() + " 10:00:00");
    EXPECT_EQ(w->lbEndDate->text(), today() + " 12:00:00");

    QTest::mouseClick(w->chbTimeSlot, Qt::LeftButton);
    search(w, "By Item Desc.", "tent");
    EXPECT_EQ(ids(w), (QStringList{"5102", "5103"}));
    search(w, "By Barcode", "bc5101");
    EXPECT_EQ(messages.dialogMessages(), QStringList{"No record found"});
    EXPECT_EQ(w->lbItemList->ListCount(), 0);
    // The name mode and any type but "RENT" test no period.
    search(w, "By Item Name", "tent");
    EXPECT_EQ(ids(w), (QStringList{"5101", "5102", "5103"}));
    choose(w->pmItemType, "ALL");
    search(w, "By Item Desc.", "tent");
    EXPECT_EQ(ids(w), (QStringList{"5101", "5102", "5103"}));
}

TEST_F(AdvanceSearchTest, MoreThan999RentCandidatesAreCheckedAndListed)
{
    exec("WITH RECURSIVE n(i) AS (SELECT 6000 UNION ALL SELECT i + 1 FROM n WHERE i < 7004) "
         "INSERT INTO item_master (item_id, item_code, item_name, item_barcode, item_type, inactive_flag, item_void, "
         "expiry_flag) SELECT i, 'ITE' || i, 'Canopy ' || i, 'CB' || i, '3', 0, 0, 0 FROM n;");
    ASSERT_EQ(modDBE::InsertBookedSlot(6500, todayAt(9), todayAt(9, 30), 2000, 3, 0), 0);
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);
    w->lbStartDate->setText(today() + " 08:00:00");
    w->lbEndDate->setText(today() + " 10:00:00");
    QTest::mouseClick(w->chbTimeSlot, Qt::LeftButton);
    search(w, "By Item Desc.", "canopy");
    ASSERT_EQ(w->lbItemList->ListCount(), 1004);
    EXPECT_FALSE(ids(w).contains("6500"));
    EXPECT_TRUE(ids(w).contains("7004"));
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(AdvanceSearchTest, AFailedStatementIsLoggedAndLeavesAnEmptyListWithoutAMessage)
{
    addItem({5020, "1"});
    // A category table whose names cannot be listed: its menu stays empty, the others fill.
    exec("DROP TABLE category_master; CREATE TABLE category_master (category_ID INTEGER PRIMARY KEY);"
         "INSERT INTO category_master VALUES (1);");
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->pmCategory->ListCount(), 0);
    EXPECT_EQ(w->pmSize->List(1), "Large");
    const QString log = install->logText();
    EXPECT_TRUE(dbtest::loggedError(log, "frmAdvanceItemSearch.EventHandles.Open()", 1));
    EXPECT_EQ(dbtest::logged(log, "frmAdvanceItemSearch.EventHandles.Open() SQL: "),
              QStringList{"select category_name from category_master order by category_ID asc"});

    search(w, "By Item Desc.", "");
    ASSERT_EQ(w->lbItemList->ListCount(), 1);
    exec("ALTER TABLE item_master RENAME TO item_master_away;");
    messages.clear();
    search(w, "By Item Desc.", "");
    EXPECT_EQ(w->lbItemList->ListCount(), 0);
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_TRUE(dbtest::loggedError(install->logText(), advancesearch::logTag(), 1));
    exec("ALTER TABLE item_master_away RENAME TO item_master;");
}

TEST_F(AdvanceSearchTest, TakeItListsTheItemAloneOnTheSalesScreen)
{
    addItem({5030, "1", "Lamp"});
    addItem({5031, "1", "Held lamp", "", "", "", "", 0, 0, 0, 0, 0, 1, 1});
    listProduct(4999);
    listProduct(4998);

    const struct {
        const char* how;
        QString id;
        std::function<void(frmAdvanceItemSearch*)> take;
    } cases[] = {
        {"button", "5030", [](frmAdvanceItemSearch* w) { QTest::mouseClick(w->cmdTakeThis, Qt::LeftButton); }},
        {"return", "5030", [](frmAdvanceItemSearch* w) { QTest::keyClick(w->lbItemList, Qt::Key_Return); }},
        {"double click", "5030",
         [](frmAdvanceItemSearch* w) {
             const QRect cell = w->lbItemList->visualItemRect(w->lbItemList->item(0, 0));
             QTest::mouseDClick(w->lbItemList->viewport(), Qt::LeftButton, {}, cell.center());
         }},
        {"held and deleted", "5031", [](frmAdvanceItemSearch* w) { QTest::mouseClick(w->cmdTakeThis, Qt::LeftButton); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        frmAdvanceItemSearch* w = open();
        ASSERT_NE(w, nullptr);
        if (c.id == "5031") {
            QTest::mouseClick(w->chkNotHold, Qt::LeftButton);
            QTest::mouseClick(w->chkMarkAsDel, Qt::LeftButton);
        }
        search(w, "By Item ID", c.id);
        ASSERT_EQ(w->lbItemList->ListCount(), 1);
        c.take(w);
        ASSERT_TRUE(closed());
        ASSERT_EQ(screen->lbPoductList->ListCount(), 1);
        EXPECT_EQ(screen->lbPoductList->Cell(0, 0), c.id);
        EXPECT_EQ(screen->lbPoductList->ListIndex(), 0);
        EXPECT_EQ(screen->focusWidget(), screen->lbPoductList);
        EXPECT_EQ(screen->lbInv_Detail->ListCount(), 0);  // nothing added to the document
    }

    // An empty list takes nothing and stays open.
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);
    QTest::mouseClick(w->cmdTakeThis, Qt::LeftButton);
    QTest::mouseClick(w->cmdAddFavorite, Qt::LeftButton);
    EXPECT_FALSE(closed());
    EXPECT_TRUE(messages.dialogs().empty());
}

TEST_F(AdvanceSearchTest, TakeItForTheItemCardLoadsTheItemIntoTheCard)
{
    addItem({5040, "1", "Desk lamp"});
    frmItemMaster* card = frmItemMaster::instance();
    listProduct(4999);
    frmAdvanceItemSearch* w = frmAdvanceItemSearch::instance();
    w->setAdvanceItemSearchCallerType("itemmaster");
    search(w, "By Item Name", "desk");
    QTest::mouseClick(w->cmdTakeThis, Qt::LeftButton);
    ASSERT_TRUE(closed());
    EXPECT_EQ(card->txtItem_ID->text(), "5040");
    EXPECT_EQ(card->txtItem_Name->text(), "Desk lamp");
    EXPECT_EQ(screen->lbPoductList->Cell(0, 0), "4999");  // the sales screen is left alone
}

TEST_F(AdvanceSearchTest, AddToFavoritesPinsTheItemOnce)
{
    addItem({5050, "1", "Vase"});
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);
    search(w, "By Item Name", "vase");
    for (int press = 0; press < 2; ++press) {
        messages.clear();
        QTest::mouseClick(w->cmdAddFavorite, Qt::LeftButton);
        EXPECT_EQ(messages.dialogMessages(), QStringList{"Add to favorite success !"});
        EXPECT_EQ(messages.dialogs().front().icon, 3);
        EXPECT_EQ(itemtest::count("select count(*) from item_favorite_master"), 1);
        EXPECT_EQ(itemtest::value("select item_favorite_id || ' ' || item_id || ' ' || item_code from "
                                  "item_favorite_master").toString(),
                  "1000 5050 ITE5050");
    }
    EXPECT_FALSE(closed());
    EXPECT_EQ(w->lbItemList->ListCount(), 1);

    // A failed insert keeps the old pin and says nothing.
    dbtest::blockWrites("item_favorite_master");
    messages.clear();
    QTest::mouseClick(w->cmdAddFavorite, Qt::LeftButton);
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(itemtest::count("select count(*) from item_favorite_master"), 1);
}

TEST_F(AdvanceSearchTest, RowsArePaintedWithTheirStripesPillsAndDeletedLine)
{
    addItem({5060, "1", QString(70, QLatin1Char('N')), "", "", "", "", 0, 0, 0, 0, 0, 1, 1});
    addItem({5061, "1", "Plain"});
    frmAdvanceItemSearch* w = open();
    ASSERT_NE(w, nullptr);
    w->lbItemList->AddRow(QStringList{"5060", "x", "n", "STOCK", "0", "0", "0", "0", "0", "0", "Hold", "1"});
    w->lbItemList->AddRow(QStringList{"5061", "x", "n", "STOCK", "0", "0", "0", "0", "0", "0", "Active", "0"});
    w->lbItemList->AddRow(QStringList{"5062", "x", "n", "STOCK", "0", "0", "0", "0", "0", "0", "Active", "0"});
    w->lbItemList->setListIndex(2);
    const QSize cell(120, 120);
    auto paint = [&](int row, int column, bool text) {
        QImage image(cell, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter g(&image);
        if (text)
            EXPECT_TRUE(w->lbItemList_CellTextPaint(g, row, column, 2, 64, cell));
        else
            EXPECT_TRUE(w->lbItemList_CellBackgroundPaint(g, row, column, cell));
        return image;
    };
    EXPECT_EQ(QColor(paint(0, 0, false).pixel(100, 100)), QColor(243, 243, 243));
    EXPECT_EQ(QColor(paint(1, 0, false).pixel(100, 100)), QColor(255, 255, 254));
    EXPECT_EQ(QColor(paint(2, 0, false).pixel(100, 100)), w->lbItemList->palette().color(QPalette::Active, QPalette::Highlight));
    EXPECT_EQ(QColor(paint(0, 10, true).pixel(20, 3)), QColor(255, 102, 102));
    EXPECT_EQ(QColor(paint(1, 10, true).pixel(20, 3)), QColor(0, 255, 0));
    // The deleted row's line, in every cell at the same height; none in the other row.
    const QImage deleted = paint(0, 4, true);
    int lineY = -1;
    for (int y = 0; y < 120 && lineY < 0; ++y)
        if (QColor(deleted.pixel(110, y)) == QColor(255, 10, 6))
            lineY = y;
    EXPECT_GT(lineY, 0);
    EXPECT_EQ(QColor(paint(0, 2, true).pixel(110, lineY)), QColor(255, 10, 6));
    EXPECT_NE(QColor(paint(1, 4, true).pixel(110, lineY)), QColor(255, 10, 6));
}

}  // namespace
