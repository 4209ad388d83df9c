#include "engine/codec/JpegKernels.h"

#include "engine/codec/JpegDecodeScan.h"
#include "engine/codec/JpegScan.h"
#include "engine/codec/JpegTransforms.h"

#include <climits>

namespace velmio {

using jpegtransforms::forwardPass;
using jpegtransforms::inversePass;

namespace {

// Rounding toward minus infinity as the vector sets perform it, out-of-range values included
// (positive ones and NaN give INT_MIN, negative ones INT_MAX), without undefined behaviour.
inline int floorInt(float x) {
    if (x >= -2147483648.0f && x < 2147483648.0f) {
        int t = static_cast<int>(x);
        return x < static_cast<float>(t) ? t - 1 : t;
    }
    return x < 0 ? INT_MAX : INT_MIN;
}

inline int clampByte(int v) { return v < 0 ? 0 : (v > 255 ? 255 : v); }

void rgbToYccScalar(const uint32_t* pixels, int stride, float* y, float* cb, float* cr) {
    for (int row = 0; row < 8; ++row) {
        const uint32_t* p = pixels + row * stride;
        for (int col = 0; col < 8; ++col) {
            int r = static_cast<int>((p[col] >> 16) & 0xFF);
            int g = static_cast<int>((p[col] >> 8) & 0xFF);
            int b = static_cast<int>(p[col] & 0xFF);
            int i = row * 8 + col;
            y[i] = static_cast<float>(((19595 * r + 38470 * g + 7471 * b + 32768) >> 16) - 128);
            cb[i] = static_cast<float>((-11058 * r - 21708 * g + 32768 * b + 32767) >> 16);
            cr[i] = static_cast<float>((32768 * r - 27438 * g - 5328 * b + 32767) >> 16);
        }
    }
}

void forwardDctQuantizeScalar(float* block, const float* divisors, int16_t* out) {
    float d[8];
    for (int row = 0; row < 8; ++row) {
        for (int k = 0; k < 8; ++k)
            d[k] = block[row * 8 + k];
        forwardPass(d);
        for (int k = 0; k < 8; ++k)
            block[row * 8 + k] = d[k];
    }
    for (int col = 0; col < 8; ++col) {
        for (int k = 0; k < 8; ++k)
            d[k] = block[k * 8 + col];
        forwardPass(d);
        for (int k = 0; k < 8; ++k)
            block[k * 8 + col] = d[k];
    }
    for (int i = 0; i < 64; ++i)
        out[i] = static_cast<int16_t>(static_cast<int>(block[i] * divisors[i] + 16384.5f) - 16384);
}

void inverseDctScalar(const int16_t* coefficients, const float* dequant, uint8_t* out) {
    float work[64];
    float d[8];
    for (int col = 0; col < 8; ++col) {
        for (int k = 0; k < 8; ++k)
            d[k] = static_cast<float>(coefficients[k * 8 + col]) * dequant[k * 8 + col];
        inversePass(d);
        for (int k = 0; k < 8; ++k)
            work[k * 8 + col] = d[k];
    }
    for (int row = 0; row < 8; ++row) {
        for (int k = 0; k < 8; ++k)
            d[k] = work[row * 8 + k];
        inversePass(d);
        for (int k = 0; k < 8; ++k)
            out[row * 8 + k] = static_cast<uint8_t>(JpegKernels::descale(d[k]));
    }
}

void yccToRgbScalar(const uint8_t* y, const uint8_t* cb, const uint8_t* cr, uint32_t* out, int stride) {
    for (int row = 0; row < 8; ++row) {
        for (int col = 0; col < 8; ++col) {
            int i = row * 8 + col;
            int red, green, blue;
            JpegKernels::colourOffsets(cb[i], cr[i], red, green, blue);
            uint32_t r = static_cast<uint32_t>(clampByte(y[i] + red));
            uint32_t g = static_cast<uint32_t>(clampByte(y[i] + green));
            uint32_t b = static_cast<uint32_t>(clampByte(y[i] + blue));
            out[row * stride + col] = 0xFF000000u | (r << 16) | (g << 8) | b;
        }
    }
}

void forwardBlockScalar(const uint32_t* pixels, int stride, const float* luminance, const float* chrominance,
                        int16_t* out) {
    float samples[3][64];
    rgbToYccScalar(pixels, stride, samples[0], samples[1], samples[2]);
    forwardDctQuantizeScalar(samples[0], luminance, out);
    forwardDctQuantizeScalar(samples[1], chrominance, out + 64);
    forwardDctQuantizeScalar(samples[2], chrominance, out + 128);
}

struct ScalarBlock {
    static void forwardBlock(const uint32_t* pixels, int stride, const float* luminance, const float* chrominance,
                             int16_t* out) {
        forwardBlockScalar(pixels, stride, luminance, chrominance, out);
    }
    static uint64_t nonZeroMask(const int16_t* natural, const uint64_t (*table)[256]) {
        return jpegscan::nonZeroZigzagMask<ScalarBlock>(natural, table);
    }
};

const JpegKernels::Table portable = {
    .rgbToYcc = rgbToYccScalar,
    .forwardDctQuantize = forwardDctQuantizeScalar,
    .forwardBlock = forwardBlockScalar,
    .inverseDct = inverseDctScalar,
    .yccToRgb = yccToRgbScalar,
    .encodeScan = jpegscan::encodeScan<ScalarBlock>,
    .decodeScan = jpegdecode::decodeScan<jpegdecode::BlockMcu<inverseDctScalar, yccToRgbScalar>>,
};

} // namespace

// In JpegKernels<Set>.cpp: null where the set is not built.
extern const JpegKernels::Table* const jpegKernelsSse2;
extern const JpegKernels::Table* const jpegKernelsAvx2;
extern const JpegKernels::Table* const jpegKernelsAvx512;

const KernelFamily<JpegKernels::Table>& JpegKernels::family() {
    static const KernelFamily<Table> family(portable, {{KernelSet::Sse2, jpegKernelsSse2},
                                                       {KernelSet::Avx2, jpegKernelsAvx2},
                                                       {KernelSet::Avx512, jpegKernelsAvx512}});
    return family;
}

int JpegKernels::descale(float x) {
    int t = floorInt(x);
    int d = static_cast<int>(static_cast<unsigned>(t) + 4u) >> 3;
    d = ((d & 0x3FF) ^ 0x200) - 0x200;
    return clampByte(d + 128);
}

void JpegKernels::colourOffsets(int cb, int cr, int& red, int& green, int& blue) {
    cb -= 128;
    cr -= 128;
    red = (91881 * cr + 32768) >> 16;
    blue = (116130 * cb + 32768) >> 16;
    green = (-22554 * cb - 46802 * cr + 32768) >> 16;
}

} // namespace velmio
