#pragma once
// PopupFrame: the tray's notice popup, a frameless 208 x 90 picture shaped by its mask with
// the product name as title (white over a dark-orange shadow) and a short centred text (a
// text that needs more lines makes the popup taller: the picture's middle is stretched),
// standing in the bottom-right corner of the primary screen's available area (the area's
// origin counts).
//
// Notices that come together are each readable for their whole time: the popup shows up to
// kMostShown of them at once, one under the other in the order they came, each for its own
// time from the moment it appeared; a further notice waits (up to kMostWaiting, the oldest
// waiting one giving way beyond) and takes the place of the first one whose time is over. A
// text that stands or waits already is not shown a second time. The window's title holds
// the notices shown, each on one line, apart by " / " (for what reads windows, not pictures).
//
// The text is shown as typed (plain text: participants' names reach it). showTimed may be
// called on any thread (it reaches the GUI thread through a queued signal); everything else
// runs on the GUI thread. Nothing is thrown; a missing picture leaves the popup plain.

#include <QDeadlineTimer>
#include <QLabel>
#include <QList>
#include <QPixmap>
#include <QRect>
#include <QStringList>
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

    // Notices shown at once, and notices waiting for a place.
    static constexpr int kMostShown = 3;
    static constexpr int kMostWaiting = 16;

    explicit PopupFrame(QWidget* parent = nullptr, Qt::WindowFlags flags = Qt::ToolTip);

    // A notice shown for ms milliseconds from the moment it appears (GUI thread): at once
    // beside the notices standing, or after them when kMostShown stand. An empty text, or
    // one that stands or waits already, is dropped.
    void notice(const QString& text, int ms);
    // The notices on the screen, oldest first, and those waiting.
    QStringList shownNotices() const;
    QStringList waitingNotices() const;
    // The notice that came last, shown or waiting (empty: none stands).
    QString latestNotice() const;
    // Sets the text shown, the standing notices forgotten (GUI thread).
    void setMessage(const QString& text);
    QString message() const;
    QLabel* messageLabel() const { return m_msgText; }
    // The title drawn over the picture (the translated product name).
    void setTitle(const QString& title);
    // Shows the popup, with what it shows now, for ms milliseconds from now (any thread).
    void showTimed(int ms);
    // Moves the popup into the bottom-right corner of the available area.
    void placeInCorner();
    // The time left before the popup hides (-1: no notice stands).
    int remainingMs() const;

signals:
    void hideTimed(int ms);
    // A notice appeared on the screen, to stand there for ms milliseconds.
    void noticeShown(const QString& text, int ms);

private slots:
    void onHideTimed(int ms);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Notice {
        QString text;
        int ms = 0;
        QDeadlineTimer until;
    };

    // Sizes the popup to its text: the picture's height, or taller when the text needs it.
    void fitMessage();
    // Drops the notices whose time is over, gives their places to waiting ones, shows the
    // rest (or hides the popup) and sets the timer for the next one to go.
    void refresh();

    QRect m_rect;
    bool m_hasMessage = false; // until a notice is set, the placeholder text follows the language
    QPixmap m_pixmap;          // the picture as drawn
    QPixmap m_picture;         // the picture as loaded
    QLabel* m_msgText = nullptr;
    QString m_title;
    QList<Notice> m_shown;
    QList<Notice> m_waiting;
    QTimer m_hideTimer;
};

} // namespace velmio
