// End to end: a session of two velmio-scripted programs (a presenter that organizes and a
// viewer) that a third participant joins: a raw client of the test service written here,
// which sends module messages it may not send. Each test checks that nothing acted: the
// programs run every message in order, so a chat line sent after the attack that arrives
// shows that the attack was handled (and dropped) before it.

#include "ProgramE2eSupport.h"
#include "RawClient.h"

#include "tests/support/TempFolder.h"

#include "foundation/text/TextHelpers.h"
#include "session/transfer/FileTransferXml.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"

#include <QImage>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace velmio;
using namespace velmio::test;

namespace {

// UTF-16 little-endian with its terminating zero, as participants send text.
std::string wide(const std::string& ascii) {
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    out += std::string(2, '\0');
    return out;
}

std::string bigEndian(uint32_t value) {
    std::string out;
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xff);
    return out;
}

// The last lines of a program's trace, for failure messages (a flood leaves many).
std::string tailOf(ProgramProcess& program, size_t count = 40) {
    std::vector<std::string> lines = program.lines();
    std::string text;
    for (size_t i = lines.size() > count ? lines.size() - count : 0; i < lines.size(); ++i)
        text += lines[i] + "\n";
    return text;
}

// The fields of an "event <type> <a> <b> <sender>" line.
std::vector<long long> eventFields(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    std::vector<long long> fields;
    words >> word;
    long long value = 0;
    while (words >> value)
        fields.push_back(value);
    return fields;
}

class HostileParticipantE2e : public ProgramE2eTest {
protected:
    // A presenter with a company logo of 3 x 2 pixels (sent to each viewer that joins), a
    // viewer with its first picture, then the hostile participant, known to both.
    void startWithHostile(const std::string& hostileName = "Mallory",
                          const std::vector<std::string>& viewerAnswers = {}) {
        QImage logo(3, 2, QImage::Format_ARGB32);
        logo.fill(qRgb(10, 20, 30));
        const std::string logoPath = files.path() + "/logo.png";
        ASSERT_TRUE(logo.save(QString::fromStdString(logoPath), "PNG"));
        presenterHome = home("presenter", timedStart(kSessionKey, {"PFN_COMPANY_LOGO=" + logoPath}));
        presenter = scripted(*presenterHome);
        ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
        viewerHome = home("viewer", timedJoin(kSessionKey));
        viewer = scripted(*viewerHome);
        for (const std::string& answer : viewerAnswers)
            viewer->send(answer);
        ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << viewerHome->stderrText();

        WebClient web(service->webPort());
        XmlNode reply = web.request(joinRequest(kSessionKey));
        ASSERT_EQ("-1", std::string(reply.child("err_code").text.c_str()));
        JoinParams params;
        params.sessionId = parseInt(reply.child("session_id").text);
        params.sessionKey = reply.child("session_key").text;
        params.nameHex = hexName(hostileName.c_str());
        JoinResult joined = hostile.join(parseInt(reply.child("server_info").child("port").text), params);
        ASSERT_TRUE(joined.ok) << joined.reasonCode;
        for (ProgramProcess* program : {presenter.get(), viewer.get()}) {
            ASSERT_GE(program->waitFor(
                          [&](const std::string& line) {
                              std::vector<long long> f = eventFields(line);
                              return line.rfind(eventLine(14), 0) == 0 && f.size() == 4 && f[2] == hostile.id;
                          },
                          10000),
                      0)
                << tailOf(*program);
        }
        int from = static_cast<int>(presenter->lines().size());
        presenter->send("participants");
        int list = presenter->waitForPrefix("participants ", 10000, from);
        ASSERT_GE(list, 0);
        std::string records = presenter->lines()[list].substr(13);
        std::istringstream entries(records);
        std::string entry;
        while (std::getline(entries, entry, ';')) {
            int id = std::atoi(entry.c_str());
            if (entry.size() >= 2 && entry[entry.size() - 2] == 'p')
                presenterId = id;
            else if (id != hostile.id)
                viewerId = id;
        }
        ASSERT_NE(0, presenterId) << records;
        ASSERT_NE(0, viewerId) << records;
    }

    void send(int subtype, int target, const std::string& payload) {
        hostile.control.send(
            RoutedMessage::build(subtype, hostile.id, target, payload.data(), static_cast<int>(payload.size())));
    }

    // A chat line to the program, and its arrival: everything sent before it was handled.
    bool marked(ProgramProcess& program, int target) {
        int from = static_cast<int>(program.lines().size());
        send('=', target,
             wide("#112233"
                  "4"
                  "[M]:"
                  "marker"));
        return program.waitFor(
                   [&](const std::string& line) {
                       std::vector<long long> f = eventFields(line);
                       return line.rfind(eventLine(110), 0) == 0 && f.size() == 4 && f[3] == hostile.id;
                   },
                   20000, from) >= 0;
    }

    std::string state(ProgramProcess& program) {
        int from = static_cast<int>(program.lines().size());
        program.send("state");
        int line = program.waitForPrefix("state ", 10000, from);
        return line >= 0 ? program.lines()[line] : std::string("no state");
    }

    TempFolder files;
    RawParticipant hostile;
    int presenterId = 0;
    int viewerId = 0;
};

TEST_F(HostileParticipantE2e, APlainParticipantNeitherEndsThePauseNorReplacesTheLogo) {
    startWithHostile();
    presenter->send("pause");
    EXPECT_EQ("state paused 1 logo 0x0", state(*presenter));
    EXPECT_EQ("state paused 0 logo 3x2", state(*viewer)); // the organizer's logo

    // "Watch already confirmed" and "presenter role refused", never asked for, each twice.
    for (int i = 0; i < 2; ++i) {
        send(7, presenterId, "");
        send(5, presenterId, "");
        send(6, presenterId, "");
    }
    // A logo of 4 x 4 pixels, to the viewer.
    send('L', viewerId, bigEndian(4) + bigEndian(4) + std::string(4 * 4 * 4, '\x7f'));
    ASSERT_TRUE(marked(*presenter, presenterId)) << tailOf(*presenter);
    ASSERT_TRUE(marked(*viewer, viewerId)) << tailOf(*viewer);

    EXPECT_EQ("state paused 1 logo 0x0", state(*presenter));
    EXPECT_EQ(-1, presenter->indexOf("notice The participant refused")) << tailOf(*presenter);
    EXPECT_EQ("state paused 0 logo 3x2", state(*viewer));
    EXPECT_EQ(-1, viewer->indexOf(eventLine(123) + "0 0 " + std::to_string(hostile.id))) << tailOf(*viewer);
    // The hostile participant is still in the session (a refusal removed it before).
    EXPECT_FALSE(hostile.control.closedByPeer(300));
    quitBoth();
}

} // namespace
