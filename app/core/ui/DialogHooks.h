#pragma once
// DialogHooks: the program's dialogs that take some of the controller's events (the waiting
// lounge, the sign-up answer, the update download, the sign-up offer). An unset hook: the
// event is only logged. Set by the program on the GUI thread and called there.

#include <QByteArray>

#include <functional>

namespace velmio {

class XmlNode;
struct UpdateInfo;

struct DialogHooks {
    std::function<void(const QByteArray& sessionXml)> sessionReserved;
    std::function<void(const XmlNode& answer)> registrationReply;
    std::function<void(int result)> registrationFailed;
    std::function<void(const UpdateInfo& info)> updateDialog;
    // The sign-up form after a session; quitAfter: the program ends once the form is
    // done. Returns whether the form was shown (false: nothing to offer).
    std::function<bool(bool quitAfter)> signUpOffer;
};

} // namespace velmio
