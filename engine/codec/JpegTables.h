#pragma once
// JpegTables: the fixed parameters shared by the box JPEG encoder and decoder.
//
// The screen stream codes JPEG boxes without any header segment, so both ends hold the same
// constants: the zigzag order, the luminance and chrominance quantisation tables before
// scaling, the four standard Huffman tables and the AAN scale factors. Everything here is
// immutable and may be read from any thread.

#include <cstdint>

namespace velmio {

struct JpegTables {
    // zigzag[i]: position of natural (row-major) coefficient i in the zigzag sequence.
    static const uint8_t zigzag[64];
    // naturalOrder[k]: natural index of the k-th coefficient of the zigzag sequence.
    static const uint8_t naturalOrder[64];

    // Base quantisation tables in natural order (luminance, chrominance).
    static const uint8_t luminanceQuant[64];
    static const uint8_t chrominanceQuant[64];

    // Huffman table in the form a DHT segment carries: the number of codes of each length
    // 1..16, then the symbols listed by increasing code length.
    struct Huffman {
        uint8_t counts[16];
        const uint8_t* symbols;
        int symbolCount;
    };
    static const Huffman dcLuminance;
    static const Huffman dcChrominance;
    static const Huffman acLuminance;
    static const Huffman acChrominance;

    // Scale factors of the AAN transforms, index 0..7.
    static const double aan[8];

    // Quantisation scale for a quality of 0..100 (clamped): 255 - floor(quality * 255 / 100).
    static int scaleForQuality(int quality);

    // Quantiser of natural index i for a scale: (base[i] * scale + 50) / 100 clamped to 1..255.
    static int quantValue(const uint8_t* base, int i, int scale);
};

} // namespace velmio
