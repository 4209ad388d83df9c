#include "app/dialogs/AccountRegistrationDialog.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/ui/IPrompts.h"
#include "app/dialogs/FitText.h"
#include "app/dialogs/IDialogServices.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomLineEdit.h"
#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QPushButton>

#include <algorithm>

namespace velmio {

namespace {

QLabel* rowLabel(QWidget* parent, const char* name, int y) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    setFormGeometry(label, 0, y, 105, 16);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

QCustomLineEdit* rowEdit(QWidget* parent, const char* name, int y) {
    auto* edit = new QCustomLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    setFormGeometry(edit, 110, y, 161, 20);
    return edit;
}

QString hexField(const QString& text) { return QString::fromLatin1(qStringToHex(text).c_str()); }

} // namespace

AccountRegistrationDialog::AccountRegistrationDialog(IDialogServices& services, QWidget* parent)
    : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("AccountRegistrationDialogClass"));
    setFixedSize(kWidth, kHeight);
    setModal(false);
    setWindowFlags(windowFlags() | Qt::CustomizeWindowHint | Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);

    m_lblQuestion = new QLabel(this);
    m_lblQuestion->setObjectName(QStringLiteral("m_lblQuestion"));
    setFormGeometry(m_lblQuestion, 10, 10, 261, 16);
    m_lblFree = new QLabel(this);
    m_lblFree->setObjectName(QStringLiteral("m_lblFree"));
    setFormGeometry(m_lblFree, 10, 36, 261, 16);
    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("m_lblInfo"));
    setFormGeometry(m_lblInfo, 10, 60, 261, 50);
    m_lblInfo->setWordWrap(true);

    m_lblFirstName = rowLabel(this, "m_lblFirstName", 130);
    m_lineFirstName = rowEdit(this, "m_lineFirstName", 128);
    m_lblLastName = rowLabel(this, "m_lblLastName", 157);
    m_lineLastName = rowEdit(this, "m_lineLastName", 155);
    m_lblEmail = rowLabel(this, "m_lblEmail", 184);
    m_lineEmail = rowEdit(this, "m_lineEmail", 182);
    m_lblPassword = rowLabel(this, "m_lblPassword", 212);
    m_linePassword = rowEdit(this, "m_linePassword", 210);
    m_linePassword->setEchoMode(QLineEdit::Password);

    m_lblErrorMsg = new QLabel(this);
    m_lblErrorMsg->setObjectName(QStringLiteral("m_lblErrorMsg"));
    setFormGeometry(m_lblErrorMsg, 7, 240, 270, 20);
    m_lblErrorMsg->setTextFormat(Qt::PlainText);
    m_lblErrorMsg->setAlignment(Qt::AlignCenter);
    m_lblErrorMsg->setStyleSheet(QStringLiteral("color: #ff0000;"));
    m_lblErrorMsg->hide();

    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    setFormGeometry(m_btnOk, 100, 270, 75, 23);
    m_btnOk->setDefault(true);
    connect(m_btnOk, &QPushButton::clicked, this, &AccountRegistrationDialog::onBtnOkClicked);

    setTabOrder(m_lineFirstName, m_lineLastName);
    setTabOrder(m_lineLastName, m_lineEmail);
    setTabOrder(m_lineEmail, m_linePassword);
    setTabOrder(m_linePassword, m_btnOk);
    retranslate();
}

void AccountRegistrationDialog::fitTexts() {
    // A longer field name widens the names' column; the fields, the texts above them and
    // the dialog grow with it. The error line widens the dialog when it needs more.
    const int dx = FitText::fitColumn({m_lblFirstName, m_lblLastName, m_lblEmail, m_lblPassword}, 105) - 105;
    for (QCustomLineEdit* edit : {m_lineFirstName, m_lineLastName, m_lineEmail, m_linePassword})
        moveInForm(edit, 110 + dx, edit->y());
    const int error = std::max(270 + dx, FitText::textWidth(m_lblErrorMsg));
    const int width = std::max(kWidth + dx, 7 + error + 6);
    const int text = width - kWidth + 261;
    m_lblQuestion->resize(text, 16);
    m_lblFree->resize(text, 16);
    m_lblInfo->resize(text, 50);
    FitText::fitWrappedLabel(m_lblInfo);
    m_lblErrorMsg->resize(width - 13, 20);
    moveInForm(m_btnOk, 100 + (width - kWidth) / 2, 270);
    setFixedSize(width, kHeight);
}

bool AccountRegistrationDialog::isValidEmail(const QString& text) {
    const int at = text.indexOf(QLatin1Char('@'));
    if (at <= 0)
        return false;
    const QString rest = text.mid(at + 1);
    if (rest.contains(QLatin1Char('@')))
        return false;
    return rest.contains(QLatin1Char('.'));
}

