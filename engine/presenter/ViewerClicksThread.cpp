#include "engine/presenter/ViewerClicksThread.h"

#include "engine/presenter/ClickPointerEvent.h"
#include "engine/presenter/IScreenProducer.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/protocol/ColorManager.h"
#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"

#include <algorithm>

namespace velmio {

ViewerClicksThread::ViewerClicksThread(ProviderCommunicator& engine) : m_engine(engine) {
    // Until the controller sets its own: black text and border on a white to khaki box.
    m_colors.text = QColor(0, 0, 0);
    m_colors.border = QColor(0, 0, 0);
    m_colors.gradientEnd = QColor(255, 255, 255);
    m_colors.gradientStart = QColor(180, 180, 80);
}

ViewerClicksThread::~ViewerClicksThread() {
    stop(true);
    removeAllPointers();
}

void ViewerClicksThread::setColors(const QColor& text, const QColor& border, const QColor& gradientEnd,
                                   const QColor& gradientStart) {
    m_colors.text = text;
    m_colors.border = border;
    m_colors.gradientEnd = gradientEnd;
    m_colors.gradientStart = gradientStart;
}

ViewerClickPointer* ViewerClicksThread::findLocked(int viewerId, const QString& name) const {
    for (ViewerClickPointer* pointer : m_pointers) {
        if (viewerId != 0) {
            if (pointer->viewerId() == viewerId)
                return pointer;
        } else if (!name.isEmpty() && pointer->viewerName() == name) {
            return pointer;
        }
    }
    return nullptr;
}

ViewerClickPointer* ViewerClicksThread::findPointer(int viewerId, const QString& name) const {
    std::lock_guard<std::mutex> guard(m_lock);
    return findLocked(viewerId, name);
}

int ViewerClicksThread::pointerCount() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_pointers.size());
}

void ViewerClicksThread::setColourLookup(ColourLookup lookup) {
    std::lock_guard<std::mutex> guard(m_lookupLock);
    m_lookup = std::move(lookup);
}

void ViewerClicksThread::setColorManager(ColorManager* colors) {
    if (colors)
        setColourLookup([colors](int viewerId) { return colors->getColor(viewerId); });
    else
        setColourLookup(ColourLookup());
}

QColor ViewerClicksThread::colourOf(int viewerId) const {
    ColourLookup lookup;
    {
        std::lock_guard<std::mutex> guard(m_lookupLock);
        lookup = m_lookup;
    }
    return lookup ? lookup(viewerId) : QColor(46, 91, 148);
}

void ViewerClicksThread::showPointer(int x, int y, int viewerId, const QString& name) {
    if (IScreenProducer* producer = m_engine.screenProducer()) {
        Rect area = producer->sharedArea();
        x += area.left;
        y += area.top;
    }
    int displayMs = m_displayMs.load();
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (ViewerClickPointer* pointer = findLocked(viewerId, name)) {
            pointer->showUp(x, y, displayMs);
            return;
        }
    }
    auto* pointer = new ViewerClickPointer(viewerId, name);
    pointer->setColors(m_colors);
    pointer->render(m_arrow, colourOf(viewerId));
    m_engine.listener().addOwnWindow(static_cast<WindowId>(pointer->winId()));
    // Shown (and its hide time set) before the expiry thread can see it.
    pointer->showUp(x, y, displayMs);
    std::lock_guard<std::mutex> guard(m_lock);
    m_pointers.push_back(pointer);
}

void ViewerClicksThread::recolorPointer(int viewerId) {
    std::lock_guard<std::mutex> guard(m_lock);
    if (ViewerClickPointer* pointer = findLocked(viewerId, QString()))
        pointer->render(m_arrow, colourOf(viewerId));
}

void ViewerClicksThread::release(const std::vector<ViewerClickPointer*>& pointers) {
    ProviderCommunicator::EventListener& listener = m_engine.listener();
    for (ViewerClickPointer* pointer : pointers) {
        // The window id was made on the GUI thread when the pointer was shown; reading it
        // back does not touch the window system.
        listener.removeOwnWindow(static_cast<WindowId>(pointer->internalWinId()));
        auto* event = new ClickPointerEvent;
        event->type = ClickPointerEvent::Remove;
        event->viewerId = pointer->viewerId();
        event->name = pointer->viewerName();
        event->pointer = pointer;
        listener.onClickPointer(ClickPointerEvent::Remove, event);
    }
}

void ViewerClicksThread::removeViewerPointers(int viewerId) {
    std::vector<ViewerClickPointer*> gone;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto keep = std::stable_partition(m_pointers.begin(), m_pointers.end(),
                                          [viewerId](ViewerClickPointer* p) { return p->viewerId() != viewerId; });
        gone.assign(keep, m_pointers.end());
        m_pointers.erase(keep, m_pointers.end());
    }
    release(gone);
}

void ViewerClicksThread::removeAllPointers() {
    std::vector<ViewerClickPointer*> gone;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        gone.swap(m_pointers);
    }
    release(gone);
}

void ViewerClicksThread::expire() {
    int64_t now = currentTimeMillis();
    std::vector<ViewerClickPointer*> gone;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        auto keep = std::stable_partition(m_pointers.begin(), m_pointers.end(),
                                          [now](ViewerClickPointer* p) { return p->hideTime() > now; });
        gone.assign(keep, m_pointers.end());
        m_pointers.erase(keep, m_pointers.end());
    }
    release(gone);
}

void ViewerClicksThread::run() {
    while (!stopRequested()) {
        if (Thread::sleep(m_stepMs.load()))
            break;
        try {
            expire();
        } catch (const Exception&) {
            // A listener failure must not end the expiry; the next step tries again.
        }
    }
}

} // namespace velmio
