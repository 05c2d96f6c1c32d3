// The advanced item search's results: the search itself, the painted rows, taking an item to the
// sales screen or the item card, the favourites and the start-over.
#include "pos/frmAdvanceItemSearch.h"

#include "app/App.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "data/modDBE_booking.h"
#include "backoffice/modDBE_item_ui.h"
#include "data/modDBE_item.h"
#include "pos/AdvanceItemSearchQuery.h"
#include "pos/frmSalesInvoice.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontMetrics>
#include <QPainter>
#include <QPalette>

using namespace DialogParts;

namespace {

const QColor kEvenRow(243, 243, 243);
const QColor kOddRow(255, 255, 254);
const QColor kDeletedLine(255, 10, 6);
const QColor kHoldPill(255, 102, 102);
const QColor kActivePill(0, 255, 0);

// Text from x with its first baseline at `baseline`, wrapped within the cell.
void drawWrapped(QPainter& g, int x, int baseline, const QSize& cell, const QString& text)
{
    const int top = baseline - QFontMetrics(g.font()).ascent();
    g.drawText(QRect(x, top, std::max(0, cell.width() - x), std::max(0, cell.height() - top)),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text);
}

void setPainterFont(QPainter& g, int pixels, bool bold)
{
    QFont f = g.font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    g.setFont(f);
}

}  // namespace

// ---- the search -----------------------------------------------------------------------------------

void frmAdvanceItemSearch::ProcessItemAdvanceSearch()
{
    using namespace advancesearch;
    const QString text = modGlobal::EscapeSQLDataWithTrim(txtItemSearch->text());
    txtItemSearch->setText(text);

    Filters f;
    f.family = pmFamily->Text();
    f.category = pmCategory->Text();
    f.color = pmColor->Text();
    f.size = pmSize->Text();
    f.inHandNow = chbHasStock->isChecked();
    f.itemType = pmItemType->Text();
    f.notHold = chkNotHold->isChecked();
    f.deleted = chkMarkAsDel->isChecked();
    f.used = chbUsed->isChecked();

    Mode mode;
    if (modeOf(pmByItem->Text(), mode)) {
        const Condition condition = conditionOf(mode, text, f);
        const qint64 found = countItems(condition);
        if (found < 0) {
            failedSearch();
            return;
        }
        if (found == 0) {
            noRecordFound();
            return;
        }
        SqlStatement rs = selectItems(condition);
        const bool availability = (mode == Mode::Barcode || mode == Mode::ItemDesc)
            && f.itemType.toUpper() == QLatin1String("RENT") && chbTimeSlot->isChecked();
        std::vector<QStringList> rows;
        if (availability) {
            std::vector<int> ids;
            while (rs.next())
                ids.push_back(rs.intAt(QStringLiteral("Item_ID")));
            if (rs.failed() || !rs.isValid()) {
                App::RSysDB().logError(logTag());
                failedSearch();
                return;
            }
            rs = SqlStatement();
            // Only the rent items free over the whole period.
            const double start = modGlobal::ConvertSQLDateTimeToDouble(lbStartDate->text());
            const double end = modGlobal::ConvertSQLDateTimeToDouble(lbEndDate->text());
            std::vector<int> free;
            for (int id : ids)
                if (modDBE::checkRentItemAvailable(start, end, id) == 1)
                    free.push_back(id);
            if (free.empty()) {
                noRecordFound();
                return;
            }
            if (!readItemsByIds(free, rows)) {
                failedSearch();
                return;
            }
        } else {
            while (rs.next())
                rows.push_back(App::itemAdvanceSearchRow(rs));
            if (rs.failed() || !rs.isValid()) {
                App::RSysDB().logError(logTag());
                failedSearch();
                return;
            }
        }
        showResults(rows);
    }
    if (lbItemList->ListCount() > 0)
        lbItemList->setListIndex(0);
}

void frmAdvanceItemSearch::showResults(const std::vector<QStringList>& rows)
{
    lbItemList->DeleteAllRows();
    for (const QStringList& cells : rows)
        lbItemList->AddRow(cells);
    if (lbItemList->SortedColumn() >= 0)
        lbItemList->Sort();
}

void frmAdvanceItemSearch::noRecordFound()
{
    showOk(QStringLiteral("No record found"));
    StartOverAdvanceItemSearchForm();
    txtItemSearch->setFocus();
    txtItemSearch_GotFocus();
}

// A statement that failed (logged already) leaves an empty list, as a search without results.
void frmAdvanceItemSearch::failedSearch()
{
    StartOverAdvanceItemSearchForm();
}

void frmAdvanceItemSearch::StartOverAdvanceItemSearchForm()
{
    lbItemList->DeleteAllRows();
    imgItem->setImage(QImage());
}

