#pragma once
// TraceUi: what the core tells the user interface, handed on to the program's own notifier
// (the main window and its panels) and traced for the test: notices, who holds remote
// control, closed panels, the join panel's failures. The rest is not traced (it is
// frequent and says nothing the events and the panel records do not). GUI thread.

#include "ScriptOutput.h"

#include "app/core/ui/IUiNotifier.h"

namespace velmio::scripted {

class TraceUi : public IUiNotifier {
public:
    explicit TraceUi(IUiNotifier& inner) : m_inner(inner) {}

    void sessionStateChanged() override { m_inner.sessionStateChanged(); }
    void participantAdded(int id) override { m_inner.participantAdded(id); }
    void participantRemoved(int id) override { m_inner.participantRemoved(id); }
    void profilesChanged() override { m_inner.profilesChanged(); }
    void attention(PanelId panel) override { m_inner.attention(panel); }
    void trayChanged() override { m_inner.trayChanged(); }
    void notice(const QString& text) override {
        traceLine(QStringLiteral("notice ") + escaped(asRead(text)));
        m_inner.notice(text);
    }
    void showBusy(const QString& text) override { m_inner.showBusy(text); }
    void closeAllPanels() override {
        traceLine(QStringLiteral("panels closed"));
        m_inner.closeAllPanels();
    }
    bool isMainWindowVisible() const override { return m_inner.isMainWindowVisible(); }
    void restoreMinimizedMainWindow() override { m_inner.restoreMinimizedMainWindow(); }
    void showHiddenMainWindow() override { m_inner.showHiddenMainWindow(); }
    void remoteControlChanged(int id, bool holds) override {
        traceLine(QStringLiteral("control %1 %2").arg(id).arg(holds ? "on" : "off"));
        m_inner.remoteControlChanged(id, holds);
    }
    void remoteControlState(int id, bool holds, const QString& systemCode) override {
        m_inner.remoteControlState(id, holds, systemCode);
    }
    void chatLine(int senderId, const QString& colour, const QString& sender, const QString& text) override {
        m_inner.chatLine(senderId, colour, sender, text);
    }
    void groupChatChanged(bool allowed) override { m_inner.groupChatChanged(allowed); }
    void presenterLogoReceived() override { m_inner.presenterLogoReceived(); }
    void joinPanelMode(int mode, bool show) override { m_inner.joinPanelMode(mode, show); }
    void joinFailed(const QString& text) override {
        traceLine(QStringLiteral("join failed ") + escaped(text));
        m_inner.joinFailed(text);
    }
    void awaitingPresenterChanged(bool awaiting) override { m_inner.awaitingPresenterChanged(awaiting); }
    void switchBoxesReset(bool empty) override { m_inner.switchBoxesReset(empty); }
    void participantRenamed(int id, const QString& name) override { m_inner.participantRenamed(id, name); }
    void filesDropped(const QStringList& paths) override { m_inner.filesDropped(paths); }
    void selectionPreview(const QImage& image) override { m_inner.selectionPreview(image); }
    void setBackMonitorVisible(bool visible) override { m_inner.setBackMonitorVisible(visible); }
    bool isBackMonitorVisible() const override { return m_inner.isBackMonitorVisible(); }
    void connectionLost(bool presenter) override { m_inner.connectionLost(presenter); }

private:
    IUiNotifier& m_inner;
};

} // namespace velmio::scripted
