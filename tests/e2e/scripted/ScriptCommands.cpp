#include "ScriptCommands.h"

#include "ScriptImages.h"
#include "ScriptOutput.h"
#include "ScriptedPlatform.h"
#include "UiSteps.h"

#include "app/core/controller/Jux.h"
#include "app/core/handlers/ContentEventHandlers.h"
#include "app/core/handlers/ParticipantEventHandlers.h"
#include "app/core/handlers/RemoteControlEventHandlers.h"
#include "app/core/listeners/PresenterFrameFilter.h"
#include "app/core/session/ParticipantList.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"
#include "app/messages/WatchRequestMessage.h"
#include "platform/IHotkeySource.h"
#include "platform/VirtualKeys.h"

#include <QImage>
#include <QRegularExpression>

#include <unistd.h>

namespace velmio::scripted {

ScriptCommands::ScriptCommands(Jux& jux, ScriptedPlatform& platform, UiSteps& ui)
    : m_jux(jux), m_platform(platform), m_ui(ui), m_notifier(STDIN_FILENO, QSocketNotifier::Read) {
    connect(&m_notifier, &QSocketNotifier::activated, this, [this] { onReadable(); });
}

void ScriptCommands::onReadable() {
    char chunk[4096];
    ssize_t n = ::read(STDIN_FILENO, chunk, sizeof chunk);
    if (n <= 0) {
        m_notifier.setEnabled(false); // the test went away; the program goes on until told
        return;
    }
    m_buffer.append(chunk, static_cast<int>(n));
    for (int end = m_buffer.indexOf('\n'); end >= 0; end = m_buffer.indexOf('\n')) {
        QString line = QString::fromUtf8(m_buffer.left(end)).trimmed();
        m_buffer.remove(0, end + 1);
        if (!line.isEmpty())
            run(line);
    }
}

int ScriptCommands::firstOtherParticipant() const {
    const ParticipantList& list = m_jux.participantList();
    const int own = m_jux.sessionDriver().ownPartyId();
    for (int i = 0; i < list.count(); ++i)
        if (list.at(i)->id != own)
            return list.at(i)->id;
    return 0;
}

void ScriptCommands::run(const QString& line) {
    QStringList words = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    const QString command = words.takeFirst();
    const QString rest = line.section(QLatin1Char(' '), 1);
    const ParticipantList& list = m_jux.participantList();
    const int own = m_jux.sessionDriver().ownPartyId();
    if (command == QLatin1String("dialog") && words.size() >= 2) {
        // "dialog <name> <verb> [<widget> [<text>]]": the text keeps its blanks.
        static const QRegularExpression form(QStringLiteral("^dialog\\s+(\\S+)\\s+(\\S+)(?:\\s+(\\S+)(?: (.*))?)?$"));
        const QRegularExpressionMatch match = form.match(line);
        QString target = QStringLiteral("dialog/") + match.captured(1);
        if (!match.captured(3).isEmpty())
            target += QLatin1Char('/') + match.captured(3);
        m_ui.run(match.captured(2) + QLatin1Char(' ') + target + QLatin1Char(' ') + match.captured(4));
    } else if (command == QLatin1String("start")) {
        m_jux.commands().quickStartSession(false);
    } else if (command == QLatin1String("join") && !words.isEmpty()) {
        m_jux.commands().joinSession(words.value(0), QString(), QStringLiteral("Viewer"));
    } else if (command == QLatin1String("chat")) {
        for (int i = 0; i < list.count(); ++i)
            if (list.at(i)->id != own)
                m_jux.participantCommands().sendChatLine(list.at(i)->id, rest);
    } else if (command == QLatin1String("url")) {
        for (int i = 0; i < list.count(); ++i)
            if (list.at(i)->id != own)
                m_jux.messages().send(ModuleSubtype::URL_PUSH, list.at(i)->id, rest);
    } else if (command == QLatin1String("request-control")) {
        m_jux.commands().requestRemoteControl();
    } else if (command == QLatin1String("key") && !words.isEmpty()) {
        KeyCombinationMessage key;
        key.code = words.value(0).toInt();
        if (const ParticipantInfo* presenter = list.presenter())
            m_jux.messages().send(ModuleSubtype::KEY_COMBINATION, presenter->id, key);
    } else if (command == QLatin1String("stop-control")) {
        int holder = m_jux.isPresenter() ? m_jux.presenterEngine().remoteController() : own;
        if (holder)
            m_jux.commands().stopRemoteControl(holder);
    } else if (command == QLatin1String("replayed")) {
        // What the presenter's replay of remote input injected so far.
        traceLine(QStringLiteral("replayed actions %1 notches %2")
                      .arg(m_platform.replay.actions.load())
                      .arg(m_platform.replay.notches.load()));
    } else if (command == QLatin1String("hotkey") && words.value(0) == QLatin1String("ctrl-f12") &&
               words.value(1) == QLatin1String("after")) {
        // The presenter's Ctrl+F12 in the middle of a replay: on the control thread, right
        // after the given number of further injected actions.
        ScriptedPlatform& platform = m_platform;
        platform.replay.armAfter(words.value(2).toLongLong(), [&platform] {
            platform.hotkeySource.press(HotkeyControl, keysymForVirtualKey(VkF12, false));
        });
        traceLine(QStringLiteral("hotkey armed"));
    } else if (command == QLatin1String("hotkey") && words.value(0) == QLatin1String("ctrl-f12")) {
        // The presenter's Ctrl+F12, as the hotkey source reports it while a viewer has control.
        const bool fired = m_platform.hotkeySource.press(HotkeyControl, keysymForVirtualKey(VkF12, false));
        traceLine(fired ? QStringLiteral("hotkey fired") : QStringLiteral("hotkey not grabbed"));
    } else if (command == QLatin1String("watch")) {
        // A watch request (module message 2) to the first other participant.
        m_jux.messages().send(ModuleSubtype::WATCH_REQUEST, firstOtherParticipant(), WatchRequestMessage{});
    } else if (command == QLatin1String("pause")) {
        m_jux.commands().togglePause();
    } else if (command == QLatin1String("state")) {
        const QImage logo = m_jux.presenterLogo();
        traceLine(QStringLiteral("state paused %1 logo %2x%3")
                      .arg(m_jux.presenterEngine().isPaused() ? 1 : 0)
                      .arg(logo.width())
                      .arg(logo.height()));
    } else if (command == QLatin1String("switch")) {
        m_jux.commands().requestPresenterSwitch(firstOtherParticipant());
    } else if (command == QLatin1String("end")) {
        m_jux.commands().endSession();
    } else if (command == QLatin1String("leave")) {
        m_jux.commands().leaveSession();
    } else if (command == QLatin1String("quit")) {
        m_jux.exitApplication();
    } else if (command == QLatin1String("participants")) {
        QStringList records;
        for (int i = 0; i < list.count(); ++i) {
            const ParticipantInfo* p = list.at(i);
            records << QStringLiteral("%1:%2:%3:%4%5")
                           .arg(p->id)
                           .arg(p->name, p->color.isValid() ? p->color.name() : QStringLiteral("none"),
                                p->isPresenter ? QStringLiteral("p") : QStringLiteral("v"),
                                p->isOrganizer ? QStringLiteral("o") : QStringLiteral("-"));
        }
        traceLine(QStringLiteral("participants ") + records.join(QLatin1Char(';')));
    } else if (command == QLatin1String("role")) {
        traceLine(QStringLiteral("role ") + (m_jux.isPresenter() ? QStringLiteral("presenter")
                                             : m_jux.isViewer()  ? QStringLiteral("viewer")
                                                                 : QStringLiteral("none")));
    } else if (command == QLatin1String("session-mode")) {
        traceLine(QStringLiteral("session-mode %1").arg(m_jux.sessionMode()));
    } else if (command == QLatin1String("group-chat")) {
        traceLine(m_jux.groupChatAllowed() ? QStringLiteral("group-chat allowed")
                                           : QStringLiteral("group-chat restricted"));
    } else if (command == QLatin1String("pointer-at") && words.size() >= 2) {
        // Where this program's (fake) pointer stands, as a presenter reports it.
        m_platform.cursorSource.setPosition(words.value(0).toInt(), words.value(1).toInt());
        traceLine(QStringLiteral("pointer-at ") + words.join(QLatin1Char(' ')));
    } else if (command == QLatin1String("pointer")) {
        // Where the viewer window has the presenter's pointer (-1 -1: not told yet).
        const QPoint at = m_jux.viewerWindow().presenterPointerPosition();
        traceLine(QStringLiteral("pointer %1 %2").arg(at.x()).arg(at.y()));
    } else if (command == QLatin1String("snapshot") && !words.isEmpty()) {
        VideoFrame picture = m_jux.viewerWindow().bitmapCopy();
        bool saved = picture.width > 0 && imageOf(picture).save(words.value(0), "PNG");
        traceLine(saved ? QStringLiteral("snapshot ") + words.value(0) : QStringLiteral("snapshot failed"));
    } else if (command == QLatin1String("frame") && !words.isEmpty()) {
        VideoFrame frame = ScriptedPlatform::picture();
        Array<Rect> rectangles;
        m_jux.presenterListener().onFilterScreen(&frame, &rectangles);
        bool saved = imageOf(frame).save(words.value(0), "PNG");
        traceLine(saved ? QStringLiteral("frame ") + words.value(0) : QStringLiteral("frame failed"));
    } else if (command == QLatin1String("ui")) {
        m_ui.run(rest);
    } else {
        for (const Handler& handler : m_handlers)
            if (handler(command, words))
                return;
        traceLine(QStringLiteral("unknown command ") + command);
    }
}

} // namespace velmio::scripted
