#include "engine/presenter/FrameCompressor.h"

#include "session/wire/XPacket.h"

#include <utility>

namespace velmio {

FrameCompressor::~FrameCompressor() { stop(true); }

void FrameCompressor::onStopRequested() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopping = true;
    m_wake.notify_all();
    m_settled.notify_all();
}

bool FrameCompressor::begin(int level) {
    std::lock_guard<std::mutex> lock(m_lock);
    if (m_stopping || state() != StateRunning)
        return false;
    if (m_open)
        ++m_abandoned;
    ++m_message;
    m_open = true;
    m_level = level;
    m_pieces.clear();
    m_finishAsked = false;
    m_settledDone = false;
    m_result = -1;
    m_stream.setCount(0);
    m_wake.notify_one();
    return true;
}

void FrameCompressor::add(const char* data, int length) {
    if (!data || length <= 0)
        return;
    std::vector<char> piece(data, data + length); // copied before the lock is taken
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_open || m_finishAsked)
        return;
    m_pieces.push_back(std::move(piece));
    m_wake.notify_one();
}

int FrameCompressor::finish(Array<char>* out) {
    out->setCount(0);
    std::unique_lock<std::mutex> lock(m_lock);
    if (!m_open)
        return -1;
    m_finishAsked = true;
    m_wake.notify_one();
    m_settled.wait(lock, [this] { return m_settledDone || m_stopping; });
    m_open = false;
    if (!m_settledDone) {
        ++m_abandoned;
        return -1;
    }
    ++m_finished;
    if (m_result == XPacket::FlagZlib)
        *out = std::move(m_stream);
    m_stream = Array<char>();
    return m_result;
}

void FrameCompressor::abandon() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_open)
        return;
    ++m_abandoned;
    ++m_message; // the worker drops what it holds of the old one
    m_open = false;
    m_pieces.clear();
    m_finishAsked = false;
    m_wake.notify_one();
}

int FrameCompressor::finishedCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_finished;
}

int FrameCompressor::abandonedCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_abandoned;
}

std::vector<char> FrameCompressor::takePiece() {
    std::vector<char> piece = std::move(m_pieces.front());
    m_pieces.pop_front();
    return piece;
}

void FrameCompressor::run() {
    ZlibStreamCompressor zlib;
    uint64_t working = 0; // the message the stream belongs to; 0: none
    // zlib's own failures are results; anything thrown (no memory) fails the message too.
    auto guarded = [&zlib](auto step) {
        try {
            return step();
        } catch (...) {
            zlib.abandon();
            return false;
        }
    };
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopping) {
        if (!m_open || m_settledDone) {
            m_wake.wait(lock);
            continue;
        }
        if (working != m_message) {
            working = m_message;
            int level = m_level;
            lock.unlock();
            bool started = guarded([&] { return zlib.begin(level); });
            lock.lock();
            if (!started && working == m_message) {
                m_result = -1;
                m_settledDone = true;
                m_settled.notify_all();
            }
            continue;
        }
        if (!m_pieces.empty()) {
            std::vector<char> piece = takePiece();
            lock.unlock();
            // A failure closes the stream: the rest is ignored and finish() fails.
            guarded([&] { return zlib.add(piece.data(), static_cast<int>(piece.size())); });
            lock.lock();
            continue;
        }
        if (!m_finishAsked) {
            m_wake.wait(lock);
            continue;
        }
        // Everything of this message is in: end the stream outside the lock.
        lock.unlock();
        bool ok = guarded([&] { return zlib.finish(); });
        lock.lock();
        if (working != m_message)
            continue; // dropped meanwhile
        if (!ok)
            m_result = -1;
        else if (zlib.output().count < zlib.inputLength())
            m_result = XPacket::FlagZlib;
        else
            m_result = 0;
        if (m_result == XPacket::FlagZlib)
            std::swap(m_stream, zlib.output());
        m_settledDone = true;
        m_settled.notify_all();
    }
    m_stopping = true;
    m_settled.notify_all();
}

} // namespace velmio
