#include "app/dialogs/SettingsWidget.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/core/ui/IPrompts.h"
#include "app/dialogs/FitText.h"
#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/SettingsPanel.h"
#include "app/dialogs/SettingsRows.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/QCustomLineEdit.h"

#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>

namespace velmio {

SettingsWidget::SettingsWidget(SettingsPanel* panel, QWidget* parent)
    : IPanelWidget(parent), m_form(*this), m_panel(panel) {
    buildForm();
    panel->setTitleBar(m_frTitle);

    SettingsRows::fillLanguageList(*m_comboLanguage, services().languages());
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this, &SettingsWidget::onComboLanguageItemClicked);

    SettingsRows::fillPresenterScaleList(*m_comboZoomPercent);
    showPresenterScale(services().configuration().get(Settings::PRESENTER_SCALE));
    connect(m_comboZoomPercent, &QCustomComboBox::itemClicked, this, &SettingsWidget::onComboZoomPercentItemClicked);

    m_editProxyPort->setValidator(SettingsRows::portValidator(m_editProxyPort));
    SettingsRows::fillProxyTypeList(*m_comboProxyType);

    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SettingsWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    connect(m_btnBrowseRecLocation, &QPushButton::clicked, this, &SettingsWidget::onBtnBrowse);
    connect(m_btnCheckForUpdates, &QPushButton::clicked, this, &SettingsWidget::onBtnCheckForUpdates);
    connect(m_chkDisableAero, &QCheckBox::toggled, this, &SettingsWidget::onChkDisableAeroEffect);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this, &SettingsWidget::setPanelAlwaysOnTop);
    connect(m_chkAutoStart, &QCheckBox::toggled, this, &SettingsWidget::setAutoStart);
    connect(m_chkShowBalloons, &QCheckBox::clicked, this, &SettingsWidget::onChkShowBalloonsClicked);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this, &SettingsWidget::createConnectionLog);
    connect(m_comboProxyType, &QCustomComboBox::itemClicked, this, &SettingsWidget::onComboProxyTypeItemClicked);

    loadValues();

    installEventFilter(this);
    for (QWidget* edit : {m_editPauseText, m_editRecLocation, m_editProxyAddr, m_editProxyPort})
        edit->installEventFilter(this);
    retranslate();
    m_btnCheckForUpdates->setEnabled(false);
    m_btnCheckForUpdates->hide();
    m_line->hide();
    m_form.finish(kHeight);
}

