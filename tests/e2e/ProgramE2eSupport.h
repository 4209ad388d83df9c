#pragma once
// What the end-to-end tests of the program share: the test service, a private X display,
// and the two users (a presenter whose timed start fires at once, a viewer whose timed join
// does), each running velmio-scripted or velmio in a home of its own.

#include "ClientHome.h"
#include "ProgramProcess.h"
#include "TestServiceProcess.h"
#include "XvfbProcess.h"

#include <gtest/gtest.h>

#include <ctime>
#include <memory>
#include <string>
#include <vector>

namespace velmio::test {

inline constexpr const char* kSessionKey = "123456789";

// Settings of a timed start (or join) that is due already.
inline std::vector<std::string> timedStart(const std::string& key, std::vector<std::string> more = {}) {
    std::string due = std::to_string(std::time(nullptr) - 10);
    more.push_back("AUTO_CREATE_SESSION\\TIME=" + due);
    more.push_back("AUTO_CREATE_SESSION\\KEY=" + key);
    return more;
}
inline std::vector<std::string> timedJoin(const std::string& key, std::vector<std::string> more = {}) {
    std::string due = std::to_string(std::time(nullptr) - 10);
    more.push_back("AUTO_JOIN_SESSION\\TIME=" + due);
    more.push_back("AUTO_JOIN_SESSION\\KEY=" + key);
    more.push_back("AUTO_JOIN_SESSION\\SCREEN_NAME=Viewer");
    return more;
}

// A program's trace, for failure messages.
inline std::string traceOf(ProgramProcess& process) {
    std::string text;
    for (const std::string& line : process.lines())
        text += line + "\n";
    return text;
}

inline std::string eventLine(int type) { return "event " + std::to_string(type) + " "; }

// Sends a step that answers as a ui step does ("ui ..." or "dialog ...") and gives its
// answer ("ui ok ..." or "ui failed ..."; "no answer to <step>" after ms).
inline std::string stepAnswer(ProgramProcess& program, const std::string& step, int ms = 30000) {
    const int from = static_cast<int>(program.lines().size());
    program.send(step);
    const int found = program.waitFor(
        [](const std::string& l) { return l.rfind("ui ok ", 0) == 0 || l.rfind("ui failed ", 0) == 0; }, ms, from);
    return found < 0 ? "no answer to " + step : program.lines()[static_cast<size_t>(found)];
}

// A user's step on an open dialog, "<name> <verb> [<widget> [<text>]]" (the scripted
// program's "dialog" command): it waits for the dialog, then acts on it.
inline ::testing::AssertionResult onDialog(ProgramProcess& program, const std::string& step, int ms = 30000) {
    const std::string answer = stepAnswer(program, "dialog " + step, ms);
    if (answer.rfind("ui ok ", 0) == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "dialog " << step << " -> " << answer << "\n" << traceOf(program);
}

// The line "dialog shown <name> <what it shows>" at or after from whose <what it shows>
// holds showing, waiting up to ms; -1 when no such dialog showed.
inline int waitForDialog(ProgramProcess& program, const std::string& name, int ms = 30000, int from = 0,
                         const std::string& showing = {}) {
    const std::string head = "dialog shown " + name + " ";
    return program.waitFor(
        [&](const std::string& l) {
            return l.rfind(head, 0) == 0 && l.find(showing, head.size()) != std::string::npos;
        },
        ms, from);
}

// The viewer has handled the last drawing-right message of the presenter's "ui wb-grant"
// step (its answer, "... after <n> click(s)", and the viewer's line count before the step).
// A participant whose rights include the whiteboard is granted as soon as the presenter's
// menu lists it; the step then unticks it first ('H') and ticks it again ('G'). Until the
// last 'G' is handled the viewer may see the panel offered and taken away again.
inline bool waitForGrantHeard(ProgramProcess& viewer, const std::string& grantAnswer, int from, int ms = 15000) {
    int at = from;
    if (grantAnswer.find("after 1 click") == std::string::npos) {
        at = viewer.waitForPrefix(eventLine(119), ms, from);
        if (at < 0)
            return false;
    }
    return viewer.waitForPrefix(eventLine(118), ms, at) >= 0;
}

class ProgramE2eTest : public ::testing::Test {
protected:
    // Options of the test service for this test.
    virtual std::vector<std::string> serviceOptions() { return {}; }

    void SetUp() override {
        service = std::make_unique<TestServiceProcess>(serviceOptions());
        ASSERT_TRUE(service->isUp());
        display = std::make_unique<XvfbProcess>(1024, 768);
        ASSERT_TRUE(display->isUp()) << "Xvfb did not start (scripts/deps installs it)";
    }

    std::unique_ptr<ProgramProcess> run(const char* program, ClientHome& home,
                                        const std::vector<std::string>& extraEnv = {}) {
        std::vector<std::string> env = extraEnv; // first: they win over the defaults below
        for (std::string& entry : home.environment(display->name()))
            env.push_back(entry);
        // Only the first of two entries with one name counts.
        std::vector<std::string> unique;
        for (const std::string& entry : env) {
            std::string name = entry.substr(0, entry.find('='));
            bool seen = false;
            for (const std::string& kept : unique)
                seen = seen || kept.substr(0, kept.find('=')) == name;
            if (!seen)
                unique.push_back(entry);
        }
        env = unique;
        auto process = std::make_unique<ProgramProcess>(program, std::vector<std::string>{}, env, home.stderrFile());
        EXPECT_TRUE(process->isStarted());
        return process;
    }
    std::unique_ptr<ProgramProcess> scripted(ClientHome& home) { return run(VELMIO_SCRIPTED, home); }

    std::unique_ptr<ClientHome> home(const std::string& account, const std::vector<std::string>& settings) {
        return std::make_unique<ClientHome>(service->webUrl(), account, settings);
    }

    // A presenter (timed start, with further settings lines) with its session up, and a
    // viewer (timed join) with its first picture.
    void startSession(const std::vector<std::string>& presenterSettings = {}) {
        presenterHome = home("presenter", timedStart(kSessionKey, presenterSettings));
        presenter = scripted(*presenterHome);
        ASSERT_GE(presenter->waitForPrefix(eventLine(2), 30000), 0) << presenterHome->stderrText();
        viewerHome = home("viewer", timedJoin(kSessionKey));
        viewer = scripted(*viewerHome);
        ASSERT_GE(viewer->waitForPrefix(eventLine(28), 30000), 0) << viewerHome->stderrText();
    }

    // Both programs quit and end with status 0. Their end is waited for without a clock: a
    // sanitizer program's teardown is processor time that load stretches (after a screen
    // flood, more than 10 s with eight such tests on two processors); one that never ends
    // is stopped by the test's own limit.
    void quitBoth() {
        for (ProgramProcess* process : {presenter.get(), viewer.get()}) {
            if (process)
                process->send("quit");
        }
        for (ProgramProcess* process : {presenter.get(), viewer.get()}) {
            if (process) {
                EXPECT_EQ(0, process->waitEnd());
            }
        }
    }

    std::unique_ptr<TestServiceProcess> service;
    std::unique_ptr<XvfbProcess> display;
    std::unique_ptr<ClientHome> presenterHome;
    std::unique_ptr<ClientHome> viewerHome;
    std::unique_ptr<ProgramProcess> presenter;
    std::unique_ptr<ProgramProcess> viewer;
};

} // namespace velmio::test
