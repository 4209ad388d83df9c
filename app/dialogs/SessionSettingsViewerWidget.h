#pragma once
// SessionSettingsViewerWidget: the viewer's settings during a session. Changes act on the
// running program only (always on top, connection log, language); the help-balloon switch
// alone is stored. The information button shows the about box beside itself.
// GUI thread only; nothing is thrown. Owned by its panel; owns the about box.

#include "app/dialogs/SettingsForm.h"
#include "app/panels/IPanelWidget.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QTabWidget;

namespace velmio {

class IDialogServices;
class JUXInfoDialog;
class PanelTitle;
class QCustomComboBox;
class SettingsPanelViewer;

class SessionSettingsViewerWidget : public IPanelWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 250;
    // As designed; more where the style's tabs need it.
    static constexpr int kHeight = 255;

    SessionSettingsViewerWidget(SettingsPanelViewer* panel, QWidget* parent);
    ~SessionSettingsViewerWidget() override;
    // As high as the room lets it be; the content under the title scrolls when it is lower.
    void fitIntoHeight(int room) override { m_form.fitIntoHeight(room); }
    const SettingsForm& form() const { return m_form; }

    void loadValues();
    void retranslate();
    JUXInfoDialog* infoBox() const { return m_info; }

    PanelTitle* m_frTitle;
    QTabWidget* m_tabWidget;
    QWidget* m_tabPreferences;
    QGroupBox* m_grpLanguage;
    QCustomComboBox* m_comboLanguage;
    QGroupBox* m_grpConfiguration;
    QCheckBox* m_chkPanelAlwaysOnTop;
    QCheckBox* m_chkShowBalloons;
    QCheckBox* m_chkCreateConnLog;
    QLabel* m_lblVersion;
    QPushButton* m_btnInfo;

public slots:
    void onBtnClose();
    void onBtnInfo();
    void onChkPanelAlwaysOnTop(bool on);
    void onChkShowBalloons(bool on);
    void onChkCreateConnLog(bool on);
    void onMenuLanguage(int index);
    void onComboLanguageItemClicked(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildForm();
    IDialogServices& services() const;

    SettingsForm m_form;
    SettingsPanelViewer* m_panel;
    JUXInfoDialog* m_info = nullptr;
    int m_languageRow = 0;
};

} // namespace velmio
