#pragma once
// Helpers of the settings, sign-up, update and lounge tests: a private home (HOME and the
// XDG folders point into a temporary folder), a fake controller (IDialogServices) over a
// real configuration manager in that home, a prompt interface that keeps every message for
// the test to answer, and a panel core for the main window.

#include "app/core/settings/ApplicationSettings.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/ui/IPrompts.h"
#include "app/dialogs/IDialogServices.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/SessionSettings.h"
#include "app/panels/IPanelCore.h"
#include "app/widgets/IPromptSink.h"
#include "foundation/xml/XmlNode.h"
#include "tests/support/CancellingPrompts.h"

#include <QApplication>
#include <QFile>
#include <QMap>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmio::test {

// The widget tests need a QApplication on the offscreen platform; made once, before the
// first test, unless the program already has one.
class DialogsApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (QApplication::instance())
            return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "dialogs_tests";
        static char* argv[] = {name, nullptr};
        m_app = std::make_unique<QApplication>(argc, argv);
    }
    // Before the program's exit handlers: Qt's platform plug-in must still be there.
    void TearDown() override { m_app.reset(); }

private:
    std::unique_ptr<QApplication> m_app;
};

class HomeEnv {
public:
    HomeEnv(const char* name, const QString& value) : m_name(name) {
        if (const char* old = std::getenv(name))
            m_old = old;
        setenv(name, value.toLocal8Bit().constData(), 1);
    }
    ~HomeEnv() { m_old ? setenv(m_name.c_str(), m_old->c_str(), 1) : unsetenv(m_name.c_str()); }
    HomeEnv(const HomeEnv&) = delete;
    HomeEnv& operator=(const HomeEnv&) = delete;

private:
    std::string m_name;
    std::optional<std::string> m_old;
};

// HOME and XDG_* in a temporary folder for the object's life.
class PrivateHome {
public:
    PrivateHome() {
        const QString root = m_dir.path();
        m_env.emplace_back(std::make_unique<HomeEnv>("HOME", root));
        m_env.emplace_back(std::make_unique<HomeEnv>("XDG_DATA_HOME", root + QStringLiteral("/.local/share")));
        m_env.emplace_back(std::make_unique<HomeEnv>("XDG_CONFIG_HOME", root + QStringLiteral("/.config")));
        m_env.emplace_back(std::make_unique<HomeEnv>("XDG_CACHE_HOME", root + QStringLiteral("/.cache")));
    }
    QString path() const { return m_dir.path(); }
    QString operator/(const QString& name) const { return m_dir.path() + QLatin1Char('/') + name; }

private:
    QTemporaryDir m_dir;
    std::vector<std::unique_ptr<HomeEnv>> m_env;
};

// Message boxes and folder questions kept for the test; everything else is not asked here.
class KeptPrompts : public CancellingPrompts {
public:
    struct Message {
        QString text;
        bool warning;
        std::function<void(int)> done;
    };
    Ticket askSessionPassword(const QString&, std::function<void(bool, QString)>) override { return 0; }
    Ticket askProxyCredentials(const QString&, int, bool, std::function<void(bool, Credentials)>) override { return 0; }
    Ticket askRemoteControl(const QString&, std::function<void(bool)>) override { return 0; }
    Ticket askBecomePresenter(bool, std::function<void(bool)>) override { return 0; }
    Ticket askOrganizerSwitch(bool, std::function<void(int, int)>) override { return 0; }
    Ticket askConnectionFailure(const ProxySettings&, std::function<void(bool, ProxySettings)>) override { return 0; }
    Ticket askFreeAccount(std::function<void(bool)>) override { return 0; }
    Ticket askQuitSession(std::function<void(bool)>) override { return 0; }
    Ticket askUpdate(const QString&, std::function<void(bool)>) override { return 0; }
    Ticket showSessionEnd(std::function<void()>) override { return 0; }
    Ticket showMessage(const QString& text, int, bool warning, std::function<void(int)> done) override {
        messages.push_back({text, warning, std::move(done)});
        return static_cast<Ticket>(messages.size());
    }
    Ticket askFolder(const QString& caption, std::function<void(const QString&)> done) override {
        folderCaptions.append(caption);
        folderAnswers.push_back(std::move(done));
        return 1;
    }
    void withdraw(Ticket) override {}
    void withdrawAll() override {}

    // Answers the oldest message still open with OK.
    void acknowledge() {
        ASSERT_FALSE(messages.empty());
        Message m = std::move(messages.front());
        messages.erase(messages.begin());
        if (m.done)
            m.done(Ok);
    }

    std::vector<Message> messages;
    QStringList folderCaptions;
    std::vector<std::function<void(const QString&)>> folderAnswers;
};

struct SentXml {
    int subtype;
    int target;
    QString xml;
};

class FakeDialogServices : public IDialogServices {
public:
    explicit FakeDialogServices(const QString& home) : m_config(options(home)) {
        langs = {{QStringLiteral("English (English)"), QStringLiteral("en"), QString()},
                 {QStringLiteral("Deutsch (German)"), QStringLiteral("de"), QString()},
                 {QStringLiteral("Français (French)"), QStringLiteral("fr"), QString()}};
    }

    static ConfigurationManager::Options options(const QString& home) {
        ConfigurationManager::Options o;
        o.dataDirectory = home + QStringLiteral("/.local/share/Velmio4/Viewer");
        o.autostartFile = home + QStringLiteral("/.config/autostart/velmio.desktop");
        o.programPath = QStringLiteral("/opt/velmio/bin/velmio");
        return o;
    }

