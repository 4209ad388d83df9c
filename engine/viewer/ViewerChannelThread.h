#pragma once
// ViewerChannelThread: the viewer's channel threads on the life cycle both engines share
// (ChannelThread: the relay states, startRelay and stopRelay with their deadlines, the loop
// that catches and logs what a step throws). What the viewer adds:
// - a channel without work of its own at a change of state need not override doStarting
//   or doStopping: these move the state on by themselves (starting to relaying, stopping
//   to idle); an override calls them last;
// - when the thread ends (a stop request), it reports itself idle;
// - the destructor stops and joins the thread.

#include "engine/protocol/ChannelThread.h"

namespace velmio {

class ViewerChannelThread : public ChannelThread {
public:
    // prefix starts every log line ("VIEWER SCREEN:  "); a literal, not copied.
    explicit ViewerChannelThread(const char* prefix);
    // Stops and joins the thread.
    ~ViewerChannelThread() override;

protected:
    // Called on the channel's thread.
    void doStarting() override;
    void doStopping() override;
    void threadEnds() override;
};

} // namespace velmio
