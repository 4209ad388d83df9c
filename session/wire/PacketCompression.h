#pragma once
// The compression helpers of the relay packet filter: zlib streams (made by zlib, inflated by
// libdeflate) and LZO1X-1 blocks, one function per format and direction.
//
// Each returns true on success and leaves out empty (count 0) on failure; out is owned by the
// caller and reused (its storage only grows). Decompression never produces more than
// maxOutput bytes: a stream that would expand further (a compression bomb) fails once the
// bound is reached, so memory stays bounded whatever arrives. A stream costs about what it
// inflates to: output that does not fit the room out offers goes into output room each
// thread keeps (sized once to the largest bound asked for; only the pages written become
// resident) and is copied into out at its size, never into a fresh array per doubling.
// Thread-safe: any number of threads may call them at once. Allocation failure throws
// MemoryException.

#include "foundation/base/Array.h"

namespace velmio {

// The default bound of the decompressed size: one relay message at most.
constexpr int kMaxDecompressedLength = 32 * 1024 * 1024;

// zlib levels of the filter modes: 0 stored, 1 fastest, 9 best, -1 zlib's default.
constexpr int kZlibDefaultLevel = -1;

// zlib stream of data at level (-1 to 9) into out, in one pass (out is sized
// compressBound + 100, which always suffices).
bool zlibCompressBuffer(const char* data, int length, Array<char>* out, int level);
// The whole zlib stream in data, inflated into out. Fails on a damaged or truncated stream
// and when the output would exceed maxOutput bytes. Bytes after the end of the stream are
// ignored. Output that fits max(out's capacity, 4 x length) bytes, when that is at least
// 1 MiB or out holds that much already, is made in out directly; any other goes through the
// thread's kept room.
bool zlibUncompressBuffer(const char* data, int length, Array<char>* out, int maxOutput = kMaxDecompressedLength);
bool zlibUncompressBuffer(const Array<char>& data, Array<char>* out, int maxOutput = kMaxDecompressedLength);

// What a bounded decompression came to: the whole output, damaged input (a broken or
// truncated stream, trailing bytes where the format refuses them), or output that would
// pass maxOutput (the work stops once the bound is reached).
enum class Decompressed { Whole, Damaged, BeyondBound };
// zlibUncompressBuffer and lzoUncompressBuffer telling the two failures apart.
Decompressed zlibDecompress(const char* data, int length, Array<char>* out, int maxOutput);
Decompressed lzoDecompress(const char* data, int length, Array<char>* out, int maxOutput);
// The first bytes of the zlib stream in data, at most headBytes (>= 1), inflated into out:
// the cost follows the input and headBytes, whatever the whole stream inflates to. True when
// out holds headBytes of output, or the whole output when the stream ends before (then read
// to its end, checksum included). Fails on a damaged stream and on one that ends before it
// gives headBytes or its end.
bool zlibInflateHead(const char* data, int length, Array<char>* out, int headBytes);

// LZO1X-1 block of data into out (out is sized length + length / 16 + 67, LZO's worst case).
// The LZO library is initialised once per process; a failed initialisation fails here.
bool lzoCompressBuffer(const char* data, int length, Array<char>* out);
// The LZO1X block in data decompressed into out; fails on damaged input, trailing bytes and
// output beyond maxOutput bytes.
bool lzoUncompressBuffer(const char* data, int length, Array<char>* out, int maxOutput = kMaxDecompressedLength);
bool lzoUncompressBuffer(const Array<char>& data, Array<char>* out, int maxOutput = kMaxDecompressedLength);
// The first bytes of the LZO1X block in data, decompressed into room bytes at most: the
// cost follows room, whatever the whole block gives. out holds what came before the room
// ran out (LZO copies a literal run or a match whole or not at all, so it may be fewer
// than room bytes even when the block gives more), or the whole output. False on damaged
// input before that point.
bool lzoDecompressHead(const char* data, int length, Array<char>* out, int room);

} // namespace velmio
