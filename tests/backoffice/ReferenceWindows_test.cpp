// The six reference windows driven as a user drives them: typing, clicking, the list and Esc.
#include "UserTestSupport.h"
#include "app/modGlobal.h"
#include "app/widgets/ListBox.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/frmCategoryMaster.h"
#include "backoffice/frmColorMaster.h"
#include "backoffice/frmCurrencyMaster.h"
#include "backoffice/frmCustomerCard.h"
#include "backoffice/frmFamilyMaster.h"
#include "backoffice/frmItemMaster.h"
#include "backoffice/frmPaymentTermsMaster.h"
#include "backoffice/frmSizeMaster.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using modDBE::Reference;

namespace {

struct Member {
    const char* what;
    ReferenceWindow* (*open)();
    ReferenceWindow* (*existing)();
    const char* table;
    const char* title;
    const char* failure;
    PopupMenu* (*popup)();  // the opener's pop-up that a save refills; null for payment terms
};

template <typename W>
ReferenceWindow* openWindow()
{
    return W::instance();
}

template <typename W>
ReferenceWindow* existingWindow()
{
    return W::existing();
}

PopupMenu* itemMenu(PopupMenu* frmItemMaster::*menu)
{
    frmItemMaster* card = frmItemMaster::existing();
    return card ? card->*menu : nullptr;
}

const Member kMembers[] = {
    {"category", openWindow<frmCategoryMaster>, existingWindow<frmCategoryMaster>, "category_master", "Category",
     "The category could not be saved.", [] { return itemMenu(&frmItemMaster::pmCategoryName); }},
    {"color", openWindow<frmColorMaster>, existingWindow<frmColorMaster>, "color_master", "Color",
     "The color could not be saved.", [] { return itemMenu(&frmItemMaster::pmColorName); }},
    {"size", openWindow<frmSizeMaster>, existingWindow<frmSizeMaster>, "size_master", "Size",
     "The size could not be saved.", [] { return itemMenu(&frmItemMaster::pmSizeName); }},
    {"family", openWindow<frmFamilyMaster>, existingWindow<frmFamilyMaster>, "Family_master", "Family Master",
     "The family could not be saved.", [] { return itemMenu(&frmItemMaster::pmFamilyName); }},
    {"payment term", openWindow<frmPaymentTermsMaster>, existingWindow<frmPaymentTermsMaster>, "payment_terms",
     "Payment Terms", "The payment term could not be saved.", nullptr},
    {"currency", openWindow<frmCurrencyMaster>, existingWindow<frmCurrencyMaster>, "currency_master", "Currrency",
     "The currency could not be saved.",
     [] { return frmCustomerCard::existing() ? frmCustomerCard::existing()->pmCurrencyName : nullptr; }},
};

QStringList listRows(const ListBox* list)
{
    QStringList out;
    for (int r = 0; r < list->ListCount(); ++r)
        out << list->RowCells(r).join('|');
    return out;
}

QStringList entries(const PopupMenu* menu)
{
    QStringList out;
    for (int i = 0; i < menu->ListCount(); ++i)
        out << menu->List(i);
    return out;
}

class ReferenceWindowsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(install.opened());
        addUser(1000, "owner", "Owner", "owner pw", 0);
        addUser(1001, "cash", "Cashier", "cash pw", 1);
        Session::logIn(1000, "Owner");
        for (const Member& m : kMembers)
            ASSERT_TRUE(App::RSysDB().execScript(QStringLiteral("DELETE FROM %1;").arg(QLatin1String(m.table))));
    }
    void TearDown() override
    {
        for (const Member& m : kMembers)
            if (ReferenceWindow* w = m.existing())
                w->close();
        delete frmItemMaster::existing();
        delete frmCustomerCard::existing();
        flushDeletes();
    }

    static void click(QPushButton* b) { QTest::mouseClick(b, Qt::LeftButton); }
    static void typeInto(QWidget* w, const QString& text)
    {
        if (auto* e = qobject_cast<QLineEdit*>(w))
            e->clear();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w))
            p->clear();
        QTest::keyClicks(w, text);
    }
    static QWidget* third(ReferenceWindow* w)
    {
        return w->descField ? static_cast<QWidget*>(w->descField) : w->daysField;
    }
    static int rowsOf(const char* table)
    {
        SqlStatement q = App::RSysDB().prepare(QStringLiteral("select count(*) from %1").arg(QLatin1String(table)));
        return q.next() ? q.intAt(0) : -1;
    }

    ScriptedMessages messages;
    UserSeams seams;
    TempInstall install;
};

}  // namespace

