// Windows opened from the sales screen's modal lists take the user's input at once, and the list
// takes it back when they close. Real modal loops; clicks and keys go through the windows, so a
// window that a modal one blocks does not see them.
#include "EndToEndFixture.h"
#include "backoffice/frmPaymentTermSearchList.h"
#include "backoffice/frmPaymentTermsMaster.h"
#include "support/AsUser.h"

#include <QLineEdit>
#include <QPushButton>

namespace {

class ModalOpeners : public EndToEndTest {
protected:
    void SetUp() override
    {
        EndToEndTest::SetUp();
        logIn();
    }

    void toPurchaseOrder()
    {
        asuser::click(screen->cmdPO_Form);
        ASSERT_EQ(screen->Current_Form_Type, "PO");
        ASSERT_TRUE(screen->lbPaymentTermName->isVisible());
    }

    static bool activeModal(const char* name)
    {
        QWidget* m = QApplication::activeModalWidget();
        return m && m->objectName() == QLatin1String(name) && m->isActiveWindow();
    }
    static frmPaymentTermsMaster* termsWindow()
    {
        frmPaymentTermsMaster* w = frmPaymentTermsMaster::existing();
        return (w && w->isVisible() && w->isActiveWindow()) ? w : nullptr;
    }
    // Closed, and its closing finished: the focus has gone back somewhere.
    static bool termsWindowGone() { return !frmPaymentTermsMaster::existing() && QApplication::focusWidget(); }

    // The term list is the active modal window: its "Go to modify term".
    static asuser::Step goToModifyTerm()
    {
        return {[] { return activeModal("frmPaymentTermSearchList"); },
                [] { asuser::click(frmPaymentTermSearchList::existing()->cmdPaymentTermEdit); }};
    }
    // The payment-terms window takes input: a name typed into it, what it showed noted, and its
    // "Exit". Noted first: the click's event processing may already run the next step.
    static asuser::Step useTermsWindow(QStringList& seen)
    {
        return {[] { return termsWindow() != nullptr; }, [&seen] {
                    frmPaymentTermsMaster* w = frmPaymentTermsMaster::existing();
                    asuser::click(w->txtPayment_Terms_Name);
                    asuser::type(w, "Net 45");
                    seen << QStringLiteral("terms: %1, %2")
                                .arg(w->txtPayment_Terms_Name->text(), asuser::focusAndModal());
                    asuser::click(w->cmdExit);
                }};
    }
    static QString afterwards() { return asuser::visibleWindows() + QStringLiteral(", ") + asuser::focusAndModal(); }
};

}  // namespace

TEST_F(ModalOpeners, GoToModifyTermOpensAWindowThatTakesInputAndTheListTakesItBack)
{
    toPurchaseOrder();
    QStringList seen;
    const QString stuck = asuser::drive(
        {
            goToModifyTerm(),
            useTermsWindow(seen),
            {[] { return termsWindowGone(); },
             [&] {
                 seen << afterwards();
                 seen << asuser::nameOf(QApplication::focusWidget());
                 asuser::key(frmPaymentTermSearchList::existing(), Qt::Key_Escape);  // its key handler closes it
             }},
        },
        [&] { asuser::click(screen->lbPaymentTermName); }, {screen});

    EXPECT_EQ(stuck.toStdString(), "");
    EXPECT_EQ(seen.join(QStringLiteral(" | ")).toStdString(),
              "terms: Net 45, focus in frmPaymentTermsMaster, modal frmPaymentTermSearchList"
              " | frmPaymentTermSearchList,frmSalesInvoice,"
              " focus in frmPaymentTermSearchList, modal frmPaymentTermSearchList"
              " | cmdPaymentTermEdit");
    EXPECT_EQ(frmPaymentTermSearchList::existing(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), screen->txtProdSearch);
}

// The list may be left while the payment-terms window stays open; opened again, the next list
// blocks that window until its "Go to modify term" brings it up over it.
TEST_F(ModalOpeners, ATermsWindowLeftOpenJoinsTheNextListThatShowsIt)
{
    toPurchaseOrder();
    QStringList seen;
    const QString stuck = asuser::drive(
        {
            goToModifyTerm(),
            {[] { return termsWindow() != nullptr; },
             [] { asuser::click(frmPaymentTermSearchList::existing()->cmdExit); }},  // both take input
            {[] { return !frmPaymentTermSearchList::existing() && !QApplication::activeModalWidget(); },
             [&] {
                 seen << afterwards();
                 asuser::click(screen->lbPaymentTermName);
             }},
            goToModifyTerm(),
            useTermsWindow(seen),
            {[] { return termsWindowGone(); },
             [&] {
                 seen << afterwards();
                 asuser::click(frmPaymentTermSearchList::existing()->cmdExit);
             }},
        },
        [&] { asuser::click(screen->lbPaymentTermName); }, {screen});

    EXPECT_EQ(stuck.toStdString(), "");
    EXPECT_EQ(seen.join(QStringLiteral(" | ")).toStdString(),
              "frmPaymentTermsMaster,frmSalesInvoice, focus in frmSalesInvoice, modal none"
              " | terms: Net 45, focus in frmPaymentTermsMaster, modal frmPaymentTermSearchList"
              " | frmPaymentTermSearchList,frmSalesInvoice,"
              " focus in frmPaymentTermSearchList, modal frmPaymentTermSearchList");
}
