#include "backoffice/frmCompanyMaster.h"

#include "app/App.h"
#include "app/DatabaseFiles.h"
#include "app/FileTypes.h"
#include "app/modGlobal.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/FileDialog.h"
#include "app/widgets/PaintedFrame.h"
#include "app/widgets/PopupMenu.h"
#include "backoffice/AdminRights.h"
#include "backoffice/frmTaxAuthorities.h"
#include "backoffice/frmTaxMaster.h"
#include "backoffice/modDBE_company_ui.h"
#include "data/modDBE_company.h"

#include <QBuffer>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace DialogParts;

namespace {

const QColor kDark(0x33, 0x33, 0x33);
const QColor kLight(0xE6, 0xE6, 0xE6);
constexpr int kLogoSide = 68;
// A picture that would need more memory than this when decoded is refused as unreadable.
constexpr int kPictureLimitMegabytes = 128;

QLineEdit* field(QWidget* parent, const char* name, const QRect& place)
{
    auto* f = named(new QLineEdit(parent), name, place);
    setBaseColor(f, Qt::white);
    setTextColor(f, Qt::black);
    return f;
}

QImage decode(QIODevice* device)
{
    const int previous = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(kPictureLimitMegabytes);
    QImageReader reader(device);
    QImage picture = reader.read();
    QImageReader::setAllocationLimit(previous);
    return picture;
}

}  // namespace

std::function<QString(QWidget*)> frmCompanyMaster::chooseLogoFile;

QImage frmCompanyMaster::readPicture(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return QImage();
    return decode(&file);
}

QImage frmCompanyMaster::readPicture(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return decode(&buffer);
}

CompanyLogoWell::CompanyLogoWell(QWidget* parent) : QLabel(parent)
{
    setAcceptDrops(true);
    setAlignment(Qt::AlignCenter);
}

void CompanyLogoWell::dragEnterEvent(QDragEnterEvent* event)
{
    const QMimeData* m = event->mimeData();
    const bool pictureFile = m->hasUrls() && !m->urls().isEmpty() && FileTypes::isPictureWellFile(m->urls().first().toLocalFile());
    if (pictureFile || m->hasImage())
        event->acceptProposedAction();
}

void CompanyLogoWell::dropEvent(QDropEvent* event)
{
    if (onDropObject)
        onDropObject(event->mimeData());
    event->acceptProposedAction();
}

