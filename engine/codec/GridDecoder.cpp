#include "engine/codec/GridDecoder.h"

#include "engine/codec/BoxKernels.h"
#include "engine/codec/BoxStream.h"

#include "foundation/base/ByteReader.h"

namespace velmio {

namespace {

constexpr uint32_t black = 0xFF000000u;

inline uint32_t readColour(ByteReader& in) {
    const unsigned char* p = in.readBytes(3);
    return black | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
}

// One record as read, before anything is drawn.
struct Record {
    int code = 0;
    uint32_t colour = 0;
    int count = 1;
    const unsigned char* payload = nullptr;
    int payloadLength = 0;
};

} // namespace

GridDecoder::GridDecoder() { reset(); }

void GridDecoder::resetPalette() {
    for (uint32_t& entry : m_palette)
        entry = black;
}

void GridDecoder::reset() {
    m_width = 0;
    m_height = 0;
    m_across = 0;
    m_down = 0;
    m_boxCount = 0;
    m_instant = false;
    beginFrame();
    m_scratch.setSize(16, 16);
    m_scratch.fill(black);
    resetPalette();
    m_jpeg.setQuality(70, 16, 16);
    m_cache.clear();
}

void GridDecoder::setSize(const char* header, int length) {
    // Until the header is accepted the decoder is unsized.
    m_across = m_down = 0;
    m_boxCount = 0;
    ByteReader in(header, length);
    int width = in.readU16();
    int height = in.readU16();
    int scale = in.readU8();
    in.readU8(); // zoom percent, for the viewer
    if (width <= 0 || height <= 0 || width > BoxStream::maxSide || height > BoxStream::maxSide)
        throw FormatException();
    resetPalette();
    bool changed = width != m_width || height != m_height;
    m_width = width;
    m_height = height;
    m_jpeg.prepare(scale, 16, 16);
    m_across = (width + 15) / 16;
    m_down = (height + 15) / 16;
    m_boxCount = static_cast<int64_t>(m_across) * m_down;
    if (m_listener && changed)
        m_listener->onScreenSize(width, height);
}

void GridDecoder::draw(const VideoFrame& box, int64_t index, int count) {
    if (index + count > m_boxCount)
        throw FormatException();
    if (!m_listener)
        return;
    int lastWidth = m_width % 16 ? m_width % 16 : 16;
    int lastHeight = m_height % 16 ? m_height % 16 : 16;
    int column = static_cast<int>(index % m_across);
    int row = static_cast<int>(index / m_across);
    for (int i = 0; i < count; ++i) {
        int w = column == m_across - 1 ? lastWidth : 16;
        int h = row == m_down - 1 ? lastHeight : 16;
        m_listener->drawBox(box, column * 16, row * 16, w, h);
        if (++column == m_across) {
            column = 0;
            ++row;
        }
    }
}

void GridDecoder::decode(const char* data, int length) {
    if (m_boxCount == 0 || m_frameCut)
        return;
    {
        // The listener hears the end of the boxes however the loop ends (a bad record, a
        // stop), and before anything else of this part.
        struct EndBoxes {
            IDecoderListener* listener;
            ~EndBoxes() {
                if (listener)
                    listener->endBoxes();
            }
        } endBoxes{m_listener};
        decodeRecords(data, length);
    }
    if (m_listener && m_instant)
        m_listener->onFrameDecoded();
}

void GridDecoder::decodeRecords(const char* data, int length) {
    ByteReader in(data, length);
    int64_t index = 0;
    int64_t work = 0; // records read and boxes drawn since the last stop check
    const int64_t budget = FrameWorkPerBox * m_boxCount + FrameWorkSlack;
    while (!in.atEnd()) {
        if (++m_frameWork > budget) {
            m_frameCut = true; // the rest of the frame is not read
            break;
        }
        if (++work >= StopCheckWork) {
            work = 0;
            // A long stretch that draws nothing (skips a presenter may send by the million)
            // holds no lock the listener took for its boxes: a paint waits for one stretch at
            // most, not for the whole part.
            if (m_listener)
                m_listener->endBoxes();
            if (m_stopCheck)
                m_stopCheck();
        }
        Record record;
        try {
            record.code = in.readU8();
            switch (record.code) {
            case BoxStream::skip8:
            case BoxStream::solidRunPrevious8:
                record.count = in.readU8();
                break;
            case BoxStream::skip16:
            case BoxStream::solidRunPrevious16:
                record.count = in.readU16();
                break;
            case BoxStream::frameStart:
                record.count = in.readU8();
                break;
            case BoxStream::solid:
                record.colour = readColour(in);
                break;
            case BoxStream::solidRun8:
                record.colour = readColour(in);
                record.count = in.readU8();
                break;
            case BoxStream::solidRun16:
                record.colour = readColour(in);
                record.count = in.readU16();
                break;
            case BoxStream::twoColours:
            case BoxStream::fourColours:
            case BoxStream::eightColours:
            case BoxStream::sixteenColours:
                record.payloadLength = 3 * BoxStream::paletteSize(record.code) + BoxStream::indexBytes(record.code);
                record.payload = in.readBytes(record.payloadLength);
                break;
            case BoxStream::twoColours + BoxStream::previousPaletteOffset:
            case BoxStream::fourColours + BoxStream::previousPaletteOffset:
            case BoxStream::eightColours + BoxStream::previousPaletteOffset:
            case BoxStream::sixteenColours + BoxStream::previousPaletteOffset:
                record.payloadLength = BoxStream::indexBytes(record.code - BoxStream::previousPaletteOffset);
                record.payload = in.readBytes(record.payloadLength);
                break;
            case BoxStream::jpeg:
                record.payloadLength = in.readU16();
                break;
            case BoxStream::raw:
                record.payloadLength = 3 * BoxStream::boxPixels;
                record.payload = in.readBytes(record.payloadLength);
                break;
            default:
                break;
            }
        } catch (const FormatException&) {
            break; // the record is cut short: the part ends here
        }
        // A JPEG length past the end of the data is an error, not a short part.
        if (record.code == BoxStream::jpeg)
            record.payload = in.readBytes(record.payloadLength);

        switch (record.code) {
        case BoxStream::skipOne:
            ++index;
            break;
        case BoxStream::skip8:
        case BoxStream::skip16:
            index += record.count;
            break;
        case BoxStream::passStart:
            index = 0;
            break;
        case BoxStream::frameStart:
            m_instant = record.count & 1;
            resetPalette();
            break;
        case BoxStream::solid:
        case BoxStream::solidRun8:
        case BoxStream::solidRun16:
            m_palette[0] = record.colour;
            [[fallthrough]];
        case BoxStream::solidPrevious:
        case BoxStream::solidRunPrevious8:
        case BoxStream::solidRunPrevious16: {
            int count = record.count > 0 ? record.count : 1; // a run of 0 draws one box
            draw(m_cache.lookup(m_palette[0]), index, count);
            index += count;
            work += count;
            m_frameWork += count;
            break;
        }
        case BoxStream::twoColours:
        case BoxStream::fourColours:
        case BoxStream::eightColours:
        case BoxStream::sixteenColours:
        case BoxStream::twoColours + BoxStream::previousPaletteOffset:
        case BoxStream::fourColours + BoxStream::previousPaletteOffset:
        case BoxStream::eightColours + BoxStream::previousPaletteOffset:
        case BoxStream::sixteenColours + BoxStream::previousPaletteOffset: {
            bool newPalette = record.code < BoxStream::previousPaletteOffset;
            int type = newPalette ? record.code : record.code - BoxStream::previousPaletteOffset;
            const unsigned char* p = record.payload;
            if (newPalette) {
                for (int i = 0; i < BoxStream::paletteSize(type); ++i, p += 3)
                    m_palette[i] = black | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 | p[2];
            }
            if (index >= m_boxCount)
                throw FormatException();
            BoxKernels::unpackIndexes(p, BoxStream::indexBits(type), m_palette, m_scratch.pixels.data);
            draw(m_scratch, index, 1);
            ++index;
            break;
        }
        case BoxStream::jpeg:
            if (index >= m_boxCount)
                throw FormatException();
            m_jpeg.decodeTo(record.payload, record.payloadLength, m_scratch.pixels.data, 16);
            draw(m_scratch, index, 1);
            ++index;
            break;
        case BoxStream::raw: {
            if (index >= m_boxCount)
                throw FormatException();
            const unsigned char* p = record.payload;
            for (int i = 0; i < BoxStream::boxPixels; ++i, p += 3)
                m_scratch.pixels[i] = black | static_cast<uint32_t>(p[0]) << 16 | static_cast<uint32_t>(p[1]) << 8 |
                                      p[2];
            draw(m_scratch, index, 1);
            ++index;
            break;
        }
        default:
            break; // unknown code: passed over
        }
        // Skips may point past the grid (the next pass start brings the index back); keep
        // the index from growing without bound.
        if (index > m_boxCount)
            index = m_boxCount + 1;
    }
}

} // namespace velmio
