#pragma once
// The picture-quality slider of the settings pages: a horizontal QSlider that moves one step
// per key press and per page step. The range is set by the form. User-interface thread.

#include <QSlider>

namespace velmio {

class PictureQualitySlider : public QSlider {
    Q_OBJECT
public:
    explicit PictureQualitySlider(QWidget* parent = nullptr);
};

} // namespace velmio
