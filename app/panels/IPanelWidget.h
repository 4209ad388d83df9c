#pragma once
// IPanelWidget: the content of a panel in the main window's stack. Its top strip is a
// PanelTitle (except the fixed strips); it knows its full and collapsed heights and holds
// its help balloon (created by the concrete widget, a child of it).
//
// The step operations grow or shrink the widget by 20 pixels for a roll animation; the
// main window itself applies height changes at once. GUI thread only.

#include "app/panels/HelpBalloon.h"

#include <QWidget>

namespace velmio {

class BalloonTooltip;

class IPanelWidget : public QWidget {
    Q_OBJECT
public:
    static constexpr int kStep = 20;

    explicit IPanelWidget(QWidget* parent);

    // One step towards the expanded height; returns the pixels grown (less than 20: done).
    virtual int unrollStep();
    // One step towards the title height (target 1) or to 0 (any other target).
    virtual int rollStep(int target);
    virtual void resetHeight();
    virtual HelpBalloon helpBalloon() const { return HelpBalloon::None; }
    virtual QString balloonText() const { return QString(); }
    virtual BalloonTooltip* balloonTooltip() const { return m_balloon; }
    // The room the main window has for the widget (the work area without the fixed strips
    // and the other panels' title bars), told before the widget enters the stack or rolls
    // down. A widget that can scroll its content takes an expanded height within it; the
    // others keep theirs (the window then rolls other panels up or moves up).
    virtual void fitIntoHeight(int room) { Q_UNUSED(room) }

    int expandedHeight() const { return m_expandedHeight; }
    int collapsedHeight() const { return m_collapsedHeight; }
    int currentHeight() const { return m_currentHeight; }
    bool isStepping() const { return m_stepping; }
    void setRolledUpCopy(bool on) { m_rolledUp = on; }
    void setAnimatingCopy(bool on) { m_animating = on; }
    bool isAnimatingCopy() const { return m_animating; }
    void setHeights(int expanded, int collapsed) {
        m_expandedHeight = expanded;
        m_collapsedHeight = collapsed;
    }
    void setCurrentHeight(int h) { m_currentHeight = h; }

protected:
    int m_expandedHeight = 0;
    int m_collapsedHeight = 0;
    bool m_stepping = false;
    int m_currentHeight = 0;
    bool m_rolledUp = false;
    bool m_animating = false;
    BalloonTooltip* m_balloon = nullptr;
};

} // namespace velmio
