#include "app/core/listeners/ViewerEventListener.h"

#include <QByteArray>

namespace velmio {

void ViewerEventListener::onSessionReserved(const char* sessionXml) {
    auto event = std::make_unique<ControllerEvent>(EventType::SessionReserved);
    event->carry(QByteArray(sessionXml ? sessionXml : ""));
    post(std::move(event));
}

void ViewerEventListener::onScreenReceived(bool first) {
    if (first)
        post(EventType::FirstScreenReceived);
}

void ViewerEventListener::onFileListReceived(const QStringList& files) {
    auto event = std::make_unique<ControllerEvent>(EventType::FilesDropped);
    event->carry(files);
    post(std::move(event));
}

} // namespace velmio
