#pragma once
// The company settings window. One instance, created on first use.
#include "app/widgets/SoleWindow.h"

#include <QWidget>

class PopupMenu;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class frmCompanyMaster : public QWidget, public SoleWindow<frmCompanyMaster> {
    Q_OBJECT
    friend class SoleWindow<frmCompanyMaster>;

public:
    QLineEdit* txtCompanyID = nullptr;  // read-only; the key when the fill found the row, else empty
    QLineEdit* txtCurrencySymbol = nullptr;  // at most 3 characters
    QLineEdit* txtCompanyName = nullptr;
    QPlainTextEdit* txtCompanyAddress = nullptr;
    QLineEdit* txtCompanyCity = nullptr;
    QLineEdit* txtCompanyCountry = nullptr;
    QLineEdit* txtCompanyState = nullptr;
    QLineEdit* txtPostal = nullptr;
    QLineEdit* txtCompanyURL = nullptr;
    QLineEdit* txtCompanyEmail = nullptr;
    QLineEdit* txtCompanyPhone = nullptr;
    QLineEdit* txtCompanyFax = nullptr;
    PopupMenu* pmReportPaperSize = nullptr;  // "A4", "A5", "72mm", "60mm"
    QCheckBox* chbShifChangeConfirm = nullptr;
    QCheckBox* chbQuickSale = nullptr;
    QCheckBox* chbCC_To_CompanyEmail = nullptr;
    QCheckBox* chbEmailToCustomer = nullptr;
    QLabel* imgCompanyLogo = nullptr;  // image well: the logo scaled to 68 pixels on its longer side
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdClear = nullptr;
    QPushButton* cmdProcess = nullptr;

private:
    explicit frmCompanyMaster(QWidget* parent = nullptr);
};
