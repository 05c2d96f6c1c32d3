#include "pos/frmApplyDisc.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmApplyDisc> g_instance;
}

frmApplyDisc* frmApplyDisc::instance()
{
    if (!g_instance)
        g_instance = new frmApplyDisc();
    return g_instance;
}

frmApplyDisc* frmApplyDisc::existing()
{
    return g_instance;
}

frmApplyDisc::frmApplyDisc(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmApplyDisc"));
    setWindowTitle(QStringLiteral("Apply Discount"));
    txtDiscountRate = new QLineEdit(this);
    txtDiscountRate->setObjectName(QStringLiteral("txtDiscountRate"));
    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Disc. Rate % :"), txtDiscountRate);
}

int frmApplyDisc::setApplyDiscountFormCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}
