// The controller's recording: the tool bar's toggle records into the folder of the settings
// (or the default recordings folder, which it then remembers), a recording is finished when a
// new session begins or the session ends, and a profile that records every session starts it
// when the session is created.

#include "ControllerTestOptions.h"
#include "tests/support/CoreDoubles.h"
#include "tests/support/CoreTestSupport.h"

#include "app/core/controller/Jux.h"
#include "app/core/events/ControllerEvent.h"
#include "app/core/events/ControllerEventType.h"
#include "app/core/settings/Settings.h"
#include "app/messages/Profile.h"
#include "session/recorder/SessionRecorder.h"

#include <gtest/gtest.h>

#include <QDir>

namespace velmio::test {
namespace {

// The finished recordings in a folder.
QStringList recordings(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.jx4")}, QDir::Files, QDir::Name);
}

// A full screen as the engines send it: the screen header's code first.
void fullScreenPasses(SessionRecorder& recorder) {
    const char header[] = {char(233), 1, 0, 0, 0, 0};
    recorder.recordScreenData(header, sizeof header, 0);
}

// The controller's options with a recorder the test offers the engines' messages to.
Jux::Options recordingInto(SessionRecorder& recorder, const TempHome& home) {
    Jux::Options options = optionsIn(home);
    options.recorder = &recorder;
    return options;
}

TEST(ControllerRecording, TheToggleRecordsIntoTheSettingsFolderAndFinishesTheFile) {
    TempHome home;
    SessionRecorder recorder;
    TestController t(recordingInto(recorder, home));
    Jux& jux = t.jux;
    const QString folder = home / QStringLiteral("rec/deep");
    t.config.set(Settings::SAVED_REC_LOCATION, folder);
    jux.prepareRecorder(QStringLiteral("123-456-789"));

    jux.toggleRecording();
    EXPECT_TRUE(jux.isRecording());
    fullScreenPasses(recorder);
    jux.toggleRecording();
    EXPECT_FALSE(jux.isRecording());

    const QStringList files = recordings(folder);
    ASSERT_EQ(1, files.size()) << QDir(folder).entryList().join(',').toStdString();
    EXPECT_TRUE(files[0].endsWith(QStringLiteral("-123456789.jx4"))) << files[0].toStdString();
    const QByteArray bytes = fileBytes(folder + QLatin1Char('/') + files[0]);
    ASSERT_GE(bytes.size(), 32 + 24 + 6);
    EXPECT_EQ(QByteArray("\xEF\xCD\xAB\x77", 4), bytes.left(4));
    EXPECT_EQ(QByteArray("123456789\0", 10), bytes.mid(16, 10));
    EXPECT_EQ(2, bytes[32]);              // a screen record
    EXPECT_EQ(char(233), bytes[32 + 24]); // holding the full screen
}

TEST(ControllerRecording, WithoutAFolderTheDefaultRecordingsFolderIsUsedAndRemembered) {
    TempHome home;
    SessionRecorder recorder;
    TestController t(recordingInto(recorder, home));
    Jux& jux = t.jux;
    jux.prepareRecorder(QStringLiteral("555000111"));
    jux.toggleRecording();
    fullScreenPasses(recorder);
    jux.toggleRecording();
    const QString expected = ConfigurationManager::defaultRecordingsFolder();
    EXPECT_TRUE(expected.startsWith(home.path())) << expected.toStdString();
    EXPECT_EQ(1, recordings(expected).size());
    EXPECT_EQ(expected, t.config.get(Settings::RECORDER_FOLDER));
}

TEST(ControllerRecording, ANewSessionOrTheEndOfTheSessionFinishesARunningRecording) {
    TempHome home;
    SessionRecorder recorder;
    TestController t(recordingInto(recorder, home));
    Jux& jux = t.jux;
    const QString folder = home / QStringLiteral("rec");
    jux.prepareRecorder(QStringLiteral("111111111"));
    jux.startRecording(folder);
    fullScreenPasses(recorder);
    jux.prepareRecorder(QStringLiteral("222222222")); // the next session
    EXPECT_FALSE(jux.isRecording());
    EXPECT_EQ(QStringList{}, recordings(folder).filter(QStringLiteral("222222222")));
    ASSERT_EQ(1, recordings(folder).filter(QStringLiteral("111111111")).size());

    jux.startRecording(folder);
    EXPECT_TRUE(jux.isRecording());
    ControllerEvent left(EventType::SessionLeft);
    jux.dispatch(left);
    EXPECT_FALSE(jux.isRecording());
    EXPECT_EQ(2, recordings(folder).size());
}

TEST(ControllerRecording, AProfileThatRecordsEverySessionStartsWithTheSessionAndSaysSo) {
    for (bool automatic : {false, true}) {
        TempHome home;
        TestController t(optionsIn(home));
        Jux& jux = t.jux;
        RecordingUi ui;
        jux.setUi(&ui);
        auto* profile = new Profile;
        profile->setId(5);
        profile->setStandard(true);
        profile->configuration().setAutomaticallyStartRecording(automatic);
        t.config.setProfiles({profile});
        t.config.setRecorderFolder(home / QStringLiteral("auto"));
        ControllerEvent created(EventType::SessionCreated);
        jux.dispatch(created);
        EXPECT_EQ(automatic, jux.isRecording());
        EXPECT_TRUE(
            ui.has(automatic ? "notice Session started.\nCurrently recording the session." : "notice Session started."))
            << ::testing::PrintToString(ui.lines());
        jux.setUi(nullptr);
    }
}

} // namespace
} // namespace velmio::test
