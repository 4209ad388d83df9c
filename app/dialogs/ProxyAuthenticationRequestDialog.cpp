#include "app/dialogs/ProxyAuthenticationRequestDialog.h"

#include "app/dialogs/FitText.h"
#include "app/dialogs/ProductSite.h"
#include "app/dialogs/ProgramMessageBox.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomLineEdit.h"
#include "app/widgets/StyleClass.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

#include <utility>

namespace velmio {

namespace {
QLabel* plainLabel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    setFormGeometry(label, geometry);
    label->setTextFormat(Qt::PlainText);
    return label;
}

QCustomLineEdit* edit(QWidget* parent, const char* name, const QRect& geometry) {
    auto* line = new QCustomLineEdit(parent);
    line->setObjectName(QString::fromLatin1(name));
    setFormGeometry(line, geometry);
    return line;
}
} // namespace

ProxyAuthenticationRequestDialog::ProxyAuthenticationRequestDialog(QWidget* parent, const QString& proxyText,
                                                                   int proxyType, bool askDomain)
    : QDialog(parent), m_askDomain(askDomain) {
    setObjectName(QStringLiteral("ProxyAuthenticationRequestDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_lblTitle = plainLabel(this, "m_lblTitle", QRect(10, 10, 290, 30));
    m_lblTitle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_lblTitle->setWordWrap(true);
    m_lblProxyInfo = plainLabel(this, "m_lblProxyInfo", QRect(10, 50, 290, 16));
    m_lblProxyInfo->setText(proxyText);
    setFormAlignment(m_lblProxyInfo, Qt::AlignLeft | Qt::AlignVCenter); // an address
    m_lblDescription = plainLabel(this, "m_lblDescription", QRect(10, 80, 290, 81));
    m_lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lblDescription->setWordWrap(true);
    m_lblProxyUsername = plainLabel(this, "m_lblProxyUsername", QRect(10, 170, 115, 20));
    m_lblProxyUsername->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editProxyUsername = edit(this, "m_editProxyUsername", QRect(130, 170, 150, 20));
    m_lblProxyPassword = plainLabel(this, "m_lblProxyPassword", QRect(10, 198, 115, 20));
    m_lblProxyPassword->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editProxyPassword = edit(this, "m_editProxyPassword", QRect(130, 198, 150, 20));
    m_editProxyPassword->setEchoMode(QLineEdit::Password);
    m_lblDomain = plainLabel(this, "m_lblDomain", QRect(10, 226, 115, 20));
    m_lblDomain->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_editDomain = edit(this, "m_editDomain", QRect(130, 226, 150, 20));
    m_btnOk = new QPushButton(this);
    setStyleClass(m_btnOk, QStringLiteral("compact"));
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    setFormGeometry(m_btnOk, 100, 266, 81, 23);
    m_btnOk->setDefault(true);
    m_btnCancel = new QPushButton(this);
    setStyleClass(m_btnCancel, QStringLiteral("compact"));
    m_btnCancel->setObjectName(QStringLiteral("m_btnCancel"));
    setFormGeometry(m_btnCancel, 190, 266, 81, 23);
    m_btnCancel->setAutoDefault(false);
    setTabOrder(m_editProxyUsername, m_editProxyPassword);
    setTabOrder(m_editProxyPassword, m_editDomain);
    setTabOrder(m_editDomain, m_btnOk);
    setTabOrder(m_btnOk, m_btnCancel);

    if (proxyType == 2) { // SOCKS4: a user name only
        m_editProxyPassword->setEnabled(false);
        m_editDomain->setEnabled(false);
    } else if (proxyType == 3) { // SOCKS5: no domain
        m_editDomain->setEnabled(false);
    }
    if (!askDomain) {
        m_lblDomain->hide();
        m_editDomain->hide();
    }
    connect(m_btnOk, &QPushButton::clicked, this, &ProxyAuthenticationRequestDialog::onBtnOk);
    connect(m_btnCancel, &QPushButton::clicked, this, &ProxyAuthenticationRequestDialog::onBtnCancel);
    retranslate();
}

void ProxyAuthenticationRequestDialog::retranslate() {
    setWindowTitle(ProductSite::productName());
    m_lblTitle->setText(tr("This proxy requires authentication"));
    m_lblDescription->setText(tr("Your proxy or Internet access is password-protected.\n\nPlease enter the name and "
                                 "password you use to connect to the Internet or log into Windows."));
    m_lblProxyUsername->setText(tr("Proxy Username"));
    m_lblProxyPassword->setText(tr("Proxy Password"));
    m_lblDomain->setText(tr("Domain"));
    m_btnOk->setText(tr("OK"));
    m_btnCancel->setText(tr("Cancel"));
    fitTexts();
}

void ProxyAuthenticationRequestDialog::fitTexts() {
    // The form's places; a longer field name widens its column and the dialog, a title or
    // description that needs more lines pushes what follows down.
    const int dx = FitText::fitColumn({m_lblProxyUsername, m_lblProxyPassword, m_lblDomain}, 115) - 115;
    const int text = 290 + dx;
    m_lblTitle->resize(text, 30);
    const int title = FitText::wrappedHeight(m_lblTitle, 30);
    m_lblTitle->resize(text, title);
    int dy = title - 30;
    setFormGeometry(m_lblProxyInfo, 10, 50 + dy, text, 16);
    setFormGeometry(m_lblDescription, 10, 80 + dy, text, 81);
    const int description = FitText::wrappedHeight(m_lblDescription, 81);
    m_lblDescription->resize(text, description);
    dy += description - 81;
    int y = 170 + dy;
    for (auto [label, edit] :
         {std::pair{m_lblProxyUsername, m_editProxyUsername}, std::pair{m_lblProxyPassword, m_editProxyPassword},
          std::pair{m_lblDomain, m_editDomain}}) {
        moveInForm(label, 10, y);
        setFormGeometry(edit, 130 + dx, y, 150, 20);
        y += 28;
    }
    moveInForm(m_btnOk, 100 + dx, 266 + dy);
    moveInForm(m_btnCancel, 190 + dx, 266 + dy);
    resize(315 + dx, 301 + dy);
}

void ProxyAuthenticationRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QString ProxyAuthenticationRequestDialog::userName() const { return m_editProxyUsername->text(); }

QString ProxyAuthenticationRequestDialog::password() const { return m_editProxyPassword->text(); }

QString ProxyAuthenticationRequestDialog::domain() const { return m_askDomain ? m_editDomain->text() : QString(); }

bool ProxyAuthenticationRequestDialog::isLatin1(const QString& text) {
    for (QChar c : text)
        if (c.unicode() > 0xff)
            return false;
    return true;
}

void ProxyAuthenticationRequestDialog::onBtnOk() {
    QCustomLineEdit* refused = nullptr;
    for (QCustomLineEdit* line : {m_editProxyUsername, m_editProxyPassword, m_editDomain})
        if (!refused && !isLatin1(line->text()))
            refused = line;
    if (refused) {
        QMessageBox* box = ProgramMessageBox::create(
            ProgramMessageBox::Sign::Information, ProductSite::productName(),
            tr("The proxy user name, password and domain can hold Western European letters only. Please check what "
               "you typed."),
            QMessageBox::Ok, this);
        box->setObjectName(QStringLiteral("latin1Message"));
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->open();
        refused->setFocus();
        return;
    }
    accept();
}

void ProxyAuthenticationRequestDialog::onBtnCancel() { reject(); }

void ProxyAuthenticationRequestDialog::reject() {
    // Every refusal answers with empty texts.
    m_editProxyUsername->clear();
    m_editProxyPassword->clear();
    m_editDomain->clear();
    QDialog::reject();
}

} // namespace velmio
