#pragma once
// SessionErrorTexts: the words the user sees for what the session service and the relay
// answer: the error text kept for a server error code (a start or join that failed, a
// reconnection that ran out), the notice of a session web-service error (event 70), and
// which row of the connection-failure question a stored proxy type selects.
//
// Texts are translated with "<app_name>" replaced by the product name.
// Pure; GUI thread (translation).

#include <QCoreApplication>
#include <QString>

namespace velmio {

class SessionErrorTexts {
    Q_DECLARE_TR_FUNCTIONS(SessionErrorTexts)

public:
    // The text kept as the controller's error text for a code: the fixed text of a known
    // code, else the text the server sent with it.
    static QString errorText(int code, const QString& received);
    // The notice of a web-service error code; empty for codes that show none (6 asks for
    // the free account instead; unknown codes show nothing).
    static QString serverErrorNotice(int code);
    // "Cannot start session." with the error text on the next line (alone when there is
    // none), and the same for a failed join.
    static QString sessionNotCreated(const QString& errorText);
    static QString joinFailed(const QString& errorText);

    // Rows of the connection-failure question: 0 No Proxy, 1 HTTP, 2 HTTPS, 3 SOCKS4,
    // 4 SOCKS5. A stored proxy type selects one (1 -> 2, 2 -> 3, 3 -> 4, 4 -> 1, anything
    // else -> 0), and the chosen row is stored back as its type.
    static int rowOfProxyType(int type);
    static int proxyTypeOfRow(int row);

    static QString productName();
    // The text with "<app_name>" and "[app_name]" replaced by the product name.
    static QString withProductName(QString text);
};

} // namespace velmio
