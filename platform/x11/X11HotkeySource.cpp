#include "platform/x11/X11HotkeySource.h"

#include "foundation/base/Log.h"
#include "foundation/base/Thread.h"
#include "platform/x11/X11ErrorTrap.h"

#include <X11/keysym.h>

#include <poll.h>

namespace velmio {

class X11HotkeySource::EventThread : public Thread {
public:
    explicit EventThread(X11HotkeySource& owner) : m_owner(owner) {}
    ~EventThread() override { stop(true); }

protected:
    void run() override { m_owner.runEvents(*this); }
    bool isAutoDelete() override { return false; }

private:
    X11HotkeySource& m_owner;
};

namespace {

unsigned xModifiers(unsigned modifiers) {
    unsigned mask = 0;
    if (modifiers & HotkeyAlt)
        mask |= Mod1Mask;
    if (modifiers & HotkeyControl)
        mask |= ControlMask;
    if (modifiers & HotkeyShift)
        mask |= ShiftMask;
    if (modifiers & HotkeySuper)
        mask |= Mod4Mask;
    return mask;
}

String comboName(const HotkeyCombo& combo) {
    String name;
    if (combo.modifiers & HotkeyControl)
        name.append("Ctrl+");
    if (combo.modifiers & HotkeyAlt)
        name.append("Alt+");
    if (combo.modifiers & HotkeyShift)
        name.append("Shift+");
    if (combo.modifiers & HotkeySuper)
        name.append("Super+");
    const char* key = XKeysymToString(combo.keysym);
    name.append(key ? key : "?");
    return name;
}

} // namespace

X11HotkeySource::X11HotkeySource(Log* log, const char* displayName)
    : m_connection(displayName, "remote-control hotkeys", log), m_log(log) {}

X11HotkeySource::~X11HotkeySource() {
    stop();
    finishThread();
}

unsigned X11HotkeySource::lockModifierMask() {
    Display* dpy = m_connection.display();
    unsigned mask = LockMask;
    XModifierKeymap* map = XGetModifierMapping(dpy);
    if (!map)
        return mask;
    KeyCode numLock = XKeysymToKeycode(dpy, XK_Num_Lock);
    KeyCode scrollLock = XKeysymToKeycode(dpy, XK_Scroll_Lock);
    for (int modifier = 0; modifier < 8; ++modifier)
        for (int k = 0; k < map->max_keypermod; ++k) {
            KeyCode code = map->modifiermap[modifier * map->max_keypermod + k];
            if (code && (code == numLock || code == scrollLock) && modifier > 2)
                mask |= 1u << modifier;
        }
    XFreeModifiermap(map);
    return mask;
}

bool X11HotkeySource::start(const Array<HotkeyCombo>& combos, Listener* listener, Array<bool>& grabbed) {
    stop();
    finishThread();
    grabbed.setCount(0);
    if (!m_connection.isOpen() || !listener)
        return false;
    {
        MutexLocker locker(m_connection.lock());
        Display* dpy = m_connection.display();
        m_locks = lockModifierMask();
        // Every subset of the lock modifier bits.
        Array<unsigned> variants;
        for (unsigned subset = m_locks;; subset = (subset - 1) & m_locks) {
            variants.add(subset);
            if (subset == 0)
                break;
        }
        m_grabs.setCount(0);
        for (int i = 0; i < combos.count; ++i) {
            const HotkeyCombo& combo = combos.data[i];
            KeyCode code = XKeysymToKeycode(dpy, combo.keysym);
            unsigned modifiers = xModifiers(combo.modifiers);
            if (code == 0) {
                grabbed.add(false);
                if (m_log)
                    m_log->log("X11: hotkey %s: no key of this keyboard produces it", comboName(combo).c_str());
                continue;
            }
            X11ErrorTrap trap(dpy);
            for (unsigned v : variants)
                XGrabKey(dpy, code, modifiers | v, m_connection.root(), False, GrabModeAsync, GrabModeAsync);
            if (trap.sync() != 0) {
                for (unsigned v : variants)
                    XUngrabKey(dpy, code, modifiers | v, m_connection.root());
                trap.sync();
                grabbed.add(false);
                if (m_log)
                    m_log->log("X11: hotkey %s is held by another program: it is not available",
                               comboName(combo).c_str());
                continue;
            }
            grabbed.add(true);
            m_grabs.add(Grab{i, code, modifiers});
        }
        XSync(dpy, False);
    }
    m_listener = listener;
    m_thread = std::make_unique<EventThread>(*this);
    try {
        m_thread->start();
    } catch (const ThreadCreateException&) {
        m_thread.reset();
        MutexLocker locker(m_connection.lock());
        ungrabAll();
        grabbed.setCount(0);
        return false;
    }
    return true;
}

void X11HotkeySource::runEvents(EventThread& thread) {
    Display* dpy = m_connection.display();
    pollfd watch{ConnectionNumber(dpy), POLLIN, 0};
    Array<int> fired;
    while (!thread.stopRequested()) {
        fired.setCount(0);
        {
            MutexLocker locker(m_connection.lock());
            while (XPending(dpy) > 0) {
                XEvent event;
                XNextEvent(dpy, &event);
                if (event.type != KeyPress)
                    continue;
                unsigned state = event.xkey.state & ~m_locks & (ShiftMask | ControlMask | Mod1Mask | Mod4Mask);
                for (const Grab& grab : m_grabs)
                    if (grab.keycode == event.xkey.keycode && grab.modifiers == state)
                        fired.add(grab.index);
            }
        }
        for (int index : fired)
            if (!thread.stopRequested())
                m_listener->onHotkeyPressed(index);
        poll(&watch, 1, 50);
    }
}

void X11HotkeySource::ungrabAll() {
    Display* dpy = m_connection.display();
    if (!dpy)
        return;
    X11ErrorTrap trap(dpy);
    for (const Grab& grab : m_grabs)
        for (unsigned subset = m_locks;; subset = (subset - 1) & m_locks) {
            XUngrabKey(dpy, grab.keycode, grab.modifiers | subset, m_connection.root());
            if (subset == 0)
                break;
        }
    trap.sync();
    m_grabs.setCount(0);
}

void X11HotkeySource::finishThread() {
    if (!m_thread)
        return;
    m_thread->stop(true);
    m_thread.reset();
    MutexLocker locker(m_connection.lock());
    ungrabAll();
}

void X11HotkeySource::stop() {
    if (!m_thread)
        return;
    if (Thread::currentThread() == m_thread.get()) {
        m_thread->stop(false); // from the listener: the thread ends after this call
        return;
    }
    finishThread();
}

} // namespace velmio
