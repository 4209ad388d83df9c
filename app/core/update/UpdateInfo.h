#pragma once
// UpdateInfo: what the update server says about the newest version (its "version.xml"):
// whether the update is mandatory, the version, the installer's address and file name, and
// the web page to open instead of downloading.
//
// A plain value; any thread. The fields are the answer's bytes as they came: they are
// outside input, and every user of them checks what it needs (isOpenableWebAddress in
// ui/WebAddress.h, DownloadUpdatesThread::safeFileName).

#include "foundation/text/String.h"

namespace velmio {

class XmlNode;

struct UpdateInfo {
    bool mandatory = false; // "mandatory": yes, true or 1 in any case
    String version;         // "viewer_version", else "version"
    String url;             // "viewer_url": the installer's address
    String web;             // "web": the page to open instead
    String localFile;       // "viewer_local_file": the name to store the installer under

    // Reads the children of the answer's root; a missing child is empty text. "url" and
    // "local_file" are not this client's and are ignored.
    static UpdateInfo fromAnswer(const XmlNode& answer);
};

} // namespace velmio
