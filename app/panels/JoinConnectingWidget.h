#pragma once
// JoinConnectingWidget: the join panel while a join runs (250 x 71): the busy spinner and
// "Connecting to the session..." or "Awaiting presenter...". Closing it cancels the join.
// GUI thread only.

#include "app/panels/IPanelWidget.h"

class QLabel;

namespace velmio {

class BusySpinner;
class JoinSessionPanel;
class PanelTitle;

class JoinConnectingWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kHeight = 71;

    JoinConnectingWidget(JoinSessionPanel* panel, QWidget* parent);
    void setAwaitingPresenter(bool awaiting);
    void retranslate();
    QLabel* textLabel() const { return m_lblConnectingSession; }
    PanelTitle* title() const { return m_frTitle; }
    BusySpinner* spinner() const { return m_lblImageLoading; }

public slots:
    void onBtnClose();

protected:
    void showEvent(QShowEvent* event) override;

private:
    JoinSessionPanel* m_panel;
    PanelTitle* m_frTitle;
    BusySpinner* m_lblImageLoading;
    QLabel* m_lblConnectingSession;
    bool m_awaiting = false;
};

} // namespace velmio
