#pragma once
// GridEncoder: encodes frames as the screen box stream (see BoxStream.h).
//
// It keeps a copy of every box it last sent, one per cell of the grid set by setSize, so a
// frame carries only the boxes whose pixels changed (whole 32-bit values compared, alpha
// included); unchanged boxes cost skip counts. Changed boxes are classified by their number
// of colours: solid (type 1, with runs), palettes of 2, 4, 8 and 16 colours (types 2-5)
// and JPEG (type 6, quality 90: quantisation scale 26, which the full-screen header carries).
//
// The stored boxes live in one array, box after box; a cell that never held pixels, or was
// filled by setSize or fillStoredBoxes, is remembered as one colour and costs no memory
// traffic. encode compares in place in the frame, so an unchanged box is read once and
// never copied.
//
// Limits: a screen side above BoxStream::maxSide is refused; skips longer than 65,535
// boxes take several records. A box whose record cannot be written (an exception) is
// taken back out of the output and marked unsent, so the next frame sends it again.
//
// A band runner (setBandRunner) lets the frame's work be shared out: the box map is made
// in bands of box rows, and the JPEG boxes are coded ahead in bands of consecutive boxes,
// each band with its own lists and JPEG encoder, while the calling thread writes the other
// passes and then joins the coded bands in order. The stream is byte for byte what one
// thread writes. The encoder makes no threads itself; the runner decides where jobs run.
//
// Threads: one thread (the presenter's screen channel) calls everything; the listener is
// called on it. Band jobs run wherever the runner runs them, each touching only its own
// band and cells. instantScreen may be written from any thread.

#include "engine/codec/BoxKernels.h"
#include "engine/codec/IEncoder.h"
#include "engine/codec/JPEGEncoder.h"

#include "foundation/base/Array.h"
#include "foundation/base/PrefixedLog.h"
#include "foundation/pixels/VideoFrame.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace velmio {

class GridEncoder : public IEncoder {
public:
    // A dirty rectangle: inclusive corners relative to the encoded area.
    struct Rect {
        int left;
        int top;
        int right;
        int bottom;
    };

    // What the last encode produced (for statistics and tests).
    struct FrameStats {
        int boxes = 0;       // boxes of the area
        int changed = 0;     // boxes written
        int byType[7] = {};  // written boxes by type (index 1..6)
        int records[7] = {}; // records by type: a solid run is one record
        int bytes = 0;       // stream bytes of the frame
        int parts = 0;       // parts delivered
        int failedBoxes = 0; // boxes taken back after an exception
    };

    // Learns, while a frame is encoded as one part (instant screen off), how much of its
    // stream is final: later records only follow those bytes, never change them. Lets a
    // caller start on the frame's bytes (compress them) before the frame is done.
    class IProgressListener {
    public:
        // The first length bytes at data are final. data is valid only during the call (the
        // output may move as it grows); a later call repeats them and adds more.
        virtual void onEncodeProgress(const char* data, int length) = 0;

    protected:
        ~IProgressListener() = default;
    };

    // Runs the jobs of one stage of a frame. The encoder calls start once per stage and then
    // wait for every job of that stage before it starts another or returns.
    class IBandRunner {
    public:
        // Begins jobs 0 .. count - 1 (in that order as threads come free) and returns. job
        // stays valid until each job was waited for; jobs do not throw.
        virtual void start(int count, const std::function<void(int)>& job) = 0;
        // Returns once job index has run; may run it (or other jobs of the stage) on the
        // calling thread.
        virtual void wait(int index) = 0;

    protected:
        ~IBandRunner() = default;
    };

    GridEncoder();
    ~GridEncoder() override;

    int typeId() const override { return 3; }
    void setEventListener(IEventListener* listener) override { m_listener = listener; }

    // Grid of ceil(w/16) x ceil(h/16) cells. Cells kept from the previous grid that hold
    // pixels become black (0); new cells hold nothing yet. The dirty list is forgotten.
    // w or h <= 0 makes the encoder empty. Throws FormatException for a side above
    // BoxStream::maxSide, MemoryException when the store cannot grow (then empty).
    void setSize(int w, int h) override;
    bool isSize(int w, int h) const override;

    // Encodes the area (clipped to the frame and to the grid) as one frame: onEncodeStart,
    // then (unless the encoder is empty or the area is) the parts. Exceptions inside box
    // writing and box-map generation are logged and the frame is still delivered;
    // exceptions of the listener pass through.
    // The frame is read until encode returns (JPEG boxes are coded from it in the last
    // pass or by band jobs, while the listeners hear of earlier parts): it must not change
    // meanwhile.
    void encode(const VideoFrame& frame, int x, int y, int w, int h) override;

    bool isEmpty() const override { return m_cellCount == 0; }
    void reset() override;

    // Only boxes touched by these rectangles are considered (null or empty: all). Not owned;
    // must stay valid while encode runs.
    void setDirtyRects(const Array<Rect>* rects) { m_dirtyRects = rects; }
    // Every stored box that holds pixels takes this colour (0xFF000000 before a full
    // screen: every box that is not opaque black is sent again).
    void fillStoredBoxes(uint32_t colour);
    // Not owned; null for none. Lines start with "GridEncoder:  ".
    void setLog(Log* log) { logLine.setSink(log); }
    // Not owned; null for none. Told after a box record once at least step further bytes
    // became final. Same thread as encode.
    void setProgressListener(IProgressListener* listener, int step) {
        m_progress = listener;
        m_progressStep = step > 0 ? step : 1;
    }

    // Not owned; null (the default) or bands < 2: the frame is encoded on the calling thread
    // alone. bands: how many parts each stage is cut into (at most MaxBands). Not while a
    // frame is encoded. Throws std::bad_alloc when the bands' state cannot be made.
    void setBandRunner(IBandRunner* runner, int bands);
    static constexpr int MaxBands = 32;

