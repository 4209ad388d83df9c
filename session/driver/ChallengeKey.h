#pragma once
// The key both the web service and the relay derive from a random challenge R they hand out
// and a secret text S (the account's key text, or the session password as hex name):
// MD5(R ":" S) for R of 1-16 bytes; for R of 32 bytes MD5(first 16 bytes of R ":" S)
// followed by MD5(last 16 bytes ":" S). Plain function, any thread.

#include "foundation/base/Array.h"
#include "foundation/text/String.h"

namespace velmio {

// out becomes the 16- or 32-byte key; false, with out wiped and emptied, for a challenge
// that is null, empty, of 17-31 bytes or longer than 32. The caller wipes out when done.
bool deriveChallengeKey(const char* random, int randomLength, const String& secret, Array<char>& out);

} // namespace velmio
