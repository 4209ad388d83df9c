#pragma once
// ControlbarPanel: the fixed strip at the very top of the main window that holds the panel
// buttons. Always allowed, no button of its own, cannot be closed by the user.
// GUI thread only; the widget is deleted with the panel.

#include "app/messages/PanelId.h"
#include "app/panels/Panel.h"

namespace velmio {

class ControlbarWidget;

class ControlbarPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::Controlbar);
    ControlbarPanel(MainWindow& window, IPanelCore& core) : Panel(window, core) {}
    ~ControlbarPanel() override;
    int id() const override { return Id; }
    QString title() const override { return tr("Control Bar"); }
    QString key() const override { return QStringLiteral("controlbar"); }
    bool isAllowed() const override { return true; }
    bool isAlwaysAllowed() const override { return true; }
    bool hasToolbarButton() const override { return false; }
    IPanelWidget* widget() const override;
    IPanelWidget* createWidget(QWidget* parent) override;
    void open() override;
    void close() override;

private:
    ControlbarWidget* m_widget = nullptr;
};

} // namespace velmio
