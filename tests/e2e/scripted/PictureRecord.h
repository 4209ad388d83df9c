#pragma once
// PictureRecord: what the viewer window showed, frame by frame. Every whole frame that left
// a picture unlike the one recorded before it is written into the folder as
// "picture-<n>.png" (n counting from 1) and traced as "picture <file>", in the order the
// viewer drew them: a test reads the order of what was shown instead of sampling the window
// now and then (and missing a picture that stood only briefly). At most MaxPictures are
// kept; the rest are not written.
//
// The frames come from the viewer's screen thread; the files are written and the lines
// traced on the GUI thread, in order. Made and destroyed on the GUI thread; the controller
// must outlive it.

#include "foundation/pixels/VideoFrame.h"

#include <QObject>
#include <QString>

#include <atomic>

namespace velmio {

class Jux;

namespace scripted {

class PictureRecord : public QObject {
public:
    static constexpr int MaxPictures = 100;

    PictureRecord(Jux& jux, const QString& folder);
    ~PictureRecord() override;
    PictureRecord(const PictureRecord&) = delete;
    PictureRecord& operator=(const PictureRecord&) = delete;

private:
    // Screen thread.
    void onFrame(const VideoFrame& picture);
    // GUI thread.
    void write(const VideoFrame& picture, int number);

    Jux& m_jux;
    QString m_folder;
    VideoFrame m_last; // the screen thread's
    std::atomic<int> m_count{0};
};

} // namespace scripted
} // namespace velmio
