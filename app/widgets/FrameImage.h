#pragma once
// Loading a VideoFrame from a QImage: the one place where pixel frames meet Qt's image
// types, so that foundation stays free of QtGui.

class QImage;

namespace velmio {

class VideoFrame;

// Gives `frame` the image's size and pixels, converted from any format to 0x00RRGGBB; alpha
// is dropped (the unpremultiplied colour is kept). A null image leaves an empty 0 x 0 frame.
// Needs no application object. Throws MemoryException when the frame cannot hold the image.
void loadFrameImage(VideoFrame& frame, const QImage& image);

} // namespace velmio
