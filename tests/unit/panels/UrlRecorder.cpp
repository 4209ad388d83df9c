#include "UrlRecorder.h"

#include <QDesktopServices>

namespace velmio::test {

namespace {
const char* const kSchemes[] = {"mailto", "http", "https", "ftp", "file"};
}

UrlRecorder::UrlRecorder() {
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder() {
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

} // namespace velmio::test
