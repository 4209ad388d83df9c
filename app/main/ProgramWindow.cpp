#include "app/main/ProgramWindow.h"

#include "app/core/Application.h"
#include "app/core/PanelBlinkHook.h"
#include "app/core/ParticipantList.h"
#include "app/core/SettingsKeys.h"
#include "app/panels/CompanyLogoPanel.h"
#include "app/panels/CompanyLogoWidget.h"
#include "app/panels/ControlbarPanel.h"
#include "app/panels/JoinSessionPanel.h"
#include "app/whiteboard/WhiteboardPanel.h"

#include <QApplication>

// Last: Xlib defines names that Qt headers use.
#include "platform/x11/X11WindowShell.h"

namespace velmio {

ProgramWindow::ProgramWindow(Application& app, Log* startupLog)
    : m_app(app), m_whiteboardHost(app.controller()), m_shell(std::make_unique<X11WindowShell>(startupLog)),
      m_panelCore(app), m_window(m_panelCore, m_shell->isOpen() ? m_shell.get() : nullptr),
      m_fallback(&app.controller().connectionLog()),
      m_notifier(m_window, m_fallback, [&app] { return app.sessionMode(); }) {
    Jux& jux = app.controller();
    m_fallback.setNoticeLog(startupLog);
    m_panelCore.setStopBlinking([this](int id) { m_notifier.stopPanelBlinking(id); });
    jux.setPanelLookup([this](int id) { return m_window.panel(id); });
    jux.setUi(&m_notifier);

    // The panels in stack order; the whiteboard speaks to the controller through its host.
    m_whiteboardHost.setWindow(&m_window);
    auto* whiteboard = new WhiteboardPanel(m_window, m_panelCore, m_whiteboardHost);
    whiteboard->setBlinkingManager(&m_notifier.blinking());
    whiteboard->setViewerSource([&jux] { return &jux.viewerWindow(); });
    whiteboard->setFeatureSource([&jux] { return jux.sessionSettings().presenterFeatures().whiteboard(); });
    whiteboard->setColorSource([&jux] {
        ParticipantInfo* own = ParticipantList::instance().find(jux.sessionDriver().ownPartyId());
        return own ? own->color : QColor();
    });
    whiteboard->setParticipantSource([](int id, ParticipantInfo& out) {
        ParticipantInfo* found = ParticipantList::instance().find(id);
        if (found)
            out = *found;
        return found != nullptr;
    });
    whiteboard->setParticipantListSource([] { return &ParticipantList::instance(); });
    m_window.initPanels({new JoinSessionPanel(m_window, m_panelCore), whiteboard,
                         new ControlbarPanel(m_window, m_panelCore), new CompanyLogoPanel(m_window, m_panelCore)});
    jux.setWhiteboardPanelLookup(
        [this]() -> IWhiteboardPanel* { return static_cast<WhiteboardPanel*>(m_window.panel(WhiteboardPanel::Id)); });
    QObject::connect(&jux, &Jux::updateAllowedPanels, &m_window, &MainWindow::updateActionButtons);
    if (auto* logo = static_cast<CompanyLogoPanel*>(m_window.panel(CompanyLogoPanel::Id))) {
        logo->createWidget(m_window.centralWidget());
        QObject::connect(&jux.downloads(), &DownloadManager::companyLogoReady, logo->logoWidget(),
                         &CompanyLogoWidget::onCompanyLogoReady, Qt::QueuedConnection);
    }
    PanelBlinkHook::set([this](int id, bool blink) {
        if (blink)
            m_notifier.startPanelBlinking(id);
        else
            m_notifier.stopPanelBlinking(id);
    });
}

ProgramWindow::~ProgramWindow() {
    Jux& jux = m_app.controller();
    PanelBlinkHook::set(nullptr);
    jux.setUi(nullptr);
    jux.setPanelLookup(nullptr);
    jux.setWhiteboardPanelLookup(nullptr);
}

void ProgramWindow::show() {
    Jux& jux = m_app.controller();
    m_window.setAlwaysOnTop(jux.configuration().getBool(SettingsKeys::PANEL_ALWAYS_ONTOP, true));
    m_window.setTaskbarButtonVisible(true);
    if (!m_app.startsHidden()) {
        m_window.show();
        // Outside a session the window offers the join at once.
        if (auto* join = static_cast<JoinSessionPanel*>(m_window.panel(JoinSessionPanel::Id)))
            join->setMode(JoinSessionPanel::Entry, true);
    }
    QApplication::setQuitOnLastWindowClosed(false); // the program lives without a window
}

} // namespace velmio
