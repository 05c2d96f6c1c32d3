// What a person reads in the program's file dialog: every column of its detail view whole.
#include "app/widgets/FileDialog.h"
#include "support/FileDialogWatch.h"

#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

TEST(FileDialogView, TheDetailViewShowsSizesTypesAndDatesWhole)
{
    // A folder inside a temporary one: Qt's dialogs of this test program open on the last folder
    // visited or, once that is gone, its parent, so both must go with the test.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("program")));
    const QDir folder(root.filePath(QStringLiteral("program")));
    QFile file(folder.filePath(QStringLiteral("stock-count-2026-12-18.spreadsheet")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_TRUE(file.resize(qint64(1023) * 1024 * 1024 + 1000));
    file.close();
    ASSERT_TRUE(folder.mkdir(QStringLiteral("Log")));
    // Opened on the working folder, as the program's dialogs are.
    const QString oldFolder = QDir::currentPath();
    QDir::setCurrent(folder.path());

    bool looked = false;
    QString chosen = QStringLiteral("?");
    const auto open = [&] { chosen = FileDialog::openFileName(nullptr, QStringLiteral("any (*)")); };
    whileFileDialogShows(open, [&](QFileDialog* dialog) {
        dialog->setViewMode(QFileDialog::Detail);
        auto* details = dialog->findChild<QTreeView*>(QStringLiteral("treeView"));
        const auto cell = [&](int row, int column) {
            return details->model()->index(row, column, details->rootIndex()).data().toString();
        };
        // The file-info thread fills in sizes and dates after the names.
        if (details && QTest::qWaitFor([&] {
                return details->model()->rowCount(details->rootIndex()) == 2 && !cell(1, 1).isEmpty();
            })) {
            QCoreApplication::processEvents();
            looked = true;
            QHeaderView* header = details->header();
            const QFontMetrics metrics = details->fontMetrics();
            for (int column = 0; column < 4; ++column) {
                EXPECT_FALSE(header->isSectionHidden(column)) << column;
                for (int row = 0; row < 2; ++row) {
                    SCOPED_TRACE(cell(row, column).toStdString());
                    const int icon = column == 0 ? details->iconSize().width() : 0;
                    EXPECT_LT(metrics.horizontalAdvance(cell(row, column)) + icon, header->sectionSize(column));
                }
            }
            // Nothing runs past the view's right edge.
            EXPECT_LE(header->length(), details->viewport()->width());
        }
        // Qt keeps a dialog's view mode for the next one, in the user's settings file that every
        // test program shares: leave it as a fresh profile has it.
        dialog->setViewMode(QFileDialog::List);
        dialog->reject();
    });
    EXPECT_TRUE(chosen.isEmpty());
    QDir::setCurrent(oldFolder);
    EXPECT_TRUE(looked) << "no detail view with the folder's two entries";
}
