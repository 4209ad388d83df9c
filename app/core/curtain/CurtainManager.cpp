#include "app/core/curtain/CurtainManager.h"

#include "app/core/session/SessionErrorTexts.h"
#include "engine/presenter/IScreenProducer.h"
#include "engine/presenter/InputDesktop.h"
#include "foundation/base/Log.h"
#include "platform/IWindowSource.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QThread>

#include <unistd.h>

#include <algorithm>
#include <unordered_map>
#include <unordered_set>

namespace velmio {

namespace {

const char* const kFixedIcons[CurtainManager::FixedRowCount] = {
    ":/images/app_sel/new_apps.png",  ":/images/app_sel/desktop.png", ":/images/app_sel/taskbar.png",
    ":/images/app_sel/wallpaper.png", ":/images/tray/ti_viewers.png",
};

// Pictures need the GUI application (a plain QCoreApplication cannot make pixmaps).
bool canMakePictures() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

} // namespace

CurtainManager::CurtainManager(IWindowSource& windows, IScreenProducer& screen, Log* log, QObject* parent)
    : QObject(parent), m_windows(windows), m_screen(screen), m_log(log), m_engine(windows, log) {
    m_settings = m_engine.settings();
    m_settings.ownProcess = static_cast<int64_t>(::getpid());
    m_engine.setSettings(m_settings);
    m_screen.setHiddenAreaColour(m_settings.coverColour); // one colour for windows and monitors
    m_timer.setInterval(TimerMs);
    connect(&m_timer, &QTimer::timeout, this, &CurtainManager::onTimer);
    m_timer.start();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->installEventFilter(this);
}

bool CurtainManager::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::LanguageChange && watched == QCoreApplication::instance())
        retranslate();
    return QObject::eventFilter(watched, event);
}

CurtainManager::~CurtainManager() { m_timer.stop(); }

void CurtainManager::setMainWindow(WindowId window) {
    m_settings.mainWindow = window;
    pushSettings();
    applyOwnWindowsSelection();
}

void CurtainManager::setTrayPopupWindow(WindowId window) {
    m_trayPopup = window;
    applyOwnWindowsSelection();
}

void CurtainManager::setOwnProcess(int64_t process) {
    m_settings.ownProcess = process;
    pushSettings();
}

void CurtainManager::pushSettings() { m_engine.setSettings(m_settings); }

QString CurtainManager::fixedName(int position) const {
    switch (position) {
    case NewApplications:
        return tr("New Applications");
    case Desktop:
        return tr("Desktop");
    case TaskbarAndSystem:
        return tr("Taskbar & System Windows");
    case Wallpaper:
        return tr("Wallpaper");
    default:
        return SessionErrorTexts::productName();
    }
}

QString CurtainManager::fixedTitle(int position) const {
    if (position == TaskbarAndSystem)
        return tr("Taskbar and System windows");
    return fixedName(position);
}

void CurtainManager::init(const Choices& choices) {
    m_settings.newApplicationsShared = choices.newApplicationsShared;
    m_settings.desktopHidden = choices.desktopHidden;
    m_settings.taskbarHidden = choices.taskbarHidden;
    m_settings.systemWindowsHidden = choices.taskbarHidden;
    m_settings.wallpaperHidden = choices.wallpaperHidden;
    m_settings.ownWindowsHidden = choices.ownWindowsHidden;
    m_settings.includeLayered = m_compositionEnabled;
    pushSettings();
    m_screen.setGrabMode(!choices.ownWindowsHidden);

    m_rows.clear();
    forEachListener([](EventListener& l) { l.clearEntries(); });
    bool shown[FixedRowCount] = {choices.newApplicationsShared, !choices.desktopHidden, !choices.taskbarHidden,
                                 !choices.wallpaperHidden, !choices.ownWindowsHidden};
    for (int i = 0; i < FixedRowCount; ++i)
        addRow(static_cast<WindowId>(i), fixedName(i), fixedTitle(i),
               canMakePictures() ? QIcon(QString::fromLatin1(kFixedIcons[i])) : QIcon(), shown[i]);

    retranslate();
    applyOwnWindowsSelection();
    refreshApplications();
    if (choices.showAllAtStart || choices.newApplicationsShared)
        showAll();
    splitApplicationRows();
    updateEverythingShared();
    m_initialized.store(true);
}

CurtainManager::Row CurtainManager::row(int position) const {
    if (position < 0 || position >= rowCount())
        return Row();
    return m_rows[static_cast<size_t>(position)];
}

