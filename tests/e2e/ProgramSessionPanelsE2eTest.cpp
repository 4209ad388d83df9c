// The session panels of the program end to end: velmio-testservice, a presenter (the
// organizer) whose timed start creates the session and a viewer whose timed join joins it,
// both velmio-scripted with their main windows. The users work the participant list, the
// chat and the remote keyboard through the panels' own widgets (UI steps); what arrives is
// read back from the other program's panels and its trace.

#include "ProgramE2eSupport.h"
#include "tests/support/WaitUntil.h"

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace velmio::test {
namespace {

struct Participant {
    int id = 0;
    std::string name;
    std::string colour;
    bool presenter = false;
};

class ProgramSessionPanelsE2e : public ProgramE2eTest {
protected:
    // Runs UI steps (one or more lines, sent in one write) and returns the answer of the
    // last one ("ui ok ..." or "ui failed ...").
    static std::string step(ProgramProcess& program, const std::string& lines, int ms = 30000) {
        const int from = static_cast<int>(program.lines().size());
        int count = 0;
        for (size_t at = 0; at != std::string::npos; at = lines.find('\n', at + 1))
            ++count;
        program.send(lines);
        int found = from - 1;
        for (int i = 0; i < count; ++i) {
            found = program.waitFor(
                [](const std::string& line) {
                    return line.rfind("ui ok ", 0) == 0 || line.rfind("ui failed ", 0) == 0;
                },
                ms, found + 1);
            if (found < 0)
                return "no answer";
        }
        return program.lines()[static_cast<size_t>(found)];
    }
    // "ui ok <verb> <target>" expected.
    static void expectOk(ProgramProcess& program, const std::string& lines, const std::string& verb,
                         const std::string& target) {
        const std::string answer = step(program, lines);
        EXPECT_EQ(0u, answer.rfind("ui ok " + verb + " " + target, 0)) << lines << "\n-> " << answer;
    }
    // The rows an "ui items" step lists.
    static std::string items(ProgramProcess& program, const std::string& target) {
        const std::string answer = step(program, "ui items " + target);
        const std::string head = "ui ok items " + target + " ";
        return answer.rfind(head, 0) == 0 ? answer.substr(head.size()) : answer;
    }
    // The participants as the program's list holds them (trace "participants id:name:colour:..").
    static std::vector<Participant> participants(ProgramProcess& program) {
        const int from = static_cast<int>(program.lines().size());
        program.send("participants");
        const int at = program.waitForPrefix("participants ", 10000, from);
        std::vector<Participant> list;
        if (at < 0)
            return list;
        std::string line = program.lines()[static_cast<size_t>(at)].substr(13);
        size_t start = 0;
        while (start < line.size()) {
            size_t end = line.find(';', start);
            std::string record = line.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // id:name:colour:flags, the name may hold anything but the last two fields do not
            const size_t first = record.find(':');
            const size_t last = record.rfind(':');
            const size_t colour = record.rfind(':', last - 1);
            if (first != std::string::npos && colour > first)
                list.push_back({std::stoi(record.substr(0, first)), record.substr(first + 1, colour - first - 1),
                                record.substr(colour + 1, last - colour - 1), record.substr(last + 1, 1) == "p"});
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return list;
    }
    static Participant find(const std::vector<Participant>& list, int id) {
        for (const Participant& p : list)
            if (p.id == id)
                return p;
        return {};
    }

    // Starts both and opens the participant list and the chat on both sides; fills the ids.
    void startWithPanels() {
        startSession();
        if (HasFatalFailure())
            return;
        for (ProgramProcess* program : {presenter.get(), viewer.get()}) {
            expectOk(*program, "ui open 0", "open", "0");
            expectOk(*program, "ui open 12", "open", "12");
        }
        for (const Participant& p : participants(*presenter)) {
            (p.presenter ? presenterId : viewerId) = p.id;
            if (p.presenter)
                presenterName = p.name;
        }
        ASSERT_NE(0, presenterId);
        ASSERT_NE(0, viewerId);
    }

    // One chat line from a program to a recipient ("All" or a name) through the chat panel.
    static void chat(ProgramProcess& program, const std::string& to, const std::string& text) {
        expectOk(program, "ui pick 12/m_comboBoxSelectParticipant " + to, "pick", "12/m_comboBoxSelectParticipant");
        expectOk(program, "ui set 12/m_textEditChatSend " + text, "set", "12/m_textEditChatSend");
        expectOk(program, "ui click 12/m_btnSend", "click", "12/m_btnSend");
    }
    static void expectChatShows(ProgramProcess& program, const std::string& text) {
        const std::string answer = step(program, "ui contains 12/m_textEditChatReceived " + text);
        EXPECT_EQ(0u, answer.rfind("ui ok contains", 0)) << text << "\n-> " << answer << "\n" << traceOf(program);
    }

    int presenterId = 0;
    int viewerId = 0;
    std::string presenterName;
};

TEST_F(ProgramSessionPanelsE2e, ChatBothWaysGroupChatOffRenamesColourAndMood) {
    startWithPanels();
    ASSERT_FALSE(HasFatalFailure());
    const std::string viewerRow = std::to_string(viewerId);

    // Chat to all and privately, both ways; markup arrives as the text it is.
    chat(*presenter, "All", "<b>hi</b> & <i>all</i>");
    expectChatShows(*viewer, "[" + presenterName + "] <b>hi</b> & <i>all</i>");
    chat(*viewer, presenterName, "<a href=\"x\">just you</a>");
    expectChatShows(*presenter, "[Viewer @" + presenterName + "] <a href=\"x\">just you</a>");
    chat(*viewer, "All", "to everyone");
    expectChatShows(*presenter, "[Viewer] to everyone");
    chat(*presenter, "Viewer", "back to you");
    expectChatShows(*viewer, "[" + presenterName + " @Viewer] back to you");

    // Group chat off: the viewer's box shows the presenter and is fixed there.
    const std::string switched = step(*presenter, "ui trigger 12/m_btnChatSettings Group Chat");
    EXPECT_EQ("ui ok trigger 12/m_btnChatSettings unchecks", switched);
    expectOk(*viewer, "ui wait 12/m_comboBoxSelectParticipant enabled false", "wait", "12/m_comboBoxSelectParticipant");
    expectOk(*viewer, "ui contains 12/m_comboBoxSelectParticipant " + presenterName, "contains",
             "12/m_comboBoxSelectParticipant");
    EXPECT_EQ(0u, step(*viewer, "ui pick 12/m_comboBoxSelectParticipant All").rfind("ui failed ", 0));
    // The presenter's own box stays usable, and the switch turns back on.
    expectOk(*presenter, "ui wait 12/m_comboBoxSelectParticipant enabled true", "wait",
             "12/m_comboBoxSelectParticipant");
    EXPECT_EQ("ui ok trigger 12/m_btnChatSettings checks",
              step(*presenter, "ui trigger 12/m_btnChatSettings Group Chat"));
    expectOk(*viewer, "ui wait 12/m_comboBoxSelectParticipant enabled true", "wait", "12/m_comboBoxSelectParticipant");

    // The viewer renames itself: the presenter's row and chat box follow, and so does the
    // name its next line goes out with.
    const std::string ownName = "Vi, <b>ew</b>";
    expectOk(*viewer, "ui row-menu 0 " + viewerRow + " Rename", "row-menu", "0");
    ASSERT_GE(waitForDialog(*viewer, "QInputDialog", 10000, 0, "Enter new name"), 0) << traceOf(*viewer);
    ASSERT_TRUE(onDialog(*viewer, "QInputDialog set QLineEdit " + ownName));
    ASSERT_TRUE(onDialog(*viewer, "QInputDialog click OK"));
    expectOk(*presenter, "ui wait 0 class SessionInformationWidget", "wait", "0");
    pollUntil([&] { return items(*presenter, "0/m_lstParticipants").find("|" + ownName + "|") != std::string::npos; },
              std::chrono::milliseconds(200));
    EXPECT_NE(std::string::npos, items(*presenter, "0/m_lstParticipants").find(viewerRow + "|" + ownName + "|"))
        << items(*presenter, "0/m_lstParticipants");
    EXPECT_NE(std::string::npos, items(*presenter, "12/m_comboBoxSelectParticipant").find(ownName + "|" + viewerRow))
        << items(*presenter, "12/m_comboBoxSelectParticipant");
    chat(*viewer, "All", "renamed");
    expectChatShows(*presenter, "[" + ownName + "] renamed");

    // The organizer renames the viewer: the viewer's own row and own name follow.
    const std::string givenName = "Org, <b>set</b>";
    expectOk(*presenter, "ui row-menu 0 " + viewerRow + " Rename", "row-menu", "0");
    ASSERT_GE(waitForDialog(*presenter, "QInputDialog", 10000, 0, "Enter new name"), 0) << traceOf(*presenter);
    ASSERT_TRUE(onDialog(*presenter, "QInputDialog set QLineEdit " + givenName));
    ASSERT_TRUE(onDialog(*presenter, "QInputDialog click OK"));
    pollUntil([&] { return find(participants(*viewer), viewerId).name == givenName; }, std::chrono::milliseconds(200));
    EXPECT_EQ(givenName, find(participants(*viewer), viewerId).name);
    EXPECT_NE(std::string::npos, items(*viewer, "0/m_lstParticipants").find(viewerRow + "|" + givenName + "|"))
        << items(*viewer, "0/m_lstParticipants");
    EXPECT_NE(std::string::npos, items(*presenter, "12/m_comboBoxSelectParticipant").find(givenName + "|" + viewerRow))
        << items(*presenter, "12/m_comboBoxSelectParticipant");
    chat(*viewer, "All", "given");
    expectChatShows(*presenter, "[" + givenName + "] given");

    // The viewer picks another colour: the presenter's row square and chat dot show it.
    expectOk(*viewer, "ui row-menu 0 " + viewerRow + " Change color", "row-menu", "0");
    // The colour typed as a user may, into the dialog's HTML field.
    ASSERT_GE(waitForDialog(*viewer, "QColorDialog", 10000), 0) << traceOf(*viewer);
    ASSERT_TRUE(onDialog(*viewer, "QColorDialog set HTML #20a040"));
    ASSERT_TRUE(onDialog(*viewer, "QColorDialog click OK"));
    std::string colour;
    pollUntil(
        [&] {
            colour = find(participants(*presenter), viewerId).colour;
            return colour == "#20a040";
        },
        std::chrono::milliseconds(200));
    EXPECT_EQ("#20a040", colour);
    std::string rows;
    pollUntil(
        [&] {
            rows = items(*presenter, "0/m_lstParticipants");
            return rows.find(viewerRow + "|" + givenName + "|#20a040|") != std::string::npos;
        },
        std::chrono::milliseconds(200));
    EXPECT_NE(std::string::npos, rows.find(viewerRow + "|" + givenName + "|#20a040|")) << rows;
    EXPECT_NE(std::string::npos,
              items(*presenter, "12/m_comboBoxSelectParticipant").find(givenName + "|" + viewerRow + "|#20a040"))
        << items(*presenter, "12/m_comboBoxSelectParticipant");

    // A mood arrives in the presenter's row.
    expectOk(*viewer, "ui row-menu 0 " + viewerRow + " I have a question", "row-menu", "0");
    pollUntil(
        [&] {
            rows = items(*presenter, "0/m_lstParticipants");
            return rows.find("|I have a question|") != std::string::npos;
        },
        std::chrono::milliseconds(200));
    EXPECT_NE(std::string::npos, rows.find(viewerRow + "|" + givenName + "|#20a040|<qt>I have a question</qt>|"))
        << rows;
    quitBoth();
}

TEST_F(ProgramSessionPanelsE2e, PushedAddressesAndControlFromTheBoxWithTheRemoteKeyboard) {
    startWithPanels();
    ASSERT_FALSE(HasFatalFailure());
    const std::string viewerRow = std::to_string(viewerId);

    // An https address opens on Yes; a file: address is only shown.
    const std::string web = "https://example.com/page?a=1&b=<2>";
    expectOk(*presenter, "ui row-menu 0 " + viewerRow + " URL Push", "row-menu", "0");
    expectOk(*presenter, "ui set top/PushUrlDialogClass/m_leditUrl " + web, "set", "top/PushUrlDialogClass/m_leditUrl");
    expectOk(*presenter, "ui click top/PushUrlDialogClass/m_btnSend", "click", "top/PushUrlDialogClass/m_btnSend");
    const int asked = waitForDialog(*viewer, "UrlPushOpenDialog", 10000, 0, "Do you wish to open this link");
    ASSERT_GE(asked, 0) << traceOf(*viewer);
    EXPECT_NE(std::string::npos, viewer->lines()[static_cast<size_t>(asked)].find("https://example.com/page"))
        << viewer->lines()[static_cast<size_t>(asked)];
    EXPECT_EQ(-1, viewer->indexOf("open ", asked));
    ASSERT_TRUE(onDialog(*viewer, "UrlPushOpenDialog click m_btnYes"));
    const int opened = viewer->waitForPrefix("open https://example.com/page", 10000, asked);
    ASSERT_GE(opened, 0) << traceOf(*viewer);
    EXPECT_EQ("open https://example.com/page?a=1&b=%3C2%3E", viewer->lines()[static_cast<size_t>(opened)]);

    const std::string local = "file:///etc/passwd";
    expectOk(*presenter, "ui row-menu 0 " + viewerRow + " URL Push", "row-menu", "0");
    expectOk(*presenter, "ui set top/PushUrlDialogClass/m_leditUrl " + local, "set",
             "top/PushUrlDialogClass/m_leditUrl");
    expectOk(*presenter, "ui click top/PushUrlDialogClass/m_btnSend", "click", "top/PushUrlDialogClass/m_btnSend");
    const int shown = waitForDialog(*viewer, "UrlPushOpenDialog", 10000, opened, "It is not a web page");
    ASSERT_GE(shown, 0) << traceOf(*viewer);
    EXPECT_NE(std::string::npos, viewer->lines()[static_cast<size_t>(shown)].find(local))
        << viewer->lines()[static_cast<size_t>(shown)];
    ASSERT_TRUE(onDialog(*viewer, "UrlPushOpenDialog wait m_btnYes visible false"));
    ASSERT_TRUE(onDialog(*viewer, "UrlPushOpenDialog click m_btnNo"));
    EXPECT_GE(viewer->waitForPrefix("dialog closed UrlPushOpenDialog", 10000, shown), 0) << traceOf(*viewer);
    EXPECT_EQ(-1, viewer->indexOf("open file:"));

    // The presenter gives control from the box: the viewer's remote keyboard opens with the
    // labels of a Windows presenter, and its middle button reaches the presenter as Alt+Esc.
    expectOk(*presenter, "ui pick 0/m_comboRemoteControl Viewer", "pick", "0/m_comboRemoteControl");
    const std::string started = "control " + viewerRow + " on";
    ASSERT_GE(viewer->waitFor([&](const std::string& l) { return l == started; }, 10000), 0) << traceOf(*viewer);
    expectOk(*viewer, "ui wait 14 open true", "wait", "14");
    expectOk(*viewer, "ui wait 14/m_btnCtrlAltDel text Ctrl+Shift+Esc", "wait", "14/m_btnCtrlAltDel");
    expectOk(*viewer, "ui wait 14/m_btnAltEsc text Alt+Esc", "wait", "14/m_btnAltEsc");
    expectOk(*viewer, "ui wait 14/m_btnWinE text Win+E", "wait", "14/m_btnWinE");
    const int before = static_cast<int>(presenter->lines().size());
    expectOk(*viewer, "ui click 14/m_btnAltEsc", "click", "14/m_btnAltEsc");
    const int keys = presenter->waitForPrefix("key ", 10000, before);
    ASSERT_GE(keys, 0) << traceOf(*presenter);
    ASSERT_GE(presenter->waitForPrefix("key ffe9 up", 10000, keys), 0) << traceOf(*presenter);
    std::vector<std::string> lines = presenter->lines();
    EXPECT_EQ((std::vector<std::string>{"key ffe9 down", "key ff1b down", "key ff1b up", "key ffe9 up"}),
              std::vector<std::string>(lines.begin() + keys, lines.begin() + keys + 4));

    // Taking control back (the holder's entry again) closes the viewer's panel.
    expectOk(*presenter, "ui pick 0/m_comboRemoteControl Viewer", "pick", "0/m_comboRemoteControl");
    const std::string stopped = "control " + viewerRow + " off";
    EXPECT_GE(viewer->waitFor([&](const std::string& l) { return l == stopped; }, 10000), 0) << traceOf(*viewer);
    expectOk(*viewer, "ui wait 14 open false", "wait", "14");
    quitBoth();
}

} // namespace
} // namespace velmio::test
