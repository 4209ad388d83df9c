#pragma once
// Helpers of the content-panel tests: a fake core that adds participants, file transfers,
// scripted questions and a curtain manager on fake windows to the panels' fake core.

#include "tests/support/PanelTestSupport.h"

#include "app/core/curtain/CurtainManager.h"
#include "app/core/session/ParticipantList.h"
#include "engine/presenter/DesktopMonitor.h"
#include "platform/fake/FakeScreen.h"
#include "platform/fake/FakeWindowSource.h"
#include "session/transfer/FileReceive.h"
#include "session/transfer/FileSend.h"
#include "tests/support/WaitUntil.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <map>
#include <memory>

namespace velmio::test {

struct OfferCall {
    QList<int> ids;
    QStringList paths;
};

struct AnswerCall {
    int participant = 0;
    QString folder;
    QStringList names;
    bool accepted = false;
};

struct FileQuestion {
    IPanelCore::Ticket ticket = 0;
    int participant = 0;
    QString name;
    QString folder;
    QStringList files;
    std::function<void(IPanelCore::FileRequestAnswer)> done;
};

class ContentCore : public FakePanelCore {
public:
    ContentCore() { mode = 1; }

    ParticipantInfo* addParticipant(int id, const QString& name, bool canTransfer = true) {
        auto* p = new ParticipantInfo(id, name);
        p->canFileTransfer = canTransfer;
        people.add(p);
        return p;
    }

    QList<PanelParticipant> participants() const override {
        QList<PanelParticipant> out;
        for (int i = 0; i < people.count(); ++i)
            out.append(PanelParticipant::of(*people.at(i)));
        return out;
    }
    int ownParticipantId() const override { return ownId; }
    bool isPresenter() const override { return presenter; }
    bool isViewer() const override { return viewer; }
    bool isPresenterInSession() const override { return presenterInSession; }
    bool fileTransferFeature() const override { return feature; }
    const FileSend* fileSend() override { return &send; }
    const FileReceive* fileReceive() override { return &receive; }
    void offerFiles(const QList<int>& ids, const QStringList& paths) override { offers.append({ids, paths}); }
    void answerFileRequest(int participant, const QString& folder, const Array<FileRequestInfo>& files,
                           bool accepted) override {
        AnswerCall a;
        a.participant = participant;
        a.folder = folder;
        for (int i = 0; i < files.count; ++i)
            a.names.append(files[i].name);
        a.accepted = accepted;
        answers.append(a);
    }
    void cancelFileTransfers(int participant) override { cancelled.append(participant); }
    void cancelAllFileTransfers() override { ++cancelledAll; }
    void askOpenFiles(const QString&, const QString& folder, const QString&,
                      std::function<void(QStringList)> done) override {
        openFilesFolder = folder;
        done(openFilesAnswer);
    }
    Ticket askFileRequest(int participant, const QString& name, const Array<FileRequestInfo>& files,
                          const QString& folder, std::function<void(FileRequestAnswer)> done) override {
        FileQuestion q;
        q.ticket = nextTicket++;
        q.participant = participant;
        q.name = name;
        q.folder = folder;
        for (int i = 0; i < files.count; ++i)
            q.files.append(files[i].name);
        q.done = std::move(done);
        questions_.push_back(q);
        return q.ticket;
    }
    void askColor(int rgb, std::function<void(bool, int)> done) override {
        colorAsked = rgb;
        done(colorAnswer >= 0, colorAnswer >= 0 ? colorAnswer : rgb);
    }
    void withdrawQuestion(Ticket ticket) override {
        withdrawn.append(ticket);
        for (auto it = questions_.begin(); it != questions_.end(); ++it)
            if (it->ticket == ticket) {
                questions_.erase(it);
                break;
            }
    }
    // Answers the oldest open file question.
    void answerQuestion(bool accepted, const QString& folder, bool always = false) {
        ASSERT_FALSE(questions_.empty());
        FileQuestion q = questions_.front();
        questions_.erase(questions_.begin());
        q.done(FileRequestAnswer{accepted, folder, always});
    }
    CurtainManager* curtainManager() override { return curtain.get(); }
    void setCurtainFlag(int row, bool value) override { flags[row] = value; }
    void updateWallpaper() override { ++wallpaperUpdates; }
    bool canHideWallpaper() const override { return wallpaperHideable; }
    void setCapturedAreaColor(int rgb) override { capturedColors.append(rgb); }
    void toggleCapturedMonitor(int n) override { toggledMonitors.append(n); }

    // The fake desktop becomes picture: one primary monitor of its size showing it. The
    // curtain's timer previews this desktop while the application selection is shown, so a
    // test that shows a preview of its own shows this picture: one of another shape would
    // move the rows below the preview between two measurements.
    void showDesktop(const VideoFrame& picture) {
        Array<MonitorGeometry> monitors;
        MonitorGeometry monitor;
        monitor.geometry = Rect::fromSize(0, 0, picture.width, picture.height);
        monitor.primary = true;
        monitors.add(monitor);
        screen.setMonitors(monitors);
        screen.scriptImage(picture);
    }

    // A curtain manager over fake windows (not started).
    void makeCurtain() {
        curtain = std::make_unique<CurtainManager>(windows, desktop);
        curtain->setOwnProcess(4242);
        CurtainManager::Choices choices; // the desktop, taskbar, wallpaper and own windows hidden
        choices.newApplicationsShared = false;
        curtain->init(choices);
    }

    ParticipantList people;
    int ownId = 1;
    bool presenter = true, viewer = false, presenterInSession = true, feature = true;
    FileSend send;
    FileReceive receive;
    QList<OfferCall> offers;
    QList<AnswerCall> answers;
    QList<int> cancelled;
    int cancelledAll = 0;
    QStringList openFilesAnswer;
    QString openFilesFolder;
    std::vector<FileQuestion> questions_;
    Ticket nextTicket = 1;
    QList<Ticket> withdrawn;
    int colorAsked = -1;
    int colorAnswer = -1;
    std::map<int, bool> flags;
    int wallpaperUpdates = 0;
    bool wallpaperHideable = true;
    QList<int> capturedColors;
    QList<int> toggledMonitors;
    FakeWindowSource windows;
    FakeScreen screen;
    DesktopMonitor desktop{screen, screen};
    std::unique_ptr<CurtainManager> curtain;
};

// An offer of files named name with sizes, as the receive adapter hands it over (a heap
// array the receiver deletes).
inline Array<FileRequestInfo>* offered(const QList<QPair<QString, int64_t>>& files) {
    auto* list = new Array<FileRequestInfo>;
    list->setCapacity(static_cast<int>(files.size()));
    for (const auto& f : files) {
        FileRequestInfo info;
        info.name = f.first;
        info.path = QStringLiteral("/remote");
        info.size = f.second;
        list->add(info);
    }
    return list;
}

} // namespace velmio::test
