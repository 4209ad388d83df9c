#pragma once
// Reversible encryption of the passwords and user names kept in the configuration and in
// the connection list.
//
// Format (kept so existing stored values stay readable): the text's bytes, AES-256 in ECB
// mode with 16-byte blocks, the last block zero-padded, as base64 text. The key is the MD5
// digest of the first pass phrase followed by the MD5 digest of the second. Text is taken
// as UTF-8 both ways, so any character survives a round trip; a stored text cannot hold a
// zero character (the padding is cut at the first zero byte).
//
// All functions are thread-safe. The key is derived once per pass-phrase pair.

#include <QString>

namespace velmio {

// Empty text gives empty text. Throws MemoryException for texts beyond 2 GiB.
QString encryptStoredString(const QString& text);

// Empty text gives empty text; so does a value whose base64 decodes to a length that is not
// a whole number of 16-byte blocks. Bytes that are not valid UTF-8 (values written by an
// older 8-bit build) are read as Latin-1.
QString decryptStoredString(const QString& text);

// Whether text is a value encryptStoredString made with the current pass phrases: base64
// exactly as it writes it, of whole 16-byte blocks, that decrypts to a text that is not
// empty. A password kept in plain text passes only if it is itself such base64 (at least
// 24 characters, ending in "=" unless 64 or more long) and still decrypts to text.
bool isStoredStringForm(const QString& text);

// Sets the pass phrases from the installation's configuration (printable ASCII). An empty
// phrase selects its built-in default. Every stored value depends on them: they must stay
// the same for as long as stored values are to be read back.
void setStoredStringPassPhrases(const QString& first, const QString& second);

} // namespace velmio
