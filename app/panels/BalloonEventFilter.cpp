#include "app/panels/BalloonEventFilter.h"

#include "app/panels/BalloonTooltip.h"

#include <QEvent>

namespace velmio {

bool BalloonEventFilter::eventFilter(QObject* watched, QEvent* event) {
    auto* balloon = static_cast<BalloonTooltip*>(watched);
    if (event->type() == QEvent::Show)
        m_visible.append(balloon);
    else if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy)
        m_visible.removeAll(balloon);
    return false;
}

void BalloonEventFilter::hideAllBalloons() {
    while (!m_visible.isEmpty())
        m_visible.takeFirst()->hide();
}

} // namespace velmio
