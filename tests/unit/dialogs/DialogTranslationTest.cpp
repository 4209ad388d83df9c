// Every dialog and every tray menu, built in the states a user sees them in, shows only
// translated texts once a language is chosen after it was built: a pseudo-translator marks
// each translated text and the walk lists what stayed unmarked.

#include "app/core/update/DownloadUpdatesThread.h"
#include "app/dialogs/AccountRegistrationDialog.h"
#include "app/dialogs/BecomePresenterRequestDialog.h"
#include "app/dialogs/ConnectionFailureNotificationDialog.h"
#include "app/dialogs/JUXInfoDialog.h"
#include "app/dialogs/OrganizerSwitchRequestDialog.h"
#include "app/dialogs/PresenterSwitchProgressDialog.h"
#include "app/dialogs/ProxyAuthenticationRequestDialog.h"
#include "app/dialogs/RemoteControlRequestDialog.h"
#include "app/dialogs/SessionEndNotificationDialog.h"
#include "app/dialogs/SessionPasswordRequestDialog.h"
#include "app/dialogs/StartFreeAccountSessionDialog.h"
#include "app/dialogs/UpdateDialog.h"
#include "app/dialogs/WaitingDialog.h"
#include "app/dialogs/WaitingLoungeDialog.h"
#include "app/dialogs/WaitingLoungeText.h"
#include "app/tray/PopupFrame.h"
#include "foundation/text/TextHelpers.h"

#include "SettingsDialogsTestSupport.h"
#include "tests/support/TrayTestSupport.h"

#include "tests/support/PseudoTranslation.h"

#include <QPointer>
#include <QTemporaryDir>

#include <functional>
#include <memory>

using namespace velmio;
using namespace velmio::test;

