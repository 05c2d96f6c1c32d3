#include "app/App.h"
#include "app/MessageDialog_ui.h"
#include "app/modGlobal.h"
#include "support/TestEnv.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <thread>
#include <gtest/gtest.h>

namespace {

InstallOptions bareFolder(bool logFolder)
{
    InstallOptions o;
    o.createDatabase = false;
    o.open = false;
    o.logFolder = logFolder;
    return o;
}

QByteArray rawLog(const TempInstall& install)
{
    QFile f(install.folder() + "/Log/" + QDate::currentDate().toString("yyyy-MM-dd") + ".log");
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QRegularExpression kStamp(QStringLiteral("^\\d{4}-\\d{2}-\\d{2} \\d{2}:\\d{2}:\\d{2}\t"));

}  // namespace

TEST(WriteLog, EntriesAreAppendedToTheDaysFileInTheirFormat)
{
    TempInstall install(bareFolder(true));
    const QString before = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");
    EXPECT_EQ(modGlobal::WriteLog("modDBE.getTheLastInvoiceID()", "first"), 0);
    EXPECT_EQ(modGlobal::WriteLog("frmSalesInvoice.Open()", "second"), 0);
    const QString after = QDateTime::currentDateTime().toString("yyyy-MM-dd HH:mm:ss");

    const QStringList files = QDir(install.folder() + "/Log").entryList(QDir::Files);
    ASSERT_EQ(files, QStringList{QDate::currentDate().toString("yyyy-MM-dd") + ".log"});
    const QStringList lines = install.logLines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].endsWith("\tmodDBE.getTheLastInvoiceID() : first"));
    EXPECT_TRUE(lines[1].endsWith("\tfrmSalesInvoice.Open() : second"));
    for (const QString& line : lines) {
        EXPECT_TRUE(kStamp.match(line).hasMatch()) << line.toStdString();
        const QString stamp = line.left(19);
        EXPECT_GE(stamp, before);
        EXPECT_LE(stamp, after);
    }
    EXPECT_TRUE(rawLog(install).endsWith(" : second\n"));
}

