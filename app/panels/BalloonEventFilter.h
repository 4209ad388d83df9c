#pragma once
// BalloonEventFilter: installed on every help balloon, it keeps the list of the balloons
// currently visible (in the order shown; a balloon shown twice without a hide stands
// twice). It never consumes an event.
//
// A modal dialog blocks the balloons' close buttons and check boxes (Qt does not tell a
// tool-tip window that it is blocked, yet drops its clicks), and a balloon stays on top of
// the dialog: while one is open the visible balloons step aside, and a balloon asked to show
// meanwhile waits. When no modal dialog is left they show again, unless hideAllBalloons ran
// in between or their panel or window went. The application's windows are watched only
// while a balloon is visible or waiting. GUI thread only.

#include <QList>
#include <QObject>
#include <QPointer>

namespace velmio {

class BalloonTooltip;

class BalloonEventFilter : public QObject {
    Q_OBJECT
public:
    BalloonEventFilter();
    bool eventFilter(QObject* watched, QEvent* event) override;
    QList<BalloonTooltip*> visibleBalloons() const { return m_visible; }
    void hideAllBalloons();
    // Whether the balloon must wait for a modal dialog to close before it shows; if so it
    // is kept to be shown then.
    bool holdBack(BalloonTooltip* balloon);

private:
    // Sees the Show and Hide of every window of the application while it is installed.
    class ModalWatch : public QObject {
    public:
        explicit ModalWatch(BalloonEventFilter& filter) : m_filter(filter) {}
        bool eventFilter(QObject* watched, QEvent* event) override;

    private:
        BalloonEventFilter& m_filter;
    };

    void stepAside();
    void comeBack();
    // Installs the watch while a balloon is visible or waiting, removes it otherwise.
    void updateWatch();

    QList<BalloonTooltip*> m_visible;
    // Waiting for the modal dialogs to close. Held as plain objects: a balloon being
    // destroyed is one by the time the filter hears of it.
    QList<QPointer<QObject>> m_aside;
    ModalWatch m_watch;
    bool m_watching = false;
};

} // namespace velmio
