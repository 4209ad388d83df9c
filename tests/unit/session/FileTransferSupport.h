#pragma once
// A fake relay for file-transfer tests: each peer's dispatcher sends through a port of the
// router, which queues every routed message; pump() delivers them one at a time, in order,
// on the calling thread. A peer can be cut off (its queued and new messages are lost), as a
// killed relay connection would lose them.

#include "session/transfer/FileTransferDispatcher.h"
#include "session/transfer/IFileReceive.h"
#include "session/transfer/IFileSend.h"
#include "session/wire/IRoutedSender.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace velmio::test {

struct RoutedRecord {
    int from = 0;
    int to = 0;
    int subtype = 0;
    std::string payload;
};

class FakeRouter {
public:
    class Port : public IRoutedSender {
    public:
        Port(FakeRouter& router, int id) : m_router(router), m_id(id) {}
        void sendRoutedMessage(int subtype, int targetId, const char* payload, int length) override {
            m_router.post(m_id, targetId, subtype, payload, length);
        }

    private:
        FakeRouter& m_router;
        int m_id;
    };

    void attach(int id, FileTransferDispatcher* dispatcher) { m_peers[id] = dispatcher; }

    void post(int from, int to, int subtype, const char* payload, int length) {
        RoutedRecord r{from, to, subtype,
                       payload && length > 0 ? std::string(payload, static_cast<size_t>(length)) : ""};
        {
            std::lock_guard<std::mutex> lock(m_lock);
            log.push_back(r);
            if (m_cut.count(from) || m_cut.count(to))
                return;
            m_queue.push_back(r);
        }
        if (onPosted)
            onPosted(r);
    }

    // Called on the posting thread after each message is queued (set before messages flow).
    std::function<void(const RoutedRecord&)> onPosted;

    // Delivers up to limit messages (-1: until none is left); returns how many.
    int pump(int limit = -1) {
        int n = 0;
        while (limit < 0 || n < limit) {
            RoutedRecord r;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (m_queue.empty())
                    break;
                r = m_queue.front();
                m_queue.pop_front();
            }
            auto peer = m_peers.find(r.to);
            if (peer != m_peers.end())
                peer->second->onFileMessage(r.from, r.subtype, r.payload.data(), static_cast<int>(r.payload.size()));
            ++n;
        }
        return n;
    }

    // Until the next message of this subtype has been delivered; false when none came.
    bool pumpUntil(int subtype, int count = 1) {
        while (count > 0) {
            RoutedRecord r;
            {
                std::lock_guard<std::mutex> lock(m_lock);
                if (m_queue.empty())
                    return false;
                r = m_queue.front();
            }
            pump(1);
            if (r.subtype == subtype)
                --count;
        }
        return true;
    }

    void cut(int id) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_cut.insert(id);
        std::deque<RoutedRecord> kept;
        for (const RoutedRecord& r : m_queue) {
            if (r.from != id && r.to != id)
                kept.push_back(r);
        }
        m_queue.swap(kept);
    }
    void restore(int id) {
        std::lock_guard<std::mutex> lock(m_lock);
        m_cut.erase(id);
    }

    int count(int subtype, int from = -1) const {
        int n = 0;
        for (const RoutedRecord& r : log)
            n += r.subtype == subtype && (from < 0 || r.from == from);
        return n;
    }

    std::vector<RoutedRecord> log;

private:
    std::mutex m_lock;
    std::deque<RoutedRecord> m_queue;
    std::map<int, FileTransferDispatcher*> m_peers;
    std::set<int> m_cut;
};

// Records every report as a line of text; offers are kept.
class RecordingFileListener : public IFileSend, public IFileReceive {
public:
    std::vector<std::string> events;
    std::vector<std::pair<int, std::unique_ptr<Array<FileRequestInfo>>>> offers;
    std::string declinedBy;

    void sendFileDeclined(const QString& name) override {
        declinedBy += name.toStdString() + ";";
        events.push_back("declined");
    }
    void sendTransferStarted(int p) override { events.push_back("send started " + std::to_string(p)); }
    void sendFilesCanceledForUser(int p) override { events.push_back("send ended " + std::to_string(p)); }
    void sendTotalProgressUpdate(int, int, const QString&, int, int total, int) override { lastSendPercent = total; }
    void sendTransferCompleted(int p) override { events.push_back("send completed " + std::to_string(p)); }

    void fileRequest(int p, Array<FileRequestInfo>* files) override { offers.emplace_back(p, files); }
    void receiveTransferStarted(int p) override { events.push_back("receive started " + std::to_string(p)); }
    void receivefilesCanceledForUser(int p) override { events.push_back("receive ended " + std::to_string(p)); }
    void receiveTotalProgressUpdate(int, int, const QString&, int, int total, int) override {
        lastReceivePercent = total;
    }
    void receiveTransferCompleted(int p) override { events.push_back("receive completed " + std::to_string(p)); }

    bool has(const std::string& event) const {
        for (const std::string& e : events)
            if (e == event)
                return true;
        return false;
    }

    int lastSendPercent = -1;
    int lastReceivePercent = -1;
};

// One participant: its port on the router, its dispatcher and a recording listener.
struct Peer {
    Peer(FakeRouter& router, int id) : id(id), port(router, id), dispatcher(port) {
        dispatcher.setListeners(&listener, &listener);
        router.attach(id, &dispatcher);
    }
    int id;
    FakeRouter::Port port;
    RecordingFileListener listener;
    FileTransferDispatcher dispatcher;
};

} // namespace velmio::test
