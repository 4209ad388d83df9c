#include "engine/codec/JPEGDecoder.h"
#include "engine/codec/JPEGEncoder.h"
#include "engine/codec/JpegKernels.h"
#include "engine/codec/JpegTables.h"

#include "LibJpeg.h"
#include "TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

using namespace velmio;
using namespace velmio::testimages;

namespace {

std::vector<uint8_t> encodeBox(JPEGEncoder& encoder, const Pixels& pixels, int w, int h) {
    encoder.setQuality(90, w, h);
    ByteArray out;
    encoder.encode(pixels.data(), out);
    return std::vector<uint8_t>(reinterpret_cast<uint8_t*>(out.data), reinterpret_cast<uint8_t*>(out.data) + out.count);
}

Pixels decodeBox(const std::vector<uint8_t>& data, int scale, int w, int h) {
    JPEGDecoder decoder;
    decoder.prepare(scale, w, h);
    Array<uint32_t> out;
    decoder.decode(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()), out);
    return Pixels(out.data, out.data + out.count);
}

// Packs a string of '0' and '1' into bytes with JPEG stuffing, then appends EOI.
// Pads with one-bits to a whole byte when needed.
std::vector<uint8_t> scanFromBits(std::string bits) {
    while (bits.size() % 8)
        bits += '1';
    std::vector<uint8_t> out;
    for (size_t i = 0; i < bits.size(); i += 8) {
        uint8_t b = 0;
        for (size_t k = 0; k < 8; ++k)
            b = static_cast<uint8_t>((b << 1) | (bits[i + k] == '1'));
        out.push_back(b);
        if (b == 0xFF)
            out.push_back(0x00);
    }
    out.push_back(0xFF);
    out.push_back(0xD9);
    return out;
}

} // namespace

TEST(JpegTables, QualityScalesTheStandardTables) {
    EXPECT_EQ(JpegTables::scaleForQuality(90), 26);
    EXPECT_EQ(JpegTables::scaleForQuality(100), 0);
    EXPECT_EQ(JpegTables::scaleForQuality(0), 255);
    EXPECT_EQ(JpegTables::scaleForQuality(70), 77);

    JPEGEncoder encoder;
    EXPECT_EQ(encoder.scale(), 26);
    EXPECT_EQ(encoder.quantTable(0)[0], 4); // (16 * 26 + 50) / 100
    encoder.setQuality(100, 16, 16);
    for (int i = 0; i < 64; ++i) {
        EXPECT_EQ(encoder.quantTable(0)[i], 1);
        EXPECT_EQ(encoder.quantTable(1)[i], 1);
    }
    encoder.setQuality(0, 16, 16);
    EXPECT_EQ(encoder.quantTable(0)[0], 41);   // (16 * 255 + 50) / 100
    EXPECT_EQ(encoder.quantTable(1)[63], 252); // (99 * 255 + 50) / 100
}

