#include "app/messages/PanelBlinkHook.h"
#include "app/messages/Profile.h"
#include "app/messages/SessionSettings.h"
#include "app/messages/XmlPayload.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace velmio;

namespace {

XmlNode parsed(const char* text) {
    XmlNode node;
    EXPECT_TRUE(node.parse(text)) << text;
    return node;
}

// Records what the settings readers ask of the panels while alive.
class BlinkRecorder {
public:
    BlinkRecorder() {
        PanelBlinkHook::set([this](PanelId panel, bool blink) { calls.emplace_back(panel, blink); });
    }
    ~BlinkRecorder() { PanelBlinkHook::set({}); }
    std::vector<std::pair<PanelId, bool>> calls;
};

} // namespace

TEST(SettingsRecords, GoldenFormsByteForByte) {
    SessionSettings settings;
    QByteArray compact = XmlPayload::encode([&] {
        XmlNode node;
        settings.toXml(node);
        return node;
    }());
    EXPECT_EQ(compact.toStdString(),
              "<SessionSettings picture_quality=\"3\">"
              "<PresenterFeatures FileTransfer=\"yes\" Whiteboard=\"yes\" Recording=\"yes\" Notifications=\"yes\" "
              "Chat=\"yes\"/>"
              "<ViewerFeatures FileTransfer=\"yes\" ParticipantList=\"yes\" Recording=\"yes\" Notifications=\"yes\" "
              "Pointer=\"yes\" RemoteKeys=\"yes\"/>"
              "<ProfileConfigurationPreferences InstantScreenBuildup=\"no\" SessionPassword=\"no\" "
              "AutomaticallyStartRecording=\"no\"/>"
              "<ApplicationSelectionPreferences NewApplicationsAreVisible=\"yes\" DesktopIsVisible=\"yes\" "
              "TaskbarAndSystemAreVisible=\"yes\" WallpaperIsVisible=\"yes\" PalomirastevinIsVisible=\"no\"/>"
              "<UserFeatures RemoteControlEnabled=\"no\" SwitchPresenterEnabled=\"no\" PauseEnabled=\"no\" "
              "LockSessionEnabled=\"no\" URLPush=\"no\" StatusSignals=\"no\" FileTransfer=\"no\" Whiteboard=\"no\" "
              "Recording=\"no\" Chat=\"no\" Pointer=\"no\" ApplicationSelection=\"no\" SessionLoginData=\"no\"/>"
              "</SessionSettings>");

    XmlNode presenter;
    PresenterFeatures().toXml(presenter);
    String indented;
    presenter.toString(indented, 0, true);
    EXPECT_STREQ(indented.c_str(), "<PresenterFeatures>\r\n"
                                   "\t<FileTransfer>yes</FileTransfer>\r\n"
                                   "\t<Whiteboard>yes</Whiteboard>\r\n"
                                   "\t<Recording>yes</Recording>\r\n"
                                   "\t<Notifications>yes</Notifications>\r\n"
                                   "\t<Chat>yes</Chat>\r\n"
                                   "</PresenterFeatures>\r\n");
}

TEST(SettingsRecords, CompactMessageReadsBackWhateverTheValues) {
    SessionSettings sent;
    sent.presenterFeatures().setChat(false);
    sent.viewerFeatures().setRemoteKeys(false);
    sent.profileConfigurationPreferences().setInstantScreenBuildup(true);
    sent.applicationSelectionPreferences().setPalomirastevinIsVisible(true);
    sent.userFeatures().setUrlPush(true);
    sent.setPictureQuality(0);
    XmlNode node;
    sent.toXml(node);
    QByteArray payload = XmlPayload::encode(node);

    XmlNode arrived;
    ASSERT_TRUE(XmlPayload::decode(payload.constData(), static_cast<int>(payload.size()), arrived));
    SessionSettings received;
    received.fromXml(arrived);
    EXPECT_EQ(received.presenterFeatures(), sent.presenterFeatures());
    EXPECT_EQ(received.viewerFeatures(), sent.viewerFeatures());
    EXPECT_EQ(received.profileConfigurationPreferences(), sent.profileConfigurationPreferences());
    EXPECT_EQ(received.applicationSelectionPreferences(), sent.applicationSelectionPreferences());
    EXPECT_EQ(received.userFeatures(), sent.userFeatures());
    EXPECT_EQ(received.pictureQuality(), 0);
}

TEST(SettingsRecords, ReaderTakesAnyOrderSkipsUnknownAndChecksNames) {
    SessionSettings settings;
    settings.fromXml(parsed("<SessionSettings><UserFeatures Chat='yes'/><Surprise a='1'/>"
                            "<picture_quality>7</picture_quality>"
                            "<PresenterFeatures FileTransfer='True' Whiteboard='1' Notifications='yes' Chat='YES'/>"
                            "</SessionSettings>"));
    EXPECT_TRUE(settings.userFeatures().chat());
    EXPECT_EQ(settings.pictureQuality(), 3); // 7 is out of range
    EXPECT_TRUE(settings.presenterFeatures().whiteboard());
    EXPECT_FALSE(settings.presenterFeatures().recording()); // missing reads as false
    EXPECT_TRUE(settings.viewerFeatures().pointer());       // group absent: untouched

    settings.fromXml(parsed("<SessionSettings><picture_quality>0</picture_quality></SessionSettings>"));
    EXPECT_EQ(settings.pictureQuality(), 0);

    // Element names are case-sensitive.
    settings.fromXml(parsed("<sessionsettings><picture_quality>4</picture_quality></sessionsettings>"));
    EXPECT_EQ(settings.pictureQuality(), 0);
    PresenterFeatures presenter;
    presenter.fromXml(parsed("<presenterfeatures Chat='no'/>"));
    EXPECT_TRUE(presenter.chat());
}

