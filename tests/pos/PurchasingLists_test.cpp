// The purchase-order list, the vendor list, the payment-term pick list and the vendor card, opened
// from the sales screen and used with the keyboard and the mouse.
#include "LinesFixture.h"
#include "app/widgets/ClickableLabel.h"
#include "app/widgets/PopupMenu.h"
#include "app/widgets/TextField.h"
#include "backoffice/frmPaymentTermsMaster.h"
#include "backoffice/frmVendorMaster.h"
#include "data/GoodsReceiveTestData.h"

#include <QApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class PurchasingLists : public LinesTest {
protected:
    void SetUp() override
    {
        LinesTest::SetUp();
        // The modal show, without a loop of its own.
        onModal = [](QWidget* w) {
            w->setWindowModality(Qt::ApplicationModal);
            w->show();
        };
        screen->Current_Form_Type = QStringLiteral("PO");
    }
    void TearDown() override
    {
        delete frmVendorMaster::existing();
        delete frmPaymentTermsMaster::existing();
        LinesTest::TearDown();
    }

    static void addTerm(int id, const QString& name, int days)
    {
        SqlStatement q = App::RSysDB().prepare(
            "insert into payment_terms (payment_terms_ID, payment_terms_name, payment_days) values (?1, ?2, ?3)");
        q.bindAll(id, name, days);
        ASSERT_TRUE(q.exec());
    }
    static void addVendor(const QString& name, const QString& contact, int termId = 0)
    {
        modDataType::Vendor_Master_Structure v;
        v.Vendor_Name = name;
        v.Vendor_Contact_Name = contact;
        v.payment_terms_id = termId;
        ASSERT_EQ(modDBE::Insert_Vendor_Master(v), 1);
    }
    static void typeInto(QLineEdit* field, const QString& text)
    {
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }
    static void doubleClickRow(ListBox* l, int row)
    {
        const QRect r = l->visualRect(l->model()->index(row, 0));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
        QTest::mouseDClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    static QStringList column(ListBox* l, int c)
    {
        QStringList out;
        for (int r = 0; r < l->ListCount(); ++r)
            out << l->Cell(r, c);
        return out;
    }
    static QColor painted(const std::function<bool(QPainter&, int, int, const QSize&)>& paint, int row, bool* drawn)
    {
        QImage cell(20, 10, QImage::Format_RGB32);
        cell.fill(Qt::black);
        QPainter g(&cell);
        *drawn = paint(g, row, 0, cell.size());
        g.end();
        return cell.pixelColor(5, 5);
    }
};

}  // namespace

