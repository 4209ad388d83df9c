#include "app/dialogs/ConnectionFailureNotificationDialog.h"

#include "app/core/ui/IPrompts.h"
#include "app/dialogs/FitText.h"
#include "app/dialogs/PortValidator.h"
#include "app/dialogs/ProductSite.h"
#include "app/dialogs/ProgramMessageBox.h"
#include "app/dialogs/SettingsRows.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomLineEdit.h"

#include <algorithm>

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

namespace velmio {

namespace {
QLabel* fieldLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    setFormGeometry(label, geometry);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}
} // namespace

ConnectionFailureNotificationDialog::ConnectionFailureNotificationDialog(const QString& siteAddress, QWidget* parent)
    : QDialog(parent), m_site(siteAddress) {
    setObjectName(QStringLiteral("ConnectionFailureNotificationDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_lblTitle = new QLabel(this);
    m_lblTitle->setObjectName(QStringLiteral("m_lblTitle"));
    setFormGeometry(m_lblTitle, 10, 10, 271, 271);
    m_lblTitle->setTextFormat(Qt::RichText);
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblTitle->setWordWrap(true);
    connect(m_lblTitle, &QLabel::linkActivated, this, [](const QString& link) { ProductSite::openUrl(QUrl(link)); });
    m_lblProxyAddress = fieldLabel(this, "m_lblProxyAddress", QRect(10, 282, 114, 20));
    m_editProxyAddress = new QCustomLineEdit(this);
    m_editProxyAddress->setObjectName(QStringLiteral("m_editProxyAddress"));
    setFormGeometry(m_editProxyAddress, 129, 282, 141, 20);
    m_lblProxyPort = fieldLabel(this, "m_lblProxyPort", QRect(10, 310, 114, 20));
    m_editProxyPort = new QCustomLineEdit(this);
    m_editProxyPort->setObjectName(QStringLiteral("m_editProxyPort"));
    setFormGeometry(m_editProxyPort, 130, 310, 71, 20);
    m_editProxyPort->setValidator(new PortValidator(m_editProxyPort));
    m_lblProxyType = fieldLabel(this, "m_lblProxyType", QRect(10, 338, 114, 22));
    m_comboProxyType = new QComboBox(this);
    m_comboProxyType->setObjectName(QStringLiteral("m_comboProxyType"));
    setFormGeometry(m_comboProxyType, 130, 338, 140, 22);
    for (int row = 0; row < SettingsRows::ProxyRows; ++row)
        m_comboProxyType->addItem(QString(), SettingsRows::proxyTypeOfRow(row));
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    setFormGeometry(m_btnOk, 130, 370, 91, 25);
    m_btnOk->setDefault(true);
    m_lblDescription = new QLabel(this);
    m_lblDescription->setObjectName(QStringLiteral("m_lblDescription"));
    setFormGeometry(m_lblDescription, 10, 410, 271, 131);
    m_lblDescription->setTextFormat(Qt::RichText);
    m_lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDescription->setWordWrap(true);
    connect(m_lblDescription, &QLabel::linkActivated, this,
            [](const QString& link) { ProductSite::openUrl(QUrl(link)); });
    setTabOrder(m_editProxyAddress, m_editProxyPort);
    setTabOrder(m_editProxyPort, m_comboProxyType);
    setTabOrder(m_comboProxyType, m_btnOk);
    connect(m_btnOk, &QPushButton::clicked, this, &ConnectionFailureNotificationDialog::onBtnOk);
    retranslate();
}

void ConnectionFailureNotificationDialog::retranslate() {
    setWindowTitle(ProductSite::productName());
    QString failure = tr(
        "[app_name] could not connect. Please verify that you are connected to the Internet.\n<br><br>\nIf you "
        "use a personal firewall software on your computer, please ensure that [app_name] is enabled and allowed to "
        "connect to the Internet.\n<br><br>\nIf you need instructions on how to enable [app_name] in your personal "
        "firewall, please visit the following website:\n<br><br>\n<a "
        "href=\"[url_firewalls]\">[url_firewalls]</a>\n<br><br>\nIf you don't have a personal firewall, you "
        "probably work in a corporate network and [app_name] was not able to detect the proxy configuration "
        "automatically. In this case, please enter the proxy information manually.");
    failure.replace(QStringLiteral("[url_firewalls]"),
                    ProductSite::pageAddress(m_site, ProductSite::FirewallsPath).toHtmlEscaped());
    QString proxy;
    if (m_proxyFailure == IPrompts::ProxyRefused)
        proxy = tr("The proxy server refused the connection. Please check the proxy user name and password.");
    else if (m_proxyFailure == IPrompts::ProxyUnreachable)
        proxy = tr("The proxy server could not be reached. Please check the proxy address and port.");
    if (!proxy.isEmpty())
        failure = QStringLiteral("<b>") + proxy.toHtmlEscaped() + QStringLiteral("</b>\n<br><br>\n") + failure;
    m_lblTitle->setText(ProductSite::withProductName(failure));
    QString help = tr("If you do not know the proxy information for your corporate network, please contact your "
                      "system administrator or IT helpdesk.\n<br/><br/>\nIf you are still unable to connect, please "
                      "search for a solution in the Support section on our website or contact the [app_name] Support "
                      "Team.\n<br/><br/>\n<a href=\"[url_help]\">[url_help]</a>");
    help.replace(QStringLiteral("[url_help]"),
                 ProductSite::pageAddress(m_site, ProductSite::SupportPath).toHtmlEscaped());
    m_lblDescription->setText(ProductSite::withProductName(help));
    m_lblProxyAddress->setText(tr("Proxy Address"));
    m_lblProxyPort->setText(tr("Proxy Port"));
    m_lblProxyType->setText(tr("Proxy Type"));
    for (int row = 0; row < SettingsRows::ProxyRows; ++row)
        m_comboProxyType->setItemText(row, SettingsRows::proxyTypeName(row));
    m_btnOk->setText(tr("OK"));
    fitTexts();
}

void ConnectionFailureNotificationDialog::fitTexts() {
    // The form's places; a font or a translation that needs more lines pushes what follows
    // down and makes the dialog taller rather than cutting the text off, and a longer field
    // name widens its column and the dialog with it.
    const int dx = FitText::fitColumn({m_lblProxyAddress, m_lblProxyPort, m_lblProxyType}, 114) - 114;
    const int text = 271 + dx;
    const int title = std::max(271, m_lblTitle->heightForWidth(text));
    const int shift = title - 271;
    setFormGeometry(m_lblTitle, 10, 10, text, title);
    moveInForm(m_lblProxyAddress, 10, 282 + shift);
    setFormGeometry(m_editProxyAddress, 129 + dx, 282 + shift, 141, 20);
    moveInForm(m_lblProxyPort, 10, 310 + shift);
    setFormGeometry(m_editProxyPort, 130 + dx, 310 + shift, 71, 20);
    moveInForm(m_lblProxyType, 10, 338 + shift);
    setFormGeometry(m_comboProxyType, 130 + dx, 338 + shift, 140, 22);
    setFormGeometry(m_btnOk, 130 + dx, 370 + shift, 91, 25);
    const int description = std::max(131, m_lblDescription->heightForWidth(text));
    setFormGeometry(m_lblDescription, 10, 410 + shift, text, description);
    setFixedSize(288 + dx, 547 + shift + description - 131);
}

void ConnectionFailureNotificationDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

void ConnectionFailureNotificationDialog::setProxyFailure(int failure) {
    m_proxyFailure = failure;
    retranslate();
}

int ConnectionFailureNotificationDialog::proxyType() const { return m_comboProxyType->currentData().toInt(); }

int ConnectionFailureNotificationDialog::rowOfProxyType(int type) { return SettingsRows::proxyRowOfType(type); }

void ConnectionFailureNotificationDialog::selectProxyType(int type) {
    // Automatic (5) and unknown types have no row of their own.
    m_comboProxyType->setCurrentIndex(rowOfProxyType(type));
}

void ConnectionFailureNotificationDialog::onBtnOk() {
    if (proxyType() != 0) {
        QString port = m_editProxyPort->text();
        int pos = 0;
        if (m_editProxyPort->validator()->validate(port, pos) != QValidator::Acceptable) {
            QMessageBox* box = ProgramMessageBox::create(ProgramMessageBox::Sign::Information,
                                                         ProductSite::productName(),
                                                         tr("Please enter a proxy port from 1 to 65535."),
                                                         QMessageBox::Ok, this);
            box->setObjectName(QStringLiteral("portMessage"));
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->open();
            m_editProxyPort->setFocus();
            return;
        }
    }
    accept();
}

} // namespace velmio
