#include "backoffice/ReferenceWindow_ui.h"

#include "app/MessageService.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/AdminRights.h"
#include "backoffice/frmItemMaster.h"
#include "data/DbeSupport.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <limits>

using namespace DialogParts;

namespace {

QLineEdit* readOnlyField(QWidget* parent, const char* name, const QRect& place)
{
    auto* f = named(new QLineEdit(parent), name, place);
    f->setReadOnly(true);
    setBaseColor(f, QColor(0xE6, 0xE6, 0xE6));
    return f;
}

}  // namespace

ReferenceWindow::ReferenceWindow(const ReferenceWindowSpec& spec) : ClosableDialog(nullptr), spec_(spec)
{
    setObjectName(QString::fromLatin1(spec.objectName));
    setWindowTitle(spec.title);
    if (spec.documentFrame)
        setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    else
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(spec.size);
    buildLayout();
    show();
    Event_Open();
}

void ReferenceWindow::buildLayout()
{
    const ReferenceWindowSpec& s = spec_;
    if (!s.heading.isEmpty()) {
        StaticText5 = label(this, "StaticText5", s.heading, s.headingPlace, Qt::black, Qt::AlignCenter);
        RoundRectangle1 = roundRect(this, "RoundRectangle1", s.listPanel, QColor(0x4C, 0x4C, 0x4C));
        RoundRectangle2 = roundRect(this, "RoundRectangle2", s.editorPanel, QColor(0xE6, 0xE6, 0xE6));
        RoundRectangle2->setBorder(Qt::black, 1);
    }
    list = named(new ListBox(2, this), s.listName, s.list);
    list->setHeadings(QStringLiteral("ID\t") + s.nameCaption);
    list->setColumnWidths(QStringLiteral("30%,70%"));
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    StaticText1 = label(this, "StaticText1", QStringLiteral("ID"), s.idLabel, Qt::black);
    idField = readOnlyField(this, s.idName, s.idField);
    StaticText2 = label(this, "StaticText2", s.nameCaption, s.nameLabel, Qt::black);
    nameField = named(new QLineEdit(this), s.nameName, s.nameField);
    if (s.nameMaxLength > 0)
        nameField->setMaxLength(s.nameMaxLength);
    StaticText3 = label(this, "StaticText3", s.thirdCaption, s.thirdLabel, Qt::black);
    if (s.thirdIsDays) {
        daysField = named(new QLineEdit(this), s.thirdName, s.thirdField);
    } else {
        descField = named(new QPlainTextEdit(this), s.thirdName, s.thirdField);
        descField->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        descField->setTabChangesFocus(true);
    }
    StaticText4 = label(this, "StaticText4", QStringLiteral("Last Update"), s.lastLabel, Qt::black);
    txtLastUpdate = readOnlyField(this, "txtLastUpdate", s.lastField);
    cmdNew = button(this, "cmdNew", QStringLiteral("New"), s.newButton);
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), s.processButton);
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), s.exitButton);

    QWidget* previous = nullptr;
    for (const char* name : s.tabOrder) {
        auto* w = findChild<QWidget*>(QString::fromLatin1(name));
        if (previous && w)
            setTabOrder(previous, w);
        if (w)
            previous = w;
    }

    const QColor even = s.evenRows;
    list->cellBackgroundPaint = [even](QPainter& g, int row, int, const QSize& cell) {
        if (row % 2 == 0)
            g.fillRect(QRect(QPoint(0, 0), cell), even);
        return false;
    };
    list->onChange = [this] { guardedRun("ReferenceWindow.list_Change", [this] { list_Change(); }); };
    list->onDoubleClick = [this] { guardedRun("ReferenceWindow.list_DoubleClick", [this] { list_Change(); }); };
    connect(cmdNew, &QPushButton::clicked, this, [this] { guardedRun("ReferenceWindow.cmdNew", [this] { cmdNew_Action(); }); });
    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guardedRun("ReferenceWindow.cmdProcess", [this] { cmdProcess_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
}

void ReferenceWindow::Event_Open()
{
    ReloadList();
}

int ReferenceWindow::ReloadList()
{
    std::vector<QStringList> rows;
    const int read = modDBE::readReferenceList(spec_.kind, rows);
    list->DeleteAllRows();
    for (const QStringList& cells : rows)
        list->AddRow(cells);
    return read == 1 ? 1 : 0;
}

void ReferenceWindow::ClearForm()
{
    idField->clear();
    nameField->clear();
    if (descField)
        descField->clear();
    if (daysField)
        daysField->clear();
    txtLastUpdate->clear();
}

void ReferenceWindow::showRow(const modDBE::ReferenceFormRow& row)
{
    idField->setText(QString::number(row.id));
    nameField->setText(row.name);
    if (descField)
        descField->setPlainText(row.third);
    if (daysField)
        daysField->setText(row.third);
    txtLastUpdate->setText(row.lastUpdate);
}

QString ReferenceWindow::thirdText() const
{
    return descField ? descField->toPlainText() : daysField->text();
}

void ReferenceWindow::cmdNew_Action()
{
    ClearForm();
}

void ReferenceWindow::cmdExit_Action()
{
    closeWindow();
}

void ReferenceWindow::list_Change()
{
    const int row = list->ListIndex();
    if (row < 0)
        return;  // a refill or a cleared selection loads nothing
    ReferenceWindows::loadRow(spec_.kind, DbeSupport::wholeNumber(list->Cell(row, 0)));
}

void ReferenceWindow::cmdProcess_Action()
{
    int paymentDays = 0;
    if (spec_.thirdIsDays) {
        const double days = modGlobal::leadingNumber(daysField->text());
        if (days < 0) {
            MessageService::showBox(QStringLiteral("Payment Days cannot be smaller than 0"));
            return;
        }
        if (days > double(std::numeric_limits<qint32>::max())) {
            MessageService::showBox(QStringLiteral("Payment Days cannot be larger than 2147483647"));
            return;
        }
        paymentDays = int(days);  // a fraction of a day is cut
    }
    const double now = modGlobal::nowSeconds();
    bool saved = false;
    if (idField->text().isEmpty()) {
        const int id = modDBE::nextReferenceId(spec_.kind);
        // 0 is the next-id lookup's failure, never an id: items store 0 for "none".
        saved = id > 0 && saveRecord(true, id, now, paymentDays) == 1;
        ReloadList();
        if (saved) {
            idField->setText(QString::number(id));
            if (spec_.showsTimeAfterInsert)
                txtLastUpdate->setText(modGlobal::toSqlDateTime(now));
        }
    } else {
        saved = saveRecord(false, DbeSupport::wholeNumber(idField->text()), now, paymentDays) == 1;
        ReloadList();
    }
    if (!saved)
        MessageService::showBox(QStringLiteral("The %1 could not be saved.").arg(spec_.word));
    refillOpenerPopup();
}

bool ReferenceWindow::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void ReferenceWindow::keyPressEvent(QKeyEvent* event)
{
    guardedKey("ReferenceWindow.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    if (!swallowReturnAndEsc(event))
        QDialog::keyPressEvent(event);
}


namespace ReferenceWindows {

void fillPopup(PopupMenu* menu, const QStringList& names)
{
    menu->DeleteAllRows();
    menu->AddRow(QStringLiteral("N/A"));
    menu->AddRows(names);
    menu->setListIndex(0);
}

void refillItemCardPopup(modDBE::Reference kind, PopupMenu* (*menuOf)(frmItemMaster*))
{
    QStringList names;
    if (modDBE::readReferenceNames(kind, names) != 1 || names.isEmpty())
        return;
    frmItemMaster* card = frmItemMaster::existing();
    if (!card) {
        if (!AdminRights::sessionUserIsAdministrator())
            return;
        card = frmItemMaster::instance();
        card->show();
    }
    fillPopup(menuOf(card), names);
}

}  // namespace ReferenceWindows
