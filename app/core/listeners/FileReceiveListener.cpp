#include "app/core/listeners/FileReceiveListener.h"

#include "app/core/events/ControllerEventType.h"
#include "session/transfer/FileReceive.h"

namespace velmio {

FileReceiveListener::FileReceiveListener(FileReceive& adapter,
                                         std::function<bool(std::unique_ptr<ControllerEvent>)> post,
                                         std::function<bool(int, int64_t)> admit)
    : m_adapter(adapter), m_post(std::move(post)), m_admit(std::move(admit)) {}

bool FileReceiveListener::admitsOffer(int participant, int64_t bytes) {
    return !m_admit || m_admit(participant, bytes);
}

int64_t FileReceiveListener::sizeOf(const Array<FileRequestInfo>& files) {
    int64_t bytes = 0;
    for (const FileRequestInfo& file : files)
        bytes += static_cast<int64_t>(sizeof(FileRequestInfo)) + 2 * (file.name.size() + file.path.size());
    return bytes;
}

bool FileReceiveListener::offerReceived(int participant, const Array<FileRequestInfo>& files) {
    auto event = std::make_unique<ControllerEvent>(EventType::FileOffer, 0, 0, participant);
    event->bytes = sizeOf(files);
    event->carry(Array<FileRequestInfo>(files));
    return m_post && m_post(std::move(event));
}

void FileReceiveListener::fileRequest(int participant, Array<FileRequestInfo>* files) {
    m_adapter.fileRequest(participant, files);
}

void FileReceiveListener::receiveTransferStarted(int participant) { m_adapter.receiveTransferStarted(participant); }

void FileReceiveListener::receivefilesCanceledForUser(int participant) {
    m_adapter.receivefilesCanceledForUser(participant);
}

void FileReceiveListener::receiveTotalProgressUpdate(int participant, int fileCount, const QString& currentFile,
                                                     int activeFiles, int totalPercent, int filePercent) {
    m_adapter.receiveTotalProgressUpdate(participant, fileCount, currentFile, activeFiles, totalPercent, filePercent);
}

void FileReceiveListener::receiveTransferCompleted(int participant) { m_adapter.receiveTransferCompleted(participant); }

} // namespace velmio
