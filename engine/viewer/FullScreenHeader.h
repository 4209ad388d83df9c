#pragma once
// FullScreenHeader: the small bar at the top of the viewer window while it is full screen.
// It carries the window's title and a row of image buttons (pin, minimise, restore, close,
// and the window's zoom), fades in when the mouse reaches it and fades out 3 seconds after
// the mouse left unless it is pinned (it is pinned after construction). Clicks go to the
// owner through EventListener: 1 minimise, 2 leave full screen, 3 close, -1 pin, -3 zoom (a
// double click anywhere on the bar is 2).
//
// Geometry for an owner of width a: x = a / 4, y = 0, width a / 2, height 24; the outline
// is a trapezoid narrowing downwards; buttons are 20 x 20 cells at y = 2, ids 1 and up from
// the right (x = width - id x 20 - 24), ids 0 and below from the left (x = (-id - 1) x 20
// + 24).
//
// Fading: every 50 ms tick adds 0.05 to the opacity while fading in and takes 0.033 away
// while fading out.
//
// GUI thread only.

#include <QColor>
#include <QImage>
#include <QPolygon>
#include <QRect>
#include <QTimer>
#include <QWidget>

#include <vector>

namespace velmio {

class FullScreenHeader : public QWidget {
    Q_OBJECT
public:
    class EventListener {
    public:
        virtual ~EventListener() = default;
        virtual void onHeaderButton(int id) = 0;
    };

    enum FadeState : int { Hidden = 0, FadingIn = 1, FadingOut = 2, Shown = 3 };
    enum ButtonId : int { PinButton = -1, ZoomButton = -3, MinimiseButton = 1, RestoreButton = 2, CloseButton = 3 };

    static constexpr int kHeight = 24;
    static constexpr int kButtonSide = 20;
    static constexpr int kFadeTickMs = 50;
    static constexpr int kFadeInMs = 1000;
    static constexpr int kFadeOutMs = 1500;
    static constexpr int kAutoHideMs = 3000;
    static constexpr int kNoButton = -1024;

    // Hidden, pinned, laid out for the primary screen's width.
    FullScreenHeader();
    ~FullScreenHeader() override;

    // The window the header belongs to; it also becomes the parent.
    void setOwner(QWidget* owner);
    // Not owned; null: none.
    void setEventListener(EventListener* listener) { m_listener = listener; }

    // Adds a button, or replaces the images of the button with that id; id 0 adds nothing.
    void addButton(int id, const QImage& normal, const QImage& highlighted);
    void setButtonImages(int id, const QImage& normal, const QImage& highlighted);
    void setPinned(bool pinned);
    bool isPinned() const { return m_pinned; }
    void setTitle(const QString& title);
    QString title() const { return m_title; }
    void setTextColors(const QColor& text, const QColor& shadow);
    void setGradientColors(const QColor& top, const QColor& bottom);
    void setEdgeColors(const QColor& first, const QColor& second);

    void showHeader();
    void hideHeader();

    // Lays the header out for an owner of this width (reposition does it for the owner).
    void layoutFor(int ownerWidth);
    // One tick of the fade timer (the timer calls it).
    void fadeStep();

    FadeState fadeState() const { return m_fadeState; }
    double opacity() const { return m_opacity; }
    bool isFadeTimerRunning() const { return m_fadeTimer != -1; }
    bool isAutoHidePending() const { return m_autoHide.isActive(); }
    // The cell of a button in header coordinates; empty when there is none.
    QRect buttonRect(int id) const;
    QRect titleRect() const { return m_titleRect; }
    QPolygon outline() const { return m_outline; }
    int hoveredButton() const { return m_hovered; }

public slots:
    // Only while the owner is full screen: lays the header out for the owner's width.
    void reposition();
    // Hides the header unless it is pinned.
    void autohide();
    void onShowHeader();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Button {
        QRect rect;
        QImage normal;
        QImage highlighted;
        int id;
    };

    void placeButton(Button& button) const;
    void startFadeTimer();
    void stopFadeTimer();
    int buttonAt(const QPoint& point) const;

    QWidget* m_owner = nullptr;
    EventListener* m_listener = nullptr;
    QString m_title;
    QRect m_titleRect;
    QColor m_text{255, 255, 255};
    QColor m_shadow{85, 85, 85};
    QColor m_gradientTop{160, 183, 215};
    QColor m_gradientBottom{103, 136, 178};
    QColor m_edgeFirst{174, 194, 220};
    QColor m_edgeSecond{80, 105, 138};
    QPolygon m_outline;
    std::vector<Button> m_buttons;
    int m_hovered = kNoButton;
    bool m_pinned = true;
    FadeState m_fadeState = Hidden;
    double m_opacity = 0.0;
    int m_fadeTimer = -1;
    QTimer m_autoHide;
};

} // namespace velmio
