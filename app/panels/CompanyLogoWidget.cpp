#include "app/panels/CompanyLogoWidget.h"

#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/IPanelCore.h"
#include "app/widgets/FormGeometry.h"

#include <QLabel>
#include <cmath>

namespace velmio {

CompanyLogoWidget::CompanyLogoWidget(CompanyLogoPanel* panel, QWidget* parent) : IPanelWidget(parent), m_panel(panel) {
    setObjectName(QStringLiteral("CompanyLogoWidget"));
    setFixedSize(250, kHeight);
    setHeights(kHeight, 0);
    m_currentHeight = kHeight;
    m_divider = new QLabel(this);
    setFormGeometry(m_divider, 0, 0, 250, 1);
    m_divider->setAlignment(Qt::AlignHCenter);
    m_divider->setPixmap(QPixmap(QStringLiteral(":/images/decoration/divider.png")));
    m_logo = new QLabel(this);
    m_logo->setObjectName(QStringLiteral("m_lblLogo"));
    setFormGeometry(m_logo, 0, 3, kBoxWidth, kBoxHeight);
    m_logo->setAlignment(Qt::AlignCenter);
    if (loadOwnLogo())
        showLogo(m_ownLogo);
}

void CompanyLogoWidget::scaleToFit(QPixmap& pixmap, int bw, int bh) {
    const int w = pixmap.width();
    const int h = pixmap.height();
    // Nothing to scale (and no division by a zero height).
    if (w <= 0 || h <= 0)
        return;
    if (w < bw && h < bh)
        return;
    const double rw = double(w) / bw;
    const double rh = double(h) / bh;
    const double aspect = double(w) / h;
    int nw = bw, nh = bh;
    if (rh < rw)
        nh = int(std::floor(bw / aspect + 0.5));
    else if (rh > rw)
        nw = int(std::floor(aspect * bh + 0.5));
    nw = std::max(nw, 1);
    nh = std::max(nh, 1);
    pixmap = pixmap.scaled(nw, nh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

bool CompanyLogoWidget::loadOwnLogo() {
    m_ownLogo = QPixmap();
    if (!m_panel->hasOwnLogo())
        return false;
    QPixmap pixmap(m_panel->ownLogoPath());
    if (pixmap.isNull())
        return false;
    scaleToFit(pixmap);
    m_ownLogo = pixmap;
    return true;
}

void CompanyLogoWidget::showLogo(const QPixmap& pixmap) {
    m_shown = pixmap;
    // Always replace what was shown: an empty logo leaves an empty strip, not the old one.
    m_logo->setPixmap(pixmap);
}

void CompanyLogoWidget::showPresenterLogo() {
    QPixmap logo = m_panel->core().presenterLogo();
    scaleToFit(logo);
    showLogo(logo);
    m_panel->setPresenterLogoShown(true);
    if (!m_panel->isOpen())
        m_panel->open();
}

void CompanyLogoWidget::restoreOwnLogo() {
    m_panel->setPresenterLogoShown(false);
    if (m_panel->isAllowed() && loadOwnLogo())
        showLogo(m_ownLogo);
    else
        m_panel->close();
}

void CompanyLogoWidget::onCompanyLogoReady() {
    if (loadOwnLogo()) {
        showLogo(m_ownLogo);
        m_panel->open();
    }
}

} // namespace velmio
