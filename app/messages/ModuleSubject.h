#pragma once
// ModuleSubject: whom a module message is about, as its payload names it: the participant
// whose status, name, colour or remote control it sets (0: nobody), and whether it stops
// remote control. The sender policy weighs it against the sender (ModuleSenderPolicy).
//
// A plain value; any thread.

namespace velmio {

struct ModuleSubject {
    int participantId = 0;
    bool stop = false;
};

} // namespace velmio