TEST_F(PurchasingLists, PurchaseOrderListSearchesInFourModesAndLoadsThePick)
{
    for (int i = 0; i < 25; ++i) {
        const int id = 1000 + i;
        grtest::addOrder(id, i % 2 ? "VEC1000" : "VEC1001", i % 2 ? "O Brien Supply" : "Acme_Tools");
        SqlStatement q = App::RSysDB().prepare("update LPO_master set LPO_Date = ?1, last_update = ?1 where LPO_identity = ?2");
        q.bindAll(QStringLiteral("2024-01-%1 10:00:00").arg(i + 1, 2, 10, QLatin1Char('0')), id);
        ASSERT_TRUE(q.exec());
    }
    grtest::addLine({.id = 1000, .orderId = 1005, .itemId = 2000, .orderedQty = 2});

    screen->lbPO_No_MouseDown(0, 0);
    QPointer<frmPO_Master_List> w = frmPO_Master_List::existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(QApplication::activeModalWidget(), w.data());
    EXPECT_EQ(w->windowTitle(), "Search Purchase Order");
    ListBox* list = w->lbPO_List;
    ASSERT_EQ(list->ListCount(), 20);
    EXPECT_EQ(list->RowCells(0), (QStringList{"1024", "2024-01-25 10:00:00", "Acme_Tools"}));
    EXPECT_EQ(list->Cell(19, 0), "1005");
    EXPECT_EQ(w->pmSearchPOBy->Text(), "By PO No");

    struct Case {
        const char* mode;
        const char* text;
        int count;
        const char* first;
    };
    const Case cases[] = {
        {"By PO No", "1005", 1, "1005"},
        {"By PO No", "LPO1005", 0, ""},
        {"By PO No", "", 0, ""},
        {"By Vendor ID", "1001", 13, "1000"},
        {"By Vendor ID", "VEC1001", 0, ""},
        {"By Vendor Name", " o'brien ", 12, "1023"},
        {"By Vendor Name", "_tools", 13, "1024"},
        {"By Vendor Name", "n_s", 0, ""},  // the underscore is a letter here, not a wildcard
        {"By Vendor Name", "", 25, "1024"},
    };
    for (const Case& c : cases) {
        w->pmSearchPOBy->setListIndex(w->pmSearchPOBy->findText(QLatin1String(c.mode)));
        typeInto(w->txtPO_Search, QString::fromUtf8(c.text));
        QTest::keyClick(w->txtPO_Search, Qt::Key_Return);
        EXPECT_EQ(list->ListCount(), c.count) << c.mode << " " << c.text;
        if (c.count > 0) {
            EXPECT_EQ(list->Cell(0, 0), c.first) << c.mode << " " << c.text;
        }
    }
    EXPECT_EQ(w->txtPO_Search->text(), "");
    typeInto(w->txtPO_Search, " o'brien ");
    QTest::keyClick(w->txtPO_Search, Qt::Key_Return);
    EXPECT_EQ(w->txtPO_Search->text(), "o brien");  // cleaned and shown back
    EXPECT_EQ(w->txtPO_Search->selectedText(), "o brien");

    // "Last 100 Records" searches at once, whatever the field holds.
    w->pmSearchPOBy->setListIndex(3);
    EXPECT_EQ(list->ListCount(), 25);

    // Return with no row picked does nothing; a double click loads the order and closes.
    list->setListIndex(-1);
    QTest::keyClick(list, Qt::Key_Return);
    EXPECT_FALSE(w.isNull());
    const int row = column(list, 0).indexOf("1005");
    doubleClickRow(list, row);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(screen->lbPO_No->text(), "1005");
    EXPECT_EQ(screen->lbVendor_No->text(), "1000");
    ASSERT_EQ(screen->lbPO_Detail_List->ListCount(), 1);
    EXPECT_EQ(screen->lbPO_Detail_List->Cell(0, 0), "1000");

    // Esc leaves the screen as it was.
    screen->lbPO_No_MouseDown(0, 0);
    w = frmPO_Master_List::existing();
    QTest::keyClick(w, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(screen->lbPO_No->text(), "1005");
}

TEST_F(PurchasingLists, VendorListSearchesAndAPurchaseOrderPickTakesTheVendorsTerm)
{
    addTerm(1000, "COD", 0);
    addTerm(1001, "Net 30", 30);
    addVendor("Default Company Name", "Nobody", 1000);  // 1000
    addVendor("Acme Tools", "Ann O'Brien", 1001);        // 1001
    addVendor("Bolt Co", "Ben", 0);                      // 1002
    screen->lbPaymentTermID->setText("1000");
    screen->lbPaymentTermName->setText("COD");

    QPointer<frmVendorMasterList> w;
    onModal = [&](QWidget* m) {
        m->setWindowModality(Qt::ApplicationModal);
        m->show();
        w = qobject_cast<frmVendorMasterList*>(m);
        ASSERT_TRUE(w);
        EXPECT_EQ(QApplication::activeModalWidget(), m);
        EXPECT_EQ(w->windowTitle(), "Vendor Search List");
        EXPECT_EQ(w->lbVendorList->ListCount(), 3);
        EXPECT_EQ(w->pmVendorSearchBy->Text(), "By Vendor ID");
        EXPECT_EQ(w->focusWidget(), w->txtSearchVendor);

        struct Case {
            const char* mode;
            const char* text;
            QStringList ids;
        };
        const Case cases[] = {
            {"By Vendor ID", "1001", {"1001"}},
            {"By Vendor ID", "abc", {}},
            {"By Vendor Name", " o'brien ", {"1001"}},
            {"By Vendor Name", "", {"1000", "1001", "1002"}},
            {"By Vendor Company", "CO", {"1000", "1002"}},
            {"By Vendor Company", "bolt", {"1002"}},
        };
        for (const Case& c : cases) {
            w->pmVendorSearchBy->setListIndex(w->pmVendorSearchBy->findText(QLatin1String(c.mode)));
            typeInto(w->txtSearchVendor, QString::fromUtf8(c.text));
            QTest::keyClick(w->txtSearchVendor, Qt::Key_Return);
            EXPECT_EQ(column(w->lbVendorList, 0), c.ids) << c.mode << " " << c.text;
        }
        // Choosing a mode alone does not search.
        w->pmVendorSearchBy->setListIndex(0);
        EXPECT_EQ(column(w->lbVendorList, 0), QStringList{"1002"});
        bool drawn = true;
        EXPECT_EQ(painted(w->lbVendorList->cellBackgroundPaint, 0, &drawn), QColor(0xF3, 0xF3, 0xF3));
        EXPECT_FALSE(drawn);

        // Return on the picked row.
        w->lbVendorList->setListIndex(0);
        QTest::keyClick(w->lbVendorList, Qt::Key_Return);
    };
    screen->lbVendor_Name_MouseDown(0, 0);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(screen->lbVendor_No->text(), "1002");
    EXPECT_EQ(screen->lbVendor_Name->text(), "Bolt Co");
    EXPECT_EQ(screen->lbPaymentTermName->text(), "COD");  // term 0: the labels stay

    onModal = [&](QWidget* m) {
        m->show();
        w = qobject_cast<frmVendorMasterList*>(m);
        doubleClickRow(w->lbVendorList, 1);
    };
    screen->lbVendor_No_MouseDown(0, 0);
    flushDeletes();
    EXPECT_EQ(screen->lbVendor_Name->text(), "Acme Tools");
    EXPECT_EQ(screen->lbPaymentTermID->text(), "1001");
    EXPECT_EQ(screen->lbPaymentTermName->text(), "Net 30");

    // Any other caller picks nothing and stays; Esc leaves.
    onModal = {};
    frmVendorMasterList* other = frmVendorMasterList::instance();
    other->setVendorListCallerType("Elsewhere");
    doubleClickRow(other->lbVendorList, 0);
    EXPECT_EQ(frmVendorMasterList::existing(), other);
    QTest::keyClick(other, Qt::Key_Escape);
    flushDeletes();
    EXPECT_EQ(frmVendorMasterList::existing(), nullptr);
    EXPECT_EQ(screen->lbVendor_Name->text(), "Acme Tools");
}

TEST_F(PurchasingLists, PaymentTermListPaintsItsRowsAndAPickSetsTheOrdersTerm)
{
    addTerm(1000, "COD", 0);
    addTerm(1001, "Net 30", 30);
    addTerm(1002, "Net 60", 60);
    screen->lbPaymentTermID->setText("1000");
    screen->lbPaymentTermName->setText("COD");

    screen->lbPaymentTermName_MouseDown(0, 0);
    QPointer<frmPaymentTermSearchList> w = frmPaymentTermSearchList::existing();
    ASSERT_TRUE(w);
    EXPECT_EQ(QApplication::activeModalWidget(), w.data());
    EXPECT_EQ(w->windowTitle(), "Payment Term List");
    ListBox* list = w->lbPaymentTermSearchList;
    ASSERT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->RowCells(1), (QStringList{"1001", "Net 30", "30"}));
    EXPECT_EQ(w->cmdPaymentTermEdit->text(), "Go to modify term");

    bool drawn = false;
    const auto paint = list->cellBackgroundPaint;
    EXPECT_EQ(painted(paint, 0, &drawn), QColor(0xF3, 0xF3, 0xF3));
    EXPECT_TRUE(drawn);
    EXPECT_EQ(painted(paint, 1, &drawn), QColor(0xFF, 0xFF, 0xFE));
    list->setListIndex(1);
    EXPECT_EQ(painted(paint, 1, &drawn), QColor(0xFF, 0x80, 0x00));

    // "Go to modify term" opens the payment-terms window beside the list, which stays as it was.
    QTest::mouseClick(w->cmdPaymentTermEdit, Qt::LeftButton);
    ASSERT_NE(frmPaymentTermsMaster::existing(), nullptr);
    EXPECT_TRUE(frmPaymentTermsMaster::existing()->isVisible());
    EXPECT_EQ(frmPaymentTermsMaster::existing()->windowTitle(), "Payment Terms");
    EXPECT_FALSE(w.isNull());
    EXPECT_EQ(list->ListCount(), 3);
    EXPECT_EQ(list->ListIndex(), 1);

    // A double click below the rows picks nothing.
    list->setListIndex(-1);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(10, list->viewport()->height() - 3));
    EXPECT_FALSE(w.isNull());

    // The term is read again when picked: its name as stored now.
    itemtest::exec("update payment_terms set payment_terms_name = 'Net 60 days' where payment_terms_ID = 1002");
    doubleClickRow(list, 2);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(screen->lbPaymentTermID->text(), "1002");
    EXPECT_EQ(screen->lbPaymentTermName->text(), "Net 60 days");

    // Exit with a row picked changes nothing.
    screen->lbPaymentTermName_MouseDown(0, 0);
    w = frmPaymentTermSearchList::existing();
    w->lbPaymentTermSearchList->setListIndex(0);
    QTest::mouseClick(w->cmdExit, Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(screen->lbPaymentTermName->text(), "Net 60 days");
}

