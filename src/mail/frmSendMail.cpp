#include "mail/frmSendMail.h"

#include "app/MessageService.h"
#include "app/widgets/AnchorLayout.h"
#include "app/widgets/DialogParts.h"
#include "app/widgets/PaintedFrame.h"
#include "data/modDBE_mail.h"
#include "mail/SMTPSocket.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>

using namespace DialogParts;

namespace {

constexpr int kAccountId = 1000;
constexpr int kMessageIcon = 3;
constexpr int kFieldPixels = 12;

QPlainTextEdit* textArea(QWidget* parent, const char* name, bool scrollBars)
{
    auto* a = named(new QPlainTextEdit(parent), name);
    a->setTabChangesFocus(true);
    a->setVerticalScrollBarPolicy(scrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    a->setHorizontalScrollBarPolicy(scrollBars ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    a->setLineWrapMode(scrollBars ? QPlainTextEdit::NoWrap : QPlainTextEdit::WidgetWidth);
    setBaseColor(a, Qt::white);
    setTextColor(a, Qt::black);
    setTextPixels(a, kFieldPixels);
    return a;
}

QLabel* whiteLabel(QWidget* parent, const char* name, const QString& text, int pixels = kFieldPixels)
{
    auto* l = named(new QLabel(text, parent), name);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setTextColor(l, Qt::white);
    if (pixels > 0)
        setTextPixels(l, pixels);
    return l;
}

// The recipients of an address field, or why one of them is refused.
QString takeAddresses(const QString& text, QStringList& addresses)
{
    addresses = MailText::splitAddresses(text);
    for (const QString& a : addresses)
        if (const QString problem = MailText::addressProblem(a); !problem.isEmpty())
            return QStringLiteral("The address \"%1\" is refused: %2.").arg(a, problem);
    return QString();
}

}  // namespace

frmSendMail::frmSendMail(QWidget* parent) : ClosableWindow(parent)
{
    setObjectName(QStringLiteral("frmSendMail"));
    setWindowTitle(QStringLiteral("Send Mail"));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose, true);
    setMinimumSize(600, 400);
    buildLayout();
    soleSlot() = this;
    Event_Open();
}

void frmSendMail::buildLayout()
{
    auto* layout = new AnchorLayout(this, QSize(815, 523));
    using A = AnchorLayout;
    cmdSend = button(this, "cmdSend", QStringLiteral("Send"), QRect());
    setTextPixels(cmdSend, kFieldPixels);
    layout->add(cmdSend, QRect(341, 16, 221, 22), A::parse("TR"));
    cmdClose = button(this, "cmdClose", QStringLiteral("Exit"), QRect());
    layout->add(cmdClose, QRect(574, 16, 221, 22), A::parse("TR"));
    RoundRectangle1 = roundRect(this, "RoundRectangle1", QRect(), QColor(51, 51, 51));
    layout->add(RoundRectangle1, QRect(12, 52, 783, 432), A::parse("LTRB"));
    ProgressBar1 = named(new QProgressBar(this), "ProgressBar1");
    ProgressBar1->setRange(0, 0);
    ProgressBar1->setTextVisible(false);
    ProgressBar1->hide();
    layout->add(ProgressBar1, QRect(12, 496, 783, 12), A::parse("LRB"));

    // The rectangle's controls, in its own coordinates (window coordinates less 12, 52).
    auto* inner = new AnchorLayout(RoundRectangle1, QSize(783, 432));
    const QPoint origin(12, 52);
    auto place = [&](QWidget* w, const QRect& windowRect, const char* anchors) {
        inner->add(w, windowRect.translated(-origin), A::parse(anchors));
    };
    lbStatus = whiteLabel(RoundRectangle1, "lbStatus", QString(), 0);
    place(lbStatus, QRect(519, 62, 263, 23), "TR");
    StaticText2 = whiteLabel(RoundRectangle1, "StaticText2", QStringLiteral("To:"));
    place(StaticText2, QRect(20, 97, 50, 20), "TL");
    toAddressFld = textArea(RoundRectangle1, "toAddressFld", false);
    place(toAddressFld, QRect(82, 96, 700, 45), "TLR");
    StaticText3 = whiteLabel(RoundRectangle1, "StaticText3", QStringLiteral("CC:"));
    place(StaticText3, QRect(20, 154, 50, 20), "TL");
    ccAddressFld = textArea(RoundRectangle1, "ccAddressFld", false);
    place(ccAddressFld, QRect(82, 153, 700, 45), "TLR");
    StaticText4 = whiteLabel(RoundRectangle1, "StaticText4", QStringLiteral("Subject:"));
    place(StaticText4, QRect(20, 210, 50, 20), "TL");
    subjectFld = named(new QLineEdit(RoundRectangle1), "subjectFld");
    setBaseColor(subjectFld, Qt::white);
    setTextColor(subjectFld, Qt::black);
    setTextPixels(subjectFld, kFieldPixels);
    place(subjectFld, QRect(82, 209, 700, 23), "TLR");
    StaticText5 = whiteLabel(RoundRectangle1, "StaticText5", QStringLiteral("Body:"));
    place(StaticText5, QRect(20, 245, 50, 20), "TL");
    bodyFld = textArea(RoundRectangle1, "bodyFld", true);
    place(bodyFld, QRect(82, 244, 700, 229), "LTRB");

    setTabOrder(toAddressFld, ccAddressFld);
    setTabOrder(ccAddressFld, bodyFld);
    setTabOrder(bodyFld, subjectFld);
    for (QWidget* w : std::initializer_list<QWidget*>{toAddressFld, ccAddressFld, subjectFld, bodyFld})
        w->installEventFilter(this);

    SMTPSocket1 = new SMTPSocket(this);
    SMTPSocket1->setObjectName(QStringLiteral("SMTPSocket1"));
    SMTPSocket1->onServerError = [this](int code, const QString& line, const EmailMessage& mail) {
        guardedRun("frmSendMail.SMTPSocket1_ServerError", [&] { SMTPSocket1_ServerError(code, line, mail); });
    };
    SMTPSocket1->onMailSent = [this] { guardedRun("frmSendMail.SMTPSocket1_MailSent", [this] { SMTPSocket1_MailSent(); }); };
    SMTPSocket1->onError = [this] { guardedRun("frmSendMail.SMTPSocket1_Error", [this] { SMTPSocket1_Error(); }); };
    connect(cmdSend, &QPushButton::clicked, this,
            [this] { guardedRun("frmSendMail.cmdSend_Action", [this] { cmdSend_Action(); }); });
    connect(cmdClose, &QPushButton::clicked, this,
            [this] { guardedRun("frmSendMail.cmdClose_Action", [this] { cmdClose_Action(); }); });
}

void frmSendMail::Event_Open()
{
    if (modDBE::getEmail_Account_Config(kAccountId, EmailAccountConfig) != 1) {
        showOk(QStringLiteral("Please set the email SMTP config first"), QString(), kMessageIcon);
        // Closed for good, but not through the closing path: the window stays the instance until
        // the event loop deletes it, so the writes of a mail text that follow land in it and
        // neither show the message again nor open a window.
        closed_ = true;
        hide();
        deleteLater();
        return;
    }
    opened_ = true;
    showMaximized();
}

void frmSendMail::cmdSend_Action()
{
    SendMail();
}

void frmSendMail::cmdClose_Action()
{
    closeWindow();
}

void frmSendMail::SendMail()
{
    lbStatus->clear();
    if (toAddressFld->toPlainText().isEmpty() && ccAddressFld->toPlainText().isEmpty()) {
        showOk(QStringLiteral("Please enter the email"), QString(), kMessageIcon);
        toAddressFld->setFocus();
        return;
    }
    EmailMessage mail;
    QString problem = takeAddresses(toAddressFld->toPlainText(), mail.toAddresses);
    if (problem.isEmpty())
        problem = takeAddresses(ccAddressFld->toPlainText(), mail.ccAddresses);
    mail.fromAddress = EmailAccountConfig.From_Email.Get();
    mail.subject = subjectFld->text();
    mail.bodyPlainText = bodyFld->toPlainText();
    mail.AppendHeader(QStringLiteral("X-Mailer"), QStringLiteral("X-Mailer"));
    if (problem.isEmpty())
        problem = MailText::messageProblem(mail);
    if (problem.isEmpty())
        problem = SMTPSocket::serverNameProblem(EmailAccountConfig.Server_Name.Get());
    if (!problem.isEmpty()) {
        MessageService::showBox(QStringLiteral("Error: ") + problem);
        return;
    }

    SMTPSocket1->Address = EmailAccountConfig.Server_Name.Get();
    SMTPSocket1->Port = EmailAccountConfig.server_port;
    // Log in exactly when the account asks for it.
    const bool logIn = EmailAccountConfig.authenticate_flag == 1;
    SMTPSocket1->Username = logIn ? EmailAccountConfig.User_Name.Get() : QString();
    SMTPSocket1->Password = logIn ? EmailAccountConfig.User_Password.Get() : QString();
    SMTPSocket1->Messages.append(mail);
    ProgressBar1->show();
    cmdSend->setEnabled(false);  // one send at a time; the window stays usable
    SMTPSocket1->SendMail();
}

void frmSendMail::SMTPSocket1_ServerError(int, const QString& line, const EmailMessage&)
{
    MessageService::showBox(QStringLiteral("Error: ") + line);
}

void frmSendMail::SMTPSocket1_MailSent()
{
    ProgressBar1->hide();
    lbStatus->setText(QStringLiteral("Mail sent success"));
}

void frmSendMail::SMTPSocket1_Error()
{
    sendEnded();
}

void frmSendMail::sendEnded()
{
    ProgressBar1->hide();
    cmdSend->setEnabled(true);
}

bool frmSendMail::Event_KeyDown(int key)
{
    if (key == kEsc)
        closeWindow();
    return false;
}

void frmSendMail::keyPressEvent(QKeyEvent* event)
{
    if (guardedKey("frmSendMail.Event_KeyDown", event, [this](int key) { return Event_KeyDown(key); }))
        return;
    ClosableWindow::keyPressEvent(event);
}

bool frmSendMail::eventFilter(QObject* watched, QEvent* event)
{
    // The fields see Esc first; it closes the window from any of them.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        guardedKey("frmSendMail.Event_KeyDown", static_cast<QKeyEvent*>(event),
                   [this](int key) { return Event_KeyDown(key); });
        return true;
    }
    return ClosableWindow::eventFilter(watched, event);
}

void frmSendMail::aboutToClose()
{
    // Discarded: the next request builds a fresh window and reads the account again. A send under
    // way ends with the window's client.
    closed_ = true;
}
