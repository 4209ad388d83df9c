#include "app/dialogs/SessionSettingsViewerWidget.h"

#include "app/core/settings/ApplicationSettings.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/dialogs/FitText.h"
#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/JUXInfoDialog.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/dialogs/SettingsRows.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomComboBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace velmio {

SessionSettingsViewerWidget::SessionSettingsViewerWidget(SettingsPanelViewer* panel, QWidget* parent)
    : IPanelWidget(parent), m_form(*this), m_panel(panel) {
    buildForm();
    panel->setTitleBar(m_frTitle);
    m_languageRow = 0;
    SettingsRows::fillLanguageList(*m_comboLanguage, services().languages());
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SessionSettingsViewerWidget::onComboLanguageItemClicked);
    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SessionSettingsViewerWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    connect(m_btnInfo, &QPushButton::clicked, this, &SessionSettingsViewerWidget::onBtnInfo);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this, &SessionSettingsViewerWidget::onChkPanelAlwaysOnTop);
    connect(m_chkShowBalloons, &QCheckBox::toggled, this, &SessionSettingsViewerWidget::onChkShowBalloons);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this, &SessionSettingsViewerWidget::onChkCreateConnLog);
    loadValues();
    m_info = new JUXInfoDialog(services());
    m_info->hide();
    installEventFilter(this);
    retranslate();
    m_form.finish(kHeight);
}

SessionSettingsViewerWidget::~SessionSettingsViewerWidget() { delete m_info; }

void SessionSettingsViewerWidget::buildForm() {
    setObjectName(QStringLiteral("SessionSettingsViewerWidget"));
    setFixedWidth(kWidth);
    resize(kWidth, kHeight);

    m_frTitle = m_form.addTitle();
    m_tabWidget = m_form.addTabs(QRect(10, 30, 230, 191), "m_tabPreferences");
    m_tabPreferences = m_form.preferences;
    m_comboLanguage = m_form.addLanguageGroup(8);
    m_grpLanguage = m_form.languageGroup;

    using F = SettingsForm;
    m_grpConfiguration = m_form.addConfigurationGroup(QRect(10, 67, 210, 91),
                                                      {F::PanelAlwaysOnTop, F::ShowBalloons, F::CreateConnLog});
    m_chkPanelAlwaysOnTop = m_form.box(F::PanelAlwaysOnTop);
    m_chkShowBalloons = m_form.box(F::ShowBalloons);
    m_chkCreateConnLog = m_form.box(F::CreateConnLog);

    m_lblVersion = m_form.addVersionLine(QRect(10, 230, 201, 21));

    m_btnInfo = new QPushButton(this);
    m_btnInfo->setObjectName(QStringLiteral("m_btnInfo"));
    setFormGeometry(m_btnInfo, 210, 230, 23, 23);
    m_btnInfo->setFlat(true);
    m_btnInfo->setIcon(QIcon(QStringLiteral(":/images/juxinfo.png")));
    m_btnInfo->setIconSize(QSize(20, 20));
}

IDialogServices& SessionSettingsViewerWidget::services() const { return m_panel->services(); }

void SessionSettingsViewerWidget::loadValues() {
    const QList<LanguageEntry> languages = services().languages();
    SettingsRows::showLanguage(*m_comboLanguage, languages, services().languageIndex());
    m_grpLanguage->setEnabled(true);
    const ApplicationSettings& snapshot = services().applicationSettings();
    m_chkPanelAlwaysOnTop->setChecked(snapshot.panelAlwaysOnTop());
    m_chkShowBalloons->setChecked(services().configuration().get(Settings::SHOW_HELP_BALLOONS));
    m_chkCreateConnLog->setChecked(snapshot.createConnLog());
}

void SessionSettingsViewerWidget::retranslate() { m_form.retranslate(services()); }

void SessionSettingsViewerWidget::onBtnClose() { m_panel->close(); }

void SessionSettingsViewerWidget::onBtnInfo() {
    const QPoint button = m_btnInfo->mapToGlobal(QPoint(0, 0));
    m_info->move(JUXInfoDialog::placeBeside(button, m_info->size()));
    m_info->show();
    m_info->raise();
}

void SessionSettingsViewerWidget::onChkPanelAlwaysOnTop(bool on) { m_panel->mainWindow().setAlwaysOnTop(on); }

void SessionSettingsViewerWidget::onChkShowBalloons(bool on) {
    SettingsRows::storeShowBalloons(services().configuration(), on);
}

void SessionSettingsViewerWidget::onChkCreateConnLog(bool on) { services().setConnectionLogEnabled(on); }

void SessionSettingsViewerWidget::onMenuLanguage(int index) {
    services().setLanguage(index);
    SettingsRows::showLanguage(*m_comboLanguage, services().languages(), index);
    m_languageRow = index;
}

void SessionSettingsViewerWidget::onComboLanguageItemClicked(QListWidgetItem* item) {
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}

bool SessionSettingsViewerWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::LanguageChange)
        retranslate();
    return IPanelWidget::eventFilter(watched, event);
}

void SessionSettingsViewerWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    m_panel->setTitleBar(m_frTitle);
}

} // namespace velmio
