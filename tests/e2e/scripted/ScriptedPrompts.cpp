#include "ScriptedPrompts.h"

#include "ScriptOutput.h"

#include <QTimer>

namespace velmio::scripted {

namespace {

bool yes(const QStringList& answer) {
    const QString word = answer.value(0);
    return word == QLatin1String("yes") || word == QLatin1String("ok") || word == QLatin1String("end");
}

} // namespace

void ScriptedPrompts::setAnswer(const QString& kind, const QStringList& answer) {
    m_standing[kind] = answer;
    while (answerOpen(kind, answer)) {
        // questions asked before the script got to say how to answer them
    }
}

bool ScriptedPrompts::answerOpen(const QString& kind, const QStringList& answer) {
    for (auto it = m_open.begin(); it != m_open.end(); ++it) {
        if (it->second.kind != kind)
            continue;
        Open question = std::move(it->second);
        m_open.erase(it);
        traceLine(QStringLiteral("answered %1").arg(kind));
        question.answer(answer);
        return true;
    }
    return false;
}

IPrompts::Ticket ScriptedPrompts::ask(const QString& kind, const QString& text,
                                      std::function<void(const QStringList&)> answer) {
    Ticket ticket = m_next++;
    m_open[ticket] = Open{kind, std::move(answer)};
    traceLine(QStringLiteral("prompt %1 %2").arg(kind, escaped(text)));
    auto standing = m_standing.find(kind);
    if (standing != m_standing.end()) {
        QStringList reply = standing->second;
        QTimer::singleShot(0, [this, ticket, kind, reply] {
            auto open = m_open.find(ticket);
            if (open == m_open.end())
                return; // withdrawn meanwhile
            Open question = std::move(open->second);
            m_open.erase(open);
            traceLine(QStringLiteral("answered %1").arg(kind));
            question.answer(reply);
        });
    }
    return ticket;
}

IPrompts::Ticket ScriptedPrompts::askSessionPassword(const QString& sessionId,
                                                     std::function<void(bool, QString)> done) {
    return ask(QStringLiteral("password"), sessionId, [done](const QStringList& a) {
        bool cancel = a.value(0) == QLatin1String("cancel");
        done(!cancel, cancel ? QString() : a.value(0));
    });
}

IPrompts::Ticket ScriptedPrompts::askProxyCredentials(const QString& title, int, bool,
                                                      std::function<void(bool, Credentials)> done) {
    return ask(QStringLiteral("proxy"), title, [done](const QStringList& a) {
        if (a.value(0) == QLatin1String("cancel")) {
            done(false, Credentials());
            return;
        }
        // user|password|domain (the parts may hold blanks)
        QStringList parts = a.join(QLatin1Char(' ')).split(QLatin1Char('|'));
        done(true, Credentials{parts.value(0), parts.value(1), parts.value(2)});
    });
}

IPrompts::Ticket ScriptedPrompts::askRemoteControl(const QString& name, std::function<void(bool)> done) {
    return ask(QStringLiteral("remote-control"), name, [done](const QStringList& a) { done(yes(a)); });
}

void ScriptedPrompts::setRealDialogs(IPrompts* real, const QStringList& kinds) {
    m_real = real;
    m_realKinds = kinds;
}

IPrompts::Ticket ScriptedPrompts::forward(const QString& kind, Ticket inner) {
    traceLine(QStringLiteral("prompt %1 dialog").arg(kind));
    const Ticket ticket = m_next++;
    m_forwarded[ticket] = inner;
    return ticket;
}

IPrompts::Ticket ScriptedPrompts::askBecomePresenter(bool withRemoteControl, std::function<void(bool)> done) {
    if (isReal(QStringLiteral("become-presenter")))
        return forward(QStringLiteral("become-presenter"), m_real->askBecomePresenter(withRemoteControl, done));
    return ask(QStringLiteral("become-presenter"), withRemoteControl ? QStringLiteral("with-control") : QString(),
               [this, done](const QStringList& a) {
                   if (yes(a)) {
                       m_progressShown = true;
                       traceLine(QStringLiteral("progress shown"));
                   }
                   done(yes(a));
               });
}

void ScriptedPrompts::presenterSwitchEnded() {
    if (!m_progressShown)
        return;
    m_progressShown = false;
    traceLine(QStringLiteral("progress closed"));
}

IPrompts::Ticket ScriptedPrompts::askOrganizerSwitch(std::function<void(int, int)> done) {
    return ask(QStringLiteral("organizer"), QString(), [done](const QStringList& a) {
        if (a.value(0) == QLatin1String("handover"))
            done(HandOver, a.value(1).toInt()); // no id: nobody was chosen
        else
            done(yes(a) ? EndForAll : StayInSession, 0);
    });
}

IPrompts::Ticket ScriptedPrompts::askConnectionFailure(const ProxySettings& current,
                                                       std::function<void(bool, ProxySettings)> done) {
    QString text = QStringLiteral("%1 %2 %3").arg(current.type).arg(current.host, current.port);
    return ask(QStringLiteral("connection-failure"), text, [done, current](const QStringList& a) {
        // "ok <type> <host> <port>": the user typed another proxy.
        ProxySettings settings = current;
        if (a.size() >= 4)
            settings = ProxySettings{a.value(2), a.value(3), a.value(1).toInt()};
        done(yes(a), settings);
    });
}

IPrompts::Ticket ScriptedPrompts::askFreeAccount(std::function<void(bool)> done) {
    return ask(QStringLiteral("free-account"), QString(), [done](const QStringList& a) { done(yes(a)); });
}

IPrompts::Ticket ScriptedPrompts::askQuitSession(std::function<void(bool)> done) {
    return ask(QStringLiteral("quit"), QString(), [done](const QStringList& a) { done(yes(a)); });
}

IPrompts::Ticket ScriptedPrompts::askUpdate(const QString& version, std::function<void(bool)> done) {
    return ask(QStringLiteral("update"), version, [done](const QStringList& a) { done(yes(a)); });
}

IPrompts::Ticket ScriptedPrompts::showSessionEnd(std::function<void()> done) {
    if (isReal(QStringLiteral("session-end")))
        return forward(QStringLiteral("session-end"), m_real->showSessionEnd(done));
    return ask(QStringLiteral("session-end"), QString(), [done](const QStringList&) { done(); });
}

IPrompts::Ticket ScriptedPrompts::showMessage(const QString& text, int, bool, std::function<void(int)> done) {
    return ask(QStringLiteral("message"), text, [done](const QStringList& a) {
        const QString word = a.value(0);
        done(word == QLatin1String("retry")    ? Retry
             : word == QLatin1String("cancel") ? Cancel
             : word == QLatin1String("yes")    ? Yes
             : word == QLatin1String("no")     ? No
                                               : Ok);
    });
}

IPrompts::Ticket ScriptedPrompts::askOpenWebAddress(const QString& address, std::function<void(bool)> done) {
    return ask(QStringLiteral("url"), address, [done](const QStringList& a) { done(yes(a)); });
}

IPrompts::Ticket ScriptedPrompts::showWebAddress(const QString& address, std::function<void()> done) {
    return ask(QStringLiteral("url-shown"), address, [done](const QStringList&) { done(); });
}

IPrompts::Ticket ScriptedPrompts::askText(const QString& label, const QString& initial,
                                          std::function<void(bool, QString)> done) {
    return ask(QStringLiteral("text"), label + QLatin1Char('|') + initial, [done](const QStringList& answer) {
        if (answer.value(0) == QLatin1String("cancel"))
            done(false, QString());
        else
            done(true, answer.mid(1).join(QLatin1Char(' ')));
    });
}

void ScriptedPrompts::withdraw(Ticket ticket) {
    auto forwarded = m_forwarded.find(ticket);
    if (forwarded != m_forwarded.end()) {
        const Ticket inner = forwarded->second;
        m_forwarded.erase(forwarded);
        m_real->withdraw(inner);
        return;
    }
    auto open = m_open.find(ticket);
    if (open == m_open.end())
        return;
    traceLine(QStringLiteral("withdrawn %1").arg(open->second.kind));
    m_open.erase(open);
}

void ScriptedPrompts::withdrawAll() {
    m_open.clear();
    if (m_real && !m_forwarded.empty()) {
        m_forwarded.clear();
        m_real->withdrawAll();
    }
}

IPrompts::Ticket ScriptedPrompts::askOpenFiles(const QString& caption, const QString&, const QString&,
                                               std::function<void(QStringList)> done) {
    return ask(QStringLiteral("open-files"), caption, [done](const QStringList& answer) {
        done(answer.value(0) == QLatin1String("cancel") ? QStringList() : answer);
    });
}

IPrompts::Ticket ScriptedPrompts::askColor(int rgb, std::function<void(bool, int)> done) {
    return ask(QStringLiteral("color"), QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0')),
               [done, rgb](const QStringList& answer) {
                   bool ok = false;
                   const int chosen = answer.value(0).mid(1).toInt(&ok, 16);
                   done(ok, ok ? chosen : rgb);
               });
}

IPrompts::Ticket ScriptedPrompts::askFileRequest(const QString& participantName, const Array<FileRequestInfo>& files,
                                                 const QString& folder, std::function<void(bool, QString, bool)> done) {
    QStringList names;
    for (int i = 0; i < files.count; ++i)
        names.append(files[i].name);
    return ask(QStringLiteral("file-request"), participantName + QLatin1Char(' ') + names.join(QLatin1Char('|')),
               [done, folder](const QStringList& answer) {
                   const bool accept = answer.value(0) == QLatin1String("accept");
                   done(accept, accept ? answer.value(1, folder) : folder, answer.value(2) == QLatin1String("always"));
               });
}

} // namespace velmio::scripted