TEST_F(ReferenceWindowsTest, EachWindowInsertsThenRewritesItsRowAndRefillsTheOpener)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.what);
        ReferenceWindow* w = m.open();
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), m.title);
        EXPECT_EQ(w->list->ListCount(), 0);

        typeInto(w->nameField, "Blue");
        typeInto(third(w), "12");
        click(w->cmdProcess);
        EXPECT_TRUE(messages.boxes().isEmpty());
        EXPECT_EQ(w->idField->text(), "1000");
        EXPECT_EQ(listRows(w->list), QStringList{"1000|Blue"});
        const bool showsTime = m.popup && m.table != QLatin1String("currency_master");
        EXPECT_EQ(w->txtLastUpdate->text().size(), showsTime ? 19 : 0);
        if (m.popup) {
            ASSERT_NE(m.popup(), nullptr);
            EXPECT_EQ(entries(m.popup()), (QStringList{"N/A", "Blue"}));
            EXPECT_EQ(m.popup()->ListIndex(), 0);
        }

        // The same row is rewritten: no second row.
        typeInto(w->nameField, "Navy");
        click(w->cmdProcess);
        EXPECT_EQ(rowsOf(m.table), 1);
        EXPECT_EQ(listRows(w->list), QStringList{"1000|Navy"});
        if (m.popup) {
            EXPECT_EQ(entries(m.popup()), (QStringList{"N/A", "Navy"}));
        }

        // New, then Process: a second row under the next id.
        click(w->cmdNew);
        EXPECT_EQ(w->idField->text(), "");
        EXPECT_EQ(w->nameField->text(), "");
        typeInto(w->nameField, "Red");
        click(w->cmdProcess);
        EXPECT_EQ(w->idField->text(), "1001");
        EXPECT_EQ(listRows(w->list), (QStringList{"1000|Navy", "1001|Red"}));

        // A click on a listed row loads it into the editor.
        const QRect firstRow = w->list->visualItemRect(w->list->item(0, 1));
        QTest::mouseClick(w->list->viewport(), Qt::LeftButton, {}, firstRow.center());
        EXPECT_EQ(w->idField->text(), "1000");
        EXPECT_EQ(w->nameField->text(), "Navy");
        EXPECT_EQ(w->txtLastUpdate->text().size(), 19);

        // Esc closes the window; the next opening starts afresh with the stored rows.
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_EQ(m.existing(), nullptr);
        flushDeletes();
        ReferenceWindow* again = m.open();
        EXPECT_EQ(again->idField->text(), "");
        EXPECT_EQ(again->list->ListCount(), 2);
        again->close();
        flushDeletes();
    }
}

TEST_F(ReferenceWindowsTest, AFailedInsertLeavesTheIdEmptySoTheNextProcessInsertsAgain)
{
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.what);
        ASSERT_TRUE(App::RSysDB().execScript(
            QStringLiteral("CREATE TRIGGER refuse BEFORE INSERT ON %1 BEGIN SELECT RAISE(ABORT, 'refused'); END;")
                .arg(QLatin1String(m.table))));
        ReferenceWindow* w = m.open();
        typeInto(w->nameField, "Green");
        messages.clear();
        click(w->cmdProcess);
        EXPECT_EQ(messages.boxes(), QStringList{m.failure});
        EXPECT_EQ(w->idField->text(), "");
        EXPECT_EQ(w->txtLastUpdate->text(), "");
        EXPECT_EQ(rowsOf(m.table), 0);

        ASSERT_TRUE(App::RSysDB().execScript("DROP TRIGGER refuse;"));
        messages.clear();
        click(w->cmdProcess);
        EXPECT_TRUE(messages.boxes().isEmpty());
        EXPECT_EQ(w->idField->text(), "1000");
        EXPECT_EQ(rowsOf(m.table), 1);

        // Without its table the next id is 0, which stops the save with the same message.
        ASSERT_TRUE(App::RSysDB().execScript(QStringLiteral("DROP TABLE %1;").arg(QLatin1String(m.table))));
        click(w->cmdNew);
        typeInto(w->nameField, "Lost");
        messages.clear();
        click(w->cmdProcess);
        EXPECT_EQ(messages.boxes(), QStringList{m.failure});
        EXPECT_EQ(w->idField->text(), "");
        EXPECT_EQ(w->list->ListCount(), 0);  // the failed list statement leaves an empty list
        EXPECT_TRUE(install.logText().contains(QStringLiteral("_List() : Database Error: 1")));
        w->close();
        flushDeletes();
    }
}

