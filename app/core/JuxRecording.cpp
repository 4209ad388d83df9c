// The controller's recording commands: the one SessionRecorder of the run, offered every
// message by the session driver and both engines, started and stopped from the session tool
// bar, the tray and a profile that records every session.

#include "app/core/ConfigurationManager.h"
#include "app/core/Jux.h"
#include "app/core/SettingsKeys.h"

namespace velmio {

void Jux::startRecording(const QString& folder) {
    QString target = folder;
    if (target.isEmpty())
        target = m_recorder.outputDirectory();
    if (target.isEmpty()) {
        target = ConfigurationManager::defaultRecordingsFolder();
        m_config.setRecorderFolder(target);
        m_config.setString(QString::fromLatin1(SettingsKeys::RECORDER_FOLDER), target);
        if (target.isEmpty())
            return;
    }
    if (!m_recorder.setOutputDirectory(target))
        log("the recordings folder %s cannot be created", target.toUtf8().constData());
    if (!m_recorder.start())
        log("the recording could not begin in %s", target.toUtf8().constData());
}

void Jux::stopRecording() {
    if (!m_recorder.stop(false))
        log("the recording could not be finished");
}

void Jux::toggleRecording() {
    if (m_recorder.isRecording())
        stopRecording();
    else
        startRecording(m_config.getString(QString::fromLatin1(SettingsKeys::SAVED_REC_LOCATION), QString()));
}

void Jux::prepareRecorder(const QString& sessionId) {
    m_recorder.stop(false);
    m_recorder.setSessionId(sessionId.toLatin1().constData());
    m_recorder.setProviderCommunicator(&m_presenter);
    m_recorder.setViewerCommunicator(&m_viewer);
    m_recorder.clearPending();
}

} // namespace velmio