frmCompanyMaster::frmCompanyMaster(QWidget* parent) : ClosableWindow(parent, Qt::Window)
{
    setObjectName(QStringLiteral("frmCompanyMaster"));
    setWindowTitle(QStringLiteral("Company Information"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setFixedSize(855, 642);
    buildLayout();
}

void frmCompanyMaster::buildLayout()
{
    cmdProcess = button(this, "cmdProcess", QStringLiteral("Process"), QRect(20, 14, 120, 26));
    cmdManageTax = button(this, "cmdManageTax", QStringLiteral("Tax Group"), QRect(150, 14, 120, 26));
    cmdManageTaxType = button(this, "cmdManageTaxType", QStringLiteral("Tax Type"), QRect(280, 14, 120, 26));
    cmdExit = button(this, "cmdExit", QStringLiteral("Exit"), QRect(715, 14, 120, 26));

    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(20, 52, 815, 292), kDark);
    label(this, "StaticText1", QStringLiteral("Company ID"), QRect(36, 66, 120, 22), Qt::white);
    txtCompanyID = named(new QLineEdit(this), "txtCompanyID", QRect(166, 66, 120, 22));
    txtCompanyID->setReadOnly(true);
    txtCompanyID->setFrame(false);
    setBaseColor(txtCompanyID, kDark);
    setTextColor(txtCompanyID, Qt::white);
    label(this, "StaticText11", QStringLiteral("Currency Symbol (eg, US$, HK$)"), QRect(300, 66, 200, 22),
          QColor(0xFF, 0xFF, 0x66));
    txtCurrencySymbol = field(this, "txtCurrencySymbol", QRect(506, 66, 60, 22));
    txtCurrencySymbol->setMaxLength(3);
    txtCurrencySymbol->setAlignment(Qt::AlignCenter);
    setBaseColor(txtCurrencySymbol, QColor(0xFF, 0xFF, 0x00));
    label(this, "StaticText2", QStringLiteral("Company Name"), QRect(36, 100, 120, 22), Qt::white);
    txtCompanyName = field(this, "txtCompanyName", QRect(166, 100, 400, 22));
    label(this, "StaticText3", QStringLiteral("Address"), QRect(36, 134, 120, 22), Qt::white);
    txtCompanyAddress = named(new QPlainTextEdit(this), "txtCompanyAddress", QRect(166, 134, 400, 80));
    txtCompanyAddress->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtCompanyAddress->setTabChangesFocus(true);
    setBaseColor(txtCompanyAddress, Qt::white);
    setTextColor(txtCompanyAddress, Qt::black);
    label(this, "StaticText4", QStringLiteral("City/Town"), QRect(36, 226, 120, 22), Qt::white);
    txtCompanyCity = field(this, "txtCompanyCity", QRect(166, 226, 160, 22));
    label(this, "StaticText7", QStringLiteral("Country"), QRect(340, 226, 70, 22), Qt::white);
    txtCompanyCountry = field(this, "txtCompanyCountry", QRect(416, 226, 150, 22));
    label(this, "StaticText5", QStringLiteral("State/Province"), QRect(36, 260, 120, 22), Qt::white);
    txtCompanyState = field(this, "txtCompanyState", QRect(166, 260, 160, 22));
    label(this, "StaticText6", QStringLiteral("Zip/Postal Code"), QRect(340, 260, 100, 22), Qt::white);
    txtPostal = field(this, "txtPostal", QRect(446, 260, 120, 22));

    RoundRectangle3 = roundRect(this, "RoundRectangle3", QRect(580, 66, 240, 264), kLight);
    imgCompanyLogo = named(new CompanyLogoWell(this), "imgCompanyLogo", QRect(585, 76, 230, 193));
    cmdClear = button(this, "cmdClear", QStringLiteral("Clear"), QRect(600, 286, 96, 26));
    cmdBrowse = button(this, "cmdBrowse", QStringLiteral("Browse"), QRect(706, 286, 96, 26));

    RoundRectangle2 = roundRect(this, "RoundRectangle2", QRect(20, 356, 400, 96), kDark);
    label(this, "StaticText8", QStringLiteral("Company URL"), QRect(36, 370, 110, 22), Qt::white);
    txtCompanyURL = field(this, "txtCompanyURL", QRect(150, 370, 256, 22));
    label(this, "stateText9", QStringLiteral("Email"), QRect(36, 412, 110, 22), Qt::white);
    txtCompanyEmail = field(this, "txtCompanyEmail", QRect(150, 412, 256, 22));

    RoundRectangle4 = roundRect(this, "RoundRectangle4", QRect(435, 356, 400, 96), kDark);
    label(this, "StaticText9", QStringLiteral("Phone"), QRect(451, 370, 80, 22), Qt::white);
    txtCompanyPhone = field(this, "txtCompanyPhone", QRect(540, 370, 280, 22));
    label(this, "StaticText10", QStringLiteral("Fax"), QRect(451, 412, 80, 22), Qt::white);
    txtCompanyFax = field(this, "txtCompanyFax", QRect(540, 412, 280, 22));

    RoundRectangle5 = roundRect(this, "RoundRectangle5", QRect(20, 464, 815, 162), kLight);
    label(this, "StaticText12", QStringLiteral("Default Report Paper Size :"), QRect(36, 476, 180, 22), Qt::black);
    pmReportPaperSize = named(new PopupMenu(this), "pmReportPaperSize", QRect(220, 476, 120, 24));
    chbShifChangeConfirm = named(new QCheckBox(QStringLiteral("Shift confirm enable"), this), "chbShifChangeConfirm",
                                 QRect(36, 508, 340, 22));
    auto* shiftNote = label(this, "StaticText13",
                            QStringLiteral("(Need enter staff password to confirm shift for every check out)"),
                            QRect(56, 530, 340, 34), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    shiftNote->setWordWrap(true);
    chbQuickSale = named(new QCheckBox(QStringLiteral("Quick Sale Mode (3 steps to create invoice or booking)"), this),
                         "chbQuickSale", QRect(420, 508, 400, 22));
    auto* quickNote = label(this, "StaticText14",
                            QStringLiteral("(Auto add to the list after item selected, No transaction warning message, "
                                           "Direct to printer after checkout, Clear screen after check out)"),
                            QRect(440, 530, 380, 48), Qt::black, Qt::AlignLeft | Qt::AlignTop);
    quickNote->setWordWrap(true);
    chbCC_To_CompanyEmail = named(new QCheckBox(QStringLiteral("Enable CC email to Company email after check out"), this),
                                  "chbCC_To_CompanyEmail", QRect(36, 590, 370, 22));
    chbEmailToCustomer = named(new QCheckBox(QStringLiteral("Enable send email to customer after check out"), this),
                               "chbEmailToCustomer", QRect(420, 590, 400, 22));

    const QList<QWidget*> order{txtCompanyID,     txtCompanyName,  txtCompanyAddress,     txtCompanyCity,
                                txtCompanyState,  txtPostal,       txtCompanyCountry,     cmdClear,
                                imgCompanyLogo,   cmdBrowse,       txtCurrencySymbol,     txtCompanyURL,
                                txtCompanyEmail,  txtCompanyPhone, txtCompanyFax,         pmReportPaperSize,
                                chbShifChangeConfirm, chbQuickSale, chbCC_To_CompanyEmail, chbEmailToCustomer,
                                cmdProcess,       cmdExit,         cmdManageTax,          cmdManageTaxType};
    for (int i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    imgCompanyLogo->onDropObject = [this](const QMimeData* m) {
        guardedRun("frmCompanyMaster.imgCompanyLogo_DropObject", [&] { imgCompanyLogo_DropObject(m); });
    };
    connect(cmdClear, &QPushButton::clicked, this, [this] { cmdClear_Action(); });
    connect(cmdBrowse, &QPushButton::clicked, this,
            [this] { guardedRun("frmCompanyMaster.cmdBrowse", [this] { cmdBrowse_Action(); }); });
    connect(cmdProcess, &QPushButton::clicked, this,
            [this] { guardedRun("frmCompanyMaster.cmdProcess", [this] { cmdProcess_Action(); }); });
    connect(cmdExit, &QPushButton::clicked, this, [this] { cmdExit_Action(); });
    connect(cmdManageTax, &QPushButton::clicked, this, [this] { cmdManageTax_Action(); });
    connect(cmdManageTaxType, &QPushButton::clicked, this, [this] { cmdManageTaxType_Action(); });
}

void frmCompanyMaster::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (!opened_) {
        opened_ = true;
        guardedRun("frmCompanyMaster.Event_Open", [this] { Event_Open(); });
    }
}

void frmCompanyMaster::Event_Open()
{
    pmReportPaperSize->AddRows(QStringLiteral("A4,A5,72mm,60mm").split(QLatin1Char(',')));
    pmReportPaperSize->setListIndex(0);
    modDBE::setCompany_Master_Form(100);
}

void frmCompanyMaster::setLogo(const QImage& picture)
{
    const QImage thumbnail = modGlobal::GetThumbnail(picture, kLogoSide);
    if (thumbnail.isNull())
        imgCompanyLogo->clear();
    else
        imgCompanyLogo->setPixmap(QPixmap::fromImage(thumbnail));
}

void frmCompanyMaster::cmdClear_Action()
{
    imgCompanyLogo->clear();
}

void frmCompanyMaster::imgCompanyLogo_DropObject(const QMimeData* dropped)
{
    if (!dropped)
        return;
    if (dropped->hasUrls() && !dropped->urls().isEmpty()) {
        const QString file = dropped->urls().first().toLocalFile();
        if (!FileTypes::isPictureWellFile(file) || DatabaseFiles::refuseChosen(file))
            return;  // not a picture file: the well keeps its picture
        setLogo(readPicture(file));  // an unreadable picture empties the well
        return;
    }
    if (dropped->hasImage())
        setLogo(qvariant_cast<QImage>(dropped->imageData()));
}

void frmCompanyMaster::cmdBrowse_Action()
{
    const QString file =
        chooseLogoFile ? chooseLogoFile(this) : FileDialog::openFileName(this, FileTypes::browsePictureNameFilter());
    if (file.isEmpty() || !QFileInfo::exists(file) || DatabaseFiles::refuseChosen(file))
        return;
    setLogo(readPicture(file));
}

void frmCompanyMaster::cmdProcess_Action()
{
    if (!AdminRights::sessionUserIsAdministrator()) {
        showOk(AdminRights::companyRefusal());
        return;
    }
    if (txtCurrencySymbol->text().trimmed().isEmpty()) {
        showOk(QStringLiteral("Please imput the currency symbol for your country"),
               QStringLiteral("Currency symbol is used to whole system"), 0);
        txtCurrencySymbol->setFocus();
        return;
    }
    CompanyMaster = modDataType::Company_Master_Structure();
    CompanyMaster.company_ID = 100;
    CompanyMaster.Company_Prefix = "";
    CompanyMaster.Company_Name = txtCompanyName->text();
    CompanyMaster.Company_Address = txtCompanyAddress->toPlainText();
    CompanyMaster.Company_Postal = txtPostal->text();
    CompanyMaster.Company_City = txtCompanyCity->text();
    CompanyMaster.Company_State = txtCompanyState->text();
    CompanyMaster.Company_Phone = txtCompanyPhone->text();
    CompanyMaster.Company_Fax = txtCompanyFax->text();
    CompanyMaster.country_id = 0;
    CompanyMaster.System_Password = "";
    CompanyMaster.Admin_Password = "";
    CompanyMaster.Company_Email = txtCompanyEmail->text();
    CompanyMaster.WeekEnd = "";
    CompanyMaster.weekendOverTimeID = 0;
    CompanyMaster.OTCalculationMinutes = 0;
    CompanyMaster.Company_WebSite = txtCompanyURL->text();
    CompanyMaster.prefixID = chbShifChangeConfirm->isChecked() ? 1 : 0;
    CompanyMaster.initalSetup = chbQuickSale->isChecked() ? 1 : 0;
    CompanyMaster.qtyDigits = chbCC_To_CompanyEmail->isChecked() ? 1 : 0;
    CompanyMaster.pricingDigits = 0;
    CompanyMaster.amountDigits = chbEmailToCustomer->isChecked() ? 1 : 0;
    CompanyMaster.last_update = 0;
    CompanyMaster.Currency_Symbol = txtCurrencySymbol->text();
    CompanyMaster.Company_Country = txtCompanyCountry->text();
    CompanyMaster.DefaultPaperType = pmReportPaperSize->Text();

    const QImage logo = imgCompanyLogo->pixmap().toImage();
    const QString failed = QStringLiteral("The company information could not be saved.");
    if (txtCompanyID->text().isEmpty()) {
        if (modDBE::Insert_Company_Master(CompanyMaster, logo) != 1) {
            showOk(failed);  // the data layer has logged why; the next "Process" inserts again
            return;
        }
        txtCompanyID->setText(QStringLiteral("100"));
        return;
    }
    if (modDBE::Update_Company_Master(CompanyMaster, logo) != 1) {
        showOk(failed);
        return;
    }
    showOk(QStringLiteral("Update complete"));
}

void frmCompanyMaster::cmdExit_Action()
{
    closeWindow();
}

void frmCompanyMaster::cmdManageTax_Action()
{
    frmTaxMaster* w = frmTaxMaster::instance();
    w->show();
    w->raise();
}

void frmCompanyMaster::cmdManageTaxType_Action()
{
    frmTaxAuthorities* w = frmTaxAuthorities::instance();
    w->show();
    w->raise();
}

bool frmCompanyMaster::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmCompanyMaster::keyPressEvent(QKeyEvent* event)
{
    guardedKey("frmCompanyMaster.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); });
    QWidget::keyPressEvent(event);
}

