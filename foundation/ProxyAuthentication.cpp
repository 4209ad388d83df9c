#include "foundation/ProxyAuthentication.h"

#include "foundation/Base64.h"
#include "foundation/Exception.h"
#include "foundation/Md5.h"
#include "foundation/NameValueList.h"

#include <cerrno>
#include <cstring>
#include <strings.h>
#include <sys/random.h>

namespace velmio {

namespace {

bool startsWithNoCase(const String& text, const char* prefix) {
    size_t n = strlen(prefix);
    return static_cast<size_t>(text.length()) >= n && strncasecmp(text.c_str(), prefix, n) == 0;
}

String unquoted(const NameValueList& pairs, const char* name) {
    String value = nameValue(pairs, name);
    value.replaceAll("\"", nullptr);
    return value;
}

String hexOf(const uint8_t* bytes, int count) {
    static const char digits[] = "0123456789abcdef";
    String out;
    out.reserve(2 * count);
    for (int i = 0; i < count; ++i) {
        out.append(digits[bytes[i] >> 4]);
        out.append(digits[bytes[i] & 15]);
    }
    return out;
}

String md5OfText(const String& text) {
    return ProxyAuthentication::md5Hex(text.c_str(), text.length());
}

} // namespace

namespace {

ProxyAuthentication::Scheme schemeOf(const String& value) {
    if (startsWithNoCase(value, "ntlm"))
        return ProxyAuthentication::kNtlm;
    if (startsWithNoCase(value, "basic"))
        return ProxyAuthentication::kBasic;
    if (startsWithNoCase(value, "digest"))
        return ProxyAuthentication::kDigest;
    return ProxyAuthentication::kUnknown;
}

} // namespace

bool ProxyAuthentication::findChallenge(const HttpHeaders& headers, Scheme wanted, String* challenge) {
    for (int i = headers.find("Proxy-Authenticate"); i >= 0; i = headers.find("Proxy-Authenticate", i + 1)) {
        if (wanted != kUnknown && schemeOf(headers[i].value) == wanted) {
            if (challenge)
                *challenge = headers[i].value;
            return true;
        }
    }
    if (challenge)
        *challenge = String();
    return false;
}

ProxyAuthentication::Scheme ProxyAuthentication::selectScheme(const HttpHeaders& headers, String* challenge) {
    for (int i = headers.find("Proxy-Authenticate"); i >= 0; i = headers.find("Proxy-Authenticate", i + 1)) {
        const String& value = headers[i].value;
        Scheme scheme = schemeOf(value);
        if (scheme != kUnknown) {
            if (challenge)
                *challenge = value;
            return scheme;
        }
    }
    if (challenge)
        *challenge = String();
    return kUnknown;
}

String ProxyAuthentication::basic(const String& user, const String& password) {
    String credentials(user);
    credentials.append(':');
    credentials.append(password);
    String encoded;
    base64Encode(credentials.data(), credentials.length(), encoded);
    return String("Basic ") + encoded;
}

ProxyAuthentication::DigestChallenge ProxyAuthentication::parseDigest(const String& challengeValue,
                                                                      bool normalise) {
    String rest;
    int space = challengeValue.indexOf(' ');
    if (space >= 0)
        rest = challengeValue.substring(space + 1);
    NameValueList pairs;
    rest.parsePairs(',', '=', pairs, true);
    DigestChallenge challenge;
    challenge.realm = unquoted(pairs, "realm");
    challenge.qop = unquoted(pairs, "qop");
    challenge.nonce = unquoted(pairs, "nonce");
    challenge.opaque = unquoted(pairs, "opaque");
    challenge.algorithm = unquoted(pairs, "algorithm");
    if (normalise) {
        challenge.qop.toLower();
        challenge.algorithm.toUpper();
    }
    return challenge;
}

String ProxyAuthentication::digest(const DigestChallenge& challenge, const String& user, const String& password,
                                   const String& method, const String& uri, const char* body, int bodyLength,
                                   const String& cnonce, bool withAlgorithm) {
    static const char nc[] = "00000001";
    String userRealmPassword = user + ":" + challenge.realm + ":" + password;
    String a1;
    if (challenge.algorithm.isEmpty() || namesEqual(challenge.algorithm.c_str(), "MD5"))
        a1 = userRealmPassword;
    else if (namesEqual(challenge.algorithm.c_str(), "MD5-SESS"))
        a1 = md5OfText(userRealmPassword) + ":" + challenge.nonce + ":" + cnonce;
    String ha1 = md5OfText(a1);

    const String& qop = challenge.qop;
    bool qopAuth = namesEqual(qop.c_str(), "auth");
    bool qopAuthInt = namesEqual(qop.c_str(), "auth-int");
    String a2;
    if (qop.isEmpty() || qopAuth)
        a2 = method + ":" + uri;
    else if (qopAuthInt)
        a2 = method + ":" + uri + ":" + md5Hex(body, body ? bodyLength : 0);
    String ha2 = md5OfText(a2);

    String response;
    if (qopAuth || qopAuthInt)
        response = md5OfText(ha1 + ":" + challenge.nonce + ":" + nc + ":" + cnonce + ":" + qop + ":" + ha2);
    else if (qop.isEmpty())
        response = md5OfText(ha1 + ":" + challenge.nonce + ":" + ha2);

    String value("Digest ");
    value += "username=\"" + user + "\", ";
    value += "realm=\"" + challenge.realm + "\", ";
    value += "nonce=\"" + challenge.nonce + "\", ";
    value += "uri=\"" + uri + "\", ";
    value += "qop=\"" + qop + "\", ";
    value += String("nc=") + nc + ", ";
    value += "cnonce=\"" + cnonce + "\", ";
    value += "response=\"" + response + "\"";
    if (withAlgorithm) {
        if (!challenge.algorithm.isEmpty())
            value += ", algorithm=\"" + challenge.algorithm + "\"";
        if (!challenge.opaque.isEmpty())
            value += ", opaque=\"" + challenge.opaque + "\"";
    } else {
        value += ", opaque=\"" + challenge.opaque + "\"";
    }
    return value;
}

String ProxyAuthentication::newCnonce() {
    uint8_t bytes[16];
    size_t got = 0;
    while (got < sizeof bytes) {
        ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            throw Exception(); // no random source: never fall back to a guessable value
        }
        got += static_cast<size_t>(n);
    }
    return hexOf(bytes, static_cast<int>(sizeof bytes));
}

String ProxyAuthentication::secondPiece(const String& challengeValue) {
    Array<String> pieces;
    challengeValue.split(' ', pieces, true);
    // Runs of spaces give empty pieces; they do not count.
    int seen = 0;
    for (const String& piece : pieces) {
        if (piece.isEmpty())
            continue;
        if (++seen == 2)
            return piece;
    }
    return String();
}

String ProxyAuthentication::md5Hex(const void* data, int length) {
    Md5 md5;
    if (data && length > 0)
        md5.update(data, static_cast<size_t>(length));
    md5.finish();
    return hexOf(md5.digest(), Md5::DigestLength);
}

} // namespace velmio
