#pragma once
// PopupFrame: the tray's notice popup, a frameless 208 x 90 picture shaped by its mask with
// the product name as title (white over a dark-orange shadow) and a short centred text (a
// text that needs more lines makes the popup taller: the picture's middle is stretched),
// standing in the bottom-right corner of the primary screen's available area (the area's
// origin counts). Each notice shows it for its own duration: one restartable timer, so a
// newer notice is never cut short by an older one's time.
//
// The text is shown as typed (plain text: participants' names reach it). showTimed may be
// called on any thread (it reaches the GUI thread through a queued signal); everything else
// runs on the GUI thread. Nothing is thrown; a missing picture leaves the popup plain.

#include <QLabel>
#include <QPixmap>
#include <QRect>
#include <QTimer>

namespace velmio {

class PopupFrame : public QLabel {
    Q_OBJECT
public:
    static constexpr int kWidth = 208;
    static constexpr int kHeight = 90;
    // The text's room below the title and above the picture's lower edge.
    static constexpr int kTextTop = 20;
    static constexpr int kTextBottom = 4;

    explicit PopupFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::ToolTip);

    // Sets the message (GUI thread).
    void setMessage(const QString& text);
    QString message() const;
    QLabel* messageLabel() const { return m_msgText; }
    // The title drawn over the picture (the translated product name).
    void setTitle(const QString& title);
    // Shows the popup for ms milliseconds from now (any thread).
    void showTimed(int ms);
    // Moves the popup into the bottom-right corner of the available area.
    void placeInCorner();
    // The time left before the popup hides (-1: no notice stands).
    int remainingMs() const { return m_hideTimer.isActive() ? m_hideTimer.remainingTime() : -1; }

signals:
    void hideTimed(int ms);

private slots:
    void onHideTimed(int ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Sizes the popup to its text: the picture's height, or taller when the text needs it.
    void fitMessage();

    QRect m_rect;
    bool m_hasMessage = false; // until a notice is set, the placeholder text follows the language
    QPixmap m_pixmap;          // the picture as drawn
    QPixmap m_picture;         // the picture as loaded
    QLabel* m_msgText = nullptr;
    QString m_title;
    QTimer m_hideTimer;
};

} // namespace velmio
