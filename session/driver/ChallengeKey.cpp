#include "session/driver/ChallengeKey.h"

#include "foundation/base/SecureWipe.h"
#include "foundation/crypto/Md5.h"

#include <cstring>

namespace velmio {

namespace {

void digestInto(const char* part, int length, const String& secret, char* out) {
    Md5 md5;
    md5.update(part, static_cast<size_t>(length));
    md5.update(":", 1);
    md5.update(secret.c_str(), static_cast<size_t>(secret.length()));
    md5.finish();
    std::memcpy(out, md5.digest(), Md5::DigestLength);
}

} // namespace

bool deriveChallengeKey(const char* random, int randomLength, const String& secret, Array<char>& out) {
    wipeSecret(out);
    if (!random || randomLength <= 0 || (randomLength > 16 && randomLength != 32))
        return false;
    if (randomLength <= 16) {
        out.setCount(Md5::DigestLength);
        digestInto(random, randomLength, secret, out.data);
    } else {
        out.setCount(2 * Md5::DigestLength);
        digestInto(random, 16, secret, out.data);
        digestInto(random + 16, 16, secret, out.data + Md5::DigestLength);
    }
    return true;
}

} // namespace velmio