void CurtainManager::addRow(WindowId id, const QString& name, const QString& title, const QIcon& icon, bool visible) {
    Row entry{id, visible, name, title, icon};
    if (m_rows.size() < FixedRowCount + 1)
        m_rows.push_back(entry);
    else
        m_rows.insert(m_rows.begin() + FixedRowCount, entry);
    forEachListener([&](EventListener& l) { l.entryAdded(id, name, title, icon, visible); });
}

void CurtainManager::applyOwnWindowsSelection() {
    bool shown = !m_settings.ownWindowsHidden;
    for (WindowId window : {m_settings.mainWindow, m_trayPopup})
        if (window != 0)
            m_engine.setWindowSelected(window, shown);
}

void CurtainManager::applyFixedRow(int position, bool visible) {
    switch (position) {
    case NewApplications:
        m_settings.newApplicationsShared = visible;
        break;
    case Desktop:
        m_settings.desktopHidden = !visible;
        break;
    case TaskbarAndSystem:
        m_settings.taskbarHidden = !visible;
        m_settings.systemWindowsHidden = !visible;
        break;
    case Wallpaper:
        m_settings.wallpaperHidden = !visible;
        break;
    case OwnWindows:
        m_settings.ownWindowsHidden = !visible;
        m_screen.setGrabMode(visible);
        m_settings.includeLayered = m_compositionEnabled;
        break;
    default:
        return;
    }
    pushSettings();
    if (position == OwnWindows)
        applyOwnWindowsSelection();
}

void CurtainManager::setRowVisible(int position, bool visible) {
    if (position < 0 || position >= rowCount())
        return;
    m_rows[static_cast<size_t>(position)].visible = visible;
    if (position < FixedRowCount)
        applyFixedRow(position, visible);
    splitApplicationRows();
    updateEverythingShared();
    forEachListener([&](EventListener& l) { l.entryCheckedChanged(position, visible); });
}

void CurtainManager::showAll() {
    for (int i = 0; i < rowCount(); ++i)
        setRowVisible(i, true);
    m_everythingShared.store(true);
}

void CurtainManager::hideAll() {
    for (int i = 0; i < rowCount(); ++i)
        setRowVisible(i, false);
    m_everythingShared.store(false);
}

void CurtainManager::updateEverythingShared() {
    bool all = !m_rows.empty() && std::all_of(m_rows.begin(), m_rows.end(), [](const Row& r) { return r.visible; });
    m_everythingShared.store(all);
}

void CurtainManager::setShowNewApplications(bool shared) {
    m_settings.newApplicationsShared = shared;
    pushSettings();
    notifyListChanged();
}

void CurtainManager::setHiddenAreaColor(int rgb) {
    m_settings.coverColour = static_cast<uint32_t>(rgb) & 0xFFFFFFu;
    pushSettings();
    m_screen.setHiddenAreaColour(m_settings.coverColour);
    notifyColorChanged();
}

int CurtainManager::hiddenAreaColor() const { return static_cast<int>(m_settings.coverColour & 0xFFFFFFu); }

void CurtainManager::setCompositionEnabled(bool enabled) {
    m_compositionEnabled = enabled;
    m_settings.includeLayered = enabled;
    pushSettings();
}

void CurtainManager::setWhiteboardWindow(WindowId window) { m_engine.setOverlayWindow(window); }

void CurtainManager::retranslate() {
    int fixed = std::min(rowCount(), static_cast<int>(FixedRowCount));
    for (int i = 0; i < fixed; ++i) {
        Row& r = m_rows[static_cast<size_t>(i)];
        r.name = fixedName(i);
        r.title = fixedTitle(i);
        forEachListener([&](EventListener& l) { l.entryTextChanged(i, r.name, r.title, QIcon()); });
    }
}

QIcon CurtainManager::iconOf(WindowId window) {
    WindowIcon picture;
    if (!canMakePictures() || !m_windows.windowIcon(window, picture) || picture.isEmpty())
        return QIcon();
    QImage image(reinterpret_cast<const uchar*>(picture.pixels.data), picture.width, picture.height, picture.width * 4,
                 QImage::Format_ARGB32);
    return QIcon(QPixmap::fromImage(image.copy()));
}

