#include "backoffice/frmTaxAuthorities.h"

#include <QFormLayout>
#include <QLineEdit>
#include <QPointer>

namespace {
QPointer<frmTaxAuthorities> g_instance;

template <typename W>
W* named(W* w, const char* name)
{
    w->setObjectName(QString::fromLatin1(name));
    return w;
}
}  // namespace

frmTaxAuthorities* frmTaxAuthorities::instance()
{
    if (!g_instance)
        g_instance = new frmTaxAuthorities();
    return g_instance;
}

frmTaxAuthorities* frmTaxAuthorities::existing()
{
    return g_instance;
}

frmTaxAuthorities::frmTaxAuthorities(QWidget* parent) : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmTaxAuthorities"));
    setWindowTitle(QStringLiteral("Tax Type"));

    txtCode = named(new QLineEdit(this), "txtCode");
    txtCode->setReadOnly(true);
    txtDesc = named(new QLineEdit(this), "txtDesc");
    txtTaxRate = named(new QLineEdit(this), "txtTaxRate");

    auto* form = new QFormLayout(this);
    form->addRow(QStringLiteral("Tax Code"), txtCode);
    form->addRow(QStringLiteral("Description"), txtDesc);
    form->addRow(QStringLiteral("Tax Rate (%)"), txtTaxRate);
}
