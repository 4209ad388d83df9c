#include "app/dialogs/UrlPushOpenDialog.h"

#include "app/dialogs/FitText.h"
#include "app/panels/PlainText.h"
#include "app/widgets/FormGeometry.h"
#include <QEvent>

#include <QLabel>
#include <QPushButton>

namespace velmio {

UrlPushOpenDialog::UrlPushOpenDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("UrlPushOpenDialog"));
    resize(330, 119);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowOpacity(0.99);
    m_lblInfo = new QLabel(this);
    m_lblInfo->setObjectName(QStringLiteral("m_lblInfo"));
    setFormGeometry(m_lblInfo, 10, 10, 310, 41);
    m_lblInfo->setWordWrap(true);
    m_lblLink = new QLabel(this);
    m_lblLink->setObjectName(QStringLiteral("m_lblLink"));
    setFormGeometry(m_lblLink, 10, 60, 310, 21);
    m_lblLink->setTextFormat(Qt::PlainText);
    m_lblLink->setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFormAlignment(m_lblLink, Qt::AlignLeft | Qt::AlignVCenter); // an address
    m_btnYes = new QPushButton(this);
    m_btnYes->setObjectName(QStringLiteral("m_btnYes"));
    setFormGeometry(m_btnYes, 10, 90, 75, 23);
    m_btnYes->setDefault(true);
    m_btnNo = new QPushButton(this);
    m_btnNo->setObjectName(QStringLiteral("m_btnNo"));
    setFormGeometry(m_btnNo, 90, 90, 75, 23);
    connect(m_btnYes, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_btnNo, &QPushButton::clicked, this, &QDialog::reject);
    retranslate();
}

void UrlPushOpenDialog::setUrl(const QString& address, bool openable) {
    m_url = address;
    m_openable = openable;
    retranslate();
}

void UrlPushOpenDialog::setProductName(const QString& name) {
    m_productName = name;
    setWindowTitle(name);
}

void UrlPushOpenDialog::retranslate() {
    setWindowTitle(m_productName);
    m_lblLink->setText(m_lblLink->fontMetrics().elidedText(m_url, Qt::ElideMiddle, m_lblLink->width()));
    m_lblLink->setToolTip(PlainText::toolTip(m_url));
    if (m_openable) {
        m_lblInfo->setText(tr("The presenter has sent you the following link.\nDo you wish to open this link in "
                              "your browser?"));
        m_btnYes->setText(tr("Yes"));
        m_btnNo->setText(tr("No"));
        m_btnYes->show();
        moveInForm(m_btnNo, 90, 90);
    } else {
        m_lblInfo->setText(tr("The presenter has sent you the following address.\nIt is not a web page and is not "
                              "opened."));
        m_btnYes->hide();
        m_btnNo->setText(tr("OK"));
        moveInForm(m_btnNo, 10, 90);
        m_btnNo->setDefault(true);
    }
    // The question takes the lines its language needs; the address and buttons follow it.
    resizeInForm(m_lblInfo, 310, 41);
    const int down = FitText::wrappedHeight(m_lblInfo, 41) - 41;
    resizeInForm(m_lblInfo, 310, 41 + down);
    moveInForm(m_lblLink, 10, 60 + down);
    moveInForm(m_btnYes, 10, 90 + down);
    moveInForm(m_btnNo, m_openable ? 90 : 10, 90 + down);
    resize(330, 119 + down);
}

void UrlPushOpenDialog::done(int result) {
    if (!m_answered) {
        m_answered = true;
        emit answered(m_openable && result == QDialog::Accepted);
    }
    QDialog::done(result);
}

void UrlPushOpenDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
