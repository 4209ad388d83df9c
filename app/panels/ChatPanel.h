#pragma once
// ChatPanel: panel 12, chat with everybody or one participant. Allowed in a session whose
// presenter features allow chat. Its widget may be made before the panel first opens
// (ensureWidget), so lines are not lost. GUI thread only.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class ChatWidget;

class ChatPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::Chat);

    ChatPanel(MainWindow& window, IPanelCore& core);
    ~ChatPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Chat"); }
    QString key() const override { return QStringLiteral("chat"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void onSessionStateChanged() override;
    void onParticipantAdded(int participantId) override;
    void onParticipantRemoved(int participantId) override;
    void activeIcon(QPixmap& out) const override;
    void inactiveIcon(QPixmap& out) const override;

    // Makes the widget when the panel may open.
    void ensureWidget();
    ChatWidget* chatWidget() const { return m_widget; }

private:
    ChatWidget* m_widget = nullptr;
};

} // namespace velmio