void CurtainManager::refreshApplications() {
    Array<WindowInfo> list;
    if (!m_engine.collectTopLevelWindows(list))
        return; // keep the rows as they are until the windows can be read again
    Array<WindowId> applications;
    CurtainEngine::selectApplicationWindows(list, applications);
    std::unordered_map<WindowId, int64_t> processes;
    for (const WindowInfo& w : list)
        processes.emplace(w.id, w.process);

    std::unordered_set<WindowId> present;
    bool changed = false;
    for (WindowId window : applications) {
        if (m_settings.ownProcess != 0 && processes[window] == m_settings.ownProcess)
            continue; // this program's windows are row 4's
        present.insert(window);
        bool known = false;
        for (size_t i = FixedRowCount; i < m_rows.size() && !known; ++i)
            known = m_rows[i].id == window;
        if (known)
            continue;
        String title = m_windows.windowTitle(window);
        addRow(window, QString::fromUtf8(title.c_str(), title.length()), QString(), iconOf(window),
               m_settings.newApplicationsShared);
        changed = true;
    }

    for (int i = rowCount() - 1; i >= FixedRowCount; --i) {
        if (present.count(m_rows[static_cast<size_t>(i)].id))
            continue;
        m_rows.erase(m_rows.begin() + i);
        forEachListener([&](EventListener& l) { l.entryRemoved(i); });
        changed = true;
    }

    for (int i = FixedRowCount; i < rowCount(); ++i) {
        Row& r = m_rows[static_cast<size_t>(i)];
        String title = m_windows.windowTitle(r.id);
        QString text = QString::fromUtf8(title.c_str(), title.length());
        if (text == r.name)
            continue;
        r.name = text;
        forEachListener([&](EventListener& l) { l.entryTextChanged(i, text, QString(), QIcon()); });
    }

    if (changed) {
        splitApplicationRows();
        updateEverythingShared();
    }
}

void CurtainManager::splitApplicationRows() {
    std::lock_guard<std::mutex> guard(m_rowLock);
    m_checked.setCount(0);
    m_unchecked.setCount(0);
    for (size_t i = FixedRowCount; i < m_rows.size(); ++i)
        (m_rows[i].visible ? m_checked : m_unchecked).add(m_rows[i].id);
}

bool CurtainManager::presentingToViewers() const { return m_presenting && m_presenting() && m_viewers.load() > 0; }

void CurtainManager::onTimer() {
    refreshApplications();
    splitApplicationRows();
    if (!presentingToViewers())
        capturePreview();
}

void CurtainManager::capturePreview() {
    bool anyVisible = false;
    {
        MutexLocker locker(m_listenerLock);
        for (const Registration& r : m_listeners)
            if (r.preview->isVisible()) {
                anyVisible = true;
                break;
            }
    }
    if (!anyVisible)
        return;
    m_screen.checkResolutionChange();
    VideoFrame* frame = m_screen.capture(nullptr, 0);
    if (!frame || m_screen.captureFailed() || frame->width <= 0 || frame->height <= 0)
        return;
    m_previewRects.setCount(0);
    if (m_frameHook) {
        m_frameHook(*frame, m_previewRects); // ends in previewFrame
    } else {
        applyCurtain(*frame, m_previewRects);
        deliverPreview(*frame);
    }
}

// --- The screen and control threads ---

void CurtainManager::applyCurtain(VideoFrame& frame, Array<Rect>& rectangles) {
    if (!m_initialized.load() || !lastInputDesktopOurs())
        return;
    if (m_everythingShared.load())
        return;
    selectTickedWindows();
    Rect area = m_screen.sharedArea();
    Rect whole = Rect::fromSize(0, 0, frame.width, frame.height);
    if (!m_engine.applyCurtain(frame, area)) {
        rectangles.add(whole); // painted over entirely: send it all
        return;
    }
    Array<Rect> changed;
    m_engine.collectChangedWindowRects(changed);
    for (const Rect& r : changed) {
        Rect inFrame = r.translated(-area.left, -area.top).intersected(whole);
        if (!inFrame.isEmpty())
            rectangles.add(inFrame);
    }
}

void CurtainManager::selectTickedWindows() {
    std::lock_guard<std::mutex> guard(m_rowLock);
    for (WindowId w : m_checked)
        m_engine.setWindowSelected(w, true);
    for (WindowId w : m_unchecked)
        m_engine.setWindowSelected(w, false);
}

// The ticks reach the engine here as well: with nobody asking for frames no frame carries
// them there, and a controller's keys and clicks would meet the engine's choices of the
// last frame (or none).
bool CurtainManager::isPointShared(int x, int y) {
    if (m_everythingShared.load() || !lastInputDesktopOurs())
        return true;
    selectTickedWindows();
    return m_engine.isPointVisible(x, y);
}

