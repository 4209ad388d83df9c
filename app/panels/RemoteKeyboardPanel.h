#pragma once
// RemoteKeyboardPanel: panel 14, three buttons that ask the presenter's program for key
// combinations the viewer's own system would take (remote-keys message 'F': the code as
// a big-endian 32-bit number, to the presenter). Allowed while viewing with remote keys
// allowed and the own participant holding remote control.
//
// The buttons are labelled by what they send for the presenter's system ("w", "m"; "l"
// and unknown codes disable them): left 3 (Ctrl+Shift+Esc on a Windows presenter),
// middle 1 (Alt+Esc), right 2 (Win+E). GUI thread only.

#include "app/messages/PanelId.h"
#include "app/panels/IPanelWidget.h"
#include "app/panels/Panel.h"

class QPushButton;

namespace velmio {

class PanelTitle;
class RemoteKeyboardPanel;

struct RemoteKeyLabels {
    QString left, middle, right;
    bool enabled = false;
    bool known = false; // false: the labels stay as they are
    static RemoteKeyLabels forSystem(const QString& code);
};

class RemoteKeyboardWidget : public IPanelWidget {
    Q_OBJECT
public:
    RemoteKeyboardWidget(RemoteKeyboardPanel* panel, QWidget* parent);

    HelpBalloon helpBalloon() const override { return HelpBalloon::RemoteKeyboard; }
    QString balloonText() const override;
    BalloonTooltip* balloonTooltip() const override;

    // To the presenter (the first participant with the presenter flag); nothing without one.
    // The codes are KeyCombinationMessage's.
    void sendKeyCombination(int code);
    void sendAltF4();
    void setPresenterOs(const QString& code);
    QString presenterOs() const { return m_presenterOs; }
    void retranslate();

    QPushButton* leftButton() const { return m_btnCtrlAltDel; }
    QPushButton* middleButton() const { return m_btnAltEsc; }
    QPushButton* rightButton() const { return m_btnWinE; }

protected:
    void changeEvent(QEvent* event) override;

private:
    static constexpr int kKeyPadding = 2; // the "remotekey" class's side padding
    static constexpr double kMinKeyPointSize = 6.5;
    void fitKeyTexts();

    RemoteKeyboardPanel* m_panel;
    PanelTitle* m_frTitle;
    QPushButton* m_btnCtrlAltDel;
    QPushButton* m_btnAltEsc;
    QPushButton* m_btnWinE;
    QString m_presenterOs = QStringLiteral("w");
};

class RemoteKeyboardPanel : public Panel {
    Q_OBJECT
public:
    static constexpr int Id = panelNumber(PanelId::RemoteKeyboard);

    RemoteKeyboardPanel(MainWindow& window, IPanelCore& core);
    ~RemoteKeyboardPanel() override;

    int id() const override { return Id; }
    QString title() const override { return tr("Remote Keyboard"); }
    QString key() const override { return QStringLiteral("remote_keyboard"); }
    bool isAllowed() const override;
    IPanelWidget* widget() const override { return m_widget; }
    IPanelWidget* createWidget(QWidget* parent) override;
    void activeIcon(QPixmap& out) const override;
    void inactiveIcon(QPixmap& out) const override;

    // The presenter told who holds control: open with the labels of its system when this
    // participant now holds it, closed otherwise.
    void onRemoteControlState(const QString& systemCode);
    RemoteKeyboardWidget* keyboardWidget() const { return m_widget; }

private:
    RemoteKeyboardWidget* m_widget = nullptr;
};

} // namespace velmio
