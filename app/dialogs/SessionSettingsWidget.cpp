#include "app/dialogs/SessionSettingsWidget.h"

#include "app/core/desktop/ServiceManager.h"
#include "app/core/settings/ApplicationSettings.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/dialogs/FitText.h"
#include "app/dialogs/IDialogServices.h"
#include "app/dialogs/SessionSettingsPanel.h"
#include "app/dialogs/SettingsRows.h"
#include "app/messages/SessionSettings.h"
#include "app/panels/MainWindow.h"
#include "app/panels/PanelTitle.h"
#include "app/widgets/FormGeometry.h"
#include "app/widgets/PictureQualitySlider.h"
#include "app/widgets/QCustomComboBox.h"
#include "app/widgets/StyleClass.h"
#include "foundation/xml/XmlNode.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QTabWidget>
#include <QVBoxLayout>

namespace velmio {

namespace {

const char* const kFeatureTexts[SessionSettingsWidget::FeatureCount] = {
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "File Transfer"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Whiteboard"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Recording"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Notifications"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Chat"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "File Transfer"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Participant List"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Recording"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Notifications"),
    QT_TRANSLATE_NOOP("velmio::SessionSettingsWidget", "Pointer"),
};

} // namespace

SessionSettingsWidget::SessionSettingsWidget(SessionSettingsPanel* panel, QWidget* parent)
    : IPanelWidget(parent), m_form(*this), m_panel(panel) {
    buildForm();
    panel->setTitleBar(m_frTitle);

    SettingsRows::fillLanguageList(*m_comboLanguage, services().languages());
    connect(m_comboLanguage, &QCustomComboBox::itemClicked, this, &SessionSettingsWidget::onComboLanguageItemClicked);

    SettingsRows::fillPresenterScaleList(*m_comboZoomPercent);
    m_scaleRow = SettingsRows::presenterScaleRow(services().configuration().get(Settings::PRESENTER_SCALE));
    m_pendingPercent = SettingsRows::presenterScalePercent(m_scaleRow);
    m_comboZoomPercent->setCurrentIndex(m_scaleRow);
    connect(m_btnZoomPercent, &QPushButton::clicked, this, &SessionSettingsWidget::onBtnZoomPercent);
    connect(m_comboZoomPercent, &QCustomComboBox::itemClicked, this,
            &SessionSettingsWidget::onComboZoomPercentItemClicked);

    connect(m_frTitle, &PanelTitle::btnClosePanel, this, &SessionSettingsWidget::onBtnClose);
    connect(m_frTitle, &PanelTitle::btnRollPanel, panel, &Panel::onBtnRollPanel);
    connect(m_sliderQuality, &QSlider::valueChanged, this, &SessionSettingsWidget::onSliderQualityValueChanged);
    connect(m_btnEnableService, &QPushButton::clicked, this, &SessionSettingsWidget::onBtnEnableService);
    connect(&m_timer, &QTimer::timeout, this, &SessionSettingsWidget::onTimeout);

    loadPreferences();
    buildFeatureGroups();
    connect(m_chkDisableAero, &QCheckBox::toggled, this, &SessionSettingsWidget::onChkDisableAeroEffect);
    connect(m_chkPanelAlwaysOnTop, &QCheckBox::toggled, this, &SessionSettingsWidget::onChkPanelAlwaysOnTop);
    connect(m_chkInstantScreen, &QCheckBox::toggled, this, &SessionSettingsWidget::onInstantScreen);
    connect(m_chkShowBalloons, &QCheckBox::toggled, this, &SessionSettingsWidget::onChkShowBalloons);
    connect(m_chkCreateConnLog, &QCheckBox::toggled, this, &SessionSettingsWidget::onChkCreateConnLog);

    m_serviceStatus = ServiceManager::Stopped;
    m_timer.setInterval(1000);
    updateServiceButton();

    installEventFilter(this);
    retranslate();
    m_form.finish(kHeight);
}

void SessionSettingsWidget::buildForm() {
    setObjectName(QStringLiteral("SessionSettingsWidget"));
    setFixedWidth(kWidth);
    resize(kWidth, kHeight);

    m_frTitle = m_form.addTitle();
    m_tabWidget = m_form.addTabs(QRect(10, 30, 230, 381), "m_tabPreferences");
    m_tabPreferences = m_form.preferences;
    m_tabFeatures = m_form.addTab("m_tabFeatures");
    m_comboLanguage = m_form.addLanguageGroup(4);
    m_grpLanguage = m_form.languageGroup;

    using F = SettingsForm;
    m_grpQuality = F::addGroup(m_tabPreferences, "m_grpQuality", QRect(10, 60, 210, 61));
    m_sliderQuality = new PictureQualitySlider(m_grpQuality);
    m_sliderQuality->setObjectName(QStringLiteral("m_sliderQuality"));
    m_sliderQuality->setOrientation(Qt::Horizontal);
    setFormGeometry(m_sliderQuality, 31, 25, 150, 30);
    m_sliderQuality->setRange(0, 4);
    m_sliderQuality->setValue(2);
    m_sliderQuality->setTickPosition(QSlider::TicksBelow);
    m_sliderQuality->setTickInterval(1);
    m_lblHSpeed = new QLabel(m_grpQuality);
    m_lblHSpeed->setObjectName(QStringLiteral("m_lblHSpeed"));
    setFormGeometry(m_lblHSpeed, 12, 28, 16, 16);
    m_lblHSpeed->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_minus.png")));
    m_lblHSpeed->setScaledContents(true);
    m_lblHQuality = new QLabel(m_grpQuality);
    m_lblHQuality->setObjectName(QStringLiteral("m_lblHQuality"));
    setFormGeometry(m_lblHQuality, 184, 28, 16, 16);
    m_lblHQuality->setPixmap(QPixmap(QStringLiteral(":/images/decoration/circle_plus.png")));
    m_lblHQuality->setScaledContents(true);

    m_grpConfiguration = m_form.addConfigurationGroup(QRect(10, 130, 210, 121),
                                                      {F::DisableAero, F::PanelAlwaysOnTop, F::InstantScreen,
                                                       F::ShowBalloons, F::CreateConnLog});
    m_chkDisableAero = m_form.box(F::DisableAero);
    m_chkDisableAero->setChecked(true);
    m_chkPanelAlwaysOnTop = m_form.box(F::PanelAlwaysOnTop);
    m_chkInstantScreen = m_form.box(F::InstantScreen);
    m_chkShowBalloons = m_form.box(F::ShowBalloons);
    m_chkCreateConnLog = m_form.box(F::CreateConnLog);

    m_grpZoomPercent = F::addGroup(m_tabPreferences, "m_grpZoomPercent", QRect(10, 260, 210, 51));
    m_comboZoomPercent = new QCustomComboBox(m_grpZoomPercent);
    m_comboZoomPercent->setObjectName(QStringLiteral("m_comboZoomPercent"));
    setFormGeometry(m_comboZoomPercent, 10, 20, 75, 22);
    m_btnZoomPercent = new QPushButton(m_grpZoomPercent);
    setStyleClass(m_btnZoomPercent, QStringLiteral("compact"));
    m_btnZoomPercent->setObjectName(QStringLiteral("m_btnZoomPercent"));
    setFormGeometry(m_btnZoomPercent, 95, 19, 75, 23);

    m_btnEnableService = new QPushButton(m_tabPreferences);
    m_btnEnableService->setObjectName(QStringLiteral("m_btnEnableService"));
    setFormGeometry(m_btnEnableService, 10, 320, 150, 23);

    m_lblVersion = m_form.addVersionLine(QRect(10, 420, 240, 20));

    setTabOrder(m_sliderQuality, m_chkDisableAero);
    setTabOrder(m_chkDisableAero, m_chkPanelAlwaysOnTop);
    setTabOrder(m_chkPanelAlwaysOnTop, m_chkInstantScreen);
    setTabOrder(m_chkInstantScreen, m_chkCreateConnLog);
    setTabOrder(m_chkCreateConnLog, m_btnEnableService);
    setTabOrder(m_btnEnableService, m_tabWidget);
}

IDialogServices& SessionSettingsWidget::services() const { return m_panel->services(); }

void SessionSettingsWidget::loadPreferences() {
    IDialogServices& s = services();
    const int quality = s.sessionSettings().pictureQuality();
    m_sliderQuality->setValue(quality);
    s.setPictureQuality(quality);
    const QList<LanguageEntry> languages = s.languages();
    SettingsRows::showLanguage(*m_comboLanguage, languages, s.languageIndex());
    m_languageRow = s.languageIndex();
    m_grpLanguage->setEnabled(true);
    const ApplicationSettings& snapshot = s.applicationSettings();
    // The composition switch and the helper-service button exist only where the system has
    // them (never on X11).
    m_chkDisableAero->setHidden(!s.isCompositionAvailable());
    m_btnEnableService->setHidden(!s.hasHelperService());
    SettingsRows::stackCheckBoxes(*m_grpConfiguration, configurationBoxes());
    FitText::fitButtons(configurationBoxes());
    // The zoom group and the service button follow the configuration group at the spacing
    // they are drawn with, so a hidden row leaves no gap above them.
    constexpr int kGroupGap = 9;
    m_grpZoomPercent->move(m_grpZoomPercent->x(), m_grpConfiguration->geometry().bottom() + 1 + kGroupGap);
    m_btnEnableService->move(m_btnEnableService->x(), m_grpZoomPercent->geometry().bottom() + 1 + kGroupGap);
    m_chkDisableAero->setChecked(snapshot.disableAeroEffect());
    m_chkPanelAlwaysOnTop->setChecked(snapshot.panelAlwaysOnTop());
    m_chkInstantScreen->setChecked(s.sessionSettings().profileConfigurationPreferences().instantScreenBuildup());
    m_chkShowBalloons->setChecked(s.configuration().get(Settings::SHOW_HELP_BALLOONS));
    m_chkCreateConnLog->setChecked(snapshot.createConnLog());
    m_scaleRow = SettingsRows::presenterScaleRow(snapshot.presenterScale());
    m_pendingPercent = SettingsRows::presenterScalePercent(m_scaleRow);
    m_comboZoomPercent->setCurrentIndex(m_scaleRow);
}

bool SessionSettingsWidget::featureValue(int feature) const {
    const SessionSettings& settings = services().sessionSettings();
    const PresenterFeatures& p = settings.presenterFeatures();
    const ViewerFeatures& v = settings.viewerFeatures();
    switch (feature) {
    case PresenterFileTransfer:
        return p.fileTransfer();
    case PresenterWhiteboard:
        return p.whiteboard();
    case PresenterRecording:
        return p.recording();
    case PresenterNotifications:
        return p.notifications();
    case PresenterChat:
        return p.chat();
    case ViewerFileTransfer:
        return v.fileTransfer();
    case ViewerParticipantList:
        return v.participantList();
    case ViewerRecording:
        return v.recording();
    case ViewerNotifications:
        return v.notifications();
    case ViewerPointer:
        return v.pointer();
    default:
        return false;
    }
}

void SessionSettingsWidget::addFeatureCheckBox(int feature, QGroupBox* group, QVBoxLayout* layout, bool checked) {
    QCheckBox*& box = m_features[feature];
    if (!box) {
        box = new QCheckBox(QCoreApplication::translate("velmio::SessionSettingsWidget", kFeatureTexts[feature]),
                            group);
        box->setFixedHeight(20);
        layout->addWidget(box);
        group->setFixedHeight(group->height() + box->height());
        connect(box, &QCheckBox::toggled, this, [this, feature](bool on) { onFeatureToggled(feature, on); });
    }
    const QSignalBlocker quiet(box); // showing the session's value is not a change
    box->setChecked(checked);
}

void SessionSettingsWidget::buildFeatureGroups() {
    if (!services().isOrganizer() && !services().isPresenter())
        return;
    auto makeGroup = [this](QGroupBox*& group, QVBoxLayout*& layout, const char* name) {
        if (group)
            return;
        group = new QGroupBox(m_tabFeatures);
        group->setObjectName(QString::fromLatin1(name));
        layout = new QVBoxLayout(group);
        layout->setContentsMargins(10, 4, 10, 6);
        layout->setSpacing(0);
        group->setFixedHeight(layout->contentsMargins().top() + layout->contentsMargins().bottom());
    };
    makeGroup(m_grpPresenter, m_presenterLayout, "m_grpPresenter");
    for (int f = PresenterFileTransfer; f <= PresenterChat; ++f)
        addFeatureCheckBox(f, m_grpPresenter, m_presenterLayout, featureValue(f));
    m_grpPresenter->show();
    makeGroup(m_grpViewer, m_viewerLayout, "m_grpViewer");
    for (int f = ViewerFileTransfer; f <= ViewerPointer; ++f)
        addFeatureCheckBox(f, m_grpViewer, m_viewerLayout, featureValue(f));
    m_grpViewer->show();
    if (!m_featuresLayout) {
        m_featuresLayout = new QVBoxLayout(m_tabFeatures);
        m_featuresLayout->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding));
    }
    if (m_featuresLayout->indexOf(m_grpPresenter) < 0)
        m_featuresLayout->insertWidget(0, m_grpPresenter);
    if (m_featuresLayout->indexOf(m_grpViewer) < 0)
        m_featuresLayout->insertWidget(1, m_grpViewer);
    m_grpPresenter->setTitle(tr("Presenter"));
    m_grpViewer->setTitle(tr("Viewer"));
}