void SettingsWidget::buildForm() {
    setObjectName(QStringLiteral("SettingsWidget"));
    resize(kWidth, kHeight);
    setMinimumWidth(kWidth);
    setMaximumWidth(270);

    m_frTitle = m_form.addTitle();
    m_tabWidget = m_form.addTabs(QRect(10, 27, 230, 491), "tabPreferences");
    tabPreferences = m_form.preferences;
    m_comboLanguage = m_form.addLanguageGroup(8);
    m_grpLanguage = m_form.languageGroup;

    using F = SettingsForm;
    m_grpConfiguration = m_form.addConfigurationGroup(QRect(10, 65, 210, 131),
                                                      {F::DisableAero, F::PanelAlwaysOnTop, F::AutoStart,
                                                       F::ShowBalloons, F::CreateConnLog});
    m_chkDisableAero = m_form.box(F::DisableAero);
    m_chkDisableAero->setChecked(true);
    m_chkPanelAlwaysOnTop = m_form.box(F::PanelAlwaysOnTop);
    m_chkAutoStart = m_form.box(F::AutoStart);
    m_chkShowBalloons = m_form.box(F::ShowBalloons);
    m_chkCreateConnLog = m_form.box(F::CreateConnLog);

    m_grpZoomPercent = F::addGroup(tabPreferences, "m_grpZoomPercent", QRect(10, 200, 210, 61));
    m_comboZoomPercent = new QCustomComboBox(m_grpZoomPercent);
    m_comboZoomPercent->setObjectName(QStringLiteral("m_comboZoomPercent"));
    setFormGeometry(m_comboZoomPercent, 10, 25, 190, 22);

    m_grpPauseText = F::addGroup(tabPreferences, "m_grpPauseText", QRect(10, 263, 210, 51));
    m_editPauseText = new QCustomLineEdit(m_grpPauseText);
    m_editPauseText->setObjectName(QStringLiteral("m_editPauseText"));
    setFormGeometry(m_editPauseText, 10, 22, 190, 20);

    m_grpRecLocation = F::addGroup(tabPreferences, "m_grpRecLocation", QRect(10, 316, 210, 51));
    m_editRecLocation = new QCustomLineEdit(m_grpRecLocation);
    m_editRecLocation->setObjectName(QStringLiteral("m_editRecLocation"));
    setFormGeometry(m_editRecLocation, 10, 22, 170, 20);
    m_btnBrowseRecLocation = new QPushButton(m_grpRecLocation);
    m_btnBrowseRecLocation->setObjectName(QStringLiteral("m_btnBrowseRecLocation"));
    setFormGeometry(m_btnBrowseRecLocation, 181, 22, 22, 20);
    m_btnBrowseRecLocation->setStyleSheet(QStringLiteral("padding: 0px;"));

    m_grpProxyInf = F::addGroup(tabPreferences, "m_grpProxyInf", QRect(10, 370, 210, 91));
    m_lblProxyAddr = new QLabel(m_grpProxyInf);
    m_lblProxyAddr->setObjectName(QStringLiteral("m_lblProxyAddr"));
    setFormGeometry(m_lblProxyAddr, 10, 18, 85, 20);
    m_editProxyAddr = new QCustomLineEdit(m_grpProxyInf);
    m_editProxyAddr->setObjectName(QStringLiteral("m_editProxyAddr"));
    setFormGeometry(m_editProxyAddr, 100, 18, 100, 20);
    m_lblProxyPort = new QLabel(m_grpProxyInf);
    m_lblProxyPort->setObjectName(QStringLiteral("m_lblProxyPort"));
    setFormGeometry(m_lblProxyPort, 10, 42, 85, 20);
    m_editProxyPort = new QCustomLineEdit(m_grpProxyInf);
    m_editProxyPort->setObjectName(QStringLiteral("m_editProxyPort"));
    setFormGeometry(m_editProxyPort, 100, 42, 100, 20);
    m_lblProxyType = new QLabel(m_grpProxyInf);
    m_lblProxyType->setObjectName(QStringLiteral("m_lblProxyType"));
    setFormGeometry(m_lblProxyType, 10, 66, 85, 20);
    m_comboProxyType = new QCustomComboBox(m_grpProxyInf);
    m_comboProxyType->setObjectName(QStringLiteral("m_comboProxyType"));
    setFormGeometry(m_comboProxyType, 100, 65, 100, 22);

    m_btnCheckForUpdates = new QPushButton(this);
    m_btnCheckForUpdates->setObjectName(QStringLiteral("m_btnCheckForUpdates"));
    setFormGeometry(m_btnCheckForUpdates, 10, 525, 171, 25);
    m_line = new QFrame(this);
    m_line->setObjectName(QStringLiteral("m_line"));
    setFormGeometry(m_line, 10, 555, 230, 3);
    m_line->setFrameShape(QFrame::HLine);
    m_line->setFrameShadow(QFrame::Sunken);
    m_lblVersion = m_form.addVersionLine(QRect(10, 565, 230, 20));

    setTabOrder(m_chkDisableAero, m_chkPanelAlwaysOnTop);
    setTabOrder(m_chkPanelAlwaysOnTop, m_chkAutoStart);
    setTabOrder(m_chkAutoStart, m_chkShowBalloons);
    setTabOrder(m_chkShowBalloons, m_chkCreateConnLog);
    setTabOrder(m_chkCreateConnLog, m_editPauseText);
    setTabOrder(m_editPauseText, m_editRecLocation);
    setTabOrder(m_editRecLocation, m_btnBrowseRecLocation);
    setTabOrder(m_btnBrowseRecLocation, m_editProxyAddr);
    setTabOrder(m_editProxyAddr, m_editProxyPort);
    setTabOrder(m_editProxyPort, m_comboProxyType);
    setTabOrder(m_comboProxyType, m_btnCheckForUpdates);
    setTabOrder(m_btnCheckForUpdates, m_tabWidget);
}

IDialogServices& SettingsWidget::services() const { return m_panel->services(); }

void SettingsWidget::loadValues() {
    ConfigurationManager& config = services().configuration();
    showLanguage(services().languageIndex());
    showPresenterScale(config.get(Settings::PRESENTER_SCALE));
    m_chkPanelAlwaysOnTop->setChecked(config.get(Settings::PANEL_ALWAYS_ONTOP));
    m_chkAutoStart->setChecked(config.isStartOnPcStartup());
    m_chkShowBalloons->setChecked(config.get(Settings::SHOW_HELP_BALLOONS));
    m_chkCreateConnLog->setChecked(config.get(Settings::CREATE_CONN_LOG));
    m_editPauseText->setText(config.pauseText());
    m_editRecLocation->setText(config.get(Settings::SAVED_REC_LOCATION));
    m_editProxyAddr->setText(config.get(Settings::WEB_PROXY_HOST));
    m_editProxyPort->setText(config.get(Settings::WEB_PROXY_PORT));
    const int row = SettingsRows::proxyRowOfType(config.get(Settings::WEB_PROXY_TYPE));
    m_comboProxyType->setCurrentIndex(row);
    m_grpLanguage->setEnabled(true);
    // The composition switch exists only where desktop composition can be switched; the key
    // stays stored for such a system.
    m_chkDisableAero->setHidden(!services().isCompositionAvailable());
    SettingsRows::stackCheckBoxes(*m_grpConfiguration, configurationBoxes());
    FitText::fitButtons(configurationBoxes());
    m_chkDisableAero->setChecked(config.get(Settings::DISABLE_AERO_EFFECT));
}

void SettingsWidget::showPresenterScale(int percent) {
    m_scaleRow = SettingsRows::presenterScaleRow(percent);
    m_scalePercent = SettingsRows::presenterScalePercent(m_scaleRow);
    m_comboZoomPercent->setCurrentIndex(m_scaleRow);
}

