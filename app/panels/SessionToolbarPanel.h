#pragma once
// SessionToolbarPanel: panel 18, the session's tool bar strip (a fixed widget at the top of
// the stack, no button in the control bar). Mode 1 (presenter): pause, record (when the
// presenter features allow recording), lock; mode 2 (viewer): zoom, record (when the
// viewer features allow it); a viewer who is the organizer also gets lock. The widget is
// made anew on every mode switch and rebuild. Clicks go to IPanelCore (pause, recording,
// lock, zoom); the program pushes the states back through the setters.
// GUI thread only.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"
#include "app/panels/SessionToolbarWidget.h"

namespace velmio {

class SessionToolbarPanel : public Panel, public SessionToolbarWidget::ToolBarListener {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::SessionToolbar);
    enum Action { Pause = 0, Record = 1, Lock = 2, Zoom = 3, EndOrQuit = 4 };

    SessionToolbarPanel(MainWindow& window, IPanelCore& core);
    ~SessionToolbarPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Session Toolbar"); }
    QString key() const override { return QStringLiteral("session_toolbar"); }
    bool isAllowed() const override;
    bool isAlwaysAllowed() const override { return false; }
    IPanelWidget* widget() const override { return m_widget; }
    IPanelWidget* createWidget(QWidget* parent) override;
    void onSessionStateChanged() override;
    void open() override;
    void close() override;
    bool hasToolbarButton() const override { return false; }
    // A language change: the tooltips are renewed by a rebuild of the tool bar.
    void retranslate() override;

    void setPauseState(bool paused);
    void setRecordingState(bool recording);
    void setLockState(bool locked);
    void setZoomState(bool stretched);
    void rebuild();
    void onToolBarAction(int number) override;
    void confirmEndOrQuit();

    int mode() const { return m_mode; }
    SessionToolbarWidget* toolbarWidget() const { return m_widget; }

private:
    void setMode(int mode);
    void newWidget();
    void buildActions();
    void updateActions();
    void retranslateTexts();

    SessionToolbarWidget* m_widget = nullptr;
    int m_mode = 0;
    bool m_recordShown = true, m_pauseShown = true, m_lockShown = true;
    QString m_pause, m_continue, m_startRecording, m_stopRecording, m_lock, m_unlock, m_zoomOn, m_zoomOff, m_end,
        m_quit;
};

} // namespace velmio
