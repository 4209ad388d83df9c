#pragma once
// A session web service for the tests, on 127.0.0.1: answers GET_RANDOM_KEY (empty in plain
// mode, 32 random bytes tied to a cookie in encrypted mode) and the posted lookups with what
// the test's answer function returns, decrypting and encrypting with OpenSSL. It records the
// plain text of every lookup.

#include "CryptoOracle.h"
#include "tests/support/ScriptedHttpServer.h"

#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <random>
#include <string>
#include <vector>

namespace velmio::test {

class FakeWebService {
public:
    enum Mode { Plain, Encrypted };
    // The reply text to one lookup (index counts the lookups from 0).
    using Answer = std::function<std::string(const std::string& requestXml, int index)>;

    FakeWebService(Mode mode, Answer answer, std::string keyText = "")
        : m_mode(mode), m_answer(std::move(answer)), m_keyText(std::move(keyText)),
          m_server([this](const ServedRequest& request, int) { return serve(request); }) {}

    std::string url() const { return m_server.url("/db/getServer.aspx"); }
    int port() const { return m_server.port(); }

    std::vector<std::string> lookups() const {
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_lookups;
    }
    int keyRequests() const { return m_keyRequests; }
    std::vector<ServedRequest> rawRequests() const { return m_server.requests(); }

    std::atomic<int> randomKeyLength{32};   // encrypted mode
    std::atomic<bool> silent{false};        // accept and never answer
    std::atomic<bool> answerGarbage{false}; // encrypted mode: a body that cannot be decrypted

private:
    ScriptedReply serve(const ServedRequest& request) {
        if (silent)
            return {};
        std::string line = request.requestLine();
        if (line.rfind("GET ", 0) == 0) {
            ++m_keyRequests;
            if (line.find("cmd=GET_RANDOM_KEY") == std::string::npos)
                return {httpReply("404 Not Found", "", ""), false, 0};
            if (m_mode == Plain)
                return {httpReply("200 OK", "", ""), false, 0};
            std::string key(static_cast<size_t>(randomKeyLength.load()), '\0');
            for (char& c : key)
                c = static_cast<char>(m_random());
            int id;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                id = ++m_nextId;
                m_keys[id] = key;
            }
            return {httpReply("200 OK", "Set-Cookie: ws=" + std::to_string(id) + "; path=/\r\n", base64(key)), false,
                    0};
        }
        int index;
        std::string text;
        if (m_mode == Plain) {
            text = request.body;
        } else {
            std::string cookie = request.header("Cookie");
            size_t at = cookie.find("ws=");
            std::string key;
            {
                std::lock_guard<std::mutex> lock(m_mutex);
                if (at != std::string::npos)
                    key = m_keys[std::atoi(cookie.c_str() + at + 3)];
            }
            if (key.size() != 32 || request.body.size() < 4 || (request.body.size() - 4) % 16 != 0)
                return {httpReply("500 Internal Server Error", "", ""), false, 0};
            const unsigned char* p = reinterpret_cast<const unsigned char*>(request.body.data());
            size_t length = size_t(p[0]) << 24 | size_t(p[1]) << 16 | size_t(p[2]) << 8 | p[3];
            m_exchangeKey = deriveKey(key, m_keyText);
            text = aesEcb(m_exchangeKey, request.body.substr(4), false).substr(0, length);
        }
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            index = static_cast<int>(m_lookups.size());
            m_lookups.push_back(text);
        }
        std::string answer = m_answer(text, index);
        if (m_mode == Plain)
            return {httpReply("200 OK", "Content-Type: text/xml\r\n", answer), false, 0};
        std::string body = answerGarbage ? std::string("\0\0\1\0garbage", 11)
                                         : bigEndian32(static_cast<uint32_t>(answer.size())) +
                                               aesEcb(m_exchangeKey, zeroPad(answer), true);
        return {httpReply("200 OK", "Content-Type: application/octet-stream\r\n", body), false, 0};
    }

    Mode m_mode;
    Answer m_answer;
    std::string m_keyText;
    std::string m_exchangeKey;
    std::mt19937 m_random{12345};
    mutable std::mutex m_mutex;
    std::map<int, std::string> m_keys;
    int m_nextId = 0;
    std::vector<std::string> m_lookups;
    std::atomic<int> m_keyRequests{0};
    ScriptedHttpServer m_server; // last: its thread starts once everything above exists
};

// The answer of a successful lookup naming a relay.
inline std::string serverAnswer(int relayPort, const std::string& extra = "") {
    return "<xml><err_code>-1</err_code><session_id>123456789</session_id><session_key>123456789</session_key>"
           "<max_session_time>3600</max_session_time><max_session_idle_time>600</max_session_idle_time>"
           "<server_info><host>127.0.0.1</host><port>" +
           std::to_string(relayPort) + "</port><tcp_http_url></tcp_http_url></server_info>" + extra + "</xml>";
}

} // namespace velmio::test
