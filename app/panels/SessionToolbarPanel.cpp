#include "app/panels/SessionToolbarPanel.h"

#include "app/panels/IPanelCore.h"
#include "app/panels/MainWindow.h"

namespace velmio {

namespace {

QPixmap image(const char* name) {
    return QPixmap(QStringLiteral(":/images/session_toolbar/%1.png").arg(QLatin1String(name)));
}

} // namespace

SessionToolbarPanel::SessionToolbarPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) {
    retranslateTexts();
    rebuild();
}

SessionToolbarPanel::~SessionToolbarPanel() {
    if (m_widget)
        m_widget->removeAllActions();
    delete m_widget;
}

bool SessionToolbarPanel::isAllowed() const {
    const int mode = core().sessionMode();
    return mode == 1 || mode == 2;
}

IPanelWidget* SessionToolbarPanel::createWidget(QWidget* parent) {
    if (!m_widget)
        m_widget = new SessionToolbarWidget(parent);
    m_widget->setListener(this);
    return m_widget;
}

void SessionToolbarPanel::retranslateTexts() {
    m_pause = tr("Pause");
    m_continue = tr("Continue");
    m_startRecording = tr("Start Recording");
    m_stopRecording = tr("Stop Recording");
    m_lock = tr("Lock");
    m_unlock = tr("Unlock");
    //: The zoom button's tooltip names what a click does (a verb, as "Lock"), not the state
    m_zoomOn = tr("Zoom On");
    //: The zoom button's tooltip names what a click does (a verb, as "Unlock"), not the state
    m_zoomOff = tr("Zoom Off");
    m_end = tr("End Session");
    m_quit = tr("Quit Session");
}

void SessionToolbarPanel::newWidget() {
    close();
    if (m_widget) {
        m_widget->removeAllActions();
        delete m_widget;
        m_widget = nullptr;
    }
    createWidget(mainWindow().centralWidget());
}

void SessionToolbarPanel::buildActions() {
    if (!m_widget)
        return;
    retranslateTexts();
    if (m_mode == 1) {
        m_pauseShown = true;
        m_widget->appendAction(image("pause_on"), Pause, m_pause);
        m_recordShown = core().sessionFeature(IPanelCore::PresenterRecording);
        if (m_recordShown)
            m_widget->appendAction(image("recorder_off"), Record, m_startRecording);
        m_lockShown = true;
        m_widget->appendAction(image("lock_off"), Lock, m_lock);
    } else if (m_mode == 2) {
        m_widget->appendAction(image("zoom_off"), Zoom, m_zoomOn);
        m_recordShown = core().sessionFeature(IPanelCore::ViewerRecording);
        if (m_recordShown)
            m_widget->appendAction(image("recorder_off"), Record, m_startRecording);
        m_pauseShown = false;
        m_lockShown = false;
    }
}

void SessionToolbarPanel::updateActions() {
    if (!m_widget)
        return;
    const bool record = core().isViewer() ? core().sessionFeature(IPanelCore::ViewerRecording)
                                          : core().sessionFeature(IPanelCore::PresenterRecording);
    if (record != m_recordShown) {
        m_recordShown = record;
        if (record) {
            const bool on = core().isRecording();
            m_widget->insertActionBefore(image(on ? "recorder_on" : "recorder_off"), Record,
                                         on ? m_stopRecording : m_startRecording, Lock);
        } else {
            m_widget->removeActionByNumber(Record);
        }
    }
    const bool pause = core().isPresenter();
    if (pause != m_pauseShown) {
        m_pauseShown = pause;
        if (pause)
            m_widget->insertActionBefore(image("pause_on"), Pause, m_pause, Record);
        else
            m_widget->removeActionByNumber(Pause);
    }
    const bool lock = core().isOrganizer() || core().isPresenter();
    if (lock != m_lockShown) {
        m_lockShown = lock;
        if (lock) {
            const bool locked = core().sessionLocked();
            m_widget->appendAction(image(locked ? "lock_on" : "lock_off"), Lock, locked ? m_unlock : m_lock);
        } else {
            m_widget->removeActionByNumber(Lock);
        }
    }
}

void SessionToolbarPanel::setMode(int mode) {
    if (mode != m_mode) {
        m_mode = mode;
        newWidget();
        buildActions();
    }
    updateActions();
}

void SessionToolbarPanel::onSessionStateChanged() {
    if (!isAllowed())
        return;
    if (m_mode == 0)
        createWidget(mainWindow().centralWidget());
    setMode(core().isViewer() ? 2 : 1);
}

void SessionToolbarPanel::rebuild() {
    if (core().sessionMode() == 0)
        return;
    newWidget();
    buildActions();
    updateActions();
    open();
    if (m_mode == 1) {
        setPauseState(core().transmissionPaused());
        setRecordingState(core().isRecording());
        setLockState(core().sessionLocked());
    } else if (m_mode == 2) {
        setZoomState(core().viewerStretched());
        setRecordingState(core().isRecording());
    }
}

void SessionToolbarPanel::retranslate() {
    Panel::retranslate();
    rebuild();
}

void SessionToolbarPanel::open() {
    if (!isAllowed())
        return;
    createWidget(mainWindow().centralWidget());
    if (isOpen())
        return;
    setOpenFlag(true);
    mainWindow().addFixedWidget(m_widget, true);
}

void SessionToolbarPanel::close() {
    if (!isOpen())
        return;
    setOpenFlag(false);
    if (m_widget)
        mainWindow().removeFixedWidget(m_widget, true);
}

void SessionToolbarPanel::setPauseState(bool paused) {
    if (m_widget)
        m_widget->updateAction(image(paused ? "pause_off" : "pause_on"), Pause, paused ? m_continue : m_pause);
}

void SessionToolbarPanel::setRecordingState(bool recording) {
    if (m_widget)
        m_widget->updateAction(image(recording ? "recorder_on" : "recorder_off"), Record,
                               recording ? m_stopRecording : m_startRecording);
}

void SessionToolbarPanel::setLockState(bool locked) {
    if (m_widget)
        m_widget->updateAction(image(locked ? "lock_on" : "lock_off"), Lock, locked ? m_unlock : m_lock);
}

void SessionToolbarPanel::setZoomState(bool stretched) {
    if (m_widget)
        m_widget->updateAction(image(stretched ? "zoom_off" : "zoom_on"), Zoom, stretched ? m_zoomOn : m_zoomOff);
}

void SessionToolbarPanel::onToolBarAction(int number) {
    switch (number) {
    case Pause:
        core().togglePause();
        setPauseState(core().transmissionPaused());
        return;
    case Record:
        core().toggleRecording();
        setRecordingState(core().isRecording());
        return;
    case Lock:
        core().toggleSessionLock();
        setLockState(core().sessionLocked());
        return;
    case Zoom: {
        const bool stretched = !core().viewerStretched();
        core().setViewerStretched(stretched);
        setZoomState(core().viewerStretched());
        return;
    }
    case EndOrQuit:
        confirmEndOrQuit();
        return;
    default:
        return;
    }
}

void SessionToolbarPanel::confirmEndOrQuit() {
    const bool presenter = m_mode == 1;
    const QString text = presenter ? tr("Are you sure you want to end the session?")
                                   : tr("Are you sure you want to quit the session?");
    IPanelCore* c = &core();
    core().askYesNo(text, [c, presenter](bool yes) {
        if (!yes)
            return;
        if (presenter)
            c->endSession();
        else
            c->leaveSession();
    });
}

} // namespace velmio
