#pragma once
// CredentialExchange: how a network thread (the session driver, the web-request worker)
// asks the user for proxy credentials and waits for the answer, which the GUI thread gives.
//
// request() runs on the network thread. Whole requests are serialised: a second requester
// waits until the first one has its answer, so nobody receives another's credentials. The
// request gets a serial number and the owner is told (through the notify callback, which
// posts the controller's event) to ask the user; answer() with that serial wakes the
// requester, which copies each text into its buffer: at most size - 1 bytes and a NUL. A
// cancel answers with empty texts. close() (the program quitting) wakes every requester
// with empty texts, now and later. The copies of the texts are wiped once delivered.
//
// pending() and answer() run on the GUI thread; close() on any thread. Nothing throws but
// std::bad_alloc.

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

namespace velmio {

class CredentialExchange {
public:
    struct Question {
        uint64_t serial = 0; // 0: nothing pending
        QString host;
        int port = 0;
        int type = 0;
        bool askDomain = false;
    };

    // notify is called on the requesting thread once the question is set; it must not
    // block (it posts an event carrying the serial).
    explicit CredentialExchange(std::function<void(uint64_t serial)> notify);
    CredentialExchange(const CredentialExchange&) = delete;
    CredentialExchange& operator=(const CredentialExchange&) = delete;

    // Network thread: asks and waits. domain may be null (no domain wanted). Buffers of
    // size 0 or less are left alone.
    void request(const char* host, int port, int type, char* user, int userSize, char* password, int passwordSize,
                 char* domain, int domainSize);

    // GUI thread: the question now waiting (serial 0 when none).
    Question pending() const;
    // GUI thread: the user's answer to the question with that serial; ignored when that
    // question is no longer waiting. An empty user is a cancel.
    void answer(uint64_t serial, const QString& user, const QString& password, const QString& domain);
    // Any thread: wakes every requester with empty answers, now and from now on.
    void close();
    bool isClosed() const;

    // Copies text as 8-bit bytes into buffer: at most size - 1 bytes and a NUL.
    static void copyOut(const QByteArray& text, char* buffer, int size);

private:
    std::function<void(uint64_t)> m_notify;
    std::mutex m_serialise; // held by a requester for its whole request
    mutable std::mutex m_lock;
    std::condition_variable m_answered;
    Question m_question;
    bool m_hasAnswer = false;
    bool m_closed = false;
    QString m_user;
    QString m_password;
    QString m_domain;
    uint64_t m_nextSerial = 1;
};

} // namespace velmio
