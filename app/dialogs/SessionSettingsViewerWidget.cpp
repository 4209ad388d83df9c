#include "app/dialogs/SessionSettingsViewerWidget.h"

#include "app/core/ApplicationSettings.h"
#include "app/core/ConfigurationManager.h"
#include "app/core/SettingsKeys.h"
#include "app/dialogs/FitText.h"
#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/JUXInfoDialog.h"
#include "app/dialogs/SettingsPanelViewer.h"
#include "app/dialogs/SettingsRows.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/QCustomComboBox.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>

namespace velmio {

namespace {

QCheckBox* checkBox(QWidget* parent, const char* name, int row) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(6, 20 + 20 * row, 200, 20);
    return box;
}

} // namespace

SessionSettingsViewerWidget::SessionSettingsViewerWidget(SettingsPanelViewer* panel, QWidget* parent)
    : IPanelWidget(parent), m_panel(panel) {
    buildForm();
    panel->setTitleBar(m_frTitle);
    m_languageRow = 0;
    SettingsRows::fillLanguageList(*m_comboLanguage, services().languages());
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this,
            &SessionSettingsViewerWidget::onComboLanguageItemClicked);
    setHeights(kHeight, m_frTitle->height());
    m_currentHeight = kHeight;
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
}

SessionSettingsViewerWidget::~SessionSettingsViewerWidget() { delete m_info; }

void SessionSettingsViewerWidget::buildForm() {
    setObjectName(QStringLiteral("SessionSettingsViewerWidget"));
    setFixedSize(kWidth, kHeight);

    m_frTitle = new PanelTitle(this);
    m_frTitle->setObjectName(QStringLiteral("m_frTitle"));
    m_frTitle->setGeometry(0, 0, kWidth, 23);
    m_frTitle->setFrameShape(QFrame::StyledPanel);
    m_frTitle->setFrameShadow(QFrame::Plain);

    m_tabWidget = new QTabWidget(this);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    m_tabWidget->setGeometry(10, 30, 230, 191);
    m_tabPreferences = new QWidget();
    m_tabPreferences->setObjectName(QStringLiteral("m_tabPreferences"));
    m_tabWidget->addTab(m_tabPreferences, QString());

    m_grpLanguage = new QGroupBox(m_tabPreferences);
    m_grpLanguage->setObjectName(QStringLiteral("m_grpLanguage"));
    m_grpLanguage->setGeometry(10, 8, 210, 50);
    m_comboLanguage = new QCustomComboBox(m_grpLanguage);
    m_comboLanguage->setObjectName(QStringLiteral("m_comboLanguage"));
    m_comboLanguage->setGeometry(10, 20, 190, 22);
    m_comboLanguage->setMaxVisibleItems(20);

    m_grpConfiguration = new QGroupBox(m_tabPreferences);
    m_grpConfiguration->setObjectName(QStringLiteral("m_grpConfiguration"));
    m_grpConfiguration->setGeometry(10, 67, 210, 91);
    m_chkPanelAlwaysOnTop = checkBox(m_grpConfiguration, "m_chkPanelAlwaysOnTop", 0);
    m_chkShowBalloons = checkBox(m_grpConfiguration, "m_chkShowBalloons", 1);
    m_chkCreateConnLog = checkBox(m_grpConfiguration, "m_chkCreateConnLog", 2);

    m_lblVersion = new QLabel(this);
    m_lblVersion->setObjectName(QStringLiteral("m_lblVersion"));
    m_lblVersion->setGeometry(10, 230, 201, 21);
    m_lblVersion->setTextFormat(Qt::PlainText);

    m_btnInfo = new QPushButton(this);
    m_btnInfo->setObjectName(QStringLiteral("m_btnInfo"));
    m_btnInfo->setGeometry(210, 230, 23, 23);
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
    m_chkShowBalloons->setChecked(
        services().configuration().getBool(QString::fromLatin1(SettingsKeys::SHOW_HELP_BALLOONS), true));
    m_chkCreateConnLog->setChecked(snapshot.createConnLog());
}

void SessionSettingsViewerWidget::retranslate() {
    m_tabWidget->setTabText(0, tr("Preferences"));
    m_grpLanguage->setTitle(tr("Language"));
    m_grpConfiguration->setTitle(tr("Configuration"));
    m_chkPanelAlwaysOnTop->setText(tr("Show panel always on top"));
    m_chkShowBalloons->setText(tr("Show balloon help tips"));
    m_chkCreateConnLog->setText(tr("Create connection log"));
    QString version = tr("[app_name] version [version]");
    version.replace(QStringLiteral("[app_name]"), services().productName());
    version.replace(QStringLiteral("[version]"), services().versionString());
    m_lblVersion->setText(version);
    m_frTitle->setTitleText(tr("Settings"));
    FitText::fitButtons({m_chkPanelAlwaysOnTop, m_chkShowBalloons, m_chkCreateConnLog});
}

void SessionSettingsViewerWidget::onBtnClose() { m_panel->close(); }

void SessionSettingsViewerWidget::onBtnInfo() {
    const QPoint button = m_btnInfo->mapToGlobal(QPoint(0, 0));
    m_info->move(JUXInfoDialog::placeBeside(button, m_info->size()));
    m_info->show();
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
