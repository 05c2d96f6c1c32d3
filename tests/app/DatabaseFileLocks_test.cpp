// Only SQLite opens the database files. Every file dialog of the program, shown on the program folder
// and closed, and every picture or file check given one of those files, leaves the process its
// POSIX locks on RSDB.rsd; another client that then opens, reads and closes the database loses no
// row the program writes afterwards.
#include "app/App.h"
#include "app/DatabaseFiles.h"
#include "app/FileTypes.h"
#include "app/MenuBar1_ui.h"
#include "app/Session.h"
#include "app/widgets/ImageWell.h"
#include "app/widgets/ListBox.h"
#include "backoffice/frmCompanyMaster.h"
#include "backoffice/frmItemMaster.h"
#include "data/modDBE_reference.h"
#include "exchange/FileDialogs_ui.h"
#include "records/modDataType_reference.h"
#include "exchange/frmDataExport.h"
#include "exchange/frmDataImport.h"
#include "support/Drops.h"
#include "support/FileDialogWatch.h"
#include "support/OutsideReader.h"
#include "support/ProcLocks.h"
#include "support/TestEnv.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <gtest/gtest.h>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a person saw of a file dialog that a button opened.
struct ShownDialog {
    bool found = false;
    QString title;
    QString folder;
    bool listedAll = false;       // it took in the database files beside the others
    QStringList listed;           // the entries of its file list
    bool refusedAndOpen = false;  // still the active modal window after a refused name
    bool closed = false;
};

class DatabaseFileLocks : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        FileTypes::registerAll();  // as at start-up: the dialogs' name filters come from them
        Session::logIn(1000, QStringLiteral("Owner"));
        oldFolder = QDir::currentPath();
        // The dialogs open on the working folder: the program folder, as when the program is started there.
        QDir::setCurrent(install.folder());
        QImage picture(40, 20, QImage::Format_RGB32);
        picture.fill(Qt::red);
        ASSERT_TRUE(picture.save(install.path("shelf.png")));
        // The program has read: its connection holds the database in WAL mode, as after the log-in.
        {
            SqlStatement q = App::RSysDB().prepare(QStringLiteral("select count(*) from color_master"));
            ASSERT_TRUE(q.next());
        }
        locksBefore = posixLocksHeld(db());
        shmLocksBefore = posixLocksHeld(db() + "-shm");
        ASSERT_GT(locksBefore, 0);
        ASSERT_GT(shmLocksBefore, 0);
    }

    void TearDown() override
    {
        FileDialogs::setHook({});
        delete frmCompanyMaster::existing();
        delete frmItemMaster::existing();
        delete frmDataExport::existing();
        delete frmDataImport::existing();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Session::logOut();
        QDir::setCurrent(oldFolder);
    }

    QString db() const { return install.databasePath(); }

    // Presses `button` and looks at the file dialog it opens once the dialog has taken in the
    // database files of its folder (that is when a file's type is looked up) and its list shows
    // what `expected` accepts (or it gives up waiting); `typed`, when given, goes into the name field
    // with Return first. Esc closes the dialog.
    ShownDialog pressAndClose(QAbstractButton* button, const std::function<bool(const QStringList&)>& expected,
                              const QString& typed = QString())
    {
        ShownDialog shown;
        whileFileDialogShows([&] { QTest::mouseClick(button, Qt::LeftButton); }, [&](QFileDialog* dialog) {
            shown.found = true;
            shown.title = dialog->windowTitle();
            shown.folder = dialog->directory().absolutePath();
            auto* files = dialog->findChild<QFileSystemModel*>();
            const auto takenIn = [&](const QString& path) {
                const QModelIndex i = files->index(path);
                return i.isValid() && !files->type(i).isEmpty();
            };
            // For this look only, names that the filter hides get an index too.
            if (files) {
                const bool disables = files->nameFilterDisables();
                files->setNameFilterDisables(true);
                shown.listedAll = QTest::qWaitFor(
                    [&] { return takenIn(db()) && takenIn(db() + "-wal") && takenIn(db() + "-shm"); });
                files->setNameFilterDisables(disables);
            }
            // The list as shown once it has settled on what a user should see there.
            auto* view = dialog->findChild<QListView*>(QStringLiteral("listView"));
            const auto listing = [&] {
                QStringList names;
                for (int r = 0; view && r < view->model()->rowCount(view->rootIndex()); ++r)
                    names << view->model()->index(r, 0, view->rootIndex()).data().toString();
                return names;
            };
            (void)QTest::qWaitFor([&] { return expected(shown.listed = listing()); });
            if (!typed.isEmpty()) {
                auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                if (name) {
                    name->selectAll();
                    QTest::keyClicks(name, typed);
                    QTest::keyClick(name, Qt::Key_Return);
                }
                shown.refusedAndOpen = QApplication::activeModalWidget() == dialog && dialog->isVisible();
            }
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && dialog->isAncestorOf(focus) ? focus : dialog, Qt::Key_Escape);
        });
        shown.closed = qobject_cast<QFileDialog*>(QApplication::activeModalWidget()) == nullptr;
        return shown;
    }

    // The process still holds its locks, and an outside client that opens, reads and closes the
    // database takes nothing away: the -wal stays and the program's next row reaches the file.
    void expectDatabaseKept(const char* after)
    {
        SCOPED_TRACE(after);
        EXPECT_EQ(posixLocksHeld(db()), locksBefore);
        EXPECT_EQ(posixLocksHeld(db() + "-shm"), shmLocksBefore);
        ASSERT_EQ(outsideQuery(db(), install.keyPath(), QStringLiteral("select count(*) from color_master;")), "0")
            << "the sqlcipher shell could not read the database (scripts/setup.sh installs it)";
        EXPECT_TRUE(QFileInfo::exists(db() + "-wal"));
        modDataType::Color_Master_Structure teal;
        teal.color_ID = 7;
        teal.Color_Code = QStringLiteral("COM7");
        teal.Color_Name = QStringLiteral("Teal");
        ASSERT_EQ(modDBE::Insert_Color_Master(teal), 1);
        EXPECT_EQ(outsideQuery(db(), install.keyPath(), QStringLiteral("select color_name from color_master;")),
                  "Teal");
    }

    TempInstall install{[] {
        InstallOptions o;
        o.ownerPassword = QStringLiteral("Owner9pw");
        return o;
    }()};
    ScriptedMessages messages;
    QString oldFolder;
    int locksBefore = 0;
    int shmLocksBefore = 0;
};

