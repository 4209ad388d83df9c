#include "session/wire/RoutedXml.h"

#include "foundation/text/TextHelpers.h"
#include "foundation/xml/XmlNode.h"
#include "session/wire/RoutedMessage.h"
#include "session/wire/SessionCodes.h"

namespace velmio {

String RoutedXml::becomePresenterRequest(int ownId, const QString& ownName, bool remoteControl) {
    XmlNode root;
    XmlNode& sender = root.addChild("sender");
    sender.addChild("id", intToString(ownId).c_str());
    sender.addChild("name", qStringToHex(ownName).c_str());
    root.addChild("remote_control", boolToString(remoteControl).c_str());
    return root.toCompactString(true);
}

std::optional<RoutedXml::BecomePresenterRequest> RoutedXml::parseBecomePresenterRequest(const char* payload,
                                                                                        int length) {
    XmlNode root;
    if (!root.parse(payload, length) || root.indexOfChild("sender") < 0)
        return std::nullopt;
    const XmlNode& sender = root.child("sender");
    if (sender.indexOfChild("id") < 0)
        return std::nullopt;
    BecomePresenterRequest request;
    request.id = parseInt(sender.child("id").text);
    request.name = hexToQString(sender.child("name").text);
    request.remoteControl = root.child("remote_control").getTextAsBool();
    return request;
}

String RoutedXml::becomePresenterDeclined(int code, const String& description) {
    XmlNode root;
    XmlNode& reason = root.addChild("reason");
    reason.addChild("code", intToString(code).c_str());
    reason.addChild("descr", description.c_str());
    return root.toCompactString(true);
}

std::optional<RoutedXml::Declined> RoutedXml::parseBecomePresenterDeclined(const char* payload, int length) {
    XmlNode root;
    if (!root.parse(payload, length) || root.indexOfChild("reason") < 0)
        return std::nullopt;
    const XmlNode& reason = root.child("reason");
    Declined declined;
    declined.code = parseInt(reason.child("code").text);
    declined.description = reason.child("descr").text;
    return declined;
}

String RoutedXml::transfersEnded(const char* type) {
    XmlNode root;
    root.addChild("type", type);
    return root.toCompactString(true);
}

std::optional<String> RoutedXml::parseTransfersEnded(const char* payload, int length) {
    XmlNode root;
    if (!root.parse(payload, length) || root.indexOfChild("type") < 0)
        return std::nullopt;
    return root.child("type").text;
}

std::unique_ptr<SessionMessage> RoutedXml::makeBecomePresenterRequest(int ownId, int targetId, const QString& ownName,
                                                                      bool remoteControl) {
    String xml = becomePresenterRequest(ownId, ownName, remoteControl);
    return RoutedMessage::build(RoutedSubtype::BECOME_PRESENTER_REQUEST, ownId, targetId, xml.c_str(),
                                xml.length() + 1);
}

std::unique_ptr<SessionMessage> RoutedXml::makeBecomePresenterDeclined(int ownId, int targetId, int code,
                                                                       const String& description) {
    String xml = becomePresenterDeclined(code, description);
    return RoutedMessage::build(RoutedSubtype::BECOME_PRESENTER_DECLINED, ownId, targetId, xml.c_str(),
                                xml.length() + 1);
}

std::unique_ptr<SessionMessage> RoutedXml::makeTransfersEnded(int ownId, int targetId, const char* type) {
    String xml = transfersEnded(type);
    return RoutedMessage::build(RoutedSubtype::TRANSFERS_ENDED, ownId, targetId, xml.c_str(), xml.length());
}

} // namespace velmio
