#pragma once
// SessionSettingsWidget: the presenter's settings during a session. The "Preferences" tab
// changes the running session and program only (picture quality, always on top, instant
// screen build-up, connection log, language, the outgoing picture scale on "Set"); the
// help-balloon switch alone is stored. The "Features" tab switches the session's features
// for presenter and viewers; every switch sends the session settings (module message 22)
// to each other participant.
//
// This system has no helper service: the service button shows the status the services
// report and stays disabled while there is none.
//
// GUI thread only; nothing is thrown. Owned by its panel.

#include "app/dialogs/SettingsForm.h"
#include "app/panels/IPanelWidget.h"

#include <QTimer>

#include <array>

class QAbstractButton;
class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QTabWidget;
class QVBoxLayout;

namespace velmio {

class IDialogServices;
class PanelTitle;
class PictureQualitySlider;
class QCustomComboBox;
class SessionSettingsPanel;

class SessionSettingsWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    // As designed; more where the style's tabs need it.
    static constexpr int kHeight = 450;
    static constexpr int FeatureCount = 10;
    // The feature boxes: 0-4 presenter, 5-9 viewer.
    enum Feature : int {
        PresenterFileTransfer,
        PresenterWhiteboard,
        PresenterRecording,
        PresenterNotifications,
        PresenterChat,
        ViewerFileTransfer,
        ViewerParticipantList,
        ViewerRecording,
        ViewerNotifications,
        ViewerPointer,
    };

    SessionSettingsWidget(SessionSettingsPanel* panel, QWidget* parent);
    // As high as the room lets it be; the content under the title scrolls when it is lower.
    void fitIntoHeight(int room) override { m_form.fitIntoHeight(room); }
    const SettingsForm& form() const { return m_form; }

    void loadPreferences();
    void buildFeatureGroups();
    void reloadIfChanged();
    void broadcastSessionSettings();
    void updateServiceButton();
    void retranslate();
    QCheckBox* featureBox(int feature) const { return m_features[feature]; }
    int pendingPercent() const { return m_pendingPercent; }
    bool isServicePolling() const { return m_timer.isActive(); }

    PanelTitle* m_frTitle;
    QTabWidget* m_tabWidget;
    QWidget* m_tabPreferences;
    QGroupBox* m_grpLanguage;
    QCustomComboBox* m_comboLanguage;
    QGroupBox* m_grpQuality;
    PictureQualitySlider* m_sliderQuality;
    QLabel* m_lblHSpeed;
    QLabel* m_lblHQuality;
    QGroupBox* m_grpConfiguration;
    QCheckBox* m_chkDisableAero;
    QCheckBox* m_chkPanelAlwaysOnTop;
    QCheckBox* m_chkInstantScreen;
    QCheckBox* m_chkShowBalloons;
    QCheckBox* m_chkCreateConnLog;
    QGroupBox* m_grpZoomPercent;
    QCustomComboBox* m_comboZoomPercent;
    QPushButton* m_btnZoomPercent;
    QPushButton* m_btnEnableService;
    QWidget* m_tabFeatures;
    QLabel* m_lblVersion;

public slots:
    void onBtnClose();
    void onBtnEnableService();
    void onTimeout();
    void onSliderQualityValueChanged(int value);
    void onChkDisableAeroEffect(bool on);
    void onChkPanelAlwaysOnTop(bool on);
    void onInstantScreen(bool on);
    void onChkShowBalloons(bool on);
    void onChkCreateConnLog(bool on);
    void onFeatureToggled(int feature, bool on);
    void onMenuLanguage(int index);
    void onComboLanguageItemClicked(QListWidgetItem* item);
    void onComboZoomPercentItemClicked(QListWidgetItem* item);
    void onBtnZoomPercent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // The check boxes of the "Configuration" group, top to bottom.
    QList<QAbstractButton*> configurationBoxes() const;
    void buildForm();
    void addFeatureCheckBox(int feature, QGroupBox* group, QVBoxLayout* layout, bool checked);
    bool featureValue(int feature) const;
    IDialogServices& services() const;

    SettingsForm m_form;
    SessionSettingsPanel* m_panel;
    QTimer m_timer;
    std::array<QCheckBox*, FeatureCount> m_features{};
    QGroupBox* m_grpPresenter = nullptr;
    QGroupBox* m_grpViewer = nullptr;
    QVBoxLayout* m_presenterLayout = nullptr;
    QVBoxLayout* m_viewerLayout = nullptr;
    QVBoxLayout* m_featuresLayout = nullptr;
    int m_serviceStatus = 1;
    int m_scaleRow = 9;
    int m_pendingPercent = 100;
    int m_languageRow = 0;
};

} // namespace velmio
