#include "foundation/net/InputStream.h"
#include "foundation/base/Clock.h"
#include "foundation/http/HttpInputStream.h"
#include "foundation/net/BufferedInputStream.h"
#include "foundation/net/SocketInputStream.h"

#include "NetTestSupport.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

using namespace velmio;
using velmio::test::LoopbackPair;

namespace {

// Hands out a fixed text in pieces of at most chunk bytes, then -1.
class TextStream : public InputStream {
public:
    explicit TextStream(std::string text, int chunk = 1 << 20) : m_text(std::move(text)), m_chunk(chunk) {}
    using InputStream::read;
    int read(char* buffer, int length, int) override {
        if (m_pos >= m_text.size())
            return -1;
        size_t n = std::min({static_cast<size_t>(length), static_cast<size_t>(m_chunk), m_text.size() - m_pos});
        m_text.copy(buffer, n, m_pos);
        m_pos += n;
        return static_cast<int>(n);
    }
    int read(int) override { return m_pos < m_text.size() ? static_cast<unsigned char>(m_text[m_pos++]) : -1; }
    int64_t available() override { return static_cast<int64_t>(m_text.size() - m_pos); }

private:
    std::string m_text;
    int m_chunk;
    size_t m_pos = 0;
};

void sendText(const Socket& s, const std::string& text) {
    ASSERT_EQ(sendAll(s.handle, text.data(), static_cast<int>(text.size())), static_cast<int>(text.size()));
}

class InputStreamTest : public velmio::test::ManyDescriptors {};

} // namespace

TEST(InputStream, ReadLineRemovesTheNewlineAndOneCarriageReturn) {
    TextStream stream("abc\r\nabc\na\r\r\n\nlast");
    EXPECT_EQ(stream.readLine(), "abc");
    EXPECT_EQ(stream.readLine(), "abc");
    EXPECT_EQ(stream.readLine(), "a\r");
    EXPECT_EQ(stream.readLine(), "");
    EXPECT_EQ(stream.readLine(), "last"); // the end of the stream ends the line
    EXPECT_EQ(stream.readLine(), "");
}

TEST(InputStream, LineSizeLimitCountsCharactersBeforeTheNewline) {
    std::string exact(1000, 'x');
    TextStream fits(exact + "\n" + exact + "y\n");
    fits.setLineSizeLimit(1000);
    EXPECT_EQ(fits.getLineSizeLimit(), 1000);
    EXPECT_EQ(fits.readLine().length(), 1000);
    EXPECT_THROW(fits.readLine(), InputStream::LineSizeLimitExceeded);
    EXPECT_EQ(fits.pendingLine().length(), 1000); // the 1001st character is not taken
    static_assert(std::is_base_of_v<IOException, InputStream::LineSizeLimitExceeded>);
}

TEST(BufferedInputStream, DeliversWhatTheSourceHoldsAcrossRefills) {
    std::string text;
    for (int i = 0; i < 25000; ++i)
        text += static_cast<char>('a' + i % 23);
    TextStream source(text, 7000);
    BufferedInputStream buffered;
    buffered.setSource(&source);
    EXPECT_EQ(buffered.read(), 'a');
    EXPECT_EQ(buffered.end, 7000);
    EXPECT_EQ(buffered.available(), 25000 - 1);
    std::string got(1, 'a');
    char block[4096];
    int n;
    while ((n = buffered.read(block, sizeof block, 0)) > 0)
        got.append(block, n);
    EXPECT_EQ(n, -1);
    EXPECT_EQ(got, text);
    buffered.close();
    EXPECT_THROW(buffered.read(0), IOException);
}

TEST(HttpInputStream, StopsAtTheBodyLengthAndFailsOnAShortBody) {
    TextStream source("helloEXTRA");
    HttpInputStream body;
    body.setSource(&source);
    body.remaining = 5;
    char buffer[16];
    EXPECT_EQ(body.available(), 5);
    EXPECT_EQ(body.read(buffer, sizeof buffer, 0), 5);
    EXPECT_EQ(std::string(buffer, 5), "hello");
    EXPECT_EQ(body.read(buffer, sizeof buffer, 0), -1);
    EXPECT_EQ(body.read(0), -1);

    TextStream shortSource("abc");
    HttpInputStream shortBody;
    shortBody.setSource(&shortSource);
    shortBody.remaining = 5;
    EXPECT_EQ(shortBody.read(buffer, sizeof buffer, 0), 3);
    EXPECT_THROW(shortBody.read(buffer, sizeof buffer, 0), IOException);

    TextStream untilEnd("abc");
    HttpInputStream unknown;
    unknown.setSource(&untilEnd);
    unknown.remaining = -1;
    EXPECT_EQ(unknown.read(buffer, sizeof buffer, 0), 3);
    EXPECT_EQ(unknown.read(buffer, sizeof buffer, 0), -1);
}

