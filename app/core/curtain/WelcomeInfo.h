#pragma once
// WelcomeInfo: the welcome image viewers see at the start of a presentation: the account's
// picture centred on a white screen with a countdown of dots, instead of the presenter's
// desktop, until a number of seconds after the first viewer arrived.
//
// Inactive -> start() (active, no timer yet) -> the first frame with viewers present sets
// the end time -> a frame at or after the end time ends the phase and frees the picture.
// start() may run again during the session and reloads the picture.
//
// Threads: start() and the setters run on the GUI thread, apply() on the presenter's
// capture thread; one mutex guards every operation. The clock (seconds since 1970) and the
// image loader are injected (the core does not decode images). A picture that does not
// load leaves the frames as captured; the phase still ends on time.

#include "foundation/pixels/VideoFrame.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace velmio {

class WelcomeInfo {
public:
    using Clock = std::function<int64_t()>;
    // Loads the image file into the frame; false when it cannot be read.
    using ImageLoader = std::function<bool(const QString& path, VideoFrame& out)>;

    static constexpr int DefaultShowSeconds = 10;
    static constexpr int MaxDots = 100;
    static constexpr uint32_t Background = 0xFFFFFFFFu;
    static constexpr uint32_t DotColor = 0xFF0168A9u;

    explicit WelcomeInfo(Clock clock = {}, ImageLoader loader = {});
    virtual ~WelcomeInfo();
    WelcomeInfo(const WelcomeInfo&) = delete;
    WelcomeInfo& operator=(const WelcomeInfo&) = delete;

    void setImageLoader(ImageLoader loader);
    // The program's loader: any image Qt reads, as 32-bit pixels.
    static bool readImageFile(const QString& path, VideoFrame& out);
    void setImageFile(const QString& path);
    void setShowSeconds(int seconds);

    // Active, timer not started; loads the picture when none is loaded.
    void start();
    bool isActive() const;
    // For each captured frame while active. Returns true when the frame was replaced by
    // the welcome screen (the caller then reports the whole frame as changed).
    bool apply(VideoFrame& frame, bool viewersPresent);
    // Paints the picture and the countdown into the frame (nothing without a picture or
    // for an empty frame).
    void stamp(VideoFrame& frame) const;

private:
    // The countdown as it stands at now: a frame is stamped with the time its phase was
    // judged by.
    void stampLocked(VideoFrame& frame, int64_t now) const;

    mutable std::mutex m_mutex;
    Clock m_clock;
    ImageLoader m_loader;
    std::unique_ptr<VideoFrame> m_image;
    int64_t m_endTime = 0;
    int m_showSeconds = DefaultShowSeconds;
    QString m_imageFile;
    int m_state = 0;
};

} // namespace velmio
