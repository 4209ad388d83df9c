#include "engine/presenter/FrameCompressor.h"

#include "session/wire/XPacket.h"
#include "session/wire/ZlibStripeCompressor.h"

#include <algorithm>
#include <climits>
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

int FrameCompressor::stripeLength(int64_t at, int64_t expected, int workers) {
    if (expected < ShapedFrom)
        return StripeBytes;
    // The workers' share of what is still expected, so that the last stripes are short and
    // spread over every thread; past the expected end, short ones.
    const int64_t left = expected - at;
    const int64_t share = left > 0 ? (left + workers - 1) / std::max(workers, 1) : 0;
    return static_cast<int>(std::clamp<int64_t>(share, TailStripeBytes, StripeBytes));
}

FrameCompressor::Stripe* FrameCompressor::takeStripeLocked() {
    Stripe* stripe;
    if (!m_free.empty()) {
        stripe = m_free.back();
        m_free.pop_back();
    } else {
        m_made.push_back(std::make_unique<Stripe>());
        stripe = m_made.back().get();
    }
    if (stripe->bytes.capacity < StripeBytes)
        stripe->bytes.setCapacity(StripeBytes);
    stripe->bytes.setCount(0);
    stripe->last = false;
    stripe->busy = false;
    stripe->adler = 1;
    return stripe;
}

void FrameCompressor::openStripe() {
    m_currentLength = stripeLength(m_position, m_expected, m_workerCount);
    std::lock_guard<std::mutex> lock(m_lock);
    m_current = takeStripeLocked();
}

bool FrameCompressor::begin(int level) {
    if (level < -1 || level > 9)
        return false;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        if (!m_started || m_stopping)
            return false;
        if (m_open)
            ++m_abandoned;
        dropLocked();
        m_open = true;
        m_level = level;
    }
    m_position = 0;
    if (m_current) {
        m_current->bytes.setCount(0);
        m_currentLength = stripeLength(0, m_expected, m_workerCount);
    } else {
        openStripe();
    }
    return true;
}

void FrameCompressor::dropLocked() {
    ++m_message; // workers give back what they still compress of the old one
    for (Stripe* stripe : m_stripes)
        if (!stripe->busy)
            m_free.push_back(stripe);
    m_stripes.clear();
    m_nextJob = 0;
    m_done = 0;
    m_failed = false;
    m_open = false;
}

void FrameCompressor::publish(bool last) {
    Stripe* stripe = m_current;
    stripe->last = last;
    m_position += stripe->bytes.count;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_stripes.push_back(stripe);
        m_current = nullptr;
        m_wake.notify_one();
    }
    if (!last)
        openStripe();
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
        Array<char>& bytes = m_current->bytes;
        const int n = std::min(m_currentLength - bytes.count, length);
        bytes.append(data, n);
        data += n;
        length -= n;
        if (bytes.count >= m_currentLength)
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
    const int level = m_level;
    int64_t input = 0;
    int64_t output = ZlibStripeCompressor::HeaderBytes + ZlibStripeCompressor::TrailerBytes;
    int flag = -1;
    if (complete) {
        ++m_finished;
        m_lastLengths.clear();
        for (const Stripe* stripe : m_stripes) {
            input += stripe->bytes.count;
            output += stripe->deflated.count;
            m_lastLengths.push_back(stripe->bytes.count);
        }
        m_expected = input;
        flag = 0;
    } else {
        ++m_abandoned;
    }
    // Given back now: only this thread takes kept stripes, and it reads them below first. One
    // still being compressed (the workers stop) goes back when its worker is done.
    m_joining.assign(m_stripes.begin(), m_stripes.end());
    dropLocked();
    lock.unlock();

    if (flag == 0 && output < input && output <= INT_MAX) {
        // Room to spare, so that a slightly longer frame does not allocate again.
        if (out->capacity < output)
            out->setCapacity(static_cast<int>(std::min<int64_t>(output + output / 8, INT_MAX)));
        ZlibStripeCompressor::appendHeader(level, out);
        uint32_t adler = 1;
        for (const Stripe* stripe : m_joining) {
            out->append(stripe->deflated.data, stripe->deflated.count);
            adler = ZlibStripeCompressor::joinAdler32(adler, stripe->adler, stripe->bytes.count);
        }
        ZlibStripeCompressor::appendTrailer(adler, out);
        flag = XPacket::FlagZlib;
    }
    // Not shorter (0): the message goes as it is; -1: the caller compresses as usual.
    return flag;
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

std::vector<int> FrameCompressor::lastStripeLengths() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return m_lastLengths;
}

int FrameCompressor::stripesMade() const {
    std::lock_guard<std::mutex> lock(m_lock);
    return static_cast<int>(m_made.size());
}

bool FrameCompressor::compressNext(std::unique_lock<std::mutex>& lock, Scratch& scratch) {
    if (m_nextJob >= m_stripes.size())
        return false;
    Stripe* stripe = m_stripes[m_nextJob++];
    const uint64_t message = m_message;
    const int level = m_level;
    stripe->busy = true;
    lock.unlock();
    bool ok = false;
    uint32_t adler = 1;
    try {
        const Array<char>& bytes = stripe->bytes;
        ok = scratch.zlib.compress(level, bytes.data, bytes.count, stripe->last, &scratch.deflated);
        adler = ZlibStripeCompressor::adler32(bytes.data, bytes.count);
    } catch (...) {
        ok = false; // no memory: the message fails, the caller compresses as usual
    }
    lock.lock();
    stripe->busy = false;
    if (message != m_message) {
        m_free.push_back(stripe); // dropped meanwhile: nobody lists it any more
        return true;
    }
    // Both keep their storage: the stripe's old output is this thread's next work area.
    std::swap(stripe->deflated, scratch.deflated);
    stripe->adler = adler;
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
