#pragma once
// ControllerEventTable: which family of handlers the controller hands each event type to.
// The events module messages become take the family their kinds name (ModuleKindTable);
// the others are listed here, one entry each. A type without a family (60, and every number
// in neither table) is dropped unhandled; its payload goes with the record. Pure; any thread.

namespace velmio {

class ControllerEventTable {
public:
    enum Family : int {
        NoFamily = 0,
        Session,       // starting, joining, connection loss and the other lifecycle events
        Participants,  // participants, roles, presenter switch, the session's own messages
        RemoteControl, // remote control and key combinations
        Content,       // chat, names, colours, the whiteboard, settings, previews, credentials
        Program,       // the request worker, click pointers, locks, time information, terminate
    };

    struct Entry {
        int type;
        Family family;
    };

    // The events no module message becomes, with their families.
    static const Entry* begin();
    static const Entry* end();

    static Family familyOf(int type);
};

} // namespace velmio
