// Relay packet throughput: encoding and decoding 1 KiB, 64 KiB and 1 MiB messages in each
// compression mode with AES-128, next to calling zlib or LZO and our AES directly on the
// same data in the same run.
//
// Cases are named "<direction>_mode<m>_<size>/<implementation>": "xpacket" is the packet
// codec (header, filter, copies), "direct" the bare library calls with buffers and zlib
// streams prepared outside the loop. The closing summary prints MB/s of message bytes and the packet codec's
// time as a ratio to the direct calls (1.00 = no framing cost).
//
// The message is screen-like: runs of repeated pixels mixed with noisy stretches, so every
// compressor finds something (about 2:1 for zlib) but not everything.
//
// "decode_bomb_30MiB" is the price of one packet that inflates far beyond its size: about
// 31 KB of zlib (AES-128 on top) that inflate to 30 MiB, what a participant or a relay can
// send to make its receiver work. "kept" decodes it with the packet codec into the message
// of the packet before (a relay's buffer, kept from message to message), "new" into a new
// message each time (the client, which hands each message on), and "fresh" is how the filter
// inflated it before: into a fresh array per doubling from four times the input, each try
// from the stream's start, then copied into a new message. The summary gives ms per packet.
//
// "decode_chat_32MiB" is a chat line (a routed module message) that inflates to 32 MiB, read
// as the client's control channel reads it: "unbounded" without a bound per kind (the whole
// line inflated), "bounded" with the kinds' bounds (inflated to a chat line's 8 KiB and
// dropped), and "real" a real line of 2,000 characters with the bounds, for comparison.
//
// "stripe_ends_256KiB" is what the presenter's stripe compressor pays to join a stripe to the
// next: finding the last block of a 256 KiB stripe compressed by libdeflate at the default
// level ("ours", findDeflateBlockEnds), next to inflating the same stream with libdeflate and
// with zlib stopping at every block (Z_BLOCK, how zlib would find it). The stripe is made like
// a photograph's frame: bytes of a skewed distribution, as JPEG's coded data, that deflate
// codes mostly as literals (about 1.5:1, as the 1080p photograph's 806 KB to 542 KB). The
// summary gives MB/s of the stripe's bytes.

#include "BenchSummary.h"

#include "foundation/crypto/AES.h"
#include "session/wire/DeflateBlocks.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/RoutedMessageBound.h"
#include "session/wire/XPacketZipAes.h"

#include <benchmark/benchmark.h>
#include <libdeflate.h>
#include <lzo1x.h>
#include <zlib.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

using namespace velmio;