// Every kernel set this processor runs must give exactly the scalar results.
TEST(JpegKernels, VectorFormsEqualScalarForms) {
    const std::vector<KernelFamily<JpegKernels::Table>::Entry> sets = JpegKernels::family().running();
    const JpegKernels::Table& scalar = *JpegKernels::family().table(KernelSet::Portable);
    EXPECT_EQ(&JpegKernels::kernels(), JpegKernels::family().choose(KernelSets::limit()).table);
    float divisors[64];
    float chromaDivisors[64];
    float dequant[64];
    for (int i = 0; i < 64; ++i) {
        int q = JpegTables::quantValue(JpegTables::luminanceQuant, i, 26);
        divisors[i] = static_cast<float>(1.0 / (q * JpegTables::aan[i / 8] * JpegTables::aan[i % 8] * 8.0));
        int qc = JpegTables::quantValue(JpegTables::chrominanceQuant, i, 26);
        chromaDivisors[i] = static_cast<float>(1.0 / (qc * JpegTables::aan[i / 8] * JpegTables::aan[i % 8] * 8.0));
        dequant[i] = static_cast<float>(q * JpegTables::aan[i / 8] * JpegTables::aan[i % 8]);
    }
    for (const auto& [id, name, set] : sets) {
        SCOPED_TRACE(name);
        test::SeededRandom random(99);
        for (int round = 0; round < 200; ++round) {
            uint32_t pixels[8 * 11]; // a stride of 11 pixels
            for (uint32_t& p : pixels)
                p = round % 2 ? random.next() : (random.next() & 0x0F0F0F) | 0x404040;
            float y[3][64], s[3][64];
            set->rgbToYcc(pixels, 11, y[0], y[1], y[2]);
            scalar.rgbToYcc(pixels, 11, s[0], s[1], s[2]);
            ASSERT_EQ(0, std::memcmp(y, s, sizeof y));

            int16_t a[64], b[64];
            set->forwardDctQuantize(y[0], divisors, a);
            scalar.forwardDctQuantize(s[0], divisors, b);
            ASSERT_EQ(0, std::memcmp(a, b, sizeof a));

            // The fused form: conversion and the three transforms in one go.
            int16_t whole[3][64], expected[3][64];
            set->forwardBlock(pixels, 11, divisors, chromaDivisors, whole[0]);
            scalar.rgbToYcc(pixels, 11, s[0], s[1], s[2]);
            scalar.forwardDctQuantize(s[0], divisors, expected[0]);
            scalar.forwardDctQuantize(s[1], chromaDivisors, expected[1]);
            scalar.forwardDctQuantize(s[2], chromaDivisors, expected[2]);
            ASSERT_EQ(0, std::memcmp(whole, expected, sizeof whole));

            // Coefficients from plausible to absurd (corrupt data must not break either form),
            // the last rounds with steps so large that the transform leaves the int range.
            int16_t coefficients[64];
            int range = round < 100 ? 64 : 32767;
            for (int16_t& c : coefficients)
                c = static_cast<int16_t>(random.below(2 * range + 1) - range);
            float huge[64];
            for (int i = 0; i < 64; ++i)
                huge[i] = dequant[i] * 65536.0f;
            const float* steps = round < 150 ? dequant : huge;
            uint8_t outA[64], outB[64];
            set->inverseDct(coefficients, steps, outA);
            scalar.inverseDct(coefficients, steps, outB);
            ASSERT_EQ(0, std::memcmp(outA, outB, sizeof outA));

            uint8_t planes[3][64];
            for (auto& plane : planes)
                for (uint8_t& v : plane)
                    v = static_cast<uint8_t>(random.next());
            uint32_t rgbA[8 * 9], rgbB[8 * 9];
            set->yccToRgb(planes[0], planes[1], planes[2], rgbA, 9);
            scalar.yccToRgb(planes[0], planes[1], planes[2], rgbB, 9);
            for (int r = 0; r < 8; ++r)
                ASSERT_EQ(0, std::memcmp(rgbA + 9 * r, rgbB + 9 * r, 32));
        }
    }
}

