#pragma once
// JoinSessionWidget: the join panel's entry form (250 x 170, 210 with the red error line):
// session ID, display name and "Join Session". The join hands the nine digits of the ID
// and the trimmed name to the controller. GUI thread only.

#include "app/panels/IPanelWidget.h"

class QLabel;
class QPushButton;

namespace velmio {

class DisplayNameLineEdit;
class JoinSessionPanel;
class PanelTitle;
class SessionIdLineEdit;

class JoinSessionWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kShortHeight = 170;
    // With the error line of two lines; a longer text makes the line and the form taller.
    static constexpr int kFullHeight = 210;
    static constexpr int kErrorLineHeight = 37;

    JoinSessionWidget(JoinSessionPanel* panel, QWidget* parent);

    HelpBalloon helpBalloon() const override { return HelpBalloon::JoinSession; }
    QString balloonText() const override;

    void showErrorMessage(bool show, const QString& text);
    void setJoinEnabled(bool enabled);
    void applyErrorState();
    void retranslate();

    SessionIdLineEdit* sessionIdEdit() const { return m_editSessionId; }
    DisplayNameLineEdit* nameEdit() const { return m_editYourName; }
    QPushButton* joinButton() const { return m_btnJoinSession; }
    QLabel* errorLabel() const { return m_lblErrorMessage; }
    PanelTitle* title() const { return m_frTitle; }

public slots:
    void onBtnClose();
    void onBtnJoinMeeting();
    void onSessionKeyChanged(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void makeBalloon();

    JoinSessionPanel* m_panel;
    PanelTitle* m_frTitle;
    QLabel* m_lblSessionId;
    SessionIdLineEdit* m_editSessionId;
    QLabel* m_lblYourName;
    DisplayNameLineEdit* m_editYourName;
    QPushButton* m_btnJoinSession;
    QLabel* m_lblErrorMessage;
    QString m_errorText;
    bool m_showError = false;
};

} // namespace velmio
