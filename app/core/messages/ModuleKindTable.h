#pragma once
// ModuleKindTable: every kind of module message this program knows, one row each: its code
// and the codec of its payload (the kind's ModuleSubtype), who may send it
// (ModuleSenderPolicy's rule), which role handles it, and what it becomes: the controller
// event that carries its decoded value to the GUI thread (with the handler family that
// event goes to and what a and b carry), or a step the role's listener takes at once on the
// session driver's thread. A kind the table does not name is refused, from anyone, in both
// roles; a kind a role does not handle is dropped by that role.
//
// Adding a kind: its ModuleSubtype (code and codec), its row here, the event it becomes
// (ControllerEventType.h) and that event's handler.
//
// Each row also bounds the kind's payload (Row::maxPayload): the session driver drops a
// message beyond it before inflating more of it (SessionCommunicator::setModulePayloadLimit).
//
// Constant data and pure functions; any thread. Nothing is thrown.

#include "app/core/messages/ControllerEventTable.h"
#include "app/messages/ModuleSenderPolicy.h"

#include <cstdint>
#include <span>

namespace velmio {

class ControllerEvent;
class ModulePayloadCodec;

class ModuleKindTable {
public:
    // Which roles handle a kind.
    enum Roles : int { NoRole = 0, Presenter = 1, Viewer = 2, BothRoles = Presenter | Viewer };
    // What the role's listener does at once, on the session driver's thread, instead of
    // queueing an event.
    enum class AtOnce {
        No,
        TakeClipboard,   // the text goes to the clipboard (ClipboardSync)
        AnswerGroupChat, // '>' or '?' goes back to the sender
    };

    struct Row {
        int code = 0;
        const ModulePayloadCodec* codec = nullptr;
        // The largest payload received: a longer message is dropped before more of it is
        // inflated (what the receiver keeps of the kind, with room to spare).
        int maxPayload = 0;
        ModuleSenderPolicy::Rule sender = ModuleSenderPolicy::Rule::Anyone;
        int roles = NoRole;
        AtOnce atOnce = AtOnce::No;
        int event = 0; // the controller event (EventType); 0 with AtOnce or for no role
        ControllerEventTable::Family family = ControllerEventTable::NoFamily;
        // What a and b of the event carry (null: nothing), given the payload's length.
        void (*numbers)(ControllerEvent& event, int length) = nullptr;

        bool handledBy(bool presenter) const { return (roles & (presenter ? Presenter : Viewer)) != 0; }
    };

    static std::span<const Row> rows();
    // The kind's row; null for a code the table does not name.
    static const Row* find(int code);
    // The family of a controller event that module messages become (NoFamily for an event
    // no kind becomes).
    static ControllerEventTable::Family familyOfEvent(int eventType);
    // The kind a record of that event type with these numbers was made of: the one kind that
    // becomes it, or, where two kinds become the same event, the one a names; 0 for an event
    // no kind becomes.
    static int kindOfEvent(int eventType, int64_t a);

    // The largest payload of the kind; 0 for a code the table does not name.
    static int maxPayload(int code);
    // Whether a client in that role acts on the kind.
    static bool isHandled(int code, bool presenter);
    // Whether sender may send a message of the kind; about is whom its payload names.
    // False for a code the table does not name and for every message without a sender.
    static bool accepts(int code, int sender, const ModuleSenderPolicy::Roles& roles, ModuleSubject about);
    static bool accepts(int code, int sender, const ModuleSenderPolicy::Roles& roles, int aboutId, bool stop) {
        return accepts(code, sender, roles, ModuleSubject{aboutId, stop});
    }
};

} // namespace velmio
