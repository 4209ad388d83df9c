#pragma once
// FakeCursorSource: a pointer whose shape and position the test sets. Any thread.

#include "platform/ICursorSource.h"

#include <mutex>

namespace velmio {

class FakeCursorSource : public ICursorSource {
public:
    void setCursor(const CursorImage& image);
    // While unavailable, currentCursor and cursorPosition fail.
    void setUnavailable(bool unavailable);
    void setPosition(int x, int y);

    bool currentCursor(CursorImage& image) override;
    bool cursorPosition(int& x, int& y) override;

private:
    std::mutex m_lock;
    CursorImage m_image;
    bool m_unavailable = false;
    int m_x = 0;
    int m_y = 0;
};

} // namespace velmio
