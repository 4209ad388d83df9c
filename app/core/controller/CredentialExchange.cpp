#include "app/core/controller/CredentialExchange.h"

#include "foundation/base/SecureWipe.h"

#include <cstring>

namespace velmio {

CredentialExchange::CredentialExchange(std::function<void(uint64_t)> notify) : m_notify(std::move(notify)) {}

void CredentialExchange::copyOut(const QByteArray& text, char* buffer, int size) {
    if (!buffer || size <= 0)
        return;
    int n = static_cast<int>(text.size());
    if (n > size - 1)
        n = size - 1;
    if (n > 0)
        std::memcpy(buffer, text.constData(), static_cast<size_t>(n));
    buffer[n] = 0;
}

void CredentialExchange::request(const char* host, int port, int type, char* user, int userSize, char* password,
                                 int passwordSize, char* domain, int domainSize) {
    std::lock_guard<std::mutex> whole(m_serialise);
    uint64_t serial;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_closed) {
            copyOut(QByteArray(), user, userSize);
            copyOut(QByteArray(), password, passwordSize);
            copyOut(QByteArray(), domain, domainSize);
            return;
        }
        serial = m_nextSerial++;
        m_question.serial = serial;
        m_question.host = QString::fromUtf8(host ? host : "");
        m_question.port = port;
        m_question.type = type;
        m_question.askDomain = domain != nullptr;
        m_hasAnswer = false;
    }
    if (m_notify)
        m_notify(serial);

    QByteArray userBytes, passwordBytes, domainBytes;
    {
        std::unique_lock<std::mutex> lock(m_lock);
        m_answered.wait(lock, [this] { return m_hasAnswer || m_closed; });
        if (m_hasAnswer) {
            userBytes = m_user.toUtf8();
            passwordBytes = m_password.toUtf8();
            domainBytes = m_domain.toUtf8();
        }
        m_question = Question();
        m_hasAnswer = false;
        m_user.fill(QChar(0));
        m_password.fill(QChar(0));
        m_user.clear();
        m_password.clear();
        m_domain.clear();
    }
    copyOut(userBytes, user, userSize);
    copyOut(passwordBytes, password, passwordSize);
    if (domain)
        copyOut(domainBytes, domain, domainSize);
    wipeSecret(passwordBytes);
}

CredentialExchange::Question CredentialExchange::pending() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_question;
}

void CredentialExchange::answer(uint64_t serial, const QString& user, const QString& password, const QString& domain) {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (serial == 0 || m_question.serial != serial || m_hasAnswer)
            return;
        m_user = user;
        m_password = password;
        m_domain = domain;
        m_hasAnswer = true;
    }
    m_answered.notify_all();
}

void CredentialExchange::close() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_closed = true;
    }
    m_answered.notify_all();
}

bool CredentialExchange::isClosed() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_closed;
}

} // namespace velmio