void SessionSettingsWidget::reloadIfChanged() {
    if (!services().takeSettingsChanged())
        return;
    loadPreferences();
    buildFeatureGroups();
    updateServiceButton();
}

void SessionSettingsWidget::broadcastSessionSettings() {
    XmlNode xml;
    services().sessionSettings().toXml(xml);
    const int own = services().ownParticipantId();
    for (int id : services().participantIds()) {
        if (id != own)
            services().sendSettingsChange(id, xml);
    }
}

void SessionSettingsWidget::onFeatureToggled(int feature, bool on) {
    const SessionSettings& settings = services().sessionSettings();
    PresenterFeatures p = settings.presenterFeatures();
    ViewerFeatures v = settings.viewerFeatures();
    switch (feature) {
    case PresenterFileTransfer:
        p.setFileTransfer(on);
        break;
    case PresenterWhiteboard:
        p.setWhiteboard(on);
        break;
    case PresenterRecording:
        p.setRecording(on);
        break;
    case PresenterNotifications:
        p.setNotifications(on);
        break;
    case PresenterChat:
        p.setChat(on);
        break;
    case ViewerFileTransfer:
        v.setFileTransfer(on);
        break;
    case ViewerParticipantList:
        v.setParticipantList(on);
        break;
    case ViewerRecording:
        v.setRecording(on);
        break;
    case ViewerNotifications:
        v.setNotifications(on);
        break;
    case ViewerPointer:
        v.setPointer(on);
        break;
    default:
        return;
    }
    services().setSessionFeatures(p, v);
    if (feature == ViewerRecording)
        services().updateRecordingState();
    MainWindow& window = m_panel->mainWindow();
    window.updateActionButtons();
    for (Panel* panel : window.panels())
        panel->onSessionStateChanged();
    broadcastSessionSettings();
    if (feature == PresenterRecording)
        services().updateRecordingState();
    if (feature == ViewerPointer)
        services().setViewerPointers(on);
}

