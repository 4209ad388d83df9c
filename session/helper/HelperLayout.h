#pragma once
// Not placed in this configuration: X11 has no secure desktop, so no helper service runs to talk to.
// HelperLayout: the layouts inside the helper-service mappings, written and read with their
// bounds checked. Every reader takes each length or count from the mapping once and checks
// it against the mapping's capacity before using it, so a malformed or changing mapping can
// never make it read outside the view.
//
// Start hand-over (written by the client): L1 (2 bytes, big-endian): byte length of the
// program path with its terminating NUL character; the path in UTF-16LE with the NUL;
// L2 (2 bytes, big-endian): byte length of the command line; the command line in UTF-16LE.
//
// Input replay (written by the client): bits 16-23 of the event count (1 byte), bits 0-7
// (1 byte), then 16 bytes per event exactly as in the input batch message (code 24). A mapping
// carries at most MaxBatchEvents events, so the two count bytes always say the true count.
//
// Screen capture (written by the service): width and height (2 bytes each, big-endian), then
// width x height pixels of 32 bits (0x00RRGGBB) in the machine's byte order, rows top first.
//
// Thread-safe functions; nothing is owned.

#include "foundation/pixels/VideoFrame.h"

#include <QString>

namespace velmio {

class HelperLayout {
public:
    static constexpr int EventSize = 16;
    static constexpr int MaxBatchEvents = 255;
    static constexpr int CaptureHeaderSize = 4;

    // False (nothing written) when the record does not fit the capacity or a length does not
    // fit its two bytes.
    static bool writeStartRequest(unsigned char* view, int capacity, const QString& programPath,
                                  const QString& commandLine);
    // False for a length beyond the capacity, an odd length, or a path without its NUL.
    static bool readStartRequest(const unsigned char* view, int capacity, QString* programPath, QString* commandLine);

    // The most events one mapping of this capacity carries (never above MaxBatchEvents).
    static int maxEvents(int capacity);
    // Writes count events (16 bytes each); false when count is negative or above maxEvents.
    static bool writeInputEvents(unsigned char* view, int capacity, const unsigned char* events, int count);
    // The count and the address of the first event inside the view; false when the count's
    // events do not fit the capacity.
    static bool readInputEvents(const unsigned char* view, int capacity, int* count, const unsigned char** events);

    // False when the frame is empty, a dimension does not fit two bytes, or the pixels do not
    // fit the capacity.
    static bool writeCapture(unsigned char* view, int capacity, const VideoFrame& frame);
    // Takes the frame from the mapping; false (frame untouched) when a dimension is 0 or
    // width x height pixels do not fit the capacity.
    static bool readCapture(const unsigned char* view, int capacity, VideoFrame& frame);
};

} // namespace velmio
