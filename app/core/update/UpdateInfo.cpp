#include "app/core/update/UpdateInfo.h"

#include "foundation/xml/XmlNode.h"

namespace velmio {

UpdateInfo UpdateInfo::fromAnswer(const XmlNode& answer) {
    UpdateInfo info;
    info.mandatory = answer.child("mandatory").getTextAsBool();
    info.version = answer.child("viewer_version").text;
    if (info.version.isEmpty())
        info.version = answer.child("version").text;
    info.url = answer.child("viewer_url").text;
    info.web = answer.child("web").text;
    info.localFile = answer.child("viewer_local_file").text;
    return info;
}

} // namespace velmio
