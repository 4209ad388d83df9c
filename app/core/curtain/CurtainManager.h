#pragma once
// CurtainManager: the program's owner of the curtain. It keeps the rows the presenter ticks
// in the application selection and the preview (five fixed rows: new applications, desktop,
// taskbar and system windows, wallpaper, this program's own windows; then one row per
// application window, refreshed every TimerMs), turns the ticks into the curtain engine's
// settings, covers what is not shared in every transmitted frame, answers whether remote
// input may act, shows the presenter previews, and tells its listeners every change.
//
// Threads:
// - GUI thread: construction, the timer, init, the rows, the listeners, every setter, and
//   every call of a listener. Listener calls are made under the listener lock (recursive:
//   a listener may add or remove listeners from inside a call; a listener removed that way
//   is not called again).
// - Presenter screen thread: applyCurtain and previewFrame. previewFrame never calls a
//   listener: it copies the frame and hands it to the GUI thread through a queued call (at
//   most one waits; a newer frame replaces it), where the listeners still registered and
//   visible get it. So a listener is never touched off the GUI thread, nor after its
//   removal.
// - Presenter control thread: isPointShared and isKeyInputShared.
// The row lock guards the lists of checked and unchecked application windows that the
// screen thread reads; the engine has its own lock.
//
// Ownership: the window source, the screen source and the log are not owned and must
// outlive the manager; listeners are not owned (remove them before deleting them).

