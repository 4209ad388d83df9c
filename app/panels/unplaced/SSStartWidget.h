#pragma once
// Not placed in this configuration: no scheduler panel; sessions start at the time config.ini sets.
// SSStartWidget: the start-session page's "Start Session" button (250 x 40), enabled once
// the profiles have arrived. GUI thread only.

#include <QWidget>

class QLabel;
class QPushButton;

namespace velmio {

class SSStartWidget : public QWidget {
    Q_OBJECT
public:
    explicit SSStartWidget(QWidget* page);

    void enableStartButton() { setStartEnabled(true); }
    void setStartEnabled(bool enabled);
    void retranslate();
    QPushButton* startButton() const { return m_btnStartSession; }

signals:
    void startClicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* m_btnStartSession;
    QLabel* m_lblStar;
};

} // namespace velmio
