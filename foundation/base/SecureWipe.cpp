#include "foundation/base/SecureWipe.h"

#include <QByteArray>

#include <cstring>

namespace velmio {

void wipeSecret(void* data, size_t size) {
    if (data && size > 0)
        explicit_bzero(data, size);
}

void wipeSecret(String& text) {
    if (text.data())
        wipeSecret(text.data(), static_cast<size_t>(text.capacity()));
    text.clear();
}

void wipeSecret(Array<char>& bytes) {
    if (bytes.data && bytes.capacity > 0)
        wipeSecret(bytes.data, static_cast<size_t>(bytes.capacity));
    bytes.setCount(0);
}

void wipeSecret(QByteArray& bytes) {
    if (bytes.isDetached())
        wipeSecret(bytes.data(), static_cast<size_t>(bytes.size()));
    bytes.clear();
}

const char* maskedSecret(const String& secret, const char* whenEmpty) { return secret.isEmpty() ? whenEmpty : "***"; }

} // namespace velmio
