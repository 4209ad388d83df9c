#pragma once
// SharedCurtain: the curtain that shares everything (nothing is covered, every point and
// key may be used remotely), with the preview listeners kept under their own lock. It
// serves until the curtain manager takes its place. Thread-safe as ICurtain asks.

#include "app/core/curtain/ICurtain.h"

#include <mutex>
#include <vector>

namespace velmio {

class SharedCurtain : public ICurtain {
public:
    void applyCurtain(VideoFrame&, Array<Rect>&) override {}
    bool isPointShared(int, int) override { return true; }
    bool isKeyInputShared() override { return true; }
    void addAlwaysVisibleWindow(WindowId) override {}
    void removeAlwaysVisibleWindow(WindowId) override {}

    void addPreviewListener(PreviewListener* listener) override;
    void removePreviewListener(PreviewListener* listener) override;
    void previewFrame(const VideoFrame& frame) override;

private:
    std::mutex m_listenerLock;
    std::vector<PreviewListener*> m_listeners;
};

} // namespace velmio
