#include "app/core/SessionErrorTexts.h"

#include <QCoreApplication>

namespace velmio {

QString SessionErrorTexts::productName() { return QCoreApplication::translate("Jux", "Velmio"); }

QString SessionErrorTexts::translate(const char* text) {
    QString translated = QCoreApplication::translate("Jux", text);
    translated.replace(QStringLiteral("<app_name>"), productName());
    translated.replace(QStringLiteral("[app_name]"), productName());
    return translated;
}

QString SessionErrorTexts::errorText(int code, const QString& received) {
    switch (code) {
    case 6:
    case 107:
        return translate("Authentication failed (incorrect username or password).");
    case 7:
        return translate("Account disabled.");
    case 8:
        return translate("The maximum number of concurrent sessions has been reached.");
    case 9:
        return translate("Session ID is not available.");
    case 52:
        return translate("The name you have used is too long.");
    case 101:
        return translate("Unsupported protocol version. Please use the latest version.");
    case 103:
        return translate("Session has not yet started.");
    case 104:
        return translate("The maximum number of participants has been reached.");
    case 106:
        return translate("Session has been locked.");
    case 151:
        return translate("<app_name> is unable to reconnect to the session. Please verify that you are connected "
                         "to the Internet and join the meeting again.");
    default:
        return received;
    }
}

QString SessionErrorTexts::serverErrorNotice(int code) {
    switch (code) {
    case 1:
        return translate("Incorrect server request.");
    case 2:
        return translate("Unsupported protocol version. Please use the latest version.");
    case 3:
        return translate("Incorrect session ID. Please check and try again.");
    case 7:
        return translate("Account disabled.");
    case 8:
        return translate("The maximum number of concurrent sessions has been reached.");
    case 9:
        return translate("Session ID is not available.");
    case 10:
        return translate("Cannot start a session right now. Please try again later.");
    default:
        return QString();
    }
}

QString SessionErrorTexts::sessionNotCreated(const QString& errorText) {
    QString text = translate("Cannot start session.");
    return errorText.isEmpty() ? text : text + QLatin1Char('\n') + errorText;
}

QString SessionErrorTexts::joinFailed(const QString& errorText) {
    QString text = translate("Failed to join the session.");
    return errorText.isEmpty() ? text : text + QLatin1Char('\n') + errorText;
}

int SessionErrorTexts::rowOfProxyType(int type) {
    switch (type) {
    case 1:
        return 2;
    case 2:
        return 3;
    case 3:
        return 4;
    case 4:
        return 1;
    default:
        return 0;
    }
}

int SessionErrorTexts::proxyTypeOfRow(int row) {
    switch (row) {
    case 1:
        return 4;
    case 2:
        return 1;
    case 3:
        return 2;
    case 4:
        return 3;
    default:
        return 0;
    }
}

} // namespace velmio
