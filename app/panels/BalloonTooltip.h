#pragma once
// BalloonTooltip: a help balloon beside the main window, pointing with a triangular arrow at
// the middle of its owner's title bar: an information icon, rich text, a close button and
// a "Show this balloon help tip." check box. It is a child of its owner panel widget (dies
// with it) but a top-level window by its flags.
//
// It shows only when help balloons are on and the core still shows the owner's balloon;
// unchecking the box tells the core to show it no more. It stands left of the owner with the arrow on its right, or
// right of it when the left screen edge is in the way; it is pushed inside the work area vertically, its arrow still
// pointing at the title. Where a compositing manager runs the window is translucent around its outline; elsewhere it is
// opaque and shaped to the outline (checked again at each show). While a modal dialog is open
// it stands aside (see BalloonEventFilter). GUI thread only.

#include <QPolygon>
#include <QWidget>

#include <functional>

class QCheckBox;
class QPainter;
class QLabel;
class QPushButton;

namespace velmio {

class BalloonEventFilter;
class IPanelCore;
class IPanelWidget;

class BalloonTooltip : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWidth = 245;
    static constexpr int kBodyWidth = 235;
    // Where the text and the check box begin, and the room the check box keeps from the
    // body's right edge: a longer check box text is broken into lines.
    static constexpr int kCheckX = 34;
    static constexpr int kCheckMargin = 6;

    // owner is also the parent. filter and core outlive the balloon. `workArea` gives the
    // work area of the screen that holds the main window.
    BalloonTooltip(const QString& text, IPanelWidget* owner, IPanelCore& core, BalloonEventFilter& filter,
                   std::function<QRect()> workArea);

    void showBalloon();
    // After the modal dialogs it stood aside for have closed: shows again if its panel is
    // still in a window on the screen.
    void showAfterModal();
    bool mayShow();
    void updatePosition();
    void onMainWindowMoved(int dx, int dy);
    bool arrowOnRight() const { return m_arrowOnRight; }
    int arrowY() const { return m_arrowY; }
    const QPolygon& outline() const { return m_outline; }
    QCheckBox* showCheckBox() const { return m_check; }
    QPushButton* closeButton() const { return m_close; }

public slots:
    void onChkbShowClicked(bool checked);
    void onBtnCloseClicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    // A change of the reading direction (a language change) mirrors the children.
    void changeEvent(QEvent* event) override;

private:
    QPoint fitToScreen(QPoint p, int& shift);
    void buildOutline(int shift, bool right);
    void addCornerArc(int cx, int cy, int r, int sx, int sy, bool clip);
    // The icon, text, close button and check box in the body, from the body's start in the
    // reading direction: mirrored in a language written from right to left.
    void layoutChildren();
    // The check box's text with line breaks where it would pass the body's edge.
    QString wrappedCheckText(const QString& text);
    // Shapes the window to its outline (a mask) where it is opaque, on desktops without a
    // compositing manager; with one it is translucent around the outline instead.
    void applyShape();
    // Makes the window translucent or opaque as the desktop's compositing now allows.
    void followCompositing();
    void paintOutline(QPainter& painter) const;

    IPanelWidget* m_owner;
    IPanelCore& m_core;
    BalloonEventFilter& m_filter;
    std::function<QRect()> m_workArea;
    QLabel* m_icon;
    QLabel* m_text;
    QPushButton* m_close;
    QCheckBox* m_check;
    int m_height = 0;
    int m_arrowBaseY = 0;
    QPolygon m_outline;
    QPolygon m_arc;
    bool m_arrowOnRight = true;
    int m_textHeight = 0;
    int m_arrowY = 0;
};

} // namespace velmio
