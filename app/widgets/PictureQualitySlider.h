#pragma once
// The picture-quality slider of the settings pages: a QSlider that moves one step per key
// press and per page step. Range and orientation are set by the form. User-interface thread.

#include <QSlider>

namespace velmio {

class PictureQualitySlider : public QSlider {
    Q_OBJECT
public:
    explicit PictureQualitySlider(QWidget* parent = nullptr);
};

} // namespace velmio