// ---- every file dialog of the program -----------------------------------------------------------------

struct DialogCase {
    const char* name;
    std::function<QAbstractButton*()> open;  // opens the window as a user does; its button that shows the dialog
    const char* title;
    const char* typedDatabaseName;  // a database file's name typed into the dialog
    bool showsPictures;
    std::function<bool()> unchanged;  // the window took nothing from the dialog
};

std::vector<DialogCase> dialogCases()
{
    return {
        {"CompanyLogoBrowse",
         [] {
             App::_mSubCompanyMaster_Action();
             return frmCompanyMaster::existing()->cmdBrowse;
         },
         "Open", "RSDB.rsd", true, [] { return frmCompanyMaster::existing()->imgCompanyLogo->pixmap().isNull(); }},
        {"ItemPictureBrowse",
         [] {
             frmItemMaster* card = frmItemMaster::instance();
             card->activateWindow();
             return card->cmdBrowse;
         },
         "Open", "RSDB.rsd-wal", true, [] { return !frmItemMaster::existing()->imgItem->hasImage(); }},
        {"ExportSave",
         [] {
             MenuBar1::instance()->mSubDataExport->trigger();
             return frmDataExport::existing()->cmdExport;
         },
         "Save As", "RSDB.rsd-journal", false, [] { return true; }},
        {"ImportOpen",
         [] {
             MenuBar1::instance()->mSubDataImport->trigger();
             return frmDataImport::existing()->cmdOpenFile;
         },
         "Open", "RSDB.rsd-shm", true, [] { return frmDataImport::existing()->Listbox1->ListCount() == 0; }},
    };
}

void PrintTo(const DialogCase& c, std::ostream* out)
{
    *out << c.name;
}

class EveryFileDialog : public DatabaseFileLocks, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(EveryFileDialog, ShownOnTheProgramFolderAndClosedWithEscLeavesTheDatabaseToSqlite)
{
    QAbstractButton* button = GetParam().open();
    ASSERT_TRUE(button && button->isVisible());
    const auto expected = [&](const QStringList& listed) {
        for (const QString& name : DatabaseFiles::names())
            if (listed.contains(name))
                return false;
        return listed.contains("Log") && listed.contains("shelf.png") == GetParam().showsPictures;
    };
    const ShownDialog shown = pressAndClose(button, expected);
    ASSERT_TRUE(shown.found) << "no file dialog opened";
    EXPECT_EQ(shown.title, GetParam().title);
    EXPECT_EQ(shown.folder, QDir(install.folder()).absolutePath());
    EXPECT_TRUE(shown.listedAll);
    EXPECT_TRUE(shown.listed.contains("Log")) << shown.listed.join(", ").toStdString();
    EXPECT_EQ(shown.listed.contains("shelf.png"), GetParam().showsPictures) << shown.listed.join(", ").toStdString();
    for (const QString& name : DatabaseFiles::names())
        EXPECT_FALSE(shown.listed.contains(name)) << name.toStdString();
    EXPECT_TRUE(shown.closed);
    EXPECT_TRUE(button->window()->isVisible());
    EXPECT_TRUE(messages.dialogs().empty());
    expectDatabaseKept("after the dialog");
}