bool CurtainManager::isKeyInputShared() {
    if (m_everythingShared.load() || !lastInputDesktopOurs())
        return true;
    selectTickedWindows();
    return m_engine.isFocusedWindowShared();
}

// --- Listeners and previews ---

bool CurtainManager::isRegistered(uint64_t serial) const {
    for (const Registration& r : m_listeners)
        if (r.serial == serial)
            return true;
    return false;
}

void CurtainManager::forEachListener(const std::function<void(EventListener&)>& f) {
    MutexLocker locker(m_listenerLock);
    std::vector<Registration> snapshot = m_listeners;
    for (const Registration& r : snapshot)
        if (r.events && isRegistered(r.serial)) // a call before may have removed it
            f(*r.events);
}

void CurtainManager::addListener(EventListener* listener) {
    if (!listener)
        return;
    MutexLocker locker(m_listenerLock);
    for (const Registration& r : m_listeners)
        if (r.preview == listener)
            return;
    uint64_t serial = m_nextSerial++;
    m_listeners.push_back(Registration{listener, listener, serial});
    m_listenerCount.store(static_cast<int>(m_listeners.size()));
    listener->beginUpdate();
    for (int i = 0; i < rowCount() && isRegistered(serial); ++i) {
        int position = i < FixedRowCount ? i : rowCount() - 1 - (i - FixedRowCount); // last back to 5
        const Row& r = m_rows[static_cast<size_t>(position)];
        listener->entryAdded(r.id, r.name, r.title, r.icon, r.visible);
    }
    if (isRegistered(serial)) {
        listener->hiddenAreaColorChanged(hiddenAreaColor());
        listener->endUpdate();
    }
}

void CurtainManager::removeListener(EventListener* listener) { removePreviewListener(listener); }

void CurtainManager::addPreviewListener(PreviewListener* listener) {
    if (!listener)
        return;
    if (auto* events = dynamic_cast<EventListener*>(listener)) {
        addListener(events);
        return;
    }
    MutexLocker locker(m_listenerLock);
    for (const Registration& r : m_listeners)
        if (r.preview == listener)
            return;
    m_listeners.push_back(Registration{listener, nullptr, m_nextSerial++});
    m_listenerCount.store(static_cast<int>(m_listeners.size()));
}

void CurtainManager::removePreviewListener(PreviewListener* listener) {
    if (!listener)
        return;
    MutexLocker locker(m_listenerLock);
    m_listeners.erase(std::remove_if(m_listeners.begin(), m_listeners.end(),
                                     [&](const Registration& r) { return r.preview == listener; }),
                      m_listeners.end());
    m_listenerCount.store(static_cast<int>(m_listeners.size()));
}

void CurtainManager::notifyListChanged() {
    forEachListener([](EventListener& l) { l.optionsChanged(); });
}

void CurtainManager::notifyColorChanged() {
    int rgb = hiddenAreaColor();
    forEachListener([&](EventListener& l) { l.hiddenAreaColorChanged(rgb); });
}

void CurtainManager::previewFrame(const VideoFrame& frame) {
    if (QThread::currentThread() == thread()) {
        deliverPreview(frame);
        return;
    }
    if (m_listenerCount.load() == 0 || frame.width <= 0 || frame.height <= 0 || !frame.pixels.data)
        return;
    {
        std::lock_guard<std::mutex> guard(m_previewLock);
        if (!m_pendingPreview)
            m_pendingPreview = std::make_unique<VideoFrame>();
        m_pendingPreview->setPixels(frame.pixels.data, frame.width, frame.height);
        if (m_previewQueued)
            return; // the call already waiting shows this newer frame
        m_previewQueued = true;
    }
    QMetaObject::invokeMethod(
        this, [this] { deliverPendingPreview(); }, Qt::QueuedConnection);
}

void CurtainManager::deliverPendingPreview() {
    std::unique_ptr<VideoFrame> frame;
    {
        std::lock_guard<std::mutex> guard(m_previewLock);
        frame = std::move(m_pendingPreview);
        m_previewQueued = false;
    }
    if (frame)
        deliverPreview(*frame);
}

void CurtainManager::deliverPreview(const VideoFrame& frame) {
    MutexLocker locker(m_listenerLock);
    std::vector<Registration> snapshot = m_listeners;
    for (const Registration& r : snapshot)
        if (isRegistered(r.serial) && r.preview->isVisible())
            r.preview->previewFrame(frame);
}

} // namespace velmio
