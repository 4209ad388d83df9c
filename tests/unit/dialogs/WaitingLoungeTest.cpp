// The waiting lounge: its texts (duration, start, session ID), picture names and sizes, the
// picture index "wlurls.txt" over several sessions, hostile names and addresses, server
// text shown as typed, the call part, and closing (leaves) against hiding (stays).

#include "SettingsDialogsTestSupport.h"

#include "app/dialogs/WaitingLoungeDialog.h"
#include "app/dialogs/WaitingLoungePictureIndex.h"
#include "app/dialogs/WaitingLoungeText.h"
#include "app/widgets/QCustomTextEdit.h"
#include "foundation/text/TextHelpers.h"
#include "tests/support/TimeZoneScope.h"

#include <QImage>
#include <QLabel>

using namespace velmio;
using namespace velmio::test;
namespace T = velmio::WaitingLoungeText;

namespace {

QString loungeHex(const QString& text) { return QString::fromLatin1(qStringToHex(text).c_str()); }

QByteArray sessionXml(const QString& topic, const QString& wlUrl, bool callInfo = false, bool external = false,
                      const QString& callText = QString(), const QString& key = QStringLiteral("123456789")) {
    QString xml = QStringLiteral("<session><topic>%1</topic><organizer>%2</organizer><duration>90</duration>"
                                 "<start_local_time>20110804143000 CET</start_local_time><key>%3</key>"
                                 "<include_call_info>%4</include_call_info>"
                                 "<use_external_call_info>%5</use_external_call_info><call_info>%6</call_info>"
                                 "<wl_url>%7</wl_url></session>")
                      .arg(loungeHex(topic), loungeHex(QStringLiteral("Bob")), key,
                           callInfo ? QStringLiteral("yes") : QString(),
                           external ? QStringLiteral("true") : QStringLiteral("no"), loungeHex(callText), wlUrl);
    return xml.toUtf8();
}

TEST(WaitingLoungeTextTest, Durations) {
    struct {
        int minutes;
        const char* text;
    } cases[] = {{0, ""},          {45, "45 min"},          {60, "1 hour"}, {90, "1 hour 30 min"},
                 {120, "2 hours"}, {150, "2 hours 30 min"}, {-5, ""},       {61, "1 hour 1 min"}};
    for (const auto& c : cases)
        EXPECT_EQ(T::formatDuration(c.minutes), QString::fromLatin1(c.text)) << c.minutes;
}

TEST(WaitingLoungeTextTest, StartTimesInLocalTime) {
    TimeZoneScope utc("UTC");
    EXPECT_EQ(T::formatStartTime("20110804143000 CET"), QStringLiteral("2011-08-04 14:30 CET"));
    EXPECT_EQ(T::formatStartTime("20110804143000"), QStringLiteral("2011-08-04 14:30 "));
    EXPECT_EQ(T::formatStartTime("2011-08-04 CET"), QStringLiteral("1970-01-01 00:00 CET"));
    EXPECT_EQ(T::formatStartTime("x CET"), QStringLiteral("1970-01-01 00:00 CET"));
    EXPECT_EQ(T::formatStartTime(""), QString());
    EXPECT_EQ(T::formatStartTime(nullptr), QString());
}

TEST(WaitingLoungeTextTest, SessionKeys) {
    struct {
        const char *key, *shown;
    } cases[] = {{"123456789", "123-456-789"},
                 {"12345", "123-45"},
                 {"123-456-789", "123-456-789"},
                 {"12-3", "12-3"},
                 {"", " "},
                 {"1234", "1234"}};
    for (const auto& c : cases)
        EXPECT_EQ(T::formatKey(QString::fromLatin1(c.key)), QString::fromLatin1(c.shown)) << c.key;
}

TEST(WaitingLoungeTextTest, PictureNamesAndAddresses) {
    struct {
        const char *url, *name;
    } cases[] = {{"http://h/pics/lounge.png", "lounge"},
                 {"http://h/pics/lounge", "lounge"},
                 {"http://h/a.b/c.tar.gz", "c.tar"},
                 {"http://h/pics/..png", "."}, // "." itself is refused below
                 {"http://h/pics/...png", ".."},
                 {"http://h/pics/%2e%2e%2fx.png", ""},
                 {"http://h/pics/.png", ""},
                 {"http://h/pics/", ""},
                 {"http://h/pics/we ird.png", ""},
                 {"http://h/pics/ünï.png", ""}};
    for (const auto& c : cases) {
        const QString name = T::pictureName(QString::fromUtf8(c.url));
        const QString expected = QString::fromLatin1(c.name);
        if (expected == QLatin1String(".") || expected == QLatin1String(".."))
            EXPECT_EQ(name, QString()) << c.url;
        else
            EXPECT_EQ(name, expected) << c.url;
    }
    EXPECT_EQ(T::pictureName(QStringLiteral("http://h/") + QString(64, QLatin1Char('a')) + QStringLiteral(".png")),
              QString(64, QLatin1Char('a')));
    EXPECT_EQ(T::pictureName(QStringLiteral("http://h/") + QString(65, QLatin1Char('a')) + QStringLiteral(".png")),
              QString());

    EXPECT_TRUE(T::isFetchableUrl(QStringLiteral("http://host/x.png")));
    EXPECT_TRUE(T::isFetchableUrl(QStringLiteral("HTTPS://host:8443/x.png")));
    for (const char* bad :
         {"file:///etc/passwd", "ftp://host/x.png", "/x.png", "http:///x.png", "javascript:x", "http://host/a b.png"})
        EXPECT_FALSE(T::isFetchableUrl(QString::fromLatin1(bad))) << bad;
}

TEST(WaitingLoungeTextTest, FitPicture) {
    const QSize label(600, 294);
    struct {
        QSize picture, shown;
    } cases[] = {{{600, 294}, {600, 294}},  {{1200, 588}, {600, 294}}, {{300, 100}, {300, 100}},
                 {{1200, 294}, {600, 147}}, {{600, 588}, {300, 294}},  {{599, 294}, {599, 294}},
                 {{100, 294}, {100, 294}}};
    for (const auto& c : cases)
        EXPECT_EQ(T::fitSize(c.picture, label), c.shown) << c.picture.width() << "x" << c.picture.height();
    QPixmap small(300, 100);
    EXPECT_EQ(WaitingLoungeDialog::fitPicture(small, label).size(), QSize(300, 100));
    QPixmap big(1200, 588);
    EXPECT_EQ(WaitingLoungeDialog::fitPicture(big, label).size(), label);
}

TEST(WaitingLoungeIndexTest, EntriesChangeOnlyTheirOwnLine) {
    bool same = false;
    const QString list = QStringLiteral("a http://h/a.png\nb http://h/b.png\nc http://h/x/a.png\n");
    EXPECT_EQ(WaitingLoungePictureIndex::withEntry(list, QStringLiteral("b"), QStringLiteral("http://h/b.png"), &same),
              list);
    EXPECT_TRUE(same);
    EXPECT_EQ(WaitingLoungePictureIndex::withEntry(list, QStringLiteral("a"), QStringLiteral("http://h/v2/a.png"),
                                                   &same),
              QStringLiteral("a http://h/v2/a.png\nb http://h/b.png\nc http://h/x/a.png\n"));
    EXPECT_FALSE(same);
    EXPECT_EQ(WaitingLoungePictureIndex::withEntry(QStringLiteral("x y"), QStringLiteral("d"),
                                                   QStringLiteral("http://h/d.png"), &same),
              QStringLiteral("x y\nd http://h/d.png\n"));
}

class WaitingLoungeTest : public ::testing::Test {
protected:
    QString data(const QString& name) { return services.configuration().dataDirectory() + QLatin1Char('/') + name; }
    void show(const QByteArray& xml) {
        lounge.setSessionInfoXml(xml);
        lounge.refresh();
    }
    // What the download manager does with a finished picture download.
    void deliver(const QImage& image) {
        const QString path = lounge.pictureCacheFile();
        ASSERT_FALSE(path.isEmpty());
        ASSERT_TRUE(image.save(path, "PNG"));
        lounge.pictureStored();
    }

