#include "engine/viewer/ViewerChannelThread.h"

namespace velmio {

ViewerChannelThread::ViewerChannelThread(const char* prefix) : ChannelThread(prefix) {}

ViewerChannelThread::~ViewerChannelThread() { stop(true); }

void ViewerChannelThread::doStarting() { moveState(Starting, Relaying); }

void ViewerChannelThread::doStopping() { moveState(Stopping, Idle); }

void ViewerChannelThread::threadEnds() { resetRelayState(); }

} // namespace velmio
