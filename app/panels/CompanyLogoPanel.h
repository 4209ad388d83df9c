#pragma once
// CompanyLogoPanel: the fixed strip at the bottom of the main window that shows the user's
// own company logo (the file named by "PFN_COMPANY_LOGO") or, in a viewer's window, the
// logo the presenter sent. Allowed while either exists. GUI thread only.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class CompanyLogoWidget;

class CompanyLogoPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::CompanyLogo);
    CompanyLogoPanel(MainWindow& window, IPanelCore& core);
    ~CompanyLogoPanel() override;
    int id() const override { return Id; }
    QString title() const override { return tr("Company logo"); }
    QString key() const override { return QStringLiteral("company_logo"); }
    bool isAllowed() const override;
    bool hasToolbarButton() const override { return false; }
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    CompanyLogoWidget* logoWidget() const { return m_widget; }
    void open() override;
    void close() override;

    // Re-reads the setting; true when the own logo file exists.
    bool hasOwnLogo() const;
    QString ownLogoPath() const;
    void setPresenterLogoShown(bool on) { m_presenterLogoShown = on; }
    bool presenterLogoShown() const { return m_presenterLogoShown; }

private:
    CompanyLogoWidget* m_widget = nullptr;
    mutable bool m_hasOwnLogo = false;
    bool m_presenterLogoShown = false;
};

} // namespace velmio
