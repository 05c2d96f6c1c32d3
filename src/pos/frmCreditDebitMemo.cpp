#include "pos/frmCreditDebitMemo.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmCreditDebitMemo> g_instance;

QLineEdit* field(QWidget* parent, const char* name, bool readOnly)
{
    auto* e = new QLineEdit(parent);
    e->setObjectName(QString::fromLatin1(name));
    e->setReadOnly(readOnly);
    return e;
}
}  // namespace

frmCreditDebitMemo* frmCreditDebitMemo::instance()
{
    if (!g_instance)
        g_instance = new frmCreditDebitMemo();
    return g_instance;
}

frmCreditDebitMemo* frmCreditDebitMemo::existing()
{
    return g_instance;
}

frmCreditDebitMemo::frmCreditDebitMemo(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmCreditDebitMemo"));
    setWindowTitle(QStringLiteral("Credit/Debit Memo"));
    setFixedSize(442, 345);
    txtStatementID = field(this, "txtStatementID", true);
    txtOrgBalanceAmount = field(this, "txtOrgBalanceAmount", true);
    txtAdjustAmount = field(this, "txtAdjustAmount", false);
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("ID"), txtStatementID);
    form->addRow(QStringLiteral("Org. Balance Amount"), txtOrgBalanceAmount);
    form->addRow(QStringLiteral("Adjust Amount"), txtAdjustAmount);
}
