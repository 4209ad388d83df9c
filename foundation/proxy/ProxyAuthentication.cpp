#include "foundation/proxy/ProxyAuthentication.h"

#include "foundation/base/Exception.h"
#include "foundation/crypto/Base64.h"
#include "foundation/crypto/Md5.h"
#include "foundation/text/NameValueList.h"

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

bool isSpace(char c) { return c == ' ' || c == '\t'; }

// The parameters of a challenge: name=token or name="quoted string" (a backslash takes the
// next character as it is), separated by commas outside quotes, spaces allowed around each
// part. Empty elements are skipped; anything after a quoted string up to the next comma is
// ignored; an unterminated quoted string runs to the end.
NameValueList challengeParameters(const String& text) {
    NameValueList pairs;
    const char* p = text.c_str();
    const char* end = p + text.length();
    while (p < end) {
        while (p < end && (isSpace(*p) || *p == ','))
            ++p;
        const char* nameStart = p;
        while (p < end && *p != '=' && *p != ',')
            ++p;
        NameValue pair;
        pair.name = String(nameStart, static_cast<int>(p - nameStart));
        pair.name.trim();
        if (p < end && *p == '=') {
            ++p;
            while (p < end && isSpace(*p))
                ++p;
            if (p < end && *p == '"') {
                for (++p; p < end && *p != '"'; ++p) {
                    if (*p == '\\' && p + 1 < end)
                        ++p;
                    pair.value.append(*p);
                }
                while (p < end && *p != ',')
                    ++p;
            } else {
                const char* valueStart = p;
                while (p < end && *p != ',')
                    ++p;
                pair.value = String(valueStart, static_cast<int>(p - valueStart));
                pair.value.trim();
            }
        }
        if (!pair.name.isEmpty())
            pairs.add(std::move(pair));
    }
    return pairs;
}

// The first option of a qop list that a response can be computed for ("auth" or "auth-int",
// any case), as offered; the first option when none is.
String chosenQop(const String& offered) {
    Array<String> options;
    offered.split(',', options, true);
    for (const String& option : options)
        if (namesEqual(option.c_str(), "auth") || namesEqual(option.c_str(), "auth-int"))
            return option;
    return options.count > 0 ? options[0] : String();
}

// text as the inside of a quoted string: '"' and '\\' get a backslash.
String quotedText(const String& text) {
    String out;
    out.reserve(text.length());
    for (int i = 0; i < text.length(); ++i) {
        if (text[i] == '"' || text[i] == '\\')
            out.append('\\');
        out.append(text[i]);
    }
    return out;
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

String md5OfText(const String& text) { return ProxyAuthentication::md5Hex(text.c_str(), text.length()); }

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

ProxyAuthentication::DigestChallenge ProxyAuthentication::parseDigest(const String& challengeValue, bool normalise) {
    String rest;
    int space = challengeValue.indexOf(' ');
    if (space >= 0)
        rest = challengeValue.substring(space + 1);
    NameValueList pairs = challengeParameters(rest);
    DigestChallenge challenge;
    challenge.realm = nameValue(pairs, "realm");
    challenge.qop = chosenQop(nameValue(pairs, "qop"));
    challenge.nonce = nameValue(pairs, "nonce");
    challenge.opaque = nameValue(pairs, "opaque");
    challenge.algorithm = nameValue(pairs, "algorithm");
    if (normalise) {
        challenge.qop.toLower();
        challenge.algorithm.toUpper();
    }
    return challenge;
}

String ProxyAuthentication::digest(const DigestChallenge& challenge, const String& user, const String& password,
                                   const String& method, const String& uri, const char* body, int bodyLength,
                                   const String& cnonce, bool withAlgorithm, uint32_t nonceCount) {
    const String nc = String::formatted("%08x", static_cast<unsigned>(nonceCount));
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
    value += "username=\"" + quotedText(user) + "\", ";
    value += "realm=\"" + quotedText(challenge.realm) + "\", ";
    value += "nonce=\"" + quotedText(challenge.nonce) + "\", ";
    value += "uri=\"" + quotedText(uri) + "\", ";
    value += "qop=\"" + quotedText(qop) + "\", ";
    value += "nc=" + nc + ", ";
    value += "cnonce=\"" + cnonce + "\", ";
    value += "response=\"" + response + "\"";
    if (withAlgorithm) {
        if (!challenge.algorithm.isEmpty())
            value += ", algorithm=\"" + quotedText(challenge.algorithm) + "\"";
        if (!challenge.opaque.isEmpty())
            value += ", opaque=\"" + quotedText(challenge.opaque) + "\"";
    } else {
        value += ", opaque=\"" + quotedText(challenge.opaque) + "\"";
    }
    return value;
}

void ProxyAuthentication::Remembered::clear() {
    m_scheme = kUnknown;
    m_challenge = DigestChallenge();
    m_nonceCount = 0;
}

void ProxyAuthentication::Remembered::rememberBasic() {
    clear();
    m_scheme = kBasic;
}

void ProxyAuthentication::Remembered::rememberDigest(const DigestChallenge& challenge) {
    clear();
    const bool counted = namesEqual(challenge.qop.c_str(), "auth") || namesEqual(challenge.qop.c_str(), "auth-int");
    if (!counted || challenge.nonce.isEmpty())
        return;
    m_scheme = kDigest;
    m_challenge = challenge;
    m_nonceCount = 1; // the answer that went through
}

String ProxyAuthentication::Remembered::next(const String& user, const String& password, const String& method,
                                             const String& uri, const char* body, int bodyLength, bool withAlgorithm) {
    switch (m_scheme) {
    case kBasic:
        return user.isEmpty() ? String() : basic(user, password);
    case kDigest:
        if (user.isEmpty() || m_nonceCount == UINT32_MAX)
            return String();
        ++m_nonceCount;
        return digest(m_challenge, user, password, method, uri, body, bodyLength, newCnonce(), withAlgorithm,
                      m_nonceCount);
    default:
        return String();
    }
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
