#pragma once
// ViewerClicksThread: the presenter's click pointers, one per viewer. A viewer's click
// (control message 66) shows its pointer at that spot for the display time (5 s); a new
// click of the same viewer moves the pointer and extends its life. The thread wakes every
// expiry step (1 s) and removes the pointers whose time is up, so a pointer goes between
// 5 and 6 s after the viewer's last click.
//
// Pointer windows are made, moved and deleted on the GUI thread only. Removal from any
// other thread hands the window back through the engine's listener: removeOwnWindow, then
// onClickPointer(2, event) with the window, which the listener passes to
// ProviderCommunicator::handleClickPointerEvent on the GUI thread. Every new window is
// registered with the listener's addOwnWindow, so the curtain never covers it.
//
// Threads: showPointer, recolorPointer and the set-up calls on the GUI thread; the removals
// and pointerCount on any thread. The list is under a lock; listener calls are made outside
// it. The colour lookup is under a lock of its own and is only called on the GUI thread.

#include "engine/presenter/ViewerClickPointer.h"
#include "foundation/base/Thread.h"

#include <QColor>
#include <QImage>
#include <QString>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

namespace velmio {

class ColorManager;
class ProviderCommunicator;

class ViewerClicksThread : public Thread {
public:
    static constexpr int kDisplayTimeMs = 5000;
    static constexpr int kExpiryStepMs = 1000;

    explicit ViewerClicksThread(ProviderCommunicator& engine);
    // Stops the thread and hands every pointer back for deletion.
    ~ViewerClicksThread() override;

    // GUI thread, set-up. A null image draws the default arrow.
    void setArrowImage(const QImage& arrow) { m_arrow = arrow; }
    // The colours of the name box of every new pointer.
    void setColors(const QColor& text, const QColor& border, const QColor& gradientEnd, const QColor& gradientStart);
    // Where a viewer's colour comes from, asked on the GUI thread each time a pointer is
    // rendered, so it may follow an owner that replaces its colour manager. Empty: every
    // arrow the default colour.
    using ColourLookup = std::function<QColor(int viewerId)>;
    void setColourLookup(ColourLookup lookup);
    // A lookup in this manager (not owned; it must outlive its use, or be unset with null).
    void setColorManager(ColorManager* colors);
    void setDisplayTime(int ms) { m_displayMs.store(ms); }
    void setExpiryStep(int ms) { m_stepMs.store(ms < 1 ? 1 : ms); }

    // GUI thread. (x, y) in shared-area coordinates: moved onto the desktop by the left and
    // top of the producer's shared area. Shows the viewer's pointer there, making it when the
    // viewer has none.
    void showPointer(int x, int y, int viewerId, const QString& name);
    // GUI thread: renders the viewer's pointer again in the colour it has now.
    void recolorPointer(int viewerId);
    // Any thread.
    void removeViewerPointers(int viewerId);
    void removeAllPointers();
    int pointerCount() const;
    // Any thread; the result may be handed back at any time, so use it on the GUI thread
    // only. Found by id when it is not 0, else by name when that is not empty.
    ViewerClickPointer* findPointer(int viewerId, const QString& name) const;

protected:
    void run() override;
    bool isAutoDelete() override { return false; }

private:
    ViewerClickPointer* findLocked(int viewerId, const QString& name) const;
    void expire();
    void release(const std::vector<ViewerClickPointer*>& pointers);
    // The viewer's colour now; the lookup runs outside m_lookupLock.
    QColor colourOf(int viewerId) const;

    ProviderCommunicator& m_engine;
    mutable std::mutex m_lock;
    std::vector<ViewerClickPointer*> m_pointers;
    std::atomic<int> m_displayMs{kDisplayTimeMs};
    std::atomic<int> m_stepMs{kExpiryStepMs};
    mutable std::mutex m_lookupLock;
    ColourLookup m_lookup;

    // GUI thread only.
    QImage m_arrow;
    ViewerClickPointer::Colors m_colors;
};

} // namespace velmio
