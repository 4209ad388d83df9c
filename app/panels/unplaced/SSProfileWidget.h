#pragma once
// Not placed in this configuration: no scheduler panel; sessions start at the time config.ini sets.
// SSProfileWidget: the start-session page's top: its title bar and, with two or more
// profiles, the profile to start with (250 x 65; only the title bar with fewer). The list
// is filled on every show, standard profile first, the default profile current.
// GUI thread only.

#include <QWidget>

namespace velmio {

class PanelTitle;
class QCustomComboBox;
struct StartSessionHost;

class SSProfileWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFullHeight = 65;

    SSProfileWidget(StartSessionHost& host, QWidget* page);

    void fillProfiles();
    int selectedProfileId() const;
    void retranslate();
    QCustomComboBox* combo() const { return m_comboProfile; }
    PanelTitle* title() const { return m_frTitle; }

public slots:
    void onComboSelectedItemChanged(int row);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    StartSessionHost& m_host;
    PanelTitle* m_frTitle;
    QCustomComboBox* m_comboProfile;
};

} // namespace velmio