// Each set compiles the scan loop (Huffman coding included) with its own instructions: the
// bytes must be the scalar set's, for noise (long codes, 0xFF stuffing), smooth gradients
// (long zero runs), the extreme colours (largest coefficients), a spectrum of 64 levels
// of each primary in every combination (the colour sums' rounding) and sizes that are not
// multiples of eight or sixteen (replicated edges, a last block without a right neighbour).
TEST(JpegKernels, EverySetCodesTheSameScan) {
    const JpegKernels::Table& scalar = *JpegKernels::family().table(KernelSet::Portable);
    JPEGEncoder encoder; // quantisation scale 26
    const float* luminance = encoder.divisors(0);
    const float* chrominance = encoder.divisors(1);
    enum Pattern { noise, gradient, extremes, spectrum };
    struct Case {
        int width, height;
        Pattern pattern;
    };
    const Case cases[] = {{16, 16, noise},    {16, 16, gradient}, {13, 7, noise},      {1, 1, gradient},
                          {40, 24, noise},    {23, 17, gradient}, {24, 8, extremes},   {9, 9, noise},
                          {64, 16, extremes}, {200, 40, noise},   {512, 512, spectrum}};
    // Black, white, the primaries and their mixes, with and without alpha.
    const uint32_t extreme[] = {0x00000000u, 0xFFFFFFFFu, 0xFFFF0000u, 0x0000FF00u, 0xFF0000FFu,
                                0x00FFFF00u, 0xFFFF00FFu, 0x0000FFFFu, 0xFF000000u, 0x00FFFFFFu};
    auto level = [](int i) { return static_cast<uint32_t>(i == 63 ? 255 : 4 * i); }; // 0, 4, ..., 248, 255
    test::SeededRandom random(7);
    for (const auto& [id, name, set] : JpegKernels::family().running()) {
        if (id == KernelSet::Portable)
            continue;
        SCOPED_TRACE(name);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
            const int stride = c.width + 5;
            std::vector<uint32_t> pixels(static_cast<size_t>(stride) * c.height);
            for (int y = 0; y < c.height; ++y)
                for (int x = 0; x < stride; ++x)
                    pixels[static_cast<size_t>(y) * stride + x] =
                        c.pattern == noise      ? random.next()
                        : c.pattern == extremes ? extreme[random.below(10)]
                        : c.pattern == spectrum ? level(x % 64) << 16 | level(y % 64) << 8 | level(x / 64 + y / 64 * 8)
                                                : static_cast<uint32_t>((x * 9) << 16 | (y * 11) << 8 | (x + y) * 3);
            size_t room = static_cast<size_t>(JPEGEncoder::maxEncodedSize(c.width, c.height));
            std::vector<uint8_t> a(room), b(room);
            uint8_t* endA = set->encodeScan(pixels.data(), stride, c.width, c.height, luminance, chrominance, a.data());
            uint8_t* endB = scalar.encodeScan(pixels.data(), stride, c.width, c.height, luminance, chrominance,
                                              b.data());
            ASSERT_EQ(endA - a.data(), endB - b.data());
            EXPECT_EQ(0, std::memcmp(a.data(), b.data(), static_cast<size_t>(endA - a.data())));
        }
    }
}

