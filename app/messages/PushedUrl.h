#pragma once
// PushedUrl: what a pushed web address (module message '<') means as a URL, and whether
// the program may open it.
//
// fromText: the trimmed text when it begins with letters and a colon and reads as a valid
// URL; an existing local file as a file URL; a text without scheme holding a "." with
// "http://" (or "ftp://" when it begins with "ftp.") in front; otherwise the text itself,
// with "http://" when it has no scheme. mayOpen: only http and https URLs with a host;
// file URLs, other schemes and local paths are never opened.
//
// Pure (fromText looks at the file system); any thread.

#include <QString>
#include <QUrl>

namespace velmio {

class PushedUrl {
public:
    // The longest pushed address received, in characters (what browsers and servers take),
    // and its payload as hex text: a longer one is dropped unread.
    static constexpr int MaxLength = 8 * 1024;
    static constexpr int MaxPayloadLength = 4 * MaxLength;

    static QUrl fromText(const QString& text);
    static bool mayOpen(const QUrl& url);
};

} // namespace velmio
