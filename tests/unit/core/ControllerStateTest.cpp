// The objects that hold the controller's state: when a timed start or join is due, how its
// password is kept, which account a session is created with, and what an accepted
// presenter switch keeps.

#include "tests/support/CoreTestSupport.h"

#include "app/core/session/PresenterSwitch.h"
#include "app/core/session/TimedSessions.h"
#include "app/core/settings/AccountState.h"
#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"

#include <gtest/gtest.h>

namespace velmio {
namespace {

using test::TempHome;

class ControllerStateTest : public ::testing::Test {
protected:
    ConfigurationManager::Options stateOptions() {
        ConfigurationManager::Options o;
        o.dataDirectory = home / QStringLiteral("data");
        o.autostartFile = home / QStringLiteral("autostart.desktop");
        o.installation.defaultAccountUser = QStringLiteral("guest");
        o.installation.defaultAccountPassword = QStringLiteral("guest-pass");
        return o;
    }

    TempHome home;
};

TEST_F(ControllerStateTest, TimedStartGoesBeforeTheJoinAndEachWaitsItsDelayAgain) {
    ConfigurationManager config(stateOptions());
    struct Case {
        int startDelay, joinDelay;
        int64_t now;
        TimedSessions::Due due;
    };
    for (const Case& c : {Case{0, 0, 1000, TimedSessions::Due::None}, Case{60, 0, 1000, TimedSessions::Due::Start},
                          Case{0, 60, 1000, TimedSessions::Due::Join}, Case{60, 60, 1000, TimedSessions::Due::Start},
                          Case{60, 0, 60, TimedSessions::Due::None}, Case{0, 60, 61, TimedSessions::Due::Join}}) {
        config.set(Settings::TIMED_START.time, c.startDelay);
        config.set(Settings::TIMED_JOIN.time, c.joinDelay);
        TimedSessions timed;
        timed.load(config);
        EXPECT_EQ(c.due, timed.due(c.now, config)) << c.startDelay << " " << c.joinDelay << " " << c.now;
        EXPECT_FALSE(timed.sessionStarted());
    }

    // Once begun, the start waits for its delay again; the join is then the one due.
    config.set(Settings::TIMED_START.time, 60);
    config.set(Settings::TIMED_JOIN.time, 60);
    TimedSessions timed;
    timed.load(config);
    ASSERT_EQ(TimedSessions::Due::Start, timed.due(1000, config));
    timed.began(TimedSessions::Due::Start, 1000);
    EXPECT_TRUE(timed.sessionStarted());
    EXPECT_EQ(TimedSessions::Due::Join, timed.due(1001, config));
    timed.began(TimedSessions::Due::Join, 1001);
    EXPECT_EQ(TimedSessions::Due::None, timed.due(1060, config));
    EXPECT_EQ(TimedSessions::Due::Start, timed.due(1061, config));
}

// The timed start's and join's passwords are kept encrypted; one written into config.ini by
// hand in plain text is taken as written and from then on kept encrypted.
TEST_F(ControllerStateTest, TimedPasswordsAreReadInEitherFormAndKeptEncrypted) {
    // The passwords' places, written as plain text the way a hand would.
    const Setting<QString> handStart{Settings::TIMED_START.password.path, ""};
    const Setting<QString> handJoin{Settings::TIMED_JOIN.password.path, ""};
    // Plain texts that look a little like the encrypted form: base64 of whole blocks that
    // is not written as the encryption writes it, and base64 of part of a block.
    const QString plainStart = QStringLiteral("AAAAAAAAAAAAAAAAAAAAAA");
    const QString plainJoin = QStringLiteral("open-sesame=");
    QString file;
    {
        ConfigurationManager config(stateOptions());
        config.set(handStart, plainStart);
        config.set(handJoin, plainJoin);
        file = config.settingsFilePath();
        TimedSessions timed;
        timed.load(config);
        EXPECT_EQ(plainStart, timed.startEntry().password);
        EXPECT_EQ(plainJoin, timed.joinEntry().password);
    }
    const QByteArray ini = test::fileBytes(file);
    EXPECT_FALSE(ini.contains(plainStart.toLatin1())) << ini.constData();
    EXPECT_FALSE(ini.contains("open-sesame")) << ini.constData();

    ConfigurationManager again(stateOptions());
    EXPECT_EQ(plainStart, again.get(Settings::TIMED_START.password));
    TimedSessions timed;
    timed.load(again);
    EXPECT_EQ(plainStart, timed.startEntry().password);
    EXPECT_EQ(plainJoin, timed.joinEntry().password);
    EXPECT_EQ(ini, test::fileBytes(file)) << "the encrypted form is read as it is";
}

// The account password (the hash of it the file keeps) likewise: one written by hand in
// plain text is taken as written, and the file keeps it encrypted from then on.
TEST_F(ControllerStateTest, AnAccountPasswordWrittenByHandIsKeptEncrypted) {
    ConfigurationManager config(stateOptions());
    config.set(Setting<QString>{Settings::ACCOUNT_PASSWORD.path, ""}, QStringLiteral("ABC123HASH"));
    config.set(Settings::ACCOUNT_USERNAME, QStringLiteral("ann"));
    AccountState account;
    account.load(config);
    EXPECT_EQ("ABC123HASH", account.credentials().passwordHash.toStdString());
    EXPECT_FALSE(test::fileBytes(config.settingsFilePath()).contains("ABC123HASH"));
    EXPECT_EQ("ABC123HASH", config.get(Settings::ACCOUNT_PASSWORD).toStdString());
}

TEST_F(ControllerStateTest, ASessionIsCreatedWithTheOwnAccountOrElseTheDefaultOne) {
    ConfigurationManager config(stateOptions());
    const QString defaultHash = AccountState::passwordHashOf(QStringLiteral("guest-pass"));
    struct Case {
        const char* user;
        QString hash;
        bool isDefault;
    };
    for (const Case& c :
         {Case{"", QString(), true}, Case{"guest", defaultHash, true}, Case{"ann", QStringLiteral("ABC123"), false},
          Case{"guest", QStringLiteral("ABC123"), false}}) {
        config.setAccountUserName(QString::fromLatin1(c.user));
        config.setAccountPassword(c.hash);
        AccountState account;
        account.load(config);
        EXPECT_EQ(c.isDefault, account.isDefault(config.installation())) << c.user;
        const AccountState::Credentials used = account.sessionCredentials(config.installation());
        EXPECT_EQ(c.isDefault ? QStringLiteral("guest") : QString::fromLatin1(c.user), used.userName) << c.user;
        EXPECT_EQ(c.isDefault ? defaultHash : c.hash, used.passwordHash) << c.user;
    }
    EXPECT_EQ(32, defaultHash.size());
    EXPECT_EQ(defaultHash.toUpper(), defaultHash);
}

TEST_F(ControllerStateTest, AnAcceptedSwitchKeepsItsFirstModeAndTheGranteeOnce) {
    PresenterSwitch presenterSwitch;
    presenterSwitch.accept(7, true, false);
    EXPECT_EQ(2, presenterSwitch.acceptedMode());
    presenterSwitch.accept(8, false, false); // a second acceptance keeps the mode
    EXPECT_EQ(2, presenterSwitch.acceptedMode());
    EXPECT_EQ(8, presenterSwitch.acceptedFrom());
    EXPECT_EQ(7, presenterSwitch.takeGrantee());
    EXPECT_EQ(0, presenterSwitch.takeGrantee());

    PresenterSwitch organizer; // the organizer takes no mode
    organizer.accept(5, false, true);
    EXPECT_EQ(0, organizer.acceptedMode());
    EXPECT_EQ(5, organizer.acceptedFrom());
    organizer.reset();
    EXPECT_EQ(0, organizer.acceptedFrom());
}

} // namespace
} // namespace velmio
