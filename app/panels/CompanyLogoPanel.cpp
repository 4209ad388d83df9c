#include "app/panels/CompanyLogoPanel.h"

#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"

#include <QFileInfo>

namespace velmio {

CompanyLogoPanel::CompanyLogoPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) { hasOwnLogo(); }

CompanyLogoPanel::~CompanyLogoPanel() { delete m_widget; }

QString CompanyLogoPanel::ownLogoPath() const { return core().companyLogoFile(); }

bool CompanyLogoPanel::hasOwnLogo() const {
    const QString path = ownLogoPath();
    m_hasOwnLogo = !path.isEmpty() && QFileInfo(path).isFile();
    return m_hasOwnLogo;
}

bool CompanyLogoPanel::isAllowed() const { return hasOwnLogo() || m_presenterLogoShown; }

IPanelWidget* CompanyLogoPanel::widget() const { return m_widget; }

IPanelWidget* CompanyLogoPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new CompanyLogoWidget(this, parent);
    return m_widget;
}

void CompanyLogoPanel::open() {
    if (!isAllowed())
        return;
    createWidget(mainWindow().centralWidget());
    mainWindow().addFixedWidget(m_widget, false);
    setOpenFlag(true);
}

void CompanyLogoPanel::close() {
    if (m_widget)
        mainWindow().removeFixedWidget(m_widget, false);
    setOpenFlag(false);
}

} // namespace velmio