    // The quantisation scale of the JPEG boxes (for the full-screen header).
    int jpegScale() const { return m_jpeg.scale(); }
    const FrameStats& lastFrameStats() const { return m_stats; }

    // Stream the frame in parts of about 20,000 bytes while encoding. Read once at the
    // start of each frame: a frame is either streamed in parts or one part.
    std::atomic<bool> instantScreen{false};

protected:
    // Called after each box record is written and before it counts as sent; an exception
    // thrown here is treated like any failure while writing the box. The default does
    // nothing.
    virtual void afterBoxRecord(int index, int type);

private:
    struct Entry {
        int index;      // box index in the area
        int cell;       // cell of the grid
        uint32_t value; // type 1: the colour; types 2-5: offset of its palette data; type 6:
                        // 1 when the box lies whole in the frame (coded from there), else 0
    };
    enum CellState : uint8_t { cellEmpty, cellUniform, cellPixels, cellUnsent };
    // What a band of box rows found, and the JPEG records a band of boxes coded ahead.
    struct Band {
        Band();
        Array<Entry> lists[7];
        Array<uint8_t> paletteData;
        bool failed = false; // the box map stopped at an exception
        JPEGEncoder jpeg;
        Array<char> records; // JPEG records (code, length, data), one after another
        Array<int> ends;     // per box of the band: end of its record, -1 when it failed
        int firstEntry = 0;  // of m_lists[6]
        int endEntry = 0;
    };

    void generateBoxMap(const VideoFrame& frame, int x, int y, int w, int h);
    // The box map of rows [firstRow, endRow) of the area into lists and palette data.
    void mapRows(const VideoFrame& frame, int x, int y, int w, int h, int firstRow, int endRow, Array<Entry>* lists,
                 Array<uint8_t>& paletteData);
    // The box map in bands on the runner, joined into m_lists and m_paletteData.
    void mapBands(const VideoFrame& frame, int x, int y, int w, int h);
    // Starts coding the JPEG boxes ahead on the runner when there are enough of them; the
    // rest (or all, without a runner) are coded in their pass.
    void startJpegBands();
    void codeJpegBand(Band& band);
    // Waits for every band job still running (the encoder's state outlives no job).
    void settleJobs();
    void selectDirtyBoxes(int cols, int rows);
    // inFrame: pixels lie in the frame being encoded (not in a padded copy of an edge box).
    void considerBox(const uint32_t* pixels, int stride, int index, int cell, bool inFrame, Array<Entry>* lists,
                     Array<uint8_t>& paletteData);
    void encodeBoxes(int type);
    // The top-left pixel in the frame of box index of the area being encoded.
    const uint32_t* areaBox(int index) const;
    // Asks for the frame rows of a JPEG box coded next (nothing for an edge box's copy): they
    // lie sixteen rows apart, a pattern the processor does not guess.
    void prefetchJpegBox(const Entry& entry) const;
    // Appends the JPEG record (code, length, data) of entry to out, coded with jpeg from the
    // frame or from the padded copy of an edge box.
    void codeJpegRecord(JPEGEncoder& jpeg, const Entry& entry, Array<char>& out) const;
    // Writes the record of one box (position: in its list); true when it began a new record
    // (not a run extension).
    bool writeBox(int type, const Entry& entry, int position);
    // The JPEG record of m_lists[6][position] as a band coded it (waiting for the band);
    // false when it is to be coded now.
    bool codedAhead(int position, const char** record, int* length);
    void writeSkip(int count);
    uint8_t* grow(int n);

    // Grid.
    int m_width = 0;
    int m_height = 0;
    int m_cols = 0;
    int m_rows = 0;
    int m_cellCount = 0;

    // Stored boxes: m_storeCells cells of 256 pixels; each cell's state and, for uniform
    // cells, its colour.
    Array<uint32_t> m_store;
    Array<uint8_t> m_cellState;
    Array<uint32_t> m_cellColour;
    int m_storeCells = 0;

    // The frame being encoded: its area's first pixel, stride and columns of boxes (valid
    // while encode runs; set before any band job starts, only read by the jobs).
    const uint32_t* m_areaPixels = nullptr;
    int m_areaStride = 0;
    int m_areaCols = 0;
    Array<uint8_t> m_selected;    // dirty map, one byte per box of the area
    Array<Entry> m_lists[7];      // changed boxes by type, in index order
    Array<uint8_t> m_paletteData; // palette and packed indexes of the palette boxes
    const Array<Rect>* m_dirtyRects = nullptr;
    uint32_t m_previousPalette[16] = {};
    int m_lastCode = -1;
    int m_runPosition = 0; // offset of the current solid run record in m_out
    int m_flushThreshold = 20000;
    bool m_instant = false; // instantScreen as the frame began
    IProgressListener* m_progress = nullptr;
    int m_progressStep = 16384;
    int m_progressReported = 0; // final bytes of the frame reported so far

    const BoxKernels::Table& m_kernels = BoxKernels::kernels();
    JPEGEncoder m_jpeg;
    IBandRunner* m_runner = nullptr;
    int m_bandCount = 1;
    std::vector<std::unique_ptr<Band>> m_bands;
    const std::function<void(int)> m_jpegJob;
    int m_jpegBands = 0;       // bands coding JPEG boxes ahead for this frame (0: none)
    int m_jpegBandJoined = -1; // the last band whose jobs the JPEG pass waited for
    Array<char> m_out;
    IEventListener* m_listener = nullptr;
    PrefixedLog logLine{"GridEncoder:  "};
    FrameStats m_stats;
};

} // namespace velmio
