#include "app/core/handlers/RecordingCommands.h"

#include "app/core/settings/ConfigurationManager.h"
#include "app/core/settings/Settings.h"
#include "app/core/ui/ControllerOutlets.h"
#include "engine/presenter/ProviderCommunicator.h"
#include "engine/viewer/ViewerCommunicator.h"
#include "session/recorder/SessionRecorder.h"

namespace velmio {

bool RecordingCommands::isRecording() { return m_recorder.isRecording(); }

void RecordingCommands::start(const QString& folder) {
    QString target = folder;
    if (target.isEmpty())
        target = m_recorder.outputDirectory();
    if (target.isEmpty()) {
        target = ConfigurationManager::defaultRecordingsFolder();
        m_config.setRecorderFolder(target);
        m_config.set(Settings::RECORDER_FOLDER, target);
        if (target.isEmpty())
            return;
    }
    if (!m_recorder.setOutputDirectory(target))
        m_out.log("the recordings folder %s cannot be created", target.toUtf8().constData());
    if (!m_recorder.start())
        m_out.log("the recording could not begin in %s", target.toUtf8().constData());
}

void RecordingCommands::stop() {
    if (!m_recorder.stop(false))
        m_out.log("the recording could not be finished");
}

void RecordingCommands::toggle() {
    if (m_recorder.isRecording())
        stop();
    else
        start(m_config.get(Settings::SAVED_REC_LOCATION));
}

void RecordingCommands::prepare(const QString& sessionId) {
    m_recorder.stop(false);
    m_recorder.setSessionId(sessionId.toLatin1().constData());
    m_recorder.setProviderCommunicator(&m_presenter);
    m_recorder.setViewerCommunicator(&m_viewer);
    m_recorder.clearPending();
}

} // namespace velmio
