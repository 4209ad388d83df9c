#include "session/helper/HelperLayout.h"
#include "session/helper/HelperObjectNames.h"
#include "session/helper/HelperServiceClient.h"
#include "session/helper/HelperServiceEndpoint.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <string>
#include <vector>

namespace velmio {
namespace {

using Ex = HelperObjectNames::Exchange;

// A prefix no other test process uses, so the named objects never meet.
QString uniquePrefix() {
    static std::atomic<int> serial{0};
    return QStringLiteral("T%1-%2-").arg(::getpid()).arg(serial++);
}

// Removes every named object of the prefix when the test ends, whoever created them (the
// client creates its events too, and a forked service ends without destructors).
struct NamesCleanup {
    QString prefix;
    ~NamesCleanup() {
        for (Ex e : {Ex::StartHandOver, Ex::InputReplay, Ex::ScreenCapture}) {
            NamedEvent::remove(HelperObjectNames::requestEvent(e, prefix));
            NamedEvent::remove(HelperObjectNames::responseEvent(e, prefix));
            InterProcessCommunicator::remove(HelperObjectNames::mapping(e, prefix));
        }
    }
};

std::string batchMessage(int count, int highByte, int lowByte) {
    std::string m;
    m.push_back(24);
    m.push_back(static_cast<char>(highByte));
    m.push_back(static_cast<char>(lowByte));
    for (int i = 0; i < count * HelperLayout::EventSize; ++i)
        m.push_back(static_cast<char>(i * 7 + i / 16));
    return m;
}

VideoFrame patternFrame(int width, int height) {
    VideoFrame frame;
    frame.setSize(width, height);
    for (int i = 0; i < frame.pixels.count; ++i)
        frame.pixels[i] = static_cast<uint32_t>(i * 2654435761u) & 0xFFFFFF;
    return frame;
}

// Bytes through a pipe, for the service process to report what it read.
void sendText(int fd, const std::string& text) {
    uint32_t n = static_cast<uint32_t>(text.size());
    (void)!::write(fd, &n, 4);
    (void)!::write(fd, text.data(), n);
}

std::string receiveText(int fd) {
    uint32_t n = 0;
    if (::read(fd, &n, 4) != 4)
        return "<none>";
    std::string text(n, '\0');
    size_t got = 0;
    while (got < n) {
        ssize_t r = ::read(fd, text.data() + got, n - got);
        if (r <= 0)
            break;
        got += static_cast<size_t>(r);
    }
    return text;
}

TEST(HelperObjectNamesTest, NamesCarryThePrefix) {
    QString prefix = HelperObjectNames::prefix(QStringLiteral("Velmio"), QStringLiteral("4.3"));
    EXPECT_EQ(QStringLiteral("V4"), prefix);
    EXPECT_EQ(QStringLiteral("Global\\V4RCRequestEvent"), HelperObjectNames::requestEvent(Ex::InputReplay, prefix));
    EXPECT_EQ(QStringLiteral("Global\\V4StartInstResponseEvent"),
              HelperObjectNames::responseEvent(Ex::StartHandOver, prefix));
    EXPECT_EQ(QStringLiteral("Global\\V4_TEVARC_SERVICE_SCREEN_DATA"),
              HelperObjectNames::mapping(Ex::ScreenCapture, prefix));
    EXPECT_EQ(QByteArray("/Global.V4ScreenRequestEvent"),
              HelperObjectNames::posixName(HelperObjectNames::requestEvent(Ex::ScreenCapture, prefix)));
    EXPECT_EQ(QByteArray("/Global.TerminateJUXRequestEvent"),
              HelperObjectNames::posixName(HelperObjectNames::terminateEvent()));
}

// The client in this process, the service in a forked one: every exchange makes its round
// trip through the named objects, and the service reads exactly what the client wrote.
TEST(HelperServiceTest, ExchangesBetweenTwoProcesses) {
    const QString prefix = uniquePrefix();
    NamesCleanup cleanup{prefix};
    int ready[2], report[2];
    ASSERT_EQ(0, ::pipe(ready));
    ASSERT_EQ(0, ::pipe(report));
    const VideoFrame picture = patternFrame(1920, 1080);
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HelperServiceEndpoint service(prefix);
        bool created = service.create(Ex::StartHandOver) && service.create(Ex::InputReplay) &&
                       service.create(Ex::ScreenCapture);
        char one = created ? 'R' : 'F';
        (void)!::write(ready[1], &one, 1);
        if (!created)
            ::_exit(1);
        // Start hand-over.
        if (service.waitRequest(Ex::StartHandOver, 20000)) {
            QString path, command;
            InterProcessCommunicator& m = service.mapping(Ex::StartHandOver);
            bool ok = HelperLayout::readStartRequest(m.view(), m.capacity(), &path, &command);
            sendText(report[1], ok ? (path + QLatin1Char('|') + command).toStdString() : "refused");
            service.respond(Ex::StartHandOver);
        }
        // Input replay: as many trips as the client makes, each count and its events.
        std::string events;
        std::string trips;
        while (service.waitRequest(Ex::InputReplay, 20000)) {
            InterProcessCommunicator& m = service.mapping(Ex::InputReplay);
            int count = 0;
            const unsigned char* first = nullptr;
            if (HelperLayout::readInputEvents(m.view(), m.capacity(), &count, &first)) {
                trips += std::to_string(count) + " ";
                events.append(reinterpret_cast<const char*>(first), static_cast<size_t>(count) * 16);
            }
            service.respond(Ex::InputReplay);
            if (events.size() >= 300 * 16)
                break;
        }
        sendText(report[1], trips);
        sendText(report[1], events);
        // Two captures: a good one, then one whose size does not fit the mapping.
        InterProcessCommunicator& m = service.mapping(Ex::ScreenCapture);
        if (service.waitRequest(Ex::ScreenCapture, 20000)) {
            HelperLayout::writeCapture(m.view(), m.capacity(), picture);
            service.respond(Ex::ScreenCapture);
        }
        if (service.waitRequest(Ex::ScreenCapture, 20000)) {
            const unsigned char huge[4] = {0x0F, 0xA0, 0x0F, 0xA0}; // 4000 x 4000
            std::memcpy(m.view(), huge, 4);
            service.respond(Ex::ScreenCapture);
        }
        ::_exit(0);
    }
    ::close(ready[1]);
    ::close(report[1]);
    char one = 0;
    ASSERT_EQ(1, ::read(ready[0], &one, 1));
    ASSERT_EQ('R', one);

