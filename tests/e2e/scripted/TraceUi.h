#pragma once
// TraceUi: what the core tells the user interface, traced for the test: notices, web
// who holds remote control, closed panels. The rest is not traced (it is
// frequent and says nothing the events do not). GUI thread.

#include "ScriptOutput.h"

#include "app/core/IUiNotifier.h"

namespace velmio::scripted {

class TraceUi : public IUiNotifier {
public:
    void sessionStateChanged() override {}
    void participantAdded(int) override {}
    void participantRemoved(int) override {}
    void profilesChanged() override {}
    void attention(int) override {}
    void trayChanged() override {}
    void notice(const QString& text) override { traceLine(QStringLiteral("notice ") + escaped(text)); }
    void showBusy(const QString&) override {}
    void closeAllPanels() override { traceLine(QStringLiteral("panels closed")); }
    bool isMainWindowVisible() const override { return true; }
    void remoteControlChanged(int id, bool holds) override {
        traceLine(QStringLiteral("control %1 %2").arg(id).arg(holds ? "on" : "off"));
    }
};

} // namespace velmio::scripted
