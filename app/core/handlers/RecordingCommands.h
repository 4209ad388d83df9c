#pragma once
// RecordingCommands: the controller's recording commands: the one SessionRecorder of the
// run, offered every message by the session driver and both engines, started and stopped
// from the session tool bar, the tray and a profile that records every session.
//
// GUI thread only. A recording that cannot begin or end is logged; nothing throws.

#include <QString>

namespace velmio {

class ConfigurationManager;
class ControllerOutlets;
class ProviderCommunicator;
class SessionRecorder;
class ViewerCommunicator;

class RecordingCommands {
public:
    RecordingCommands(SessionRecorder& recorder, ConfigurationManager& config, ProviderCommunicator& presenter,
                      ViewerCommunicator& viewer, ControllerOutlets& out)
        : m_recorder(recorder), m_config(config), m_presenter(presenter), m_viewer(viewer), m_out(out) {}

    bool isRecording();
    // Starts recording into folder; an empty folder: the recorder's own, else the default
    // recordings folder (then stored as RECORDER_FOLDER).
    void start(const QString& folder);
    void stop();
    // Stops a recording, else starts one in the folder of the settings (SAVED_REC_LOCATION).
    void toggle();
    // A session begins: any recording ends, the recorder learns the session id (its digits
    // name the file) and both engines, and forgets the cursor shapes of the last session.
    void prepare(const QString& sessionId);

private:
    SessionRecorder& m_recorder;
    ConfigurationManager& m_config;
    ProviderCommunicator& m_presenter;
    ViewerCommunicator& m_viewer;
    ControllerOutlets& m_out;
};

} // namespace velmio
