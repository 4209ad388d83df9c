#pragma once
// WaitingLoungePictureIndex: the index of the cached waiting-lounge pictures, "wlurls.txt"
// in the data folder: one line per picture, its name, a blank and its URL, lines ended by
// CR LF. A new name adds a line; a changed URL for a known name rewrites that line only.
//
// GUI thread (the lounge). Nothing is thrown: a file that cannot be read counts as empty,
// one that cannot be written stays as it was.

#include <QString>

namespace velmio {

class WaitingLoungePictureIndex {
public:
    explicit WaitingLoungePictureIndex(const QString& path) : m_path(path) {}

    // True when the index names this URL for name already (the cached picture is then
    // current); otherwise records name and URL in the file and returns false.
    bool lookUpOrRecord(const QString& name, const QString& url);

    // The list text (lines ended by "\n") with name's entry naming url; sameUrl tells that
    // nothing had to change.
    static QString withEntry(const QString& list, const QString& name, const QString& url, bool* sameUrl);

    // The file's text up to its first NUL with CR LF read as "\n"; the file is created empty
    // when missing.
    QString read() const;
    bool write(const QString& list) const;

private:
    QString m_path;
};

} // namespace velmio
