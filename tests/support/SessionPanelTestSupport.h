#pragma once
// Helpers of the session panel tests: a fake controller that holds a participant list and
// the roles, records every routed send and every request the panels make, and keeps the
// questions for the test to answer.

#include "tests/support/PanelTestSupport.h"

#include "app/messages/HexTextPayload.h"
#include "app/messages/KeyCombinationMessage.h"
#include "app/messages/ModuleSubtype.h"

#include <gtest/gtest.h>

namespace velmio::test {

struct RoutedSend {
    int subtype = 0;
    int target = 0;
    QByteArray payload;
};

class FakeSessionCore : public FakePanelCore {
public:
    QList<PanelParticipant> participants() const override { return list; }
    int ownParticipantId() const override { return ownId; }
    bool isPresenter() const override { return presenter; }
    bool isViewer() const override { return viewer; }
    bool isOrganizer() const override { return organizer; }
    int organizerId() const override { return organizerIdValue; }
    int remoteControlHolderId() const override {
        if (holderOverride != 0)
            return holderOverride;
        for (const PanelParticipant& p : list)
            if (p.hasRemoteControl)
                return p.id;
        return 0;
    }
    bool presenterSwitchPending() const override { return switchPending; }
    int initialViewingDirection() const override { return direction; }
    bool autoSessionStarted() const override { return automatic; }
    QString sessionId() const override { return sid; }
    QString loginAddress() const override { return login; }
    QString joinAddress() const override { return join; }
    QColor participantColor(int id) const override { return colours.value(id); }
    bool sessionFeature(Feature f) const override { return features.value(f, true); }
    bool transmissionPaused() const override { return paused; }
    bool isRecording() const override { return recording; }
    bool sessionLocked() const override { return locked; }
    bool viewerStretched() const override { return stretched; }
    bool groupChatAllowed() const override { return groupChat; }
    void setGroupChatAllowed(bool allowed) override { groupChat = allowed; }
    // Each value is recorded as the module message the core makes of it.
    void sendChatLine(int target, const ChatLineMessage& line) override {
        sends.append({ModuleSubtype::CHAT_LINE, target, line.encode()});
    }
    void sendGroupChatState(int target, bool allowed) override {
        sends.append({allowed ? ModuleSubtype::GROUP_CHAT_ALLOWED : ModuleSubtype::GROUP_CHAT_NOT_ALLOWED, target, {}});
    }
    void pushUrl(int target, const QString& address) override {
        sends.append({ModuleSubtype::URL_PUSH, target, HexTextPayload::encode(address)});
    }
    void sendKeyCombination(int target, int code) override {
        KeyCombinationMessage key;
        key.code = code;
        sends.append({ModuleSubtype::KEY_COMBINATION, target, key.encode()});
    }
    void setParticipantStatus(int id, int status) override {
        for (PanelParticipant& p : list)
            if (p.id == id)
                p.status = status;
    }
    void sendStatusChange(int target, int id, int status) override { statusSends.append({target, id, status}); }
    void renameParticipant(int id, const QString& name) override {
        for (PanelParticipant& p : list)
            if (p.id == id)
                p.name = name;
        renames.append({id, name});
    }
    void setParticipantColor(int id, const QColor& colour) override {
        colours[id] = colour;
        colourChanges.append(id);
    }
    void disconnectViewer(int id) override { disconnects.append(id); }
    void togglePause() override { paused = !paused; }
    void toggleRecording() override { recording = !recording; }
    void startRecording(const QString& folder) override {
        recording = true;
        calls.append(QStringLiteral("record in ") + folder);
    }
    void stopRecording() override {
        recording = false;
        calls.append(QStringLiteral("record stop"));
    }
    QString recorderFolder() const override { return QStringLiteral("/recordings/"); }
    void toggleSessionLock() override { locked = !locked; }
    void setViewerStretched(bool on) override { stretched = on; }
    void endSession() override { ++ends; }
    void grantRemoteControl(int id) override { calls.append(QStringLiteral("grant %1").arg(id)); }
    void stopRemoteControl(int id) override { calls.append(QStringLiteral("stop %1").arg(id)); }
    void requestRemoteControl() override { calls.append(QStringLiteral("request")); }
    void requestPresenterSwitch(int id) override { calls.append(QStringLiteral("switch %1").arg(id)); }
    void cancelPresenterSwitch() override { calls.append(QStringLiteral("cancel switch")); }
    void quickStartSession() override { calls.append(QStringLiteral("quick start")); }
    void clearPresenterFlag() override {
        presenter = false;
        calls.append(QStringLiteral("presenter flag cleared"));
    }
    void askText(const QString& label, const QString& initial, std::function<void(bool, QString)> done) override {
        textQuestions.append(label + QLatin1Char('|') + initial);
        textAnswers.append(std::move(done));
    }
    void askColor(const QColor& initial, std::function<void(QColor)> done) override {
        (void)initial;
        colourAnswers.append(std::move(done));
    }

    // Adds a participant (id, name, flags) and returns it for further changes.
    PanelParticipant& add(int id, const QString& name, bool isPresenter = false, bool isOrganizer = false) {
        PanelParticipant p;
        p.id = id;
        p.name = name;
        p.isPresenter = isPresenter;
        p.isOrganizer = isOrganizer;
        p.canChat = p.canUrlPush = p.canPresenter = p.canRemoteControl = p.participantFlag = true;
        p.color = QColor(0, 0, 255);
        list.append(p);
        return list.last();
    }
    PanelParticipant* find(int id) {
        for (PanelParticipant& p : list)
            if (p.id == id)
                return &p;
        return nullptr;
    }
    void removeId(int id) {
        for (int i = 0; i < list.size(); ++i)
            if (list[i].id == id) {
                list.removeAt(i);
                return;
            }
    }
    QList<RoutedSend> sendsOf(int subtype) const {
        QList<RoutedSend> out;
        for (const RoutedSend& s : sends)
            if (s.subtype == subtype)
                out.append(s);
        return out;
    }

    QList<PanelParticipant> list;
    int ownId = 1;
    bool presenter = true, viewer = false, organizer = false;
    int organizerIdValue = 0;
    int holderOverride = 0;
    bool switchPending = false;
    int direction = 0;
    bool automatic = false;
    QString sid = QStringLiteral("123456789");
    QString login = QStringLiteral("http://login.velmio.test/session");
    QString join = QStringLiteral("https://join.velmio.test");
    QMap<int, QColor> colours;
    QMap<Feature, bool> features;
    bool paused = false, recording = false, locked = false, stretched = false, groupChat = true;
    int ends = 0;
    QList<RoutedSend> sends;
    struct Status {
        int target, id, status;
    };
    QList<Status> statusSends;
    QList<QPair<int, QString>> renames;
    QList<int> colourChanges;
    QList<int> disconnects;
    QStringList calls;
    QStringList textQuestions;
    QList<std::function<void(bool, QString)>> textAnswers;
    QList<std::function<void(QColor)>> colourAnswers;
};

} // namespace velmio::test