    PrivateHome home;
    FakeDialogServices services{home.path()};
    WaitingLoungeDialog lounge{services};
};

TEST_F(WaitingLoungeTest, PictureIndexAcrossSessions) {
    const QString url = QStringLiteral("http://pics.example/lounge/acme.png");
    show(sessionXml(QStringLiteral("Review"), url));
    // First visit: one line, one download, the built-in picture meanwhile.
    EXPECT_EQ(fileBytes(data(QStringLiteral("wlurls.txt"))),
              QByteArray("acme http://pics.example/lounge/acme.png\r\n"));
    ASSERT_EQ(services.downloads.size(), 1);
    EXPECT_EQ(services.downloads[0], qMakePair(url, 0));
    EXPECT_TRUE(lounge.usesDefaultPicture());
    QImage red(1200, 588, QImage::Format_RGB32);
    red.fill(Qt::red);
    deliver(red);
    EXPECT_FALSE(lounge.usesDefaultPicture());
    EXPECT_EQ(lounge.picture().size(), QSize(600, 294));
    EXPECT_EQ(lounge.picture().toImage().pixelColor(10, 10), QColor(Qt::red));
    EXPECT_TRUE(QFile::exists(data(QStringLiteral("wl_acme.bin"))));

    // The same URL next time: the cache, no download, nothing written.
    show(sessionXml(QStringLiteral("Review"), url));
    EXPECT_EQ(services.downloads.size(), 1);
    EXPECT_FALSE(lounge.usesDefaultPicture());

    // A second picture adds a line; a changed URL for the first edits only its line.
    show(sessionXml(QStringLiteral("Other"), QStringLiteral("http://pics.example/lounge/beta.jpg")));
    show(sessionXml(QStringLiteral("Review"), QStringLiteral("http://cdn.example/v2/acme.png")));
    EXPECT_EQ(fileBytes(data(QStringLiteral("wlurls.txt"))),
              QByteArray("acme http://cdn.example/v2/acme.png\r\nbeta http://pics.example/lounge/beta.jpg\r\n"));
    EXPECT_EQ(services.downloads.size(), 3);
    EXPECT_TRUE(lounge.usesDefaultPicture()); // until the new one is stored
}

TEST_F(WaitingLoungeTest, UrlInsideAnotherLineIsLeftAlone) {
    QFile index(data(QStringLiteral("wlurls.txt")));
    ASSERT_TRUE(index.open(QIODevice::WriteOnly));
    index.write("acme http://old.example/acme.png\r\nnotes http://old.example/acme.png?copy\r\n");
    index.close();
    show(sessionXml(QStringLiteral("T"), QStringLiteral("http://new.example/acme.png")));
    EXPECT_EQ(fileBytes(data(QStringLiteral("wlurls.txt"))),
              QByteArray("acme http://new.example/acme.png\r\nnotes http://old.example/acme.png?copy\r\n"));
}

TEST_F(WaitingLoungeTest, HostileNamesAndAddressesKeepTheBuiltInPicture) {
    for (const char* url : {"http://evil.example/..%2f..%2fconfig.png", "http://evil.example/a/..",
                            "file:///etc/shadow.png", "http://evil.example/%00x.png", "ftp://evil.example/x.png"}) {
        show(sessionXml(QStringLiteral("T"), QString::fromLatin1(url)));
        EXPECT_TRUE(lounge.usesDefaultPicture()) << url;
        EXPECT_TRUE(lounge.pictureCacheFile().isEmpty()) << url;
    }
    EXPECT_TRUE(services.downloads.isEmpty());
    EXPECT_EQ(fileBytes(data(QStringLiteral("wlurls.txt"))), QByteArray());
    EXPECT_EQ(lounge.picture().size(), QSize(600, 294)); // the built-in one
}

TEST_F(WaitingLoungeTest, UndecodablePictureShowsNothingAndAHugeOneIsRefused) {
    show(sessionXml(QStringLiteral("T"), QStringLiteral("http://pics.example/junk.png")));
    QFile junk(lounge.pictureCacheFile());
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write("not a picture");
    junk.close();
    lounge.pictureStored();
    EXPECT_TRUE(lounge.picture().isNull());
    // A bitmap header announcing 30000 x 30000 pixels (3.6 GB) is not decoded.
    QByteArray bmp("BM");
    auto le32 = [&bmp](quint32 v) {
        for (int i = 0; i < 4; ++i)
            bmp.append(char((v >> (8 * i)) & 0xff));
    };
    auto le16 = [&bmp](quint16 v) {
        bmp.append(char(v & 0xff));
        bmp.append(char(v >> 8));
    };
    le32(54 + 64);
    le32(0);
    le32(54); // file size, reserved, pixel offset
    le32(40);
    le32(30000);
    le32(30000);
    le16(1);
    le16(32); // info header: size, w, h, planes, bits
    le32(0);
    le32(0);
    le32(2835);
    le32(2835);
    le32(0);
    le32(0);
    bmp.append(QByteArray(64, '\0'));
    QFile huge(data(QStringLiteral("huge.bin")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly));
    huge.write(bmp);
    huge.close();
    EXPECT_TRUE(WaitingLoungeDialog::loadPicture(huge.fileName()).isNull());
    EXPECT_TRUE(WaitingLoungeDialog::loadPicture(QString()).isNull());
}

TEST_F(WaitingLoungeTest, ServerTextIsShownAsTyped) {
    TimeZoneScope utc("UTC");
    show(sessionXml(QStringLiteral("<b>x</b>"), QString()));
    EXPECT_EQ(lounge.m_lblTopicVar->text(), QStringLiteral("<b>&lt;b&gt;x&lt;/b&gt;</b>"));
    EXPECT_EQ(lounge.m_lblOrganizerVar->text(), QStringLiteral("<b>Bob</b>"));
    EXPECT_EQ(lounge.m_lblParticipantVar->text(), QStringLiteral("<b>Ann</b>"));
    EXPECT_EQ(lounge.m_lblDurationVar->text(), QStringLiteral("<b>1 hour 30 min</b>"));
    EXPECT_EQ(lounge.m_lblStartVar->text(), QStringLiteral("<b>2011-08-04 14:30 CET</b>"));
    EXPECT_EQ(lounge.m_lblSessionIDVar->text(), QStringLiteral("<b>123-456-789</b>"));
    EXPECT_EQ(lounge.windowTitle(), QStringLiteral("Velmio"));
}

TEST_F(WaitingLoungeTest, CallPartBuiltInExternalOrNone) {
    show(sessionXml(QStringLiteral("T"), QString(), false));
    EXPECT_EQ(lounge.height(), WaitingLoungeDialog::kShortHeight);
    EXPECT_FALSE(lounge.m_editCallInfo->isEnabled());

    show(sessionXml(QStringLiteral("T"), QString(), true, false));
    EXPECT_EQ(lounge.height(), WaitingLoungeDialog::kTallHeight);
    EXPECT_TRUE(lounge.m_editCallInfo->isEnabled());
    const QString builtIn = lounge.m_editCallInfo->toPlainText();
    EXPECT_TRUE(builtIn.startsWith(QStringLiteral("To join the conference call, dial one of the phone numbers")));
    EXPECT_TRUE(builtIn.contains(QStringLiteral("prompted: 123-456-789"))) << builtIn.toStdString();

    show(sessionXml(QStringLiteral("T"), QString(), true, true, QStringLiteral("<i>Dial</i> 555 <session_key>")));
    EXPECT_EQ(lounge.m_editCallInfo->toPlainText(), QStringLiteral("<i>Dial</i> 555 123-456-789"));
}

TEST_F(WaitingLoungeTest, EmptyDescriptionKeepsTheOldOneAndMissingFieldsShowBlanks) {
    show(QByteArray("<session/>"));
    EXPECT_EQ(lounge.m_lblTopicVar->text(), QStringLiteral("<b> </b>"));
    EXPECT_EQ(lounge.m_lblSessionIDVar->text(), QStringLiteral("<b> </b>"));
    show(sessionXml(QStringLiteral("Kept"), QString()));
    show(QByteArray());
    EXPECT_EQ(lounge.m_lblTopicVar->text(), QStringLiteral("<b>Kept</b>"));
}

TEST_F(WaitingLoungeTest, ClosingLeavesAndHidingDoesNot) {
    show(sessionXml(QStringLiteral("T"), QString()));
    lounge.show();
    lounge.hide(); // the session started
    EXPECT_EQ(services.leaves, 0);
    EXPECT_TRUE(services.inLounge);
    lounge.show();
    lounge.close();
    EXPECT_EQ(services.leaves, 1);
    EXPECT_FALSE(services.inLounge);
}

} // namespace
