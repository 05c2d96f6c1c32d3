#include "pos/frmSalesInvoice.h"

#include "app/MenuBar1_ui.h"

#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

namespace {
QPointer<frmSalesInvoice> g_instance;
}

frmSalesInvoice* frmSalesInvoice::instance()
{
    if (!g_instance)
        g_instance = new frmSalesInvoice();
    return g_instance;
}

frmSalesInvoice* frmSalesInvoice::existing()
{
    return g_instance;
}

frmSalesInvoice::frmSalesInvoice(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("frmSalesInvoice"));
    setWindowTitle(QStringLiteral("TAVLORA"));
    // A document window with a minimise button but neither close nor maximise button: the
    // program ends through the Quit command.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinimizeButtonHint);
    resize(1437, 734);
    setMinimumSize(1024, 550);
    setMaximumSize(32000, 32000);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::black);
    setPalette(pal);
    setAutoFillBackground(true);

    setMenuBar(MenuBar1::instance());

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralWidget"));
    auto* layout = new QVBoxLayout(central);
    lbUserName = new QLabel(central);
    lbUserName->setObjectName(QStringLiteral("lbUserName"));
    layout->addWidget(lbUserName);
    lbVendor_No = new QLabel(central);
    lbVendor_No->setObjectName(QStringLiteral("lbVendor_No"));
    lbVendor_Name = new QLabel(central);
    lbVendor_Name->setObjectName(QStringLiteral("lbVendor_Name"));
    layout->addWidget(lbVendor_No);
    layout->addWidget(lbVendor_Name);
    layout->addStretch();
    setCentralWidget(central);
}

void frmSalesInvoice::Event_Open()
{
    opened_ = true;
    lbUserName->clear();
}

void frmSalesInvoice::set_Form_Start_Over()
{
}