TEST_F(ReferenceWindowsTest, AClosedItemCardOpensOnlyForAnAdministrator)
{
    Session::logIn(1001, "Cashier");
    ReferenceWindow* w = frmSizeMaster::instance();
    typeInto(w->nameField, "XL");
    click(w->cmdProcess);
    EXPECT_EQ(w->idField->text(), "1000");
    EXPECT_EQ(frmItemMaster::existing(), nullptr);

    // An open card is refilled for anyone.
    frmItemMaster* card = frmItemMaster::instance();
    card->show();
    card->pmSizeName->setListIndex(1);
    click(w->cmdNew);
    typeInto(w->nameField, "XXL");
    click(w->cmdProcess);
    EXPECT_EQ(entries(card->pmSizeName), (QStringList{"N/A", "XL", "XXL"}));
    EXPECT_EQ(card->pmSizeName->Text(), "N/A");

    delete card;
    Session::logIn(1000, "Owner");
    click(w->cmdProcess);
    ASSERT_NE(frmItemMaster::existing(), nullptr);
    EXPECT_TRUE(frmItemMaster::existing()->isVisible());
}

TEST_F(ReferenceWindowsTest, PayDaysAndTheCurrencySymbol)
{
    frmPaymentTermsMaster* terms = frmPaymentTermsMaster::instance();
    const struct {
        const char* typed;
        const char* message;  // "" when stored
        const char* stored;
    } kCases[] = {
        {"-1", "Payment Days cannot be smaller than 0", nullptr},
        {"99999999999", "Payment Days cannot be larger than 2147483647", nullptr},
        {"abc", "", "0"},
        {"2.7 days", "", "2"},
        {"30", "", "30"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.typed);
        click(terms->cmdNew);
        typeInto(terms->txtPayment_Terms_Name, "Net");
        typeInto(terms->txtPayment_Terms_Pay_Day, c.typed);
        messages.clear();
        click(terms->cmdProcess);
        EXPECT_EQ(messages.boxes().join(""), c.message);
        if (c.stored) {
            SqlStatement q = App::RSysDB().prepare("select payment_days from payment_terms where payment_terms_ID = ?1");
            q.bind(1, int(modGlobal::leadingNumber(terms->txtPayment_Terms_ID->text())));
            ASSERT_TRUE(q.next());
            EXPECT_EQ(q.textAt(0), c.stored);
        } else {
            EXPECT_EQ(terms->txtPayment_Terms_ID->text(), "");
            EXPECT_EQ(terms->txtPayment_Terms_Pay_Day->text(), c.typed);  // kept as typed
        }
    }
    EXPECT_EQ(rowsOf("payment_terms"), 3);

    // The symbol takes at most four characters; a save opens the customer card with "N/A" chosen.
    frmCurrencyMaster* currency = frmCurrencyMaster::instance();
    typeInto(currency->txtCurrencyName, "EURO$");
    EXPECT_EQ(currency->txtCurrencyName->text(), "EURO");
    ASSERT_EQ(frmCustomerCard::existing(), nullptr);
    click(currency->cmdProcess);
    ASSERT_NE(frmCustomerCard::existing(), nullptr);
    EXPECT_TRUE(frmCustomerCard::existing()->isVisible());
    EXPECT_EQ(frmCustomerCard::existing()->pmCurrencyName->Text(), "N/A");
    EXPECT_EQ(modDBE::getCurrencyID("EURO"), 1000);
}
