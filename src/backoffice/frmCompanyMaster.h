#pragma once
// The company settings window, "Company Information": the settings row (key 100) with the address
// block, the currency symbol, the logo, the default paper and the four checkout options, and the
// doors to the tax group and tax type windows. For administrators: "Process" checks the session's
// user again at the press. One instance, created on first use; its first showing reads the row;
// closing it discards it.
#include "app/widgets/ClosableWindow.h"
#include "app/widgets/SoleWindow.h"
#include "records/modDataType_company.h"

#include <QImage>
#include <QLabel>
#include <QWidget>
#include <functional>

class PaintedFrame;
class PopupMenu;
class QCheckBox;
class QLineEdit;
class QMimeData;
class QPlainTextEdit;
class QPushButton;

// The logo well: holds the picture that is stored (its pixmap), takes dropped pictures and picture
// files.
class CompanyLogoWell : public QLabel {
    Q_OBJECT
public:
    explicit CompanyLogoWell(QWidget* parent = nullptr);
    std::function<void(const QMimeData* dropped)> onDropObject;

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
};

class frmCompanyMaster : public ClosableWindow, public SoleWindow<frmCompanyMaster> {
    Q_OBJECT
    friend class SoleWindow<frmCompanyMaster>;

public:
    // ---- handlers ----
    void cmdClear_Action();
    void imgCompanyLogo_DropObject(const QMimeData* dropped);
    void cmdBrowse_Action();
    void cmdProcess_Action();
    void cmdExit_Action();
    void cmdManageTax_Action();
    void cmdManageTaxType_Action();
    void Event_Open();
    bool Event_KeyDown(int key);

    // Set by tests to answer in place of "Browse"'s open-file dialog (empty: the real dialog); the
    // answer is the chosen path, or "" when cancelled.
    static std::function<QString(QWidget* parent)> chooseLogoFile;
    // A picture file or bytes decoded in memory under an allocation limit; null when unreadable. The
    // caller has refused a database file (DatabaseFiles) first.
    static QImage readPicture(const QString& fileName);
    static QImage readPicture(const QByteArray& bytes);

    QPushButton* cmdProcess = nullptr;
    QPushButton* cmdManageTax = nullptr;      // "Tax Group"
    QPushButton* cmdManageTaxType = nullptr;  // "Tax Type"
    QPushButton* cmdExit = nullptr;
    PaintedFrame* RoundRectangle1 = nullptr;
    PaintedFrame* RoundRectangle2 = nullptr;
    PaintedFrame* RoundRectangle3 = nullptr;
    PaintedFrame* RoundRectangle4 = nullptr;
    PaintedFrame* RoundRectangle5 = nullptr;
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
    CompanyLogoWell* imgCompanyLogo = nullptr;  // the logo scaled to 68 pixels on its longer side
    QPushButton* cmdBrowse = nullptr;
    QPushButton* cmdClear = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit frmCompanyMaster(QWidget* parent = nullptr);
    void buildLayout();
    void setLogo(const QImage& picture);

    modDataType::Company_Master_Structure CompanyMaster;
    bool opened_ = false;
};
