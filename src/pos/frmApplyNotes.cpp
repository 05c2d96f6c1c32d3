#include "pos/frmApplyNotes.h"

#include "app/modGlobal.h"
#include "data/modDBE_booking.h"
#include "data/modDBE_invoice.h"
#include "data/modDBE_purchase_updates.h"
#include "pos/frmSalesInvoice.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmApplyNotes> g_instance;

bool sameText(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}
}  // namespace

frmApplyNotes* frmApplyNotes::instance()
{
    if (!g_instance) {
        g_instance = new frmApplyNotes();
        g_instance->show();
    }
    return g_instance;
}

frmApplyNotes* frmApplyNotes::existing()
{
    return g_instance;
}

frmApplyNotes::frmApplyNotes(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmApplyNotes"));
    setWindowTitle(QStringLiteral("Apply Notes"));
    txtNotes = new QPlainTextEdit(this);
    txtNotes->setObjectName(QStringLiteral("txtNotes"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(txtNotes);
}

int frmApplyNotes::setApplyNotesCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    frmSalesInvoice* screen = frmSalesInvoice::instance();
    auto idOf = [](const QLabel* label) { return int(modGlobal::leadingNumber(label->text())); };
    QString notes = screen->txtComment->toPlainText();
    if (sameText(callerType, "INVOICE") && !screen->lbInv_No->text().isEmpty())
        notes = modDBE::getSalesInvoiceMaster_Comments(idOf(screen->lbInv_No));
    else if (sameText(callerType, "BOOKING") && !screen->lbBkg_No->text().isEmpty())
        notes = modDBE::getBooking_Master_Comments(idOf(screen->lbBkg_No));
    else if (sameText(callerType, "PO") && !screen->lbPO_No->text().isEmpty())
        notes = modDBE::getLPO_Master_Comments(idOf(screen->lbPO_No));
    txtNotes->setPlainText(notes);
    return 0;
}