namespace {

const char benchKey[17] = "relay-bench-key!";

const std::vector<char>& message(size_t size) {
    static std::map<size_t, std::vector<char>> cache;
    auto& data = cache[size];
    if (data.size() != size) {
        data.resize(size);
        std::mt19937 rng(11);
        size_t i = 0;
        while (i < size) {
            size_t run = 8 + rng() % 120;
            bool noisy = rng() % 3 == 0;
            char pixel = static_cast<char>(rng());
            for (size_t k = 0; k < run && i < size; ++k, ++i)
                data[i] = noisy ? static_cast<char>(rng()) : static_cast<char>(pixel + (k & 3));
        }
    }
    return data;
}

int zlibLevelOf(int mode) { return mode == 0 ? 0 : mode == 1 ? 1 : mode == 2 ? 9 : Z_DEFAULT_COMPRESSION; }

XPacketZipAes& codec(int mode) {
    static std::map<int, std::unique_ptr<XPacketZipAes>> codecs;
    auto& c = codecs[mode];
    if (!c) {
        c = std::make_unique<XPacketZipAes>();
        c->zipAes().setMode(mode);
        c->zipAes().setKey(benchKey, 16);
    }
    return *c;
}

void encodePacket(benchmark::State& state, int mode, size_t size) {
    const auto& data = message(size);
    XPacketZipAes& packet = codec(mode);
    Array<char> out;
    for (auto _ : state) {
        packet.encode(data.data(), static_cast<int>(size), &out);
        benchmark::DoNotOptimize(out.data[0]);
    }
    state.counters["ratio"] = double(out.count) / double(size);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void decodePacket(benchmark::State& state, int mode, size_t size) {
    const auto& data = message(size);
    XPacketZipAes& packet = codec(mode);
    Array<char> encoded, out;
    packet.encode(data.data(), static_cast<int>(size), &encoded);
    for (auto _ : state) {
        packet.decode(encoded.data, encoded.count, &out);
        benchmark::DoNotOptimize(out.data[0]);
    }
    if (out.count != static_cast<int>(size))
        state.SkipWithError("round trip failed");
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

// The same work by hand: compress into a ready buffer with a reused zlib stream (or LZO),
// keep the result when shorter, encrypt.
struct Direct {
    explicit Direct(int mode, size_t size)
        : mode(mode), compressed(size + size / 16 + 1024), work(LZO1X_1_MEM_COMPRESS) {
        aes.makeKey(reinterpret_cast<const uint8_t*>(benchKey), 16, 16);
        lzo_init();
        deflateInit(&deflater, zlibLevelOf(mode));
        inflateInit(&inflater);
    }
    ~Direct() {
        deflateEnd(&deflater);
        inflateEnd(&inflater);
    }
    // Returns the compressed length, or 0 when compression did not pay.
    size_t compress(const char* data, size_t size) {
        if (mode == 4) {
            lzo_uint n = 0;
            lzo1x_1_compress(reinterpret_cast<const unsigned char*>(data), size, compressed.data(), &n, work.data());
            return n < size ? n : 0;
        }
        deflateReset(&deflater);
        deflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        deflater.avail_in = static_cast<uInt>(size);
        deflater.next_out = compressed.data();
        deflater.avail_out = static_cast<uInt>(compressed.size());
        deflate(&deflater, Z_FINISH);
        size_t n = deflater.total_out;
        return n < size ? n : 0;
    }
    void uncompress(const char* data, size_t length, unsigned char* out, size_t size) {
        if (mode == 4) {
            lzo_uint produced = size;
            lzo1x_decompress_safe(reinterpret_cast<const unsigned char*>(data), length, out, &produced, nullptr);
            return;
        }
        inflateReset(&inflater);
        inflater.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data));
        inflater.avail_in = static_cast<uInt>(length);
        inflater.next_out = out;
        inflater.avail_out = static_cast<uInt>(size);
        inflate(&inflater, Z_FINISH);
    }
    int mode;
    std::vector<unsigned char> compressed;
    std::vector<unsigned char> work;
    z_stream deflater{};
    z_stream inflater{};
    AES aes;
};

void encodeDirect(benchmark::State& state, int mode, size_t size) {
    const auto& data = message(size);
    Direct direct(mode, size);
    Array<char> out;
    for (auto _ : state) {
        size_t n = direct.compress(data.data(), size);
        if (n)
            direct.aes.encrypt(reinterpret_cast<const char*>(direct.compressed.data()), static_cast<int>(n), &out);
        else
            direct.aes.encrypt(data.data(), static_cast<int>(size), &out);
        benchmark::DoNotOptimize(out.data[0]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

void decodeDirect(benchmark::State& state, int mode, size_t size) {
    const auto& data = message(size);
    Direct direct(mode, size);
    size_t n = direct.compress(data.data(), size);
    Array<char> cipher, plain;
    if (n)
        direct.aes.encrypt(reinterpret_cast<const char*>(direct.compressed.data()), static_cast<int>(n), &cipher);
    else
        direct.aes.encrypt(data.data(), static_cast<int>(size), &cipher);
    std::vector<unsigned char> out(size);
    for (auto _ : state) {
        direct.aes.decrypt(cipher.data, cipher.count, &plain);
        if (n)
            direct.uncompress(plain.data, n, out.data(), size);
        benchmark::DoNotOptimize(out[0]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(size));
}

constexpr int kBombBytes = 30 * 1024 * 1024;

const Array<char>& bombPacket() {
    static Array<char> packet;
    if (packet.count == 0) {
        std::vector<char> zeros(static_cast<size_t>(kBombBytes), 0);
        zeros[0] = 0x7F;
        codec(3).encode(zeros.data(), kBombBytes, &packet);
    }
    return packet;
}

void decodeBomb(benchmark::State& state, bool keepMessage) {
    const Array<char>& encoded = bombPacket();
    XPacketZipAes& packet = codec(3);
    Array<char> kept;
    for (auto _ : state) {
        Array<char> fresh;
        Array<char>& out = keepMessage ? kept : fresh;
        packet.decode(encoded.data, encoded.count, &out);
        benchmark::DoNotOptimize(out.data[0]);
        if (out.count != kBombBytes)
            state.SkipWithError("round trip failed");
    }
    state.counters["packet_bytes"] = encoded.count;
}

// The filter's way before: the decrypted stream into a fresh array per doubling, then into a
// new message.
void decodeBombFresh(benchmark::State& state) {
    const Array<char>& encoded = bombPacket();
    AES aes;
    aes.makeKey(reinterpret_cast<const uint8_t*>(benchKey), 16, 16);
    const int padding = encoded[5] & 0x1F;
    Array<char> stream;
    libdeflate_decompressor* inflater = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        aes.decrypt(encoded.data + 8, encoded.count - 8, &stream);
        stream.setCount(stream.count - padding);
        int size = stream.count * 4;
        size_t produced = 0;
        Array<char> attempt;
        for (;;) {
            attempt.setCount(0);
            attempt.setCount(size);
            if (libdeflate_zlib_decompress(inflater, stream.data, static_cast<size_t>(stream.count), attempt.data,
                                           static_cast<size_t>(size), &produced) == LIBDEFLATE_SUCCESS)
                break;
            size = std::min(size * 2, 32 * 1024 * 1024);
        }
        Array<char> out;
        out.append(attempt.data, static_cast<int>(produced));
        benchmark::DoNotOptimize(out.data[0]);
    }
    libdeflate_free_decompressor(inflater);
}

// A chat line from participant 9 to 17 of length bytes in all (text after the envelope), as
// one packet of the codec in mode 3 with AES-128.
Array<char> chatPacket(int length, char fill) {
    const auto envelope = RoutedMessage::build('=', 9, 17, nullptr, 0);
    std::vector<char> line(static_cast<size_t>(length), fill);
    std::copy(envelope->data.data, envelope->data.data + envelope->data.count, line.begin());
    Array<char> packet;
    codec(3).encode(line.data(), length, &packet);
    return packet;
}

// The kinds' bound as the program sets it for a chat line (ChatLineMessage::MaxPayloadLength
// is 8,296 bytes); every other kind unbounded.
int chatBound(int subtype) { return subtype == '=' ? 8296 : XPacket::MaxBodyLength; }

void decodeChat(benchmark::State& state, bool bounded, bool real) {
    static const Array<char> bomb = chatPacket(32 * 1024 * 1024 - 64, '\0');
    static const Array<char> line = chatPacket(4000 + 20, 'a');
    const Array<char>& encoded = real ? line : bomb;
    XPacketZipAes packet;
    packet.zipAes().setKey(benchKey, 16);
    RoutedMessageBound bound(chatBound);
    if (bounded)
        packet.setMessageBound(&bound);
    Array<char> out;
    for (auto _ : state) {
        try {
            packet.decode(encoded.data, encoded.count, &out);
        } catch (const XPacket::BeyondBoundException&) {
        }
        benchmark::DoNotOptimize(out.data);
    }
    state.counters["packet_bytes"] = encoded.count;
}

// The 256 KiB stripe as the stripe compressor makes it: raw deflate from libdeflate, level 6.
const std::vector<unsigned char>& stripeStream() {
    static const std::vector<unsigned char> stream = [] {
        std::vector<char> data(256 << 10);
        std::mt19937 rng(5);
        std::geometric_distribution<int> skewed(1.0 / 12);
        for (char& c : data)
            c = static_cast<char>(std::min(skewed(rng), 255));
        libdeflate_compressor* c = libdeflate_alloc_compressor(6);
        std::vector<unsigned char> out(libdeflate_deflate_compress_bound(c, data.size()));
        out.resize(libdeflate_deflate_compress(c, data.data(), data.size(), out.data(), out.size()));
        libdeflate_free_compressor(c);
        return out;
    }();
    return stream;
}

void stripeEndsOurs(benchmark::State& state) {
    const std::vector<unsigned char>& stream = stripeStream();
    for (auto _ : state) {
        DeflateBlockEnds ends;
        if (!findDeflateBlockEnds(stream.data(), stream.size(), &ends))
            state.SkipWithError("no last block");
        benchmark::DoNotOptimize(ends);
    }
}

void stripeEndsLibdeflate(benchmark::State& state) {
    const std::vector<unsigned char>& stream = stripeStream();
    std::vector<char> out(256 << 10);
    libdeflate_decompressor* d = libdeflate_alloc_decompressor();
    for (auto _ : state) {
        size_t n = 0;
        if (libdeflate_deflate_decompress(d, stream.data(), stream.size(), out.data(), out.size(), &n) !=
            LIBDEFLATE_SUCCESS)
            state.SkipWithError("libdeflate refused the stream");
        benchmark::DoNotOptimize(out.data());
    }
    libdeflate_free_decompressor(d);
}

void stripeEndsZlib(benchmark::State& state) {
    const std::vector<unsigned char>& stream = stripeStream();
    std::vector<unsigned char> out(256 << 10);
    for (auto _ : state) {
        z_stream z{};
        inflateInit2(&z, -15);
        z.next_in = const_cast<unsigned char*>(stream.data());
        z.avail_in = static_cast<uInt>(stream.size());
        z.next_out = out.data();
        z.avail_out = static_cast<uInt>(out.size());
        int rc = Z_OK;
        while (rc == Z_OK)
            rc = inflate(&z, Z_BLOCK);
        if (rc != Z_STREAM_END)
            state.SkipWithError("zlib refused the stream");
        inflateEnd(&z);
        benchmark::DoNotOptimize(out.data());
    }
}

void printSummary(const BenchSummary& summary) {
    std::printf("\nCPU: %s\n", BenchSummary::cpuModel().c_str());
    std::printf("%-22s %12s %12s %10s\n", "case", "xpacket MB/s", "direct MB/s", "vs direct");
    for (const auto& [group, impls] : summary.cases()) {
        auto ours = impls.find("xpacket");
        auto direct = impls.find("direct");
        if (ours == impls.end() || direct == impls.end())
            continue;
        size_t bytes = group.find("1MiB") != std::string::npos    ? 1 << 20
                       : group.find("64KiB") != std::string::npos ? 64 << 10
                                                                  : 1 << 10;
        auto mbps = [&](double seconds) { return static_cast<double>(bytes) / seconds / 1e6; };
        double oursTime = ours->second->seconds, directTime = direct->second->seconds;
        std::printf("%-22s %12.0f %12.0f %9.2fx\n", group.c_str(), mbps(oursTime), mbps(directTime),
                    oursTime / directTime);
    }
    const BenchSummary::Cases cases = summary.cases();
    const auto bomb = cases.find("decode_bomb_30MiB");
    if (bomb != cases.end()) {
        std::printf("\n%-22s %10s %10s\n", "one 30 MiB bomb", "ms/packet", "vs fresh");
        const auto fresh = bomb->second.find("fresh");
        for (const auto& [name, fastest] : bomb->second)
            std::printf("%-22s %10.1f %9.3fx\n", name.c_str(), fastest->seconds * 1e3,
                        fresh == bomb->second.end() ? 0.0 : fastest->seconds / fresh->second->seconds);
    }
    const auto ends = cases.find("stripe_ends_256KiB");
    if (ends != cases.end()) {
        std::printf("\n%-22s %10s  (stream %zu bytes)\n", "a 256 KiB stripe's end", "MB/s", stripeStream().size());
        for (const auto& [name, fastest] : ends->second)
            std::printf("%-22s %10.0f\n", name.c_str(), (256 << 10) / fastest->seconds / 1e6);
    }
    const auto chat = cases.find("decode_chat_32MiB");
    if (chat != cases.end()) {
        std::printf("\n%-22s %10s\n", "one 32 MiB chat line", "ms/packet");
        for (const auto& [name, fastest] : chat->second)
            std::printf("%-22s %10.3f\n", name.c_str(), fastest->seconds * 1e3);
    }
}

void registerAll() {
    const std::pair<size_t, const char*> sizes[] = {{1 << 10, "1KiB"}, {64 << 10, "64KiB"}, {1 << 20, "1MiB"}};
    for (int mode = 0; mode <= 4; ++mode) {
        for (const auto& [size, label] : sizes) {
            std::string suffix = "_mode" + std::to_string(mode) + "_" + label;
            benchmark::RegisterBenchmark(("encode" + suffix + "/xpacket").c_str(), encodePacket, mode, size);
            benchmark::RegisterBenchmark(("encode" + suffix + "/direct").c_str(), encodeDirect, mode, size);
            benchmark::RegisterBenchmark(("decode" + suffix + "/xpacket").c_str(), decodePacket, mode, size);
            benchmark::RegisterBenchmark(("decode" + suffix + "/direct").c_str(), decodeDirect, mode, size);
        }
    }
    benchmark::RegisterBenchmark("decode_bomb_30MiB/kept", decodeBomb, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode_bomb_30MiB/new", decodeBomb, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode_bomb_30MiB/fresh", decodeBombFresh)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode_chat_32MiB/unbounded", decodeChat, false, false)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode_chat_32MiB/bounded", decodeChat, true, false)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("decode_chat_32MiB/real", decodeChat, true, true)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("stripe_ends_256KiB/ours", stripeEndsOurs)->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("stripe_ends_256KiB/libdeflate_inflate", stripeEndsLibdeflate)
        ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("stripe_ends_256KiB/zlib_blocks", stripeEndsZlib)->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char** argv) { return BenchSummary::run(argc, argv, registerAll, printSummary); }
