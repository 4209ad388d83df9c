#pragma once
// JoinSessionPanel: outside a session the user joins one here. Mode 1 shows the entry
// widget (session ID, name, "Join Session"); mode 0 the connecting widget while the join
// runs (closing it cancels the join). Allowed only outside a session.
// GUI thread only; both widgets live as long as the panel.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class JoinConnectingWidget;
class JoinSessionWidget;

class JoinSessionPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::JoinSession);
    enum Mode { Connecting = 0, Entry = 1 };

    JoinSessionPanel(MainWindow& window, IPanelCore& core);
    ~JoinSessionPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Join Session"); }
    QString key() const override { return QStringLiteral("join_session"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    bool prepareOpen() override;
    void onProfilesChanged() override;
    void retranslate() override;

    void setMode(int mode, bool show);
    int mode() const { return m_mode; }
    void setAwaitingPresenter(bool awaiting);
    void enableJoin();
    bool isReady() const { return m_ready; }
    JoinSessionWidget* entryWidget() const { return m_entry; }
    JoinConnectingWidget* connectingWidget() const { return m_connecting; }

private:
    JoinConnectingWidget* m_connecting = nullptr;
    JoinSessionWidget* m_entry = nullptr;
    int m_mode = Entry;
    bool m_ready = false;
};

} // namespace velmio
