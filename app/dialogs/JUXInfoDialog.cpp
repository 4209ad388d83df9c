#include "app/dialogs/JUXInfoDialog.h"

#include "app/dialogs/IDialogServices.h"
#include "app/panels/InfoDialog.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/StyleClass.h"

#include <QCoreApplication>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QUrl>

namespace velmio {

JUXInfoDialog::JUXInfoDialog(IDialogServices& services, QWidget* parent) : QDialog(parent), m_services(services) {
    setObjectName(QStringLiteral("JUXInfoDialog"));
    resize(kWidth, kHeight);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("m_label"));
    setFormGeometry(m_label, 0, 10, kWidth, 21);
    QFont labelFont = m_label->font();
    labelFont.setPointSize(10);
    m_label->setFont(labelFont);
    m_label->setTextFormat(Qt::RichText);
    m_label->setAlignment(Qt::AlignCenter);

    m_lblLink = new QLabel(this);
    m_lblLink->setObjectName(QStringLiteral("m_lblLink"));
    setFormGeometry(m_lblLink, 0, 30, kWidth, 20);
    QFont linkFont(QStringLiteral("Microsoft Sans Serif"));
    linkFont.setPointSize(10);
    m_lblLink->setFont(linkFont);
    m_lblLink->setAlignment(Qt::AlignCenter);
    m_lblLink->setTextFormat(Qt::RichText);
    m_lblLink->setOpenExternalLinks(false);
    m_lblLink->setText(QStringLiteral("<a href=\"[url]\">[text]</a>"));

    // In the corner above the centred copyright line, clear of its text.
    m_btnClose = new QPushButton(this);
    m_btnClose->setObjectName(QStringLiteral("m_btnClose"));
    setStyleClass(m_btnClose, QStringLiteral("closebutton balloon"));
    m_btnClose->setIcon(QIcon(QStringLiteral(":/images/decoration/close_balloon.png")));
    m_btnClose->setIconSize(QSize(16, 16));
    setFormGeometry(m_btnClose, kWidth - 20, 2, 18, 18);
    connect(m_btnClose, &QPushButton::clicked, this, &QDialog::reject);

    setFixedSize(kWidth, kHeight);
    setWindowOpacity(0.99);
    // On top: it opens beside its button, over the main window, which may stand on top of all
    // others.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                   Qt::WindowStaysOnTopHint);
    setStyleClass(this, QStringLiteral("settings_viewer info"));

    retranslate();
    const QString site = services.productSiteAddress();
    const QUrl url(site, QUrl::StrictMode);
    const bool linkable = url.isValid() && !url.host().isEmpty() &&
                          (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"));
    if (linkable) {
        const QString escaped = site.toHtmlEscaped();
        m_lblLink->setText(
            m_lblLink->text().replace(QStringLiteral("[url]"), escaped).replace(QStringLiteral("[text]"), escaped));
    } else {
        m_lblLink->setTextFormat(Qt::PlainText);
        m_lblLink->setText(site);
    }
    connect(m_lblLink, &QLabel::linkActivated, this, [this](const QString& link) { m_services.openWebPage(link); });
}

void JUXInfoDialog::retranslate() {
    //: The copyright line; [app_name] is the product's name (rich text: &copy; is the sign).
    QString text = tr("&copy; 2009-2026 [app_name]");
    // The product name is escaped: it lands in a rich-text label.
    m_label->setText(text.replace(QStringLiteral("[app_name]"), m_services.productName().toHtmlEscaped()));
    setWindowTitle(m_services.productName());
    // The word of the standard buttons, which every translation carries.
    const QString close = QCoreApplication::translate("QPlatformTheme", "Close");
    m_btnClose->setToolTip(close);
    m_btnClose->setAccessibleName(close);
}

void JUXInfoDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Without a window manager nothing gives a new window the keyboard: it asks for it (the
    // request waits until the window is on the screen).
    activateWindow();
    m_btnClose->setFocus();
}

void JUXInfoDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    QDialog::changeEvent(event);
}

QPoint JUXInfoDialog::placeBeside(const QPoint& button, const QSize& box) {
    return InfoDialog::placeBeside(button, box);
}

} // namespace velmio
