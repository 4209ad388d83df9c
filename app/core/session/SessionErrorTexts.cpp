#include "app/core/session/SessionErrorTexts.h"

#include <QCoreApplication>

namespace velmio {

QString SessionErrorTexts::productName() { return QCoreApplication::translate("Jux", "Velmio"); }

QString SessionErrorTexts::withProductName(QString text) {
    text.replace(QStringLiteral("<app_name>"), productName());
    text.replace(QStringLiteral("[app_name]"), productName());
    return text;
}

QString SessionErrorTexts::errorText(int code, const QString& received) {
    switch (code) {
    case 6:
    case 107:
        return tr("Authentication failed (incorrect username or password).");
    case 7:
        return tr("Account disabled.");
    case 8:
        return tr("The maximum number of concurrent sessions has been reached.");
    case 9:
        return tr("Session ID is not available.");
    case 52:
        return tr("The name you have used is too long.");
    case 101:
        return tr("Unsupported protocol version. Please use the latest version.");
    case 103:
        return tr("Session has not yet started.");
    case 104:
        return tr("The maximum number of participants has been reached.");
    case 106:
        return tr("Session has been locked.");
    case 151:
        //: <app_name> is replaced by the product name.
        return withProductName(
            tr("<app_name> is unable to reconnect to the session. Please verify that you are connected "
               "to the Internet and join the meeting again."));
    default:
        return received;
    }
}

QString SessionErrorTexts::serverErrorNotice(int code) {
    switch (code) {
    case 1:
        return tr("Incorrect server request.");
    case 2:
        return tr("Unsupported protocol version. Please use the latest version.");
    case 3:
        return tr("Incorrect session ID. Please check and try again.");
    case 7:
        return tr("Account disabled.");
    case 8:
        return tr("The maximum number of concurrent sessions has been reached.");
    case 9:
        return tr("Session ID is not available.");
    case 10:
        return tr("Cannot start a session right now. Please try again later.");
    default:
        return QString();
    }
}

QString SessionErrorTexts::sessionNotCreated(const QString& errorText) {
    QString text = tr("Cannot start session.");
    return errorText.isEmpty() ? text : text + QLatin1Char('\n') + errorText;
}

QString SessionErrorTexts::joinFailed(const QString& errorText) {
    QString text = tr("Failed to join the session.");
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