TEST(SettingsRecords, PanelsBlinkOnlyWhenAFeatureChanges) {
    BlinkRecorder recorder;
    ViewerFeatures viewer;
    viewer.fromXml(parsed("<ViewerFeatures FileTransfer='yes' ParticipantList='no' Recording='yes' "
                          "Notifications='yes' Pointer='yes' RemoteKeys='yes'/>"));
    viewer.fromXml(parsed("<ViewerFeatures FileTransfer='yes' ParticipantList='no' Recording='yes' "
                          "Notifications='yes' Pointer='yes' RemoteKeys='yes'/>"));
    EXPECT_EQ(recorder.calls, (std::vector<std::pair<PanelId, bool>>{{PanelId::ParticipantList, false}}));

    recorder.calls.clear();
    PresenterFeatures presenter;
    presenter.fromXml(parsed("<PresenterFeatures Chat='no'/>"));
    presenter.fromXml(parsed("<PresenterFeatures Chat='yes'/>"));
    viewer.fromXml(parsed("<ViewerFeatures FileTransfer='no' ParticipantList='yes'/>"));
    EXPECT_EQ(recorder.calls, (std::vector<std::pair<PanelId, bool>>{{PanelId::Chat, false},
                                                                     {PanelId::Chat, true},
                                                                     {PanelId::FileTransfer, false},
                                                                     {PanelId::ParticipantList, true}}));
}

TEST(Profiles, WireFormRoundTripsAnyName) {
    Profile profile;
    profile.setName(QStringLiteral("Präsentation 😀 𝄞 名前 <&>"));
    profile.setStandard(true);
    profile.setPictureQuality(1);
    profile.setInitialViewingDirection(-2);
    profile.viewerFeatures().setPointer(false);
    profile.configuration().setSessionPassword(true);
    XmlNode xml;
    profile.toXml(xml);
    EXPECT_EQ(xml.indexOfChild("id"), -1);
    EXPECT_TRUE(xml.child("options").text.startsWith("<options>\r\n\t<picture_quality>1</picture_quality>\r\n"));

    // Through the text form, as the web database sends it back, with its id.
    String text;
    xml.addChild("id", "42");
    xml.toString(text, 0, true);
    XmlNode arrived;
    ASSERT_TRUE(arrived.parse(text.c_str()));
    Profile back;
    back.fromXml(arrived);
    EXPECT_EQ(back.id(), 42);
    EXPECT_EQ(back.name(), profile.name());
    EXPECT_TRUE(back.standard());
    EXPECT_EQ(back.pictureQuality(), 1);
    EXPECT_EQ(back.initialViewingDirection(), -2);
    EXPECT_FALSE(back.viewerFeatures().pointer());
    EXPECT_TRUE(back.configuration().sessionPassword());
}

TEST(Profiles, MissingOrBadOptionsKeepTheValues) {
    Profile profile;
    profile.fromXml(parsed("<xml><name>0041</name><options></options></xml>"));
    EXPECT_EQ(profile.name(), QStringLiteral("A"));
    EXPECT_EQ(profile.id(), 0);
    EXPECT_EQ(profile.pictureQuality(), 3);
    EXPECT_TRUE(profile.presenterFeatures().chat());

    profile.setPictureQuality(2);
    profile.fromXml(parsed("<xml><options>&lt;options&gt;&lt;picture_quality&gt;9&lt;/picture_quality&gt;"
                           "&lt;/options&gt;</options></xml>"));
    EXPECT_EQ(profile.pictureQuality(), 2);
}

TEST(Profiles, SortKeepsTheStandardProfileInPlace) {
    auto make = [](const char* name, bool standard) {
        auto* p = new Profile;
        p->setName(QString::fromLatin1(name));
        p->setStandard(standard);
        return p;
    };
    auto names = [](const QList<Profile*>& list) {
        QStringList out;
        for (Profile* p : list)
            out << p->name();
        return out.join(QLatin1Char(','));
    };
    struct Case {
        QList<std::pair<const char*, bool>> input;
        const char* sorted;
    };
    const Case cases[] = {
        {{{"Standard Profile", true}, {"Zeta", false}, {"alpha", false}}, "Standard Profile,alpha,Zeta"},
        {{{"beta", false}, {"Middle", true}, {"alpha", false}}, "beta,Middle,alpha"},
        {{{"b", false}, {"C", false}, {"a", false}}, "a,b,C"},
        {{}, ""},
    };
    for (const Case& c : cases) {
        QList<Profile*> list;
        for (const auto& [name, standard] : c.input)
            list << make(name, standard);
        sortProfiles(list, true);
        EXPECT_EQ(names(list).toStdString(), c.sorted);
        qDeleteAll(list);
    }
    Array<Profile*> array;
    for (const char* name : {"b", "C", "a"})
        array.add(make(name, false));
    sortProfiles(array, false);
    EXPECT_EQ(array[0]->name(), QStringLiteral("C"));
    EXPECT_EQ(array[2]->name(), QStringLiteral("a"));
    for (Profile* p : array)
        delete p;
}
