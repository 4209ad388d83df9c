#pragma once
// ProxyAuthentication: the pure parts of answering a proxy's 407: choosing the scheme among
// the Proxy-Authenticate headers, and composing Basic and Digest (MD5 and MD5-sess, qop auth
// and auth-int) authorization values. NTLM messages are built by NTLMAuthRequest and
// NTLMAuthResponse. The exchanges themselves (re-sending a request, a second CONNECT) live in
// HttpClient and ProxyClient.
//
// Plain functions of their arguments, thread-safe; results are owned by the caller. They
// throw MemoryException only.

#include "foundation/http/HttpHeaders.h"
#include "foundation/text/String.h"

#include <cstdint>

namespace velmio {

class ProxyAuthentication {
public:
    enum Scheme { kUnknown = 0, kBasic = 1, kDigest = 2, kNtlm = 3 };

    // The challenge of a Digest scheme. Quoted values are given without their quotes and
    // backslash escapes; qop is the one option of the offered list that is answered.
    struct DigestChallenge {
        String realm;
        String qop;
        String nonce;
        String opaque;
        String algorithm;
    };

    // Visits the "Proxy-Authenticate" headers in order; the first whose value starts with
    // "ntlm", "basic" or "digest" (any case) chooses the scheme, and challenge (when not
    // null) gets that header's value. kUnknown (challenge emptied) when none does.
    static Scheme selectScheme(const HttpHeaders& headers, String* challenge);

    // The value of the first "Proxy-Authenticate" header of that scheme; false (challenge
    // emptied) when there is none.
    static bool findChallenge(const HttpHeaders& headers, Scheme scheme, String* challenge);

    // "Basic " + base64(user ":" password).
    static String basic(const String& user, const String& password);

    // Splits a Digest challenge value: the scheme word is dropped, the rest is read as
    // name=token or name="quoted string" parameters separated by commas outside quotes.
    // From a qop list ("auth,auth-int") the first option that can be answered (auth or
    // auth-int, any case) is taken, else the first one. With normalise (the HTTP client's
    // requests) qop is lower-cased and the algorithm upper-cased; without (CONNECT) both
    // stay as received.
    static DigestChallenge parseDigest(const String& challengeValue, bool normalise);

    // The "Digest ..." authorization value. qop and algorithm are compared without regard
    // to case when computing; they are written as the challenge gives them. Quoted values
    // get a backslash before '"' and '\\'. body is the
    // request's entity body (for qop auth-int). withAlgorithm: the HTTP client's form, which
    // adds algorithm (when given) and opaque (when given); otherwise the CONNECT form, which
    // always adds opaque and never the algorithm. nonceCount is written as nc, eight
    // hexadecimal digits (1 for the answer to a fresh challenge).
    static String digest(const DigestChallenge& challenge, const String& user, const String& password,
                         const String& method, const String& uri, const char* body, int bodyLength,
                         const String& cnonce, bool withAlgorithm, uint32_t nonceCount = 1);

    // What a later request or CONNECT may send before the proxy asks, once an authorization
    // went through: Basic (made from the credentials of that moment), or an answer to the
    // same Digest challenge with the next nonce count and a fresh cnonce, which only a
    // challenge with qop auth or auth-int allows (without a count a second answer is a
    // replay). NTLM is never remembered: its answer belongs to one challenge on one
    // connection, so every connection runs its own handshake. Used by one thread.
    class Remembered {
    public:
        void clear();
        void rememberBasic();
        // Nothing is remembered when the challenge cannot be answered again.
        void rememberDigest(const DigestChallenge& challenge);
        Scheme scheme() const { return m_scheme; }
        bool isEmpty() const { return m_scheme == kUnknown; }
        // The authorization value for the next request (empty when nothing is remembered);
        // a Digest answer takes the next nonce count. The arguments are digest()'s.
        String next(const String& user, const String& password, const String& method, const String& uri,
                    const char* body, int bodyLength, bool withAlgorithm);

    private:
        Scheme m_scheme = kUnknown;
        DigestChallenge m_challenge;
        uint32_t m_nonceCount = 0; // the count of the last answer sent
    };

    // 32 lower-case hexadecimal digits from the system's random source (getrandom).
    static String newCnonce();

    // The second space-separated piece of a challenge value ("NTLM <base64>"); empty when
    // there are fewer than two pieces.
    static String secondPiece(const String& challengeValue);

    // 32 lower-case hexadecimal digits of the MD5 of length bytes.
    static String md5Hex(const void* data, int length);
};

} // namespace velmio
