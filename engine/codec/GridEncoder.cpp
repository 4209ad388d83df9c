#include "engine/codec/GridEncoder.h"

#include "engine/codec/BoxKernels.h"
#include "engine/codec/BoxStream.h"

#include <cstring>

namespace velmio {

namespace {
// The quality of every JPEG box; the bands' encoders must code exactly as the frame's own.
constexpr int kJpegQuality = 90;

// What a cell that never held pixels compares as.
constexpr uint32_t emptyCellColour = 0xCC000000u;
// Unused palette entries.
constexpr uint32_t unusedEntry = 0xFF000000u;

inline void putColour(uint8_t* p, uint32_t colour) {
    p[0] = static_cast<uint8_t>(colour >> 16);
    p[1] = static_cast<uint8_t>(colour >> 8);
    p[2] = static_cast<uint8_t>(colour);
}

inline bool isSolidCode(int code) {
    return code == BoxStream::solid || code == BoxStream::solidPrevious || code == BoxStream::solidRun8 ||
           code == BoxStream::solidRunPrevious8 || code == BoxStream::solidRun16 ||
           code == BoxStream::solidRunPrevious16;
}

} // namespace

GridEncoder::GridEncoder() : m_jpegJob([this](int band) { codeJpegBand(*m_bands[band]); }) {
    m_out.growBy = 64 * 1024;
    m_paletteData.growBy = 64 * 1024;
    for (Array<Entry>& list : m_lists)
        list.growBy = 1024;
}

GridEncoder::~GridEncoder() = default;

GridEncoder::Band::Band() {
    records.growBy = 64 * 1024;
    paletteData.growBy = 64 * 1024;
    for (Array<Entry>& list : lists)
        list.growBy = 1024;
}

void GridEncoder::afterBoxRecord(int, int) {}

void GridEncoder::setSize(int w, int h) {
    m_dirtyRects = nullptr;
    if (w <= 0 || h <= 0) {
        reset();
        return;
    }
    if (w > BoxStream::maxSide || h > BoxStream::maxSide)
        throw FormatException();
    int cols = (w + 15) / 16;
    int rows = (h + 15) / 16;
    int count = cols * rows;
    try {
        m_store.setCount(count * BoxStream::boxPixels);
        m_cellState.setCount(count);
        m_cellColour.setCount(count);
    } catch (const Exception&) {
        reset(); // arrays only grow here, so the first m_storeCells cells are intact
        throw;
    }
    int kept = m_storeCells < count ? m_storeCells : count;
    for (int i = 0; i < kept; ++i) {
        if (m_cellState[i] != cellEmpty) {
            m_cellState[i] = cellUniform;
            m_cellColour[i] = 0;
        }
    }
    for (int i = kept; i < count; ++i)
        m_cellState[i] = cellEmpty;
    m_storeCells = count;
    m_width = w;
    m_height = h;
    m_cols = cols;
    m_rows = rows;
    m_cellCount = count;
}

bool GridEncoder::isSize(int w, int h) const { return m_cellCount > 0 && w == m_width && h == m_height; }

void GridEncoder::reset() {
    m_width = 0;
    m_height = 0;
    m_cols = 0;
    m_rows = 0;
    m_cellCount = 0;
}

void GridEncoder::fillStoredBoxes(uint32_t colour) {
    for (int i = 0; i < m_storeCells; ++i) {
        if (m_cellState[i] != cellEmpty) {
            m_cellState[i] = cellUniform;
            m_cellColour[i] = colour;
        }
    }
}

void GridEncoder::encode(const VideoFrame& frame, int x, int y, int w, int h) {
    m_flushThreshold = 20000;
    m_stats = FrameStats();
    if (m_listener)
        m_listener->onEncodeStart();
    if (isEmpty() || w <= 0 || h <= 0)
        return;

    // The area must lie in the frame and every box of it in the grid.
    if (x < 0) {
        w += x;
        x = 0;
    }
    if (y < 0) {
        h += y;
        y = 0;
    }
    if (static_cast<int64_t>(frame.width) * frame.height > frame.pixels.count)
        return;
    if (w > frame.width - x)
        w = frame.width - x;
    if (h > frame.height - y)
        h = frame.height - y;
    if (w > (m_cols - x / 16) * 16)
        w = (m_cols - x / 16) * 16;
    if (h > (m_rows - y / 16) * 16)
        h = (m_rows - y / 16) * 16;
    if (w <= 0 || h <= 0)
        return;

    std::memset(m_previousPalette, 0, sizeof m_previousPalette);
    m_jpeg.setQuality(kJpegQuality, 16, 16);
    try {
        generateBoxMap(frame, x, y, w, h);
    } catch (const Exception& e) {
        logLine("GridEncoder::encode: calling generateBoxMap() : C Exception caught: %p", static_cast<const void*>(&e));
    }

    m_out.clear();
    int64_t reserve = static_cast<int64_t>(w) * h * 3;
    if (reserve > m_out.capacity && reserve < INT32_MAX) {
        try {
            m_out.setCapacity(static_cast<int>(reserve));
        } catch (const MemoryException&) {
            // The buffer grows as records arrive instead.
        }
    }
    m_instant = instantScreen.load(std::memory_order_relaxed);
    m_progressReported = 0;
    uint8_t* start = grow(2);
    start[0] = BoxStream::frameStart;
    start[1] = m_instant ? 1 : 0;
    // The JPEG boxes are coded ahead while the other passes are written.
    startJpegBands();
    try {
        for (int type = 1; type <= 6; ++type)
            encodeBoxes(type);
    } catch (...) {
        settleJobs();
        throw;
    }
    settleJobs();
    m_stats.bytes += m_out.count;
    ++m_stats.parts;
    if (m_listener)
        m_listener->onEncodeEnd(m_out.data, m_out.count);
}

void GridEncoder::selectDirtyBoxes(int cols, int rows) {
    m_selected.setCount(cols * rows);
    std::memset(m_selected.data, 0, static_cast<size_t>(m_selected.count));
    for (const Rect& rect : *m_dirtyRects) {
        // From one pixel before the rectangle through its last column and row.
        int64_t c0 = (static_cast<int64_t>(rect.left) - 1) / 16;
        int64_t c1 = static_cast<int64_t>(rect.right) / 16;
        int64_t r0 = (static_cast<int64_t>(rect.top) - 1) / 16;
        int64_t r1 = static_cast<int64_t>(rect.bottom) / 16;
        c0 = c0 < 0 ? 0 : c0;
        r0 = r0 < 0 ? 0 : r0;
        c1 = c1 >= cols ? cols - 1 : c1;
        r1 = r1 >= rows ? rows - 1 : r1;
        if (c0 > c1 || r0 > r1)
            continue;
        for (int64_t r = r0; r <= r1; ++r)
            std::memset(m_selected.data + r * cols + c0, 1, static_cast<size_t>(c1 - c0 + 1));
    }
}

void GridEncoder::setBandRunner(IBandRunner* runner, int bands) {
    bands = bands < 1 ? 1 : (bands > MaxBands ? MaxBands : bands);
    // Made here, so that encoding a frame allocates nothing but array space.
    while (static_cast<int>(m_bands.size()) < bands)
        m_bands.push_back(std::make_unique<Band>());
    m_runner = runner;
    m_bandCount = bands;
}

void GridEncoder::generateBoxMap(const VideoFrame& frame, int x, int y, int w, int h) {
    int cols = (w + 15) / 16;
    int rows = (h + 15) / 16;
    m_stats.boxes = cols * rows;
    for (Array<Entry>& list : m_lists)
        list.clear();
    m_paletteData.clear();
    if (m_dirtyRects && m_dirtyRects->count > 0)
        selectDirtyBoxes(cols, rows);
    // Set before any band starts: the bands and the JPEG jobs only read them.
    m_areaPixels = frame.pixels.data + static_cast<int64_t>(y) * frame.width + x;
    m_areaStride = frame.width;
    m_areaCols = cols;
    if (m_runner && m_bandCount > 1 && rows > 1) {
        mapBands(frame, x, y, w, h);
        return;
    }
    mapRows(frame, x, y, w, h, 0, rows, m_lists, m_paletteData);
}

void GridEncoder::mapRows(const VideoFrame& frame, int x, int y, int w, int h, int firstRow, int endRow,
                          Array<Entry>* lists, Array<uint8_t>& paletteData) {
    const int cols = (w + 15) / 16;
    const bool filtering = m_dirtyRects && m_dirtyRects->count > 0;
    const int stride = frame.width;
    const int cellX = x / 16;
    const int cellY = y / 16;
    alignas(16) uint32_t edge[BoxStream::boxPixels];
    for (int r = firstRow; r < endRow; ++r) {
        int boxHeight = h - 16 * r < 16 ? h - 16 * r : 16;
        const uint32_t* rowStart = frame.pixels.data + static_cast<int64_t>(y + 16 * r) * stride + x;
        int cellRow = (cellY + r) * m_cols + cellX;
        for (int c = 0; c < cols; ++c) {
            int index = r * cols + c;
            if (filtering && !m_selected[index])
                continue;
            const uint32_t* source = rowStart + 16 * c;
            if (c + 2 < cols) {
                // The frame is read box by box, sixteen rows apart: ask for the box after
                // the next early, as the processor does not guess such a pattern.
                const uint32_t* ahead = source + 32;
                for (int row = 0; row < boxHeight; ++row)
                    __builtin_prefetch(ahead + static_cast<int64_t>(row) * stride);
            }
            int boxWidth = w - 16 * c < 16 ? w - 16 * c : 16;
            if (boxWidth == 16 && boxHeight == 16) {
                considerBox(source, stride, index, cellRow + c, true, lists, paletteData);
                continue;
            }
            // Beyond the area's last column or row the box repeats its top-left pixel.
            uint32_t corner = source[0];
            for (int row = 0; row < 16; ++row) {
                uint32_t* target = edge + row * 16;
                int copied = 0;
                if (row < boxHeight) {
                    std::memcpy(target, source + static_cast<int64_t>(row) * stride,
                                static_cast<size_t>(boxWidth) * sizeof(uint32_t));
                    copied = boxWidth;
                }
                for (int col = copied; col < 16; ++col)
                    target[col] = corner;
            }
            considerBox(edge, 16, index, cellRow + c, false, lists, paletteData);
        }
    }
    BoxKernels::storeFence();
}

void GridEncoder::mapBands(const VideoFrame& frame, int x, int y, int w, int h) {
    const int rows = (h + 15) / 16;
    const int bands = m_bandCount < rows ? m_bandCount : rows;
    for (int b = 0; b < bands; ++b) {
        Band& band = *m_bands[b];
        for (Array<Entry>& list : band.lists)
            list.clear();
        band.paletteData.clear();
        band.failed = false;
    }
    // The job holds two pointers, so the std::function keeps it inline: a frame allocates no
    // job.
    struct Area {
        const VideoFrame* frame;
        int x, y, w, h, rows, bands;
    } const area{&frame, x, y, w, h, rows, bands};
    const std::function<void(int)> job = [this, &area](int b) {
        Band& band = *m_bands[b];
        try {
            mapRows(*area.frame, area.x, area.y, area.w, area.h, area.rows * b / area.bands,
                    area.rows * (b + 1) / area.bands, band.lists, band.paletteData);
        } catch (...) {
            band.failed = true; // the boxes after the failing one stay as they were
            BoxKernels::storeFence();
        }
    };
    m_runner->start(bands, job);
    for (int b = 0; b < bands; ++b)
        m_runner->wait(b);

    // The bands' lists one after another make the lists one pass over all rows makes; the
    // palette boxes' offsets move with their band's data.
    try {
        int paletteBytes = 0;
        for (int b = 0; b < bands; ++b)
            paletteBytes += m_bands[b]->paletteData.count;
        if (paletteBytes > m_paletteData.capacity)
            m_paletteData.setCapacity(paletteBytes);
        for (int type = 1; type <= 6; ++type) {
            int total = 0;
            for (int b = 0; b < bands; ++b)
                total += m_bands[b]->lists[type].count;
            if (total > m_lists[type].capacity)
                m_lists[type].setCapacity(total);
        }
    } catch (const Exception&) {
        // Nothing found can be listed: every box found goes again with the next frame.
        for (int b = 0; b < bands; ++b)
            for (const Array<Entry>& list : m_bands[b]->lists)
                for (const Entry& entry : list)
                    m_cellState[entry.cell] = cellUnsent;
        for (Array<Entry>& list : m_lists)
            list.clear();
        throw;
    }
    bool failed = false;
    for (int b = 0; b < bands; ++b) {
        Band& band = *m_bands[b];
        const uint32_t base = static_cast<uint32_t>(m_paletteData.count);
        m_paletteData.append(band.paletteData.data, band.paletteData.count);
        for (int type = 1; type <= 6; ++type) {
            const bool palette = type >= 2 && type <= 5;
            for (const Entry& entry : band.lists[type])
                m_lists[type].add(palette ? Entry{entry.index, entry.cell, entry.value + base} : entry);
        }
        failed = failed || band.failed;
    }
    if (failed)
        throw MemoryException();
}

void GridEncoder::startJpegBands() {
    m_jpegBands = 0;
    m_jpegBandJoined = -1;
    const int boxes = m_lists[6].count;
    // Fewer boxes than this are coded in their pass: handing them out costs more.
    constexpr int leastPerBand = 32;
    int bands = boxes / leastPerBand < m_bandCount ? boxes / leastPerBand : m_bandCount;
    if (!m_runner || bands < 2)
        return;
    for (int b = 0; b < bands; ++b) {
        Band& band = *m_bands[b];
        band.firstEntry = static_cast<int>(static_cast<int64_t>(boxes) * b / bands);
        band.endEntry = static_cast<int>(static_cast<int64_t>(boxes) * (b + 1) / bands);
        band.jpeg.setQuality(kJpegQuality, 16, 16);
        band.records.clear();
        band.ends.clear();
    }
    m_jpegBands = bands;
    m_runner->start(bands, m_jpegJob);
}

void GridEncoder::codeJpegBand(Band& band) {
    const int count = band.endEntry - band.firstEntry;
    try {
        if (band.ends.capacity < count)
            band.ends.setCapacity(count);
    } catch (...) {
        return; // no record coded ahead: the pass codes them
    }
    const Array<Entry>& list = m_lists[6];
    for (int i = band.firstEntry; i < band.endEntry; ++i) {
        const Entry& entry = list[i];
        if (i + 1 < band.endEntry)
            prefetchJpegBox(list[i + 1]);
        const int at = band.records.count;
        try {
            codeJpegRecord(band.jpeg, entry, band.records);
            band.ends.add(band.records.count);
        } catch (...) {
            band.records.setCount(at);
            band.ends.add(-1);
        }
    }
}

void GridEncoder::settleJobs() {
    for (int b = m_jpegBandJoined + 1; b < m_jpegBands; ++b)
        m_runner->wait(b);
    m_jpegBands = 0;
    m_jpegBandJoined = -1;
}

void GridEncoder::considerBox(const uint32_t* pixels, int stride, int index, int cell, bool inFrame,
                              Array<Entry>* lists, Array<uint8_t>& paletteData) {
    uint32_t* stored = m_store.data + static_cast<int64_t>(cell) * BoxStream::boxPixels;
    uint8_t& state = m_cellState[cell];
    bool same = false;
    switch (state) {
    case cellPixels:
        same = m_kernels.equals(pixels, stride, stored);
        break;
    case cellEmpty:
        same = m_kernels.isUniform(pixels, stride, emptyCellColour);
        break;
    case cellUniform:
        same = m_kernels.isUniform(pixels, stride, m_cellColour[cell]);
        break;
    default:
        break;
    }
    if (same) {
        if (state == cellEmpty) {
            state = cellUniform;
            m_cellColour[cell] = emptyCellColour;
        }
        return;
    }

    // The box's colours are counted where it lies in the frame: a solid box is remembered as
    // its colour, a JPEG box is copied into the store (and coded later, in its pass or ahead
    // in a band, from the frame where it lies whole in it), and only a palette box is classified pixel by pixel. The
    // stored copies of boxes with pixels are read again only by the next frame: they are
    // written past the caches. A box that cannot be listed (no memory) is marked unsent, so
    // the store never claims it.
    try {
        uint32_t palette[16];
        int colours = m_kernels.countColours(pixels, stride, palette);
        if (colours == 1) {
            uint32_t first = pixels[0];
            state = cellUniform;
            m_cellColour[cell] = first;
            lists[1].add({index, cell, first});
            return;
        }
        int type = BoxKernels::typeOfColourCount(colours);
        if (type == BoxStream::jpeg) {
            lists[6].add({index, cell, inFrame ? 1u : 0u});
            if (inFrame)
                m_kernels.copyStreaming(pixels, stride, stored);
            else
                BoxKernels::copy(pixels, stride, stored);
            state = cellPixels;
            return;
        }
        // Only a palette box needs every pixel's index.
        alignas(16) uint8_t indexes[BoxStream::boxPixels];
        m_kernels.indexColours(pixels, stride, palette, colours, indexes);
        int entries = BoxStream::paletteSize(type);
        for (int i = colours; i < entries; ++i)
            palette[i] = unusedEntry;
        int offset = paletteData.count;
        int size = entries * 4 + BoxStream::indexBytes(type);
        paletteData.setCount(offset + size);
        uint8_t* data = paletteData.data + offset;
        std::memcpy(data, palette, static_cast<size_t>(entries) * 4);
        m_kernels.packIndexes(indexes, BoxStream::indexBits(type), data + entries * 4);
        lists[type].add({index, cell, static_cast<uint32_t>(offset)});
        m_kernels.copyStreaming(pixels, stride, stored);
        state = cellPixels;
    } catch (const Exception&) {
        state = cellUnsent;
        throw;
    }
}

const uint32_t* GridEncoder::areaBox(int index) const {
    int row = index / m_areaCols;
    int col = index - row * m_areaCols;
    return m_areaPixels + static_cast<int64_t>(16 * row) * m_areaStride + 16 * col;
}

void GridEncoder::prefetchJpegBox(const Entry& entry) const {
    if (!entry.value)
        return;
    const uint32_t* box = areaBox(entry.index);
    for (int row = 0; row < 16; ++row)
        __builtin_prefetch(box + static_cast<int64_t>(row) * m_areaStride);
}

void GridEncoder::codeJpegRecord(JPEGEncoder& jpeg, const Entry& entry, Array<char>& out) const {
    const int at = out.count;
    out.setCount(at + 3);
    int length;
    if (entry.value) {
        length = jpeg.encodeAppend(areaBox(entry.index), m_areaStride, out);
    } else {
        const uint32_t* pixels = m_store.data + static_cast<int64_t>(entry.cell) * BoxStream::boxPixels;
        length = jpeg.encodeAppend(pixels, 16, out);
    }
    uint8_t* p = reinterpret_cast<uint8_t*>(out.data) + at;
    p[0] = BoxStream::jpeg;
    p[1] = static_cast<uint8_t>(length >> 8);
    p[2] = static_cast<uint8_t>(length);
}

uint8_t* GridEncoder::grow(int n) {
    int at = m_out.count;
    m_out.setCount(at + n);
    return reinterpret_cast<uint8_t*>(m_out.data) + at;
}

void GridEncoder::writeSkip(int count) {
    while (count > 0) {
        int n = count < BoxStream::maxSkip ? count : BoxStream::maxSkip;
        if (n == 1) {
            *grow(1) = BoxStream::skipOne;
        } else if (n <= 255) {
            uint8_t* p = grow(2);
            p[0] = BoxStream::skip8;
            p[1] = static_cast<uint8_t>(n);
        } else {
            uint8_t* p = grow(3);
            p[0] = BoxStream::skip16;
            p[1] = static_cast<uint8_t>(n >> 8);
            p[2] = static_cast<uint8_t>(n);
        }
        count -= n;
    }
}

void GridEncoder::encodeBoxes(int type) {
    *grow(1) = BoxStream::passStart;
    m_lastCode = -1;
    const Array<Entry>& list = m_lists[type];
    int next = 0; // index after the last record
    for (int position = 0; position < list.count; ++position) {
        const Entry& entry = list[position];
        // Boxes the bands coded ahead are only copied: their pixels are not read again.
        if (type == BoxStream::jpeg && m_jpegBands == 0 && position + 1 < list.count)
            prefetchJpegBox(list[position + 1]);
        // What a failed record must give back.
        int savedCount = m_out.count;
        int savedLastCode = m_lastCode;
        int savedRunPosition = m_runPosition;
        uint32_t savedPalette[16];
        std::memcpy(savedPalette, m_previousPalette, sizeof savedPalette);
        uint8_t savedRun[8];
        int savedRunBytes = 0;
        if (isSolidCode(m_lastCode)) {
            savedRunBytes = savedCount - m_runPosition;
            if (savedRunBytes > 8)
                savedRunBytes = 8;
            std::memcpy(savedRun, m_out.data + m_runPosition, static_cast<size_t>(savedRunBytes));
        }
        bool newRecord = false;
        try {
            if (entry.index > next) {
                writeSkip(entry.index - next);
                m_lastCode = -1;
            }
            newRecord = writeBox(type, entry, position);
            afterBoxRecord(entry.index, type);
        } catch (const Exception& e) {
            m_out.setCount(savedCount);
            if (savedRunBytes > 0)
                std::memcpy(m_out.data + savedRunPosition, savedRun, static_cast<size_t>(savedRunBytes));
            m_lastCode = savedLastCode;
            m_runPosition = savedRunPosition;
            std::memcpy(m_previousPalette, savedPalette, sizeof savedPalette);
            m_cellState[entry.cell] = cellUnsent;
            ++m_stats.failedBoxes;
            logLine("GridEncoder::encodeBoxes: switch( box.m_boxType ) : C Exception caught: bt: %d:%d %d/%d(%d)", type,
                    m_lastCode, entry.index, list.count, m_cellCount);
            continue;
        }
        next = entry.index + 1;
        m_stats.records[type] += newRecord ? 1 : 0;
        ++m_stats.changed;
        ++m_stats.byType[type];

        if (m_progress && !m_instant) {
            // A solid record may still grow into a run; everything before it is final.
            int final = isSolidCode(m_lastCode) ? m_runPosition : m_out.count;
            if (final - m_progressReported >= m_progressStep) {
                m_progressReported = final;
                m_progress->onEncodeProgress(m_out.data, final);
            }
        }
        if (m_instant && m_out.count >= m_flushThreshold && m_listener) {
            m_stats.bytes += m_out.count;
            ++m_stats.parts;
            m_listener->onEncodeData(m_out.data, m_out.count);
            m_out.clear();
            writeSkip(next);
            m_lastCode = -1;
        }
    }
}

bool GridEncoder::codedAhead(int position, const char** record, int* length) {
    if (m_jpegBands == 0)
        return false;
    while (m_jpegBandJoined < 0 || position >= m_bands[m_jpegBandJoined]->endEntry) {
        if (m_jpegBandJoined + 1 >= m_jpegBands)
            return false;
        m_runner->wait(++m_jpegBandJoined);
    }
    const Band& band = *m_bands[m_jpegBandJoined];
    const int offset = position - band.firstEntry;
    if (offset < 0 || offset >= band.ends.count || band.ends[offset] < 0)
        return false;
    int start = 0;
    for (int i = offset - 1; i >= 0 && start == 0; --i)
        if (band.ends[i] >= 0)
            start = band.ends[i];
    *record = band.records.data + start;
    *length = band.ends[offset] - start;
    return true;
}

bool GridEncoder::writeBox(int type, const Entry& entry, int position) {
    if (type == BoxStream::solid) {
        uint32_t colour = entry.value;
        if (colour != m_previousPalette[0]) {
            int at = m_out.count;
            uint8_t* p = grow(4);
            p[0] = BoxStream::solid;
            putColour(p + 1, colour);
            m_runPosition = at;
            m_lastCode = BoxStream::solid;
            m_previousPalette[0] = colour;
            return true;
        }
        uint8_t* run = reinterpret_cast<uint8_t*>(m_out.data) + m_runPosition;
        switch (m_lastCode) {
        case BoxStream::solid:
        case BoxStream::solidPrevious: {
            uint8_t* count = grow(1);
            run = reinterpret_cast<uint8_t*>(m_out.data) + m_runPosition;
            run[0] = m_lastCode == BoxStream::solid ? BoxStream::solidRun8 : BoxStream::solidRunPrevious8;
            *count = 2;
            m_lastCode = run[0];
            return false;
        }
        case BoxStream::solidRun8:
        case BoxStream::solidRunPrevious8: {
            int countAt = m_out.count - 1;
            uint8_t n = static_cast<uint8_t>(m_out.data[countAt]);
            if (n < 255) {
                m_out.data[countAt] = static_cast<char>(n + 1);
                return false;
            }
            grow(1);
            run = reinterpret_cast<uint8_t*>(m_out.data) + m_runPosition;
            run[0] = m_lastCode == BoxStream::solidRun8 ? BoxStream::solidRun16 : BoxStream::solidRunPrevious16;
            m_out.data[countAt] = 0x01; // 256
            m_out.data[countAt + 1] = 0x00;
            m_lastCode = run[0];
            return false;
        }
        case BoxStream::solidRun16:
        case BoxStream::solidRunPrevious16: {
            uint8_t* count = reinterpret_cast<uint8_t*>(m_out.data) + m_out.count - 2;
            int n = count[0] << 8 | count[1];
            if (n + 1 <= BoxStream::maxRun) {
                ++n;
                count[0] = static_cast<uint8_t>(n >> 8);
                count[1] = static_cast<uint8_t>(n);
                return false;
            }
            break;
        }
        default:
            break;
        }
        int at = m_out.count;
        *grow(1) = BoxStream::solidPrevious;
        m_runPosition = at;
        m_lastCode = BoxStream::solidPrevious;
        return true;
    }

    if (type == BoxStream::jpeg) {
        const char* record = nullptr;
        int length = 0;
        if (codedAhead(position, &record, &length)) {
            std::memcpy(grow(length), record, static_cast<size_t>(length));
            m_lastCode = BoxStream::jpeg;
            return true;
        }
        // Coded here, in the JPEG pass, so that each record is final (and may be compressed)
        // as soon as it is written.
        codeJpegRecord(m_jpeg, entry, m_out);
        m_lastCode = BoxStream::jpeg;
        return true;
    }

    // Palette boxes.
    int entries = BoxStream::paletteSize(type);
    int indexBytes = BoxStream::indexBytes(type);
    uint32_t palette[16];
    const uint8_t* data = m_paletteData.data + entry.value;
    std::memcpy(palette, data, static_cast<size_t>(entries) * 4);
    bool reuse = std::memcmp(palette, m_previousPalette, static_cast<size_t>(entries) * 4) == 0;
    uint8_t* p = grow(1 + (reuse ? 0 : 3 * entries) + indexBytes);
    *p++ = static_cast<uint8_t>(reuse ? type + BoxStream::previousPaletteOffset : type);
    if (!reuse) {
        for (int i = 0; i < entries; ++i, p += 3)
            putColour(p, palette[i]);
    }
    std::memcpy(p, data + entries * 4, static_cast<size_t>(indexBytes));
    std::memcpy(m_previousPalette, palette, static_cast<size_t>(entries) * 4);
    m_lastCode = type;
    return true;
}

} // namespace velmio
