#pragma once
// FakePointerCover: a pointer cover held in memory for tests: it records where the overlay
// was placed, whether the cover shows and its cursor, and hands over the pointer events a
// test queued at the next takeEvents.

#include "platform/IPointerCover.h"

#include <optional>
#include <utility>
#include <vector>

namespace velmio {

class FakePointerCover : public IPointerCover {
public:
    void placeUnder(WindowId overlay, const std::vector<WindowId>& own) override {
        placedOverlay = overlay;
        placedUnder = own;
        ++placements;
    }
    void showCover(const Rect& a) override {
        shown = true;
        area = a;
    }
    void hideCover() override { shown = false; }
    bool isCoverShown() const override { return shown; }
    void setCoverCursor(const CursorImage& picture) override {
        cursorPicture = picture;
        cursorShape.reset();
    }
    void setCoverCursor(PointerShape shape) override {
        cursorPicture = CursorImage();
        cursorShape = shape;
    }
    int eventSource() const override { return -1; }
    void takeEvents(const std::function<void(const PointerEvent&)>& handle) override {
        std::vector<PointerEvent> events = std::move(queued);
        queued.clear();
        for (const PointerEvent& event : events)
            handle(event);
    }

    // A pointer event at (x, y) on the desktop, handed over at the next takeEvents.
    void queue(PointerEvent::Kind kind, int x, int y, unsigned button, unsigned buttons) {
        PointerEvent event;
        event.kind = kind;
        event.x = x;
        event.y = y;
        event.button = button;
        event.buttons = buttons;
        queued.push_back(event);
    }

    WindowId placedOverlay = 0;
    std::vector<WindowId> placedUnder;
    int placements = 0;
    bool shown = false;
    Rect area;
    CursorImage cursorPicture;
    std::optional<PointerShape> cursorShape;
    std::vector<PointerEvent> queued;
};

} // namespace velmio
