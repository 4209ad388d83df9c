#pragma once
// ICommThreadHost: what the web-request worker (CommThread) needs of the program that owns
// it. The controller implements it; tests give a recording stand-in.
//
// Unless said otherwise every operation is called on the worker's thread and must be safe
// there (the implementation guards what it shares with the GUI thread). None may throw.

#include "foundation/proxy/ProxyInfo.h"

#include <QString>

#include <memory>
#include <vector>

namespace velmio {

class CommThreadRequest;

class ICommThreadHost {
public:
    // The account the web database is asked with.
    struct Account {
        QString userName;       // the stored account user name
        QString passwordHash;   // the stored account password hash
        bool isDefault = false; // no own account, or the stored one is the default account
        QString defaultUserName;
        QString defaultPasswordHash; // upper-case hex MD5 of the default account's password
    };

    virtual ~ICommThreadHost() = default;

    // Any thread (the builders run on the GUI thread).
    virtual Account account() = 0;
    // The web-database address and its mirror; empty when none is configured.
    virtual QString webDbAddress() = 0;
    virtual QString webDbMirrorAddress() = 0;

    // Copies of the working connection configurations, most recently successful first.
    virtual std::vector<ProxyInfo> workingConnections() = 0;
    // The configuration worked: it goes to the front of the working list, which is saved.
    virtual void saveWorkingConnection(const ProxyInfo& configuration) = 0;
    // Whether the user changed the proxy settings since the worker last asked (asking
    // clears the worker's mark).
    virtual bool proxySettingsChanged() = 0;
    // The proxy settings the user saved (type -1 when none).
    virtual ProxyInfo takeSavedProxySettings() = 0;

    // The program is quitting: no retries, no follow-up requests.
    virtual bool isQuitting() = 0;

    // Asks the user for proxy credentials and blocks until the answer (or a cancel, or the
    // program quitting) arrives. Fills the buffers (each NUL-terminated, at most size - 1
    // bytes); domain may be null when no domain is wanted. An empty user means no answer.
    virtual void requestProxyCredentials(const char* host, int port, int type, char* user, int userSize, char* password,
                                         int passwordSize, char* domain, int domainSize) = 0;

    // A busy text for the user while a request runs ("Testing connection...",
    // "Processing..."); an empty text hides it again.
    virtual void showBusy(const QString& text) = 0;

    // The result of one request, to be handed to CommThread::onRequestDone on the GUI
    // thread. Ownership of the request passes to the host.
    virtual void postRequestDone(std::unique_ptr<CommThreadRequest> request, int result) = 0;
};

} // namespace velmio
