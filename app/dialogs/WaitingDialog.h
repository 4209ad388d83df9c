#pragma once
// WaitingDialog: the program's busy popup, a small white frame with the busy animation and one
// line of text ("Processing...", "Testing connection...", "Exiting..."), centred on the main
// window, optionally over a half-transparent black cover of the main window. It appears only
// when a request still stands one second (delayMs) after it was made, so short operations
// never flash it.
//
// Busy work is counted: beginBusy() adds a live guard and shows the popup with its text,
// endBusy() removes one, and only the last one to end hides it (WaitingDialogPrivate is the
// scope guard). showMessage() shows the popup without a guard (the exit thread's
// "Exiting...", never hidden); an empty text keeps the text shown before.
//
// The popup follows the main window: a move of the window moves it, hiding the window hides
// it, and showing the window again brings it back while a guard lives.
//
// The cover needs a compositing manager (window opacity); without one the owner leaves it
// out (setOverlayEnabled(false), the default), rather than blacking out the main window.
//
// Threads: showMessage, beginBusy, endBusy, isBusy and the signals may be used on any thread;
// they touch no widget (the text crosses under a mutex, the rest through queued signals).
// Everything else runs on the user-interface thread. The main window must outlive the popup.
// Nothing is thrown.

#include <QFrame>
#include <QMutex>
#include <QPointer>
#include <QTimer>

#include <atomic>
#include <functional>

class QLabel;

namespace velmio {

class BusySpinner;

class WaitingDialog : public QFrame {
    Q_OBJECT
public:
    static constexpr int kWidth = 180;
    static constexpr int kHeight = 42;
    static constexpr int kDelayMs = 1000;

    // mainWindow: the window the popup is centred on and follows (may be null: no window,
    // the popup never shows).
    explicit WaitingDialog(QWidget* mainWindow, QWidget* parent = nullptr);
    ~WaitingDialog() override;

    // Any thread: the text (when not empty) and a show request.
    void showMessage(const QString& text);
    // Any thread: one more live guard, shown with text.
    void beginBusy(const QString& text);
    // Any thread: one guard fewer; the last one hides the popup. Extra calls are ignored.
    void endBusy();
    // Any thread: a guard is alive.
    bool isBusy() const { return m_guards.load() > 0; }
    int guardCount() const { return m_guards.load(); }
    // The core's busy calls: a text begins a guard, an empty text ends one.
    void onBusyText(const QString& text);

    // The main window's control-bar buttons are disabled while a request stands.
    void setToolbarHooks(std::function<void()> disable, std::function<void()> enable);
    // Told true when a guard's request is handled, false when the popup hides without a
    // live guard (the tray's short menu).
    void setBusyMenuHook(std::function<void(bool busy)> hook) { m_busyMenu = std::move(hook); }
    void setOverlayEnabled(bool enabled);
    bool isOverlayEnabled() const { return m_overlayEnabled; }
    void setDelayMs(int ms) { m_timer.setInterval(ms); }

    QString text() const;
    QLabel* textLabel() const { return m_lblText; }
    QFrame* overlay() const { return m_overlay; }
    BusySpinner* spinner() const { return m_lblLoadingImage; }
    // A show request was handled and no hide came after it.
    bool isRequested() const { return m_shown; }
    QWidget* mainWindow() const { return m_main; }

    // Centres the popup on the main window and lays the cover over it.
    void placeOverMainWindow();
    // Sizes the popup to its text (never narrower than kWidth).
    void fitText();

signals:
    void showWaitingDialog();
    void hideWaitingDialog();
    void guardsEnded();

private slots:
    void onShowWaitingDialog();
    void onHideWaitingDialog();
    void onGuardsEnded();
    void onSingleShotTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hidePopup();

    QPointer<QWidget> m_main;
    BusySpinner* m_lblLoadingImage = nullptr;
    QLabel* m_lblText = nullptr;
    QFrame* m_overlay = nullptr;
    QTimer m_timer;
    mutable QMutex m_mutex;
    QString m_text; // under m_mutex
    std::atomic<int> m_guards{0};
    bool m_shown = false;
    bool m_overlayEnabled = false;
    bool m_toolbarDisabled = false;
    std::function<void()> m_disableToolbar;
    std::function<void()> m_enableToolbar;
    std::function<void(bool)> m_busyMenu;
};

} // namespace velmio