// Each set compiles the decoding loop (Huffman decoding, transform, colour conversion) with its
// own instructions, some two MCUs at a time: the pixels must be the scalar set's for the scans
// of the coding test's pictures, for the same scans cut short or with bytes flipped (unknown
// codes, runs past the block, data past the end) and for random bytes, in every size class
// (a last MCU alone in its pair, edges of 1 to 7 pixels); after a format error the partial
// picture too.
TEST(JpegKernels, EverySetDecodesTheSamePixels) {
    const JpegKernels::Table& scalar = *JpegKernels::family().table(KernelSet::Portable);
    float luminance[64], chrominance[64], dequant[2][64];
    for (int i = 0; i < 64; ++i) {
        int q = JpegTables::quantValue(JpegTables::luminanceQuant, i, 26);
        int qc = JpegTables::quantValue(JpegTables::chrominanceQuant, i, 26);
        luminance[i] = static_cast<float>(1.0 / (q * JpegTables::aan[i / 8] * JpegTables::aan[i % 8] * 8.0));
        chrominance[i] = static_cast<float>(1.0 / (qc * JpegTables::aan[i / 8] * JpegTables::aan[i % 8] * 8.0));
        dequant[0][i] = static_cast<float>(q * JpegTables::aan[i / 8] * JpegTables::aan[i % 8]);
        dequant[1][i] = static_cast<float>(qc * JpegTables::aan[i / 8] * JpegTables::aan[i % 8]);
    }
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{16, 16}, {8, 8}, {24, 16}, {13, 7}, {1, 1}, {40, 24}, {23, 17}, {9, 9}, {200, 40}};
    test::SeededRandom random(11);
    // Noise, a gradient, flat areas and the extreme colours: long codes, stuffing, blocks
    // without AC coefficients beside blocks with them.
    auto picture = [&random](int kind, int x, int y) -> uint32_t {
        switch (kind % 4) {
        case 0:
            return random.next();
        case 1:
            return static_cast<uint32_t>((x * 9) << 16 | (y * 11) << 8 | (x + y) * 3);
        case 2:
            return (x / 8 + y / 8) % 3 ? 0xFF336699u : 0xFF336699u + static_cast<uint32_t>(x % 8 == 0);
        default:
            return random.below(2) ? 0xFFFFFFFFu : 0xFF000000u;
        }
    };
    auto decodeWith = [&](const JpegKernels::Table& set, const std::vector<uint8_t>& scan, const Size& s,
                          std::vector<uint32_t>& out) {
        const int stride = s.width + 3;
        out.assign(static_cast<size_t>(stride) * s.height, 0x12345678u);
        try {
            set.decodeScan(scan.data(), static_cast<int>(scan.size()), dequant[0], dequant[1], s.width, s.height,
                           out.data(), stride);
        } catch (const FormatException&) {
            return false;
        }
        return true;
    };
    for (const auto& [id, name, set] : JpegKernels::family().running()) {
        if (id == KernelSet::Portable)
            continue;
        SCOPED_TRACE(name);
        int formatErrors = 0;
        for (const Size& s : sizes) {
            for (int kind = 0; kind < 12; ++kind) {
                SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height) + " kind " +
                             std::to_string(kind));
                std::vector<uint32_t> pixels(static_cast<size_t>(s.width) * s.height);
                for (int y = 0; y < s.height; ++y)
                    for (int x = 0; x < s.width; ++x)
                        pixels[static_cast<size_t>(y) * s.width + x] = picture(kind, x, y);
                std::vector<uint8_t> scan(static_cast<size_t>(JPEGEncoder::maxEncodedSize(s.width, s.height)));
                uint8_t* end = scalar.encodeScan(pixels.data(), s.width, s.width, s.height, luminance, chrominance,
                                                 scan.data());
                scan.resize(static_cast<size_t>(end - scan.data()));
                if (kind >= 8) {
                    for (uint8_t& b : scan) // random bytes
                        b = static_cast<uint8_t>(random.next());
                } else if (kind >= 4) {
                    for (int flips = 0; flips < 3; ++flips) // damaged, then cut short
                        scan[static_cast<size_t>(random.below(static_cast<int>(scan.size())))] ^= static_cast<uint8_t>(
                            1 + random.below(255));
                    scan.resize(scan.size() - static_cast<size_t>(random.below(static_cast<int>(scan.size()))));
                }
                std::vector<uint32_t> ours, expected;
                bool ok = decodeWith(*set, scan, s, ours);
                EXPECT_EQ(ok, decodeWith(scalar, scan, s, expected));
                formatErrors += ok ? 0 : 1;
                ASSERT_EQ(ours, expected);
            }
        }
        EXPECT_GT(formatErrors, 0); // the damaged scans reached the error path too
    }
}

// The decoder's colour offsets round the BT.601 products: never more than half a level
// (plus the fixed-point error) from the exact value.
TEST(JpegKernels, ColourOffsetsRoundTheProducts) {
    for (int cr = 0; cr < 256; ++cr) {
        for (int cb = 0; cb < 256; ++cb) {
            int red, green, blue;
            JpegKernels::colourOffsets(cb, cr, red, green, blue);
            ASSERT_LE(std::fabs(red - (cr - 128) * 1.402), 0.501);
            ASSERT_LE(std::fabs(blue - (cb - 128) * 1.772), 0.501);
            ASSERT_LE(std::fabs(green - ((cb - 128) * -0.34414 - (cr - 128) * 0.71414)), 0.501) << cb << " " << cr;
        }
    }
}