TEST_P(EveryFileDialog, TypedDatabaseFileNameIsRefusedAndTheDialogStaysOpen)
{
    QAbstractButton* button = GetParam().open();
    ASSERT_TRUE(button);
    const ShownDialog shown = pressAndClose(
        button, [](const QStringList& listed) { return listed.contains("Log"); },
        QString::fromLatin1(GetParam().typedDatabaseName));
    ASSERT_TRUE(shown.found);
    EXPECT_TRUE(shown.refusedAndOpen);
    EXPECT_EQ(messages.dialogMessages(), QStringList{DatabaseFiles::refusal()});
    EXPECT_TRUE(shown.closed);
    EXPECT_TRUE(GetParam().unchanged());
    EXPECT_FALSE(QFileInfo::exists(db() + "-journal"));
    expectDatabaseKept("after the refused name");
}

INSTANTIATE_TEST_SUITE_P(Dialogs, EveryFileDialog, ::testing::ValuesIn(dialogCases()),
                         [](const ::testing::TestParamInfo<DialogCase>& info) { return info.param.name; });

// ---- paths that reach the picture and file checks without the dialog ------------------------------------

TEST_F(DatabaseFileLocks, DroppedDatabaseFilesAreRefusedBeforeTheyAreOpened)
{
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // A link with a picture's name, a hard link in another folder, the file itself.
    const QString linked = install.path("lamp.png");
    ASSERT_TRUE(QFile::link(db() + "-wal", linked));
    const QString hardLinked = elsewhere.filePath("photo.jpg");
    ASSERT_EQ(::link(QFile::encodeName(db()).constData(), QFile::encodeName(hardLinked).constData()), 0);
    const QStringList dropped{db(), db() + "-shm", linked, hardLinked};

    App::_mSubCompanyMaster_Action();
    frmCompanyMaster* company = frmCompanyMaster::existing();
    ASSERT_TRUE(company);
    frmItemMaster* card = frmItemMaster::instance();
    for (const QString& path : dropped) {
        SCOPED_TRACE(path.toStdString());
        messages.clear();
        drops::dropFile(card->imgItem, path);
        drops::dropFile(company->imgCompanyLogo, path);
        // The item well takes any file to look at its type; the logo well only names of pictures.
        const QStringList expected = FileTypes::isPictureWellFile(path)
                                         ? QStringList{DatabaseFiles::refusal(), DatabaseFiles::refusal()}
                                         : QStringList{DatabaseFiles::refusal()};
        EXPECT_EQ(messages.dialogMessages(), expected);
        EXPECT_FALSE(card->imgItem->hasImage());
        EXPECT_TRUE(company->imgCompanyLogo->pixmap().isNull());
    }
    // A picture beside them is still taken.
    drops::dropFile(card->imgItem, install.path("shelf.png"));
    EXPECT_TRUE(card->imgItem->hasImage());
    expectDatabaseKept("after the drops");
}

TEST_F(DatabaseFileLocks, ImportAndExportRefuseADatabaseFileThatReachesThem)
{
    // Answered in place of the dialogs, which refuse these names themselves.
    FileDialogs::setHook([&](FileDialogs::Purpose purpose, const QString&, const QString&) {
        return purpose == FileDialogs::Purpose::Open ? db() + "-wal" : db();
    });
    struct stat before {};
    ASSERT_EQ(::stat(QFile::encodeName(db()).constData(), &before), 0);

    MenuBar1::instance()->mSubDataImport->trigger();
    frmDataImport* import = frmDataImport::existing();
    ASSERT_TRUE(import);
    QTest::mouseClick(import->cmdOpenFile, Qt::LeftButton);
    EXPECT_EQ(messages.boxes(), QStringList{DatabaseFiles::refusal()});
    EXPECT_EQ(import->Listbox1->ListCount(), 0);

    MenuBar1::instance()->mSubDataExport->trigger();
    frmDataExport* exporting = frmDataExport::existing();
    ASSERT_TRUE(exporting);
    QTest::mouseClick(exporting->cmdExport, Qt::LeftButton);
    ASSERT_EQ(messages.dialogs().size(), 1u);
    EXPECT_EQ(messages.dialogs()[0].message, "The data could not be exported.");
    EXPECT_EQ(messages.dialogs()[0].explanation, "The file could not be written: " + DatabaseFiles::refusal());
    struct stat after {};
    ASSERT_EQ(::stat(QFile::encodeName(db()).constData(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);  // not replaced
    EXPECT_EQ(after.st_size, before.st_size);
    expectDatabaseKept("after import and export");
}

}  // namespace
