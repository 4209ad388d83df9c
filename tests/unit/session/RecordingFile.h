#pragma once
// An independent reader of recording files for the tests: raw bytes, little-endian by hand,
// zlib's own uncompress. It shares no code with the recorder.

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velmio::test {

struct RecordingFile {
    struct Record {
        int kind = 0; // as stored, 0x10 included
        int value = 0;
        int64_t time = 0;
        std::string stored; // the payload as stored
        std::string body;   // the payload as sent (decompressed when the kind says so)
    };

    uint32_t magic = 0;
    uint32_t zero = 0;
    int64_t duration = 0;
    std::string idField; // the 16 raw bytes
    std::vector<Record> records;
    int64_t trailingBytes = 0; // an incomplete record at the end
    bool ok = false;

    static uint64_t le(const std::string& b, size_t at, int n) {
        uint64_t v = 0;
        for (int i = n - 1; i >= 0; --i)
            v = v << 8 | static_cast<unsigned char>(b[at + i]);
        return v;
    }

    static RecordingFile read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::string b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        RecordingFile f;
        if (b.size() < 32)
            return f;
        f.magic = static_cast<uint32_t>(le(b, 0, 4));
        f.zero = static_cast<uint32_t>(le(b, 4, 4));
        f.duration = static_cast<int64_t>(le(b, 8, 8));
        f.idField = b.substr(16, 16);
        size_t at = 32;
        while (at + 24 <= b.size()) {
            Record r;
            r.kind = static_cast<unsigned char>(b[at]);
            EXPECT_EQ(0u, le(b, at + 1, 3)) << "reserved bytes after the kind";
            r.value = static_cast<int>(le(b, at + 4, 2));
            EXPECT_EQ(0u, le(b, at + 6, 2));
            r.time = static_cast<int64_t>(le(b, at + 8, 8));
            int64_t length = static_cast<int64_t>(le(b, at + 16, 8));
            if (length < 0 || static_cast<uint64_t>(length) > b.size() - at - 24)
                break;
            r.stored = b.substr(at + 24, static_cast<size_t>(length));
            r.body = r.stored;
            if (r.kind & 0x10) {
                std::string out;
                int rc = Z_BUF_ERROR;
                for (size_t size = 4 * r.stored.size() + 1024; rc == Z_BUF_ERROR && size < (1u << 30); size *= 2) {
                    out.assign(size, '\0');
                    uLongf outLength = size;
                    rc = uncompress(reinterpret_cast<Bytef*>(out.data()), &outLength,
                                    reinterpret_cast<const Bytef*>(r.stored.data()), r.stored.size());
                    out.resize(outLength);
                }
                EXPECT_EQ(Z_OK, rc);
                r.body = out;
            }
            f.records.push_back(r);
            at += 24 + static_cast<size_t>(length);
        }
        f.trailingBytes = static_cast<int64_t>(b.size() - at);
        f.ok = true;
        return f;
    }
};

} // namespace velmio::test
