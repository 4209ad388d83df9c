#pragma once
// CompanyLogoWidget: the company-logo strip (250 x 61): a divider line and the logo,
// centred, scaled down to fit 250 x 56 (never enlarged). GUI thread only.

#include "app/panels/IPanelWidget.h"

#include <QPixmap>

class QLabel;

namespace velmio {

class CompanyLogoPanel;

class CompanyLogoWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 61;
    static constexpr int kBoxWidth = 250;
    static constexpr int kBoxHeight = 56;

    CompanyLogoWidget(CompanyLogoPanel* panel, QWidget* parent);

    // Scales a logo larger than the box down to fit it; a smaller one stays. An empty
    // picture stays empty.
    static void scaleToFit(QPixmap& pixmap, int boxWidth = kBoxWidth, int boxHeight = kBoxHeight);

    // The presenter's logo (event 123): shown, and the strip opened.
    void showPresenterLogo();
    // The session was left: the own logo again, or the strip goes.
    void restoreOwnLogo();
    QLabel* logoLabel() const { return m_logo; }
    const QPixmap& shownLogo() const { return m_shown; }

public slots:
    void onCompanyLogoReady();

private:
    void showLogo(const QPixmap& pixmap);
    bool loadOwnLogo();

    CompanyLogoPanel* m_panel;
    QLabel* m_divider;
    QLabel* m_logo;
    QPixmap m_ownLogo;
    QPixmap m_shown;
};

} // namespace velmio
