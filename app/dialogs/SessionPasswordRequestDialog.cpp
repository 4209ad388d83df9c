#include "app/dialogs/SessionPasswordRequestDialog.h"

#include "app/dialogs/ProductSite.h"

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
    m_label->setGeometry(19, 20, 231, 20);
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label2->setGeometry(20, 40, 231, 20);
    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("label_3"));
    m_label3->setGeometry(10, 81, 85, 20);
    m_label3->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtSessionID = new QCustomLineEdit(this);
    m_txtSessionID->setObjectName(QStringLiteral("m_txtSessionID"));
    m_txtSessionID->setGeometry(100, 81, 141, 20);
    m_txtSessionID->setReadOnly(true);
    m_txtSessionID->setText(sessionIdText);
    m_label4 = new QLabel(this);
    m_label4->setObjectName(QStringLiteral("label_4"));
    m_label4->setGeometry(10, 111, 85, 20);
    m_label4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_txtPassword = new QCustomLineEdit(this);
    m_txtPassword->setObjectName(QStringLiteral("m_txtPassword"));
    m_txtPassword->setGeometry(100, 111, 141, 20);
    m_txtPassword->setEchoMode(QLineEdit::Password);
    m_btnJoinSession = new QPushButton(this);
    m_btnJoinSession->setObjectName(QStringLiteral("m_btnJoinSession"));
    m_btnJoinSession->setGeometry(100, 143, 75, 23);
    m_btnJoinSession->setDefault(true);
    connect(m_btnJoinSession, &QPushButton::clicked, this, &QDialog::accept);
    retranslate();
    setFixedSize(263, 178);
}

void SessionPasswordRequestDialog::retranslate() {
    setWindowTitle(ProductSite::productName());
    m_label->setText(tr("This session is password protected."));
    m_label2->setText(tr("Please enter the session password."));
    m_label3->setText(tr("Session ID"));
    m_label4->setText(tr("Password"));
    m_btnJoinSession->setText(tr("Join Session"));
    m_btnJoinSession->resize(std::max(75, m_btnJoinSession->sizeHint().width()), 23);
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
