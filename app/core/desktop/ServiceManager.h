#pragma once
// ServiceManager: control of the helper service that captures the screen and replays input
// while another desktop has the input. This system has no such service: on X11 the input
// desktop is always the user's own. The manager therefore answers every status query with
// "no such service" (6) and every change with NotSupported, and says so in words; the
// settings page shows that text. GUI thread; nothing throws.

#include <QString>

namespace velmio {

class ServiceManager {
public:
    enum Status : int {
        Stopped = 1,
        NoSuchService = 6,
        Running = 9,
    };
    // The error code of every change (the same number the platform's "not supported" has
    // elsewhere).
    static constexpr int NotSupported = 50;

    // productName: the translated product name; its first character and that of the
    // version make the service name's prefix.
    explicit ServiceManager(const QString& productName = QStringLiteral("Velmio"),
                            const QString& version = QStringLiteral("4.3"));
    virtual ~ServiceManager() = default;

    QString serviceName() const { return m_serviceName; }
    int queryServiceStatus() const { return NoSuchService; }
    bool isRunning() const { return false; }

    int enableService(bool prompt);
    int disableService(bool prompt);
    int stopService(bool prompt);
    int uninstallService(bool prompt);
    int startOrInstallService();

    // Words for a code these operations return.
    static QString errorText(int code);

    bool removeOnDisable = true;

private:
    QString m_serviceName;
};

} // namespace velmio
