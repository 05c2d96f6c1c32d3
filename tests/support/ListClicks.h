#pragma once
// A press or a double click on a row of a shown list, where the user would click: on the row's
// first shown column.
#include "app/widgets/ListBox.h"

#include <QTest>

namespace listclicks {

inline void clickRow(ListBox* list, int row, bool twice = false)
{
    int column = 0;
    while (column < list->columnCount() && !list->isColumnShown(column))
        ++column;
    const QPoint at = list->visualItemRect(list->item(row, column)).center();
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    else
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
}

}  // namespace listclicks