void SessionSettingsWidget::updateServiceButton() {
    const int status = services().serviceStatus();
    m_btnEnableService->setEnabled(services().hasHelperService());
    if (status == m_serviceStatus)
        return;
    m_serviceStatus = status;
    m_btnEnableService->setText(status == ServiceManager::Running ? tr("Disable Service") : tr("Enable Service"));
}

void SessionSettingsWidget::onBtnEnableService() {
    // No helper service on this system: the button stays disabled and nothing is switched.
    updateServiceButton();
}

void SessionSettingsWidget::onTimeout() { updateServiceButton(); }

void SessionSettingsWidget::retranslate() {
    m_form.retranslate(services());
    m_tabWidget->setTabText(1, tr("Features"));
    m_grpQuality->setTitle(tr("Picture Quality"));
    m_lblHSpeed->setToolTip(tr("Best speed"));
    m_lblHQuality->setToolTip(tr("Best quality"));
    m_grpZoomPercent->setTitle(tr("Presenter Scale"));
    //: Applies the chosen presenter scale.
    m_btnZoomPercent->setText(tr("Set"));
    m_btnEnableService->setText(m_serviceStatus == ServiceManager::Running ? tr("Disable Service")
                                                                           : tr("Enable Service"));
    if (m_grpPresenter)
        m_grpPresenter->setTitle(tr("Presenter"));
    if (m_grpViewer)
        m_grpViewer->setTitle(tr("Viewer"));
    for (int f = 0; f < FeatureCount; ++f) {
        if (m_features[f])
            m_features[f]->setText(QCoreApplication::translate("velmio::SessionSettingsWidget", kFeatureTexts[f]));
    }
    m_panel->setTitleBar(m_frTitle);
}

