#include "app/core/update/DownloadUpdatesThread.h"

#include "foundation/base/Clock.h"
#include "foundation/base/Exception.h"
#include "foundation/http/HttpClient.h"
#include "foundation/proxy/ProxyClient.h"
#include "session/driver/SocketAborter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

namespace velmio {

namespace {

// Raised inside the download when a stop was asked for.
class StoppedException : public Exception {};

} // namespace

// Hands every connection the HTTP client opens to the aborter, so that a stop can break
// it off; a stop already asked for ends the download before the connection is used.
class DownloadUpdatesThread::Watch : public ProxyClient::EventListener {
public:
    Watch(HttpClient& http, SocketAborter& aborter) : m_http(http), m_aborter(aborter) {}
    void beforeProxyConnect() override { watch(); }
    void afterProxyConnect() override { watch(); }
    void beforeDestinationRequest() override { watch(); }
    void afterDestinationRequest() override { watch(); }
    void watch() {
        if (!m_aborter.watch(m_http.connection.handle))
            throw StoppedException();
    }

private:
    HttpClient& m_http;
    SocketAborter& m_aborter;
};

DownloadUpdatesThread::DownloadUpdatesThread(QObject* parent)
    : QObject(parent), m_aborter(std::make_unique<SocketAborter>()) {}

DownloadUpdatesThread::~DownloadUpdatesThread() {
    stop(true); // run() uses the members
}

void DownloadUpdatesThread::setUpdateInfo(const UpdateInfo& info) {
    m_info = info;
    m_hasInfo = true;
}

QString DownloadUpdatesThread::safeFileName(const String& localFile) {
    QString name = QString::fromUtf8(localFile.c_str(), localFile.length());
    int cut = std::max(name.lastIndexOf(QLatin1Char('/')), name.lastIndexOf(QLatin1Char('\\')));
    name = name.mid(cut + 1);
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return QString();
    for (QChar c : name)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.isNull() || c == QChar::ReplacementCharacter)
            return QString();
    return name;
}

void DownloadUpdatesThread::onStopRequested() { m_aborter->abort(); }

void DownloadUpdatesThread::run() {
    if (!m_hasInfo)
        return;
    QString name = safeFileName(m_info.localFile);
    QString root = m_temporaryRoot.isEmpty() ? QDir::tempPath() : m_temporaryRoot;
    m_folder = std::make_unique<QTemporaryDir>(root + QStringLiteral("/velmio-update-XXXXXX"));
    Outcome outcome = Outcome::Failed;
    if (!name.isEmpty() && m_folder->isValid()) {
        QString target = m_folder->filePath(name);
        outcome = download(target, target + QStringLiteral(".tmp"));
        if (outcome == Outcome::Completed) {
            m_folder->setAutoRemove(false); // the installer stays for the user
            emit downloadCompleted(target);
        }
    }
    m_folder.reset(); // removes the folder unless the download completed
    if (outcome == Outcome::Failed && !stopRequested())
        emit downloadFailed();
}

DownloadUpdatesThread::Outcome DownloadUpdatesThread::download(const QString& target, const QString& temporary) {
    QFile file(temporary);
    int64_t firstTry = currentTimeMillis();
    while (!file.open(QIODevice::ReadWrite | QIODevice::Truncate)) {
        if (currentTimeMillis() - firstTry >= OpenGiveUpMs)
            return Outcome::Failed;
        if (Thread::sleep(OpenRetryMs) || stopRequested())
            return Outcome::Stopped;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner); // never executable
    auto discard = [&](Outcome outcome) {
        file.close();
        QFile::remove(temporary);
        return outcome;
    };

    QUrl address(QString::fromUtf8(m_info.url.c_str(), m_info.url.length()));
    if (!address.isValid() || address.scheme().toLower() != QLatin1String("http") || address.host().isEmpty())
        return discard(Outcome::Failed);

    HttpClient http;
    Watch watch(http, *m_aborter);
    http.proxy.listener = &watch;
    http.keepAliveRequested = false;
    if (!m_proxy.isUnset())
        http.setProxy(m_proxy.host.c_str(), m_proxy.port, m_proxy.type, m_proxy.user.c_str(), m_proxy.password.c_str(),
                      m_proxy.domain.c_str());
    Outcome outcome = Outcome::Failed;
    int64_t received = 0;
    try {
        m_aborter->reset();
        if (stopRequested())
            throw StoppedException();
        InputStream* body = http.openStream(m_info.url.c_str());
        watch.watch();
        bool known = http.response.hasContentLength();
        int64_t expected = known ? http.response.getContentLength() : 0;
        if (expected > m_maxBytes)
            throw Exception(); // larger than anything we take
        emit updateProgressRange(static_cast<int>(expected));
        char piece[PieceBytes];
        for (;;) {
            if (stopRequested())
                throw StoppedException();
            int want = PieceBytes;
            if (known && expected - received < want)
                want = static_cast<int>(expected - received);
            if (known && want == 0)
                break;
            int n;
            try {
                n = body->read(piece, want, m_idleTimeoutMs);
            } catch (const IOException&) {
                if (known)
                    throw; // broke off before its length
                n = -1;    // without a length, the end of the connection ends the body
            }
            if (n < 0)
                break;
            received += n;
            if (received > m_maxBytes)
                throw Exception();
            if (file.write(piece, n) != n)
                throw FileCantWriteException();
            emit updateProgress(static_cast<int>(received));
        }
        // A stop shuts the connection down, which a body without a length takes as its end.
        if (stopRequested())
            throw StoppedException();
        if (known && received != expected)
            throw IOException();
        outcome = Outcome::Completed;
    } catch (const StoppedException&) {
        outcome = Outcome::Stopped;
    } catch (const Exception&) {
        outcome = stopRequested() ? Outcome::Stopped : Outcome::Failed;
    }
    http.proxy.listener = &ProxyClient::NullEventListener::instance();
    m_aborter->release();
    http.closeConnection();
    if (outcome != Outcome::Completed)
        return discard(outcome);

    if (!file.flush()) {
        return discard(Outcome::Failed);
    }
    file.close();
    if (QFile::exists(target) && !QFile::remove(target)) {
        QFile::remove(temporary);
        return Outcome::Failed;
    }
    if (!QFile::rename(temporary, target)) {
        QFile::remove(temporary);
        return Outcome::Failed;
    }
    return Outcome::Completed;
}

} // namespace velmio