TEST_F(PurchasingLists, VendorCardAddsAVendorThenSavesItKeepingWhatItDoesNotShow)
{
    addTerm(1000, "COD", 0);
    addTerm(1001, "Net 30", 30);
    itemtest::exec("insert into company_master (company_id, currency_symbol) values (100, '$')");
    addVendor("Default Company Name", "Nobody", 1000);

    screen->cmdVendor_MouseDown(0, 0);
    QPointer<frmVendorMaster> card = frmVendorMaster::existing();
    ASSERT_TRUE(card && card->isVisible());
    EXPECT_EQ(card->windowTitle(), "Vendor Info");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(card->focusWidget(), card->txtCompany);
    EXPECT_EQ(card->pmPaymentTerm->ListCount(), 3);
    EXPECT_EQ(card->pmPaymentTerm->Text(), "N/A");

    // An empty company name: nothing asked, nothing stored.
    QTest::mouseClick(card->cmdProcess, Qt::LeftButton);
    EXPECT_TRUE(messages.dialogs().empty());
    EXPECT_EQ(card->focusWidget(), card->txtCompany);

    QTest::keyClicks(card->txtCompany, "Smith's Supply");
    QTest::keyClicks(card->txtPhone, "555 1234");
    QTest::keyClicks(card->txtContactName, "Sam");
    card->pmPaymentTerm->setListIndex(2);
    messages.answer(2);  // Cancel first
    QTest::mouseClick(card->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(dialogs(), QStringList{"Do you want to add a new ventor ?"});
    EXPECT_EQ(itemtest::count("select count(*) from vendor_master"), 1);

    messages.clear();
    messages.answer(1);
    QTest::mouseClick(card->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(dialogs(), (QStringList{"Do you want to add a new ventor ?", "Add new record complete"}));
    EXPECT_EQ(card->lbVendorID->text(), "1001");
    const QString row = QStringLiteral(" from vendor_master where vendor_id = 1001");
    EXPECT_EQ(itemtest::value("select vendor_name" + row).toString(), "Smith s Supply");
    EXPECT_EQ(itemtest::value("select vendor_phone" + row).toString(), "555 1234");
    EXPECT_EQ(itemtest::value("select vendor_payment_terms" + row).toString(), "Net 30");
    EXPECT_EQ(itemtest::count("select payment_terms_id" + row), 1001);
    EXPECT_EQ(itemtest::value("select currency_symbol" + row).toString(), "$");
    EXPECT_EQ(itemtest::value("select company_prefix" + row).toString(), "CP");
    EXPECT_EQ(card->txtCompany->text(), "Smith's Supply");  // as typed, not reloaded

    // Figures no window keeps; then a save of the card.
    itemtest::exec("update vendor_master set vendor_balance = 75.5, vendor_credit_limit = 900, vendor_ob_amount = 12, "
                   "ap_account_no = 'AP-9', currency_code = 'USD' where vendor_id = 1001");
    typeInto(card->txtPhone, "555 9999");
    card->pmPaymentTerm->setListIndex(0);  // "N/A"
    messages.clear();
    messages.answer(1);
    QTest::mouseClick(card->cmdProcess, Qt::LeftButton);
    EXPECT_EQ(dialogs(), (QStringList{"Do you want to save ?", "Save complete"}));
    EXPECT_EQ(card->lbVendorID->text(), "1001");
    EXPECT_EQ(itemtest::value("select vendor_phone" + row).toString(), "555 9999");
    EXPECT_EQ(itemtest::value("select vendor_payment_terms" + row).toString(), "");
    EXPECT_EQ(itemtest::count("select payment_terms_id" + row), 0);
    EXPECT_DOUBLE_EQ(itemtest::value("select vendor_balance" + row).toDouble(), 75.5);
    EXPECT_DOUBLE_EQ(itemtest::value("select vendor_credit_limit" + row).toDouble(), 900);
    EXPECT_DOUBLE_EQ(itemtest::value("select vendor_ob_amount" + row).toDouble(), 12);
    EXPECT_EQ(itemtest::value("select ap_account_no" + row).toString(), "AP-9");
    EXPECT_EQ(itemtest::value("select currency_code" + row).toString(), "USD");
    EXPECT_EQ(itemtest::count("select count(*) from vendor_master"), 2);

    // New empties the card; a pick in the vendor list opened from the id loads a vendor.
    QTest::mouseClick(card->cmdNew, Qt::LeftButton);
    EXPECT_EQ(card->lbVendorID->text(), "");
    EXPECT_EQ(card->txtCompany->text(), "");
    EXPECT_EQ(card->pmPaymentTerm->Text(), "N/A");
    onModal = [&](QWidget* m) {
        m->show();
        auto* list = qobject_cast<frmVendorMasterList*>(m);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->callerType(), "VendorForm");
        doubleClickRow(list->lbVendorList, 0);
    };
    QTest::mouseClick(card->lbVendorID, Qt::LeftButton);
    flushDeletes();
    EXPECT_EQ(frmVendorMasterList::existing(), nullptr);
    EXPECT_EQ(card->lbVendorID->text(), "1000");
    EXPECT_EQ(card->txtCompany->text(), "Default Company Name");
    EXPECT_EQ(card->pmPaymentTerm->Text(), "COD");

    // Esc closes without saving; the next opening is empty.
    typeInto(card->txtCompany, "Changed");
    QTest::keyClick(card, Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(card.isNull());
    EXPECT_EQ(itemtest::value("select vendor_name from vendor_master where vendor_id = 1000").toString(),
              "Default Company Name");
    screen->cmdVendor_MouseDown(0, 0);
    EXPECT_EQ(frmVendorMaster::existing()->txtCompany->text(), "");
}
