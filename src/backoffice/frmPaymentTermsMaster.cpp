#include "backoffice/frmPaymentTermsMaster.h"

#include <QLineEdit>

namespace {

ReferenceWindowSpec spec()
{
    ReferenceWindowSpec s;
    s.kind = modDBE::Reference::PaymentTerms;
    s.objectName = "frmPaymentTermsMaster";
    s.title = QStringLiteral("Payment Terms");
    s.word = QStringLiteral("payment term");
    s.size = QSize(710, 416);
    s.heading = QStringLiteral("Payment Term");
    s.headingPlace = QRect(247, 9, 209, 25);
    s.listPanel = QRect(20, 46, 238, 352);
    s.list = QRect(33, 60, 214, 324);
    s.editorPanel = QRect(276, 46, 416, 352);
    s.idLabel = QRect(312, 68, 50, 21);
    s.idField = QRect(393, 68, 266, 21);
    s.nameLabel = QRect(312, 109, 57, 21);
    s.nameField = QRect(394, 109, 265, 21);
    s.thirdLabel = QRect(312, 150, 79, 27);
    s.thirdField = QRect(393, 150, 266, 27);
    s.lastLabel = QRect(312, 189, 79, 27);
    s.lastField = QRect(393, 191, 266, 22);
    s.newButton = QRect(311, 308, 109, 22);
    s.processButton = QRect(432, 308, 112, 22);
    s.exitButton = QRect(556, 308, 103, 22);
    s.listName = "lbPayment_Terms_List";
    s.idName = "txtPayment_Terms_ID";
    s.nameName = "txtPayment_Terms_Name";
    s.thirdName = "txtPayment_Terms_Pay_Day";
    s.thirdCaption = QStringLiteral("Pay Days");
    s.thirdIsDays = true;
    s.showsTimeAfterInsert = false;
    s.tabOrder = {"cmdExit", "cmdProcess", "cmdNew", "txtLastUpdate", "txtPayment_Terms_Pay_Day",
                  "txtPayment_Terms_Name", "txtPayment_Terms_ID"};
    return s;
}

}  // namespace

frmPaymentTermsMaster::frmPaymentTermsMaster() : ReferenceWindow(spec())
{
    lbPayment_Terms_List = list;
    txtPayment_Terms_ID = idField;
    txtPayment_Terms_Name = nameField;
    txtPayment_Terms_Pay_Day = daysField;
}

int frmPaymentTermsMaster::setPayment_Terms_MasterCallerType(const QString& callerType)
{
    CallerTypeDesc = callerType;
    return 0;
}

int frmPaymentTermsMaster::saveRecord(bool insert, int id, double now, int paymentDays)
{
    Payment_Terms_Master.payment_terms_ID = id;
    Payment_Terms_Master.Payment_Terms_Name = txtPayment_Terms_Name->text();
    Payment_Terms_Master.payment_days = paymentDays;
    Payment_Terms_Master.Last_Update = now;
    return insert ? modDBE::Insert_Payment_Terms_Master(Payment_Terms_Master)
                  : modDBE::Update_Payment_Terms_Master(Payment_Terms_Master);
}

