#include "app/MenuBar1_ui.h"

#include "app/App.h"
#include "app/Session.h"
#include "app/widgets/HandlerGuard.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QTextEdit>

namespace {

QPointer<MenuBar1> g_instance;

enum class EditCommand { Undo, Cut, Copy, Paste, Clear, SelectAll };

QLineEdit* focusedLineEdit(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w))
        return e;
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->lineEdit();
    return nullptr;
}

bool isTextControl(QWidget* w)
{
    return focusedLineEdit(w) || qobject_cast<QTextEdit*>(w) || qobject_cast<QPlainTextEdit*>(w);
}

// The toolkit's own text commands on whatever text control has the keyboard focus.
void runEditCommand(EditCommand command)
{
    QWidget* w = QApplication::focusWidget();
    if (QLineEdit* e = focusedLineEdit(w)) {
        switch (command) {
        case EditCommand::Undo: e->undo(); break;
        case EditCommand::Cut: e->cut(); break;
        case EditCommand::Copy: e->copy(); break;
        case EditCommand::Paste: e->paste(); break;
        case EditCommand::Clear: e->del(); break;
        case EditCommand::SelectAll: e->selectAll(); break;
        }
        return;
    }
    auto apply = [command](auto* t) {
        switch (command) {
        case EditCommand::Undo: t->undo(); break;
        case EditCommand::Cut: t->cut(); break;
        case EditCommand::Copy: t->copy(); break;
        case EditCommand::Paste: t->paste(); break;
        case EditCommand::Clear: {
            QTextCursor c = t->textCursor();
            c.removeSelectedText();
            t->setTextCursor(c);
            break;
        }
        case EditCommand::SelectAll: t->selectAll(); break;
        }
    };
    if (auto* t = qobject_cast<QTextEdit*>(w))
        apply(t);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        apply(p);
}

QAction* newItem(QMenu* menu, const char* name, const QString& caption, const QString& shortcut = QString())
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty())
        a->setShortcut(QKeySequence(shortcut));
    return a;
}

QAction* newSeparator(QMenu* menu, const char* name)
{
    QAction* a = menu->addSeparator();
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QMenu* newMenu(QMenuBar* bar, QMenu* parentMenu, const char* name, const QString& caption)
{
    QMenu* m = parentMenu ? parentMenu->addMenu(caption) : bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    m->menuAction()->setObjectName(QString::fromLatin1(name));
    return m;
}

}  // namespace

MenuBar1* MenuBar1::instance()
{
    if (!g_instance)
        g_instance = new MenuBar1();
    return g_instance;
}

MenuBar1::MenuBar1(QWidget* parent) : QMenuBar(parent)
{
    setObjectName(QStringLiteral("MenuBar1"));

    FileMenu = newMenu(this, nullptr, "FileMenu", QStringLiteral("&File"));
    mSubQuit = newItem(FileMenu, "mSubQuit", QStringLiteral("Quit"), QStringLiteral("Ctrl+Q"));
    // Quit answers its shortcut from any window of the program.
    mSubQuit->setShortcutContext(Qt::ApplicationShortcut);
    mSubQuit->setMenuRole(QAction::QuitRole);

    EditMenu = newMenu(this, nullptr, "EditMenu", QStringLiteral("&Edit"));
    EditUndo = newItem(EditMenu, "EditUndo", QStringLiteral("&Undo"), QStringLiteral("Ctrl+Z"));
    UntitledMenu1 = newSeparator(EditMenu, "UntitledMenu1");
    EditCut = newItem(EditMenu, "EditCut", QStringLiteral("Cu&t"), QStringLiteral("Ctrl+X"));
    EditCopy = newItem(EditMenu, "EditCopy", QStringLiteral("&Copy"), QStringLiteral("Ctrl+C"));
    EditPaste = newItem(EditMenu, "EditPaste", QStringLiteral("&Paste"), QStringLiteral("Ctrl+V"));
    EditClear = newItem(EditMenu, "EditClear", QStringLiteral("&Delete"));
    UntitledMenu0 = newSeparator(EditMenu, "UntitledMenu0");
    EditSelectAll = newItem(EditMenu, "EditSelectAll", QStringLiteral("Select &All"), QStringLiteral("Ctrl+A"));

    mItemCompany = newMenu(this, nullptr, "mItemCompany", QStringLiteral("Company"));
    mSubCompanyMaster = newItem(mItemCompany, "mSubCompanyMaster", QStringLiteral("Company Information"));
    mSubUser = newItem(mItemCompany, "mSubUser", QStringLiteral("User"));
    CompanyData = newMenu(this, mItemCompany, "CompanyData", QStringLiteral("Data"));
    mSubDataExport = newItem(CompanyData, "mSubDataExport", QStringLiteral("Export"));
    mSubDataImport = newItem(CompanyData, "mSubDataImport", QStringLiteral("Import"));
    CompanyEmail = newMenu(this, mItemCompany, "CompanyEmail", QStringLiteral("Email"));
    mSubEmailConfig = newItem(CompanyEmail, "mSubEmailConfig", QStringLiteral("SMTP Config"));
    mSubSendEmail = newItem(CompanyEmail, "mSubSendEmail", QStringLiteral("Send Mail"));

    connect(EditUndo, &QAction::triggered, this, [] { runEditCommand(EditCommand::Undo); });
    connect(EditCut, &QAction::triggered, this, [] { runEditCommand(EditCommand::Cut); });
    connect(EditCopy, &QAction::triggered, this, [] { runEditCommand(EditCommand::Copy); });
    connect(EditPaste, &QAction::triggered, this, [] { runEditCommand(EditCommand::Paste); });
    connect(EditClear, &QAction::triggered, this, [] { runEditCommand(EditCommand::Clear); });
    connect(EditSelectAll, &QAction::triggered, this, [] { runEditCommand(EditCommand::SelectAll); });

    connect(EditMenu, &QMenu::aboutToShow, this, &MenuBar1::updateEnabling);
    connect(mItemCompany, &QMenu::aboutToShow, this, &MenuBar1::updateEnabling);

    bindCommands();
}

void MenuBar1::bindCommands()
{
    // Bound in this order: Company Information, Export, User, SMTP Config, Import, Send Mail, Quit.
    const std::pair<QAction*, void (*)()> bindings[] = {
        {mSubCompanyMaster, &App::_mSubCompanyMaster_Action},
        {mSubDataExport, &App::_mSubDataExport_Action},
        {mSubUser, &App::_mSubUser_Action},
        {mSubEmailConfig, &App::_mSubEmailConfig_Action},
        {mSubDataImport, &App::_mSubDataImport_Action},
        {mSubSendEmail, &App::_mSubSendEmail_Action},
        {mSubQuit, &App::_mSubQuit_Action},
    };
    for (const auto& [action, handler] : bindings) {
        auto* fn = handler;
        connect(action, &QAction::triggered, this, [fn] { HandlerGuard::run("MenuBar1", fn); });
    }
}

void MenuBar1::updateEnabling()
{
    const bool loggedIn = Session::isLoggedIn();
    for (QAction* a : {mSubCompanyMaster, mSubUser, mSubDataExport, mSubDataImport, mSubEmailConfig, mSubSendEmail})
        a->setEnabled(loggedIn);
    const bool text = isTextControl(QApplication::focusWidget());
    for (QAction* a : {EditUndo, EditCut, EditCopy, EditPaste, EditClear, EditSelectAll})
        a->setEnabled(text);
}