void SettingsWidget::showLanguage(int index) {
    const QList<LanguageEntry> languages = services().languages();
    if (languages.isEmpty())
        return;
    SettingsRows::showLanguage(*m_comboLanguage, languages, index);
    m_languageRow = index;
}

void SettingsWidget::retranslate() {
    m_form.retranslate(services());
    m_grpZoomPercent->setTitle(tr("Presenter Scale"));
    m_grpPauseText->setTitle(tr("Pause Text"));
    m_grpRecLocation->setTitle(tr("Saved Recording Location"));
    m_btnBrowseRecLocation->setText(QStringLiteral("..."));
    m_grpProxyInf->setTitle(tr("Proxy Information"));
    m_lblProxyAddr->setText(tr("Proxy Address"));
    m_lblProxyPort->setText(tr("Proxy Port"));
    m_lblProxyType->setText(tr("Proxy Type"));
    // A longer field name widens the names' column; the fields give up the room.
    const int column = FitText::fitColumn({m_lblProxyAddr, m_lblProxyPort, m_lblProxyType}, 85);
    for (QWidget* field : std::initializer_list<QWidget*>{m_editProxyAddr, m_editProxyPort, m_comboProxyType})
        setFormGeometry(field, 15 + column, field->y(), 200 - 15 - column, field->height());
    SettingsRows::nameProxyTypeRows(*m_comboProxyType);
    m_btnCheckForUpdates->setText(tr("Check for updates"));
}

QList<QAbstractButton*> SettingsWidget::configurationBoxes() const { return m_form.configurationBoxes(); }

void SettingsWidget::onBtnClose() { m_panel->close(); }

void SettingsWidget::onBtnBrowse() {
    IPrompts* prompts = services().prompts();
    if (!prompts)
        return;
    QPointer<SettingsWidget> self(this);
    prompts->askFolder(tr("Select where to save recorded sessions"), [self](const QString& folder) {
        if (!self || folder.isEmpty())
            return;
        self->m_editRecLocation->setText(folder);
        self->services().configuration().set(Settings::SAVED_REC_LOCATION, folder);
    });
}

void SettingsWidget::onBtnCheckForUpdates() {
    m_btnCheckForUpdates->setEnabled(false);
    services().checkForUpdates();
}

void SettingsWidget::onChkDisableAeroEffect(bool on) {
    services().configuration().set(Settings::DISABLE_AERO_EFFECT, on);
}

void SettingsWidget::setPanelAlwaysOnTop(bool on) {
    services().configuration().set(Settings::PANEL_ALWAYS_ONTOP, on);
    m_panel->mainWindow().setAlwaysOnTop(on);
}

void SettingsWidget::setAutoStart(bool on) { services().configuration().setStartOnPcStartup(on); }

void SettingsWidget::onChkShowBalloonsClicked(bool on) {
    SettingsRows::storeShowBalloons(services().configuration(), on);
}

void SettingsWidget::createConnectionLog(bool on) {
    services().configuration().set(Settings::CREATE_CONN_LOG, on);
    services().setConnectionLogEnabled(on);
}

void SettingsWidget::onComboLanguageItemClicked(QListWidgetItem* item) {
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}

void SettingsWidget::onMenuLanguage(int index) {
    services().setLanguage(index);
    showLanguage(index);
    const QList<LanguageEntry> languages = services().languages();
    const QString code = languages.isEmpty() || index < 0 || index >= languages.size() ? QStringLiteral("en")
                                                                                       : languages[index].code;
    services().configuration().set(Settings::LANGUAGE, code);
}

void SettingsWidget::onComboZoomPercentItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    m_scalePercent = item->data(Qt::UserRole).toInt();
    m_scaleRow = SettingsRows::presenterScaleRow(m_scalePercent);
    services().configuration().set(Settings::PRESENTER_SCALE, m_scalePercent);
}

void SettingsWidget::onComboProxyTypeItemClicked(QListWidgetItem*) {
    const int type = m_comboProxyType->itemData(m_comboProxyType->currentRow()).toInt();
    services().configuration().set(Settings::WEB_PROXY_TYPE, type);
    services().proxySettingsEdited();
}

bool SettingsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::LanguageChange) {
        retranslate();
    } else if (event->type() == QEvent::FocusOut) {
        ConfigurationManager& config = services().configuration();
        if (watched == m_editPauseText) {
            config.setPauseText(m_editPauseText->text());
            services().setPauseText(m_editPauseText->text());
        } else if (watched == m_editRecLocation) {
            config.set(Settings::SAVED_REC_LOCATION, m_editRecLocation->text());
        } else if (watched == m_editProxyAddr) {
            config.set(Settings::WEB_PROXY_HOST, m_editProxyAddr->text());
            services().proxySettingsEdited();
        } else if (watched == m_editProxyPort) {
            config.set(Settings::WEB_PROXY_PORT, m_editProxyPort->text());
            services().proxySettingsEdited();
        }
    }
    return IPanelWidget::eventFilter(watched, event);
}

void SettingsWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    m_panel->setTitleBar(m_frTitle);
}

} // namespace velmio