QList<QAbstractButton*> SessionSettingsWidget::configurationBoxes() const { return m_form.configurationBoxes(); }

void SessionSettingsWidget::onBtnClose() {
    m_timer.stop();
    m_panel->close();
}

void SessionSettingsWidget::onSliderQualityValueChanged(int value) { services().setPictureQuality(value); }

void SessionSettingsWidget::onChkDisableAeroEffect(bool on) { services().setDisableAeroEffect(on); }

void SessionSettingsWidget::onChkPanelAlwaysOnTop(bool on) { m_panel->mainWindow().setAlwaysOnTop(on); }

void SessionSettingsWidget::onInstantScreen(bool on) { services().setInstantScreen(on); }

void SessionSettingsWidget::onChkShowBalloons(bool on) {
    SettingsRows::storeShowBalloons(services().configuration(), on);
}

void SessionSettingsWidget::onChkCreateConnLog(bool on) { services().setConnectionLogEnabled(on); }

void SessionSettingsWidget::onMenuLanguage(int index) {
    services().setLanguage(index);
    SettingsRows::showLanguage(*m_comboLanguage, services().languages(), index);
    m_languageRow = index;
}

void SessionSettingsWidget::onComboLanguageItemClicked(QListWidgetItem* item) {
    if (item)
        onMenuLanguage(item->data(Qt::UserRole).toInt());
}

void SessionSettingsWidget::onComboZoomPercentItemClicked(QListWidgetItem* item) {
    if (!item)
        return;
    m_pendingPercent = item->data(Qt::UserRole).toInt();
    m_scaleRow = SettingsRows::presenterScaleRow(m_pendingPercent);
}

void SessionSettingsWidget::onBtnZoomPercent() {
    if (m_pendingPercent != 0)
        services().setZoomPercent(m_pendingPercent);
}

bool SessionSettingsWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == this && event->type() == QEvent::LanguageChange)
        retranslate();
    return IPanelWidget::eventFilter(watched, event);
}

void SessionSettingsWidget::showEvent(QShowEvent* event) {
    IPanelWidget::showEvent(event);
    m_timer.start();
    m_panel->setTitleBar(m_frTitle);
}

void SessionSettingsWidget::hideEvent(QHideEvent* event) {
    m_timer.stop();
    IPanelWidget::hideEvent(event);
}

} // namespace velmio
