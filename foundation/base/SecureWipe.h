#pragma once
// Secrets in memory and in logs. wipeSecret overwrites a password's or a key's bytes with
// zeros in a way the compiler cannot drop (explicit_bzero), before the buffer is freed or
// reused; maskedSecret is what a log line shows in place of a credential. Plain functions,
// thread-safe for distinct buffers; they throw nothing.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

#include <cstddef>

class QByteArray;

namespace velmio {

// size bytes at data (null or 0: nothing).
void wipeSecret(void* data, size_t size);
// The whole buffer (capacity, not only the text), then empties the string; the buffer stays.
void wipeSecret(String& text);
// The whole buffer (capacity, not only count), then count becomes 0; the buffer stays.
void wipeSecret(Array<char>& bytes);
// The bytes, when the array owns them alone (a shared buffer is not touched: other copies
// still use it), then empties the array.
void wipeSecret(QByteArray& bytes);

// What a log line shows for a credential (a password, and the proxy's user name and
// domain, which are stored encrypted too): "***", or whenEmpty when there is none. The
// result is a static text.
const char* maskedSecret(const String& secret, const char* whenEmpty = "-");

} // namespace velmio