    HelperServiceClient client(prefix);
    for (Ex e : {Ex::StartHandOver, Ex::InputReplay, Ex::ScreenCapture})
        client.setWaitMs(e, 20000); // a loaded machine; the short waits are tested below
    const QString path = QStringLiteral("/opt/velmio/bin/velmio-\u00e9\u4e2d");
    const QString command = QStringLiteral("/opt/velmio/bin/velmio -service 1234 \"user\"");
    EXPECT_TRUE(client.handOverStart(path, command));
    EXPECT_EQ((path + QLatin1Char('|') + command).toStdString(), receiveText(report[0]));

    // 300 events announce 0, 44 in their message; they travel in trips the count bytes can say.
    const std::string batch = batchMessage(300, 0, 300 & 0xFF);
    EXPECT_EQ(300, client.replayInput(batch.data(), static_cast<int>(batch.size())));
    EXPECT_EQ("255 45 ", receiveText(report[0]));
    EXPECT_EQ(batch.substr(3), receiveText(report[0]));

    VideoFrame frame;
    ASSERT_TRUE(client.captureScreen(frame));
    EXPECT_EQ(1920, frame.width);
    EXPECT_EQ(1080, frame.height);
    EXPECT_EQ(0, std::memcmp(picture.pixels.data, frame.pixels.data, 4u * 1920 * 1080));
    EXPECT_FALSE(client.captureScreen(frame)); // 4000 x 4000 does not fit 16,000,000 bytes
    EXPECT_EQ(1920, frame.width);

