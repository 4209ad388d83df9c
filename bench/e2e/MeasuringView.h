#pragma once
// MeasuringView: the viewer window as the benchmark's decoding viewer sees it. It passes
// every call on to the real window (ViewerDlg) and watches the decoder's output on the way:
// each frame that drew at least one box is an update, and when a frame is complete the
// stamp along the top edge tells how long ago the scene drew that picture.
//
// Threads: as IViewerView (the decoder calls come from the viewer's screen thread); the
// figures are read by another thread under the lock.

#include "StampMarker.h"

#include "engine/viewer/IViewerView.h"

#include <cstdint>
#include <mutex>
#include <vector>

namespace velmio::bench {

class MeasuringView : public IViewerView {
public:
    // window: the real view, not owned.
    explicit MeasuringView(IViewerView& window) : m_window(window) {}

    // Updates, latencies and decoding times of the updates (microseconds; from the frame's
    // arrival to its last box drawn) since the last call; clears them.
    void take(int* updates, std::vector<uint32_t>* latencies, std::vector<uint32_t>* decoding);
    int totalUpdates();

    // IDecoderListener
    void onScreenSize(int width, int height) override { m_window.onScreenSize(width, height); }
    void drawBox(const VideoFrame& box, int x, int y, int w, int h) override;
    void endBoxes() override { m_window.endBoxes(); }
    void onFrameDecoded() override { m_window.onFrameDecoded(); }
    void flushUpdate() override;

    // IViewerView
    void setCommunicator(ViewerCommunicator* engine) override { m_window.setCommunicator(engine); }
    void clearScreen() override { m_window.clearScreen(); }
    void refresh() override { m_window.refresh(); }
    void onRelayStarted() override {
        m_stamp.reset();
        m_window.onRelayStarted();
    }
    void onSessionEnded() override { m_window.onSessionEnded(); }
    void setUnavailableText(const QString& text) override { m_window.setUnavailableText(text); }
    void setCaptureFailed(bool failed) override { m_window.setCaptureFailed(failed); }
    void onMouseInfo(int x, int y, int cursorHandle, bool remoteInput) override {
        m_window.onMouseInfo(x, y, cursorHandle, remoteInput);
    }
    void onCursorShape(int cursorHandle, const char* bytes, int length) override {
        m_window.onCursorShape(cursorHandle, bytes, length);
    }
    void setPresenterId(int id, bool flag) override { m_window.setPresenterId(id, flag); }
    void clearCursorShapes() override { m_window.clearCursorShapes(); }
    void beginFrame() override {
        m_frameStart = StampMarker::nowMicros();
        m_window.beginFrame();
    }
    void blankPicture() override {
        m_stamp.blanked();
        m_window.blankPicture();
    }

private:
    IViewerView& m_window;
    // The screen thread's own.
    StampReader m_stamp;
    uint32_t m_lastStamp = 0;
    bool m_drew = false;
    uint32_t m_frameStart = 0;
    // Shared with the reader.
    std::mutex m_lock;
    int m_updates = 0;
    int m_totalUpdates = 0;
    std::vector<uint32_t> m_latencies;
    std::vector<uint32_t> m_decoding;
};

} // namespace velmio::bench
