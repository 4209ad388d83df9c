#include "session/transfer/FileTransferDispatcher.h"

#include "foundation/text/TextHelpers.h"
#include "session/transfer/FileNaming.h"
#include "session/transfer/FileTransferXml.h"
#include "session/wire/IRoutedSender.h"
#include "session/wire/RoutedXml.h"
#include "session/wire/SessionCodes.h"

#include <utility>
#include <vector>

namespace velmio {

FileTransferDispatcher::FileTransferDispatcher(IRoutedSender& sender) : m_sender(sender) {
    m_send.setSender(&sender);
    m_receive.setCommunicator(&sender);
}

FileTransferDispatcher::~FileTransferDispatcher() { m_send.stop(true); }

void FileTransferDispatcher::setListeners(IFileSend* send, IFileReceive* receive) {
    m_send.setListener(send);
    m_receive.setListener(receive);
}

void FileTransferDispatcher::startThread() { m_send.start(&m_sender); }

void FileTransferDispatcher::onFileMessage(int senderId, int subtype, const char* payload, int length) {
    if (length < 0)
        return;
    switch (subtype) {
    case RoutedSubtype::FILE_OFFER: {
        if (!m_receive.admitOffer(senderId, length))
            break; // a participant past its bounds: not read, not answered
        Array<FileRequestInfo> files;
        if (FileTransferXml::parseOffer(payload, length, files) && !m_receive.onFileOffer(senderId, files))
            sendAnswers(senderId, m_ownName ? m_ownName() : QString(), QString(), files, false, MaxDeclinedOnArrival);
        break;
    }
    case RoutedSubtype::FILE_ACCEPTED:
        if (auto answer = FileTransferXml::parseAnswer(payload, length))
            m_send.addFile(senderId, answer->pathFileName, answer->saveFileName);
        break;
    case RoutedSubtype::FILE_DECLINED:
        if (auto answer = FileTransferXml::parseAnswer(payload, length))
            m_send.onFileDeclined(senderId, answer->pathFileName, answer->screenName);
        break;
    case RoutedSubtype::FILE_READY:
        m_send.onReceiverReady(senderId);
        break;
    case RoutedSubtype::FILE_INFO: {
        auto header = FileTransferXml::parseFileHeader(payload, length);
        m_receive.onFileInfo(senderId, header ? &*header : nullptr);
        break;
    }
    case RoutedSubtype::FILE_CHUNK:
        m_receive.onChunk(senderId, payload, length);
        break;
    case RoutedSubtype::FILE_END:
        m_receive.onEndOfFile(senderId);
        break;
    case RoutedSubtype::TRANSFERS_ENDED: {
        auto type = RoutedXml::parseTransfersEnded(payload, length);
        if (!type)
            break;
        type->toUpper();
        if (*type == RoutedXml::TransfersReceiving)
            m_receive.endParticipant(senderId);
        else if (*type == RoutedXml::TransfersSending)
            m_send.endParticipant(senderId);
        break;
    }
    case RoutedSubtype::FILE_RESUME_REQUEST:
        m_receive.sendResumeResponse(senderId);
        break;
    case RoutedSubtype::FILE_RESUME_RESPONSE:
        if (auto response = FileTransferXml::parseResumeResponse(payload, length))
            m_send.onResumeResponse(senderId, *response);
        break;
    default:
        break;
    }
}

void FileTransferDispatcher::onParticipantLeft(int participantId) {
    m_receive.closeOffer(participantId);
    m_send.forgetOffers(participantId);
    m_send.endParticipant(participantId);
    m_receive.endParticipant(participantId);
}

void FileTransferDispatcher::onReconnected() {
    m_send.requestResume();
    m_receive.sendAllResumeResponses();
}

void FileTransferDispatcher::offerFiles(int participant, const Array<QString>& paths) {
    m_send.sendFileList(participant, paths);
}

void FileTransferDispatcher::offerFilesToParticipants(const Array<int>& participants, const Array<QString>& paths) {
    m_send.sendFileListToMany(participants, paths);
}

void FileTransferDispatcher::answerFileRequest(int participant, const QString& ownName, const QString& folder,
                                               const Array<FileRequestInfo>& files, bool accepted) {
    sendAnswers(participant, ownName, folder, files, accepted, files.count);
    m_receive.closeOffer(participant);
}

void FileTransferDispatcher::sendAnswers(int participant, const QString& ownName, const QString& folder,
                                         const Array<FileRequestInfo>& files, bool accepted, int maxFiles) {
    QString saveFolder = folder;
    if (!saveFolder.endsWith(QLatin1Char('/')))
        saveFolder += QLatin1Char('/');
    // Every accepted file is added before the first answer goes: the sender starts on the
    // first acceptance, and the receiving side's totals must count the whole set by then.
    std::vector<std::pair<int, String>> answers;
    for (const FileRequestInfo& file : files) {
        if (static_cast<int>(answers.size()) >= maxFiles)
            break;
        QString name = FileNaming::safeBaseName(file.name);
        FileTransferXml::Answer answer;
        answer.fileName = file.name;
        answer.pathFileName = file.path.endsWith(QLatin1Char('\\')) ? file.path + file.name
                                                                    : file.path + QLatin1Char('\\') + file.name;
        answer.saveFileName = saveFolder + name;
        answer.screenName = ownName;
        answer.fileTime = timestampToString(file.time);
        bool accept = accepted && !name.isEmpty() &&
                      m_receive.addFile(participant, name, file.size, answer.saveFileName, file.time);
        answers.emplace_back(accept ? RoutedSubtype::FILE_ACCEPTED : RoutedSubtype::FILE_DECLINED,
                             FileTransferXml::answer(answer));
    }
    // In one run: the driver thread's acknowledgement of the first announced file must not
    // go out between them.
    m_receive.sendAnswers(participant, answers);
}

void FileTransferDispatcher::cancelFileTransfers(int participant) {
    m_send.forgetOffers(participant);
    m_send.endParticipant(participant);
    m_receive.endParticipant(participant);
}

void FileTransferDispatcher::cancelAllFileTransfers() {
    m_receive.closeAllOffers();
    m_send.cancelAll();
    m_receive.cancelAll();
}

} // namespace velmio