    int status = 0;
    ASSERT_EQ(child, ::waitpid(child, &status, 0));
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    ::close(ready[0]);
    ::close(report[0]);
}

// Anyone may create objects under the fixed names before the service does: the client uses
// an existing mapping or event only when it is this user's (or root's) and nobody else may
// write to it.
TEST(HelperServiceTest, ObjectsOthersCouldWriteOrOwnAreNotUsed) {
    struct Case {
        mode_t mode;
        bool foreignOwner;
        bool trusted;
    };
    const Case cases[] = {
        {0600, false, true},  {0644, false, true},  {0620, false, false},
        {0602, false, false}, {0666, false, false}, {0600, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::oct << c.mode << (c.foreignOwner ? " foreign" : ""));
        if (c.foreignOwner && ::geteuid() != 0)
            continue; // only root can give an object away
        NamesCleanup cleanup{uniquePrefix()};
        const QString mapping = HelperObjectNames::mapping(Ex::InputReplay, cleanup.prefix);
        const QString event = HelperObjectNames::requestEvent(Ex::InputReplay, cleanup.prefix);
        InterProcessCommunicator made;
        ASSERT_TRUE(made.create(mapping, 4096));
        NamedEvent madeEvent;
        ASSERT_TRUE(madeEvent.create(event));
        int fd = ::shm_open(HelperObjectNames::posixName(mapping).constData(), O_RDWR, 0);
        ASSERT_GE(fd, 0);
        const QByteArray semaphore = HelperObjectNames::semaphorePath(event);
        ASSERT_EQ(0, ::fchmod(fd, c.mode));
        ASSERT_EQ(0, ::chmod(semaphore.constData(), c.mode));
        if (c.foreignOwner) {
            ASSERT_EQ(0, ::fchown(fd, 12345, 12345));
            ASSERT_EQ(0, ::chown(semaphore.constData(), 12345, 12345));
        }
        ::close(fd);

        InterProcessCommunicator opened;
        EXPECT_EQ(c.trusted, opened.open(mapping, -1));
        NamedEvent openedEvent;
        EXPECT_EQ(c.trusted, openedEvent.open(event));
        NamedEvent createdEvent;
        EXPECT_EQ(c.trusted, createdEvent.create(event));
        if (!c.trusted) {
            EXPECT_FALSE(openedEvent.signal());
        }
    }
}

TEST(HelperServiceTest, WithoutAServiceEveryExchangeFailsAtOnce) {
    NamesCleanup cleanup{uniquePrefix()};
    HelperServiceClient client(cleanup.prefix);
    VideoFrame frame;
    EXPECT_FALSE(client.handOverStart(QStringLiteral("/bin/x"), QStringLiteral("x")));
    const std::string batch = batchMessage(3, 0, 3);
    EXPECT_EQ(-1, client.replayInput(batch.data(), static_cast<int>(batch.size())));
    EXPECT_FALSE(client.captureScreen(frame));
    EXPECT_EQ(0, frame.width);
}

// An empty batch writes and signals nothing; a late answer to an exchange that timed out is
// not taken for the answer of the next one.
TEST(HelperServiceTest, EmptyBatchesAndLateAnswers) {
    const QString prefix = uniquePrefix();
    NamesCleanup cleanup{prefix};
    HelperServiceEndpoint service(prefix);
    ASSERT_TRUE(service.create(Ex::InputReplay));
    ASSERT_TRUE(service.create(Ex::ScreenCapture));
    HelperServiceClient client(prefix);
    client.setWaitMs(Ex::ScreenCapture, 30);
    client.setWaitMs(Ex::InputReplay, 30);

    const std::string empty = batchMessage(0, 0, 0);
    EXPECT_EQ(0, client.replayInput(empty.data(), static_cast<int>(empty.size())));
    EXPECT_FALSE(service.waitRequest(Ex::InputReplay, 0));

    VideoFrame frame;
    EXPECT_FALSE(client.captureScreen(frame)); // no answer within the wait
    EXPECT_TRUE(service.waitRequest(Ex::ScreenCapture, 0));
    HelperLayout::writeCapture(service.mapping(Ex::ScreenCapture).view(), service.mapping(Ex::ScreenCapture).capacity(),
                               patternFrame(8, 8));
    service.respond(Ex::ScreenCapture); // too late
    EXPECT_FALSE(client.captureScreen(frame));
    EXPECT_EQ(0, frame.width);

    const std::string bad = "\x18\x00";
    EXPECT_EQ(-1, client.replayInput(bad.data(), 2));
}

TEST(HelperLayoutTest, MalformedRecordsAreRefused) {
    std::vector<unsigned char> view(64, 0);
    QString path, command;
    struct StartCase {
        std::vector<unsigned char> bytes;
        bool ok;
    };
    const StartCase starts[] = {
        {{0, 4, 'a', 0, 0, 0, 0, 2, 'b', 0}, true},
        {{0, 3, 'a', 0, 0, 0, 0, 0}, false},    // odd path length
        {{0, 4, 'a', 0, 'b', 0, 0, 0}, false},  // path without its NUL
        {{0, 0, 0, 0}, false},                  // no room for the NUL
        {{0xFF, 0xFE, 'a', 0}, false},          // path beyond the mapping
        {{0, 2, 0, 0, 0x7F, 0xFE}, false},      // command line beyond the mapping
        {{0, 2, 0, 0, 0, 3, 'x', 0, 0}, false}, // odd command length
    };
    for (const StartCase& c : starts) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        EXPECT_EQ(c.ok,
                  HelperLayout::readStartRequest(c.bytes.data(), static_cast<int>(c.bytes.size()), &path, &command));
    }
    EXPECT_EQ(QStringLiteral("a"),
              HelperLayout::readStartRequest(starts[0].bytes.data(), 10, &path, &command) ? path : QString());
    EXPECT_EQ(QStringLiteral("b"), command);
    EXPECT_FALSE(HelperLayout::writeStartRequest(view.data(), 64, QString(40, QLatin1Char('p')), QString()));

