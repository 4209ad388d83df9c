#include "engine/presenter/FrameCompressor.h"

#include "session/wire/XPacket.h"
#include "session/wire/ZlibStripeCompressor.h"

#include <algorithm>
#include <utility>

namespace velmio {

FrameCompressor::FrameCompressor(int workers) : m_workerCount(workers < 1 ? 1 : workers) {}

FrameCompressor::~FrameCompressor() { stop(); }

void FrameCompressor::start() {
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (m_started || m_stopping)
            return;
    }
    try {
        for (int i = 0; i < m_workerCount; ++i) {
            m_workers.push_back(std::make_unique<Worker>(*this));
            m_workers.back()->start();
        }
    } catch (...) {
        stop();
        throw;
    }
    std::lock_guard<std::mutex> lock(m_lock);
    m_started = true;
}

void FrameCompressor::wakeAll() {
    std::lock_guard<std::mutex> lock(m_lock);
    m_stopping = true;
    m_wake.notify_all();
    m_settled.notify_all();
}

void FrameCompressor::stop() {
    wakeAll();
    for (std::unique_ptr<Worker>& worker : m_workers)
        worker->stop(true);
}

bool FrameCompressor::begin(int level) {
    if (level < -1 || level > 9)
        return false;
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_started || m_stopping)
        return false;
    if (m_open)
        ++m_abandoned;
    dropLocked();
    m_open = true;
    m_level = level;
    m_current.clear();
    m_current.reserve(StripeBytes);
    return true;
}

void FrameCompressor::dropLocked() {
    ++m_message; // workers throw away what they still make of the old one
    m_stripes.clear();
    m_nextJob = 0;
    m_done = 0;
    m_failed = false;
    m_open = false;
}

void FrameCompressor::publish(bool last) {
    auto stripe = std::make_shared<Stripe>();
    stripe->bytes.swap(m_current);
    stripe->last = last;
    m_current.clear();
    m_current.reserve(StripeBytes);
    std::lock_guard<std::mutex> lock(m_lock);
    m_stripes.push_back(std::move(stripe));
    m_wake.notify_one();
}

void FrameCompressor::add(const char* data, int length) {
    if (!data || length <= 0)
        return;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_open)
            return;
    }
    while (length > 0) {
        int room = StripeBytes - static_cast<int>(m_current.size());
        int n = std::min(room, length);
        m_current.insert(m_current.end(), data, data + n);
        data += n;
        length -= n;
        if (static_cast<int>(m_current.size()) == StripeBytes)
            publish(false);
    }
}

int FrameCompressor::finish(Array<char>* out) {
    out->setCount(0);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_open)
            return -1;
    }
    publish(true); // the rest, possibly nothing: it carries the stream's final block
    std::unique_lock<std::mutex> lock(m_lock);
    // Stripes no worker has taken yet are compressed here: the frame waits for nobody who is
    // not already at work on it (a busy machine may be slow to wake a worker).
    while (!m_stopping && compressNext(lock, m_own)) {
    }
    m_settled.wait(lock, [this] { return m_done == m_stripes.size() || m_stopping; });
    const bool complete = m_done == m_stripes.size() && !m_failed;
    std::vector<std::shared_ptr<Stripe>> stripes = std::move(m_stripes);
    const int level = m_level;
    if (complete)
        ++m_finished;
    else
        ++m_abandoned;
    dropLocked();
    lock.unlock();
    if (!complete)
        return -1;

    int64_t input = 0;
    int64_t output = ZlibStripeCompressor::HeaderBytes + ZlibStripeCompressor::TrailerBytes;
    for (const std::shared_ptr<Stripe>& stripe : stripes) {
        input += static_cast<int64_t>(stripe->bytes.size());
        output += stripe->deflated.count;
    }
    if (output >= input)
        return 0; // not shorter: the message goes as it is
    out->setCapacity(static_cast<int>(output));
    ZlibStripeCompressor::appendHeader(level, out);
    uint32_t adler = 1;
    for (const std::shared_ptr<Stripe>& stripe : stripes) {
        out->append(stripe->deflated.data, stripe->deflated.count);
        adler = ZlibStripeCompressor::joinAdler32(adler, stripe->adler, static_cast<int64_t>(stripe->bytes.size()));
    }
    ZlibStripeCompressor::appendTrailer(adler, out);
    return XPacket::FlagZlib;
}

void FrameCompressor::abandon() {
    std::lock_guard<std::mutex> lock(m_lock);
    if (!m_open)
        return;
    ++m_abandoned;
    dropLocked();
}

int FrameCompressor::finishedCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_finished;
}

int FrameCompressor::abandonedCount() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_abandoned;
}

bool FrameCompressor::compressNext(std::unique_lock<std::mutex>& lock, Scratch& scratch) {
    if (m_nextJob >= m_stripes.size())
        return false;
    const size_t index = m_nextJob++;
    const uint64_t message = m_message;
    const int level = m_level;
    std::shared_ptr<Stripe> stripe = m_stripes[index];
    lock.unlock();
    bool ok = false;
    uint32_t adler = 1;
    try {
        const std::vector<char>& bytes = stripe->bytes;
        ok = scratch.zlib.compress(level, bytes.data(), static_cast<int>(bytes.size()), stripe->last,
                                   &scratch.deflated);
        adler = ZlibStripeCompressor::adler32(bytes.data(), static_cast<int>(bytes.size()));
    } catch (...) {
        ok = false; // no memory: the message fails, the caller compresses as usual
    }
    lock.lock();
    if (message != m_message)
        return true; // dropped meanwhile
    std::swap(stripe->deflated, scratch.deflated);
    stripe->adler = adler;
    stripe->done = true;
    if (!ok)
        m_failed = true;
    ++m_done;
    if (m_done == m_stripes.size())
        m_settled.notify_all();
    return true;
}

void FrameCompressor::work() {
    Scratch scratch;
    std::unique_lock<std::mutex> lock(m_lock);
    while (!m_stopping) {
        if (!compressNext(lock, scratch))
            m_wake.wait(lock);
    }
}

} // namespace velmio
