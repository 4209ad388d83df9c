#pragma once
// SettingsWidget: the content of the settings page outside a session. Every control is
// stored at its own moment (check boxes on toggle, the balloon box on a user click, rows
// on a click, edits when they lose focus, the folder after it was chosen); there is no OK
// button. Options that act on the running program are applied at once (always on top,
// start at log-on, connection log, pause text, language).
//
// The start at log-on is the autostart file of the configuration manager. The desktop
// composition box stays disabled where composition cannot be switched (X11) but shows the
// stored value. The folder chooser is a question of the prompt interface.
//
// GUI thread only; nothing is thrown. Owned by its SettingsPanel.

#include "app/dialogs/SettingsForm.h"
#include "app/panels/IPanelWidget.h"

class QAbstractButton;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace velmio {

class IDialogServices;
class PanelTitle;
class QCustomComboBox;
class QCustomLineEdit;
class SettingsPanel;

class SettingsWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    static constexpr int kHeight = 590; // as designed; more where the style's tabs need it

    SettingsWidget(SettingsPanel* panel, QWidget* parent);

    // Fills every control from the configuration.
    void loadValues();
    // As high as the room lets it be; the content under the title scrolls when it is lower.
    void fitIntoHeight(int room) override { m_form.fitIntoHeight(room); }
    const SettingsForm& form() const { return m_form; }
    void retranslate();
    void showPresenterScale(int percent);
    void showLanguage(int index);
    int presenterScalePercent() const { return m_scalePercent; }

    // The form's members (tests and the gallery reach them).
    PanelTitle* m_frTitle;
    QTabWidget* m_tabWidget;
    QWidget* tabPreferences;
    QGroupBox* m_grpLanguage;
    QCustomComboBox* m_comboLanguage;
    QGroupBox* m_grpConfiguration;
    QCheckBox* m_chkDisableAero;
    QCheckBox* m_chkPanelAlwaysOnTop;
    QCheckBox* m_chkAutoStart;
    QCheckBox* m_chkShowBalloons;
    QCheckBox* m_chkCreateConnLog;
    QGroupBox* m_grpZoomPercent;
    QCustomComboBox* m_comboZoomPercent;
    QGroupBox* m_grpPauseText;
    QCustomLineEdit* m_editPauseText;
    QGroupBox* m_grpRecLocation;
    QCustomLineEdit* m_editRecLocation;
    QPushButton* m_btnBrowseRecLocation;
    QGroupBox* m_grpProxyInf;
    QLabel* m_lblProxyAddr;
    QCustomLineEdit* m_editProxyAddr;
    QLabel* m_lblProxyPort;
    QCustomLineEdit* m_editProxyPort;
    QLabel* m_lblProxyType;
    QCustomComboBox* m_comboProxyType;
    QPushButton* m_btnCheckForUpdates;
    QFrame* m_line;
    QLabel* m_lblVersion;

public slots:
    void onBtnClose();
    void onBtnBrowse();
    void onBtnCheckForUpdates();
    void onChkDisableAeroEffect(bool on);
    void setPanelAlwaysOnTop(bool on);
    void setAutoStart(bool on);
    void onChkShowBalloonsClicked(bool on);
    void createConnectionLog(bool on);
    void onComboLanguageItemClicked(QListWidgetItem* item);
    void onMenuLanguage(int index);
    void onComboZoomPercentItemClicked(QListWidgetItem* item);
    void onComboProxyTypeItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The check boxes of the "Configuration" group, top to bottom.
    QList<QAbstractButton*> configurationBoxes() const;
    void buildForm();
    IDialogServices& services() const;

    SettingsForm m_form;
    SettingsPanel* m_panel;
    int m_scaleRow = 9;
    int m_scalePercent = 100;
    int m_languageRow = 0;
};

} // namespace velmio
