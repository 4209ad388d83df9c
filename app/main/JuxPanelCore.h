#pragma once
// JuxPanelCore: the panels' view of the controller (IPanelCore) over the application
// object and its controller; questions and refused entries go through the controller's
// prompt interface. GUI thread only.

#include "app/panels/IPanelCore.h"
#include "app/widgets/IPromptSink.h"

namespace velmio {

class Application;

class JuxPanelCore : public IPanelCore, public IPromptSink {
public:
    explicit JuxPanelCore(Application& app) : m_app(app) {}

    int sessionMode() const override;
    QString productName() const override;
    void joinSession(const QString& sessionId, const QString& password, const QString& screenName) override;
    void cancelJoin() override;
    void leaveSession() override;
    void quickStartSession() override;
    void clearPresenterFlag() override;
    void exitApplication() override;
    QString screenName() const override;
    QString sessionPassword() const override;
    bool hasProfiles() const override;
    void loadProfiles() override;
    void stopPanelBlinking(int panelId) override;
    bool showHelpBalloons() const override;
    bool isBalloonVisible(HelpBalloon balloon) const override;
    void setBalloonVisible(HelpBalloon balloon, bool visible) override;
    QString companyLogoFile() const override;
    QPixmap presenterLogo() const override;
    void askYesNo(const QString& text, std::function<void(bool yes)> done) override;
    IPromptSink& promptSink() override { return *this; }
    void showInformation(QWidget* parent, const QString& text) override;

    // Content panels.
    int ownParticipantId() const override;
    bool isPresenter() const override;
    bool isViewer() const override;
    bool isPresenterInSession() const override;
    bool fileTransferFeature() const override;
    const FileSend* fileSend() override;
    const FileReceive* fileReceive() override;
    void offerFiles(const QList<int>& participants, const QStringList& paths) override;
    void answerFileRequest(int participant, const QString& folder, const Array<FileRequestInfo>& files,
                           bool accepted) override;
    void cancelFileTransfers(int participant) override;
    void cancelAllFileTransfers() override;
    void askOpenFiles(const QString& caption, const QString& folder, const QString& filter,
                      std::function<void(QStringList)> done) override;
    Ticket askFileRequest(int participant, const QString& participantName, const Array<FileRequestInfo>& files,
                          const QString& folder, std::function<void(FileRequestAnswer)> done) override;
    void askColor(int rgb, std::function<void(bool, int)> done) override;
    void withdrawQuestion(Ticket ticket) override;
    ICurtainControls* curtainManager() override;
    void setCurtainFlag(int row, bool value) override;
    void updateWallpaper() override;
    bool canHideWallpaper() const override;
    void retranslateCoreTexts() override;
    void setCapturedAreaColor(int rgb) override;
    void toggleCapturedMonitor(int n) override;
    // The session panels' view of the participant list, roles and session.
    QList<PanelParticipant> participants() const override;
    std::optional<PanelParticipant> participant(int id) const override;
    int participantCount() const override;
    int presenterId() const override;
    // The participant records copied for the panels so far (participants() copies every
    // record of the list): what the panels' view of the list has cost.
    long long recordsCopied() const { return m_recordsCopied; }
    bool isOrganizer() const override;
    int organizerId() const override;
    int remoteControlHolderId() const override;
    bool presenterSwitchPending() const override;
    int initialViewingDirection() const override;
    bool autoSessionStarted() const override;
    QString sessionId() const override;
    QString loginAddress() const override;
    QString joinAddress() const override;
    QColor participantColor(int id) const override;
    bool sessionFeature(Feature feature) const override;
    bool transmissionPaused() const override;
    bool isRecording() const override;
    bool sessionLocked() const override;
    bool viewerStretched() const override;
    bool groupChatAllowed() const override;
    void setGroupChatAllowed(bool allowed) override;
    void sendChatLine(int targetId, const ChatLineMessage& line) override;
    void sendGroupChatState(int targetId, bool allowed) override;
    void pushUrl(int targetId, const QString& address) override;
    void sendKeyCombination(int targetId, int code) override;
    void setParticipantStatus(int id, int status) override;
    void sendStatusChange(int targetId, int participantId, int status) override;
    void renameParticipant(int id, const QString& name) override;
    void setParticipantColor(int id, const QColor& colour) override;
    void disconnectViewer(int id) override;
    void togglePause() override;
    void toggleRecording() override;
    void startRecording(const QString& folder) override;
    void stopRecording() override;
    QString recorderFolder() const override;
    void toggleSessionLock() override;
    void setViewerStretched(bool stretched) override;
    void endSession() override;
    void grantRemoteControl(int viewerId) override;
    void stopRemoteControl(int participantId) override;
    void requestRemoteControl() override;
    void requestPresenterSwitch(int participantId) override;
    void cancelPresenterSwitch() override;
    void askText(const QString& label, const QString& initial, std::function<void(bool, QString)> done) override;
    void askColor(const QColor& initial, std::function<void(QColor)> done) override;

    // Where stopPanelBlinking goes (the program's blinking manager).
    void setStopBlinking(std::function<void(int)> stop) { m_stopBlinking = std::move(stop); }
    // Where hasCompositingManager asks (the desktop's window shell); none: no compositing.
    void setCompositingQuery(std::function<bool()> query) { m_compositing = std::move(query); }
    bool hasCompositingManager() const override { return m_compositing && m_compositing(); }

private:
    Application& m_app;
    mutable long long m_recordsCopied = 0;
    std::function<void(int)> m_stopBlinking;
    std::function<bool()> m_compositing;
};

} // namespace velmio
