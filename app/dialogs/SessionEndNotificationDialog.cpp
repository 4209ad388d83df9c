#include "app/dialogs/SessionEndNotificationDialog.h"

#include "app/dialogs/ProductSite.h"
#include "app/widgets/FormGeometry.h"

#include <algorithm>

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace velmio {

namespace {
constexpr int kHeightWithoutOffer = 66; // the OK button's bottom (56) and a margin
} // namespace

SessionEndNotificationDialog::SessionEndNotificationDialog(const QString& siteAddress, QWidget* parent)
    : QDialog(parent), m_site(siteAddress) {
    setObjectName(QStringLiteral("SessionEndNotificationDialog"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    setFormGeometry(m_label, 10, 10, 240, 16);
    m_btnOk = new QPushButton(this);
    m_btnOk->setObjectName(QStringLiteral("m_btnOk"));
    setFormGeometry(m_btnOk, 10, 33, 75, 23);
    m_btnOk->setDefault(true);
    m_lblTrialOffer = new QLabel(this);
    m_lblTrialOffer->setObjectName(QStringLiteral("m_lblTrialOffer"));
    setFormGeometry(m_lblTrialOffer, 10, 60, 241, 71);
    m_lblTrialOffer->setWordWrap(true);
    m_lblTrialOffer->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_lnkTrial = new QLabel(this);
    m_lnkTrial->setObjectName(QStringLiteral("m_lnkTrial"));
    setFormGeometry(m_lnkTrial, 10, 130, 281, 20);
    m_lnkTrial->setTextFormat(Qt::RichText);
    setFormAlignment(m_lnkTrial, Qt::AlignLeft | Qt::AlignVCenter); // an address
    connect(m_lnkTrial, &QLabel::linkActivated, this, [](const QString& link) { ProductSite::openUrl(QUrl(link)); });
    connect(m_btnOk, &QPushButton::clicked, this, &SessionEndNotificationDialog::onBtnOk);
    retranslate();
}

QString SessionEndNotificationDialog::linkAddress() const {
    return ProductSite::pageAddress(m_site, ProductSite::FreeDownloadPath);
}

void SessionEndNotificationDialog::retranslate() {
    setWindowTitle(tr("Session ended"));
    m_label->setText(tr("The session has ended."));
    m_btnOk->setText(tr("OK"));
    const QString url = linkAddress();
    QString title = url;
    const int scheme = url.indexOf(QStringLiteral("http://"));
    if (scheme >= 0)
        title = url.mid(scheme + 7);
    QString link = QStringLiteral("<a href=\"[url]\">[url_title]</a>");
    link.replace(QStringLiteral("[url]"), url.toHtmlEscaped());
    link.replace(QStringLiteral("[url_title]"), title.toHtmlEscaped());
    m_lnkTrial->setText(url.isEmpty() ? QString() : link);
    m_lblTrialOffer->setText(ProductSite::withProductName(
        tr("Do you want to use [app_name] for yourself?<br>Click on the link to download the organizer software.")));
    // Without a product site there is no link: the offer that points at it goes too, and the
    // dialog ends under its button.
    const bool offer = !url.isEmpty();
    m_lblTrialOffer->setVisible(offer);
    m_lnkTrial->setVisible(offer);
    if (!offer) {
        setFixedSize(256, kHeightWithoutOffer);
        return;
    }
    // A long address or a wide font widens the dialog rather than cutting the link off.
    const int linkWidth = QFontMetrics(m_lnkTrial->font()).horizontalAdvance(title) + 6;
    setFormGeometry(m_lnkTrial, 10, 130, std::max(241, linkWidth), 20);
    setFixedSize(std::max(256, 10 + linkWidth + 10), 156);
}

void SessionEndNotificationDialog::onBtnOk() { accept(); }

void SessionEndNotificationDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

} // namespace velmio
