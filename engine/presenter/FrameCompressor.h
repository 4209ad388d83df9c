#pragma once
// FrameCompressor: compresses a screen message on worker threads while the screen channel is
// still encoding it, so that the frame is ready to go soon after its last box instead of
// waiting for a whole compression on the session driver. The message is cut into stripes;
// each stripe is compressed as soon as it is complete, by whichever worker is free, on its
// own, and finish() joins them into the message's zlib stream (ZlibStripeCompressor), which
// the channel sends instead of compressing (SessionMessage::compressed). The stripes are
// long enough that what a stripe cannot reach back for, and a block end per stripe, keep the
// stream within a percent of one zlib pass over the message.
//
// Where the cuts fall (stripeLength): a message is expected to be about as long as the one
// before it (a screen's frames are alike). A message expected to be short is cut in whole
// stripes of StripeBytes. A long one (ShapedFrom and more) is cut into stripes that shrink
// towards its expected end, each about the workers' share of what is still to come, down to
// TailStripeBytes: what is left to compress when the last byte arrives is then a few short
// stripes shared by every thread, not one whole stripe on one thread.
//
// Storage: the stripes (their bytes and their compressed form) are kept from message to
// message, so that a frame writes into pages that are resident already; after a message of
// a size seen before, nothing is allocated.
//
// One message at a time: begin() opens it, add() hands over bytes in order (copied), finish()
// waits until every stripe is compressed and hands the stream over. begin() and abandon()
// drop an unfinished message; its stripes still being compressed are thrown away. The
// workers run from start() until stop() (also by the destructor); after a stop, or when
// start() failed, begin() is false and the caller sends its messages without.
//
// Threads: start, begin, add, finish and abandon come from one owner thread (the screen
// channel's); stop from any thread, and it ends a finish() that waits (which then fails).
// finish() compresses the stripes no worker has taken yet itself, and waits only for those
// in progress.
// A listed stripe is never written again until it is given back, so workers read it without
// the lock; everything else shared is under the lock.

#include "foundation/base/Array.h"
#include "foundation/base/Thread.h"
#include "session/wire/ZlibStripeCompressor.h"

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace velmio {

class FrameCompressor {
public:
    // Long enough that a full screen of windows and text, whose repeats lie up to deflate's
    // whole window back, loses nothing at the cuts (a 1080p desktop of 300 KB: 128 KiB
    // stripes gave 2.4 % more than one zlib pass, 256 KiB none); short enough that a
    // photograph's frame at the default picture quality (0.8-1 MB) gives every worker a
    // stripe.
    static constexpr int StripeBytes = 256 * 1024;
    // The shortest stripe of a long message's tail: a photograph's frame in 64 KiB stripes
    // throughout came to 0.5-0.9 % more than in 256 KiB ones; only the tail is cut so short.
    static constexpr int TailStripeBytes = 64 * 1024;
    // Messages expected this long or longer have their tail cut short.
    static constexpr int ShapedFrom = 2 * StripeBytes;

    // The length of the stripe that begins `at` bytes into a message expected to be
    // `expected` bytes long (0: not known), compressed by `workers` threads.
    static int stripeLength(int64_t at, int64_t expected, int workers);

    explicit FrameCompressor(int workers = 2);
    ~FrameCompressor();
    FrameCompressor(const FrameCompressor&) = delete;
    FrameCompressor& operator=(const FrameCompressor&) = delete;

    // Owner, once: starts the workers. Throws ThreadCreateException when one cannot start
    // (the others are stopped again; begin() stays false).
    void start();
    // Any thread: stops and joins the workers; a waiting finish() fails.
    void stop();

    // Opens a new message compressed at zlib level (-1 to 9); false (nothing opened) when the
    // workers do not run or the level is not one. Its stripes are cut for the length of the
    // last message finished.
    bool begin(int level);
    // The next length bytes of the open message; ignored when none is open.
    void add(const char* data, int length);
    // Ends the open message and writes its zlib stream into out (whose storage is reused). Returns XPacket::FlagZlib
    // when the stream is shorter than the message, 0 when it is not (out is then empty: the
    // message goes as it is), -1 when no message was open, zlib failed or the workers were
    // stopped (out empty: the caller compresses as usual).
    int finish(Array<char>* out);
    // Drops the open message, if any.
    void abandon();

    // Messages finished and dropped so far (for tests and statistics).
    int finishedCount() const;
    int abandonedCount() const;
    // The lengths of the last finished message's stripes, in order (for tests and statistics).
    std::vector<int> lastStripeLengths() const;
    // Stripes made so far; they are kept and used again (for tests: a message of a size seen
    // before makes none).
    int stripesMade() const;

private:
    struct Stripe {
        Array<char> bytes; // not written while listed, until given back
        bool last = false;
        bool busy = false; // a thread compresses it (under the lock)
        Array<char> deflated;
        uint32_t adler = 1;
    };
    class Worker : public Thread {
    public:
        explicit Worker(FrameCompressor& owner) : m_owner(owner) {}
        ~Worker() override { stop(true); }

    protected:
        void run() override { m_owner.work(); }
        bool isAutoDelete() override { return false; }
        void onStopRequested() override { m_owner.wakeAll(); }

    private:
        FrameCompressor& m_owner;
    };

    // What one thread compresses with: its compressor and its output.
    struct Scratch {
        ZlibStripeCompressor zlib;
        Array<char> deflated;
    };

    // Compresses the next stripe no one has taken (the lock held on entry and on return,
    // released meanwhile); false when there is none.
    bool compressNext(std::unique_lock<std::mutex>& lock, Scratch& scratch);
    void work();             // a worker's loop
    void wakeAll();          // sets the stop and wakes every waiter
    void publish(bool last); // owner: lists m_current as the next stripe
    void dropLocked();
    // A kept stripe, empty, with room for StripeBytes (made when none is kept); under the lock.
    Stripe* takeStripeLocked();
    // The owner's: the stripe to fill next, and how long it is to be.
    void openStripe();

    const int m_workerCount;
    std::vector<std::unique_ptr<Worker>> m_workers;

    // The owner's: the stripe being filled, the length it is cut at and where it begins.
    Stripe* m_current = nullptr;
    int m_currentLength = StripeBytes;
    int64_t m_position = 0;
    int64_t m_expected = 0; // the length of the last message finished
    // The owner's: what finish() compresses with, and the stripes it joins.
    Scratch m_own;
    std::vector<Stripe*> m_joining;

    mutable std::mutex m_lock;
    std::condition_variable m_wake;    // workers wait for stripes
    std::condition_variable m_settled; // the owner waits for the last stripe
    // Guarded by m_lock.
    bool m_started = false;
    bool m_stopping = false;
    uint64_t m_message = 0; // number of the current message
    bool m_open = false;
    int m_level = -1;
    std::vector<std::unique_ptr<Stripe>> m_made; // every stripe, kept for the object's life
    std::vector<Stripe*> m_free;                 // kept stripes nobody uses
    std::vector<Stripe*> m_stripes;              // the open message's, in order
    size_t m_nextJob = 0;
    size_t m_done = 0;
    bool m_failed = false;
    int m_finished = 0;
    int m_abandoned = 0;
    std::vector<int> m_lastLengths;
};

} // namespace velmio
