#include "app/widgets/PictureQualitySlider.h"

namespace velmio {

PictureQualitySlider::PictureQualitySlider(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    setSingleStep(1);
    setPageStep(1);
}

} // namespace velmio