TEST(JpegKernels, DescaleWrapsLikeTheRangeLimitTable) {
    EXPECT_EQ(JpegKernels::descale(0.0f), 128);
    EXPECT_EQ(JpegKernels::descale(-3.5f), 128); // -0.44 rounds to 0
    EXPECT_EQ(JpegKernels::descale(-4.5f), 127); // -0.56 rounds to -1
    EXPECT_EQ(JpegKernels::descale(-1e12f), 128);
    EXPECT_EQ(JpegKernels::descale(-1024.0f), 0);
    EXPECT_EQ(JpegKernels::descale(1016.0f), 255);
    EXPECT_EQ(JpegKernels::descale(3000.0f), 255); // 375: saturates
    EXPECT_EQ(JpegKernels::descale(4800.0f), 0);   // 600: wraps into the zero band
    EXPECT_EQ(JpegKernels::descale(8184.0f), 127); // 1023 & 0x3FF: wraps to -1
    EXPECT_EQ(JpegKernels::descale(1e12f), 128);   // out of int range
}

// A flat box codes one DC difference and EOB per component; the three later blocks have
// DC difference 0.
TEST(JpegEncoder, FlatBoxGolden) {
    JPEGEncoder encoder;
    // Black: Y = -128, DC = 64 * -128 / (8 * 4) = -256 (category 9, bits 011111111).
    std::string first = std::string("1111110") + "011111111" + "1010" + "00" + "00" + "00" + "00";
    std::string later = std::string("00") + "1010" + "00" + "00" + "00" + "00";
    std::string bits = first + later + later + later + "11";
    EXPECT_EQ(encodeBox(encoder, flat(16, 16, rgb(0, 0, 0)), 16, 16), scanFromBits(bits));

    // Mid grey codes 56 bits: the scan ends on a byte boundary, so a whole byte of padding
    // (0xFF 0x00) precedes EOI.
    std::string grey = later + later + later + later + "11111111";
    std::vector<uint8_t> expected = scanFromBits(grey);
    std::vector<uint8_t> actual = encodeBox(encoder, flat(16, 16, rgb(128, 128, 128)), 16, 16);
    EXPECT_EQ(actual, expected);
    ASSERT_GE(actual.size(), 4u);
    EXPECT_EQ(0, std::memcmp(actual.data() + actual.size() - 4, "\xFF\x00\xFF\xD9", 4));
    Pixels decoded = decodeBox(actual, 26, 16, 16);
    for (uint32_t p : decoded)
        EXPECT_EQ(p & 0xFFFFFF, 0x808080u);
}

