#pragma once
// RoutedXml: the XML payloads of the session layer's own routed messages: the presenter
// switch request (226) and its refusal (229), and the end of file transfers (237).
//
// Written as an XmlNode tree in compact form (leaf children as attributes) under the root
// "xml"; the reader accepts attributes and child elements alike, ignores the case of names,
// and takes the payload up to its end or its first 0 byte, whichever comes first, so a
// payload sent without its terminating 0 is read safely. A payload that is not XML or lacks
// the element that carries the meaning gives nothing: the receiver drops it.
//
// Thread-safe functions; results are owned by the caller.

#include "foundation/text/String.h"
#include "session/wire/SessionMessage.h"

#include <QString>

#include <memory>
#include <optional>

namespace velmio {

class RoutedXml {
public:
    // 226: "sender" {"id", "name" as hex name}, "remote_control" "yes"/"no".
    struct BecomePresenterRequest {
        int id = 0;
        QString name;
        bool remoteControl = false;
    };
    static String becomePresenterRequest(int ownId, const QString& ownName, bool remoteControl);
    static std::optional<BecomePresenterRequest> parseBecomePresenterRequest(const char* payload, int length);

    // 229: "reason" {"code" decimal, "descr" text}.
    struct Declined {
        int code = 0;
        String description;
    };
    static String becomePresenterDeclined(int code, const String& description);
    static std::optional<Declined> parseBecomePresenterDeclined(const char* payload, int length);

    // 237: "type" "SENDING" or "RECEIVING" (the text as it came, for the receiver to compare).
    static constexpr const char* TransfersSending = "SENDING";
    static constexpr const char* TransfersReceiving = "RECEIVING";
    static String transfersEnded(const char* type);
    static std::optional<String> parseTransfersEnded(const char* payload, int length);

    // The whole routed messages; 226 and 229 carry their XML with its terminating 0.
    static std::unique_ptr<SessionMessage> makeBecomePresenterRequest(int ownId, int targetId, const QString& ownName,
                                                                      bool remoteControl);
    static std::unique_ptr<SessionMessage> makeBecomePresenterDeclined(int ownId, int targetId, int code,
                                                                       const String& description);
    static std::unique_ptr<SessionMessage> makeTransfersEnded(int ownId, int targetId, const char* type);
};

} // namespace velmio
