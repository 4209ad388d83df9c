#include "platform/x11/X11ScreenGrabber.h"

#include "foundation/base/Log.h"
#include "platform/x11/X11ErrorTrap.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <cstring>

namespace velmio {

namespace {

// Position of the highest set bit plus one, and of the lowest set bit, of a colour mask.
int maskShift(unsigned long mask) {
    int shift = 0;
    while (mask && !(mask & 1)) {
        mask >>= 1;
        ++shift;
    }
    return shift;
}

int maskBits(unsigned long mask) {
    int bits = 0;
    for (; mask; mask >>= 1)
        bits += static_cast<int>(mask & 1);
    return bits;
}

// A channel of `bits` bits scaled to 8 bits.
uint32_t channel(unsigned long pixel, unsigned long mask, int shift, int bits) {
    if (!mask || bits <= 0)
        return 0;
    uint32_t v = static_cast<uint32_t>((pixel & mask) >> shift);
    if (bits >= 8)
        return v >> (bits - 8);
    uint32_t max = (1u << bits) - 1;
    return v * 255 / max;
}

// Writes the row of 32-bit pixels (alpha made opaque) over out unless out already holds
// it; true when it did not. Compares in blocks the compiler vectorises and copies from the
// first block that differs.
bool copyRowIfChanged(const uint32_t* in, uint32_t* out, int width) {
    constexpr int Block = 64;
    int x = 0;
    for (; x < width; x += Block) {
        const int n = width - x < Block ? width - x : Block;
        uint32_t diff = 0;
        for (int i = 0; i < n; ++i)
            diff |= (in[x + i] | 0xFF000000u) ^ out[x + i];
        if (diff)
            break;
    }
    if (x >= width)
        return false;
    for (; x < width; ++x)
        out[x] = in[x] | 0xFF000000u;
    return true;
}

} // namespace

X11ScreenGrabber::X11ScreenGrabber(Log* log, const char* displayName, bool useSharedMemory)
    : m_connection(displayName, "screen capture", log), m_log(log) {
    if (!m_connection.isOpen())
        return;
    int major = 0, minor = 0;
    Bool pixmaps = False;
    if (useSharedMemory && XShmQueryVersion(m_connection.display(), &major, &minor, &pixmaps)) {
        m_shmUsable = true;
    } else if (useSharedMemory && m_log) {
        m_log->log("X11: MIT-SHM extension missing: screen capture uses plain image requests (slower)");
    }
    m_damage = std::make_unique<X11DamageTracker>(m_connection.display(), m_connection.root(), m_log);
}

X11ScreenGrabber::~X11ScreenGrabber() {
    MutexLocker locker(m_connection.lock());
    m_damage.reset();
    freeSegment();
}

void X11ScreenGrabber::release() {
    MutexLocker locker(m_connection.lock());
    freeSegment();
}

bool X11ScreenGrabber::grab(const Rect& area, VideoFrame& frame) { return grabInto(area, frame, nullptr); }

bool X11ScreenGrabber::grabChanges(const Rect& area, VideoFrame& frame, Array<Rect>& changed) {
    changed.setCount(0);
    {
        MutexLocker locker(m_connection.lock());
        if (m_damage && m_damage->isAvailable() && m_connection.isOpen()) {
            // Taken before the image is read: what is drawn later is reported next time.
            bool damaged = m_damage->takeDamage(area);
            bool sameFrame = m_changesFrame == &frame && m_changesArea == area && frame.width == area.width() &&
                             frame.height == area.height();
            if (sameFrame && !damaged && ++m_quietGrabs < QuietGrabsBetweenChecks)
                return true; // nothing drawn there: the frame still holds the picture
            m_quietGrabs = 0;
        }
    }
    m_changesFrame = nullptr;
    bool ok = grabInto(area, frame, &changed);
    if (!ok) {
        changed.setCount(0);
        if (frame.width > 0 && frame.height > 0)
            changed.add(Rect::fromSize(0, 0, frame.width, frame.height));
        return false;
    }
    m_changesFrame = &frame;
    m_changesArea = area;
    return true;
}

bool X11ScreenGrabber::grabInto(const Rect& area, VideoFrame& frame, Array<Rect>* changed) {
    MutexLocker locker(m_connection.lock());
    if (!m_connection.isOpen())
        return false;
    if (area.isEmpty()) {
        frame.setSize(0, 0);
        return true;
    }
    frame.setSize(area.width(), area.height());
    // The screen as it is now: it may have grown or shrunk since the last grab.
    Rect part = area.intersected(m_connection.rootBounds());
    if (part != area) {
        frame.fill(0xFF000000u);
        if (changed) { // the fill spoils the comparison: all of it counts as changed
            changed->add(Rect::fromSize(0, 0, frame.width, frame.height));
            changed = nullptr;
        }
    }
    if (part.isEmpty())
        return true;
    int dx = part.left - area.left;
    int dy = part.top - area.top;
    if (m_shmUsable && grabShared(part, frame, dx, dy, changed))
        return true;
    return grabPlain(part, frame, dx, dy, changed);
}

bool X11ScreenGrabber::makeSegment(int width, int height) {
    if (m_shmImage && m_shmImage->width == width && m_shmImage->height == height)
        return true;
    freeSegment();
    Display* dpy = m_connection.display();
    int screen = DefaultScreen(dpy);
    m_shmImage = XShmCreateImage(dpy, DefaultVisual(dpy, screen), static_cast<unsigned>(DefaultDepth(dpy, screen)),
                                 ZPixmap, nullptr, &m_shmInfo, static_cast<unsigned>(width),
                                 static_cast<unsigned>(height));
    if (!m_shmImage)
        return false;
    size_t bytes = static_cast<size_t>(m_shmImage->bytes_per_line) * static_cast<size_t>(height);
    m_shmInfo.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (m_shmInfo.shmid < 0) {
        freeSegment();
        return false;
    }
    m_shmInfo.shmaddr = static_cast<char*>(shmat(m_shmInfo.shmid, nullptr, 0));
    if (m_shmInfo.shmaddr == reinterpret_cast<char*>(-1)) {
        m_shmInfo.shmaddr = nullptr;
        shmctl(m_shmInfo.shmid, IPC_RMID, nullptr);
        freeSegment();
        return false;
    }
    m_shmImage->data = m_shmInfo.shmaddr;
    m_shmInfo.readOnly = False;
    X11ErrorTrap trap(dpy);
    XShmAttach(dpy, &m_shmInfo);
    bool attached = trap.sync() == 0;
    // Marked for removal now: the segment goes away when both sides have detached.
    shmctl(m_shmInfo.shmid, IPC_RMID, nullptr);
    if (!attached) {
        freeSegment();
        m_shmUsable = false;
        if (m_log)
            m_log->log(
                "X11: the X server cannot attach shared memory: screen capture uses plain image requests (slower)");
        return false;
    }
    m_shmAttached = true;
    return true;
}

void X11ScreenGrabber::freeSegment() {
    Display* dpy = m_connection.display();
    if (m_shmAttached && dpy) {
        X11ErrorTrap trap(dpy);
        XShmDetach(dpy, &m_shmInfo);
        trap.sync();
    }
    m_shmAttached = false;
    if (m_shmInfo.shmaddr)
        shmdt(m_shmInfo.shmaddr);
    m_shmInfo = XShmSegmentInfo{};
    if (m_shmImage) {
        m_shmImage->data = nullptr;
        XDestroyImage(m_shmImage);
        m_shmImage = nullptr;
    }
}

bool X11ScreenGrabber::grabShared(const Rect& part, VideoFrame& frame, int dx, int dy, Array<Rect>* changed) {
    if (!makeSegment(part.width(), part.height()))
        return false;
    Display* dpy = m_connection.display();
    X11ErrorTrap trap(dpy);
    Status ok = XShmGetImage(dpy, m_connection.root(), m_shmImage, part.left, part.top, AllPlanes);
    if (trap.sync() != 0 || !ok)
        return false;
    copyImage(m_shmImage, part.width(), part.height(), frame, dx, dy, changed);
    return true;
}

bool X11ScreenGrabber::grabPlain(const Rect& part, VideoFrame& frame, int dx, int dy, Array<Rect>* changed) {
    Display* dpy = m_connection.display();
    X11ErrorTrap trap(dpy);
    XImage* image = XGetImage(dpy, m_connection.root(), part.left, part.top, static_cast<unsigned>(part.width()),
                              static_cast<unsigned>(part.height()), AllPlanes, ZPixmap);
    trap.sync();
    if (!image)
        return false;
    copyImage(image, part.width(), part.height(), frame, dx, dy, changed);
    XDestroyImage(image);
    return true;
}

void X11ScreenGrabber::copyImage(XImage* image, int width, int height, VideoFrame& frame, int dx, int dy,
                                 Array<Rect>* changed) {
    bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 && image->green_mask == 0xFF00 &&
                  image->blue_mask == 0xFF && image->byte_order == LSBFirst;
    if (changed && !direct) { // converted pixel by pixel: no comparison, all of it changed
        changed->add(Rect{dx, dy, dx + width - 1, dy + height - 1});
        changed = nullptr;
    }
    int bandTop = -1; // first row of the band of changed rows being collected
    for (int y = 0; y < height; ++y) {
        uint32_t* out = frame.pixels.data + static_cast<size_t>(y + dy) * frame.width + dx;
        const char* row = image->data + static_cast<size_t>(y) * image->bytes_per_line;
        if (direct) {
            const uint32_t* in = reinterpret_cast<const uint32_t*>(row);
            if (!changed) {
                for (int x = 0; x < width; ++x)
                    out[x] = in[x] | 0xFF000000u;
                continue;
            }
            bool differs = copyRowIfChanged(in, out, width);
            if (differs && bandTop < 0)
                bandTop = y;
            if (!differs && bandTop >= 0) {
                changed->add(Rect{dx, dy + bandTop, dx + width - 1, dy + y - 1});
                bandTop = -1;
            }
            continue;
        }
        int rs = maskShift(image->red_mask), gs = maskShift(image->green_mask), bs = maskShift(image->blue_mask);
        int rb = maskBits(image->red_mask), gb = maskBits(image->green_mask), bb = maskBits(image->blue_mask);
        for (int x = 0; x < width; ++x) {
            unsigned long p = XGetPixel(image, x, y);
            out[x] = 0xFF000000u | channel(p, image->red_mask, rs, rb) << 16 |
                     channel(p, image->green_mask, gs, gb) << 8 | channel(p, image->blue_mask, bs, bb);
        }
    }
    if (changed && bandTop >= 0)
        changed->add(Rect{dx, dy + bandTop, dx + width - 1, dy + height - 1});
}

} // namespace velmio
