#include "app/dialogs/SessionPasswordRequestDialog.h"

#include "app/dialogs/FitText.h"
#include "app/dialogs/ProductSite.h"

#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomLineEdit.h"
#include "app/widgets/StyleClass.h"
#include <algorithm>

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace velmio {

SessionPasswordRequestDialog::SessionPasswordRequestDialog(const QString& sessionIdText, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("SessionPasswordRequestDialog"));
    setStyleClass(this, QStringLiteral("whiteBackground dialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    setFormGeometry(m_label, 19, 20, 231, 20);
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    setFormGeometry(m_label2, 20, 40, 231, 20);
    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("label_3"));
    setFormGeometry(m_label3, 10, 81, 85, 20);
    m_label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtSessionID = new QCustomLineEdit(this);
    m_txtSessionID->setObjectName(QStringLiteral("m_txtSessionID"));
    setFormGeometry(m_txtSessionID, 100, 81, 141, 20);
    m_txtSessionID->setReadOnly(true);
    m_txtSessionID->setText(sessionIdText);
    m_label4 = new QLabel(this);
    m_label4->setObjectName(QStringLiteral("label_4"));
    setFormGeometry(m_label4, 10, 111, 85, 20);
    m_label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtPassword = new QCustomLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("m_txtPassword"));
    setFormGeometry(m_txtPassword, 100, 111, 141, 20);
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_btnJoinSession = new QPushButton(this);
    m_btnJoinSession->setObjectName(QStringLiteral("m_btnJoinSession"));
    setFormGeometry(m_btnJoinSession, 100, 143, 75, 23);
    m_btnJoinSession->setDefault(true);
    connect(m_btnJoinSession, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
}

void SessionPasswordRequestDialog::retranslate() {
    setWindowTitle(ProductSite::productName());
    m_label->setText(tr("This session is password protected."));
    m_label2->setText(tr("Please enter the session password."));
    m_label3->setText(tr("Session ID"));
    m_label4->setText(tr("Password"));
    m_btnJoinSession->setText(tr("Join Session"));
    m_btnJoinSession->resize(std::max(75, m_btnJoinSession->sizeHint().width()), 23);
    // A longer field name widens its column, a longer sentence its line; the dialog grows
    // with them.
    const int dx = FitText::fitColumn({m_label3, m_label4}, 85) - 85;
    moveInForm(m_txtSessionID, 100 + dx, 81);
    moveInForm(m_txtPassword, 100 + dx, 111);
    moveInForm(m_btnJoinSession, 100 + dx, 143);
    const int text = std::max({231 + dx, FitText::textWidth(m_label), FitText::textWidth(m_label2)});
    m_label->resize(text, 20);
    m_label2->resize(text, 20);
    setFixedSize(263 + text - 231, 178);
}

QString SessionPasswordRequestDialog::password() const { return m_txtPassword->text(); }

void SessionPasswordRequestDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    m_txtPassword->setFocus();
}

void SessionPasswordRequestDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
