#pragma once
// FileRequestInfo: one file of an offer as the receiving side sees it. Offers travel to the
// user interface as Array<FileRequestInfo>.
//
// name is the file's name without any folder, already reduced to a safe base name;
// path is the folder of the file on the offering machine (shown, and echoed in the answer,
// never used as a local path). Plain value; any thread.

#include <QString>

#include <cstdint>

namespace velmio {

class FileRequestInfo {
public:
    virtual ~FileRequestInfo() = default;

    QString name;
    QString path;
    int64_t size = 0;
    int64_t time = 0; // last modification, seconds since 1970
    // For the user interface's own use; the transfer never reads them.
    int userData1 = -1;
    int userData2 = -1;
};

} // namespace velmio
