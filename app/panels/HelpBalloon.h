#pragma once
// HelpBalloon: the help balloons of this program's panels. Each one's "still shown" flag is
// a setting the core keeps; a panel names its balloon by this value, never by a key.
//
// Constants; GUI thread.

namespace velmio {

enum class HelpBalloon {
    None,
    JoinSession,
    SessionInfo,
    ApplicationSelection,
    FileTransfer,
    RemoteKeyboard,
    Whiteboard
};

} // namespace velmio
