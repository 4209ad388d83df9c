#include "session/worker/CommThread.h"

#include "foundation/base/Log.h"
#include "foundation/base/SecureWipe.h"
#include "foundation/http/HttpClient.h"
#include "foundation/proxy/ProxyClient.h"
#include "foundation/text/DecimalParse.h"
#include "foundation/text/TextHelpers.h"
#include "session/driver/SessionExceptions.h"

#include <climits>
#include <cstdarg>
#include <cstring>

namespace velmio {

namespace {

const char* const TryAnotherLine = "CommThread::executeRequest> Try another old working configuration.";

// A configuration the worker has not got yet.
ProxyInfo unsetConfiguration() {
    ProxyInfo info;
    info.type = -1;
    return info;
}

void setDirect(ProxyInfo& info) { info.set(0, "", 0, "", "", ""); }

void applyProxy(SecureWebClient& client, const ProxyInfo& configuration) {
    client.setProxy(configuration.host.c_str(), configuration.port, configuration.type, configuration.user.c_str(),
                    configuration.password.c_str(), configuration.domain.c_str());
}

String local(const QString& text) { return toLocalString(text); }

// Walks a snapshot of the working connection list with a cursor, as the list itself would.
class WorkingWalk {
public:
    explicit WorkingWalk(std::vector<ProxyInfo> entries) : m_entries(std::move(entries)) {}
    bool isEmpty() const { return m_entries.empty(); }
    // Entry 0, the cursor after it.
    const ProxyInfo& first() {
        m_cursor = 1;
        return m_entries.front();
    }
    bool hasNext() const { return m_cursor < m_entries.size(); }
    const ProxyInfo& next() { return m_entries[m_cursor++]; }
    void rewind() { m_cursor = 0; }

private:
    std::vector<ProxyInfo> m_entries;
    size_t m_cursor = 0;
};

// Shows a busy text for its lifetime.
class BusyText {
public:
    BusyText(ICommThreadHost& host, const char* text) : m_host(host) { m_host.showBusy(QString::fromLatin1(text)); }
    ~BusyText() { m_host.showBusy(QString()); }
    BusyText(const BusyText&) = delete;
    BusyText& operator=(const BusyText&) = delete;

private:
    ICommThreadHost& m_host;
};

} // namespace

CommThread::CommThread(ICommThreadHost& host) : m_host(host) {
    m_web.setAborter(&m_aborter);
    m_web.setTimeoutSeconds(DefaultTimeoutSeconds);
    m_web.httpClient().maxBodySize = MaxAnswerBytes;
    m_download.setAborter(&m_aborter);
    m_download.setTimeoutSeconds(DefaultTimeoutSeconds);
    m_download.httpClient().maxBodySize = MaxDownloadBytes;
}

CommThread::~CommThread() { stop(true); }

void CommThread::setTimeoutSeconds(int seconds) {
    m_web.setTimeoutSeconds(seconds);
    m_download.setTimeoutSeconds(seconds);
}

void CommThread::setDiscoveryEnvironment(InternetSettings::Environment environment) {
    m_test.environment = std::move(environment);
}

void CommThread::setGatewayAddress(const QString& address) { m_gateway = address; }

// --- The queue ---

void CommThread::addRequest(std::unique_ptr<Request> request) {
    if (!request)
        return;
    std::lock_guard<std::mutex> lock(m_queueLock);
    m_queue.push_back(std::move(request));
}

void CommThread::addRequestCopy(const Request& request) { addRequest(std::make_unique<Request>(request)); }

void CommThread::clearRequests() {
    std::deque<std::unique_ptr<Request>> dropped;
    {
        std::lock_guard<std::mutex> lock(m_queueLock);
        dropped.swap(m_queue);
    }
}

int CommThread::queuedRequests() const {
    std::lock_guard<std::mutex> lock(m_queueLock);
    return static_cast<int>(m_queue.size());
}

std::unique_ptr<CommThread::Request> CommThread::takeFirst() {
    std::lock_guard<std::mutex> lock(m_queueLock);
    if (m_queue.empty())
        return nullptr;
    std::unique_ptr<Request> request = std::move(m_queue.front());
    m_queue.pop_front();
    return request;
}

void CommThread::addXmlCommand(int type, const XmlNode& command, int64_t tag) {
    addRequest(std::make_unique<Request>(type, command, tag));
}

// --- Builders ---

void CommThread::requestReservationsList() {
    XmlNode command;
    command.addChild("cmd", "reservations");
    command.addChild("rcmd", "list");
    command.addChild("uid", qStringToHex(m_host.account().userName).c_str());
    addXmlCommand(ReservationsList, command);
}

void CommThread::requestProfilesLoad() {
    ICommThreadHost::Account account = m_host.account();
    XmlNode command;
    command.addChild("cmd", "PROFILES");
    command.addChild("pcmd", "load");
    command.addChild("uid", qStringToHex(account.isDefault ? account.defaultUserName : account.userName).c_str());
    addXmlCommand(ProfilesLoad, command);
}

void CommThread::requestProfileSave(int profileId, const XmlNode& profile) {
    XmlNode command;
    for (int i = 0; i < profile.childCount(); ++i) {
        const XmlNode& child = profile.childAt(i);
        XmlNode& copy = command.addChild(nullptr);
        copy = child;
    }
    command.addChild("cmd", "PROFILES");
    command.addChild("pcmd", "save");
    command.addChild("uid", qStringToHex(m_host.account().userName).c_str());
    command.addChild("id", intToString(profileId).c_str());
    addXmlCommand(ProfileSave, command);
}

void CommThread::requestProfileDelete(int profileId) {
    XmlNode command;
    command.addChild("cmd", "PROFILES");
    command.addChild("pcmd", "delete");
    command.addChild("uid", qStringToHex(m_host.account().userName).c_str());
    command.addChild("id", intToString(profileId).c_str());
    addXmlCommand(ProfileDelete, command);
}

void CommThread::requestDownload(const QString& url, int64_t tag) {
    addRequest(std::make_unique<Request>(Download, url, tag));
}

QString CommThread::registrationUrl(const RegistrationData& form) const {
    return m_gateway + QStringLiteral("?ct=register&firstname=") + percentEncodeUtf8(form.firstName) +
           QStringLiteral("&lastname=") + percentEncodeUtf8(form.lastName) + QStringLiteral("&email=") +
           percentEncodeUtf8(form.email) + QStringLiteral("&password=") + percentEncodeUtf8(form.password) +
           QStringLiteral("&language=") + percentEncodeUtf8(form.language) + QStringLiteral("&client=true");
}

void CommThread::requestAccountRegistration(const RegistrationData& form) {
    addRequest(std::make_unique<Request>(AccountRegistration, registrationUrl(form), 0));
}

// --- The worker ---

void CommThread::run() {
    while (!stopRequested()) {
        if (m_suspended.load()) {
            Thread::sleep(50);
            continue;
        }
        if (std::unique_ptr<Request> request = takeFirst())
            executeRequest(std::move(request));
        Thread::sleep(100);
    }
}

void CommThread::onStopRequested() { m_aborter.abort(); }

bool CommThread::mustEnd() const { return stopRequested() || m_host.isQuitting(); }

void CommThread::finish(std::unique_ptr<Request> request, int result) {
    log("CommThread> request %d done: %d", request->type, result);
    m_host.postRequestDone(std::move(request), result);
}

void CommThread::normalizeConfiguration(ProxyInfo& configuration) {
    if (configuration.type == -1)
        return;
    if (configuration.type < 0 || configuration.type > 5 || configuration.port == 0 || configuration.host.isEmpty()) {
        if (configuration.type == 0 && configuration.port == 0 && configuration.host.isEmpty())
            return; // already direct
        setDirect(configuration);
        m_host.saveWorkingConnection(configuration);
    }
}

void CommThread::performRequest(Request& request, const ProxyInfo& configuration, int retryCount) {
    ICommThreadHost::Account account = m_host.account();
    QString user = account.isDefault ? account.defaultUserName : account.userName;
    QString passwordHash = account.isDefault ? account.defaultPasswordHash : account.passwordHash;

    m_aborter.reset();
    if (stopRequested())
        throw CancelConnectProcessException();
    request.response.setCount(0);
    if (request.isUrlRequest()) {
        applyProxy(m_download, configuration);
        m_download.setKeepAlive(true);
        m_download.fetch(local(request.url).c_str(), request.response);
    } else {
        QString address = retryCount > 0 ? m_host.webDbMirrorAddress() : m_host.webDbAddress();
        if (address.isEmpty()) {
            // Nothing to reach: a failure of its own kind, not "unreachable" (which would
            // ask the user for proxy settings that cannot help).
            log("CommThread> no web database address is configured");
            throw Exception();
        }
        String keyText = local(passwordHash);
        m_web.setUrl(local(address).c_str());
        m_web.setUid(qStringToHex(user).c_str());
        m_web.setKeyText(keyText.c_str());
        wipeSecret(keyText);
        applyProxy(m_web, configuration);
        try {
            m_web.send(request.body, request.response);
        } catch (...) {
            m_web.setKeyText("");
            throw;
        }
        m_web.setKeyText("");
    }
    m_host.saveWorkingConnection(configuration);
}

bool CommThread::askProxyCredentials(ProxyInfo& configuration, bool withDomain) {
    configuration.user = String();
    configuration.password = String();
    configuration.domain = String();
    char user[CredentialBufferSize] = {};
    char password[CredentialBufferSize] = {};
    char domain[CredentialBufferSize] = {};
    m_host.requestProxyCredentials(configuration.host.c_str(), configuration.port, configuration.type, user,
                                   CredentialBufferSize, password, CredentialBufferSize, withDomain ? domain : nullptr,
                                   withDomain ? CredentialBufferSize : 0);
    user[CredentialBufferSize - 1] = 0;
    password[CredentialBufferSize - 1] = 0;
    domain[CredentialBufferSize - 1] = 0;
    configuration.user = user;
    configuration.password = password;
    configuration.domain = domain;
    wipeSecret(password, sizeof password);
    if (configuration.user.isEmpty() || mustEnd())
        return false;
    log("Proxy credentials supplied: user %s, password %s, domain %s", maskedSecret(configuration.user),
        maskedSecret(configuration.password), maskedSecret(configuration.domain));
    return true;
}

void CommThread::executeRequest(std::unique_ptr<Request> request) {
    WorkingWalk walk(m_host.workingConnections());
    ProxyInfo current = unsetConfiguration();
    if (!walk.isEmpty())
        current = walk.first();
    if (current.type == -1 || m_host.proxySettingsChanged())
        current = m_host.takeSavedProxySettings();
    // A proxy failure: the next working configuration, or a direct connection after the last.
    auto nextConfigurationOrDirect = [&] {
        log("CommThread::executeRequest> ProxyException");
        if (walk.hasNext()) {
            log("%s", TryAnotherLine);
            current = walk.next();
        } else {
            log("CommThread::executeRequest> No other connect configurations. Try direct connection.");
            setDirect(current);
        }
    };

    if (current.type == -1) {
        int code = NoConfiguration;
        Outcome outcome;
        {
            BusyText busy(m_host, "Testing connection...");
            outcome = executeWithConnectionTest(*request, code, current);
        }
        if (outcome == Outcome::Abandoned)
            return;
        // The request is not queued again here: the user's answer to the
        // connection-failure question does that (once).
        if (code == Unreachable)
            m_suspended.store(true);
        finish(std::move(request), code);
        return;
    }

    int retryCount = 0;
    for (;;) {
        if (mustEnd())
            return;
        try {
            {
                BusyText busy(m_host, "Processing...");
                normalizeConfiguration(current);
                performRequest(*request, current, retryCount);
            }
            finish(std::move(request), Answered); // the busy text is gone before the answer
            return;
        } catch (const CancelConnectProcessException&) {
            return; // stopped
        } catch (const ThreadStopException&) {
            return;
        } catch (const UnknownHostException&) {
            log("CommThread::executeRequest> UnknownHostException");
        } catch (const NoRouteToHostException&) {
            log("CommThread::executeRequest> NoRouteToHostException");
        } catch (const HttpClient::BadResponseException&) {
            log("CommThread::executeRequest> BadResponseException");
            if (mustEnd())
                return;
            if (retryCount > 0) {
                finish(std::move(request), BadResponse);
                return;
            }
            retryCount = 1;
            continue;
        } catch (const ProxyClient::ProxyNTLMAuthenticationRequiredException&) {
            log("Proxy requires authentication: NTLM");
            if (!askProxyCredentials(current, true))
                return;
            continue;
        } catch (const ProxyClient::ProxyUnknownAuthenticationRequiredException&) {
            nextConfigurationOrDirect();
            continue;
        } catch (const ProxyClient::ProxyAuthenticationRequiredException&) {
            log("Proxy requires authentication: Basic or Digest");
            if (!askProxyCredentials(current, false))
                return;
            continue;
        } catch (const ProxyClient::ProxyException&) {
            nextConfigurationOrDirect();
            continue;
        } catch (const Exception&) {
            if (mustEnd())
                return;
            if (walk.hasNext()) {
                log("%s", TryAnotherLine);
                current = walk.next();
            } else if (retryCount > 0) {
                finish(std::move(request), OtherFailure);
                return;
            } else {
                walk.rewind();
                retryCount = 1;
            }
            continue;
        }
        // Host unknown or no route.
        if (mustEnd())
            return;
        if (walk.hasNext()) {
            log("CommThread::executeRequest> Try another old working configuration");
            current = walk.next();
        } else if (retryCount > 0) {
            m_suspended.store(true);
            finish(std::move(request), Unreachable);
            return;
        } else {
            walk.rewind();
            retryCount = 1;
        }
    }
}

CommThread::Outcome CommThread::executeWithConnectionTest(Request& request, int& code, ProxyInfo& current) {
    m_test.clear();
    m_test.log.setSink(m_log);
    for (const ProxyInfo& entry : m_host.workingConnections())
        m_test.addConfiguration(entry);
    m_test.findConfigurations();

    ProxyInfo previous;
    bool havePrevious = false;
    while (ProxyInfo* listed = m_test.nextConfiguration()) {
        if (!(listed->type == 0 || (!listed->host.isEmpty() && listed->port != 0)))
            continue;
        ProxyInfo configuration = *listed;
        int retryCount = 0;
        bool next = false;
        while (!next) {
            if (mustEnd())
                return Outcome::Abandoned;
            if (havePrevious && previous.isSameType(configuration) && previous.isSameAddress(configuration) &&
                previous.hasCredentials() && !configuration.hasCredentials()) {
                configuration.user = previous.user;
                configuration.password = previous.password;
            }
            try {
                performRequest(request, configuration, retryCount);
                current = configuration;
                code = Answered;
                return Outcome::Done;
            } catch (const CancelConnectProcessException&) {
                return Outcome::Abandoned;
            } catch (const ThreadStopException&) {
                return Outcome::Abandoned;
            } catch (const UnknownHostException&) {
                log("TestConnection> UnknownHostException");
                if (retryCount++ > 0) {
                    code = Unreachable;
                    next = true;
                }
            } catch (const NoRouteToHostException&) {
                log("TestConnection> NoRouteToHostException");
                if (retryCount++ > 0) {
                    code = Unreachable;
                    next = true;
                }
            } catch (const HttpClient::BadResponseException&) {
                log("TestConnection> BadResponseException");
                if (retryCount++ > 0) {
                    code = BadResponse;
                    next = true;
                }
            } catch (const ProxyClient::ProxyNTLMAuthenticationRequiredException&) {
                log("Proxy requires authentication: NTLM");
                if (!askProxyCredentials(configuration, true))
                    return mustEnd() ? Outcome::Abandoned : Outcome::Done;
            } catch (const ProxyClient::ProxyUnknownAuthenticationRequiredException&) {
                next = true;
            } catch (const ProxyClient::ProxyAuthenticationRequiredException&) {
                log("Proxy requires authentication: Basic or Digest");
                if (!askProxyCredentials(configuration, false)) {
                    if (mustEnd())
                        return Outcome::Abandoned;
                    code = CredentialsRefused;
                    return Outcome::Done;
                }
            } catch (const Exception&) {
                next = true;
            }
        }
        previous = configuration;
        havePrevious = true;
    }
    return mustEnd() ? Outcome::Abandoned : Outcome::Done;
}

// --- The GUI thread ---

void CommThread::onRequestDone(std::unique_ptr<Request> request, int result, ICommResultHandler& handler) {
    if (!request)
        return;
    const int type = request->type;
    if (type >= ReservationsList && type <= ReservationDelete) {
        XmlNode answer = request->answer();
        if (result != Answered)
            handler.onReservationsFailed(type, answer, request->tag, result);
        else
            handler.onReservationsReply(type, answer, request->tag);
    } else if (type >= ProfilesLoad && type <= ProfileDelete) {
        XmlNode answer = request->answer();
        if (result != Answered) {
            handler.onProfilesRequestFailed(type, answer, result);
        } else {
            String idText = request->command().child("id").text;
            idText.trim();
            int id = static_cast<int>(parseDecimal(idText, INT32_MIN, INT32_MAX).value_or(0));
            handler.onProfilesReply(type, answer, id);
        }
    } else if (type == Download) {
        if (result == Answered)
            handler.onDownloadFinished(request->tag, request->response.data, request->response.count);
    } else if (type == AccountRegistration) {
        if (result != Answered)
            handler.onRegistrationFailed(result);
        else
            handler.onRegistrationReply(request->answer());
    } else if (type == UpdateCheck) {
        if (result != Answered)
            handler.onUpdateCheckFailed(result);
        else
            handler.onVersionInfo(request->answer());
    }

    if (result != Unreachable)
        return;
    std::shared_ptr<Request> again = std::move(request);
    bool asked = handler.askConnectionFailure([this, again](bool retry) {
        if (retry)
            addRequestCopy(*again);
        else
            clearRequests();
        m_suspended.store(false);
    });
    if (!asked)
        m_suspended.store(false);
}

void CommThread::log(const char* fmt, ...) {
    if (!m_log)
        return;
    va_list args;
    va_start(args, fmt);
    m_log->vlog(fmt, args);
    va_end(args);
}

} // namespace velmio