QString AccountRegistrationDialog::languageCode(const QString& localeName) {
    const int underscore = localeName.indexOf(QLatin1Char('_'));
    return underscore < 0 ? localeName : localeName.left(underscore);
}

void AccountRegistrationDialog::retranslate() {
    setWindowTitle(m_services.productName());
    m_lblQuestion->setText(tr("Do you want to get your own account?"));
    m_lblFree->setText(QStringLiteral("<b>") + tr("It's free!").toHtmlEscaped() + QStringLiteral("</b>"));
    m_lblInfo->setText(tr("Just enter your name and email address and then hit the OK button, and we will create a "
                          "free account for you right away. We will send you an email with your account details."));
    m_lblFirstName->setText(tr("First Name"));
    m_lblLastName->setText(tr("Last Name"));
    m_lblEmail->setText(tr("Email Address"));
    m_lblPassword->setText(tr("Password"));
    m_btnOk->setText(tr("OK"));
    fitTexts();
}

void AccountRegistrationDialog::showDialog() {
    setWindowTitle(m_services.productName());
    m_lineFirstName->clear();
    m_lineLastName->clear();
    m_lineEmail->clear();
    m_linePassword->clear();
    m_lblErrorMsg->hide();
    show();
    raise();
    activateWindow();
    setFocus();
    m_lineFirstName->setFocus();
}

void AccountRegistrationDialog::showError(const QString& text, QWidget* focus) {
    m_lblErrorMsg->setText(text);
    m_lblErrorMsg->show();
    fitTexts();
    focus->setFocus();
}

void AccountRegistrationDialog::onBtnOkClicked() {
    m_lblErrorMsg->hide();
    const QString first = m_lineFirstName->text();
    const QString last = m_lineLastName->text();
    const QString email = m_lineEmail->text();
    const QString password = m_linePassword->text();
    if (first.isEmpty())
        return showError(tr("Please enter your first name."), m_lineFirstName);
    if (last.isEmpty())
        return showError(tr("Please enter your last name."), m_lineLastName);
    if (email.isEmpty())
        return showError(tr("Please enter your email address."), m_lineEmail);
    if (!isValidEmail(email))
        return showError(tr("Please provide a valid email address."), m_lineEmail);
    if (password.isEmpty())
        return showError(tr("Please enter a password."), m_linePassword);

    m_accountEmail = email.toLower();
    RegistrationData form;
    form.firstName = hexField(first);
    form.lastName = hexField(last);
    form.email = hexField(email);
    form.password = hexField(password);
    form.language = languageCode(QLocale::system().name());
    m_services.requestAccountRegistration(form);
    accept();
}

void AccountRegistrationDialog::onRegistrationReply(const XmlNode& reply) {
    bool ok = false;
    const int status = QString::fromUtf8(reply.child("status").text.c_str()).trimmed().toInt(&ok);
    if (ok && status == 1) {
        ConfigurationManager& config = m_services.configuration();
        config.setAccountUserName(m_accountEmail);
        config.setAccountPassword(QString::fromUtf8(reply.child("password").text.c_str()));
        m_services.loadProfiles();
        QString text = tr("We have created a [appname] account for you.\nPlease check your email.");
        text.replace(QStringLiteral("[appname]"), m_services.productName());
        tellAndFinish(text);
        return;
    }
    if (ok && status == 2) {
        m_lblErrorMsg->setText(tr("The specified email address is already in use."));
        m_lblErrorMsg->show();
        show();
        raise();
        activateWindow();
        m_lineEmail->setFocus();
        return;
    }
    // Any other status (or none) ends the offer like a failed request.
    tellAndFinish(tr("Failed to create new account."));
}

void AccountRegistrationDialog::onRegistrationFailed(int) { tellAndFinish(tr("Failed to create new account.")); }

void AccountRegistrationDialog::showRegistrationFailedMessage() {
    if (IPrompts* prompts = m_services.prompts())
        prompts->showMessage(tr("Failed to create new account."), IPrompts::Ok, false, [](int) {});
}

void AccountRegistrationDialog::tellAndFinish(const QString& text) {
    const bool quit = m_quitAfter;
    m_quitAfter = false;
    IPrompts* prompts = m_services.prompts();
    if (!prompts) {
        if (quit)
            m_services.exitApplication();
        return;
    }
    IDialogServices* services = &m_services;
    prompts->showMessage(text, IPrompts::Ok, false, [services, quit](int) {
        if (quit)
            services->exitApplication();
    });
}

void AccountRegistrationDialog::finishIfQuitting() {
    if (!m_quitAfter)
        return;
    m_quitAfter = false;
    m_services.exitApplication();
}

void AccountRegistrationDialog::reject() {
    finishIfQuitting();
    QDialog::reject();
}

void AccountRegistrationDialog::closeEvent(QCloseEvent* event) {
    finishIfQuitting();
    QDialog::closeEvent(event);
}

void AccountRegistrationDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