namespace {

// Texts that are not the program's own: the product's name, addresses, a session ID and
// participants' names.
const QStringList kForeign = {QStringLiteral("Velmio"),
                              QStringLiteral("https://www.velmio.example"),
                              QStringLiteral("https://www.velmio.example/"),
                              QStringLiteral("https://www.velmio.example/jump/freedownload"),
                              QStringLiteral("proxy.example:8080"),
                              QStringLiteral("Ann"),
                              QStringLiteral("Bob"),
                              QStringLiteral("Cy"),
                              QStringLiteral("Review")};

// The give-control submenu's own entry is made by the participant menus, not by the tray.
const QStringList kParticipantMenus = {QStringLiteral("Disable (Ctrl+F12)")};

QString joinedLines(const QStringList& lines) { return lines.join(QLatin1Char('\n')); }

// Lets the posted language change reach every window.
void settle() {
    QApplication::processEvents();
    QApplication::processEvents();
}

class DialogTranslationTest : public ::testing::Test {
protected:
    PrivateHome home;
    FakeDialogServices services{home.path()};
};

TEST_F(DialogTranslationTest, EveryDialogRetranslatesAllItsTexts) {
    QTemporaryDir updateRoot;
    struct Case {
        const char* name;
        std::function<QWidget*()> make;
    };
    const QList<OrganizerSwitchRequestDialog::Candidate> candidates = {{2, QStringLiteral("Ann"), true, true},
                                                                       {3, QStringLiteral("Bob"), false, true}};
    const QByteArray lounge = QStringLiteral(
                                  "<session><topic>%1</topic><organizer>%2</organizer>"
                                  "<duration>90</duration><start_local_time>20110804143000</start_local_time>"
                                  "<key>123456789</key></session>")
                                  .arg(QString::fromLatin1(qStringToHex(QStringLiteral("Review")).c_str()),
                                       QString::fromLatin1(qStringToHex(QStringLiteral("Bob")).c_str()))
                                  .toUtf8();
    const Case cases[] = {
        {"sign-up", [&] { return new AccountRegistrationDialog(services); }},
        {"become presenter", [] { return new BecomePresenterRequestDialog(false); }},
        {"become presenter with control", [] { return new BecomePresenterRequestDialog(true); }},
        {"connection failure",
         [] { return new ConnectionFailureNotificationDialog(QStringLiteral("https://www.velmio.example")); }},
        {"info", [&] { return new JUXInfoDialog(services); }},
        {"organizer switch", [&] { return new OrganizerSwitchRequestDialog(candidates, false); }},
        {"presenting organizer switch", [&] { return new OrganizerSwitchRequestDialog(candidates, true); }},
        {"notice popup", [] { return new PopupFrame(nullptr, Qt::Window); }},
        {"presenter switch progress", [] { return new PresenterSwitchProgressDialog(); }},
        {"proxy credentials",
         [] { return new ProxyAuthenticationRequestDialog(nullptr, QStringLiteral("proxy.example:8080"), 1, true); }},
        {"remote control request", [] { return new RemoteControlRequestDialog(QStringLiteral("Ann")); }},
        {"session end", [] { return new SessionEndNotificationDialog(QStringLiteral("https://www.velmio.example")); }},
        {"session password", [] { return new SessionPasswordRequestDialog(QStringLiteral("123-456-789")); }},
        {"free account", [] { return new StartFreeAccountSessionDialog(); }},
        {"waiting lounge",
         [&] {
             auto* dialog = new WaitingLoungeDialog(services);
             dialog->setSessionInfoXml(lounge);
             dialog->setSessionInfo();
             return dialog;
         }},
        {"busy popup", [] { return new WaitingDialog(nullptr); }},
    };
    for (const Case& c : cases) {
        std::unique_ptr<QWidget> dialog(c.make());
        dialog->show();
        settle();
        PseudoTranslationScope pseudo;
        settle();
        EXPECT_EQ("", joinedLines(untranslatedTexts(dialog.get(), kForeign)).toStdString()) << c.name;
    }

    // The update dialog starts its download at once; an address nobody answers keeps it waiting.
    UpdateInfo info;
    info.url = String("http://127.0.0.1:9/velmio-setup.run");
    info.localFile = String("velmio-setup.run");
    QPointer<UpdateDialog> update = new UpdateDialog(services, info, nullptr, [&](DownloadUpdatesThread& thread) {
        thread.setTemporaryRoot(updateRoot.path());
        thread.setIdleTimeoutMs(60000);
    });
    {
        PseudoTranslationScope pseudo;
        settle();
        ASSERT_FALSE(update.isNull());
        EXPECT_EQ(
            "",
            joinedLines(untranslatedTexts(update.data(), kForeign + QStringList{QStringLiteral("%")})).toStdString());
    }
    delete update.data();
}

// Texts that are shown later than they are made: the lounge's duration and the tray's notices.
TEST(DialogTranslationTextTest, ComputedTextsAreTranslated) {
    PseudoTranslationScope pseudo;
    for (int minutes : {45, 60, 90, 150}) {
        const QString text = WaitingLoungeText::formatDuration(minutes);
        EXPECT_TRUE(text.contains(PseudoOpen)) << minutes << " " << text.toStdString();
    }
}

QString trayToolTip(TrayRig& rig) {
    rig.tray.setAppropriateIconAndTooltip();
    return rig.tray.toolTip();
}

TEST(TrayTranslationTest, MenusAndToolTipOfEveryStateRetranslate) {
    struct Case {
        const char* name;
        std::function<void(TrayRig&)> setUp;
        bool ownToolTip; // false: the tooltip is the product's name
    };
    auto inSession = [](TrayRig& r) {
        r.core.add(1, QStringLiteral("Ann"), true);
        r.core.add(2, QStringLiteral("Bob"));
        r.core.add(3, QStringLiteral("Cy"));
        r.host.state = 1;
    };
    const Case cases[] = {
        {"not in a session", [](TrayRig& r) { r.core.presenter = false; }, false},
        {"presenter connecting", [](TrayRig& r) { r.host.state = 2; }, true},
        {"presenter in a session", inSession, true},
        {"presenter handing over",
         [&](TrayRig& r) {
             inSession(r);
             r.core.switchPending = true;
             r.host.switchTarget = QStringLiteral("Bob");
         },
         true},
        {"presenter giving control",
         [&](TrayRig& r) {
             inSession(r);
             r.core.holderOverride = 2;
         },
         true},
        {"viewer",
         [&](TrayRig& r) {
             inSession(r);
             r.core.presenter = false;
             r.core.viewer = true;
         },
         true},
        {"busy",
         [&](TrayRig& r) {
             inSession(r);
             r.host.busy = true;
         },
         true},
    };
    for (const Case& c : cases) {
        TrayRig rig;
        c.setUp(rig);
        rig.tray.customizeMenu();
        trayToolTip(rig);
        PseudoTranslationScope pseudo;
        settle();
        QMenu* menu = rig.tray.trayIcon()->contextMenu();
        ASSERT_NE(nullptr, menu) << c.name;
        EXPECT_EQ("", joinedLines(untranslatedTexts(menu, kForeign + kParticipantMenus)).toStdString()) << c.name;
        // The tooltip follows the language without waiting for the next change of state.
        const QString tip = rig.tray.trayIcon()->toolTip();
        EXPECT_EQ(c.ownToolTip, tip.contains(PseudoOpen)) << c.name << ": " << tip.toStdString();
    }
}

} // namespace
