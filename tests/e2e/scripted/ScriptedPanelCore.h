#pragma once
// ScriptedPanelCore: the panels' view of the controller in the scripted program, for the
// file-transfer widget the steps make when the program has no panel 9: participants, the
// transfer adapters and operations, and the request dialog through the controller's
// prompts. Everything else answers plainly. GUI thread.

#include "app/core/controller/Jux.h"
#include "app/core/session/ParticipantList.h"
#include "app/core/ui/IPrompts.h"
#include "app/panels/IPanelCore.h"
#include "app/widgets/IPromptSink.h"

namespace velmio::scripted {

class ScriptedPanelCore : public IPanelCore, public IPromptSink {
public:
    explicit ScriptedPanelCore(Jux& jux) : m_jux(jux) {}

    int sessionMode() const override { return m_jux.sessionMode(); }
    QString productName() const override { return QStringLiteral("Velmio"); }
    void joinSession(const QString&, const QString&, const QString&) override {}
    void cancelJoin() override {}
    void leaveSession() override {}
    void exitApplication() override {}
    QString screenName() const override { return m_jux.screenName(); }
    QString sessionPassword() const override { return QString(); }
    bool hasProfiles() const override { return true; }
    void loadProfiles() override {}
    void stopPanelBlinking(int) override {}
    bool showHelpBalloons() const override { return true; }
    bool isBalloonVisible(HelpBalloon) const override { return false; }
    void setBalloonVisible(HelpBalloon, bool) override {}
    QString companyLogoFile() const override { return QString(); }
    QPixmap presenterLogo() const override { return QPixmap(); }
    void askYesNo(const QString&, std::function<void(bool)> done) override { done(true); }
    IPromptSink& promptSink() override { return *this; }
    void showInformation(QWidget*, const QString&) override {}

    QList<PanelParticipant> participants() const override {
        QList<PanelParticipant> out;
        const ParticipantList& list = m_jux.participantList();
        for (int i = 0; i < list.count(); ++i)
            out.append(PanelParticipant::of(*list.at(i)));
        return out;
    }
    int ownParticipantId() const override { return m_jux.sessionDriver().ownPartyId(); }
    bool isPresenter() const override { return m_jux.isPresenter(); }
    bool isViewer() const override { return m_jux.isViewer(); }
    bool fileTransferFeature() const override { return true; }
    const FileSend* fileSend() override { return &m_jux.fileSend(); }
    const FileReceive* fileReceive() override { return &m_jux.fileReceive(); }
    void offerFiles(const QList<int>& participants, const QStringList& paths) override {
        Array<int> ids;
        for (int id : participants)
            ids.add(id);
        Array<QString> files;
        for (const QString& path : paths)
            files.add(path);
        m_jux.fileTransfer().offerFilesToParticipants(ids, files);
    }
    void answerFileRequest(int participant, const QString& folder, const Array<FileRequestInfo>& files,
                           bool accepted) override {
        m_jux.fileTransfer().answerFileRequest(participant, m_jux.screenName(), folder, files, accepted);
    }
    void cancelFileTransfers(int participant) override { m_jux.fileTransfer().cancelFileTransfers(participant); }
    void cancelAllFileTransfers() override { m_jux.fileTransfer().cancelAllFileTransfers(); }
    Ticket askFileRequest(int, const QString& name, const Array<FileRequestInfo>& files, const QString& folder,
                          std::function<void(FileRequestAnswer)> done) override {
        IPrompts* prompts = m_jux.prompts();
        if (!prompts) {
            done(FileRequestAnswer{false, folder, false});
            return 0;
        }
        return prompts->askFileRequest(name, files, folder, [done](bool accepted, QString chosen, bool always) {
            done(FileRequestAnswer{accepted, chosen, always});
        });
    }
    void withdrawQuestion(Ticket ticket) override {
        if (IPrompts* prompts = m_jux.prompts())
            prompts->withdraw(ticket);
    }

private:
    Jux& m_jux;
};

} // namespace velmio::scripted
