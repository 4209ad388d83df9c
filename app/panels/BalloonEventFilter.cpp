#include "app/panels/BalloonEventFilter.h"

#include "app/panels/BalloonTooltip.h"

#include <QEvent>

namespace velmio {

bool BalloonEventFilter::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        if (auto* balloon = qobject_cast<BalloonTooltip*>(watched))
            m_visible.append(balloon);
    } else if (event->type() == QEvent::Hide || event->type() == QEvent::Destroy) {
        // A balloon being destroyed is a plain QObject by now: compare addresses only.
        m_visible.removeIf([watched](BalloonTooltip* b) { return static_cast<QObject*>(b) == watched; });
    }
    return false;
}

void BalloonEventFilter::hideAllBalloons() {
    while (!m_visible.isEmpty())
        m_visible.takeFirst()->hide();
}

} // namespace velmio
