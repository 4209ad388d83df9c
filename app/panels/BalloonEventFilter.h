#pragma once
// BalloonEventFilter: installed on every help balloon, it keeps the list of the balloons
// currently visible (in the order shown; a balloon shown twice without a hide stands
// twice). It never consumes an event. GUI thread only.

#include <QList>
#include <QObject>

namespace velmio {

class BalloonTooltip;

class BalloonEventFilter : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override;
    QList<BalloonTooltip*> visibleBalloons() const { return m_visible; }
    void hideAllBalloons();

private:
    QList<BalloonTooltip*> m_visible;
};

} // namespace velmio