// ---- painting -------------------------------------------------------------------------------------

bool frmAdvanceItemSearch::lbItemList_CellBackgroundPaint(QPainter& g, int row, int, const QSize& cell)
{
    QColor fill = row % 2 == 0 ? kEvenRow : kOddRow;
    if (row == lbItemList->ListIndex())
        fill = lbItemList->palette().color(QPalette::Active, QPalette::Highlight);
    g.fillRect(QRect(QPoint(0, 0), cell), fill);
    return true;
}

bool frmAdvanceItemSearch::lbItemList_CellTextPaint(QPainter& g, int row, int column, int x, int, const QSize& cell)
{
    if (lbItemList->Cell(row, 11) == QLatin1String("1")) {
        // One red line through the whole row, at the same height in every cell: 28 pixels above
        // where the list puts a single line's baseline.
        const QFontMetrics fm(g.font());
        const int baseline = (cell.height() - fm.height()) / 2 + fm.ascent();
        g.setPen(kDeletedLine);
        g.drawLine(0, baseline - 28, cell.width(), baseline - 28);
        g.setPen(Qt::black);
    }
    const QString text = lbItemList->Cell(row, column);
    if (column == 2) {
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (int i = 0; i < lines.size(); ++i) {
            setPainterFont(g, i == 0 ? 14 : 10, i == 0);
            drawWrapped(g, x, 16 + 12 * i, cell, modGlobal::CutString_With_DotEnding(lines.at(i), i == 0 ? 60 : 138));
        }
    } else if (column == 10) {
        g.save();
        g.setPen(Qt::NoPen);
        g.setBrush(text == QLatin1String("Hold") ? kHoldPill : kActivePill);
        g.setRenderHint(QPainter::Antialiasing, false);
        g.drawRoundedRect(QRect(0, 0, 40, 20), 7.5, 7.5);
        g.restore();
        g.setPen(Qt::black);
        drawWrapped(g, x, 16, cell, text);
    } else {
        drawWrapped(g, x, 16, cell, text);
    }
    return true;
}

// ---- taking an item -----------------------------------------------------------------------------------

void frmAdvanceItemSearch::TakeThisItem()
{
    const int row = lbItemList->ListIndex();
    if (lbItemList->ListCount() == 0 || row < 0)
        return;
    const QString itemIdText = lbItemList->Cell(row, 0);
    if (CallerTypeDesc.compare(QLatin1String("ItemMaster"), Qt::CaseInsensitive) == 0) {
        modDBE::setItemMasterForm_Master(int(modGlobal::leadingNumber(itemIdText)));
        closeWindow();
        return;
    }

    static const QString tag = QStringLiteral("frmAdvanceItemSearch.TakeThisItem()");
    SqlConnection& db = App::RSysDB();
    SqlStatement rs = db.prepare(QStringLiteral("select * from item_master where item_id = ?1"));
    rs.bind(1, itemIdText);
    const std::vector<QStringList> rows = App::readItemSearchRows(rs);
    if (rs.failed() || !rs.isValid()) {
        // The product list keeps what it showed.
        db.logError(tag);
    } else {
        frmSalesInvoice::instance()->showProductRows(rows);
    }
    closeWindow();
}

// ---- favourites ------------------------------------------------------------------------------------------

// The item gets exactly one favourite row, stamped now: an older pin of it is replaced, and removal
// and insert stand or fall together.
void frmAdvanceItemSearch::cmdAddFavorite_Action()
{
    const double now = modGlobal::nowSeconds();
    const int row = lbItemList->ListIndex();
    if (lbItemList->ListCount() == 0 || row < 0)
        return;
    const QString itemIdText = lbItemList->Cell(row, 0);
    const int itemId = int(modGlobal::leadingNumber(itemIdText));
    SqlConnection& db = App::RSysDB();
    SqlTransaction tx(db);
    if (!tx.started() || modDBE::Remove_Item_Favorite_Master(itemId) < 0)
        return;
    Favorite_Master = modDataType::Item_Favorite_Master_Structure();
    Favorite_Master.item_favorite_Id = modDBE::getTheLast_Item_Favorite_Master_ID();
    Favorite_Master.item_id = itemId;
    Favorite_Master.Item_Code = QStringLiteral("ITE") + itemIdText;
    Favorite_Master.Last_Update = now;
    if (modDBE::Insert_Item_Favorite_Master(Favorite_Master) != 1)
        return;
    if (!tx.commit()) {
        db.logError(QStringLiteral("frmAdvanceItemSearch.cmdAddFavorite_Action()"));
        return;
    }
    showOk(QStringLiteral("Add to favorite success !"), QString(), 3);
}