TEST(WriteLog, WithoutTheLogFolderNothingIsCreated)
{
    TempInstall install(bareFolder(false));
    EXPECT_EQ(modGlobal::WriteLog("tag", "message"), 0);
    EXPECT_FALSE(QDir(install.folder() + "/Log").exists());
    EXPECT_TRUE(QDir(install.folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(WriteLog, EmptyPiecesLineEndsAndUtf8AreWrittenUnchanged)
{
    TempInstall install(bareFolder(true));
    modGlobal::WriteLog("", "");
    modGlobal::WriteLog("modDBE.x()", "Database Error: 26\n\nfile is not a database");
    modGlobal::WriteLog(QString::fromUtf8("Zoë"), QString::fromUtf8("Ærø – 東京 €"));
    const QByteArray raw = rawLog(install);
    const QList<QByteArray> parts = raw.split('\t');
    ASSERT_EQ(parts.size(), 4);  // three entries, one tab each
    EXPECT_TRUE(parts[1].startsWith(" : \n"));
    EXPECT_TRUE(parts[2].startsWith("modDBE.x() : Database Error: 26\n\nfile is not a database\n"));
    EXPECT_EQ(parts[3], QByteArray("Zo\xC3\xAB : \xC3\x86r\xC3\xB8 \xE2\x80\x93 \xE6\x9D\xB1\xE4\xBA\xAC \xE2\x82\xAC\n"));
}

TEST(WriteLog, TwoThreadsNeverInterleaveWithinAnEntry)
{
    TempInstall install(bareFolder(true));
    const QString longText(500, QLatin1Char('x'));
    auto writer = [&](const QString& tag) {
        for (int i = 0; i < 200; ++i)
            modGlobal::WriteLog(tag, longText);
    };
    std::thread a(writer, QStringLiteral("A"));
    std::thread b(writer, QStringLiteral("B"));
    a.join();
    b.join();
    const QStringList lines = install.logLines();
    ASSERT_EQ(lines.size(), 400);
    for (const QString& line : lines) {
        ASSERT_TRUE(kStamp.match(line).hasMatch());
        const QString rest = line.mid(20);
        ASSERT_TRUE(rest == "A : " + longText || rest == "B : " + longText);
    }
}

TEST(ShowMessageDialog, PassesItsTenArgumentsAndReturnsTheButtonPressed)
{
    ScriptedMessages messages;
    messages.answer(3);
    messages.answer(2);
    EXPECT_EQ(modGlobal::ShowMessageDialog(true, true, true, "Preview", "Cancel", "Print Direct", "Print the invoice ?",
                                           "Choose how", 3, 2),
              3);
    EXPECT_EQ(modGlobal::ShowMessageDialog(true, false, false, "ok", "", "", "Saved", "", 0, 1), 2);
    EXPECT_EQ(modGlobal::ShowMessageDialog(true, true, false, "Yes", "No", "", "Sure ?", "", 1, 1), 0);  // closed
    ASSERT_EQ(messages.dialogs().size(), 3u);
    const MessageDialogRequest& r = messages.dialogs()[0];
    EXPECT_TRUE(r.showAction);
    EXPECT_TRUE(r.showCancel);
    EXPECT_TRUE(r.showAlternate);
    EXPECT_EQ(r.actionCaption, "Preview");
    EXPECT_EQ(r.cancelCaption, "Cancel");
    EXPECT_EQ(r.alternateCaption, "Print Direct");
    EXPECT_EQ(r.message, "Print the invoice ?");
    EXPECT_EQ(r.explanation, "Choose how");
    EXPECT_EQ(r.icon, 3);
    EXPECT_EQ(r.defaultButton, 2);
    const MessageDialogRequest& n = messages.dialogs()[1];
    EXPECT_FALSE(n.showCancel);
    EXPECT_FALSE(n.showAlternate);
    EXPECT_EQ(n.icon, 0);
    EXPECT_EQ(n.defaultButton, 1);
    EXPECT_EQ(messages.dialogs()[2].icon, 1);
}

// ---- the real dialog behind the service ----

namespace {

struct SeenDialog {
    QStringList captions;
    QString defaultCaption;
    QString text;
    QString informative;
};

// Runs the dialog for real; `act` gets the open box once it is shown.
int runRealDialog(const std::function<void(QMessageBox&)>& act, SeenDialog& seen, bool action, bool cancel,
                  bool alternate, int defaultButton, const QString& explanation = QString())
{
    installGuiMessageService();
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        for (QAbstractButton* b : box->buttons())
            if (b->isVisible())
                seen.captions << b->text();
        if (box->defaultButton())
            seen.defaultCaption = box->defaultButton()->text();
        seen.text = box->text();
        seen.informative = box->informativeText();
        act(*box);
    });
    poll.start();
    const int result = modGlobal::ShowMessageDialog(action, cancel, alternate, "Preview", "Cancel", "Print Direct",
                                                    "Print the invoice ?", explanation, 3, defaultButton);
    MessageService::setDialogHandler([](const MessageDialogRequest&) { return 0; });
    return result;
}

QAbstractButton* buttonCaptioned(QMessageBox& box, const QString& caption)
{
    for (QAbstractButton* b : box.buttons())
        if (b->text() == caption)
            return b;
    return nullptr;
}

}  // namespace

TEST(MessageDialogUi, ShowsOnlyTheChosenButtonsAndReturnsThePressedOne)
{
    const std::pair<QString, int> presses[] = {{"Preview", 1}, {"Cancel", 2}, {"Print Direct", 3}};
    for (const auto& [caption, expected] : presses) {
        SeenDialog seen;
        const int r = runRealDialog([&](QMessageBox& box) { buttonCaptioned(box, caption)->click(); }, seen, true,
                                    true, true, 1, "Choose how");
        EXPECT_EQ(r, expected) << caption.toStdString();
        EXPECT_EQ(seen.captions.size(), 3);
        EXPECT_EQ(seen.defaultCaption, "Preview");
        EXPECT_EQ(seen.text, "Print the invoice ?");
        EXPECT_EQ(seen.informative, "Choose how");
    }
}

TEST(MessageDialogUi, HiddenCaptionsAreNeverSeenAndTheDefaultFollowsItsArgument)
{
    SeenDialog seen;
    const int r = runRealDialog([](QMessageBox& box) { buttonCaptioned(box, "Preview")->click(); }, seen, true, true,
                                false, 2);
    EXPECT_EQ(r, 1);  // the result follows the button pressed, not the default
    EXPECT_EQ(seen.captions, (QStringList{"Preview", "Cancel"}));
    EXPECT_EQ(seen.defaultCaption, "Cancel");
    EXPECT_EQ(seen.informative, "");
}

TEST(MessageDialogUi, ClosingWithoutAButtonReturnsZero)
{
    for (const bool cancelShown : {false, true}) {
        SeenDialog seen;
        const int r = runRealDialog([](QMessageBox& box) { box.close(); }, seen, true, cancelShown, false, 1);
        EXPECT_EQ(r, 0) << "cancel shown " << cancelShown;
    }
}

namespace {

// Shows a message while `front` is the active window and returns where the box stood.
QRect boxGeometryOver(QWidget& front, const std::function<void()>& showMessage)
{
    front.show();
    front.activateWindow();
    QApplication::setActiveWindow(&front);
    QCoreApplication::processEvents();
    installGuiMessageService();
    QRect seen;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        poll.stop();
        seen = box->frameGeometry();
        box->buttons().first()->click();
    });
    poll.start();
    showMessage();
    MessageService::setDialogHandler([](const MessageDialogRequest&) { return 0; });
    MessageService::setBoxHandler([](const QString&) {});
    return seen;
}

}  // namespace

TEST(MessageDialogUi, AppearsCentredOverTheActiveWindowNotTheSalesScreen)
{
    const QRect room = QGuiApplication::primaryScreen()->availableGeometry();
    QWidget salesScreen;
    salesScreen.setGeometry(room);
    salesScreen.show();
    QWidget company;
    company.setWindowTitle("Company");
    company.setGeometry(room.left() + room.width() / 2, room.top() + 40, room.width() / 2 - 20, room.height() / 2);

    const std::pair<const char*, std::function<void()>> messages[] = {
        {"dialog", [] { modGlobal::ShowMessageDialog(true, false, false, "ok", "", "", "Update complete", "", 0, 1); }},
        {"box", [] { MessageService::showBox("Please start over the invoice first"); }},
    };
    for (const auto& [kind, show] : messages) {
        const QRect box = boxGeometryOver(company, show);
        ASSERT_TRUE(box.isValid()) << kind;
        const QPoint off = box.center() - company.frameGeometry().center();
        EXPECT_LE(off.manhattanLength(), 2) << kind << ": box at " << box.x() << "," << box.y();
    }

    // A window against the screen's right edge: the box keeps whole on the screen.
    QWidget atEdge;
    atEdge.setGeometry(room.right() - 120, room.top() + 60, 120, 100);
    const QRect box = boxGeometryOver(atEdge, messages[0].second);
    ASSERT_TRUE(box.isValid());
    EXPECT_TRUE(room.contains(box)) << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
    EXPECT_EQ(box.right(), room.right());
}