    ConfigurationManager& configuration() override { return m_config; }
    IPrompts* prompts() override { return withPrompts ? &prompt : nullptr; }
    QString productName() const override { return QStringLiteral("Velmio"); }
    QString versionString() const override { return QStringLiteral("4.3.1207"); }
    QString productSiteAddress() const override { return site; }
    bool openWebPage(const QString& address) override {
        openedPages.append(address);
        return true;
    }
    QList<LanguageEntry> languages() const override { return langs; }
    int languageIndex() const override { return language; }
    void setLanguage(int index) override {
        languageCalls.append(index);
        language = index;
    }
    void setPauseText(const QString& text) override { pauseTexts.append(text); }
    void setConnectionLogEnabled(bool on) override { connectionLog.append(on); }
    void proxySettingsEdited() override { ++proxyEdits; }
    bool isCompositionAvailable() const override { return composition; }
    void checkForUpdates() override { ++updateChecks; }
    void updateCheckEnded() override { ++updateChecksEnded; }
    bool isViewer() const override { return viewer; }
    bool isPresenter() const override { return presenter; }
    bool isOrganizer() const override { return organizer; }
    int ownParticipantId() const override { return ownId; }
    QList<int> participantIds() const override { return participants; }
    const SessionSettings& sessionSettings() const override { return settings; }
    const ApplicationSettings& applicationSettings() const override { return snapshot; }
    bool takeSettingsChanged() override {
        const bool was = settingsChanged;
        settingsChanged = false;
        return was;
    }
    void setPictureQuality(int quality) override {
        pictureQuality = quality;
        settings.setPictureQuality(quality);
    }
    void setDisableAeroEffect(bool on) override { aero.append(on); }
    void setInstantScreen(bool on) override {
        instantScreen.append(on);
        settings.profileConfigurationPreferences().setInstantScreenBuildup(on);
    }
    void setSessionFeatures(const PresenterFeatures& presenter, const ViewerFeatures& viewer) override {
        settings.presenterFeatures() = presenter;
        settings.viewerFeatures() = viewer;
    }
    void setZoomPercent(int percent) override { zoom.append(percent); }
    void setViewerPointers(bool on) override { viewerPointers.append(on); }
    void sendSettingsChange(int target, const XmlNode& xml) override {
        sent.push_back({ModuleSubtype::SETTINGS_CHANGE, target, QString::fromUtf8(xml.toCompactString(true).c_str())});
    }
    void updateRecordingState() override { ++recordingUpdates; }
    int serviceStatus() const override { return 6; }
    bool hasHelperService() const override { return false; }
    void leaveSession() override { ++leaves; }
    void exitApplication() override { ++exits; }
    QString screenName() const override { return ownName; }
    void requestAccountRegistration(const RegistrationData& form) override { signUps.push_back(form); }
    void loadProfiles() override { ++profileLoads; }
    void requestDownload(const QString& url, int tag) override { downloads.append({url, tag}); }
    void setInWaitingLounge(bool on) override { inLounge = on; }

    QList<LanguageEntry> langs;
    int language = 0;
    QList<int> languageCalls;
    QStringList pauseTexts;
    QList<bool> connectionLog, aero, instantScreen, viewerPointers;
    QList<int> zoom;
    int proxyEdits = 0, updateChecks = 0, updateChecksEnded = 0, recordingUpdates = 0;
    bool composition = false;
    bool viewer = false, presenter = false, organizer = false;
    int ownId = 1;
    QList<int> participants;
    SessionSettings settings;
    ApplicationSettings snapshot;
    bool settingsChanged = true;
    int pictureQuality = -1;
    std::vector<SentXml> sent;
    int leaves = 0, exits = 0, profileLoads = 0;
    QString ownName = QStringLiteral("Ann");
    std::vector<RegistrationData> signUps;
    QList<QPair<QString, int>> downloads;
    bool inLounge = true;
    QString site = QStringLiteral("https://www.velmio.example/");
    QStringList openedPages;
    bool withPrompts = true;
    KeptPrompts prompt;

private:
    ConfigurationManager m_config;
};

// The panels' view of the controller: only the session mode and the product name matter.
class ModePanelCore : public IPanelCore, public IPromptSink {
public:
    int sessionMode() const override { return mode; }
    QString productName() const override { return QStringLiteral("Velmio"); }
    void joinSession(const QString&, const QString&, const QString&) override {}
    void cancelJoin() override {}
    void leaveSession() override {}
    void exitApplication() override {}
    QString screenName() const override { return QStringLiteral("Ann"); }
    QString sessionPassword() const override { return QString(); }
    bool hasProfiles() const override { return true; }
    void loadProfiles() override {}
    void stopPanelBlinking(int) override {}
    bool showHelpBalloons() const override { return true; }
    bool isBalloonVisible(HelpBalloon) const override { return true; }
    void setBalloonVisible(HelpBalloon, bool) override {}
    QString companyLogoFile() const override { return QString(); }
    QPixmap presenterLogo() const override { return QPixmap(); }
    void askYesNo(const QString&, std::function<void(bool)>) override {}
    IPromptSink& promptSink() override { return *this; }
    void showInformation(QWidget*, const QString&) override {}

    int mode = 0;
};

inline QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace velmio::test