TEST(JpegEncoder, EncodeReplacesAndAppendAppends) {
    JPEGEncoder encoder;
    Pixels box = photo(16, 16, 5);
    ByteArray out;
    out.append("junk", 4);
    encoder.encode(box.data(), out);
    int size = out.count;
    std::vector<uint8_t> once(reinterpret_cast<uint8_t*>(out.data), reinterpret_cast<uint8_t*>(out.data) + size);
    // The same box taken from a wider picture with a stride, appended after a prefix.
    Pixels wide(40 * 16, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            wide[y * 40 + 7 + x] = box[y * 16 + x];
    ByteArray appended;
    appended.append("ab", 2);
    EXPECT_EQ(encoder.encodeAppend(wide.data() + 7, 40, appended), size);
    ASSERT_EQ(appended.count, size + 2);
    EXPECT_EQ(0, std::memcmp(appended.data + 2, once.data(), static_cast<size_t>(size)));
}

// Our scans, behind headers libjpeg writes for the same size and tables, decode in
// libjpeg without warnings and about as well as libjpeg's own round trip.
TEST(JpegCrossCheck, OurScansDecodeInLibjpeg) {
    JPEGEncoder encoder;
    for (const NamedBox& box : crossCheckBoxes()) {
        SCOPED_TRACE(box.name);
        libjpeg::Bytes reference = libjpeg::compress(box.pixels.data(), box.width, box.height, 26);
        ASSERT_FALSE(reference.empty());
        libjpeg::Bytes file = libjpeg::headers(reference);
        ASSERT_FALSE(file.empty());
        std::vector<uint8_t> scan = encodeBox(encoder, box.pixels, box.width, box.height);
        file.insert(file.end(), scan.begin(), scan.end());

        libjpeg::Decoded ours = libjpeg::decompress(file);
        libjpeg::Decoded theirs = libjpeg::decompress(reference);
        ASSERT_FALSE(ours.failed);
        ASSERT_FALSE(theirs.failed);
        EXPECT_EQ(ours.warnings, 0);
        int n = box.width * box.height;
        ASSERT_EQ(static_cast<int>(ours.pixels.size()), n);
        double oursPsnr = psnr(ours.pixels.data(), box.pixels.data(), n);
        double theirPsnr = psnr(theirs.pixels.data(), box.pixels.data(), n);
        EXPECT_GE(oursPsnr, std::min(theirPsnr, 50.0) - 1.0) << "libjpeg round trip " << theirPsnr;

        // The portable set codes the same scan, so that the portable scan loop is held to
        // libjpeg's reading where the encoder runs a set with a loop of its own (the other
        // sets are held to the portable one elsewhere).
        std::vector<uint8_t> scalarScan(static_cast<size_t>(JPEGEncoder::maxEncodedSize(box.width, box.height)));
        uint8_t* end = JpegKernels::family()
                           .table(KernelSet::Portable)
                           ->encodeScan(box.pixels.data(), box.width, box.width, box.height, encoder.divisors(0),
                                        encoder.divisors(1), scalarScan.data());
        scalarScan.resize(static_cast<size_t>(end - scalarScan.data()));
        EXPECT_EQ(scalarScan, scan);

        // Our decoder reads our scan to the same picture within the rounding of the two
        // inverse transforms.
        Pixels own = decodeBox(scan, 26, box.width, box.height);
        EXPECT_LE(maxChannelDifference(own.data(), ours.pixels.data(), n), 2);
    }
}

// libjpeg's 4:4:4 scans with the same tables, stripped to their entropy data, decode in
// ours within 2 levels of libjpeg's decode.
TEST(JpegCrossCheck, LibjpegScansDecodeInOurs) {
    for (int scale : {26, 0, 77, 255}) {
        for (const NamedBox& box : crossCheckBoxes()) {
            SCOPED_TRACE(std::string(box.name) + " scale " + std::to_string(scale));
            libjpeg::Bytes file = libjpeg::compress(box.pixels.data(), box.width, box.height, scale);
            libjpeg::Decoded theirs = libjpeg::decompress(file);
            ASSERT_FALSE(theirs.failed);
            libjpeg::Bytes scan = libjpeg::entropyData(file);
            Pixels ours = decodeBox(scan, scale, box.width, box.height);
            EXPECT_LE(maxChannelDifference(ours.data(), theirs.pixels.data(), box.width * box.height), 2);
        }
    }
}

double minimumPsnr(const std::string& name) {
    if (name == "noise")
        return 26.0;
    if (name == "saturated")
        return 30.0;
    return 34.0;
}

TEST(JpegCodec, RoundTripErrorIsBounded) {
    JPEGEncoder encoder;
    for (const NamedBox& box : crossCheckBoxes()) {
        SCOPED_TRACE(box.name);
        Pixels decoded = decodeBox(encodeBox(encoder, box.pixels, box.width, box.height), 26, box.width, box.height);
        int n = box.width * box.height;
        EXPECT_GE(psnr(decoded.data(), box.pixels.data(), n), minimumPsnr(box.name));
        for (uint32_t p : decoded)
            EXPECT_EQ(p >> 24, 0xFFu);
    }
    Pixels flatBox = flat(16, 16, rgb(40, 90, 200));
    Pixels decoded = decodeBox(encodeBox(encoder, flatBox, 16, 16), 26, 16, 16);
    for (uint32_t p : decoded)
        EXPECT_EQ(p, decoded[0]);
    EXPECT_LE(maxChannelDifference(decoded.data(), flatBox.data(), 1), 2);
}

// A 20-pixel row codes three block columns; the third repeats column 19.
TEST(JpegEncoder, EdgeColumnsRepeatTheLastColumn) {
    JPEGEncoder encoder;
    Pixels narrow = gradient(20, 8);
    Pixels padded(24 * 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 24; ++x)
            padded[y * 24 + x] = narrow[y * 20 + (x < 20 ? x : 19)];
    EXPECT_EQ(encodeBox(encoder, narrow, 20, 8), encodeBox(encoder, padded, 24, 8));
}

TEST(JpegDecoder, ReadsNothingPastTheGivenLength) {
    JPEGEncoder encoder;
    std::vector<uint8_t> scan = encodeBox(encoder, photo(16, 16, 9), 16, 16);
    JPEGDecoder decoder;
    decoder.prepare(26, 16, 16);
    Array<uint32_t> out;
    for (size_t cut = 0; cut <= scan.size(); ++cut) {
        // An exact-size heap copy, so ASan sees any read beyond it.
        std::vector<uint8_t> part(scan.begin(), scan.begin() + static_cast<long>(cut));
        try {
            decoder.decode(reinterpret_cast<const char*>(part.data()), static_cast<int>(part.size()), out);
        } catch (const FormatException&) {
        }
        EXPECT_EQ(out.count, 256);
    }
}

TEST(JpegDecoder, CoefficientsPastPosition63AreAFormatError) {
    // Y: DC category 0 ("00"), three ZRL (k = 49), then run 15 / size 1 (0xF1) points at 64.
    const std::string zrl = "11111111001";
    const std::string f1 = "1111111111110101";
    std::vector<uint8_t> scan = scanFromBits(std::string("00") + zrl + zrl + zrl + f1 + "1");
    JPEGDecoder decoder;
    decoder.prepare(26, 8, 8);
    Array<uint32_t> out;
    EXPECT_THROW(decoder.decode(reinterpret_cast<const char*>(scan.data()), static_cast<int>(scan.size()), out),
                 FormatException);
}

// What the decoder draws of damaged scans is part of what it does: a viewer that loses bytes
// shows the same picture with any build. The checksum covers the pixels and the format
// errors of clean, damaged, cut and random scans (stuffing, markers, 0xFF at the end, codes
// that match nothing, runs of one-bits) in several sizes, every set alike; it was taken from
// the decoder before its Huffman decoding was rewritten.
TEST(JpegDecoder, DamagedScansDrawWhatTheyAlwaysDrew) {
    struct Size {
        int width, height;
    };
    const Size sizes[] = {{16, 16}, {8, 8}, {24, 16}, {13, 7}, {1, 1}, {40, 24}, {64, 8}};
    test::SeededRandom random(29);
    JPEGEncoder encoder;
    std::vector<std::vector<uint8_t>> scans;
    std::vector<Size> scanSizes;
    for (int i = 0; i < 420; ++i) {
        const Size& s = sizes[i % 7];
        Pixels pixels = (i / 7) % 3 == 0 ? photo(s.width, s.height, static_cast<uint32_t>(i))
                                         : ((i / 7) % 3 == 1 ? noise(s.width, s.height, static_cast<uint32_t>(i))
                                                             : gradient(s.width, s.height));
        std::vector<uint8_t> scan = encodeBox(encoder, pixels, s.width, s.height);
        auto at = [&] { return static_cast<size_t>(random.below(static_cast<int>(scan.size()))); };
        switch ((i / 21) % 10) {
        case 0: // clean
            break;
        case 1: // bytes flipped
            for (int f = 0; f < 3; ++f)
                scan[at()] ^= static_cast<uint8_t>(1 + random.below(255));
            break;
        case 2: // cut short
            scan.resize(at());
            break;
        case 3: // a marker or a lone 0xFF inside
            scan[at()] = 0xFF;
            break;
        case 4: // 0xFF everywhere
            for (uint8_t& b : scan)
                if (random.below(8) == 0)
                    b = 0xFF;
            break;
        case 5: // random bytes
            for (uint8_t& b : scan)
                b = static_cast<uint8_t>(random.next());
            break;
        case 6: // ends in 0xFF
            scan.resize(at());
            scan.push_back(0xFF);
            break;
        case 7: // stuffing broken: 0xFF 0x00 pairs lose their 0x00
            for (size_t k = 0; k + 1 < scan.size(); ++k)
                if (scan[k] == 0xFF && scan[k + 1] == 0x00)
                    scan[k + 1] = static_cast<uint8_t>(random.below(256));
            break;
        case 8: // a run of one-bits: codes that match nothing
            for (size_t k = at(), n = 0; k < scan.size() && n < 6; ++k, ++n)
                scan[k] = k % 2 ? 0xFF : 0x7F;
            break;
        default: // zero bits: long runs of the shortest codes
            for (size_t k = at(), n = 0; k < scan.size() && n < 12; ++k, ++n)
                scan[k] = 0;
            break;
        }
        scans.push_back(scan);
        scanSizes.push_back(s);
    }
    float dequant[2][64];
    for (int i = 0; i < 64; ++i) {
        dequant[0][i] = static_cast<float>(JpegTables::quantValue(JpegTables::luminanceQuant, i, 26) *
                                           JpegTables::aan[i / 8] * JpegTables::aan[i % 8]);
        dequant[1][i] = static_cast<float>(JpegTables::quantValue(JpegTables::chrominanceQuant, i, 26) *
                                           JpegTables::aan[i / 8] * JpegTables::aan[i % 8]);
    }
    for (const auto& [id, name, set] :
         {JpegKernels::family().choose(KernelSet::Portable), JpegKernels::family().chosen()}) {
        SCOPED_TRACE(name);
        uint64_t h = 1469598103934665603ull;
        auto mix = [&h](uint32_t v) {
            h ^= v;
            h *= 1099511628211ull;
        };
        int errors = 0;
        for (size_t i = 0; i < scans.size(); ++i) {
            const Size& s = scanSizes[i];
            std::vector<uint32_t> out(static_cast<size_t>(s.width) * s.height, 0x12345678u);
            bool error = false;
            try {
                set->decodeScan(scans[i].data(), static_cast<int>(scans[i].size()), dequant[0], dequant[1], s.width,
                                s.height, out.data(), s.width);
            } catch (const FormatException&) {
                error = true;
                ++errors;
            }
            for (uint32_t p : out)
                mix(p);
            mix(error);
        }
        EXPECT_GT(errors, 0);
        char text[20];
        std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
        EXPECT_EQ(std::string(text), "b3cbd11074e396ae") << errors << " format errors";
    }
}

TEST(JpegDecoder, ConfigurationRules) {
    JPEGDecoder decoder;
    Array<uint32_t> out;
    EXPECT_THROW(decoder.decode("\xFF\xD9", 2, out), JPEGDecoder::DecoderException);
    EXPECT_THROW(decoder.prepare(26, 0, 16), JPEGDecoder::DecoderException);
    decoder.setQuality(70, 16, 16);
    EXPECT_EQ(decoder.scale(), 77);
    // Data that is only EOI yields a picture for every block.
    decoder.prepare(26, 20, 4);
    decoder.decode("\xFF\xD9", 2, out);
    EXPECT_EQ(out.count, 80);
    // The largest size has more pixels than an array counts: refused, nothing written.
    decoder.prepare(26, 65535, 65535);
    EXPECT_THROW(decoder.decode("\xFF\xD9", 2, out), MemoryException);
}
