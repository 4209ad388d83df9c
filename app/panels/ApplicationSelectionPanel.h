#pragma once
// ApplicationSelectionPanel: the panel (id 11) around ApplicationSelectionWidget, allowed
// while the local user presents in a session. Opening always brings the widget back into
// the main window with its title bar (the become-presenter dialog may have borrowed it).
// GUI thread only.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class ApplicationSelectionWidget;

class ApplicationSelectionPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::ApplicationSelection);

    ApplicationSelectionPanel(MainWindow& window, IPanelCore& core);
    ~ApplicationSelectionPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Application Selection"); }
    QString key() const override { return QStringLiteral("application_selection"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    bool prepareOpen() override;
    void onSessionStateChanged() override;
    void activeIcon(QPixmap& out) const override;
    void inactiveIcon(QPixmap& out) const override;

    ApplicationSelectionWidget* selectionWidget() const { return m_widget; }

private:
    ApplicationSelectionWidget* m_widget = nullptr;
};

} // namespace velmio
