#pragma once
// TestScreenProducer: a screen source whose picture the test sets. It captures on any
// thread (no capture timer), can fail the next captures, can be told to keep quiet about
// size changes and what to report as changed (the whole frame by default). The shared area starts at a settable desktop
// origin.

#include "engine/presenter/IScreenProducer.h"

#include <mutex>
#include <optional>
#include <vector>

namespace velmio::test {

class TestScreenProducer : public IScreenProducer {
public:
    void setPicture(const VideoFrame& picture) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_picture.setPixels(picture.pixels.data, picture.width, picture.height);
    }
    void setOrigin(int left, int top) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_left = left;
        m_top = top;
    }
    void failNextCaptures(int n) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_failures = n;
    }
    // false: checkResolutionChange always answers false (as if the change went unnoticed).
    void setReportsResolutionChanges(bool on) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_reportChanges = on;
    }
    int captureCount() {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_captures;
    }
    // What the next captures report as changed (instead of the whole frame); nothing to go
    // back to the whole frame.
    void reportChanges(std::optional<std::vector<Rect>> changes) {
        std::lock_guard<std::mutex> guard(m_lock);
        m_changes = std::move(changes);
    }

    void initCapture(int) override {}
    void freeCapture() override {}
    bool checkResolutionChange() override {
        {
            std::lock_guard<std::mutex> guard(m_lock);
            if (!m_reportChanges)
                return false;
            if (m_frame.width == m_picture.width && m_frame.height == m_picture.height && m_frame.width > 0)
                return false;
        }
        capture(nullptr, 0);
        return true;
    }
    void setGrabMode(bool) override {}
    int width() override {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_frame.width;
    }
    int height() override {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_frame.height;
    }
    VideoFrame* capture(Array<Rect>* list, int) override {
        std::lock_guard<std::mutex> guard(m_lock);
        ++m_captures;
        if (list)
            list->setCount(0);
        if (m_failures > 0) {
            --m_failures;
            m_failed = true;
            return &m_frame;
        }
        m_failed = false;
        m_frame.setPixels(m_picture.pixels.data, m_picture.width, m_picture.height);
        if (list && m_changes) {
            for (const Rect& r : *m_changes)
                list->add(r);
        } else if (list) {
            list->add(Rect::fromSize(0, 0, m_frame.width, m_frame.height));
        }
        return &m_frame;
    }
    VideoFrame* lastFrame() override { return &m_frame; }
    bool captureFailed() override {
        std::lock_guard<std::mutex> guard(m_lock);
        return m_failed;
    }
    Rect sharedArea() override {
        std::lock_guard<std::mutex> guard(m_lock);
        return Rect::fromSize(m_left, m_top, m_picture.width, m_picture.height);
    }

private:
    std::mutex m_lock;
    VideoFrame m_picture;
    VideoFrame m_frame;
    int m_left = 0;
    int m_top = 0;
    int m_failures = 0;
    int m_captures = 0;
    bool m_failed = false;
    bool m_reportChanges = true;
    std::optional<std::vector<Rect>> m_changes;
};

} // namespace velmio::test