TEST_F(InputStreamTest, SocketStreamReportsCloseAsEndForBytesAndFailureForBlocks) {
    LoopbackPair pair;
    SocketInputStream in(pair.client);
    char buffer[8];
    EXPECT_THROW(in.read(buffer, sizeof buffer, 20), TimeoutException);
    EXPECT_THROW(in.read(20), TimeoutException);
    sendText(pair.server, "xy");
    EXPECT_EQ(in.read(1000), 'x');
    EXPECT_EQ(in.available(), 1);
    pair.server.close();
    EXPECT_EQ(in.read(buffer, sizeof buffer, 1000), 1);
    EXPECT_EQ(in.read(1000), -1);
    EXPECT_THROW(in.read(buffer, sizeof buffer, 1000), IOException);
    in.close();
    EXPECT_EQ(in.socketHandle, kNoSocket);
    EXPECT_TRUE(pair.client.isOpen()); // the stream never closes its socket
}

TEST_F(InputStreamTest, BodyEndClosesAConnectionThatIsNotKeptAlive) {
    LoopbackPair pair;
    sendText(pair.server, "12345678");
    SocketInputStream in(pair.client);
    HttpInputStream body;
    body.setSource(&in);
    body.setConnection(false, &pair.client);
    body.remaining = 5;
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(body.read(1000), '1' + i);
    EXPECT_TRUE(pair.client.isOpen());
    EXPECT_EQ(body.read(1000), '5');
    EXPECT_FALSE(pair.client.isOpen());
    EXPECT_EQ(body.read(1000), -1);
}

TEST_F(InputStreamTest, UnknownLengthBodyEndsWithTheConnection) {
    LoopbackPair pair;
    sendText(pair.server, "ab");
    pair.server.close();
    SocketInputStream in(pair.client);
    HttpInputStream direct;
    direct.setSource(&in);
    direct.remaining = -1;
    EXPECT_EQ(direct.read(1000), 'a');
    EXPECT_EQ(direct.read(1000), 'b');
    EXPECT_EQ(direct.read(1000), -1);

    // Through the buffer the close arrives from a block read, as a failure.
    LoopbackPair second;
    sendText(second.server, "ab");
    second.server.close();
    SocketInputStream in2(second.client);
    BufferedInputStream buffered;
    buffered.setSource(&in2);
    HttpInputStream body;
    body.setSource(&buffered);
    body.remaining = -1;
    EXPECT_EQ(body.read(1000), 'a');
    EXPECT_EQ(body.read(1000), 'b');
    EXPECT_THROW(body.read(1000), IOException);
}

TEST_F(InputStreamTest, ReadLineDeadlineCoversTheWholeLine) {
    // The peer keeps a byte arriving every 60 ms for as long as a test may wait, far longer
    // than the 100 ms time-out: a deadline per read would never expire while it drips, the
    // whole-line deadline does.
    auto dripped = [](size_t n) {
        std::string out;
        for (size_t i = 0; i < n; ++i)
            out += static_cast<char>('c' + i % 14);
        return out;
    };
    LoopbackPair pair;
    std::atomic<bool> sendRest{false};
    sendAll(pair.server.handle, "ab", 2);
    std::thread peer([&] {
        const auto until = std::chrono::steady_clock::now() + velmio::test::kPatience;
        for (size_t i = 0; !sendRest && std::chrono::steady_clock::now() < until; ++i) {
            char c = dripped(i + 1).back();
            sendAll(pair.server.handle, &c, 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(60)); // the drip's pace
        }
        velmio::test::waitUntil([&] { return sendRest.load(); });
        sendAll(pair.server.handle, "XYZ\r\nnext\n", 10);
    });
    SocketInputStream in(pair.client);
    in.timeoutMs = 100;
    int64_t start = currentTimeMillis();
    EXPECT_THROW(in.readLine(), TimeoutException);
    int64_t elapsed = currentTimeMillis() - start;
    EXPECT_GE(elapsed, 100);
    EXPECT_LT(elapsed, velmio::test::kPatience.count()); // before the drip ends
    String partial = in.pendingLine();
    EXPECT_GE(partial.length(), 2);
    sendRest = true;
    in.timeoutMs = static_cast<int>(velmio::test::kPatience.count());
    String line = in.readLine();
    EXPECT_TRUE(line.startsWith(partial));
    ASSERT_TRUE(line.endsWith("XYZ"));
    std::string body(line.c_str(), static_cast<size_t>(line.length() - 3));
    ASSERT_GE(body.size(), 2u);
    EXPECT_EQ(body, "ab" + dripped(body.size() - 2));
    EXPECT_EQ(in.readLine(), "next");
    peer.join();
}
