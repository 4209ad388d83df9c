#pragma once
// FileTransferXml: the payloads of the file-transfer routed messages (230-239).
//
// The XML payloads are element trees in compact form, sent with a terminating 0; every name
// or path in them is hexadecimal UTF-16 text, every size a decimal integer, every time the
// local time as 14 digits (YYYYMMDDhhmmss). Readers take the payload up to its end or its
// first 0 byte, ignore the case of element names, accept attributes and child elements
// alike, and refuse (nothing returned) a payload that is not XML, lacks an element that
// carries the meaning, or holds a size that is not a plain non-negative decimal.
//
//   230 offer:   "xml" > "files" > "file" {"name", "path", "size", "time"}, one per file
//   231 / 232:   "xml" {"file_name", "path_file_name", "save_file_name", "screen_name", "file_time"}
//   234 header:  "xml" {"file_name", "save_file_name", "file_time", "file_size"}
//   235 chunk:   file offset (8 bytes, big-endian), then 1 to MaxChunk data bytes
//   239 resume:  "file_transfer_resume_response" {"progress", "size", "pos", "file_name", "file_time"}
//   233, 236, 238: no payload; 237: see RoutedXml.
//
// Thread-safe functions; results owned by the caller.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"
#include "session/transfer/FileRequestInfo.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace velmio {

class FileTransferXml {
public:
    static constexpr int MaxChunk = 20000;
    static constexpr int ChunkHeader = 8;
    // More files than this in one offer: the rest are dropped.
    static constexpr int MaxOfferFiles = 10000;

    // 230. Names are written as given; the reader drops a file whose name is no safe base
    // name (FileNaming::safeBaseName) or whose size is malformed, and keeps the base name.
    static String offer(const Array<FileRequestInfo>& files);
    static bool parseOffer(const char* payload, int length, Array<FileRequestInfo>& files);

    // 231 and 232.
    struct Answer {
        QString fileName;
        QString pathFileName;
        QString saveFileName;
        QString screenName;
        String fileTime;
    };
    static String answer(const Answer& answer);
    static std::optional<Answer> parseAnswer(const char* payload, int length);

    // 234.
    struct FileHeader {
        QString fileName;
        QString saveFileName;
        int64_t time = 0;
        int64_t size = 0;
    };
    static String fileHeader(const FileHeader& header);
    static std::optional<FileHeader> parseFileHeader(const char* payload, int length);

    // 235: fills the 8 header bytes of buffer with offset.
    static void writeChunkOffset(char* buffer, int64_t offset);
    struct Chunk {
        int64_t offset = 0;
        const char* data = nullptr; // inside the payload
        int length = 0;
    };
    // Nothing for fewer than 9 or more than 8 + MaxChunk bytes, or a negative offset.
    static std::optional<Chunk> parseChunk(const char* payload, int length);

    // 239.
    struct ResumeResponse {
        int64_t progress = 0;
        int64_t size = 0;
        int64_t pos = 0;
        QString fileName;
        String fileTime;
    };
    static String resumeResponse(const ResumeResponse& response);
    static std::optional<ResumeResponse> parseResumeResponse(const char* payload, int length);

    // A plain decimal of 1 to 18 digits; false for anything else.
    static bool parseSize(const String& text, int64_t* value);
};

} // namespace velmio
