#include "testservice/AdminCommands.h"

#include "foundation/base/Array.h"
#include "testservice/Relay.h"
#include "testservice/TestServiceOptions.h"
#include "testservice/WebService.h"

namespace velmio {

namespace {

const char* const HelpText = "status                       sessions, participants, counters\n"
                             "kill PARTY [control|screen|both]  close a relay connection as a network failure would\n"
                             "close PARTY                  send 7, close both connections, remove the participant\n"
                             "mute PARTY on|off            send nothing more to the participant's connections\n"
                             "time PARTY FLAGS VALUE       send 68 to one participant\n"
                             "session-time SESSION FLAGS VALUE  send 68 to every participant of a session\n"
                             "end SESSION                  end a session (9 to everybody)\n"
                             "silence on|off               the web service stops (or starts again) answering\n"
                             "encrypted on|off             GET_RANDOM_KEY hands out keys (or not)\n"
                             "web-error [CMD=]CODE[:TEXT]  answer CMD (or every command) with this err_code\n"
                             "web-error clear              answer normally again\n"
                             "refuse CODE[:TEXT] | refuse off  refuse every relay join with this code\n"
                             "quit                         stop the service\n";

bool onOff(const String& text, bool& out) {
    if (text == "on" || text == "1" || text == "yes") {
        out = true;
        return true;
    }
    if (text == "off" || text == "0" || text == "no") {
        out = false;
        return true;
    }
    return false;
}

bool number(const String& text, int& out) {
    if (text.isEmpty())
        return false;
    for (int i = 0; i < text.length(); ++i)
        if ((text[i] < '0' || text[i] > '9') && !(i == 0 && text[i] == '-'))
            return false;
    out = parseInt(text);
    return true;
}

} // namespace

String AdminCommands::run(const String& line, int64_t now) {
    String text(line);
    text.trim();
    Array<String> words;
    Array<String> raw;
    text.split(' ', raw, true);
    for (const String& word : raw)
        if (!word.isEmpty())
            words.add(word);
    if (words.count == 0)
        return "error: empty command\n";
    const String& name = words[0];
    auto arg = [&](int i) -> String { return i < words.count ? words[i] : String(); };
    int a = 0, b = 0, c = 0;
    bool on = false;

    if (name == "help")
        return String(HelpText) + "ok\n";
    if (name == "status")
        return m_relay.status() +
               String::formatted("web silent=%d encrypted=%d requests=%d random_keys=%d "
                                 "encrypted_posts=%d plain_posts=%d refused=%d silenced=%d\n",
                                 m_web.isSilent() ? 1 : 0, m_web.isEncrypted() ? 1 : 0, m_web.stats().requests,
                                 m_web.stats().randomKeys, m_web.stats().encryptedPosts, m_web.stats().plainPosts,
                                 m_web.stats().refused, m_web.stats().silenced) +
               "ok\n";
    if (name == "kill" && number(arg(1), a)) {
        String which = arg(2);
        int mask = which == "control" ? 1 : which == "screen" ? 2 : (which.isEmpty() || which == "both") ? 3 : 0;
        if (mask == 0)
            return "error: kill PARTY [control|screen|both]\n";
        return m_relay.kill(a, mask, now) ? "ok\n" : "error: unknown party\n";
    }
    if (name == "close" && number(arg(1), a))
        return m_relay.closeParticipant(a, now) ? "ok\n" : "error: unknown party\n";
    if (name == "mute" && number(arg(1), a) && onOff(arg(2), on))
        return m_relay.mute(a, on) ? "ok\n" : "error: unknown party\n";
    if (name == "time" && number(arg(1), a) && number(arg(2), b) && number(arg(3), c))
        return m_relay.sendSessionTime(a, 0, b, c) ? "ok\n" : "error: unknown party\n";
    if (name == "session-time" && number(arg(1), a) && number(arg(2), b) && number(arg(3), c))
        return m_relay.sendSessionTime(0, a, b, c) ? "ok\n" : "error: unknown session\n";
    if (name == "end" && number(arg(1), a))
        return m_relay.endSessionById(a, now) ? "ok\n" : "error: unknown session\n";
    if (name == "silence" && onOff(arg(1), on)) {
        m_web.setSilent(on);
        return "ok\n";
    }
    if (name == "encrypted" && onOff(arg(1), on)) {
        m_web.setEncrypted(on);
        return "ok\n";
    }
    if (name == "web-error") {
        if (arg(1) == "clear") {
            m_web.clearErrors();
            return "ok\n";
        }
        // The reason may hold blanks: everything after the command word.
        String argument = text.substring(text.indexOf(' ') + 1);
        argument.trim();
        TestServiceOptions::WebError error;
        if (words.count < 2 || !TestServiceOptions::parseWebError(argument, error))
            return "error: web-error [CMD=]CODE[:TEXT] | web-error clear\n";
        m_web.addError(error);
        return "ok\n";
    }
    if (name == "refuse") {
        if (arg(1) == "off") {
            m_relay.setRefusal(0, String());
            return "ok\n";
        }
        String argument = text.substring(text.indexOf(' ') + 1);
        argument.trim();
        TestServiceOptions::WebError refusal;
        if (words.count < 2 || !TestServiceOptions::parseWebError(argument, refusal) || refusal.code == 0)
            return "error: refuse CODE[:TEXT] | refuse off\n";
        m_relay.setRefusal(refusal.code, refusal.reason);
        return "ok\n";
    }
    if (name == "quit") {
        m_quit();
        return "ok\n";
    }
    return "error: unknown command or arguments (try help)\n";
}

} // namespace velmio
