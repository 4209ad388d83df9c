#include "engine/presenter/ProviderCommunicator.h"

#include "engine/presenter/IPresenterSession.h"
#include "engine/presenter/ProviderCommunicatorNullEventListener.h"
#include "engine/presenter/ViewerClickPointer.h"
#include "foundation/base/Log.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/SessionCodes.h"

#include <algorithm>
#include <cstdio>

namespace velmio {

ProviderCommunicator::EventListener& ProviderCommunicator::nullListener() {
    static ProviderCommunicatorNullEventListener listener;
    return listener;
}

ProviderCommunicator::ProviderCommunicator(IInputInjector& injector, ICursorSource& cursors,
                                           IHotkeySource& hotkeySource, Log* log)
    : logLine("PRESENTER: ", log), m_listener(&nullListener()), m_hotkeys(hotkeySource, log),
      m_control(*this, injector, cursors), m_screen(*this) {
    for (const auto& hotkey : kHotkeys)
        m_hotkeys.addHotkey(hotkey[0], hotkey[1]);
    m_control.setLog(log);
    m_screen.setLog(log);
}

ProviderCommunicator::~ProviderCommunicator() {
    m_hotkeys.stop();
    stopThreads();
}

void ProviderCommunicator::setPollInterval(int ms) {
    m_control.setPollInterval(ms);
    m_screen.setPollInterval(ms);
}

void ProviderCommunicator::setRelayTimeout(int ms) {
    m_control.setRelayTimeout(ms);
    m_screen.setRelayTimeout(ms);
}

void ProviderCommunicator::startThreads() {
    m_control.start();
    m_screen.start();
}

void ProviderCommunicator::stopThreads() {
    m_control.stop(true);
    m_screen.stop(true);
}

void ProviderCommunicator::setListener(EventListener* listener) {
    m_listener.store(listener ? listener : &nullListener());
}

void ProviderCommunicator::setScreenProducer(IScreenProducer* producer) { m_screen.setScreenProducer(producer); }

IScreenProducer* ProviderCommunicator::screenProducer() const { return m_screen.screenProducer(); }

bool ProviderCommunicator::attachSession(IPresenterSession* session) {
    logLine("attachSession");
    m_session.store(session);
    if (session)
        session->setCallbackListener(this);
    bool control = m_control.startRelay();
    bool screen = m_screen.startRelay();
    return control && screen;
}

bool ProviderCommunicator::detachSession() {
    logLine("detachSession");
    bool control = m_control.stopRelay(true);
    bool screen = m_screen.stopRelay(true);
    return control && screen;
}

void ProviderCommunicator::sendControlMessage(std::unique_ptr<SessionMessage> message) {
    if (IPresenterSession* session = m_session.load())
        session->sendControlMessage(std::move(message));
}

void ProviderCommunicator::grantRemoteControl(int viewerId) { m_control.grantRemoteControl(viewerId); }

void ProviderCommunicator::revokeRemoteControl() { m_control.revokeRemoteControl(); }

void ProviderCommunicator::denyRemoteControl(int viewerId) {
    sendControlMessage(ControlMessage::makeWithId(ControlCode::REMOTE_CONTROL_DENIED, viewerId));
}

bool ProviderCommunicator::endRemoteControlOf(int viewerId) {
    if (!m_control.endRemoteControlOf(viewerId))
        return false;
    listener().onRemoteControlStopped();
    return true;
}

int ProviderCommunicator::remoteController() const { return m_control.controller(); }

void ProviderCommunicator::sendModuleMessage(int subtype, const Array<int>& targetIds, const char* data, int length) {
    if (IPresenterSession* session = m_session.load())
        session->sendRoutedMessage(subtype, targetIds, data, length);
}

void ProviderCommunicator::forceFullScreen() { m_screen.forceFullScreen(); }

void ProviderCommunicator::setInstantScreen(bool on) { m_screen.setInstantScreen(on); }

void ProviderCommunicator::setZoomPercent(int percent) {
    percent = std::clamp(percent, 1, 100);
    if (m_zoom.exchange(percent) != percent)
        m_screen.forceFullScreen();
}

void ProviderCommunicator::setPaused(bool paused) {
    if (paused && !m_paused.load())
        m_control.savePointerPosition();
    m_paused.store(paused);
}

void ProviderCommunicator::setPauseText(const QString& text) {
    std::lock_guard<std::mutex> guard(m_textLock);
    m_pauseText = text;
}

QString ProviderCommunicator::pauseText() const {
    std::lock_guard<std::mutex> guard(m_textLock);
    return m_pauseText;
}

void ProviderCommunicator::handleClickPointerEvent(int type, ClickPointerEvent* event) {
    if (!event)
        return;
    if (type == ClickPointerEvent::Show) {
        m_control.clicks().showPointer(event->x, event->y, event->viewerId, event->name);
    } else if (type == ClickPointerEvent::Remove && event->pointer) {
        event->pointer->hide();
        delete event->pointer;
    }
    delete event;
}

void ProviderCommunicator::onHotkey(int modifiers, int key) {
    bool ours = std::any_of(std::begin(kHotkeys), std::end(kHotkeys),
                            [&](const int* hotkey) { return hotkey[0] == modifiers && hotkey[1] == key; });
    if (!ours)
        return;
    if (m_control.revokeRemoteControl())
        listener().onRemoteControlStopped();
}

// --- Session callbacks: the engine's steps (the application's listener hears each next) ----

void ProviderCommunicator::onConnectionLost() {
    // The viewers may have lost part of a frame: the first update after the reconnection
    // is a full screen.
    m_screen.forceFullScreen();
}

void ProviderCommunicator::onSessionLeft() {
    m_control.stopRelay(false);
    m_screen.stopRelay(true);
}

void ProviderCommunicator::onSessionEnded() { m_control.requestKeyRelease(); }

void ProviderCommunicator::onRoutedMessage(int senderId, int subtype, const char* payload, int length) {
    m_control.onCursorRequest(senderId, subtype, payload, length);
}

void ProviderCommunicator::onViewerLeft(const QString&, int id, bool) {
    m_control.clicks().removeViewerPointers(id);
    // A viewer that leaves while holding control gives it up.
    if (m_control.endRemoteControlOf(id))
        listener().onRemoteControlStopped();
}

void ProviderCommunicator::onRequestSwitchProvider(int, const QString&, bool) {
    if (IPresenterSession* session = m_session.load())
        session->sendBecomePresenterDenied(kAlreadyPresenterCode, "Already presenter");
}

void ProviderCommunicator::onGivePresenterRole() { sendControlMessage(ControlMessage::makePresenterRoleTaken(true)); }

} // namespace velmio