#include "app/core/curtain/ICurtain.h"
#include "app/core/curtain/ICurtainControls.h"
#include "engine/presenter/CurtainEngine.h"
#include "foundation/base/Mutex.h"
#include "platform/WindowIcon.h"

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace velmio {

class IScreenProducer;
class IWindowSource;
class Log;

class CurtainManager : public QObject, public ICurtain, public ICurtainControls {
    Q_OBJECT

public:
    // The listeners are ICurtainControls::EventListener (told every change of the rows).
    using EventListener = ICurtainControls::EventListener;

    enum FixedRow : int { NewApplications = 0, Desktop = 1, TaskbarAndSystem = 2, Wallpaper = 3, OwnWindows = 4 };
    static constexpr int FixedRowCount = 5;
    static constexpr int TimerMs = 300;

    struct Row {
        WindowId id = 0;
        bool visible = false; // shared with viewers
        QString name;
        QString title;
        QIcon icon;
    };

    // The presenter's stored choices, read at init.
    struct Choices {
        bool newApplicationsShared = true;
        bool desktopHidden = true;
        bool taskbarHidden = true; // also the system windows
        bool wallpaperHidden = true;
        bool ownWindowsHidden = true;
        bool showAllAtStart = false;
    };

    // Builds the engine over windows and starts the timer.
    CurtainManager(IWindowSource& windows, IScreenProducer& screen, Log* log = nullptr, QObject* parent = nullptr);
    ~CurtainManager() override;
    CurtainManager(const CurtainManager&) = delete;
    CurtainManager& operator=(const CurtainManager&) = delete;

    // --- Set-up (GUI thread) ---
    // The presenter's per-frame hook, through which previews pass (the frame filter; it
    // covers the frame through applyCurtain and ends in previewFrame). Without one, previews
    // are covered and shown directly.
    void setFrameHook(std::function<void(VideoFrame&, Array<Rect>&)> hook) { m_frameHook = std::move(hook); }
    // Whether the local user presents in a running session (with the cached viewer count
    // it decides whether the timer makes previews).
    void setPresentingProbe(std::function<bool()> probe) { m_presenting = std::move(probe); }
    // This program's main window and the tray's notification popup (0: none).
    void setMainWindow(WindowId window) override;
    void setTrayPopupWindow(WindowId window) override;
    // This program's process (default: the running one).
    void setOwnProcess(int64_t process);

    void init(const Choices& choices);
    bool isInitialized() const { return m_initialized.load(); }

    // --- Rows and listeners (GUI thread) ---
    void addListener(EventListener* listener) override;
    void removeListener(EventListener* listener) override;
    int rowCount() const { return static_cast<int>(m_rows.size()); }
    Row row(int position) const; // an empty row outside the list
    void setRowVisible(int position, bool visible) override;
    void showAll() override;
    void hideAll() override;
    bool isEverythingShared() const { return m_everythingShared.load(); }
    void setShowNewApplications(bool shared) override;
    // 0xRRGGBB: what covers hidden windows and, in the screen source, monitors that are
    // not shared.
    void setHiddenAreaColor(int rgb) override;
    int hiddenAreaColor() const override;
    void setCompositionEnabled(bool enabled);
    void setWhiteboardWindow(WindowId window) override;
    void updateViewerCount(int viewers) { m_viewers.store(viewers); }
    void refresh() override { notifyListChanged(); }
    // The fixed rows in the current language (at init and on a language change).
    void retranslate();
    // One refresh of the application rows (the timer's first step).
    void refreshApplications();

    // --- ICurtain ---
    // Screen thread: covers what is not shared and adds the areas of windows that were
    // covered or uncovered since the last frame (frame coordinates). Frames pass unchanged
    // before init, while everything is shared, and when the input desktop is not ours.
    void applyCurtain(VideoFrame& frame, Array<Rect>& rectangles) override;
    // Control thread; desktop coordinates.
    bool isPointShared(int x, int y) override;
    bool isKeyInputShared() override;
    void addAlwaysVisibleWindow(WindowId window) override { m_engine.addOwnWindow(window); }
    void removeAlwaysVisibleWindow(WindowId window) override { m_engine.removeOwnWindow(window); }
    // A PreviewListener that is also an EventListener is registered as one (addListener).
    void addPreviewListener(PreviewListener* listener) override;
    void removePreviewListener(PreviewListener* listener) override;
    void previewFrame(const VideoFrame& frame) override;

    CurtainEngine& engine() { return m_engine; }
    const CurtainEngine& engine() const { return m_engine; }

public slots:
    void onTimer();

protected:
    // Retranslates the fixed rows when the application's language changes.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Registration {
        PreviewListener* preview = nullptr;
        EventListener* events = nullptr; // null for a preview-only listener
        uint64_t serial = 0;
    };

    void addRow(WindowId id, const QString& name, const QString& title, const QIcon& icon, bool visible);
    void applyFixedRow(int position, bool visible);
    void applyOwnWindowsSelection();
    void pushSettings();
    void splitApplicationRows();
    // Any thread: the ticked and unticked application windows into the engine's choices.
    void selectTickedWindows();
    void updateEverythingShared();
    bool presentingToViewers() const;
    void capturePreview();
    void deliverPreview(const VideoFrame& frame);
    void deliverPendingPreview();
    bool isRegistered(uint64_t serial) const;
    // Calls f on every listener with rows (events set), under the listener lock.
    void forEachListener(const std::function<void(EventListener&)>& f);
    void notifyListChanged();
    void notifyColorChanged();
    QIcon iconOf(WindowId window);
    QString fixedName(int position) const;
    QString fixedTitle(int position) const;

    IWindowSource& m_windows;
    IScreenProducer& m_screen;
    Log* m_log;
    CurtainEngine m_engine;
    CurtainEngine::Settings m_settings; // the GUI thread's copy, pushed to the engine
    std::vector<Row> m_rows;            // GUI thread
    QTimer m_timer;
    std::function<void(VideoFrame&, Array<Rect>&)> m_frameHook;
    std::function<bool()> m_presenting;
    WindowId m_trayPopup = 0;
    bool m_compositionEnabled = false;
    std::atomic<bool> m_initialized{false};
    std::atomic<bool> m_everythingShared{false};
    std::atomic<int> m_viewers{0};
    Array<Rect> m_previewRects;

    mutable Mutex m_listenerLock;
    std::vector<Registration> m_listeners;
    uint64_t m_nextSerial = 1;
    std::atomic<int> m_listenerCount{0};

    mutable std::mutex m_rowLock;
    Array<WindowId> m_checked;
    Array<WindowId> m_unchecked;

    std::mutex m_previewLock;
    std::unique_ptr<VideoFrame> m_pendingPreview; // under m_previewLock
    bool m_previewQueued = false;                 // under m_previewLock
};

} // namespace velmio
