#pragma once
// base64 (standard alphabet, "=" padding) to carry binary values in text. Thread-safe
// plain functions; outputs are owned by the caller. They throw MemoryException when an
// output cannot grow.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

namespace velmio {

// out becomes 4 x ceil(length / 3) characters; a last single byte ends in "==", two bytes
// in "=". Null data or length <= 0 gives an empty out.
void base64Encode(const void* data, int length, String& out);
void base64EncodeText(const char* text, String& out); // the bytes up to the terminator

// Decoding takes the characters four at a time, each masked to 7 bits and looked up in
// the alphabet (anything else, "=" included, counts as 0: there is no validation and no
// skipping of white space). A group gives 3 bytes, 1 when its third character is "=", 2
// when only its fourth is; decoding stops after the first group whose fourth character is
// "=". A trailing group of 2 or 3 characters is read as if padded (1 or 2 bytes); a single
// trailing character gives nothing. Nothing past the end of the input is read. out's count
// is the number of bytes produced; null text or length <= 0 gives an empty out.
void base64Decode(const char* text, Array<char>& out);
void base64DecodeBytes(const char* data, int length, Array<char>& out);

} // namespace velmio
