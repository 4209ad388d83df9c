#include "foundation/crypto/StoredString.h"

#include "foundation/base/SecureWipe.h"
#include "foundation/crypto/AES.h"
#include "foundation/crypto/Base64.h"
#include "foundation/crypto/Md5.h"

#include <QByteArray>
#include <QStringDecoder>

#include <climits>
#include <cstring>
#include <mutex>

namespace velmio {

namespace {

// Built-in pass phrases, used until the configuration sets others.
constexpr char defaultFirstPhrase[] = "Vm!stored-values/k3y#1:qT8zR";
constexpr char defaultSecondPhrase[] = "Velmio~second.phrase%Jw4&Lp0x9Q";

constexpr int KeyLength = 32;

struct KeyState {
    std::mutex mutex;
    QByteArray first{defaultFirstPhrase};
    QByteArray second{defaultSecondPhrase};
    uint8_t key[KeyLength] = {};
    bool ready = false;
};

KeyState& keyState() {
    static KeyState state;
    return state;
}

// A cipher keyed with the current pass phrases.
void makeCipher(AES& aes) {
    uint8_t key[KeyLength];
    {
        KeyState& state = keyState();
        std::lock_guard<std::mutex> lock(state.mutex);
        if (!state.ready) {
            Array<char> digest;
            md5DigestOfText(state.first.constData(), digest);
            std::memcpy(state.key, digest.data, 16);
            md5DigestOfText(state.second.constData(), digest);
            std::memcpy(state.key + 16, digest.data, 16);
            state.ready = true;
        }
        std::memcpy(key, state.key, KeyLength);
    }
    aes.makeKey(key, KeyLength, 16);
    wipeSecret(key, sizeof key);
}

} // namespace

void setStoredStringPassPhrases(const QString& first, const QString& second) {
    KeyState& state = keyState();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.first = first.isEmpty() ? QByteArray(defaultFirstPhrase) : first.toUtf8();
    state.second = second.isEmpty() ? QByteArray(defaultSecondPhrase) : second.toUtf8();
    state.ready = false;
}

QString encryptStoredString(const QString& text) {
    if (text.isEmpty())
        return {};
    QByteArray bytes = text.toUtf8();
    if (bytes.size() > INT_MAX - 16)
        throw MemoryException();
    AES aes;
    makeCipher(aes);
    Array<char> cipher;
    aes.encrypt(bytes.constData(), static_cast<int>(bytes.size()), &cipher);
    String encoded;
    base64Encode(cipher.data, cipher.count, encoded);
    return QString::fromLatin1(encoded.c_str(), encoded.length());
}

QString decryptStoredString(const QString& text) {
    if (text.isEmpty())
        return {};
    QByteArray encoded = text.toUtf8();
    if (encoded.size() > INT_MAX)
        return {};
    Array<char> cipher;
    base64DecodeBytes(encoded.constData(), static_cast<int>(encoded.size()), cipher);
    if (cipher.count == 0 || cipher.count % 16 != 0)
        return {};
    AES aes;
    makeCipher(aes);
    Array<char> plain;
    aes.decrypt(cipher.data, cipher.count, &plain);
    const void* zero = std::memchr(plain.data, 0, static_cast<size_t>(plain.count));
    qsizetype length = zero ? static_cast<const char*>(zero) - plain.data : plain.count;
    QByteArray bytes(plain.data, length);
    wipeSecret(plain);

    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString result = utf8.decode(bytes);
    if (utf8.hasError())
        result = QString::fromLatin1(bytes);
    wipeSecret(bytes);
    return result;
}

bool isStoredStringForm(const QString& text) {
    if (text.isEmpty())
        return false;
    const QByteArray encoded = text.toUtf8();
    if (encoded.size() > INT_MAX)
        return false;
    Array<char> cipher;
    base64DecodeBytes(encoded.constData(), static_cast<int>(encoded.size()), cipher);
    if (cipher.count == 0 || cipher.count % 16 != 0)
        return false;
    String again;
    base64Encode(cipher.data, cipher.count, again);
    if (again.length() != static_cast<int>(encoded.size()) ||
        std::memcmp(again.c_str(), encoded.constData(), static_cast<size_t>(encoded.size())) != 0)
        return false;
    return !decryptStoredString(text).isEmpty();
}

} // namespace velmio
