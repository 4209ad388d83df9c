#pragma once
// PanelId: the fixed number by which the main window finds each of its panels. The core
// names a panel by it when it asks for attention or blinking (a chat line, a status sign,
// a feature switched on); the panels carry theirs as Panel::id. Ids 2, 4, 6, 7, 8 and 10
// are looked up but no panel of this program has them: a lookup gives none.
//
// Constants; any thread.

namespace velmio {

enum class PanelId : int {
    ParticipantList = 0,
    AccountInformation = 2,
    JoinSession = 3,
    ProfileManager = 4,
    Settings = 5,
    StartSession = 6,
    Pause = 7,
    Zoom = 8,
    FileTransfer = 9,
    Scheduler = 10,
    ApplicationSelection = 11,
    Chat = 12,
    RemoteKeyboard = 14,
    Whiteboard = 15,
    SettingsViewer = 16,
    SessionSettings = 17,
    SessionToolbar = 18,
    CompanyLogo = 19,
    Controlbar = 20,
};

// The id as the panel framework's number.
constexpr int panelNumber(PanelId id) { return static_cast<int>(id); }

} // namespace velmio
