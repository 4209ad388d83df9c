#include "engine/viewer/ViewerCommunicator.h"

#include "engine/viewer/IViewerView.h"
#include "engine/viewer/ViewerControlChannel.h"
#include "engine/viewer/ViewerScreenChannel.h"
#include "foundation/base/ByteReader.h"
#include "foundation/base/Log.h"
#include "session/wire/ControlMessage.h"
#include "session/wire/SessionCodes.h"

namespace velmio {

namespace {

// The view until a window is set: draws nothing.
class NullViewerView : public IViewerView {
public:
    void onScreenSize(int, int) override {}
    void drawBox(const VideoFrame&, int, int, int, int) override {}
    void endBoxes() override {}
    void onFrameDecoded() override {}
    void flushUpdate() override {}
    void setCommunicator(ViewerCommunicator*) override {}
    void clearScreen() override {}
    void refresh() override {}
    void onRelayStarted() override {}
    void onSessionEnded() override {}
    void setUnavailableText(const QString&) override {}
    void setCaptureFailed(bool) override {}
    void onMouseInfo(int, int, int, bool) override {}
    void onCursorShape(int, const char*, int) override {}
    void setPresenterId(int, bool) override {}
    void clearCursorShapes() override {}
    void beginFrame() override {}
    void blankPicture() override {}
};

NullViewerView& nullView() {
    static NullViewerView view;
    return view;
}

} // namespace

ViewerCommunicator::NullEventListener& ViewerCommunicator::NullEventListener::instance() {
    static NullEventListener listener;
    return listener;
}

ViewerCommunicator::ViewerCommunicator()
    : m_view(&nullView()), m_listener(&NullEventListener::instance()),
      m_control(std::make_unique<ViewerControlChannel>(*this)), m_screen(std::make_unique<ViewerScreenChannel>(*this)) {
}

ViewerCommunicator::~ViewerCommunicator() {
    stopThreads(true);
    view()->setCommunicator(nullptr);
}

void ViewerCommunicator::setView(IViewerView* view) {
    IViewerView* previous = m_view.load();
    if (previous != &nullView() && previous != view)
        previous->setCommunicator(nullptr);
    IViewerView* next = view ? view : &nullView();
    m_view.store(next);
    if (view)
        view->setCommunicator(this);
}

IViewerView* ViewerCommunicator::view() const { return m_view.load(); }

void ViewerCommunicator::setEventListener(IEventListener* listener) {
    m_listener.store(listener ? listener : &NullEventListener::instance());
}

void ViewerCommunicator::setLog(Log* log) {
    logLine.setSink(log);
    m_control->setLog(log);
    m_screen->setLog(log);
}

void ViewerCommunicator::setPollInterval(int ms) {
    m_control->setPollInterval(ms);
    m_screen->setPollInterval(ms);
}

void ViewerCommunicator::startThreads() {
    m_control->start();
    m_screen->start();
}

void ViewerCommunicator::stopThreads(bool wait) {
    m_control->stop(wait);
    m_screen->stop(wait);
}

void ViewerCommunicator::copyOwnIdentity() {
    IViewerSession* session = m_session.load();
    if (!session)
        return;
    m_ownId.store(session->ownPartyId());
    // The presenter may have been announced before this engine was attached.
    int presenter = session->presenterId();
    m_presenterId.store(presenter);
    if (presenter > 0)
        view()->setPresenterId(presenter, true);
    std::lock_guard<std::mutex> guard(m_nameLock);
    m_screenName = session->screenName();
}

void ViewerCommunicator::attachSession(IViewerSession* session) {
    logLine("attachSession");
    view()->clearScreen();
    m_session.store(session);
    if (session)
        session->setCallbackListener(this);
    copyOwnIdentity();
    m_remoteControl.store(false);
    clearInputQueue();
    // Attached in a running session (a former presenter) the channel is joined already.
    m_control->resetPointerRequests(session && SessionCommunicator::isInSession(session->sessionState()));
    m_control->startRelay();
    m_screen->startRelay();
}

void ViewerCommunicator::detachSession() {
    logLine("detachSession");
    m_control->stopRelay(true);
    m_screen->stopRelay(true);
    m_remoteControl.store(false);
    clearInputQueue();
}

void ViewerCommunicator::sendLeaveSession() {
    logLine("sendLeaveSession");
    m_remoteControl.store(false);
    sendControlMessage(ControlCode::REQ_LEAVE_SESSION);
}

void ViewerCommunicator::endRemoteControl() {
    m_remoteControl.store(false);
    sendControlMessage(ControlCode::REMOTE_CONTROL_GIVEN_UP);
}

void ViewerCommunicator::sendControlMessage(int code) {
    IViewerSession* session = m_session.load();
    if (!session)
        return;
    auto message = std::make_unique<SessionMessage>(static_cast<uint8_t>(code));
    message->appendByte(1);
    session->sendControlMessage(std::move(message));
}

void ViewerCommunicator::sendModuleMessage(int subtype, const Array<int>& targetIds, const char* data, int length) {
    if (IViewerSession* session = m_session.load())
        session->sendRoutedMessage(subtype, targetIds, data, length);
}

void ViewerCommunicator::forceFullScreen() { m_screen->forceFullScreen(); }

int ViewerCommunicator::presenterZoomPercent() const { return m_screen->presenterZoomPercent(); }

void ViewerCommunicator::setScreenName(const QString& name) {
    std::lock_guard<std::mutex> guard(m_nameLock);
    m_screenName = name;
}

QString ViewerCommunicator::screenName() const {
    std::lock_guard<std::mutex> guard(m_nameLock);
    return m_screenName;
}

bool ViewerCommunicator::isInSession() const {
    IViewerSession* session = m_session.load();
    return session && SessionCommunicator::isInSession(session->sessionState());
}

bool ViewerCommunicator::queueInputEvent(const ControlEvent& event) {
    if (!m_remoteControl.load() || m_screenUnavailable.load())
        return false;
    std::lock_guard<std::mutex> guard(m_inputLock);
    if (static_cast<int>(m_input.size()) >= kMaxQueuedEvents)
        return false;
    m_input.push_back(event);
    m_specialKeys.note(event);
    return true;
}

void ViewerCommunicator::releaseSpecialKeys() {
    std::vector<ControlEvent> releases;
    {
        std::lock_guard<std::mutex> guard(m_inputLock);
        m_specialKeys.takeReleases(releases);
    }
    for (const ControlEvent& event : releases)
        queueInputEvent(event);
}

int ViewerCommunicator::takeInputEvents(Array<ControlEvent>& out, int max) {
    out.clear();
    std::lock_guard<std::mutex> guard(m_inputLock);
    while (out.count < max && !m_input.empty()) {
        out.add(m_input.front());
        m_input.pop_front();
    }
    return out.count;
}

void ViewerCommunicator::clearInputQueue() {
    std::lock_guard<std::mutex> guard(m_inputLock);
    m_input.clear();
    // Whatever was held ends with the control: the presenter lets go of it then.
    m_specialKeys.reset();
}

int ViewerCommunicator::queuedInputEvents() const {
    std::lock_guard<std::mutex> guard(m_inputLock);
    return static_cast<int>(m_input.size());
}

SpecialKeysState ViewerCommunicator::specialKeys() const {
    std::lock_guard<std::mutex> guard(m_inputLock);
    return m_specialKeys;
}

// --- Callbacks: the engine's steps (the application's listener hears each next). ---

void ViewerCommunicator::onSessionJoined() {
    copyOwnIdentity();
    // Attached before the join, the screen thread's first request went nowhere.
    m_screen->requestFullScreenNow();
    m_control->onJoined();
}
void ViewerCommunicator::onSessionLeft() {
    m_control->stopRelay(false);
    m_screen->stopRelay(true);
}
void ViewerCommunicator::onRoutedMessage(int senderId, int subtype, const char* payload, int length) {
    // Cursor shapes are the presenter's answers; the engine leaves anyone else's alone.
    if (subtype == RoutedSubtype::CURSOR_SHAPE && senderId > 0 && senderId == m_presenterId.load() && payload &&
        length >= 4) {
        ByteReader in(payload, length);
        int handle = static_cast<int>(in.readU32());
        view()->onCursorShape(handle, payload + 4, length - 4);
    }
}
void ViewerCommunicator::onPresenterInfo(int id, bool flag) {
    m_presenterId.store(id);
    if (flag) {
        m_remoteControl.store(false);
        clearInputQueue();
        // A new presenter: requests sent while nobody presented went nowhere.
        if (id != 0)
            m_screen->requestFullScreenNow();
    }
    // The former presenter no longer answers: the new one is asked where its pointer is.
    m_control->requestPointerFromPresenter();
    view()->setPresenterId(id, flag);
}
void ViewerCommunicator::onTakePresenterRole() { sendControlMessage(ControlCode::REQ_PRESENTER_ROLE_RELEASED); }

} // namespace velmio