    // Input: the count's events must fit the mapping.
    int count = -1;
    const unsigned char* events = nullptr;
    view[0] = 0;
    view[1] = 3; // 2 + 48 bytes fit 64
    EXPECT_TRUE(HelperLayout::readInputEvents(view.data(), 64, &count, &events));
    EXPECT_EQ(3, count);
    EXPECT_EQ(view.data() + 2, events);
    view[1] = 4; // 2 + 64 do not
    EXPECT_FALSE(HelperLayout::readInputEvents(view.data(), 64, &count, &events));
    view[0] = 1;
    view[1] = 0; // 65,536 events
    EXPECT_FALSE(HelperLayout::readInputEvents(view.data(), 64, &count, &events));
    EXPECT_FALSE(HelperLayout::readInputEvents(view.data(), 1, &count, &events));
    EXPECT_EQ(255, HelperLayout::maxEvents(HelperObjectNames::InputMappingSize));
    EXPECT_EQ(3, HelperLayout::maxEvents(64));
    std::vector<unsigned char> many(256 * 16);
    std::vector<unsigned char> big(2 + 256 * 16);
    EXPECT_FALSE(HelperLayout::writeInputEvents(big.data(), static_cast<int>(big.size()), many.data(), 256));
    EXPECT_TRUE(HelperLayout::writeInputEvents(big.data(), static_cast<int>(big.size()), many.data(), 255));
    EXPECT_EQ(0, big[0]);
    EXPECT_EQ(255, big[1]);

    // Capture: both dimensions non-zero and the pixels inside the capacity.
    VideoFrame frame;
    const unsigned char zeroWide[] = {0, 0, 0, 1, 1, 2, 3, 4};
    EXPECT_FALSE(HelperLayout::readCapture(zeroWide, 8, frame));
    const unsigned char twoPixels[] = {0, 2, 0, 1, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(HelperLayout::readCapture(twoPixels, 11, frame));
    ASSERT_TRUE(HelperLayout::readCapture(twoPixels, 12, frame));
    EXPECT_EQ(2, frame.width);
    EXPECT_EQ(1, frame.height);
    std::vector<unsigned char> screen(HelperObjectNames::ScreenMappingSize);
    EXPECT_TRUE(HelperLayout::writeCapture(screen.data(), static_cast<int>(screen.size()), patternFrame(1920, 1080)));
    EXPECT_FALSE(HelperLayout::writeCapture(screen.data(), 1920 * 1080 * 4 + 3, patternFrame(1920, 1080)));
    EXPECT_FALSE(HelperLayout::writeCapture(screen.data(), static_cast<int>(screen.size()), patternFrame(2000, 2000)));
}

} // namespace
} // namespace velmio
